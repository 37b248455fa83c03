// The store's two save blocks: the system block (the products' states and
// flags, the apply tasks of the system, the purchase log and the receipts) and
// the game block (the game's products and apply tasks).
#include "game/services/store/Store.h"

namespace ardel::game::store {
namespace {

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

class Writer {
 public:
  void Byte(int32_t v) { out.push_back(static_cast<uint8_t>(v)); }
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void Short(int32_t v) { Big(static_cast<uint16_t>(v), 2); }
  void Int(int32_t v) { Big(static_cast<uint32_t>(v), 4); }
  void Long(int64_t v) { Big(static_cast<uint64_t>(v), 8); }
  void Text(const std::string& s) {
    Int(static_cast<int32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<uint8_t> out;

 private:
  void Big(uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
};

class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& d) : data(d) {}
  bool AtEnd() const { return at == data.size(); }
  int32_t Byte() { return static_cast<int8_t>(Big(1)); }
  bool Bool() { return Big(1) == 1; }
  int32_t Short() { return static_cast<int16_t>(Big(2)); }
  int32_t Int() { return static_cast<int32_t>(Big(4)); }
  int64_t Long() { return static_cast<int64_t>(Big(8)); }
  std::string Text() {
    int32_t n = Int();
    if (n < 0) return {};
    Need(static_cast<size_t>(n));
    std::string s(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
    at += static_cast<size_t>(n);
    return s;
  }

 private:
  void Need(size_t n) const {
    if (data.size() - at < n) throw StoreBlockError("store block ends early");
  }
  uint64_t Big(size_t n) {
    Need(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | data[at++];
    return v;
  }
  const std::vector<uint8_t>& data;
  size_t at = 0;
};

void WriteTask(Writer& w, const ApplyTask& t) {
  w.Int(t.item_ ? t.item_->GetId() : -1);
  w.Text(t.gift_);
  w.Byte(t.type_);
  w.Bool(t.notice_);
}

ApplyTask ReadTask(Reader& r, BillingManager& store) {
  int32_t id = r.Int();
  std::string gift = r.Text();
  int32_t type = r.Byte();
  bool notice = r.Bool();
  ApplyTask t;
  t.Init(store.GetItem(id), gift, type, notice, &store);
  return t;
}

}  // namespace

std::vector<uint8_t> BillingManager::Write() const {
  Writer w;
  w.Short(static_cast<int32_t>(itemList_.size()));
  for (const BillingItem* p : itemList_) {
    w.Short(p->GetId());
    w.Byte(p->GetState());
    w.Byte(p->GetFlag() & 0xff);
    w.Bool(p->GetProvision());
    w.Bool(p->IsConsuming());
  }
  std::vector<const ApplyTask*> tasks;
  for (const ApplyTask& t : applyTaskList_)
    if (!t.IsGameApply()) tasks.push_back(&t);
  w.Short(static_cast<int32_t>(tasks.size()));
  for (const ApplyTask* t : tasks) WriteTask(w, *t);
  w.Short(static_cast<int32_t>(purchaseLog_.size()));
  for (const PurchaseRecord& r : purchaseLog_) {
    w.Text(r.productId_);
    w.Text(r.orderId_);
    for (int32_t s : r.timestamp_) w.Int(s);
    w.Byte(r.state_);
    w.Bool(r.send_);
  }
  w.Int(kBlockSecondReceipts);
  for (const std::vector<Receipt>* list : {&receipts_, &receipts2_}) {
    w.Int(static_cast<int32_t>(list->size()));
    for (const Receipt& rc : *list) {
      w.Text(rc.productID_);
      w.Text(rc.receipt_);
      w.Int(rc.state_);
      w.Int(rc.productType_);
      w.Bool(rc.paymentComplete_);
      w.Long(rc.purchaseTime_);
    }
  }
  return w.out;
}

void BillingManager::Load(const std::vector<uint8_t>& data) {
  // Read in full first, so a damaged block changes nothing.
  Reader r(data);
  struct Entry {
    BillingItem* item;
    int32_t state, flag;
    bool provision, consuming;
  };
  std::vector<Entry> entries;
  const int32_t count = r.Short();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t id = r.Short();
    if (id < 0 || id >= SLOTS) throw StoreBlockError("product id out of range");
    Entry e{items_[id], r.Byte(), r.Byte(), r.Bool(), r.Bool()};
    if (e.item) entries.push_back(e);
  }
  std::vector<ApplyTask> tasks;
  const int32_t taskCount = r.Short();
  for (int32_t i = 0; i < taskCount; ++i) {
    ApplyTask t = ReadTask(r, *this);
    if (t.Enable()) tasks.push_back(t);
  }
  std::vector<PurchaseRecord> log;
  const int32_t logCount = r.Short();
  for (int32_t i = 0; i < logCount; ++i) {
    PurchaseRecord rec;
    rec.productId_ = r.Text();
    rec.orderId_ = r.Text();
    for (int32_t& s : rec.timestamp_) s = r.Int();
    rec.state_ = r.Byte();
    rec.send_ = r.Bool();
    log.push_back(rec);
  }
  std::optional<std::vector<Receipt>> receipts, receipts2;
  int32_t version = 0, restoreWanted = -1;
  if (!r.AtEnd()) {
    auto readReceipts = [&r]() {
      const int32_t n = r.Int();
      if (n < 0) throw StoreBlockError("negative receipt count");
      std::vector<Receipt> list;
      for (int32_t i = 0; i < n; ++i) {
        Receipt rc;
        rc.productID_ = r.Text();
        rc.receipt_ = r.Text();
        rc.state_ = r.Int();
        rc.productType_ = r.Int();
        rc.paymentComplete_ = r.Bool();
        rc.purchaseTime_ = r.Long();
        list.push_back(rc);
      }
      return list;
    };
    version = r.Int();
    receipts = readReceipts();
    if (version == kBlockRestoreChoice) restoreWanted = r.Int() == 1 ? 1 : 0;
    if (!r.AtEnd()) receipts2 = readReceipts();
  }
  if (!r.AtEnd()) throw StoreBlockError("store block with bytes left over");
  for (const Entry& e : entries) {
    e.item->ChangeState(e.state);
    e.item->SetFlag((e.item->GetFlag() & ~BillingItem::FLAG_NEW) | (e.flag & BillingItem::FLAG_NEW));
    e.item->SetProvision(e.provision);
    e.item->SetConsuming(e.consuming);
  }
  std::vector<ApplyTask> kept;
  for (const ApplyTask& t : applyTaskList_)
    if (t.IsGameApply()) kept.push_back(t);
  applyTaskList_ = std::move(tasks);
  applyTaskList_.insert(applyTaskList_.end(), kept.begin(), kept.end());
  purchaseLog_ = std::move(log);
  if (receipts) receipts_ = std::move(*receipts);
  if (receipts2) receipts2_ = std::move(*receipts2);
  // Blocks of older builds decide the restore request once, when never decided.
  if (version == kBlockReceipts) restoreWanted = 1;
  if ((version == kBlockReceipts || version == kBlockRestoreChoice) && host_.getRestoreRequest &&
      host_.setRestoreRequest && host_.getRestoreRequest() == -1)
    host_.setRestoreRequest(restoreWanted);
}

std::vector<uint8_t> BillingManager::WriteGame() const {
  Writer w;
  w.Bool(confirm_);
  const std::vector<BillingItem*> game = GetItemList(true);
  w.Int(static_cast<int32_t>(game.size()));
  for (const BillingItem* p : game) {
    w.Int(p->GetId());
    w.Bool(p->GetProvision());
  }
  std::vector<const ApplyTask*> tasks;
  for (const ApplyTask& t : applyTaskList_)
    if (t.IsGameApply()) tasks.push_back(&t);
  w.Short(static_cast<int32_t>(tasks.size()));
  for (const ApplyTask* t : tasks) WriteTask(w, *t);
  return w.out;
}

void BillingManager::LoadGame(const std::vector<uint8_t>& data) {
  Reader r(data);
  const bool confirm = r.Bool();
  std::vector<std::pair<BillingItem*, bool>> flags;
  const int32_t count = r.Int();
  if (count < 0) throw StoreBlockError("negative product count");
  for (int32_t i = 0; i < count; ++i) {
    const int32_t id = r.Int();
    const bool provision = r.Bool();
    if (id < 0) throw StoreBlockError("negative product id");
    if (id < SLOTS && items_[id]) flags.emplace_back(items_[id], provision);
  }
  std::vector<ApplyTask> tasks;
  const int32_t taskCount = r.Short();
  for (int32_t i = 0; i < taskCount; ++i) {
    ApplyTask t = ReadTask(r, *this);
    if (t.Enable()) tasks.push_back(t);
  }
  if (!r.AtEnd()) throw StoreBlockError("game store block with bytes left over");
  confirm_ = confirm;
  for (size_t i = applyTaskList_.size(); i-- > 0;)
    if (applyTaskList_[i].IsGameApply()) applyTaskList_.erase(applyTaskList_.begin() + static_cast<long>(i));
  for (auto& [item, provision] : flags) item->SetProvision(provision);
  applyTaskList_.insert(applyTaskList_.end(), tasks.begin(), tasks.end());
}

}  // namespace ardel::game::store
