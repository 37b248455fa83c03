/*
 * Holds one product pointer or one gift text, and both constructors go through Init, which derives
 * the name and provision fields from it. The queries look at item_ and gift_, so a default-built
 * task is not enabled. The product is not owned and must outlive the task.
 */
#pragma once
// A pending grant or withdrawal of a product's benefit, or a gift.
#include <cstdint>
#include <string>

#include "game/services/store/BillingItem.h"

namespace ardel::game::store {

class BillingManager;

class ApplyTask {
 public:
  static constexpr int32_t TYPE_PROVISION = 0, TYPE_CANCEL = 1;
  ApplyTask() = default;
  ApplyTask(BillingItem* item, int32_t type, bool notice, const BillingManager* store = nullptr) {
    Init(item, "", type, notice, store);
  }
  ApplyTask(const std::string& gift, const BillingManager* store) { Init(nullptr, gift, TYPE_PROVISION, true, store); }
  void Init(BillingItem* item, const std::string& gift, int32_t type, bool notice, const BillingManager* store);
  bool Enable() const { return item_ || !gift_.empty(); }
  bool IsItem() const { return item_ != nullptr; }
  bool IsGift() const { return !gift_.empty(); }
  bool IsGiftScript() const { return !gift_.empty() && gift_[0] == '@'; }
  bool IsGameApply() const;
  bool Equals(const ApplyTask& o) const;

  BillingItem* item_ = nullptr;
  std::string gift_;
  // lock_ is set by BillingManager::UpdateApplyTask while the task is carried out, so a nested
  // pass skips it.
  bool notice_ = false, lock_ = false;
  int32_t type_ = 0;
  std::string name_, productId_, provisionType_, provisionValueS_;
  int32_t provisionValueI_ = 0;
  int32_t talkCharaId_ = 0;
  std::string talkText_;
};

}  // namespace ardel::game::store
