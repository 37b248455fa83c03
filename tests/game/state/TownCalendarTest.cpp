// The town driver's calendar handlers: the order in which a pass across the
// year's end runs them with the map's share inside each, the season report,
// the count of grown-up children leaving and of retirements with their
// reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/services/HostServices.h"
#include "game/data/Script.h"
#include "game/state/Event.h"
#include "game/state/Records.h"
#include "game/state/TownDriver.h"
#include "tests/game/state/EventFixture.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

std::vector<std::string>* g_calls = nullptr;
void Note(const char* what) {
  if (g_calls) g_calls->push_back(what);
}

// Notes each handler as it runs.
class RecordingDriver : public TownDriver {
 protected:
  void ExecuteFrameEvent() override { Note("frame"), TownDriver::ExecuteFrameEvent(); }
  void ExecuteHourlyEvent() override { Note("hour"), TownDriver::ExecuteHourlyEvent(); }
  void ExecuteTimeZoneEvent() override { Note("zone"), TownDriver::ExecuteTimeZoneEvent(); }
  void ExecuteDailyEvent() override { Note("day"), TownDriver::ExecuteDailyEvent(); }
  void ExecuteMonthlyEvent() override { Note("season"), TownDriver::ExecuteMonthlyEvent(); }
  void ExecuteYearlyEvent() override { Note("year"), TownDriver::ExecuteYearlyEvent(); }
  void FinalExecuteTimeZoneEvent() override { Note("final zone"), TownDriver::FinalExecuteTimeZoneEvent(); }
  void FinalExecuteDailyEvent() override { Note("final day"), TownDriver::FinalExecuteDailyEvent(); }
};

// A town that notes the map's share of each boundary and answers fixed
// sales, departures and retirements.
class CalendarTown : public FakeTown {
 public:
  void ExecuteMapFrameEvent() override { Note("map frame"); }
  void ExecuteMapHourlyEvent() override { Note("map hour"); }
  void ExecuteMapTimeZoneEvent() override { Note("map zone"); }
  void ExecuteMapDailyEvent() override { Note("map day"); }
  void ExecuteMapMonthlyEvent() override { Note("map season"); }
  void ExecuteMapYearlyEvent() override { Note("map year"); }
  void ExecuteMapTimeEvents(int32_t) override { Note("map all at once"); }
  void UpdateMap() override { Note("map update"); }
  void UpdatePeople() override { Note("people update"); }
  int64_t MonthlySales() override { return sales; }
  int32_t LeaveGrownChildren() override { return children; }
  Retirement RetireAgedCitizens() override { return retirement; }
  int64_t sales = 0;
  int32_t children = 0;
  Retirement retirement;
};

class TownCalendarTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    app_ = &NewGameOnBundledMap();
    // The year's event, never polled.
    UseEvents(*app_, {EventRecord(0, Rows({{Script::Type::Money, 999999999, Script::COMPARA_OVER}}), {})});
    Service<TownServices>::Install(town_);
    g_calls = &calls_;
  }
  void TearDown() override {
    g_calls = nullptr;
    Service<TownServices>::Install(nullptr);
    GameRunFixture::TearDown();
  }
  // The clock one step before the season's (and with `yearEnd` the year's)
  // end: the last hour's last frame of the season's holiday.
  void BeforeSeasonEnd(bool yearEnd) {
    AppData& app = *app_;
    app.SetSaveI(AppData::SAVEI_MONTH, yearEnd ? 3 : 1);
    app.SetSaveI(AppData::SAVEI_HOLIDAY, 1);
    app.SetSaveI(AppData::SAVEI_HOUR, AppData::GetHourMax());
    app.SetSaveI(AppData::SAVEI_TIME, app.timeFrame_ - 1);
  }
  // Passes until the season's holiday reaches the night.
  void RunToSeasonReport(RecordingDriver& driver) {
    AppData& app = *app_;
    app.SetSaveI(AppData::SAVEI_HOLIDAY, 1);
    app.SetSaveI(AppData::SAVEI_HOUR, 0);
    app.SetSaveI(AppData::SAVEI_TIME, 0);
    while (!app.IsTimeZone(AppData::TIME_ZONE::NIGHT)) driver.Pass(true);
  }

  AppData* app_ = nullptr;
  EventServicesScope services_;
  std::shared_ptr<CalendarTown> town_ = std::make_shared<CalendarTown>();
  std::vector<std::string> calls_;
};

