// A building item used as a player uses it, in a continued town (the
// golden store) whose player holds two land-price deeds: "メニュー", the
// pad's keys to "アイテム一覧", a click on the deed's row opens the building
// choice, a click on the café's row the count picker (two could be used),
// a click on its plus shows 2 and "決定" opens the use screen; the icon
// drops, the café's land price rises by both deeds, the deeds are gone, and
// once the screen is settled a tap closes it; the choice list, its item
// used up, has closed itself, back to the inventory, and the back key
// returns the town. The use screen's window and value bar are looked for
// where the layout puts them. ARDEL_KEEP_CAPTURE=<folder> keeps the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/form/FormManagerBase.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/map/ChipModel.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace item_use_road {

using ItemUseRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;
constexpr int32_t kDeed = 18, kCafe = 3000;

std::shared_ptr<Item> Deed() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kDeed) return i;
  return nullptr;
}

TEST_F(ItemUseRoadTest, TwoDeedsChosenInTheInventoryRaiseTheCafesLandPriceThroughTheChoiceThePickerAndTheUseScreen) {
  LayStore(GoldenStore());
  std::vector<std::string> path;  // each top form as it first comes on top
  stage::ui::RgbaPixels settled;
  int32_t town = -1, child = -1, next = -1, pickerShown = -1, landBefore = -1, landAfter = -1, heldAfter = -1;
  int32_t rowsOfChoice = -1;
  bool tapped = false, escaped = false, done = false;
  Player player;
  ContinuedTown opener;
  std::shared_ptr<ChipModel> cafe;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    town = opener.Frame(top, host, player);
    if (town < 1) return;
    const std::string name = String(top).ToUtf8();
    if (path.empty() || path.back() != name) path.push_back(name);
    if (town == 1) {
      // The player has come by two deeds; the café is known.
      auto deed = Deed();
      deed->isFind_ = true;
      deed->haveNum_ = 2;
      cafe = ChipModel::GetInstance(kCafe);
      if (cafe) cafe->isFind_ = true;
      if (cafe) landBefore = cafe->GetBonus(0);
    }
    // "メニュー"; down to the second column, into it, down to the entry
    // and into it.
    // The menu's rows as they stand when it opens.
    if (town == 40) child = MenuEntriesBefore({B::TOWN_RANK, B::MISSION, B::REQUEST});
    const int32_t at = WalkToInventory(player, town, child);
    if (town < at + 40) return;
    if (next < 0 || town == next + 30) next = town;
    // From here each step waits for its screen, clicking every 30 frames.
    if (name == "SubFormItemListSub" && !escaped) {
      if (tapped) {
        heldAfter = Deed()->haveNum_;
        if (cafe) landAfter = cafe->GetBonus(0);
        player.Key(next, town, SDLK_ESCAPE);
        if (town == next) escaped = true;
      } else {
        player.ClickArea(next, town, 0x20000 | 0);
      }
    } else if (name == "SubFormItemBuildingListSub") {
      if (auto* s = dynamic_cast<SubFormItemBuildingListSub*>(TopForm())) {
        rowsOfChoice = static_cast<int32_t>(s->chipModelList_.size());
        if (town == next && rowsOfChoice > 0) KeepCapture(host.Device()->ReadScreen(), "item-choice.png");
      }
      player.ClickArea(next, town, 0x20000 | 0);
    } else if (name == "SubFormPurchaseItemSelectSub") {
      if (pickerShown < 0) pickerShown = town;
      player.ClickArea(pickerShown + 20, town, surface::GameView::VALUE_PLUS);
      if (town == pickerShown + 40) {
        KeepCapture(host.Device()->ReadScreen(), "item-count-picker.png");
        if (auto* p = dynamic_cast<SubFormPurchaseItemSelectSub*>(TopForm())) {
          EXPECT_EQ(p->selectNum_, 2);
        }
      }
      player.ClickArea(pickerShown + 45, town, surface::GameView::VALUE_KEY | 2);
    } else if (name == "SubFormUseItemBuildingSub") {
      auto* s = dynamic_cast<SubFormUseItemBuildingSub*>(TopForm());
      if (s && s->isFixed_ && !tapped) {
        if (settled.width == 0) {
          settled = host.Device()->ReadScreen();
          next = town + 5;
        }
        player.Click(next, town, 320, 240);
        if (town == next + 3) tapped = true;
      }
    } else if (name == "GameForm" && escaped) {
      done = true;
    }
    if (done) host.Quit();
    if (town > 900) host.Quit();
  });
  if (settled.width > 0) KeepCapture(settled, "item-use-settled.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_NE(cafe, nullptr);
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  const std::vector<std::string> want{"SubFormItemListSub",           "SubFormItemBuildingListSub",
                                      "SubFormPurchaseItemSelectSub", "SubFormUseItemBuildingSub",
                                      "SubFormItemListSub",           "GameForm"};
  std::vector<std::string> seen;
  for (const auto& p : path) {
    if (p == "MenuSub" || (p == "GameForm" && seen.empty())) continue;
    seen.push_back(p);
    if (p == "GameForm") break;
  }
  EXPECT_EQ(seen, want) << walked;
  EXPECT_GE(rowsOfChoice, 1);
  EXPECT_EQ(landAfter, std::min(landBefore + 20, cafe->GetBonusMax(0))) << "two deeds of 10";
  EXPECT_EQ(heldAfter, 0) << "both deeds used";
  ASSERT_GT(settled.width, 0);
  // The window, 240 x 217, centred; the value bar's figure (the new land
  // price as money) right of the bar's middle, 72 .. 82 below the
  // window's centre line.
  const int32_t k = settled.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t cx = settled.width / 2, cy = settled.height / 2;
  EXPECT_GT(CountPixels(settled, cx - 100 * k, cy - 80 * k, cx, cy - 65 * k, Dark), 20 * k * k) << "the type's name";
}

}  // namespace item_use_road
