// The store's two save blocks: the system block (the products' states and
// flags, the apply tasks of the system, the purchase log and the receipts) and
// the game block (the game's products and apply tasks).
#include "game/services/store/BillingManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::game::store {
namespace {

using stage::util::StreamUtil;
using stage::util::stream_detail::Move;
using stage::util::stream_detail::MoveAs;

// The versions of the system block. Each is written after the purchase log
// and before the first receipt list; a block that ends after the log (the
// oldest form) has none and no receipts.
// The receipt list follows the log; such a block asks a restore at the next
// start.
constexpr int32_t kBlockReceipts = 100;
// Adds, after the receipt list, the player's restore choice (an int, 1 for a
// restore at the next start).
constexpr int32_t kBlockRestoreChoice = 101;
// The one written now: the restore choice is kept with the preferences, not
// in the block, and a second receipt list follows the first.
constexpr int32_t kBlockSecondReceipts = 103;

// The blocks are walked once for both directions: each record's fields are
// listed in one function over a Writer or a Reader. Texts are the store's
// byte texts as they came (an int32 byte count, then the bytes; a negative
// count reads as the empty text), not the framework's UTF-8 strings, and the
// numbers keep the widths the blocks have always had, whatever the width of
// their field.
void MoveText(StreamUtil::Writer& io, const std::string& s) {
  StreamUtil::WriteInt(io.os, static_cast<int32_t>(s.size()));
  if (s.empty()) return;
  ByteArray bytes = ByteArray::FromRange(s.begin(), s.end());
  io.os.Write(bytes);
}
void MoveText(StreamUtil::Reader& io, std::string& s) {
  const int32_t n = StreamUtil::ReadInt(io.stream);
  s.clear();
  if (n <= 0) return;
  StreamUtil::CheckRemaining(io.stream, n);
  s.resize(static_cast<size_t>(n));
  StreamUtil::ReadExact(io.stream, reinterpret_cast<uint8_t*>(s.data()), n);
}

bool AtEnd(StreamUtil::Reader& io) { return io.stream.KnownRemaining() == 0; }

// A list: its count in `Count`'s width, then each element by `each`. Read, a
// negative count is an empty list or, with `refuseNegative`, a damaged block.
template <class Count, class Io, class List, class Each>
void MoveList(Io& io, List& list, Each each, const char* refuseNegative = nullptr) {
  if constexpr (Io::kReading) {
    int32_t n = 0;
    MoveAs<Count>(io, n);
    if (n < 0 && refuseNegative) throw StoreBlockError(refuseNegative);
    list.clear();
    for (int32_t i = 0; i < n; ++i) {
      typename List::value_type e{};
      each(io, e);
      list.push_back(std::move(e));
    }
  } else {
    MoveAs<Count>(io, static_cast<int32_t>(list.size()));
    for (auto& e : list) each(io, e);
  }
}

// A product of the system block.
struct ProductEntry {
  int32_t id = 0, state = 0, flag = 0;
  bool provision = false, consuming = false;
};
template <class Io, class E>
void MoveEntry(Io& io, E& e) {
  MoveAs<int16_t>(io, e.id);
  MoveAs<int8_t>(io, e.state);
  MoveAs<int8_t>(io, e.flag);
  Move(io, e.provision);
  Move(io, e.consuming);
}

// A product of the game block.
struct GameEntry {
  int32_t id = 0;
  bool provision = false;
};
template <class Io, class E>
void MoveGameEntry(Io& io, E& e) {
  Move(io, e.id);
  Move(io, e.provision);
}

// An apply task: its product's id (-1 for a gift), the gift text, the type
// and whether it is told.
struct TaskEntry {
  int32_t id = -1;
  std::string gift;
  int32_t type = 0;
  bool notice = false;
  static TaskEntry Of(const ApplyTask& t) { return {t.item_ ? t.item_->GetId() : -1, t.gift_, t.type_, t.notice_}; }
  ApplyTask Task(BillingManager& store) const {
    ApplyTask t;
    t.Init(store.GetItem(id), gift, type, notice, &store);
    return t;
  }
};
template <class Io, class E>
void MoveTask(Io& io, E& t) {
  Move(io, t.id);
  MoveText(io, t.gift);
  MoveAs<int8_t>(io, t.type);
  Move(io, t.notice);
}

template <class Io, class R>
void MoveRecord(Io& io, R& r) {
  MoveText(io, r.productId_);
  MoveText(io, r.orderId_);
  for (auto& stamp : r.timestamp_) Move(io, stamp);
  MoveAs<int8_t>(io, r.state_);
  Move(io, r.send_);
}

template <class Io, class R>
void MoveReceipt(Io& io, R& r) {
  MoveText(io, r.productID_);
  MoveText(io, r.receipt_);
  Move(io, r.state_);
  Move(io, r.productType_);
  Move(io, r.paymentComplete_);
  Move(io, r.purchaseTime_);
}

template <class Io, class L>
void MoveReceipts(Io& io, L& list) {
  MoveList<int32_t>(
      io, list, [](auto& i, auto& r) { MoveReceipt(i, r); }, "negative receipt count");
}

// The system block as it stands in the bytes.
struct SystemBlock {
  std::vector<ProductEntry> products;
  std::vector<TaskEntry> tasks;
  std::vector<PurchaseRecord> log;
  int32_t version = 0;
  std::optional<std::vector<Receipt>> receipts, receipts2;
  int32_t restoreChoice = 0;  // of a block of kBlockRestoreChoice
};
template <class Io, class B>
void MoveSystem(Io& io, B& b) {
  MoveList<int16_t>(io, b.products, [](auto& i, auto& e) { MoveEntry(i, e); });
  MoveList<int16_t>(io, b.tasks, [](auto& i, auto& t) { MoveTask(i, t); });
  MoveList<int16_t>(io, b.log, [](auto& i, auto& r) { MoveRecord(i, r); });
  if constexpr (Io::kReading) {
    if (AtEnd(io)) return;
    b.receipts.emplace();
  }
  Move(io, b.version);
  MoveReceipts(io, *b.receipts);
  if (b.version == kBlockRestoreChoice) Move(io, b.restoreChoice);
  if constexpr (Io::kReading) {
    if (AtEnd(io)) return;
    b.receipts2.emplace();
  }
  MoveReceipts(io, *b.receipts2);
}

// The game block as it stands in the bytes.
struct GameBlock {
  bool confirm = false;
  std::vector<GameEntry> products;
  std::vector<TaskEntry> tasks;
};
template <class Io, class B>
void MoveGame(Io& io, B& b) {
  Move(io, b.confirm);
  MoveList<int32_t>(
      io, b.products, [](auto& i, auto& e) { MoveGameEntry(i, e); }, "negative product count");
  MoveList<int16_t>(io, b.tasks, [](auto& i, auto& t) { MoveTask(i, t); });
}

template <class B, class Walk>
std::vector<uint8_t> WriteBlock(const B& block, Walk walk) {
  java::io::ByteArrayOutputStream os;
  StreamUtil::Writer io{os};
  walk(io, block);
  const ByteArray bytes = os.ToByteArray();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The whole block read; a block that ends early, or has bytes left over
// (refused as `leftOver`), is a damaged block.
template <class B, class Walk>
B ReadBlock(const std::vector<uint8_t>& data, Walk walk, const char* leftOver) {
  java::io::ByteArrayInputStream stream(ByteArray::FromRange(data.begin(), data.end()));
  StreamUtil::Reader io{stream};
  B block;
  try {
    walk(io, block);
  } catch (const EOFException&) {
    throw StoreBlockError("store block ends early");
  }
  if (!AtEnd(io)) throw StoreBlockError(leftOver);
  return block;
}

std::vector<TaskEntry> TaskEntries(const std::vector<ApplyTask>& tasks, bool game) {
  std::vector<TaskEntry> out;
  for (const ApplyTask& t : tasks)
    if (t.IsGameApply() == game) out.push_back(TaskEntry::Of(t));
  return out;
}

std::vector<ApplyTask> Tasks(const std::vector<TaskEntry>& entries, BillingManager& store) {
  std::vector<ApplyTask> out;
  for (const TaskEntry& e : entries)
    if (ApplyTask t = e.Task(store); t.Enable()) out.push_back(t);
  return out;
}

}  // namespace

std::vector<uint8_t> BillingManager::Write() const {
  SystemBlock b;
  for (const BillingItem* p : itemList_)
    b.products.push_back({p->GetId(), p->GetState(), p->GetFlag() & 0xff, p->GetProvision(), p->IsConsuming()});
  b.tasks = TaskEntries(applyTaskList_, false);
  b.log = purchaseLog_;
  b.version = kBlockSecondReceipts;
  b.receipts = receipts_;
  b.receipts2 = receipts2_;
  return WriteBlock(b, [](auto& io, auto& block) { MoveSystem(io, block); });
}

void BillingManager::Load(const std::vector<uint8_t>& data) {
  // Read in full first, so a damaged block changes nothing.
  SystemBlock b = ReadBlock<SystemBlock>(
      data, [](auto& io, auto& block) { MoveSystem(io, block); }, "store block with bytes left over");
  for (const ProductEntry& e : b.products)
    if (e.id < 0 || e.id >= SLOTS) throw StoreBlockError("product id out of range");
  std::vector<ApplyTask> tasks = Tasks(b.tasks, *this);
  for (const ProductEntry& e : b.products) {
    BillingItem* item = items_[e.id];
    if (!item) continue;
    item->ChangeState(e.state);
    item->SetFlag((item->GetFlag() & ~BillingItem::FLAG_NEW) | (e.flag & BillingItem::FLAG_NEW));
    item->SetProvision(e.provision);
    item->SetConsuming(e.consuming);
  }
  std::vector<ApplyTask> kept;
  for (const ApplyTask& t : applyTaskList_)
    if (t.IsGameApply()) kept.push_back(t);
  applyTaskList_ = std::move(tasks);
  applyTaskList_.insert(applyTaskList_.end(), kept.begin(), kept.end());
  purchaseLog_ = std::move(b.log);
  if (b.receipts) receipts_ = std::move(*b.receipts);
  if (b.receipts2) receipts2_ = std::move(*b.receipts2);
  // Blocks of older builds decide the restore request once, when never decided.
  const int32_t restoreWanted = b.version == kBlockReceipts        ? 1
                                : b.version == kBlockRestoreChoice ? (b.restoreChoice == 1 ? 1 : 0)
                                                                   : -1;
  if ((b.version == kBlockReceipts || b.version == kBlockRestoreChoice) && host_.getRestoreRequest &&
      host_.setRestoreRequest && host_.getRestoreRequest() == -1)
    host_.setRestoreRequest(restoreWanted);
}

std::vector<uint8_t> BillingManager::WriteGame() const {
  GameBlock b;
  b.confirm = confirm_;
  for (const BillingItem* p : GetItemList(true)) b.products.push_back({p->GetId(), p->GetProvision()});
  b.tasks = TaskEntries(applyTaskList_, true);
  return WriteBlock(b, [](auto& io, auto& block) { MoveGame(io, block); });
}

void BillingManager::LoadGame(const std::vector<uint8_t>& data) {
  GameBlock b = ReadBlock<GameBlock>(
      data, [](auto& io, auto& block) { MoveGame(io, block); }, "game store block with bytes left over");
  for (const GameEntry& e : b.products)
    if (e.id < 0) throw StoreBlockError("negative product id");
  std::vector<ApplyTask> tasks = Tasks(b.tasks, *this);
  confirm_ = b.confirm;
  for (size_t i = applyTaskList_.size(); i-- > 0;)
    if (applyTaskList_[i].IsGameApply()) applyTaskList_.erase(applyTaskList_.begin() + static_cast<long>(i));
  for (const GameEntry& e : b.products)
    if (e.id < SLOTS && items_[e.id]) items_[e.id]->SetProvision(e.provision);
  applyTaskList_.insert(applyTaskList_.end(), tasks.begin(), tasks.end());
}

}  // namespace ardel::game::store
