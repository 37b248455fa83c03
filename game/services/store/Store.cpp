/*
 * Keeps the store's products, tasks, purchase log and receipts, and turns bought products into
 * granted ones. Init builds the products from a table and must run before a block is loaded, since
 * blocks name products by slot. UpdateBillingItems asks the market link what is owned and sets the
 * product states; UpdateApplyTask then compares state and grant, queues tasks and runs them.
 * Receipts of payment products first go through the host's ledger and then join the same path. Two
 * pairs of functions save and load the data: Write and Load for the system, WriteGame and LoadGame
 * for one game.
 */
#include "game/services/store/Store.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <regex>
#include <string_view>

namespace ardel::game::store {
namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so
// `parts[0]` exists for any input.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The whole text must be one number in the int32_t range: "07" gives 7, while "", "12x" and
// "3000000000" give none.
std::optional<int32_t> Decimal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t used = 0;
  try {
    long long v = std::stoll(s, &used);
    if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// "on" is 1, "off" is 0 and "10" is 10; other words count as 0.
int32_t ProvisionValue(const std::string& text) {
  if (text == "on") return 1;
  if (text == "off") return 0;
  return Decimal(text).value_or(0);
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The civil date and time of `seconds` in the zone `offsetMs` east of UTC.
std::tm Civil(int64_t seconds, int64_t offsetMs) {
  // The offset is added before gmtime_r, so the machine's own time zone plays no part. An offset
  // of 32400000 adds 32400 seconds, nine hours.
  const time_t at = static_cast<time_t>(seconds + offsetMs / 1000);
  std::tm t{};
  gmtime_r(&at, &t);
  return t;
}

// The arguments run from year to second in a fixed order. A pattern may use fewer, since printf
// ignores extra arguments, but not more. Text over 63 bytes is cut.
std::string Format(const char* pattern, const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                t.tm_sec);
  return text;
}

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

// Numbers are stored with the highest byte first and without padding. Reader takes them back with
// the same widths, so the two must change together.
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
    // With n = 2 the number 258 becomes the bytes 1 and 2: first 258 >> 8, then the low byte.
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
};

// Holds a reference, so the bytes must outlive the reader. Each read passes through Need, so a
// short block ends in StoreBlockError and not in a read past the end.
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
    // `at` never goes past the size, so the subtraction cannot wrap, while at + n could overflow
    // for a large n.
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
  // -1 stands for a task without a product; GetItem turns it back into null on reading.
  w.Int(t.item_ ? t.item_->GetId() : -1);
  w.Text(t.gift_);
  w.Byte(t.type_);
  w.Bool(t.notice_);
}

// Locals fix the order of the reads, which the order of call arguments would not. Name and
// provision are not stored; Init derives them again from the product or the gift.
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

// ---- products ---------------------------------------------------------------

void BillingItem::Init(int32_t id, int32_t flag, const std::string& productId,
                       const std::string& name, const std::optional<std::string>& price,
                       int32_t type, const std::optional<std::string>& explain) {
  id_ = id;
  flag_ = flag;
  productId_ = productId;
  name_ = name;
  type_ = type;
  price_ = price.value_or("");
  explain_ = explain.value_or("");
  state_ = STATE_SALE;
  provision_ = consuming_ = false;
  seriesName_.reset();
  seriesNumber_ = -1;
  provisionType_.clear();
  provisionValueS_.clear();
  provisionValueI_ = 0;
  testProduct_ = false;
  if (productId.empty()) return;
  // The id is cut at '_': "ticket_10_case0_01" gives type "ticket", value 10, series
  // "ticket_10_case0" and series number 1. "ad_off_case0" gives "ad" and value 0, with too few
  // parts for a series.
  const std::vector<std::string> parts = Split(productId, '_');
  size_t count = parts.size();
  for (size_t i = 0; i < parts.size(); ++i) {
    // This part ends the provision, so "ticket_case0" has a type but no value. "base" marks a test
    // product, which GetSales offers only with DEBUG set.
    if (StartsWith(parts[i], "base") || StartsWith(parts[i], "case")) {
      count = i;
      testProduct_ = StartsWith(parts[i], "base");
      break;
    }
  }
  if (!parts.empty()) provisionType_ = parts[0];
  if (count > 1) {
    provisionValueS_ = parts[1];
    provisionValueI_ = ProvisionValue(provisionValueS_);
  }
  if (parts.size() >= 4) {
    auto number = Decimal(parts[3]);
    if (!number) throw StoreBlockError("product id with a bad series number: " + productId);
    seriesName_ = parts[0] + "_" + parts[1] + "_" + parts[2];
    seriesNumber_ = *number;
  }
}

void BillingItem::SetDetails(const SkuDetails& details) {
  price_ = details.GetPrice().value_or("");
  // A missing type counts as a subscription, like anything else that is not ITEM_TYPE_INAPP.
  type_ = details.GetTypeA().value_or("") == IabHelper::ITEM_TYPE_INAPP ? TYPE_INAPP : TYPE_SUBSCRIPTION;
  explain_.clear();
  const std::string text = details.GetDescription().value_or("");
  for (size_t i = 0; i < text.size(); ++i) {
    // The two characters backslash and n become one line break; a backslash at the very end of the
    // text is kept.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      explain_ += '\n';
      ++i;
    } else {
      explain_ += text[i];
    }
  }
}

bool BillingItem::CheckProvision(bool force, const BillingManager& store) const {
  if (id_ == MyBilling::ITEM_AD_OFF) return true;
  if (force) return provision_;
  return provision_ && (!Check(FLAG_GAMEONLY) || store.CheckPlayingGame());
}

// ---- apply tasks ------------------------------------------------------------

