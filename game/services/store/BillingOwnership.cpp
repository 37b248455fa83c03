// What the player owns: the billing service's purchases and the server's list,
// the details of the products, the purchase log and its report, the purchase
// flow and the restore.
#include "game/services/store/BillingManager.h"

#include <algorithm>
#include <mutex>

#include "framework/base/StringEx.h"
#include "game/services/store/StoreText.h"

namespace ardel::game::store {

// Brings each product's ownership into line with the billing service and, for consumables, with
// the server's list, then turns the differences into log entries, apply tasks and a save.
// Purchases are queried before any product changes, so a failing query leaves the states alone. A
// server row sets the recovery mark, which keeps a product purchased on later passes although the
// service doesn't list it; a verified purchase clears that mark. The purchase flow, the log and
// its report, and the restore feed or drive this same pass, and pending payments are processed
// last.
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
  if (marketPHP && !recoveryCheck_) {
    try {
      if (auto list = ConnectGetMarketPurchase()) rows = std::move(*list);
    } catch (const StoreIoError& e) {
      // A server without the list has none; any other failure changes nothing.
      if (!java::lang::StringEx::StartsWith(e.Message(), u"404 Not Found", 0)) throw;
    }
  }
  bool changed = false;
  for (BillingItem* p : itemList_) {
    const Purchase* bought = inventory.GetPurchase(p->GetProductId());
    if (bought && !VerifyPurchaseSignature(BASE64_PUBLIC_KEY, bought->GetOriginalJson(), bought->GetSignature()))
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
    if (!rows.empty() && p->Check(BillingItem::FLAG_CONSUME)) {
      // There is no break, so with several orders for one product the last row's order id is the
      // one kept.
      for (const auto& row : rows)
        if (row.size() >= 2 && row[0] == p->GetProductId()) {
          p->SetPurchase(Purchase::WithOrderId(row[1]));
          p->SetRecovery(true);
          p->ChangeState(BillingItem::STATE_PURCHASED);
          changed = true;
        }
    }
    // The service no longer lists it and no server row vouches for it, so it goes back on sale and
    // its unfinished grant is dropped.
    if (p->GetState() == BillingItem::STATE_PURCHASED && !p->IsRecovery()) {
      p->ChangeState(BillingItem::STATE_SALE);
      RemoveApplyTask(p, ApplyTask::TYPE_PROVISION);
    }
    // A lasting product that is still granted but no longer owned gets a task to take the benefit
    // back; a consumable keeps what it gave.
    if (p->GetState() == BillingItem::STATE_SALE && p->GetProvision() && !p->Check(BillingItem::FLAG_CONSUME))
      AddApplyTask(ApplyTask(p, ApplyTask::TYPE_CANCEL, false, this), false);
  }
  if (pending || detail) RefreshDetails();
  // Set after the details refresh, so an exception before this point lets the next pass ask the
  // server's list again.
  recoveryCheck_ = true;
  if (changed) SaveQuietly();
  if (HasIncompletePayments()) ProcessIncompletePayments();
}

// Asks only for the first product of each group, in batches, and copies its details to the rest of
// the group. Every group must therefore hold at least one product.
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
      // A failed batch is halved and tried again from the same `start`: 20, 10, 5, 2, 1. A failure
      // at 1 ends the loop, and groups not reached keep their earlier details.
      if (batch < 2) break;
      batch /= 2;
      continue;
    }
    for (size_t i = start; i < start + count; ++i) {
      BillingItem* leader = itemGroup_[i].front();
      if (const SkuDetails* d = inventory.GetSkuDetails(leader->GetProductId()))
        leader->SetDetails(*d);
      else if (!leader->Check(BillingItem::FLAG_NOTSALE))
        retry.push_back(leader);
    }
    start += count;
  }
  std::optional<std::string> missing;
  // Leaders on sale that the batch reply left out are asked for one by one. A query that throws is
  // passed over; only an answer without the product counts as missing.
  for (BillingItem* p : retry) {
    Inventory inventory;
    try {
      inventory = link_->QueryInventory({p->GetProductId()});
    } catch (const std::exception&) {
      continue;
    }
    if (const SkuDetails* d = inventory.GetSkuDetails(p->GetProductId()))
      p->SetDetails(*d);
    else if (!missing)
      missing = p->GetProductId();
  }
  for (const auto& group : itemGroup_)
    for (size_t i = 1; i < group.size(); ++i) group[i]->CopyDetails(*group.front());
  // Thrown after the copying, so one unknown id doesn't cost the other products their details.
  // Only the first such id is named.
  if (missing && !STAGE_EDITOR) throw StoreIoError("存在しないサービスID:" + *missing);
}

// Drops save errors, because the `SavesPaused` destructor calls this and an exception leaving a
// destructor would end the program.
void BillingManager::SaveQuietly() {
  try {
    if (host_.save) host_.save();
  } catch (const std::exception&) {
  }
}

BillingManager::SavesPaused::SavesPaused(BillingManager& store) : store_(store) {
  if (store_.host_.reserveSaveEnable) store_.host_.reserveSaveEnable(false);
}

