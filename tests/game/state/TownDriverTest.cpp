// The town's logic pass without drawing: the daily auto-save, the night
// wait for residents still awake, a polled event that opens a screen ending
// the pass, the delay events counted from the pass that made them, and the
// calendar's events raised by the state's handlers.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "game/data/Script.h"
#include "game/state/Event.h"
#include "game/state/Toast.h"
#include "game/state/TownDriver.h"
#include "tests/game/state/EventFixture.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

using T = Script::Type;

// Counts the town's advances.
class CountingDriver : public TownDriver {
 public:
  int32_t advances = 0;

 protected:
  void UpdateTown() override {
    ++advances;
    TownDriver::UpdateTown();
  }
};

// A town whose residents may be awake.
class NightTown : public FakeTown {
 public:
  bool IsAnyCitizenAwake() override { return awake; }
  bool awake = false;
};

class TownDriverTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    print_ = stage::Config::PRINT;
    stage::Config::PRINT = true;
    Service<TownServices>::Install(town_);
    app_ = &NewGameOnBundledMap();
    UseEvents(*app_, {});
  }
  void TearDown() override {
    Service<TownServices>::Install(nullptr);
    stage::Config::PRINT = print_;
    GameRunFixture::TearDown();
  }
  int32_t Saves(const LogCapture& log) const {
    int32_t n = 0;
    for (const auto& l : log.lines) n += l.rfind("save:", 0) == 0 ? 1 : 0;
    return n;
  }
  AppData& app() { return *app_; }

  AppData* app_ = nullptr;
  bool print_ = false;
  EventServicesScope services_;
  std::shared_ptr<NightTown> town_ = std::make_shared<NightTown>();
};

TEST_F(TownDriverTest, AutoSaveRunsOnceADayInThePassThatReachesTheLastHourAlsoInFastMode) {
  for (int32_t passesPerFrame : {1, 2}) {
    ScopedLogCapture log;
    CountingDriver driver;
    int32_t savedAt = -1;
    for (int32_t frame = 0; frame * passesPerFrame < 3 * 13 * 200; ++frame) {
      for (int32_t p = 0; p < passesPerFrame; ++p) {
        const int32_t before = Saves(*log.capture);
        driver.Pass(true);
        if (Saves(*log.capture) > before && savedAt < 0) {
          savedAt = driver.frame();
          EXPECT_EQ(app().GetHour(), 12);
          EXPECT_EQ(app().GetTime(), 0);
        }
      }
      driver.Frame();
    }
    EXPECT_EQ(Saves(*log.capture), 3) << passesPerFrame;
  }
  app().SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  ScopedLogCapture log;
  CountingDriver driver;
  for (int32_t i = 0; i < 13 * 200; ++i) driver.Pass(true);
  EXPECT_EQ(Saves(*log.capture), 0);
}

TEST_F(TownDriverTest, AnAutoSaveOnAFullDiskIsToldByTheToastAndTheNextDaysSaveTriesAgain) {
  app().SetMoney(111);
  app().SaveGame(false, true);
  auto store = stage::io::RecordStore::OpenRecordStore(0);
  auto money = [&] {
    return AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1)).lngs[AppData::SAVEL_MONEY];
  };
  app().SetMoney(222);
  auto faulty = InstallFaulty();
  faulty->failWriteAfter = 0;  // nothing more fits on the disk
  const String failed(u"セーブに失敗しました");
  Toast::Clear();
  CountingDriver driver;
  while (!(app().GetHour() == 12 && app().GetTime() == 0)) ASSERT_NO_THROW(driver.Pass(true));
  EXPECT_TRUE(Toast::isViewing(failed));
  EXPECT_EQ(money(), 111);
  // Play goes on, and the next day's save writes the town once there is room.
  driver.Pass(true);
  EXPECT_EQ(app().GetTime(), 1);
  faulty->failWriteAfter = -1;
  Toast::Clear();
  while (!(app().GetHour() == 12 && app().GetTime() == 0)) driver.Pass(true);
  EXPECT_FALSE(Toast::isViewing(failed));
  EXPECT_EQ(money(), 222);
}