void ApplyTask::Init(BillingItem* item, const std::string& gift, int32_t type, bool notice,
                     const BillingManager* store) {
  item_ = item;
  gift_ = gift;
  type_ = type;
  notice_ = notice;
  lock_ = false;
  name_.clear();
  productId_.clear();
  provisionType_.clear();
  provisionValueS_.clear();
  provisionValueI_ = 0;
  if (item) {
    name_ = item->GetName();
    productId_ = item->GetProductId();
    provisionType_ = item->GetProvisionType();
    provisionValueS_ = item->GetProvisionValueText();
    provisionValueI_ = item->GetProvisionValue();
    return;
  }
  if (gift_.empty()) return;
  // The tab is looked for before the commas, because the talk text behind it may hold commas. "5",
  // a tab and "Hello" give talkCharaId_ 5 and talkText_ "Hello".
  if (size_t tab = gift_.find('\t'); tab != std::string::npos) {
    talkCharaId_ = Decimal(gift_.substr(0, tab)).value_or(0);
    talkText_ = gift_.substr(tab + 1);
    return;
  }
  if (IsGiftScript()) return;
  // For "ticket_10,Tickets" the product id is "ticket_10", the name "Tickets", the type "ticket"
  // and the value 10.
  const std::vector<std::string> fields = Split(gift_, ',');
  productId_ = fields[0];
  if (fields.size() > 1) name_ = fields[1];
  const std::vector<std::string> parts = Split(productId_, '_');
  provisionType_ = parts[0];
  if (parts.size() > 1) {
    provisionValueS_ = parts[1];
    provisionValueI_ = ProvisionValue(provisionValueS_);
  }
  if (!name_.empty() || !store) return;
  // A nameless gift borrows the name of a product of its type: first choice is the same value,
  // then both values at least 2, then any other. Among tickets of 1 and 10, "ticket_5" takes the
  // name of the 10. Within one choice the last in the list wins.
  const BillingItem *same = nullptr, *large = nullptr, *rest = nullptr;
  for (const BillingItem* p : store->GetItemListAll()) {
    if (p->GetProvisionType() != provisionType_) continue;
    if (p->GetProvisionValueText() == provisionValueS_) same = p;
    else if (p->GetProvisionValue() >= 2 && provisionValueI_ >= 2) large = p;
    else rest = p;
  }
  if (const BillingItem* p = same ? same : large ? large : rest) name_ = p->GetName();
}

// Decides where a task belongs: game tasks wait until a game is running and are saved by
// WriteGame, the rest by Write.
bool ApplyTask::IsGameApply() const {
  return !gift_.empty() || (item_ && item_->Check(BillingItem::FLAG_GAMEONLY));
}

// Product tasks compare by product and type, gift tasks by text; a product task and a pure gift
// task differ.
bool ApplyTask::Equals(const ApplyTask& o) const {
  if (item_ && o.item_) return item_ == o.item_ && type_ == o.type_;
  if (!gift_.empty() && !o.gift_.empty()) return gift_ == o.gift_;
  if (!gift_.empty() || item_) return false;
  return o.gift_.empty() && !o.item_;
}

void PurchaseRecord::ChangeState(int32_t state, int64_t seconds) {
  // Setting the same state again keeps its first time and does not mark the record for sending.
  if (state_ == state) return;
  state_ = state;
  // The state is the index into timestamp_, hence the range check. The send mark is what
  // ConnectRegistMarketPurchase collects.
  if (state >= PURCHASE && state <= PROVISION && timestamp_[state] != static_cast<int32_t>(seconds)) {
    timestamp_[state] = static_cast<int32_t>(seconds);
    send_ = true;
  }
}

std::string PurchaseRecord::GetTimeStamp(int32_t state, int64_t offsetMs) const {
  // A stamp below 1 counts as not set and gives an empty text.
  if (state < PURCHASE || state > PROVISION || timestamp_[state] < 1) return {};
  return Format("%d-%02d-%02d %02d:%02d:%02d", Civil(timestamp_[state], offsetMs));
}

std::string PurchaseRecord::GetTimeStampNengappi(int32_t state, int64_t offsetMs) const {
  if (state < PURCHASE || state > PROVISION || timestamp_[state] < 1) return {};
  return Format("%d-%02d-%02d", Civil(timestamp_[state], offsetMs));
}

std::string PurchaseRecord::ToString(int64_t offsetMs) const {
  return productId_ + " (" + std::to_string(state_) + ") [" + GetTimeStamp(0, offsetMs) + "][" +
         GetTimeStamp(1, offsetMs) + "][" + GetTimeStamp(2, offsetMs) + "]\n" + orderId_;
}

// ---- the store --------------------------------------------------------------

BillingManager::BillingManager() : items_(SLOTS, nullptr) {}

// A row holds id, flags, product id, name, price, type and explanation, with an optional eighth
// column. Products are made anew, so pointers got before this call are no longer valid.
void BillingManager::Init(const Table& data) {
  SetPaymentProducts("payment");
  applyTaskList_.clear();
  purchaseLog_.clear();
  // A start: the server's list and the restore request are looked at anew.
  recoveryCheck_ = bootCheckRestore_ = false;
  receipts_.clear();
  receipts2_.clear();
  // owned_ holds the products; items_, itemList_ and itemGroup_ only point at them and are emptied
  // together with it.
  owned_.clear();
  items_.assign(SLOTS, nullptr);
  itemList_.clear();
  itemGroup_.clear();
  for (const auto& row : data) {
    if (row.size() < 7) throw StoreBlockError("product row with a missing column");
    auto id = Decimal(row[0]);
    auto type = Decimal(row[5]);
    if (!id || !type || *id < 0 || *id >= SLOTS) throw StoreBlockError("bad product row " + row[0]);
    int32_t flag = 0;
    // The first character is the lowest bit: "1100" gives 1 + 2 = 3 and "0100" gives 2. Stopping
    // at 31 characters keeps the shift off the sign bit.
    for (size_t i = 0; i < row[1].size() && i < 31; ++i)
      if (row[1][i] == '1') flag |= 1 << i;
    if (row.size() > 7 && !row[7].empty()) {
      // Desktop Linux is neither of the two mobile builds the column names.
      flag |= BillingItem::FLAG_NOTSALE;
    }
    auto item = std::make_unique<BillingItem>();
    item->Init(*id, flag, row[2], row[3], row[4], *type, row[6]);
    items_[*id] = item.get();
    itemList_.push_back(item.get());
    owned_.push_back(std::move(item));
  }
  std::vector<bool> taken(itemList_.size(), false);
  for (size_t i = 0; i < itemList_.size(); ++i) {
    if (taken[i]) continue;
    taken[i] = true;
    std::vector<BillingItem*> group{itemList_[i]};
    if (const auto& series = itemList_[i]->GetSeriesName()) {
      for (size_t j = i + 1; j < itemList_.size(); ++j)
        if (!taken[j] && itemList_[j]->GetSeriesName() == series) {
          taken[j] = true;
          group.push_back(itemList_[j]);
        }
      // Sorts by series number, lowest first; equal numbers keep their table order. The front
      // product leads the group, and RefreshDetails asks the market about it alone.
      for (size_t pass = 0; pass + 1 < group.size(); ++pass)
        for (size_t k = group.size() - 1; k > pass; --k)
          if (group[k - 1]->GetSeriesNumber() > group[k]->GetSeriesNumber())
            std::swap(group[k - 1], group[k]);
    }
    itemGroup_.push_back(std::move(group));
  }
}

