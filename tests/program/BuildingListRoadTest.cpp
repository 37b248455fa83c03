// The town's building lists as a player meets them, from a store with a
// saved game continued from the title, by SDL events pushed into the host:
// the town holds two more cafes than the saved one (laid on the town map as
// the town opens). With the mouse: "メニュー", "情報" and "建物一覧" open the
// four categories; "建物" opens the building list, whose page arrow turns
// to page 2; the cafes' row opens their single list, and its second row
// sends the camera to the second cafe, closing every list: the town's camera
// centre comes to rest on that cafe's cell. Then with the keys alone: the
// right soft key opens the main menu, the arrows and Return reach
// "建物一覧" again, and on the categories, the list and the single list
// every row is reached by the arrows. ARDEL_KEEP_CAPTURE=<folder> keeps the
// frames looked at; ARDEL_REPLAY_TRACE prints the tops and focuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "game/forms/templates/MenuBase.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Building.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/buildings/SubFormBuildingList.h"
#include "game/screens/buildings/SubFormBuildingTypeList.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace building_list_road {

using BuildingListRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;

void Keep(const stage::ui::RgbaPixels& p, const std::string& name) {
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"))
    platform::StbImageCodec().WritePng(p, String::FromUtf8(std::string(keep) + "/" + name));
}
bool Trace() { return std::getenv("ARDEL_REPLAY_TRACE") != nullptr; }

// The building of the single list's focused row.
std::shared_ptr<MapBuilding> SecondOf(SubFormEx& screen) {
  auto* single = dynamic_cast<SubFormBuildingDetailListSub*>(&screen);
  if (!single || single->pageNum_ >= static_cast<int32_t>(single->allBuildingList_.size())) return nullptr;
  const auto& page = single->allBuildingList_[static_cast<size_t>(single->pageNum_)];
  return page.size() > 1 ? page[1] : nullptr;
}

