// The yearly report: the points, arrows and total worked out at
// construction; the count-up's schedule and its end; the best panel, its
// bar and the record's blink and sound; the title's year; the speed-up of a
// held key; closing only on a fresh key after the fix; and the maker by
// the name the year-end row asks for.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/Canvas.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace yearly_event_test {

class YearlyEventTest : public ReportScreenTest {
 protected:
  // Frames until the fix (or `limit` frames); the frames it took.
  // `held` keys are held through every frame.
  int32_t RunToFix(SubFormYearlyEventSub& s, int32_t held = 0, int32_t limit = 2000) {
    int32_t n = 0;
    while (!s.isFixed_ && n < limit && !Closing(s)) {
      host->heldKeys = held;
      Frame(s), ++n;
    }
    return n;
  }
};

// Six categories at a rate of 100 % against last year's points: above,
// below, equal; a negative value counts 0 points.
TEST_F(YearlyEventTest, PointsArrowsAndTotalAreFixedAtConstruction) {
  yearlyTown->sales = 500, yearlyTown->tourists = 40, yearlyTown->landPrice = -70, yearlyTown->money = 12345;
  yearlyTown->citizens = 7;
  Categories({{100, 499}, {100, 41}, {100, 0}, {10, 1234}, {100, 3}, {100, 0}});
  AppData::GetInstance().SetSaveI(AppData::SAVEI_TOWN_RANK, 0);
  auto s = Open<SubFormYearlyEventSub>();
  struct Case {
    int32_t pts, arrow;
    const char* result;
  } cases[] = {{500, 0, "500万"}, {40, 1, "40人"}, {0, 2, "-70万"}, {1235, 0, "12,345万"}, {7, 0, "7人"}, {0, 2, ""}};
  ASSERT_EQ(s->itemNum_, 6);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(s->finalPtsList_[i], cases[i].pts) << i;
    EXPECT_EQ(s->arwFrame_[i], cases[i].arrow) << i;
    if (i < 5) {
      EXPECT_EQ(s->resultList_[i].ToUtf8(), cases[i].result) << i;
    }
    EXPECT_EQ(s->ptsList_[i], 0) << "nothing counted before the count-up";
  }
  EXPECT_FALSE(s->resultList_[5].IsNullOrEmpty()) << "the town rank's name";
  EXPECT_EQ(s->totalPts_, 500 + 40 + 1235 + 7);
}

// The count-up with `best` saved: the record, its sound and the bar.
TEST_F(YearlyEventTest, TheRunningTotalAgainstTheBest) {
  struct Case {
    int64_t best;
    int32_t pts;
    bool record;
    int32_t bar;
  } cases[] = {
      {0, 60, true, 90},     // a first report: the best follows the total, the bar stays full
      {60, 60, false, 90},   // equal to the best: no record
      {0, 0, false, 90},     // nothing at all: the bar is full
      {200, 60, false, 27},  // below the best: 60 x 90 / 200
  };
  for (const auto& c : cases) {
    SetBest(c.best);
    Categories({{100, 0}});
    yearlyTown->sales = c.pts;
    auto s = Open<SubFormYearlyEventSub>();
    reportSound->se.clear();
    bool blinked = false;
    while (!s->isFixed_ && !Closing(*s)) {
      Frame(*s);
      blinked = blinked || s->isBestPts_;
    }
    EXPECT_EQ(s->currentTotal_, c.pts) << c.best;
    EXPECT_EQ(s->isNewRecord_, c.record) << c.best;
    EXPECT_EQ(blinked, c.record) << c.best;
    EXPECT_EQ(reportSound->Count(AppData::SeNewRecord), c.record ? 1 : 0) << c.best;
    EXPECT_EQ(s->prevBestWidth_, c.bar) << c.best;
    EXPECT_EQ(s->prevBest_, std::max<int64_t>(c.best, c.pts)) << c.best;
    EXPECT_EQ(reportSound->Count(AppData::SeYearlyEventFixed), 1) << c.best;
    EXPECT_EQ(reportSound->Count(AppData::SeYearlyEvent), 1) << c.best;
    EXPECT_TRUE(s->viewArrowList_[0]);
  }
}

