// The facility information screen and the invitation banner as a player
// meets them, from a store with the road's saved town in slot 1, by SDL
// events pushed into the host's queue. In the continued town a click on
// the cafe opens its information screen above the town: the cafe's name
// and its visit price are drawn where the layout puts them; down pages to
// each of the four tabs, on the targets' and the products' tabs after the
// key focus stood on the tab's list (the targets' list draws its empty rows
// below the cafe's three targets); right steps to the town's next facility and left
// back; the left soft key opens the cafe's command pop-up, which Escape
// closes; the right soft key "戻る" closes the screen, and the town is on
// top again with its cursor and its soft keys. (The invitation's banner is
// met where the town's own event invites: TownEventsRoadTest.)
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/forms/services/ScreenHostServices.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace facility_info_road {

using FacilityInfoRoadTest = PushedInputTest;

bool LabelBlue(int32_t r, int32_t g, int32_t b) { return r < 80 && g > 70 && g < 150 && b > 150; }
bool White(int32_t r, int32_t g, int32_t b) { return r > 240 && g > 240 && b > 240; }

// Where an element of the screen was drawn, in the frame's pixels.
struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
};
Box Where(const LayoutScreen& s, int32_t uid, int32_t k) {
  const auto& e = s.Elem(uid);
  return {e.x * k, e.y * k, e.drawn.width * k, e.drawn.height * k};
}

struct Seen {
  std::u16string top;
  int32_t tab = -1, page = -1, pages = -1;
  std::string base;
};