BillingItem* BillingManager::GetItem(int32_t id) const {
  return id < 0 || id >= SLOTS ? nullptr : items_[id];
}

BillingItem* BillingManager::GetItem(const std::string& productId) const {
  for (BillingItem* p : itemList_)
    if (p->GetProductId() == productId) return p;
  return nullptr;
}

std::vector<BillingItem*> BillingManager::GetItemList(bool game) const {
  std::vector<BillingItem*> out;
  for (BillingItem* p : itemList_)
    if (p->Check(BillingItem::FLAG_GAMEONLY) == game) out.push_back(p);
  return out;
}

std::vector<BillingItem*> BillingManager::GetSales() const {
  std::vector<BillingItem*> out;
  if (!link_->CanPurchase()) return out;
  for (BillingItem* p : itemList_) {
    if (p->Check(BillingItem::FLAG_NOTSALE)) continue;
    if (p->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) continue;
    if (p->CheckTestProduct() && !DEBUG) continue;
    out.push_back(p);
  }
  return out;
}

std::vector<ApplyTask> BillingManager::GetApplyTaskList(bool game) const {
  std::vector<ApplyTask> out;
  for (const ApplyTask& t : applyTaskList_)
    if (t.IsGameApply() == game) out.push_back(t);
  return out;
}

int32_t BillingManager::SearchApplyTask(const BillingItem* item, int32_t type) const {
  for (size_t i = 0; i < applyTaskList_.size(); ++i)
    if (applyTaskList_[i].item_ == item && applyTaskList_[i].type_ == type)
      return static_cast<int32_t>(i);
  return -1;
}

int32_t BillingManager::SearchApplyTask(const ApplyTask& task) const {
  for (size_t i = 0; i < applyTaskList_.size(); ++i)
    if (applyTaskList_[i].Equals(task)) return static_cast<int32_t>(i);
  return -1;
}

// `force` lets an equal task in twice; gifts with the same text are equal, so a second one needs
// it.
bool BillingManager::AddApplyTask(const ApplyTask& task, bool force) {
  if (!force && SearchApplyTask(task) >= 0) return false;
  applyTaskList_.push_back(task);
  return true;
}

bool BillingManager::RemoveApplyTask(const BillingItem* item, int32_t type) {
  int32_t i = SearchApplyTask(item, type);
  if (i < 0) return false;
  applyTaskList_.erase(applyTaskList_.begin() + i);
  return true;
}

bool BillingManager::RemoveApplyTask(const ApplyTask& task) {
  int32_t i = SearchApplyTask(task);
  if (i < 0) return false;
  applyTaskList_.erase(applyTaskList_.begin() + i);
  return true;
}

// Bought but not granted asks for a provision; granted but no longer bought asks for a cancel. A
// consumable is provided again whenever it is bought, whatever its grant flag says, and is not
// cancelled here. A task already waiting is not made twice.
bool BillingManager::CheckRegistApply(const BillingItem* item, int32_t type) const {
  if (!item || SearchApplyTask(item, type) >= 0) return false;
  if (item->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) return false;
  if (type == ApplyTask::TYPE_PROVISION)
    return (item->GetState() == BillingItem::STATE_PURCHASED || item->IsConsuming()) &&
           (item->Check(BillingItem::FLAG_CONSUME) || !item->GetProvision());
  return !item->Check(BillingItem::FLAG_CONSUME) &&
         item->GetState() != BillingItem::STATE_PURCHASED && item->GetProvision();
}

// After Load a product can be marked as consuming without a purchase; the mark alone then lets the
// interrupted use go on.
bool BillingManager::Consume(BillingItem* item) {
  if (item->GetPurchase()) return link_->ConsumeItem(*item->GetPurchase());
  return item->IsConsuming();
}

