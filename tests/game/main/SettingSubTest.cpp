// The settings screen against the system save: what each item shows and
// what a change stores.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "game/main/SettingSub.h"
#include "game/state/AppData.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel::game;
using ITEM_ID = SettingSub::ITEM_ID;

namespace {

// The item's list index runs opposite to the stored flag: index 0 is on and stores 1, index 1 is
// off and stores 0. A saved 7 therefore shows index 1, since no value but 1 counts as on.
TEST(SettingSubTest, AutoSaveShowsOnOnlyForOneAndOffStoresZero) {
  AppData& app = AppData::Create();
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 1);
  SettingSub on;
  EXPECT_EQ(on.Item(ITEM_ID::AUTOSAVE)->SelectingValue, 0);
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 7);
  SettingSub other;
  EXPECT_EQ(other.Item(ITEM_ID::AUTOSAVE)->SelectingValue, 1);
  other.OnChangedValue(ITEM_ID::AUTOSAVE, 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_AUTO_SAVE), 0);
  other.OnChangedValue(ITEM_ID::AUTOSAVE, 0);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_AUTO_SAVE), 1);
}

TEST(SettingSubTest, TheSpeedIsLockedAndUnchangedUntilFastModeIsUnlocked) {
  AppData& app = AppData::Create();
  SettingSub locked;
  EXPECT_TRUE(locked.Item(ITEM_ID::SPEED)->IsLocked);
  // The handler is called directly, past the item's lock, so this checks that the change itself is
  // refused and the stored mode stays 0.
  locked.OnChangedValue(ITEM_ID::SPEED, 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_FAST_MODE), 0);
  app.SetSysSaveI(AppData::SYSSAVEI_UNLOCK_FAST_MODE, 1);
  // A second screen is built after the unlock flag is set, so the test doesn't ask an already open
  // screen to notice it.
  SettingSub open;
  EXPECT_FALSE(open.Item(ITEM_ID::SPEED)->IsLocked);
  open.OnChangedValue(ITEM_ID::SPEED, 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_FAST_MODE), 1);
}

// The priority stores the quality and smooths the pictures only for speed;
// it and the rotation redraw every form.
TEST(SettingSubTest, ThePriorityAndTheRotationRedrawEveryFormAndOnlySpeedSmoothsThePictures) {
  AppData& app = AppData::Create();
  auto host = std::make_shared<ardel::game::testing::FakeHost>();
  ardel::ScopedService<ardel::surface::ScreenHostServices> hostScope{host};
  const bool admob = ardel::stage::Config::ADMOB_ENABLE;
  // This flag is static and outlives the test, so it is saved above and put back at the end. A
  // failed EXPECT doesn't return, so the restore still runs.
  ardel::stage::Config::ADMOB_ENABLE = false;
  SettingSub s;
  s.OnChangedValue(ITEM_ID::PRIORITY, 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_QUALITY), 1);
  EXPECT_EQ(host->linear, (std::vector<std::string>{"linear on"}));
  EXPECT_EQ(host->Keys(), "redraw");
  s.OnChangedValue(ITEM_ID::PRIORITY, 0);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_QUALITY), 0);
  // The fake host's logs accumulate, so each check repeats the earlier entries and would also
  // catch an extra call.
  EXPECT_EQ(host->linear, (std::vector<std::string>{"linear on", "linear off"}));
  EXPECT_EQ(host->Keys(), "redraw, redraw");
  // Here the index isn't what is stored: choice 0 saves -1.
  s.OnChangedValue(ITEM_ID::ROTATION, 0);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_SCREEN_ORIENTATION), -1);
  EXPECT_EQ(host->Keys(), "redraw, redraw, redraw");
  EXPECT_EQ(host->linear.size(), 2u) << "the rotation leaves the smoothing";
  ardel::stage::Config::ADMOB_ENABLE = admob;
}

}  // namespace