TEST_F(FacilityInfoRoadTest, ACafeTapOpensItsInformationWhoseTabsFacilitiesAndCommandsAnswer) {
  LayStore(GoldenStore());
  std::map<int32_t, Seen> seen;
  stage::ui::RgbaPixels info, targets;
  int32_t targetRows = -1;
  bool targetBar = true, downHeld = false;
  std::set<int32_t> listsFocused;
  Box list;
  Box name, price;
  bool nameShown = false, priceShown = false;
  String leftBefore, rightBefore, leftAfter, rightAfter;
  bool cursorBack = false;
  int32_t town = -1, k = 1;
  std::pair<int32_t, int32_t> cafe{-1, -1};
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    Seen now;
    now.top = top;
    auto form = FormManager::GetInstance()->GetTopForm();
    auto* screen = dynamic_cast<SubFormBuildingInfoSub*>(form.get());
    if (screen != nullptr) {
      now.tab = screen->GetTimeLineEventId();
      now.page = screen->pageNum_;
      now.pages = screen->maxPage_;
      now.base = screen->buildingBaseName_.ToUtf8();
    }
    seen[town] = now;
    auto hostServices = surface::ScreenHostServices::Get();
    if (town == 15) {
      const TownFrame f = TownFrameNow(host);
      k = f.pixels.width / surface::GameView::GetInstance()->GetGameWidth();
      cafe = f.centres.at({kCafeCell.X, kCafeCell.Y});
      leftBefore = hostServices->ShownSoftLabel(0);
      rightBefore = hostServices->ShownSoftLabel(1);
    }
    // The cafe.
    if (town == 20) PushMouse(SDL_MOUSEBUTTONDOWN, cafe.first, cafe.second);
    if (town == 23) PushMouse(SDL_MOUSEBUTTONUP, cafe.first, cafe.second);
    if (town == 70 && screen != nullptr) {
      info = host.Device()->ReadScreen();
      KeepCapture(info, "facility-info.png");
      name = Where(*screen, 7, k);
      price = Where(*screen, 265, k);
      nameShown = screen->Elem(7).shownThisFrame;
      priceShown = screen->Elem(265).shownThisFrame;
    }
    // The tabs, one down each; the facilities, right and left.
    player.Key(80, town, SDLK_DOWN);
    if (town == 100 && screen != nullptr) {
      targets = host.Device()->ReadScreen();
      KeepCapture(targets, "facility-info-tab2.png");
      targetRows = screen->ListOf(0) != nullptr ? screen->ListOf(0)->rows : -1;
      targetBar = screen->List(0) != nullptr && screen->List(0)->IsDrawScrollBar();
      list = Where(*screen, 237, k);
    }
    // On the targets' and the products' tabs Down walks the key focus into
    // the tab's list first, and turns the tab from there.
    for (const auto& [tab, first, list] : {std::tuple{1, 105, SubFormBuildingInfo::UID_TARGET_LIST},
                                           std::tuple{2, 130, SubFormBuildingInfo::UID_PRODUCT_LIST}}) {
      const bool onTab = screen != nullptr && screen->GetTimeLineEventId() == tab;
      for (const int32_t at : {first, first + 6, first + 12}) {
        if (town == at && onTab) PushKey(SDLK_DOWN, true), downHeld = true;
        if (town == at + 3 && downHeld) PushKey(SDLK_DOWN, false), downHeld = false;
      }
      if (onTab && screen->KeyFocus_().isVisible_ && screen->KeyFocus_().GetFocusUId() == list)
        listsFocused.insert(list);
    }
    if (town == 125) KeepCapture(host.Device()->ReadScreen(), "facility-info-tab3.png");
    if (town == 150) KeepCapture(host.Device()->ReadScreen(), "facility-info-tab4.png");
    player.Key(155, town, SDLK_RIGHT);
    player.Key(180, town, SDLK_LEFT);
    // The command pop-up on the left soft key, closed by Escape.
    player.Click(205, town, 40, 452);
    if (town == 235) KeepCapture(host.Device()->ReadScreen(), "facility-info-command.png");
    player.Key(240, town, SDLK_ESCAPE);
    // "戻る".
    player.Click(275, town, 605, 452);
    if (town == 320) {
      leftAfter = hostServices->ShownSoftLabel(0);
      rightAfter = hostServices->ShownSoftLabel(1);
      cursorBack = GameForm::current_ != nullptr && GameForm::current_->state_ == GameForm::STATE_MAIN;
      host.Quit();
    }
  });
  ASSERT_GE(town, 320) << "the continued town ran";
  {
    SCOPED_TRACE("the cafe's tap opens its information above the town");
    EXPECT_EQ(String(seen[60].top).ToUtf8(), "SubFormBuildingInfoSub");
    EXPECT_EQ(seen[60].base, "喫茶店");
    EXPECT_EQ(seen[60].tab, 0);
    ASSERT_GT(info.width, 0);
    ASSERT_TRUE(nameShown);
    ASSERT_TRUE(priceShown) << "the cafe has levels: its visit price shows";
    EXPECT_GT(CountPixels(info, name.x, name.y, name.x + name.w, name.y + name.h, Dark), 10 * k * k) << "the name";
    EXPECT_GT(CountPixels(info, price.x, price.y, price.x + price.w, price.y + price.h, LabelBlue), 6 * k * k)
        << "the visit price's blue label";
    EXPECT_GT(CountPixels(info, price.x, price.y, price.x + price.w, price.y + price.h, Dark), 6 * k * k)
        << "the visit price's amount";
  }
  EXPECT_EQ(seen[100].tab, 1);
  {
    SCOPED_TRACE("the cafe's three targets, and the list's empty rows drawn below them");
    EXPECT_EQ(targetRows, 3);
    EXPECT_FALSE(targetBar) << "no scroll bar for five targets or fewer";
    ASSERT_GT(targets.width, 0);
    ASSERT_EQ(list.h, 135 * k);
    // The fourth row, empty and white (the fifth carries the editor's
    // name of the screen).
    const int32_t y0 = list.y + 3 * 27 * k + 2 * k, y1 = list.y + 4 * 27 * k - 2 * k;
    EXPECT_GT(CountPixels(targets, list.x + 4 * k, y0, list.x + list.w - 4 * k, y1, White),
              (list.w - 8 * k) * (y1 - y0) * 9 / 10);
  }
  EXPECT_TRUE(listsFocused.count(SubFormBuildingInfo::UID_TARGET_LIST))
      << "Down stood on the targets before the tab turned";
  EXPECT_TRUE(listsFocused.count(SubFormBuildingInfo::UID_PRODUCT_LIST))
      << "Down stood on the products before the tab turned";
  EXPECT_EQ(seen[125].tab, 2);
  EXPECT_EQ(seen[150].tab, 3);
  const int32_t pages = seen[150].pages;
  ASSERT_GE(pages, 1);
  EXPECT_EQ(seen[175].page, (seen[150].page + 1) % pages) << "right: the next facility";
  EXPECT_EQ(seen[200].page, seen[150].page) << "left: back";
  EXPECT_EQ(String(seen[235].top).ToUtf8(), "SubFormCommandSub");
  EXPECT_EQ(String(seen[270].top).ToUtf8(), "SubFormBuildingInfoSub") << "Escape closes the pop-up";
  EXPECT_EQ(String(seen[315].top).ToUtf8(), "GameForm") << "戻る closes the screen";
  EXPECT_TRUE(cursorBack);
  EXPECT_EQ(leftAfter.ToUtf8(), leftBefore.ToUtf8());
  EXPECT_EQ(rightAfter.ToUtf8(), rightBefore.ToUtf8());
}

}  // namespace facility_info_road