// Makes the tasks but leaves running them to UpdateApplyTask. Without `notice` consumables wait
// for a later pass. The result tells whether the list changed its length.
bool BillingManager::RegistApplyTask(bool notice) {
  std::lock_guard<std::recursive_mutex> hold(registLock_);
  const size_t before = applyTaskList_.size();
  bool consumed = false;
  auto reserve = [this](bool game) {
    if (host_.reserveSave) host_.reserveSave(game);
  };
  // A game's consumable to be used up: the game is saved first; when that
  // fails nothing is consumed in this pass.
  bool skipSave = true, failed = false;
  if (notice) {
    for (BillingItem* p : itemList_) {
      if (!CheckRegistApply(p, ApplyTask::TYPE_PROVISION) || !p->Check(BillingItem::FLAG_CONSUME) ||
          !p->Check(BillingItem::FLAG_GAMEONLY) || p->IsConsuming())
        continue;
      skipSave = false;
      try {
        if (host_.saveAll) host_.saveAll();
      } catch (const std::exception&) {
        failed = true;
      }
      break;
    }
  }
  for (BillingItem* p : itemList_) {
    if (CheckRegistApply(p, ApplyTask::TYPE_PROVISION)) {
      if (p->Check(BillingItem::FLAG_CONSUME)) {
        if (!notice) continue;
        if (!p->IsConsuming()) {
          // The mark is set, and a save asked for, before the market uses up the purchase. If the
          // program stops in between, a saved mark comes back through Load and CheckRegistApply
          // lets the product through again.
          p->SetConsuming(true);
          try {
            reserve(false);
          } catch (const std::exception&) {
            p->SetConsuming(false);
            continue;
          }
        }
        // After a failed game save the consuming mark stays set, so a later pass takes the
        // purchase up again.
        if (failed) continue;
        // A recovered purchase is known from the server's list and has just an order id, so the
        // market is not asked to consume it.
        if (!p->IsRecovery() && !Consume(p)) continue;
        p->SetRecovery(false);
        p->ChangeState(BillingItem::STATE_SALE);
        AddPurchaseLog(p->GetProductId(), PurchaseRecord::CONSUME, p->GetPurchase());
        p->SetConsuming(false);
        reserve(false);
        consumed = true;
      }
      // Reached by plain products and by consumables whose purchase was just used up; a consumable
      // that failed above has left through continue.
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_PROVISION, notice, this), false);
    } else if (CheckRegistApply(p, ApplyTask::TYPE_CANCEL)) {
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_CANCEL, notice, this), false);
    }
  }
  if (consumed) {
    try {
      ConnectRegistMarketPurchase();
    } catch (const std::exception&) {
      // Kept marked; the next report sends them again.
    }
  }
  // The used-up purchase now lives on as a task in the list, so a second save is needed to keep
  // it.
  if (!skipSave && !failed) {
    try {
      if (host_.saveAll) host_.saveAll();
    } catch (const std::exception&) {
    }
  }
  return applyTaskList_.size() != before;
}

// Runs until no unlocked task is left that may run now. Game tasks stay in the list while no game
// is running.
void BillingManager::UpdateApplyTask(bool notice) {
  std::lock_guard<std::recursive_mutex> hold(updateLock_);
  const bool playing = CheckPlayingGame();
  RegistApplyTask(notice);
  for (size_t i = 0; i < applyTaskList_.size();) {
    ApplyTask& t = applyTaskList_[i];
    if (!t.lock_ && (!t.IsGameApply() || playing)) {
      // The mark keeps a call made from inside the task from running the same task again; the
      // recursive lock lets such a call in.
      t.lock_ = true;
      // A copy is passed because running the task erases it from the list, and `t` would then
      // refer to something else.
      if (ExecuteApplyTask(ApplyTask(t))) {
        // The list may have changed anywhere, so the walk starts over; locked tasks are passed by.
        i = 0;
        continue;
      }
      if (i < applyTaskList_.size()) applyTaskList_[i].lock_ = false;
    }
    ++i;
  }
}

bool BillingManager::ExecuteApplyTask(const ApplyTask& task) {
  if (task.type_ == ApplyTask::TYPE_CANCEL) Cancel(task);
  else if (task.type_ == ApplyTask::TYPE_PROVISION) Provisioning(task);
  return true;
}

void BillingManager::Provisioning(const ApplyTask& task) {
  // Taken out first, so that a save made from here on does not hold the task next to the grant it
  // made.
  RemoveApplyTask(task);
  if (BillingItem* p = task.item_) {
    p->SetProvision(true);
    AddPurchaseLog(p->GetProductId(), PurchaseRecord::PROVISION, p->GetPurchase());
    // The grant of a purchase just made is reported at once; if that fails, the record keeps its
    // mark.
    if (p->IsPurchaseNow()) {
      try {
        ConnectRegistMarketPurchase();
      } catch (const std::exception&) {
      }
      p->SetPurchaseNow(false);
    }
  }
  if (host_.reserveSave) host_.reserveSave(task.IsGameApply());
}

void BillingManager::Cancel(const ApplyTask& task) {
  RemoveApplyTask(task);
  if (BillingItem* p = task.item_) {
    p->SetProvision(false);
    if (p->Check(BillingItem::FLAG_CONSUME))
      AddPurchaseLog(p->GetProductId(), PurchaseRecord::CONSUME, p->GetPurchase());
  }
  if (host_.reserveSave) host_.reserveSave(task.IsGameApply());
}

void BillingManager::NewGame(bool take) {
  confirm_ = false;
  // While set, MyBilling::CheckPlayingGame answers true, so game-only products can be granted
  // before the game's form is up. Clear resets it even when something below throws.
  prepareGame_ = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{prepareGame_};
  // Backwards, so erasing one entry does not shift those still to be looked at.
  for (size_t i = applyTaskList_.size(); i-- > 0;)
    if (applyTaskList_[i].IsGameApply()) applyTaskList_.erase(applyTaskList_.begin() + static_cast<long>(i));
  for (BillingItem* p : itemList_)
    if (p->Check(BillingItem::FLAG_GAMEONLY)) {
      p->SetProvision(false);
      // With `take` a bought product is marked as granted directly and no task runs for it.
      // Without it the flag stays off and the update below grants it through a provision task,
      // consumables excepted.
      TakePurchaseItem(p, take);
    }
  UpdateApplyTask(false);
}

void BillingManager::TakePurchaseItem(BillingItem* item, bool take) {
  if (take && item->GetState() == BillingItem::STATE_PURCHASED) item->SetProvision(true);
}

// ---- ownership and the purchase log ----------------------------------------

