#pragma once
// A product of the store's catalogue: its ids and texts, its sale and
// ownership state, the provision type and value read from its product id,
// and its series.
#include <cstdint>
#include <optional>
#include <string>

#include "game/services/store/BillingData.h"

namespace ardel::game::store {

class BillingManager;

class BillingItem {
 public:
  static constexpr int32_t TYPE_INAPP = 0, TYPE_SUBSCRIPTION = 1;
  static constexpr int32_t FLAG_CONSUME = 1, FLAG_GAMEONLY = 2, FLAG_NOTSALE = 4, FLAG_NEW = 8;
  static constexpr int32_t STATE_SALE = 0, STATE_PURCHASED = 1;

  virtual ~BillingItem() = default;
  virtual void Init(int32_t id, int32_t flag, const std::string& productId, const std::string& name,
                    const std::optional<std::string>& price, int32_t type, const std::optional<std::string>& explain);

  bool Check(int32_t bit) const { return (flag_ & bit) != 0; }
  void On(int32_t bit) { flag_ |= bit; }
  void Off(int32_t bit) { flag_ &= ~bit; }
  int32_t GetFlag() const { return flag_; }
  void SetFlag(int32_t f) { flag_ = f; }
  int32_t GetState() const { return state_; }
  void ChangeState(int32_t s) { state_ = s; }
  int32_t GetId() const { return id_; }
  const std::string& GetProductId() const { return productId_; }
  const std::string& GetName() const { return name_; }
  int32_t GetItemType() const { return type_; }
  const std::string& GetPrice() const { return price_; }
  const std::string& GetExplain() const { return explain_; }
  const std::string& GetProvisionType() const { return provisionType_; }
  const std::string& GetProvisionValueText() const { return provisionValueS_; }
  int32_t GetProvisionValue() const { return provisionValueI_; }
  const std::optional<std::string>& GetSeriesName() const { return seriesName_; }
  int32_t GetSeriesNumber() const { return seriesNumber_; }
  bool CheckTestProduct() const { return testProduct_; }
  bool GetProvision() const { return provision_; }
  void SetProvision(bool v) { provision_ = v; }
  bool IsConsuming() const { return consuming_; }
  void SetConsuming(bool v) { consuming_ = v; }
  bool IsRecovery() const { return recovery_; }
  void SetRecovery(bool v) { recovery_ = v; }
  bool IsPurchaseNow() const { return purchaseNow_; }
  void SetPurchaseNow(bool v) { purchaseNow_ = v; }
  const std::optional<Purchase>& GetPurchase() const { return purchase_; }
  void SetPurchase(std::optional<Purchase> p) { purchase_ = std::move(p); }
  // The billing service's details: the price, "inapp" or another type, and
  // the description with each backslash and "n" as a line break.
  void SetDetails(const SkuDetails& details);
  // The price, type and description of `from` (a series' first product).
  void CopyDetails(const BillingItem& from) {
    price_ = from.price_;
    type_ = from.type_;
    explain_ = from.explain_;
  }
  static std::string GetPlatformProductID(const std::string& id) { return id; }
  // Whether the benefit is granted; the ad removal always is.
  bool CheckProvision(bool force, const BillingManager& store) const;

 private:
  int32_t id_ = 0;
  std::string productId_, name_;
  int32_t type_ = 0;
  std::string price_, explain_;
  int32_t flag_ = 0, state_ = 0;
  bool provision_ = false;
  std::optional<Purchase> purchase_;
  bool purchaseNow_ = false;
  std::string provisionType_, provisionValueS_;
  int32_t provisionValueI_ = 0;
  bool testProduct_ = false, consuming_ = false, recovery_ = false;
  std::optional<std::string> seriesName_;
  int32_t seriesNumber_ = 0;
};

}  // namespace ardel::game::store
