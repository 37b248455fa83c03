// The receipts the billing service delivered and the pending payments of the
// paid currency.
#include "game/services/store/Receipt.h"

#include <regex>
#include <string_view>

#include "game/services/store/BillingManager.h"
#include "game/services/store/StoreText.h"

namespace ardel::game::store {

std::string Receipt::GetOrderId() const {
  return Json::ReadJSon(Json::AdjustJson(receipt_), std::string("orderId")).value_or("");
}

namespace {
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
    // The name can also stand in the text as a value; without a colon after it the search goes on
    // to the next occurrence.
    if (i == text.size() || text[i] != ':') continue;
    ++i;
    while (i < text.size() && IsReceiptBlank(text[i])) ++i;
    if (i == text.size() || text[i] != '"') continue;
    const size_t close = text.find('"', i + 1);
    if (close == std::string_view::npos) break;
    size_t from = at;
    while (from > 0 && IsReceiptBlank(text[from - 1])) --from;
    // The separating comma goes with the member: `{"a":1, "signature":"xyz"}` becomes `{"a":1}`.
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

// The signature is handed over beside the text it belongs to, because the check in
// ProcessIncompletePayments needs the receipt without its signature member.
Purchase Receipt::GetPurchase() const {
  const char* type = productType_ == TYPE_SUBSCRIPTION ? IabHelper::ITEM_TYPE_SUBS : IabHelper::ITEM_TYPE_INAPP;
  return Purchase(type, SignedText(), Json::ReadJSonColon(receipt_, "signature").value_or(""));
}

void BillingManager::SetPaymentProducts(const std::string& names) {
  paymentProducts_.clear();
  if (!names.empty()) paymentProducts_ = textutil::Split(names, ',');
}

// A name must fill a whole part between underscores: "payment" fits "payment_100" but not
// "prepayment_100". Names are used as patterns, and an invalid pattern is passed over.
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

std::vector<Receipt> BillingManager::GetIncompletePayments() const {
  std::vector<Receipt> out;
  for (const Receipt& r : receipts_)
    if (IsPending(r)) out.push_back(r);
  return out;
}

bool BillingManager::IsCompletePayment(const std::optional<Purchase>& purchase) const {
  if (!purchase) return false;
  // The first payment receipt with this order id decides; when there is none the answer is false.
  for (const Receipt& r : receipts_)
    if (r.GetOrderId() == purchase->GetOrderId() && IsPaymentProduct(r.GetProductID())) return r.paymentComplete_;
  return false;
}

// `json` is compared with the AdjustJson form of each receipt, so it must have that form too. The
// pointer leads into receipts_ and holds until that list changes.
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
  // A product that is not consumable has nothing to use up and counts as done. A consumable
  // already used gives false, so it succeeds once.
  if (found->productType_ != Receipt::TYPE_CONSUMABLE) return true;
  if (found->IsConsume()) return false;
  found->Consume();
  return true;
}

// The purchase must be set on the item before this call, since the log takes the order id and time
// from it. A waiting cancel is removed so that it cannot undo the new purchase.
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
    // Lives to the end of this round, so reserved saves come back on each way out, by continue or
    // by exception.
    const SavesPaused paused{*this};
    const Purchase purchase = receipt.GetPurchase();
    // Nothing is credited or granted for a purchase that does not verify.
    if (!VerifyPurchaseSignature(BASE64_PUBLIC_KEY, purchase.GetOriginalJson(), purchase.GetSignature())) continue;
    // With the grant flag off, a new provision task can be made for the item.
    item->SetProvision(false);
    if (!host_.creditLedger || !host_.creditLedger(item->GetProductId(), purchase.GetOrderId(), purchase.GetToken(),
                                                   item->GetProvisionValue()))
      continue;  // still pending: the next pass tries again
    // Receipts of the same order are closed together, so a duplicate is not credited in a later
    // round.
    for (Receipt& r : receipts_)
      if (r.GetOrderId() == purchase.GetOrderId()) r.paymentComplete_ = true;
    if (purchase.GetPurchaseTime() == 0) {
      receipts_[i].paymentComplete_ = false;
      throw PurchaseFormatError("purchase without a time");
    }
    if (host_.accessCounter) host_.accessCounter("purchase");
    item->SetPurchase(purchase);
    MarkPurchased(item);
    // True lets consumables be used up and granted in this same pass.
    UpdateApplyTask(true);
  }
}

}  // namespace ardel::game::store