void BillingManager::UpdateBillingItems(bool detail, bool marketPHP) {
  if (!bootCheckRestore_) {
    bootCheckRestore_ = true;
    if (host_.getRestoreRequest && host_.getRestoreRequest() == 1) Restore();
  }
  const bool pending = HasIncompletePayments();
  std::vector<std::string> ids;
  for (BillingItem* p : itemList_)
    if (!p->Check(BillingItem::FLAG_NOTSALE)) ids.push_back(p->GetProductId());
  const Inventory inventory = link_->QueryInventory(ids);
  std::vector<std::vector<std::string>> rows;
  // The server's list is read until one pass gets through; an exception on the way leaves
  // recoveryCheck_ off and the next call asks again.
  if (marketPHP && !recoveryCheck_) {
    try {
      if (auto list = ConnectGetMarketPurchase()) rows = std::move(*list);
    } catch (const StoreIoError& e) {
      // A server without the list has none; any other failure changes nothing.
      if (!StartsWith(e.what(), "404 Not Found")) throw;
    }
  }
  bool changed = false;
  for (BillingItem* p : itemList_) {
    const Purchase* bought = inventory.GetPurchase(p->GetProductId());
    if (bought && !VerifyPurchaseSignature(BASE64_PUBLIC_KEY, bought->GetOriginalJson(),
                                           bought->GetSignature()))
      bought = nullptr;  // a purchase that does not verify grants nothing
    if (bought) {
      p->SetRecovery(false);
      p->SetPurchase(*bought);
      if (p->GetState() != BillingItem::STATE_PURCHASED) {
        p->ChangeState(BillingItem::STATE_PURCHASED);
        RemoveApplyTask(p, ApplyTask::TYPE_CANCEL);
        AddPurchaseLog(p->GetProductId(), PurchaseRecord::PURCHASE, p->GetPurchase());
        changed = true;
      }
      continue;
    }
    // The rows hold product id and order id. They bring back consumables missing from the
    // inventory; the recovery mark keeps the check below from putting them back on sale.
    if (!rows.empty() && p->Check(BillingItem::FLAG_CONSUME)) {
      for (const auto& row : rows)
        if (row.size() >= 2 && row[0] == p->GetProductId()) {
          p->SetPurchase(Purchase::WithOrderId(row[1]));
          p->SetRecovery(true);
          p->ChangeState(BillingItem::STATE_PURCHASED);
          changed = true;
        }
    }
    if (p->GetState() == BillingItem::STATE_PURCHASED && !p->IsRecovery()) {
      p->ChangeState(BillingItem::STATE_SALE);
      RemoveApplyTask(p, ApplyTask::TYPE_PROVISION);
    }
    // A grant without ownership is taken back by a task, which is queued here and run by
    // UpdateApplyTask.
    if (p->GetState() == BillingItem::STATE_SALE && p->GetProvision() &&
        !p->Check(BillingItem::FLAG_CONSUME))
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_CANCEL, false, this), false);
  }
  if (pending || detail) RefreshDetails();
  recoveryCheck_ = true;
  if (changed) SaveQuietly();
  if (HasIncompletePayments()) ProcessIncompletePayments();
}

// Asks for the group leaders in batches. A failed query halves the batch, 20, 10, 5, 2, 1, and
// tries the same place again; the smaller size is kept. A failure at 1 ends the loop, and leaders
// not reached keep their details.
void BillingManager::RefreshDetails() {
  size_t batch = 20, start = 0;
  std::vector<BillingItem*> retry;
  while (start < itemGroup_.size()) {
    const size_t count = std::min(batch, itemGroup_.size() - start);
    std::vector<std::string> ids;
    for (size_t i = start; i < start + count; ++i) ids.push_back(itemGroup_[i].front()->GetProductId());
    Inventory inventory;
    try {
      inventory = link_->QueryInventory(ids);
    } catch (const std::exception&) {
      if (batch < 2) break;
      batch /= 2;
      continue;
    }
    for (size_t i = start; i < start + count; ++i) {
      BillingItem* leader = itemGroup_[i].front();
      if (const SkuDetails* d = inventory.GetSkuDetails(leader->GetProductId())) leader->SetDetails(*d);
      else if (!leader->Check(BillingItem::FLAG_NOTSALE)) retry.push_back(leader);
    }
    start += count;
  }
  std::optional<std::string> missing;
  // Leaders the batch did not know are asked for one by one. A failed query is passed over; an
  // answer without the product counts as missing.
  for (BillingItem* p : retry) {
    Inventory inventory;
    try {
      inventory = link_->QueryInventory({p->GetProductId()});
    } catch (const std::exception&) {
      continue;
    }
    if (const SkuDetails* d = inventory.GetSkuDetails(p->GetProductId())) p->SetDetails(*d);
    else if (!missing) missing = p->GetProductId();
  }
  // Copied before the exception below, so a missing product does not hold up the other groups.
  for (const auto& group : itemGroup_)
    for (size_t i = 1; i < group.size(); ++i) group[i]->CopyDetails(*group.front());
  if (missing && !STAGE_EDITOR) throw StoreIoError("存在しないサービスID:" + *missing);
}

// Also called from the SavesPaused destructor, where an exception that got out would end the
// program.
void BillingManager::SaveQuietly() {
  try {
    if (host_.save) host_.save();
  } catch (const std::exception&) {
  }
}

// While this object lives, reserved saves are switched off, so they do not write a half-finished
// purchase step.
BillingManager::SavesPaused::SavesPaused(BillingManager& store) : store_(store) {
  if (store_.host_.reserveSaveEnable) store_.host_.reserveSaveEnable(false);
}

BillingManager::SavesPaused::~SavesPaused() {
  // One save of the final state, made before reserved saves return. It runs on early returns and
  // exceptions too.
  store_.SaveQuietly();
  if (store_.host_.reserveSaveEnable) store_.host_.reserveSaveEnable(true);
}

std::optional<std::vector<std::vector<std::string>>> BillingManager::ConnectGetMarketPurchase() {
  if (host_.hasUserId && !host_.hasUserId()) return std::nullopt;
  ConnectRegistMarketPurchase();
  std::optional<std::string> reply = host_.getMarketPurchase ? host_.getMarketPurchase() : std::nullopt;
  if (!reply || reply->empty()) return std::nullopt;
  std::string text = *reply;
  // A UTF-8 byte order mark would otherwise stick to the first product id and keep it from
  // matching.
  if (StartsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(text, '\n')) rows.push_back(Split(line, ','));
  return rows;
}