BillingManager::SavesPaused::~SavesPaused() {
  store_.SaveQuietly();
  if (store_.host_.reserveSaveEnable) store_.host_.reserveSaveEnable(true);
}

std::optional<std::vector<std::vector<std::string>>> BillingManager::ConnectGetMarketPurchase() {
  if (host_.hasUserId && !host_.hasUserId()) return std::nullopt;
  // Local changes are reported first, so the list is requested after the server has been told of
  // them.
  ConnectRegistMarketPurchase();
  std::optional<std::string> reply = host_.getMarketPurchase ? host_.getMarketPurchase() : std::nullopt;
  if (!reply || reply->empty()) return std::nullopt;
  std::string text = *reply;
  // A UTF-8 byte order mark would stick to the first product id and keep it from matching.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : textutil::Split(text, '\n')) rows.push_back(textutil::Split(line, ','));
  return rows;
}

// A record of "ticket_1_case0" with order "A1", state 1 and stamps 100, 200, -1 becomes
// "ticket_1_case0,A1,1,100,200,-1".
std::string BillingManager::MarketPurchaseBody(const std::vector<PurchaseRecord*>& records) {
  std::string body;
  for (const PurchaseRecord* r : records) {
    if (!body.empty()) body += '\t';
    body += r->productId_ + "," + r->orderId_ + "," + std::to_string(r->state_);
    for (int32_t stamp : r->timestamp_) body += "," + std::to_string(stamp);
  }
  return body;
}

bool BillingManager::CheckPaymentMaintenance() {
  // Only -1 means failure, so a balance of 0 passes. Without a balance callback the ledger counts
  // as unreachable.
  if (host_.paymentBalance && host_.paymentBalance() != -1) return false;
  std::string text = host_.httpErrorText ? host_.httpErrorText() : std::string();
  if (text.empty()) text = "通信に失敗しました";
  if (host_.errorDialog) host_.errorDialog("ｴﾗｰ", text);
  throw StoreIoError(text);
}

bool BillingManager::LaunchPurchaseFlow(BillingItem* item) {
  if (!item || !link_->CanPurchase()) return false;
  // One payment product on sale is enough to require the ledger, whichever item is being bought.
  for (const BillingItem* p : itemList_)
    if (!p->Check(BillingItem::FLAG_NOTSALE) && IsPaymentProduct(p->GetProductId())) {
      CheckPaymentMaintenance();
      break;
    }
  // Made after the ledger check, so an exception there leaves the reserved saves running. Its
  // destructor also saves when the launch is refused.
  const SavesPaused paused{*this};
  if (host_.accessCounter) host_.accessCounter("shop");
  item->SetProvision(false);
  if (!link_->LaunchPurchaseFlow(item->GetProductId())) return false;
  item->SetPurchaseNow(true);
  return true;
}

void BillingManager::AddPurchaseLog(const std::string& productId, int32_t state,
                                    const std::optional<Purchase>& purchase) {
  const std::optional<std::string> order = purchase ? std::optional<std::string>(purchase->GetOrderId()) : std::nullopt;
  // Kept in milliseconds like the purchase time, so that `change` can divide either by 1000.
  const int64_t ms = host_.seconds ? host_.seconds() * 1000 : 0;
  auto change = [&](PurchaseRecord& r) {
    const int64_t at = state == PurchaseRecord::PURCHASE && purchase ? purchase->GetPurchaseTime() : ms;
    r.ChangeState(state, at / 1000);
  };
  // Searches from the newest entry. Without an order id the latest entry of the product is taken,
  // and if there is none nothing is logged.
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
  // These pointers reach into `purchaseLog_`, so the log must not grow until the report returns.
  std::vector<PurchaseRecord*> changed;
  for (PurchaseRecord& r : purchaseLog_)
    if (r.IsSend()) changed.push_back(&r);
  // Leaving here keeps the send marks, and the records wait for a later report.
  if (host_.hasUserId && !host_.hasUserId()) return;
  if (changed.empty() || !host_.reportLog) return;
  host_.reportLog(changed);  // a failure keeps them marked for the next report
  for (PurchaseRecord& r : purchaseLog_) r.SetSend(false);
}

bool BillingManager::Restore() {
  restoreResult_ = 0;  // complete
  return false;
}

bool BillingManager::CallRestoreFlow(std::string& message) {
  const bool japanese = !host_.japanese || host_.japanese();
  try {
    if (Restore()) {
      message = japanese ? "復元エラー" : "Error";
      return false;
    }
    // Ownership comes first because it adds and removes the tasks that the next call works on.
    UpdateBillingItems(false);
    UpdateApplyTask(false);
    message = japanese ? "課金情報の復元が完了しました。" : "Purchase info restored.";
    return true;
  } catch (const std::exception& e) {
    // The last request's error text is preferred; the exception's own text is the fallback.
    message = host_.httpErrorText ? host_.httpErrorText() : std::string();
    if (message.empty()) message = e.what();
    return false;
  }
}

}  // namespace ardel::game::store
