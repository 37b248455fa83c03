// The inventory as a player reaches it: a continued town (the golden store),
// "メニュー" clicked, then the pad's keys down to the item group's column,
// into it and down to "アイテム一覧", which opens on the building tab with
// nothing in it; a click on the resident tab shows the drink held from
// the start, and the back key closes the inventory, back to the town. The window, the
// chosen tab's fill and the row are looked for in the frames where the
// layout puts them; Down onto the drink shows its text, which names the
// parameter it raises. ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/MasterTables.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace item_list_road {

using ItemListRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;

// The chosen tab's fill (255, 221, 141).
bool TabFill(int32_t r, int32_t g, int32_t b) { return r > 245 && g > 210 && g < 232 && b > 128 && b < 155; }

SubFormItemListSub* Inventory() {
  auto manager = stage::form::FormManagerBase::GetInstance();
  return manager ? dynamic_cast<SubFormItemListSub*>(manager->GetTopForm().get()) : nullptr;
}

TEST_F(ItemListRoadTest, TheMainMenuOpensTheInventoryWhoseTabsShowTheItemsHeld) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels building, resident;
  int32_t town = -1, child = -1;
  int32_t tabOf0 = -1, tabOf1 = -1;
  std::vector<int32_t> residentRows;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (child < 0) child = MenuEntriesBefore({B::TOWN_RANK, B::MISSION, B::REQUEST});
    // "メニュー"; down to the second column, into it, down to the entry
    // and into it.
    const int32_t at = WalkToInventory(player, town, child);
    const int32_t opened = at + 40;
    if (town == opened) {
      building = host.Device()->ReadScreen();
      if (auto* s = Inventory()) tabOf0 = s->tab_;
    }
    // The resident tab, by its touch area.
    player.ClickArea(opened + 5, town, 0x20000 | (0 + SubFormItemListSub::CITIZEN));
    if (town == opened + 30) {
      resident = host.Device()->ReadScreen();
      if (auto* s = Inventory()) {
        tabOf1 = s->tab_;
        for (const auto& i : s->itemList_) residentRows.push_back(i->data_->id_);
      }
    }
    player.Key(opened + 35, town, SDLK_ESCAPE);
    if (town == opened + 80) host.Quit();
  });
  KeepCapture(building, "items-building-tab.png");
  KeepCapture(resident, "items-resident-tab.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  const int32_t opened = 70 + 8 * (child + 2) + 40;
  EXPECT_EQ(String(tops[opened]).ToUtf8(), "SubFormItemListSub");
  EXPECT_EQ(tabOf0, SubFormItemListSub::BUILDING);
  EXPECT_EQ(tabOf1, SubFormItemListSub::CITIZEN);
  EXPECT_EQ(residentRows, std::vector<int32_t>{1}) << "the drink held from the start";
  EXPECT_EQ(String(tops[opened + 80]).ToUtf8(), "GameForm") << "the back key closes the inventory";
  ASSERT_GT(building.width, 0);
  ASSERT_EQ(resident.width, building.width);
  // The window, 240 x 217, centred in the game area; the chosen tab's
  // 45 x 15 fill at (13 + 54 t, 30) of it, the first row's name from
  // (29, 51), the empty line at the list frame's centre (117, 123).
  const int32_t k = building.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (building.width - 240 * k) / 2, y0 = (building.height - 217 * k) / 2;
  auto tab = [&](const stage::ui::RgbaPixels& p, int32_t t) {
    return CountPixels(p, x0 + (13 + 54 * t) * k, y0 + 31 * k, x0 + (57 + 54 * t) * k, y0 + 44 * k, TabFill);
  };
  const int32_t fill = 44 * 13 * k * k;
  {
    SCOPED_TRACE("the building tab first, with nothing in it");
    EXPECT_GT(tab(building, 0), fill / 2);
    EXPECT_LT(tab(building, 1), fill / 10);
    EXPECT_GT(CountPixels(building, x0 + 70 * k, y0 + 117 * k, x0 + 165 * k, y0 + 130 * k, Dark), 30 * k * k)
        << "アイテムがありません";
    EXPECT_LT(CountPixels(building, x0 + 29 * k, y0 + 53 * k, x0 + 140 * k, y0 + 73 * k, Dark), 5 * k * k)
        << "no first row";
  }
  {
    SCOPED_TRACE("the resident tab with the drink");
    EXPECT_LT(tab(resident, 0), fill / 10);
    EXPECT_GT(tab(resident, 1), fill / 2);
    EXPECT_GT(CountPixels(resident, x0 + 29 * k, y0 + 53 * k, x0 + 140 * k, y0 + 73 * k, Dark), 30 * k * k)
        << "元気ドリンク";
    EXPECT_LT(CountPixels(resident, x0 + 70 * k, y0 + 117 * k, x0 + 165 * k, y0 + 130 * k, Dark), 5 * k * k)
        << "no empty line";
  }
  {
    // The resident tab's badge, 20 x 12 at (44 + 54 t, 24): its count (the
    // one drink) right-aligned 4 inside the badge's right end, clear of the
    // badge's rounded left end (above the tab's name, which its lowest
    // rows reach).
    SCOPED_TRACE("the resident tab's count in its badge");
    const int32_t bx = x0 + 98 * k, by = y0 + 24 * k;
    EXPECT_EQ(CountPixels(building, bx, by, bx + 6 * k, by + 9 * k, Dark), 0) << "nothing at the badge's left end";
    EXPECT_GT(CountPixels(building, bx + 6 * k, by + k, bx + 16 * k, by + 11 * k, Dark), 3 * k * k) << "the count";
  }
}

