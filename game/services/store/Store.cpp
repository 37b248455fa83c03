#include "game/services/store/Store.h"

#include <algorithm>
#include <regex>

namespace ardel::game::store {
namespace {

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

int32_t ProvisionValue(const std::string& text) {
  if (text == "on") return 1;
  if (text == "off") return 0;
  return Decimal(text).value_or(0);
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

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
  const std::vector<std::string> parts = Split(productId, '_');
  size_t count = parts.size();
  for (size_t i = 0; i < parts.size(); ++i) {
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
  if (size_t tab = gift_.find('\t'); tab != std::string::npos) {
    talkCharaId_ = Decimal(gift_.substr(0, tab)).value_or(0);
    talkText_ = gift_.substr(tab + 1);
    return;
  }
  if (IsGiftScript()) return;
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
  const BillingItem *same = nullptr, *large = nullptr, *rest = nullptr;
  for (const BillingItem* p : store->GetItemListAll()) {
    if (p->GetProvisionType() != provisionType_) continue;
    if (p->GetProvisionValueText() == provisionValueS_) same = p;
    else if (p->GetProvisionValue() >= 2 && provisionValueI_ >= 2) large = p;
    else rest = p;
  }
  if (const BillingItem* p = same ? same : large ? large : rest) name_ = p->GetName();
}

bool ApplyTask::IsGameApply() const {
  return !gift_.empty() || (item_ && item_->Check(BillingItem::FLAG_GAMEONLY));
}

bool ApplyTask::Equals(const ApplyTask& o) const {
  if (item_ && o.item_) return item_ == o.item_ && type_ == o.type_;
  if (!gift_.empty() && !o.gift_.empty()) return gift_ == o.gift_;
  if (!gift_.empty() || item_) return false;
  return o.gift_.empty() && !o.item_;
}

void PurchaseRecord::ChangeState(int32_t state, int64_t seconds) {
  if (state_ == state) return;
  state_ = state;
  if (state >= PURCHASE && state <= PROVISION && timestamp_[state] != static_cast<int32_t>(seconds)) {
    timestamp_[state] = static_cast<int32_t>(seconds);
    send_ = true;
  }
}

// ---- the store --------------------------------------------------------------

BillingManager::BillingManager() : items_(SLOTS, nullptr) {}

void BillingManager::Init(const Table& data) {
  SetPaymentProducts("payment");
  applyTaskList_.clear();
  purchaseLog_.clear();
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

bool BillingManager::CheckRegistApply(const BillingItem* item, int32_t type) const {
  if (!item || SearchApplyTask(item, type) >= 0) return false;
  if (item->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) return false;
  if (type == ApplyTask::TYPE_PROVISION)
    return (item->GetState() == BillingItem::STATE_PURCHASED || item->IsConsuming()) &&
           (item->Check(BillingItem::FLAG_CONSUME) || !item->GetProvision());
  return !item->Check(BillingItem::FLAG_CONSUME) &&
         item->GetState() != BillingItem::STATE_PURCHASED && item->GetProvision();
}

bool BillingManager::Consume(BillingItem* item) {
  if (item->GetPurchase()) return link_->ConsumeItem(*item->GetPurchase());
  return item->IsConsuming();
}

bool BillingManager::RegistApplyTask(bool notice) {
  const size_t before = applyTaskList_.size();
  bool consumed = false;
  auto reserve = [this](bool game) {
    if (host_.reserveSave) host_.reserveSave(game);
  };
  for (BillingItem* p : itemList_) {
    if (CheckRegistApply(p, ApplyTask::TYPE_PROVISION)) {
      if (p->Check(BillingItem::FLAG_CONSUME)) {
        if (!notice) continue;
        if (!p->IsConsuming()) {
          p->SetConsuming(true);
          reserve(false);
        }
        if (!p->IsRecovery() && !Consume(p)) continue;
        p->SetRecovery(false);
        p->ChangeState(BillingItem::STATE_SALE);
        AddPurchaseLog(p->GetProductId(), PurchaseRecord::CONSUME, p->GetPurchase());
        p->SetConsuming(false);
        reserve(false);
        consumed = true;
      }
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_PROVISION, notice, this), false);
    } else if (CheckRegistApply(p, ApplyTask::TYPE_CANCEL)) {
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_CANCEL, notice, this), false);
    }
  }
  if (consumed) ConnectRegistMarketPurchase();
  return applyTaskList_.size() != before;
}