TEST_F(TownCalendarTest, APassAcrossTheYearsEndRunsEveryHandlerInOrderWithTheMapsShareInside) {
  BeforeSeasonEnd(true);
  RecordingDriver driver;
  driver.Pass(true);
  const std::vector<std::string> expected{"frame",      "map frame", "hour",       "map hour",     "zone", "map zone",
                                          "day",        "map day",   "season",     "map season",   "year", "map year",
                                          "final zone", "final day", "map update", "people update"};
  EXPECT_EQ(calls_, expected);
  EXPECT_EQ(app_->GetYear(), 2);
  EXPECT_EQ(app_->GetMonth(), 0);
  // An ordinary step runs the frame handler alone.
  calls_.clear();
  driver.Pass(true);
  EXPECT_EQ(calls_, (std::vector<std::string>{"frame", "map frame", "map update", "people update"}));
  // In a glide or another state the town stands still.
  calls_.clear();
  driver.Pass(false);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(TownCalendarTest, TheSeasonReportKeepsTheLastEightAndTheBestSales) {
  AppData& app = *app_;
  for (int32_t i = 0; i < Report::LIST_MAX; ++i) Report::Add(100 + i, 0, nullptr);
  app.SetSaveI(AppData::SAVEI_BEST_SEASON_SALES, 500);
  app.SetSaveI(AppData::SAVEI_TMP_HAPPINESS, 77);
  app.SetSaveI(AppData::SAVEI_MONTH, 2);
  town_->sales = 400;
  RecordingDriver driver;
  RunToSeasonReport(driver);
  ASSERT_EQ(app.reportList_.size(), 8u);
  EXPECT_EQ(app.reportList_.front()->value_, 101);
  EXPECT_EQ(app.reportList_.back()->value_, 400);
  EXPECT_EQ(app.reportList_.back()->month_, 2);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_TMP_HAPPINESS), 0);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_BEST_SEASON_SALES), 500);
  // A better season is the new best; the report comes before the map's time zone.
  town_->sales = 900;
  calls_.clear();
  RunToSeasonReport(driver);
  EXPECT_EQ(app.reportList_.back()->value_, 900);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_BEST_SEASON_SALES), 900);
  // No report on a weekday night.
  app.SetSaveI(AppData::SAVEI_HOUR, 0);
  app.SetSaveI(AppData::SAVEI_HOLIDAY, 0);
  while (!app.IsTimeZone(AppData::TIME_ZONE::NIGHT)) driver.Pass(true);
  EXPECT_EQ(app.reportList_.back()->value_, 900);
}

TEST_F(TownCalendarTest, ChildrenLeavingCountOnceASeasonAndRetirementsEachWithTheirReward) {
  AppData& app = *app_;
  RecordingDriver driver;
  struct Case {
    int32_t children;
    TownServices::Retirement retirement;
    int32_t leaveAdd, retireAdd;
    int64_t pts4Add;
    bool rewardScreen;
  };
  const Case cases[] = {
      {3, {3, 250}, 1, 3, 250, true},
      {0, {0, 0}, 0, 0, 0, false},
      {1, {2, 0}, 1, 2, 0, false},
  };
  for (const Case& c : cases) {
    town_->children = c.children;
    town_->retirement = c.retirement;
    services_.screens->requested.clear();
    const int32_t leave = app.SaveI(AppData::SAVEI_LEAVE_CHILD_NUM);
    const int32_t retire = app.SaveI(AppData::SAVEI_RETIRE_NUM);
    const int64_t pts4 = app.GetProperty(AppData::PROPERTY_TYPE::PTS4);
    BeforeSeasonEnd(true);
    driver.Pass(true);
    EXPECT_EQ(app.SaveI(AppData::SAVEI_LEAVE_CHILD_NUM), leave + c.leaveAdd) << c.children;
    EXPECT_EQ(app.SaveI(AppData::SAVEI_RETIRE_NUM), retire + c.retireAdd) << c.children;
    EXPECT_EQ(app.GetProperty(AppData::PROPERTY_TYPE::PTS4), pts4 + c.pts4Add) << c.children;
    bool rewardScreen = false;
    for (const auto& r : services_.screens->requested) {
      rewardScreen |= r.name.ToUtf8() == "SubFormGetSub" && r.args.size() == 2 && r.args[0] == 4;
    }
    EXPECT_EQ(rewardScreen, c.rewardScreen) << c.children;
    // The year's event runs with or without retirements.
    EXPECT_GE(app.FindEvent(0)->execNum_, 1);
  }
  // The counters stop at their maxima.
  app.SetSaveI(AppData::SAVEI_LEAVE_CHILD_NUM, 99999);
  app.SetSaveI(AppData::SAVEI_RETIRE_NUM, 998);
  town_->children = 2;
  town_->retirement = {5, 0};
  BeforeSeasonEnd(true);
  driver.Pass(true);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_LEAVE_CHILD_NUM), 99999);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_RETIRE_NUM), 999);
}

TEST_F(TownCalendarTest, EachSeasonsEndAsksTheHostToReleaseWhatNothingHolds) {
  struct Host : stage::ui::HostServices {
    void ReleaseUnusedAssets() override { ++releases; }
    int32_t releases = 0;
  };
  auto host = std::make_shared<Host>();
  ScopedService<stage::ui::HostServices> scope(host);
  RecordingDriver driver;
  driver.Pass(true);
  EXPECT_EQ(host->releases, 0);
  BeforeSeasonEnd(false);
  driver.Pass(true);
  EXPECT_EQ(host->releases, 1);
  BeforeSeasonEnd(true);
  driver.Pass(true);
  EXPECT_EQ(host->releases, 2);
}

}  // namespace
}  // namespace ardel::game::testing
