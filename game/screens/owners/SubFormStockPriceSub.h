// The share trading rules: the page of the shown owner filled from its
// share block, the count and the amount of the trade with its fee, buying
// within the holding limit and the allowance (the average cost taking the
// fee, the purchase count of the game, the history, and the partnership
// raised by one level when the holding reaches the level's condition, with
// its notice), selling (no fee, the average kept), the refusals with their
// toasts, the owners paged by the pad on the overview, the trade history on
// soft key 1 and the way back. The opener's callback runs after every
// completed trade.
//
// A share without a price (an owner whose saved block kept no monthly
// price) is neither bought nor sold.
//
// Amounts are worked out in 64 bits: a purchase whose amount does not fit a
// share block's 32-bit record is refused as money that does not cover it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/owners/SubFormStockPrice.h"

namespace ardel::game {

class Owner;

class SubFormStockPriceSub : public SubFormStockPrice {
 public:
  using callback = std::function<void()>;
  static constexpr int32_t TOAST_SHORT = 2, TOAST_BOUGHT = 23, TOAST_HOLDING_FULL = 24, TOAST_NO_COUNT = 25,
                           TOAST_NONE_HELD = 26, TOAST_SOLD = 27, TOAST_NOT_NOW = 10;
  static constexpr int32_t PURCHASE_NUM_MAX = 999999999;

  SubFormStockPriceSub(std::vector<std::shared_ptr<Owner>> ownerList, const Owner& owner, callback callback);

  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormStockPrice::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPrice::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormStockPrice::OnSelectedScrollList(id), false; }
  void UpdatePage() override;

  // Fills the page of the shown owner.
  void InitStockPrice();
  // The owner shown now.
  Owner* Shown() const;

  callback callback_;
  std::vector<std::shared_ptr<Owner>> ownerList_;
  int64_t charge_ = 0;
  int32_t haveStockNum_ = 0;

 protected:
  void OnChangedValue57(int32_t value) override;
  void OnDrawBox(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  void _initPrice();
  void Buy();
  void Sell();
  void Refuse(int32_t toast);
  void PushAboveThis(const std::shared_ptr<stage::form::FormBase>& form);
};

}  // namespace ardel::game