// The count-up ends at step 25 x rows + 61: with no category at step 61,
// with six at 211; the announcement's wait adds 60 steps.
TEST_F(YearlyEventTest, TheCountUpEndsAfterTheLastRowsArrow) {
  for (int32_t rows : {0, 6}) {
    Categories(std::vector<std::array<int32_t, 2>>(static_cast<size_t>(rows), {100, 0}));
    auto s = Open<SubFormYearlyEventSub>();
    int32_t n = 0;
    while (s->GetCurrentFrameEvent() != SubFormYearlyEvent::calculation && n < 500) Frame(*s), ++n;
    n = 0;
    while (s->CurrentTimeLineFrame() == 23 && n < 500) Frame(*s), ++n;
    EXPECT_EQ(s->calculationFrame_, 25 * rows + 61) << rows;
    // The jump to frame 24 plays on in the same step.
    EXPECT_EQ(s->CurrentTimeLineFrame(), 25) << rows;
  }
}

// The title's year: the current year less one, at least 1.
TEST_F(YearlyEventTest, TheTitleNamesTheYearThatEnded) {
  Categories({});
  for (const auto& [now, shown] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}, {5, 4}}) {
    AppData::GetInstance().SetSaveI(AppData::SAVEI_YEAR, now);
    auto s = Open<SubFormYearlyEventSub>();
    EXPECT_EQ(s->year_, shown) << now;
  }
}

// Holding SELECT runs four steps a frame and does not close at the fix;
// released and pressed again, it closes with SE 7, and the jingle stops.
TEST_F(YearlyEventTest, AHeldKeySpeedsUpAndOnlyAFreshKeyCloses) {
  Categories({{100, 0}, {100, 0}});
  yearlyTown->sales = 10;
  const int32_t select = stage::ui::Canvas::KEY_SELECT;
  auto s = Open<SubFormYearlyEventSub>();
  const int32_t slow = [&] {
    auto t = Open<SubFormYearlyEventSub>();
    return RunToFix(*t);
  }();
  const int32_t fast = RunToFix(*s, select);
  EXPECT_LT(fast * 3, slow) << "four steps a frame";
  for (int i = 0; i < 5; ++i) {
    host->heldKeys = select;
    Frame(*s);
  }
  EXPECT_FALSE(Closing(*s)) << "a key held through the fix does not close";
  Frame(*s);
  EXPECT_FALSE(Closing(*s));
  reportSound->se.clear();
  Frame(*s, select);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
  EXPECT_GE(reportSound->stops, 1) << "closing stops the jingle";
  ASSERT_FALSE(reportSound->jingles.empty());
  EXPECT_EQ(reportSound->jingles.front()[0], AppData::JingleYearlyEvent);
  EXPECT_EQ(reportSound->jingles.back()[0], AppData::JingleYearlyEventFixed);
  EXPECT_GE(reportSound->townMusic, 1) << "the town's music comes back at the fix";
}

// Before the fix no key closes; the soft labels are blank until frame 33,
// then the right one reads "戻る".
TEST_F(YearlyEventTest, SoftLabelsAndTheMakerByName) {
  Categories({{100, 0}});
  auto s = Open<SubFormYearlyEventSub>();
  Frame(*s, stage::ui::Canvas::KEY_SELECT);
  EXPECT_FALSE(Closing(*s));
  EXPECT_NE(s->softId2_, LayoutScreen::SOFT::MODORU);
  RunToFix(*s);
  for (int i = 0; i < 3; ++i) Frame(*s);
  EXPECT_EQ(s->softId2_, LayoutScreen::SOFT::MODORU);
  RegisterReportScreens();
  auto made =
      ScreenRegistry::Find(u"SubFormYearlyEventSub")(ScreenRequest{String(u"SubFormYearlyEventSub"), {}, String()});
  EXPECT_NE(std::dynamic_pointer_cast<SubFormYearlyEventSub>(made), nullptr);
}

// A tap that decides one of the yearly report's category rows closes it
// not, at any row or moment before its fix.
TEST_F(YearlyEventTest, ADecidedRowClosesNotTheReport) {
  yearlyTown->sales = 500, yearlyTown->tourists = 40, yearlyTown->money = 12345, yearlyTown->citizens = 7;
  Categories({{100, 499}, {100, 41}, {100, 0}, {10, 1234}, {100, 3}, {100, 0}});
  struct Case {
    int32_t frames, row;
  } cases[] = {{0, 0}, {3, 2}, {30, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames * 10 + c.row);
    auto s = Open<SubFormYearlyEventSub>();
    for (int32_t i = 0; i < c.frames; ++i) Frame(*s);
    EXPECT_FALSE(s->OnSelectedScrollListOrTab(c.row));
    Frame(*s);
    EXPECT_FALSE(Closing(*s));
  }
}

}  // namespace yearly_event_test