// Records are joined by tabs and their fields by commas: product id, order id, state, then the
// time stamps in seconds.
std::string BillingManager::MarketPurchaseBody(const std::vector<PurchaseRecord*>& records) {
  std::string body;
  for (const PurchaseRecord* r : records) {
    if (!body.empty()) body += '\t';
    body += r->productId_ + "," + r->orderId_ + "," + std::to_string(r->state_);
    for (int32_t stamp : r->timestamp_) body += "," + std::to_string(stamp);
  }
  return body;
}

// A balance of -1 counts as a failed connection, and so does a missing callback. The function
// returns false or throws, so callers need not look at the result.
bool BillingManager::CheckPaymentMaintenance() {
  if (host_.paymentBalance && host_.paymentBalance() != -1) return false;
  std::string text = host_.httpErrorText ? host_.httpErrorText() : std::string();
  if (text.empty()) text = "通信に失敗しました";
  if (host_.errorDialog) host_.errorDialog("ｴﾗｰ", text);
  throw StoreIoError(text);
}

bool BillingManager::LaunchPurchaseFlow(BillingItem* item) {
  if (!item || !link_->CanPurchase()) return false;
  // One payment product on sale is enough to ask for the balance, whichever product is being
  // bought. An exception here leaves the product as it was.
  for (const BillingItem* p : itemList_)
    if (!p->Check(BillingItem::FLAG_NOTSALE) && IsPaymentProduct(p->GetProductId())) {
      CheckPaymentMaintenance();
      break;
    }
  const SavesPaused paused{*this};
  if (host_.accessCounter) host_.accessCounter("shop");
  // With the grant off, CheckRegistApply sees the coming purchase as bought but not granted.
  item->SetProvision(false);
  if (!link_->LaunchPurchaseFlow(item->GetProductId())) return false;
  item->SetPurchaseNow(true);
  return true;
}

// Updates the newest matching record or adds one. Without a purchase the product id alone must
// match, and if no record does, nothing is logged, since a new one needs an order id.
void BillingManager::AddPurchaseLog(const std::string& productId, int32_t state,
                                    const std::optional<Purchase>& purchase) {
  const std::optional<std::string> order =
      purchase ? std::optional<std::string>(purchase->GetOrderId()) : std::nullopt;
  const int64_t ms = host_.seconds ? host_.seconds() * 1000 : 0;
  auto change = [&](PurchaseRecord& r) {
    // A purchase carries its own time; other states take the host's clock. Both are milliseconds
    // and become seconds below.
    const int64_t at = state == PurchaseRecord::PURCHASE && purchase ? purchase->GetPurchaseTime() : ms;
    r.ChangeState(state, at / 1000);
  };
  for (size_t i = purchaseLog_.size(); i-- > 0;) {
    PurchaseRecord& r = purchaseLog_[i];
    if (r.GetProductId() == productId && (!order || r.GetOrderId() == *order)) {
      change(r);
      return;
    }
  }
  if (!order) return;
  purchaseLog_.emplace_back(productId, *order);
  change(purchaseLog_.back());
}

// Without a user id or a reportLog callback the marks stay for a later report. The pointers lead
// into purchaseLog_ and can become invalid when it grows, so they are meant for this call alone.
void BillingManager::ConnectRegistMarketPurchase() {
  std::vector<PurchaseRecord*> changed;
  for (PurchaseRecord& r : purchaseLog_)
    if (r.IsSend()) changed.push_back(&r);
  if (host_.hasUserId && !host_.hasUserId()) return;
  if (changed.empty() || !host_.reportLog) return;
  host_.reportLog(changed);  // a failure keeps them marked for the next report
  for (PurchaseRecord& r : purchaseLog_) r.SetSend(false);
}

// False means no error: CallRestoreFlow takes true as the failure.
bool BillingManager::Restore() {
  restoreResult_ = 0;  // complete
  return false;
}

// Ownership is refreshed before the tasks that follow from it are run. Exceptions end here as a
// message, with the host's HTTP text preferred to the exception's own.
bool BillingManager::CallRestoreFlow(std::string& message) {
  const bool japanese = !host_.japanese || host_.japanese();
  try {
    if (Restore()) {
      message = japanese ? "復元エラー" : "Error";
      return false;
    }
    UpdateBillingItems(false);
    UpdateApplyTask(false);
    message = japanese ? "課金情報の復元が完了しました。" : "Purchase info restored.";
    return true;
  } catch (const std::exception& e) {
    message = host_.httpErrorText ? host_.httpErrorText() : std::string();
    if (message.empty()) message = e.what();
    return false;
  }
}

// ---- receipts and pending payments ------------------------------------------

std::string Receipt::GetOrderId() const {
  return Json::ReadJSon(Json::AdjustJson(receipt_), std::string("orderId")).value_or("");
}

namespace {
// Besides the space this covers the codes from tab to carriage return, independent of the locale.
bool IsReceiptBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

// The receipt without its first "signature" member that has a quoted value,
// and without the comma and the blanks before it. One pass over the text.
std::string Receipt::SignedText() const {
  const std::string_view text = receipt_;
  static constexpr std::string_view name = "\"signature\"";
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    size_t i = at + name.size();
    while (i < text.size() && IsReceiptBlank(text[i])) ++i;
    // The word may also stand as a value; without a colon behind it the search moves on.
    if (i == text.size() || text[i] != ':') continue;
    ++i;
    while (i < text.size() && IsReceiptBlank(text[i])) ++i;
    if (i == text.size() || text[i] != '"') continue;
    const size_t close = text.find('"', i + 1);
    if (close == std::string_view::npos) break;
    // Walks back over blanks and one comma, so `{"a":1, "signature":"xyz"}` becomes `{"a":1}` with
    // no comma left hanging.
    size_t from = at;
    while (from > 0 && IsReceiptBlank(text[from - 1])) --from;
    if (from > 0 && text[from - 1] == ',') {
      --from;
      while (from > 0 && IsReceiptBlank(text[from - 1])) --from;
    }
    std::string out(text.substr(0, from));
    out += text.substr(close + 1);
    return out;
  }
  return receipt_;
}

