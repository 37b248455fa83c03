// The share list's rules: the found owners taken once when made, the rows
// built from their share blocks (each owner's "NEW" mark shown on the first
// build only), and the trading screen of the chosen owner pushed above the
// list, paging through the same owners and rebuilding the rows after each
// completed trade. Nothing is reported to the opener.
#pragma once

#include <memory>
#include <vector>

#include "game/screens/owners/SubFormStockPriceList.h"

namespace ardel::game {

class Owner;

class SubFormStockPriceListSub : public SubFormStockPriceList {
 public:
  SubFormStockPriceListSub();

  // Builds every row from the owners.
  void InitStockPriceList();

  bool Update() override { return SubFormStockPriceList::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormStockPriceList::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormStockPriceList::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<Owner>> ownerList_;
};

}  // namespace ardel::game