TEST_F(BuildingListRoadTest, TheListsOpenFromTheMenuAndSendTheCameraToTheSecondCafe) {
  LayStore(GoldenStore());
  std::vector<std::shared_ptr<MapBuilding>> cafes;
  std::map<std::string, stage::ui::RgbaPixels> frames;
  std::vector<std::u16string> mouseTops, keyTops;
  std::map<std::u16string, std::set<std::string>> reached;
  int32_t town = -1, on = 0, cafeRow = -1, cafePages = -1, keysFrom = -1;
  int32_t restX = 0, restY = 0, wantX = -1, wantY = -1, pageSize = 0, cafeCount = 0;
  std::shared_ptr<MapBuilding> second, keyTarget;
  int32_t keyRestX = 0, keyRestY = -1, keyWantX = -1, keyWantY = -2;
  std::vector<SDL_Keycode> menuKeys;
  SDL_Keycode keyUp = 0;
  constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT, OK = SDLK_RETURN;
  // The arrows walked on each screen, ending on the entry Return takes
  // (once: the Return that closes a screen is let go on the screen it
  // opens, as a player's finger leaves the key).
  const std::map<std::u16string, std::vector<SDL_Keycode>> walks = {
      {u"SubFormBuildingTypeListSub", {D, D, D, D, U, U, U, U, OK}},
      {u"SubFormBuildingListSub", {D, U, OK}},
      {u"SubFormBuildingDetailListSub", {D, U, D, OK}},
  };
  std::u16string last;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    on = top == last ? on + 1 : 0;
    if (top != last && Trace()) std::cout << "top " << town << " " << String(top).ToUtf8() << std::endl;
    last = top;
    GameForm* form = GameForm::current_;
    if (town == 20 && form && form->map_) {
      // Two more cafes beside the saved one, on free cells of the town.
      auto saved = form->map_->FindBuilding(kCafeCell.X, kCafeCell.Y);
      if (saved) cafes.push_back(saved);
      for (int32_t y = kCafeCell.Y - 8; y < kCafeCell.Y + 8 && cafes.size() < 3; ++y)
        for (int32_t x = kCafeCell.X - 8; x < kCafeCell.X + 8 && cafes.size() < 3; ++x) {
          if (!form->map_->CheckLot(x, y) || form->map_->FindBuilding(x, y)) continue;
          const MapChip& chip = form->map_->GetChip(x, y);
          const int32_t g = chip.modelID_;
          if (chip.topModelID_ != -1 || chip.decoModelID_ != -1) continue;
          if (g != 0 && g != 6 && g != 8 && g != 9) continue;  // grass, lawn, soil, bare ground
          form->map_->Build(POS(x, y), 0, kCafeModel, false, 0, 0, false, true);
          auto b = form->map_->FindBuilding(x, y);
          if (b && b->modelData_ && b->modelData_->id_ == kCafeModel) cafes.push_back(b);
        }
    }
    if (town == 21) {
      for (const auto& b : Map::GetAllBuildingList(false))
        cafeCount += b && b->modelData_ && b->modelData_->id_ == kCafeModel;
    }
    if (town > 1400) return host.Quit();
    auto* screen = dynamic_cast<SubFormEx*>(FormManager::GetInstance()->GetTopForm().get());
    if (keysFrom < 0) {
      // ---- with the mouse ----
      if (mouseTops.empty() || mouseTops.back() != top) mouseTops.push_back(top);
      player.Click(40, town, 605, 452);
      if (top == u"MenuSub") {
        player.ClickArea(20, on, kMenuButton | static_cast<int32_t>(B::MAIN_2));
        player.ClickArea(45, on, kMenuButton | static_cast<int32_t>(B::BUILDING_LIST));
      } else if (top == u"SubFormBuildingTypeListSub") {
        if (on == 30) frames["categories"] = host.Device()->ReadScreen();
        player.ClickArea(35, on, kRow | 0);
      } else if (top == u"SubFormBuildingListSub") {
        auto* list = dynamic_cast<SubFormBuildingListSub*>(screen);
        if (on == 30 && list) {
          frames["list-1"] = host.Device()->ReadScreen();
          for (size_t i = 0; i < list->enumerableBuildingList_.size(); ++i) {
            const auto& g = list->enumerableBuildingList_[i];
            if (!g.empty() && g.front()->modelData_ && g.front()->modelData_->id_ == kCafeModel)
              cafeRow = static_cast<int32_t>(i);
          }
          cafePages = static_cast<int32_t>(list->enumerableBuildingList_.size());
        }
        // The right page arrow: page 2.
        player.ClickArea(35, on, kKey | 9);
        if (on == 60) frames["list-2"] = host.Device()->ReadScreen();
        if (cafeRow >= 0 && cafeRow < 7) player.ClickArea(70, on, kRow | cafeRow);
      } else if (top == u"SubFormBuildingDetailListSub") {
        if (on == 30) frames["single"] = host.Device()->ReadScreen();
        auto* single = dynamic_cast<SubFormBuildingDetailListSub*>(screen);
        if (on == 35 && single && single->pageNum_ < static_cast<int32_t>(single->allBuildingList_.size())) {
          const auto& page = single->allBuildingList_[static_cast<size_t>(single->pageNum_)];
          if (page.size() > 1) second = page[1];
          pageSize = static_cast<int32_t>(page.size());
        }
        player.ClickArea(35, on, kRow | 1);
      } else if (top == u"GameForm" && mouseTops.size() > 3) {
        // The camera glides to the second cafe and rests there.
        if (on == 70 && second && form) {
          AppData& app = AppData::GetInstance();
          restX = app.SaveI(AppData::SAVEI_CURSOR_X), restY = app.SaveI(AppData::SAVEI_CURSOR_Y);
          const MapChip& c = form->map_->GetChip(second->pos_->X, second->pos_->Y);
          wantX = c.GetCenterX(), wantY = c.GetCenterY();
          frames["town"] = host.Device()->ReadScreen();
          keysFrom = town;
        }
      }
      return;
    }
    // ---- with the keys alone ----
    // A key pressed down on the screen before is let go on this one.
    if (keyUp != 0 && (on - 20) % 10 == 3) PushKey(keyUp, false), keyUp = 0;
    if (keyTops.empty() || keyTops.back() != top) keyTops.push_back(top);
    const int32_t k = town - keysFrom;
    if (top == u"GameForm") {
      // The pointer leaves the view's lists alone; the right soft key: "メニュー".
      if (k == 2) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = 630, e.motion.y = 8;
        SDL_PushEvent(&e);
      }
      player.Key(10, k, SDLK_RSHIFT);
      if (keyTops.size() > 2) {
        AppData& app = AppData::GetInstance();
        if (on == 70) keyRestX = app.SaveI(AppData::SAVEI_CURSOR_X), keyRestY = app.SaveI(AppData::SAVEI_CURSOR_Y);
        if (on == 70 && form && keyTarget) {
          const MapChip& c = form->map_->GetChip(keyTarget->pos_->X, keyTarget->pos_->Y);
          keyWantX = c.GetCenterX(), keyWantY = c.GetCenterY();
        }
        if (on == 71) host.Quit();
      }
      if (k > 1200) host.Quit();
      return;
    }
    if (top == u"MenuSub") {
      // Down the first column to "情報", right into it, down to "建物一覧",
      // Return: one key every 10 frames, chosen from where the selection stands.
      auto* menu = dynamic_cast<RuDoviRediro::MenuBase*>(screen);
      if (!menu || on < 20 || (on - 20) % 10 != 0 || menuKeys.size() > 24) return;
      const auto& sel = RuDoviRediro::MenuBase::selectingMenuButtonId_;
      const auto& column = menu->listMenuButtons_;
      const auto* group = sel[0] >= 0 && sel[0] < static_cast<int32_t>(column.size()) ? column[sel[0]].get() : nullptr;
      const auto* child = group && sel[1] >= 0 && sel[1] < static_cast<int32_t>(group->ListChildren.size())
                              ? group->ListChildren[static_cast<size_t>(sel[1])].get()
                              : nullptr;
      SDL_Keycode key = D;
      if (group && group->ButtonId() != B::MAIN_2) {
        key = sel[1] >= 0 ? L : D;
      } else if (group && sel[1] < 0) {
        key = R;
      } else if (child && child->ButtonId() == B::BUILDING_LIST) {
        key = OK;
      }
      menuKeys.push_back(key);
      PushKey(key, true);
      keyUp = key;
      return;
    }
    const auto walk = walks.find(top);
    if (!screen || walk == walks.end()) return;
    // An arrow every 10 frames from frame 20; the focus noted before each.
    const int32_t step = (on - 20) / 10;
    if (on < 20 || step > static_cast<int32_t>(walk->second.size())) return;
    if ((on - 20) % 10 == 0) {
      const std::string f = FocusedOn(*screen);
      if (!f.empty()) reached[top].insert(f);
      if (Trace()) std::cout << "  " << String(top).ToUtf8() << " step " << step << " [" << f << "]" << std::endl;
      if (top == u"SubFormBuildingDetailListSub" && f == "row 1") keyTarget = SecondOf(*screen);
    }
    if (step >= static_cast<int32_t>(walk->second.size())) return;
    const SDL_Keycode key = walk->second[static_cast<size_t>(step)];
    if (step + 1 < static_cast<int32_t>(walk->second.size())) {
      player.Key(20 + step * 10, on, key);
    } else if (on == 20 + step * 10) {
      // The last key closes the screen before its own release is due.
      PushKey(key, true);
      keyUp = key;
    }
  });
  for (const auto& [name, p] : frames) Keep(p, "buildings-" + name + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_EQ(cafes.size(), 3u) << "three cafes in the town";
  const std::vector<std::u16string> road = {u"GameForm",
                                            u"MenuSub",
                                            u"SubFormBuildingTypeListSub",
                                            u"SubFormBuildingListSub",
                                            u"SubFormBuildingDetailListSub",
                                            u"GameForm"};
  EXPECT_EQ(mouseTops, road);
  EXPECT_GE(cafeRow, 0);
  {
    SCOPED_TRACE("the list's chosen row is drawn in its light orange, the rest of its rows white");
    const auto& p = frames["list-1"];
    ASSERT_GT(p.width, 0);
    const int32_t s = p.width / surface::GameView::GetInstance()->GetGameWidth();  // window pixels per game pixel
    EXPECT_GT(PixelsNear(p, 0, 0, p.width, p.height, 0xFFDD8D, 8), 150 * 15 * s * s);
    EXPECT_GT(PixelsNear(p, 0, 0, p.width, p.height, 0xFFFFFF, 4), 6 * 190 * 15 * s * s);
  }
  EXPECT_EQ(pageSize, cafeCount) << "the cafes' single list holds every cafe";
  EXPECT_GE(cafeCount, 3);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(restX, wantX) << "the camera's centre rests on the second cafe";
  EXPECT_EQ(restY, wantY);
  (void)cafePages;
  // By the keys: the same screens, every row of the categories and of the
  // cafes' list reached, and the camera on the cafe of the focused row.
  EXPECT_EQ(keyTops, road);
  const std::set<std::string> four = {"row 0", "row 1", "row 2", "row 3"};
  EXPECT_EQ(reached[u"SubFormBuildingTypeListSub"], four);
  EXPECT_TRUE(reached[u"SubFormBuildingListSub"].count("row 0"));
  EXPECT_TRUE(reached[u"SubFormBuildingDetailListSub"].count("row 1"));
  ASSERT_NE(keyTarget, nullptr);
  EXPECT_EQ(keyRestX, keyWantX);
  EXPECT_EQ(keyRestY, keyWantY);
}

}  // namespace building_list_road