// The text and its signature are passed apart, since the signature is checked against the receipt
// without that member.
Purchase Receipt::GetPurchase() const {
  const char* type = productType_ == TYPE_SUBSCRIPTION ? IabHelper::ITEM_TYPE_SUBS : IabHelper::ITEM_TYPE_INAPP;
  return Purchase(type, SignedText(), Json::ReadJSonColon(receipt_, "signature").value_or(""));
}

void BillingManager::SetPaymentProducts(const std::string& names) {
  paymentProducts_.clear();
  // Split would turn an empty text into one empty name, hence the test.
  if (!names.empty()) paymentProducts_ = Split(names, ',');
}

bool BillingManager::IsPaymentProduct(const std::string& productId) const {
  for (const std::string& name : paymentProducts_) {
    try {
      // The underscores make the name match as a whole part: "ticket" would fit "ticket_10" but
      // not "tickets_10". A name that is no valid pattern is skipped.
      if (std::regex_search(productId, std::regex("(_|^)" + name + "(_|$)"))) return true;
    } catch (const std::regex_error&) {
    }
  }
  return false;
}

bool BillingManager::IsPending(const Receipt& r) const {
  return IsPaymentProduct(r.GetProductID()) && !r.paymentComplete_;
}

bool BillingManager::HasIncompletePayments() const {
  for (const Receipt& r : receipts_)
    if (IsPending(r)) return true;
  return false;
}

std::vector<Receipt> BillingManager::GetIncompletePayments() const {
  std::vector<Receipt> out;
  for (const Receipt& r : receipts_)
    if (IsPending(r)) out.push_back(r);
  return out;
}

bool BillingManager::IsCompletePayment(const std::optional<Purchase>& purchase) const {
  if (!purchase) return false;
  for (const Receipt& r : receipts_)
    if (r.GetOrderId() == purchase->GetOrderId() && IsPaymentProduct(r.GetProductID())) return r.paymentComplete_;
  return false;
}

// `json` must already be in the form AdjustJson gives. The pointer holds until receipts_ changes.
const Receipt* BillingManager::SearchReceipt(const std::string& json) const {
  for (const Receipt& r : receipts_)
    if (Json::AdjustJson(r.GetReceipt()) == json) return &r;
  return nullptr;
}

bool BillingManager::ConsumeItem(const Purchase& purchase) {
  Receipt* found = nullptr;
  for (Receipt& r : receipts_)
    if (Json::AdjustJson(r.GetReceipt()) == purchase.GetOriginalJson()) {
      found = &r;
      break;
    }
  if (!found) return false;
  // Other product types need no using up and count as done, while a consumable succeeds once.
  if (found->productType_ != Receipt::TYPE_CONSUMABLE) return true;
  if (found->IsConsume()) return false;
  found->Consume();
  return true;
}

// Expects SetPurchase to have been called, because the log reads the order id and time from the
// product's purchase.
void BillingManager::MarkPurchased(BillingItem* item) {
  item->ChangeState(BillingItem::STATE_PURCHASED);
  RemoveApplyTask(item, ApplyTask::TYPE_CANCEL);
  AddPurchaseLog(item->GetProductId(), PurchaseRecord::PURCHASE, item->GetPurchase());
  try {
    ConnectRegistMarketPurchase();
  } catch (const std::exception&) {
  }
  item->SetPurchaseNow(true);
}

void BillingManager::ProcessIncompletePayments() {
  for (size_t i = 0; i < receipts_.size(); ++i) {
    if (!IsPending(receipts_[i])) continue;
    BillingItem* item = GetItem(receipts_[i].GetProductID());
    if (!item || !IsPaymentProduct(item->GetProvisionType())) continue;
    const Receipt receipt = receipts_[i];
    const SavesPaused paused{*this};
    const Purchase purchase = receipt.GetPurchase();
    // Nothing is credited or granted for a purchase that does not verify.
    if (!VerifyPurchaseSignature(BASE64_PUBLIC_KEY, purchase.GetOriginalJson(), purchase.GetSignature()))
      continue;
    // Clears the way for a new provision task, which CheckRegistApply refuses to a granted product
    // that is not consumable.
    item->SetProvision(false);
    if (!host_.creditLedger ||
        !host_.creditLedger(item->GetProductId(), purchase.GetOrderId(), purchase.GetToken(),
                            item->GetProvisionValue()))
      continue;  // still pending: the next pass tries again
    // Closes each receipt of the order, so that duplicates are not credited again.
    for (Receipt& r : receipts_)
      if (r.GetOrderId() == purchase.GetOrderId()) r.paymentComplete_ = true;
    if (purchase.GetPurchaseTime() == 0) {
      receipts_[i].paymentComplete_ = false;
      throw PurchaseFormatError("purchase without a time");
    }
    if (host_.accessCounter) host_.accessCounter("purchase");
    item->SetPurchase(purchase);
    MarkPurchased(item);
    // With `notice` true, consumables are used up and granted in this pass.
    UpdateApplyTask(true);
  }
}

// ---- save blocks -------------------------------------------------------------