// An item's text as a player reads it: the inventory's resident tab, Down
// onto the drink held from the start, whose text under the list names the
// parameter the drink raises by the parameter's own label, in dark letters
// in the text's box.
TEST_F(ItemListRoadTest, TheChosenDrinksTextNamesTheParameterItRaises) {
  LayStore(GoldenStore());
  int32_t town = -1, child = -1, itemId = -1, category = -1;
  std::string introShown, introData;
  stage::ui::RgbaPixels frame;
  int32_t boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    (void)top;
    if (child < 0) child = MenuEntriesBefore({B::TOWN_RANK, B::MISSION, B::REQUEST});
    const int32_t opened = WalkToInventory(player, town, child) + 40;
    player.ClickArea(opened + 5, town, 0x20000 | (0 + SubFormItemListSub::CITIZEN));
    player.Key(opened + 15, town, SDLK_DOWN);
    if (town == opened + 30) {
      frame = host.Device()->ReadScreen();
      if (auto* s = Inventory()) {
        const auto& e = s->Elem(20);
        introShown = e.oldTextLayoutText.ToUtf8();
        boxX = e.x, boxY = e.y, boxW = e.drawn.width, boxH = e.drawn.height;
        if (!s->itemList_.empty() && s->itemList_.front()->data_) {
          itemId = s->itemList_.front()->data_->id_;
          category = s->itemList_.front()->data_->category_;
          introData = s->itemList_.front()->data_->intro_.ToUtf8();
        }
      }
    }
    player.Key(opened + 35, town, SDLK_ESCAPE);
    if (town == opened + 60) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(itemId, 1) << "the drink held from the start";
  using CAT = ardel::game::ItemData::CATEGORY;
  ASSERT_GE(category, CAT::CITIZEN_PARAM_1) << "the drink raises a parameter";
  ASSERT_LE(category, CAT::CITIZEN_PARAM_4) << "the drink raises a parameter";
  const auto& params = ardel::game::Data::GetInstance().citizenParamData();
  const int32_t raised = category - CAT::CITIZEN_PARAM_1;
  ASSERT_NE(params.Find(raised), nullptr);
  const std::string label = params.Find(raised)->name_.ToUtf8();
  EXPECT_EQ(label, "筋力") << "the drink raises the second parameter, 筋力";
  EXPECT_EQ(introShown, introData) << "the text under the list is the chosen item's";
  EXPECT_NE(introShown.find(label), std::string::npos) << introShown << " names " << label;
  for (int32_t other = 0; other < 4; ++other)
    if (other != raised && params.Find(other)) {
      EXPECT_EQ(introShown.find(params.Find(other)->name_.ToUtf8()), std::string::npos) << introShown;
    }
  ASSERT_GT(frame.width, 0);
  const int32_t k = frame.width / surface::GameView::GetInstance()->GetGameWidth();
  EXPECT_GT(CountPixels(frame, boxX * k, boxY * k, (boxX + boxW) * k, (boxY + boxH) * k, Dark), 40 * k * k)
      << "the text's letters in its box";
}

}  // namespace item_list_road
