#pragma once
// The game's store.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "game/services/store/BillingManager.h"

namespace ardel::game::store {

// The game's store: four products (the ad removal and three ticket offers);
// no apply task is carried out.
class MyBilling : public BillingManager {
 public:
  static constexpr int32_t ITEM_AD_OFF = 0;
  static constexpr const char* TICKET_PRODUCT = "ticket";
  static constexpr int32_t TICKET_MAX = 999, SHOP_OWNER = 4;
  // The one store object, made on the first call.
  static MyBilling& GetInstance() {
    static MyBilling instance;
    return instance;
  }
  // The bottom form's id and whether it is alive, or none without a form.
  std::function<std::optional<std::pair<uint32_t, bool>>()> bottomForm;

  using BillingManager::Init;
  void Init() { BillingManager::Init(GetBillingTable(japanese_)); }
  void SetJapanese(bool j) { japanese_ = j; }
  static Table GetBillingTable(bool japanese);
  bool CheckPlayingGame() const override;
  bool ExecuteApplyTask(const ApplyTask&) override { return true; }
  void Provisioning(const ApplyTask&) override {}

 private:
  bool japanese_ = true;
};

}  // namespace ardel::game::store