TEST_F(TownDriverTest, AResidentAwakeAtNightHoldsTheClockAndTheTownStillAdvances) {
  CountingDriver driver;
  while (!(app().GetHour() == 12 && app().GetTime() == 1)) driver.Pass(true);
  town_->awake = true;
  ScopedLogCapture log;
  const int32_t advances = driver.advances;
  for (int32_t i = 0; i < 1000; ++i) driver.Pass(true);
  EXPECT_EQ(app().GetHour(), 12);
  EXPECT_EQ(app().GetTime(), 1);
  EXPECT_EQ(driver.advances, advances + 1000);
  // Once asleep, the night ends and the next day begins.
  town_->awake = false;
  for (int32_t i = 0; i < 199; ++i) driver.Pass(true);
  EXPECT_EQ(app().GetHour(), 0);
  EXPECT_TRUE(app().isHoliday());
  // During the day nobody holds the clock.
  town_->awake = true;
  driver.Pass(true);
  EXPECT_EQ(app().GetTime(), 1);
  EXPECT_EQ(Saves(*log.capture), 0);
}

TEST_F(TownDriverTest, APolledEventThatOpensAScreenEndsThePass) {
  const auto always = Rows({{T::Money, -1000000, Script::COMPARA_OVER}});
  UseEvents(app(), {EventRecord(0, always, Rows({{T::Talk, 1}}), /*once=*/true)});
  app().delayEvents_.emplace_back(Rows({{T::Money, 5}}), 0, 2, Array<int32_t>());
  const int64_t money = app().GetMoney();
  CountingDriver driver;
  // The first pass polls: the talk opens, so no delay counts down and the
  // town does not advance; the clock has moved.
  EXPECT_FALSE(driver.Pass(true));
  EXPECT_EQ(driver.advances, 0);
  EXPECT_EQ(app().delayEvents_[0].wait_, 2);
  EXPECT_EQ(app().GetTime(), 1);
  // The next pass does not poll (every second pass).
  EXPECT_TRUE(driver.Pass(true));
  EXPECT_EQ(driver.advances, 1);
  EXPECT_EQ(app().delayEvents_[0].wait_, 1);
  EXPECT_TRUE(driver.Pass(true));  // polled, but the event is spent
  EXPECT_EQ(app().GetMoney(), money + 5);
  // Outside the main state nothing of it runs.
  EXPECT_TRUE(driver.Pass(false));
  EXPECT_EQ(app().GetTime(), 3);
  EXPECT_EQ(driver.advances, 2);
}

TEST_F(TownDriverTest, ADelayOfOneMadeByThePollRunsInThatPassAndTwoEndingTogetherRunInOrder) {
  const auto always = Rows({{T::Money, -1000000, Script::COMPARA_OVER}});
  UseEvents(app(), {EventRecord(0, always, Rows({{T::Delay, 1}, {T::Money, 10}}), /*once=*/true)});
  const int64_t money = app().GetMoney();
  CountingDriver driver;
  EXPECT_TRUE(driver.Pass(true));
  EXPECT_EQ(app().GetMoney(), money + 10);
  EXPECT_TRUE(app().delayEvents_.empty());

  app().delayEvents_.emplace_back(Rows({{T::Talk, 2}}), 0, 1, Array<int32_t>());
  app().delayEvents_.emplace_back(Rows({{T::Talk, 1}}), 0, 1, Array<int32_t>());
  driver.Pass(true);
  std::vector<std::vector<int64_t>> talks;
  for (const auto& r : services_.screens->requested) {
    if (r.name.ToUtf8() == "SubFormTalkSub") talks.push_back(r.args);
  }
  EXPECT_EQ(talks, (std::vector<std::vector<int64_t>>{{2}, {1}}));
}

TEST_F(TownDriverTest, TheCalendarRaisesTheYearlyEventAndTheLastSeasonsOnlyWithResidents) {
  const auto never = Rows({{T::Money, 999999999, Script::COMPARA_OVER}});
  UseEvents(app(), {EventRecord(0, never, Rows({{T::Money, 1}})), EventRecord(6, never, Rows({{T::Money, 1}}))});
  CountingDriver driver;
  // Three seasons without residents: no event 6.
  for (int32_t i = 0; i < 3 * 2 * 13 * 200; ++i) driver.Pass(true);
  EXPECT_EQ(app().GetMonth(), 3);
  EXPECT_EQ(app().FindEvent(6)->execNum_, 0);
  // A year with a resident.
  town_->citizenMoney = {0};
  for (int32_t i = 0; i < 8 * 13 * 200; ++i) driver.Pass(true);
  EXPECT_EQ(app().GetYear(), 2);
  EXPECT_EQ(app().GetMonth(), 3);
  EXPECT_EQ(app().FindEvent(0)->execNum_, 1);
  EXPECT_EQ(app().FindEvent(6)->execNum_, 1);
}

}  // namespace
}  // namespace ardel::game::testing
