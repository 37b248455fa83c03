#pragma once
// The platform's billing service as the store sees it; the default link is
// idle.
#include <string>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "game/services/store/BillingData.h"

namespace ardel::game::store {

// The platform's billing service as the store sees it.
class BillingLink {
 public:
  virtual ~BillingLink() = default;
  // Whether a purchase can be carried through to its end.
  virtual bool CanPurchase() const {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual Inventory QueryInventory(const std::vector<std::string>& productIds) {
    ARDEL_DEFAULT_SERVED();
    (void)productIds;
    return {};
  }
  // Starts a purchase; false when none was started.
  virtual bool LaunchPurchaseFlow(const std::string& productId) {
    ARDEL_DEFAULT_SERVED();
    (void)productId;
    return false;
  }
  // Uses up a consumable purchase at the service; false when it was not.
  virtual bool ConsumeItem(const Purchase& purchase) {
    ARDEL_DEFAULT_SERVED();
    (void)purchase;
    return false;
  }
};

}  // namespace ardel::game::store