void BillingManager::UpdateApplyTask(bool notice) {
  const bool playing = CheckPlayingGame();
  RegistApplyTask(notice);
  for (size_t i = 0; i < applyTaskList_.size();) {
    ApplyTask& t = applyTaskList_[i];
    if (!t.lock_ && (!t.IsGameApply() || playing)) {
      t.lock_ = true;
      if (ExecuteApplyTask(ApplyTask(t))) {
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
  RemoveApplyTask(task);
  if (BillingItem* p = task.item_) {
    p->SetProvision(true);
    AddPurchaseLog(p->GetProductId(), PurchaseRecord::PROVISION, p->GetPurchase());
    if (p->IsPurchaseNow()) {
      ConnectRegistMarketPurchase();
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
  prepareGame_ = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{prepareGame_};
  for (size_t i = applyTaskList_.size(); i-- > 0;)
    if (applyTaskList_[i].IsGameApply()) applyTaskList_.erase(applyTaskList_.begin() + static_cast<long>(i));
  for (BillingItem* p : itemList_)
    if (p->Check(BillingItem::FLAG_GAMEONLY)) {
      p->SetProvision(false);
      TakePurchaseItem(p, take);
    }
  UpdateApplyTask(false);
}

void BillingManager::TakePurchaseItem(BillingItem* item, bool take) {
  if (take && item->GetState() == BillingItem::STATE_PURCHASED) item->SetProvision(true);
}

// ---- ownership and the purchase log ----------------------------------------

void BillingManager::UpdateBillingItems(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> ids;
  for (BillingItem* p : itemList_)
    if (!p->Check(BillingItem::FLAG_NOTSALE)) ids.push_back(p->GetProductId());
  const Inventory inventory = link_->QueryInventory(ids);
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
      }
      continue;
    }
    if (!rows.empty() && p->Check(BillingItem::FLAG_CONSUME)) {
      for (const auto& row : rows)
        if (row.size() >= 2 && row[0] == p->GetProductId()) {
          p->SetPurchase(Purchase::WithOrderId(row[1]));
          p->SetRecovery(true);
          p->ChangeState(BillingItem::STATE_PURCHASED);
        }
    }
    if (p->GetState() == BillingItem::STATE_PURCHASED && !p->IsRecovery()) {
      p->ChangeState(BillingItem::STATE_SALE);
      RemoveApplyTask(p, ApplyTask::TYPE_PROVISION);
    }
    if (p->GetState() == BillingItem::STATE_SALE && p->GetProvision() &&
        !p->Check(BillingItem::FLAG_CONSUME))
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_CANCEL, false, this), false);
  }
}

bool BillingManager::LaunchPurchaseFlow(BillingItem* item) {
  if (!item || !link_->CanPurchase()) return false;
  if (!link_->LaunchPurchaseFlow(item->GetProductId())) return false;
  item->SetPurchaseNow(true);
  return true;
}

