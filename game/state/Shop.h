// One entry of the shop's daily line-up, and the draw of the line-up from the
// shop records that the shop level allows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/TownData.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_SHOP_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<ShopData>, data_, nullptr) \
  X(public, int32_t, stockNum_, 0)                     \
  X(public, bool, isNew_, false)

class Shop : public BaseGame {
  ARDEL_FIELDS(Shop, ARDEL_SHOP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Shop)

  // The menu flag of the shop and the notice of a new line-up.
  static constexpr int32_t MENU_FLAG_SHOP = 2;
  static constexpr int32_t POPUP_SHOP_REFLESH = 15;

  void Init(std::shared_ptr<ShopData> data);
  bool IsSoldOut() const { return stockNum_ == 0; }

  // The entries of the line-up that are not sold out, in order.
  static std::vector<std::shared_ptr<Shop>> GetShopList();
  // Draws a new line-up: while fewer entries than the line-up size and than
  // the candidates still left are drawn, one weighted candidate, never
  // twice, never one of weight 0.
  static void InitShopList();
  // The daily draw, with its notice once the shop is unlocked.
  static void ExecuteDailyEvent();
};

}  // namespace ardel::game
