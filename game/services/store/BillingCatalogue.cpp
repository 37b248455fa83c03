// The store's catalogue built from its table, and the apply tasks: which are
// due, and carrying them out.
#include "game/services/store/BillingManager.h"

#include <mutex>
#include <utility>

#include "game/services/store/StoreText.h"

namespace ardel::game::store {

BillingManager::BillingManager() : items_(SLOTS, nullptr) {}

// Rebuilds the whole catalogue. owned_ holds the products; items_, itemList_, itemGroup_ and the
// tasks only point at them, so the tasks are dropped before owned_ is cleared and no pointer from
// an earlier call may be kept.
void BillingManager::Init(const Table& data) {
  SetPaymentProducts("payment");
  applyTaskList_.clear();
  purchaseLog_.clear();
  // A start: the server's list and the restore request are looked at anew.
  recoveryCheck_ = bootCheckRestore_ = false;
  receipts_.clear();
  receipts2_.clear();
  owned_.clear();
  items_.assign(SLOTS, nullptr);
  itemList_.clear();
  itemGroup_.clear();
  for (const auto& row : data) {
    if (row.size() < 7) throw StoreBlockError("product row with a missing column");
    auto id = textutil::Decimal(row[0]);
    auto type = textutil::Decimal(row[5]);
    if (!id || !type || *id < 0 || *id >= SLOTS) throw StoreBlockError("bad product row " + row[0]);
    int32_t flag = 0;
    // The first character is bit 0, so "101" gives 1 + 4 = 5. Stopping after 31 characters keeps
    // the sign bit out of the flags.
    for (size_t i = 0; i < row[1].size() && i < 31; ++i)
      if (row[1][i] == '1') flag |= 1 << i;
    if (row.size() > 7 && !row[7].empty()) {
      // Desktop Linux is neither of the two mobile builds the column names.
      flag |= BillingItem::FLAG_NOTSALE;
    }
    auto item = std::make_unique<BillingItem>();
    item->Init(*id, flag, row[2], row[3], row[4], *type, row[6]);
    // A repeated id replaces the slot here, while itemList_ keeps both products.
    items_[*id] = item.get();
    itemList_.push_back(item.get());
    owned_.push_back(std::move(item));
  }
  // Products of one series form one group, placed where the first of them stands in the table; a
  // product without a series is a group of its own. taken keeps a later member from starting a
  // second group.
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
      // Sorts the group by series number with neighbour swaps from the end: 3,1,2 becomes 1,3,2
      // after the first pass and 1,2,3 after the second. Equal numbers keep their table order.
      for (size_t pass = 0; pass + 1 < group.size(); ++pass)
        for (size_t k = group.size() - 1; k > pass; --k)
          if (group[k - 1]->GetSeriesNumber() > group[k]->GetSeriesNumber()) std::swap(group[k - 1], group[k]);
    }
    itemGroup_.push_back(std::move(group));
  }
}

// An id outside the slots and an unused slot both give null.
BillingItem* BillingManager::GetItem(int32_t id) const { return id < 0 || id >= SLOTS ? nullptr : items_[id]; }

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

// The products that can be bought right now: none while the link cannot purchase, the game's own
// only while a game is being played, and test products only under DEBUG.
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
    if (applyTaskList_[i].item_ == item && applyTaskList_[i].type_ == type) return static_cast<int32_t>(i);
  return -1;
}

int32_t BillingManager::SearchApplyTask(const ApplyTask& task) const {
  for (size_t i = 0; i < applyTaskList_.size(); ++i)
    if (applyTaskList_[i].Equals(task)) return static_cast<int32_t>(i);
  return -1;
}

// Without force, a task equal to a waiting one is refused, so repeated passes do not queue the
// same benefit twice.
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

// Decides whether a task is due. A grant needs a purchased product, and one that is not consumable
// must not be provided yet. A withdrawal is for a product that is not consumable, is still
// provided and is no longer purchased. A task already waiting makes the answer false.
bool BillingManager::CheckRegistApply(const BillingItem* item, int32_t type) const {
  if (!item || SearchApplyTask(item, type) >= 0) return false;
  if (item->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) return false;
  if (type == ApplyTask::TYPE_PROVISION)
    return (item->GetState() == BillingItem::STATE_PURCHASED || item->IsConsuming()) &&
           (item->Check(BillingItem::FLAG_CONSUME) || !item->GetProvision());
  return !item->Check(BillingItem::FLAG_CONSUME) && item->GetState() != BillingItem::STATE_PURCHASED &&
         item->GetProvision();
}

