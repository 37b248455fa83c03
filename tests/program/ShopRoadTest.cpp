// The shop as a player reaches it in a continued town (a kept session of
// the second road, whose game unlocked the shop and earned the points to
// spend in it itself): "メニュー"
// clicked, the pad's keys down to the shop group's column, into it and onto
// "ショップ"; the shop lists the day's line-up; a click on the first row buys
// one of it: the points of its kind fall by
// its price, one unit of its stock goes and the count held rises. The
// window with its list is looked for where the layout puts it.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/screens/items/SubFormShop.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Shop.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace shop_road {

using ShopRoadTest = PushedInputTest;
// A kept session of the second road after its first purchase in the shop.
constexpr int32_t kShopSession = 7;

// The price plate's green (229, 250, 208).
bool Plate(int32_t r, int32_t g, int32_t b) { return r > 220 && r < 238 && g > 243 && b > 198 && b < 218; }

SubFormShopSub* ShopOnTop() {
  auto manager = stage::form::FormManagerBase::GetInstance();
  return manager ? dynamic_cast<SubFormShopSub*>(manager->GetTopForm().get()) : nullptr;
}

// What the first good is held now.
int32_t HeldOf(const Shop& s) {
  const auto& d = *s.data_;
  if (d.type_ == 1) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i && i->data_ && i->data_->id_ == d.dataId_) return i->haveNum_;
  } else if (auto m = ChipModel::GetInstance(d.dataId_)) {
    return m->haveNum_;
  }
  return -1;
}

TEST_F(ShopRoadTest, TheMainMenuOpensTheShopWhereAClickedRowIsBought) {
  LayStore(KeptSessionStore(kShopSession));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels shown;
  int32_t town = -1;
  std::shared_ptr<Shop> first;
  int32_t kind = -1, price = -1, pointsBefore = -1, pointsAfter = -1, stockBefore = -1, heldBefore = -1, heldAfter = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    // "メニュー"; down two columns, into the group, onto its first entry.
    player.Click(40, town, 605, 452);
    player.Key(70, town, SDLK_DOWN);
    player.Key(78, town, SDLK_DOWN);
    player.Key(86, town, SDLK_RIGHT);
    player.Key(94, town, SDLK_RIGHT);
    if (town == 134) {
      shown = host.Device()->ReadScreen();
      if (auto* s = ShopOnTop(); s && !s->shopList_.empty()) {
        first = s->shopList_[0];
        kind = s->costTypeList_[0];
        price = s->costList_[0];
        pointsBefore = AppData::GetInstance().pointList_[static_cast<size_t>(kind)]->value_;
        stockBefore = first->stockNum_;
        heldBefore = HeldOf(*first);
      }
    }
    player.ClickArea(140, town, 0x20000 | 0);
    if (town == 170 && first) {
      pointsAfter = AppData::GetInstance().pointList_[static_cast<size_t>(kind)]->value_;
      heldAfter = HeldOf(*first);
    }
    if (town == 175) host.Quit();
  });
  KeepCapture(shown, "shop.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[134]).ToUtf8(), "SubFormShopSub");
  ASSERT_NE(first, nullptr) << "a line-up with goods";
  EXPECT_EQ(pointsAfter, pointsBefore - price);
  EXPECT_EQ(first->stockNum_, stockBefore - 1);
  // The good bought is one the player holds a count of (an item or a
  // building type), and that count rose by the one bought.
  ASSERT_GE(heldBefore, 0) << "the first good is held as an item or a building type";
  EXPECT_EQ(heldAfter, heldBefore + 1);
  ASSERT_GT(shown.width, 0);
  // The window, 240 x 232, centred; the first row's price plate, 59 x 26,
  // at the right of the first 217 x 31 cell from (8, 49) of the window.
  const int32_t k = shown.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (shown.width - 240 * k) / 2, y0 = (shown.height - 232 * k) / 2;
  EXPECT_GT(CountPixels(shown, x0 + 168 * k, y0 + 54 * k, x0 + 222 * k, y0 + 76 * k, Plate), 54 * 22 * k * k / 3)
      << "the first row's price plate";
}

}  // namespace shop_road
