// The land-height choice: its draw list at rest, its three buttons with
// their touch areas, focus rectangles and press pictures, the mode each
// reports (once, before the window closes), back closing without a report,
// and the highlighted pictures while touched or focused.
#include <gtest/gtest.h>

#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

using MODE = GameForm::CHANGE_LAYER_MODE;

class ChangeLayerSelectTest : public GameScreenTest {
 protected:
  std::vector<std::pair<MODE, bool>> reports;  // the mode, and whether the screen had closed then
  std::shared_ptr<SubFormChangeLayerSelectSub> screen;
  void OpenScreen() {
    screen = Open<SubFormChangeLayerSelectSub>([this](MODE m) { reports.emplace_back(m, Closing(*screen)); });
  }
};

// The window (181 x 180) centred in the 240 x 240 view: corner (29, 30).
TEST_F(ChangeLayerSelectTest, TheLayoutAtRest) {
  OpenScreen();
  const std::vector<std::string> want = {
      "2 0,0 181x180 a255",    "3 29,30 181x180 a255",  "4 57,59 125x32 a255",   "5 57,59 125x32 a255",
      "6 57,100 125x32 a255",  "7 57,100 125x32 a255",  "8 57,175 125x29 a255",  "9 195,204 0x0 a255 f0",
      "11 45,204 0x0 a255 f0", "12 69,68 0x0 a255 f0",  "13 68,110 0x0 a255 f1", "14 57,140 125x32 a255",
      "15 58,140 125x32 a255", "16 67,150 0x0 a255 f2",
  };
  auto drawn = DrawList(*screen);
  std::sort(drawn.begin(), drawn.end());
  auto sorted = want;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(drawn, sorted);
  // The window is NINE_SLICE_20; each button draws one picture.
  EXPECT_EQ(resources->Count("WINDOW 33"), 1);
  EXPECT_EQ(resources->Count("WINDOW 16") + resources->Count("WINDOW 49"), 3);
}

TEST_F(ChangeLayerSelectTest, ButtonsRegisterTheirAreasAndFocusInOrder) {
  OpenScreen();
  DrawList(*screen);
  struct Want {
    int32_t value, x, y, w, h, uid;
  } want[] = {{65537, 23 + 29, 24 + 30, 135, 39, 4},
              {65538, 23 + 29, 70 + 30, 135, 37, 6},
              {65539, 23 + 29, 110 + 30, 135, 37, 14}};
  const auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 3u);
  const auto& rects = screen->KeyFocus_().Rects();
  ASSERT_EQ(rects.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(areas[i]->value, want[i].value);
    EXPECT_EQ(areas[i]->x, want[i].x) << i;
    EXPECT_EQ(areas[i]->y, want[i].y) << i;
    EXPECT_EQ(areas[i]->width, want[i].w) << i;
    EXPECT_EQ(areas[i]->height, want[i].h) << i;
    EXPECT_EQ(rects[i].uId_, want[i].uid);
  }
  EXPECT_EQ(screen->KeyFocus_().firstFocusUid_, -1) << "no button is focused first";
  // The press pictures, their drawn size written back.
  struct Press {
    SubFormEx::KeyID key;
    int32_t marginY;
  } press[] = {{SubFormEx::KeyID::_1, 5}, {SubFormEx::KeyID::_2, 0}, {SubFormEx::KeyID::_3, 0}};
  for (const auto& p : press) {
    const auto& data = screen->imageByKeyId_.at(p.key);
    EXPECT_EQ(data.w_, 125);
    EXPECT_EQ(data.h_, 32);
    EXPECT_EQ(data.marginX_, 5);
    EXPECT_EQ(data.marginY_, p.marginY);
    EXPECT_TRUE(data.isNineSlice_ && data.isInWindow_);
    EXPECT_EQ(screen->imageScaleByKeyId_.at(p.key), 100);
  }
}

TEST_F(ChangeLayerSelectTest, EachButtonReportsItsModeOnceBeforeClosing) {
  struct Case {
    SubFormEx::KeyID key;
    MODE mode;
  } cases[] = {
      {SubFormEx::KeyID::_1, MODE::UP}, {SubFormEx::KeyID::_2, MODE::DOWN}, {SubFormEx::KeyID::_3, MODE::FLAT}};
  for (const auto& c : cases) {
    reports.clear();
    OpenScreen();
    Frame(*screen, Mask(c.key));
    for (int i = 0; i < 8; ++i) Frame(*screen);
    ASSERT_EQ(reports.size(), 1u) << static_cast<int>(c.key);
    EXPECT_EQ(reports[0].first, c.mode);
    EXPECT_EQ(static_cast<int>(reports[0].first), static_cast<int>(c.key) - 1);
    EXPECT_FALSE(reports[0].second) << "reported before the window closes";
    EXPECT_TRUE(Closing(*screen));
  }
  // A null callback still closes.
  screen = Open<SubFormChangeLayerSelectSub>(nullptr);
  Frame(*screen, Mask(SubFormEx::KeyID::_2));
  EXPECT_TRUE(Closing(*screen));
}

TEST_F(ChangeLayerSelectTest, BackClosesWithoutAReportAndSounds) {
  OpenScreen();
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*screen, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*screen));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(sound->Count(7), 1) << "SE_CLICK_HIGH";
}

// Raise and lower show NINE_SLICE_07_A (49) while focused; reset keeps 16.
TEST_F(ChangeLayerSelectTest, HighlightedPicturesWhileFocused) {
  OpenScreen();
  DrawList(*screen);
  struct Case {
    int32_t uid;
    const char* picture;
  } cases[] = {{4, "WINDOW 49"}, {6, "WINDOW 49"}, {14, "WINDOW 16"}};
  for (const auto& c : cases) {
    auto& focus = screen->KeyFocus_();
    for (const auto& r : focus.Rects())
      if (r.uId_ == c.uid) focus.SetRectFocus(r);
    focus.isVisible_ = true;
    DrawList(*screen);
    EXPECT_EQ(resources->Count(c.picture), c.uid == 14 ? 3 : 1) << c.uid;
  }
}

}  // namespace
