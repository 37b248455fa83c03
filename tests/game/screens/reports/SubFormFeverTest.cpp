// The fever notice: the start line typed on the plate alone for 40
// updates, then the banner with the jingle (the music stopped) for 30,
// then the stop where taps and SELECT close it; the jingle stopped when it
// closes; "FEVER" bobbing 4 pixels; and the maker by the name the fever
// rules ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/app/Canvas.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormFever.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace fever_test {

using FeverTest = ReportScreenTest;

TEST_F(FeverTest, ThePlateThenTheBannerThenTheClosingTap) {
  auto s = SubForm::Create<SubFormFeverSub>(String(u"町の熱気が高まり・・・"));
  host->top = s;
  s->Init();
  int32_t plateFrames = 0, bannerAt = -1, n = 0;
  int32_t lowest = 1000, highest = -1000;
  while (s->CurrentTimeLineFrame() != 2 && n < 200) {
    Frame(*s, n % 7 == 0 ? stage::ui::Canvas::KEY_SELECT : 0);
    ASSERT_FALSE(Closing(*s)) << "nothing closes before the last frame";
    DrawList(*s);
    if (s->Elem(5).shownThisFrame) ++plateFrames;
    if (bannerAt < 0 && s->Elem(4).shownThisFrame) bannerAt = n;
    if (s->Elem(4).shownThisFrame) lowest = std::min(lowest, s->Elem(4).y), highest = std::max(highest, s->Elem(4).y);
    ++n;
  }
  EXPECT_GE(plateFrames, 38);
  EXPECT_LE(plateFrames, 42);
  EXPECT_GT(bannerAt, 0);
  ASSERT_FALSE(reportSound->jingles.empty());
  EXPECT_EQ(reportSound->jingles.back()[0], AppData::JingleFeverStart);
  EXPECT_EQ(highest - lowest, 8) << "FEVER bobs 4 pixels up and down";
  for (int i = 0; i < 10; ++i) Frame(*s);
  int32_t taps = 0;
  DrawList(*s);
  for (const auto& a : KeyAreas()) taps += a->value == (0x10000 | 22) ? 1 : 0;
  EXPECT_EQ(taps, 2) << "the last frame takes a tap anywhere";
  reportSound->se.clear();
  Frame(*s, stage::ui::Canvas::KEY_SELECT);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(reportSound->se.empty()) << "SELECT closes without a sound";
  EXPECT_GE(reportSound->stops, 1) << "the jingle stops with the notice";
}

TEST_F(FeverTest, TheMakerShowsTheStartLine) {
  RegisterReportScreens();
  auto make = ScreenRegistry::Find(u"SubFormFeverSub");
  ASSERT_TRUE(make);
  auto s = std::dynamic_pointer_cast<SubFormFeverSub>(
      make(ScreenRequest{String(u"SubFormFeverSub"), {}, String(u"町の幸福度が高まり・・・")}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->startText_.ToUtf8(), "町の幸福度が高まり・・・");
  auto empty =
      std::dynamic_pointer_cast<SubFormFeverSub>(make(ScreenRequest{String(u"SubFormFeverSub"), {}, String()}));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->startText_.IsNullOrEmpty()) << "an empty plate";
}

}  // namespace fever_test
