// The bundled story events from a new game, driven headless frame by frame
// in the town screen's order: the clock, polling every second frame and in
// the first, the delay queue unless a polled event opened a screen, then the
// town's tick (a stand-in town where a visitor appears and then moves in).
#include <gtest/gtest.h>

#include "game/state/Menu.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// The town's tick: a prospective resident walks in at frame 40 and moves
// in at frame 400.
void TownTick(AppData& app, FakeTown& town, int32_t frame) {
  if (frame == 40) town.walkers = 1;
  if (frame == 400) {
    town.walkers = 0;
    town.citizenMoney.push_back(0);
    app.SetSaveI(AppData::SAVEI_LIVING_COUNT, app.SaveI(AppData::SAVEI_LIVING_COUNT) + 1);
  }
}

TEST(BundledEventsTest, TheFirstVisitorThenTheFirstResidentWithItsGift) {
  AppData& app = FreshState();
  EventServicesScope services;
  app.InitProgress();
  const int64_t money = app.GetMoney();
  for (int32_t frame = 0; frame < 1000; ++frame) {
    app.UpdateTime(app.timeFrame_);
    AppData::FormRef opened;
    if (frame == 0 || frame % AppData::COM_EVENT_CHECK_FRAME == 0) opened = app.ExecEvent();
    if (!opened) app.UpdateDelayEvents();
    TownTick(app, *services.town, frame);
  }
  std::vector<int64_t> talks;
  for (const auto& r : services.screens->requested) {
    if (r.name.ToUtf8() == "SubFormTalkSub") talks.push_back(r.args.at(0));
  }
  // Talk 1 greets the visitor, talk 2 the resident; nothing fired twice.
  EXPECT_EQ(talks, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(app.GetMoney(), money + 300);
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::SHOP));
  EXPECT_EQ(app.SaveI(AppData::SAVEI_UNLOCK_TOURIST), 1);
  EXPECT_EQ(app.FindEvent(26)->execNum_, 1);
  EXPECT_EQ(app.FindEvent(27)->execNum_, 1);
}

}  // namespace
}  // namespace ardel::game::testing
