// The trade history's rules: the rows filled once from the owner's recorded
// trades and payouts, newest first, the shares held and the profit total.
// It changes nothing and reports nothing; choosing a row does nothing.
#pragma once

#include "game/screens/owners/SubFormStockPriceHistory.h"

namespace ardel::game {

class Owner;

class SubFormStockPriceHistorySub : public SubFormStockPriceHistory {
 public:
  explicit SubFormStockPriceHistorySub(const Owner& owner);

  bool Update() override { return SubFormStockPriceHistory::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormStockPriceHistory::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormStockPriceHistory::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPriceHistory::OnTouch(keyId), false; }
};

}  // namespace ardel::game