std::vector<uint8_t> BillingManager::Write() const {
  // Load reads the values in exactly this order, with each count before its list.
  Writer w;
  w.Short(static_cast<int32_t>(itemList_.size()));
  for (const BillingItem* p : itemList_) {
    w.Short(p->GetId());
    w.Byte(p->GetState());
    // One byte of the flags is written; Load takes just FLAG_NEW from it.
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
    // Braces make the reads run from left to right, in the order Write used; a call in parentheses
    // would not promise that.
    Entry e{items_[id], r.Byte(), r.Byte(), r.Bool(), r.Bool()};
    // A product no longer in the table is dropped, but its bytes have been read, so the next entry
    // starts at the right place.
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
  // Left unset when the block ends early, and the receipts already in memory are then kept.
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
    // The bytes left, not the version, tell whether a second list follows.
    if (!r.AtEnd()) receipts2 = readReceipts();
  }
  if (!r.AtEnd()) throw StoreBlockError("store block with bytes left over");
  for (const Entry& e : entries) {
    e.item->ChangeState(e.state);
    // FLAG_NEW comes from the block; the other flags stay as the product table set them.
    e.item->SetFlag((e.item->GetFlag() & ~BillingItem::FLAG_NEW) | (e.flag & BillingItem::FLAG_NEW));
    e.item->SetProvision(e.provision);
    e.item->SetConsuming(e.consuming);
  }
  // Game tasks are not part of this block, so they are carried over behind the loaded ones.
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
  // -1 means not decided yet, so an answer given earlier is not overwritten. Version 100 sets 1,
  // version 101 sets its own stored choice, and 103 leaves the request alone.
  if ((version == kBlockReceipts || version == kBlockRestoreChoice) && host_.getRestoreRequest &&
      host_.setRestoreRequest && host_.getRestoreRequest() == -1)
    host_.setRestoreRequest(restoreWanted);
}

std::vector<uint8_t> BillingManager::WriteGame() const {
  Writer w;
  // The order is fixed by LoadGame: the flag, the game-only products with their grants, then the
  // game tasks.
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
    // An id from the block that has no product here is skipped, while a negative one refuses the
    // whole block.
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
  // Nothing was changed before this point, so a block that throws leaves the game as it was.
  // System tasks stay in the list, and products the block does not name keep their grant.
  for (size_t i = applyTaskList_.size(); i-- > 0;)
    if (applyTaskList_[i].IsGameApply()) applyTaskList_.erase(applyTaskList_.begin() + static_cast<long>(i));
  for (auto& [item, provision] : flags) item->SetProvision(provision);
  applyTaskList_.insert(applyTaskList_.end(), tasks.begin(), tasks.end());
}

// ---- receipt texts -------------------------------------------------------------

std::optional<std::vector<std::string>> ReceiptText::GetSplitReceipt(const std::string& json,
                                                                     const std::string& key) {
  const size_t at = json.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::vector<std::string> objects;
  const size_t open = json.find('[', at);
  // The key is there but no array follows: an empty list, unlike the nullopt for a missing key.
  if (open == std::string::npos) return objects;
  std::string current;
  bool inside = false, justOpened = false;
  for (size_t i = open + 1; i < json.size() && json[i] != ']'; ++i) {
    const char c = json[i];
    if (c == '[') continue;
    if (c == '{') {
      inside = justOpened = true;
      current.clear();
      continue;
    }
    if (c == '}') {
      if (inside) objects.push_back(current);
      inside = false;
      continue;
    }
    if (!inside) continue;
    // Drops one comma directly behind the brace: `{,"a":1}` gives `"a":1`, while the comma in
    // `{"a":1,"b":2}` stays.
    if (justOpened && c == ',') {
      justOpened = false;
      continue;
    }
    justOpened = false;
    current += c;
  }
  return objects;
}

std::optional<std::string> ReceiptText::GetStageJson(const std::string& json, const std::string& orderId,
                                                     const std::string& key) {
  const auto objects = GetSplitReceipt(json, "in_app");
  if (!objects) return std::nullopt;
  // The search ends at the first matching id, whether or not that object has `key`.
  for (const std::string& o : *objects)
    if (Json::ReadJSon(o, std::string("transaction_id")) == orderId) return Json::ReadJSon(o, key);
  return std::nullopt;
}

std::optional<std::pair<int64_t, int64_t>> ReceiptText::GetSubscriptionTime(const std::optional<std::string>& json) {
  if (!json) return std::nullopt;
  auto number = [&](const char* key) -> std::optional<int64_t> {
    const auto text = Json::ReadJSon(*json, std::string(key));
    if (!text || text->empty()) return std::nullopt;
    size_t used = 0;
    try {
      const long long v = std::stoll(*text, &used);
      // stoll stops at the first character that is no digit; "12x" would pass as 12 without this
      // test.
      if (used != text->size()) return std::nullopt;
      return v;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  const auto start = number("startTimeMillis"), expiry = number("expiryTimeMillis");
  if (!start || !expiry) return std::nullopt;
  return std::make_pair(*start, *expiry);
}

std::string ReceiptText::GetRealTimeStr(int64_t timeMillis, int64_t offsetMs) {
  // Whole seconds are enough for the text, so the milliseconds are cut: 1999 becomes second 1.
  const std::tm t = Civil(timeMillis / 1000, offsetMs);
  return Format("%d年%d月%d日%d時%d分%d秒", t);
}

// ---- the game's store ---------------------------------------------------------

BillingManager::Table MyBilling::GetBillingTable(bool japanese) {
  auto row = [japanese](const char* id, const char* flags, const char* product, const char* ja,
                        const char* en) {
    // Seven columns are the fewest Init accepts. The price stays empty until SetDetails fills it.
    return std::vector<std::string>{id, flags, product, japanese ? ja : en, "", "0", ""};
  };
  // The two products of ten tickets differ in the last part alone, so Init puts them into one
  // group led by number 00.
  return {row("00", "0000", "ad_off_case0", "広告OFF+横回転", "Remove ads"),
          row("10", "1100", "ticket_1_case0", "ﾁｹｯﾄ|枚|枚", "Ticket||Ticket"),
          row("20", "0100", "ticket_10_case0_00", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets"),
          row("21", "0100", "ticket_10_case0_01", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets")};
}

bool MyBilling::CheckPlayingGame() const {
  // NewGame sets this while it grants products, when no game form need be up yet.
  if (prepareGame_) return true;
  if (!bottomForm) return false;
  auto form = bottomForm();
  return form && form->second && form->first != 0u && form->first != 1u;
}

}  // namespace ardel::game::store