void BillingManager::AddPurchaseLog(const std::string& productId, int32_t state,
                                    const std::optional<Purchase>& purchase) {
  const std::optional<std::string> order =
      purchase ? std::optional<std::string>(purchase->GetOrderId()) : std::nullopt;
  const int64_t ms = host_.seconds ? host_.seconds() * 1000 : 0;
  auto change = [&](PurchaseRecord& r) {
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

void BillingManager::ConnectRegistMarketPurchase() {
  std::vector<PurchaseRecord*> changed;
  for (PurchaseRecord& r : purchaseLog_)
    if (r.IsSend()) changed.push_back(&r);
  if (changed.empty() || !host_.reportLog) return;
  try {
    host_.reportLog(changed);
    for (PurchaseRecord* r : changed) r->SetSend(false);
  } catch (const std::exception&) {
    // Kept marked; the next report sends them again.
  }
}

// ---- receipts and pending payments ------------------------------------------

std::string Receipt::SignedText() const {
  static const std::regex member(R"(\s*,?\s*"signature"\s*:\s*"[^"]*")");
  return std::regex_replace(receipt_, member, "", std::regex_constants::format_first_only);
}

Purchase Receipt::GetPurchase() const {
  const char* type = productType_ == TYPE_SUBSCRIPTION ? IabHelper::ITEM_TYPE_SUBS : IabHelper::ITEM_TYPE_INAPP;
  return Purchase(type, SignedText(), Json::ReadJSonColon(receipt_, "signature").value_or(""));
}

void BillingManager::SetPaymentProducts(const std::string& names) {
  paymentProducts_.clear();
  if (!names.empty()) paymentProducts_ = Split(names, ',');
}

bool BillingManager::IsPaymentProduct(const std::string& productId) const {
  for (const std::string& name : paymentProducts_) {
    try {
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

void BillingManager::MarkPurchased(BillingItem* item) {
  item->ChangeState(BillingItem::STATE_PURCHASED);
  item->SetPurchaseNow(true);
  RemoveApplyTask(item, ApplyTask::TYPE_CANCEL);
  AddPurchaseLog(item->GetProductId(), PurchaseRecord::PURCHASE, item->GetPurchase());
}

void BillingManager::ProcessIncompletePayments() {
  for (size_t i = 0; i < receipts_.size(); ++i) {
    if (!IsPending(receipts_[i])) continue;
    BillingItem* item = GetItem(receipts_[i].GetProductID());
    if (!item || !IsPaymentProduct(item->GetProvisionType())) continue;
    const Receipt receipt = receipts_[i];
    struct SaveAtEnd {
      StoreHost& host;
      ~SaveAtEnd() {
        if (host.save) host.save();
      }
    } saveAtEnd{host_};
    const Purchase purchase = receipt.GetPurchase();
    // Nothing is credited or granted for a purchase that does not verify.
    if (!VerifyPurchaseSignature(BASE64_PUBLIC_KEY, purchase.GetOriginalJson(), purchase.GetSignature()))
      continue;
    item->SetProvision(false);
    if (!host_.creditLedger ||
        !host_.creditLedger(item->GetProductId(), purchase.GetOrderId(), purchase.GetToken(),
                            item->GetProvisionValue()))
      continue;  // still pending: the next pass tries again
    for (Receipt& r : receipts_)
      if (r.GetPurchase().GetOrderId() == purchase.GetOrderId()) r.paymentComplete_ = true;
    if (purchase.GetPurchaseTime() == 0) {
      receipts_[i].paymentComplete_ = false;
      throw PurchaseFormatError("purchase without a time");
    }
    item->SetPurchase(purchase);
    MarkPurchased(item);
    UpdateApplyTask(true);
  }
}

// ---- save blocks -------------------------------------------------------------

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
  w.Int(103);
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
    const int32_t version = r.Int();
    receipts = readReceipts();
    if (version == 101) r.Int();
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

// ---- the game's store ---------------------------------------------------------

BillingManager::Table MyBilling::GetBillingTable(bool japanese) {
  auto row = [japanese](const char* id, const char* flags, const char* product, const char* ja,
                        const char* en) {
    return std::vector<std::string>{id, flags, product, japanese ? ja : en, "", "0", ""};
  };
  return {row("00", "0000", "ad_off_case0", "広告OFF+横回転", "Remove ads"),
          row("10", "1100", "ticket_1_case0", "ﾁｹｯﾄ|枚|枚", "Ticket||Ticket"),
          row("20", "0100", "ticket_10_case0_00", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets"),
          row("21", "0100", "ticket_10_case0_01", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets")};
}

bool MyBilling::CheckPlayingGame() const {
  if (prepareGame_) return true;
  if (!bottomForm) return false;
  auto form = bottomForm();
  return form && form->second && form->first != 0u && form->first != 1u;
}

}  // namespace ardel::game::store