// Without a purchase record there is nothing to send to the link, so the consuming mark alone
// decides.
bool BillingManager::Consume(BillingItem* item) {
  if (item->GetPurchase()) return link_->ConsumeItem(*item->GetPurchase());
  return item->IsConsuming();
}

// Queues the tasks that have become due and tells whether the list changed its length. Consumables
// are used up here, before their grant is queued, and only in a pass with notice set.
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
      // One save covers the whole game, so the search ends at the first product that needs it.
      break;
    }
  }
  for (BillingItem* p : itemList_) {
    if (CheckRegistApply(p, ApplyTask::TYPE_PROVISION)) {
      if (p->Check(BillingItem::FLAG_CONSUME)) {
        if (!notice) continue;
        if (!p->IsConsuming()) {
          // The mark is set and its save reserved before the purchase is consumed. When reserving
          // fails, the mark is taken back and the product waits for another pass.
          p->SetConsuming(true);
          try {
            reserve(false);
          } catch (const std::exception&) {
            p->SetConsuming(false);
            continue;
          }
        }
        // The consuming mark stays set here, which keeps the product due in the next pass.
        if (failed) continue;
        // A product in recovery skips the consume call and goes straight on to its grant.
        if (!p->IsRecovery() && !Consume(p)) continue;
        p->SetRecovery(false);
        // With the state back on sale and the mark cleared below, the product is no longer due, so
        // one purchase yields one grant.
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
  if (consumed) {
    try {
      ConnectRegistMarketPurchase();
    } catch (const std::exception&) {
      // Kept marked; the next report sends them again.
    }
  }
  // Saves again after the consumption, but only when a save was needed before it and succeeded.
  if (!skipSave && !failed) {
    try {
      if (host_.saveAll) host_.saveAll();
    } catch (const std::exception&) {
    }
  }
  return applyTaskList_.size() != before;
}

// Queues what is due, then carries out each unlocked task; tasks of the game wait until one is
// being played. The lock is recursive, so the same thread may enter again from within a task.
void BillingManager::UpdateApplyTask(bool notice) {
  std::lock_guard<std::recursive_mutex> hold(updateLock_);
  const bool playing = CheckPlayingGame();
  RegistApplyTask(notice);
  for (size_t i = 0; i < applyTaskList_.size();) {
    ApplyTask& t = applyTaskList_[i];
    if (!t.lock_ && (!t.IsGameApply() || playing)) {
      t.lock_ = true;
      // A copy is passed because carrying out the task erases its entry from the list, which
      // leaves t dangling. The scan then restarts at 0, as the indices have shifted.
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
  if (task.type_ == ApplyTask::TYPE_CANCEL)
    Cancel(task);
  else if (task.type_ == ApplyTask::TYPE_PROVISION)
    Provisioning(task);
  return true;
}

void BillingManager::Provisioning(const ApplyTask& task) {
  // The task leaves the list first; the argument is the caller's copy and stays valid after the
  // erase.
  RemoveApplyTask(task);
  if (BillingItem* p = task.item_) {
    p->SetProvision(true);
    AddPurchaseLog(p->GetProductId(), PurchaseRecord::PROVISION, p->GetPurchase());
    if (p->IsPurchaseNow()) {
      try {
        ConnectRegistMarketPurchase();
      } catch (const std::exception&) {
      }
      // Cleared even when the report failed, so a fresh purchase triggers this extra report once.
      p->SetPurchaseNow(false);
    }
  }
  if (host_.reserveSave) host_.reserveSave(task.IsGameApply());
}

// The counterpart of Provisioning: takes the provided mark away and reserves a save for the game
// or the common data, according to the task.
void BillingManager::Cancel(const ApplyTask& task) {
  RemoveApplyTask(task);
  if (BillingItem* p = task.item_) {
    p->SetProvision(false);
    if (p->Check(BillingItem::FLAG_CONSUME))
      AddPurchaseLog(p->GetProductId(), PurchaseRecord::CONSUME, p->GetPurchase());
  }
  if (host_.reserveSave) host_.reserveSave(task.IsGameApply());
}

// Starts the game's products afresh: drops the game's waiting tasks, clears the provided marks and
// queues again. With take set, purchased products count as provided already, so those that are not
// consumable are not granted again; without it they fall due.
void BillingManager::NewGame(bool take) {
  confirm_ = false;
  prepareGame_ = true;
  // The destructor resets prepareGame_ on every way out, an exception included. The flag is still
  // set during UpdateApplyTask below.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{prepareGame_};
  // Walking backwards keeps the indices still to be visited valid after an erase.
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

}  // namespace ardel::game::store
