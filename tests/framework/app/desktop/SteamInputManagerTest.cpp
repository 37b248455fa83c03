// The desktop edition's buttons: nothing on Android, the one-time review
// button that stays away after a click (also in a new run), the anchor of
// the review button, and the debug hold that opens the achievement screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/ShellClock.h"
#include "framework/app/desktop/SteamInputManager.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/LibraryScreenServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/time/TickStopwatch.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

// A pack whose sheets all have a 200 x 100 frame centred on the pivot.
class FakePack : public LibraryPackServices {
 public:
  bool SheetFrame(int32_t sheet, SheetBox& out) override {
    (void)sheet;
    // The offsets are minus half the size, which puts the pivot in the middle. The tests derive
    // their expected rectangles from this box.
    out = SheetBox{200, 100, -100, -50};
    return true;
  }
  // Keeps only the sheet number, so the list shows which buttons were drawn and in what order.
  void DrawSheet(Graphics&, int32_t sheet, float, float, float) override { drawn.push_back(sheet); }
  std::vector<int32_t> drawn;
};

class Screens : public LibraryScreenServices {
 public:
  void PushAchievementScreen() override { ++pushes; }
  int pushes = 0;
};

// Keeps the touch option along with the rectangle, so a test can play touches after the draw call
// has returned.
struct Registered {
  int32_t id, x, y, w, h, kind;
  SteamInputManager::ButtonTouch option;
};

class SteamInputManagerTest : public ::testing::Test {
 protected:
  // The manager's state is static, so it is reset before and after each test. The preference store
  // is new for each fixture, so no earlier click is stored in it.
  void SetUp() override {
    Config::ResetToDefaults();
    SteamInputManager::ResetForNewRun();
    stage::io::PreferenceStore::Install(prefs);
    ShellClock::Use(clock);
  }
  void TearDown() override {
    ShellClock::Use(nullptr);
    stage::io::PreferenceStore::Install(nullptr);
    SteamInputManager::ResetForNewRun();
    Config::ResetToDefaults();
  }
  // The platform can be chosen only in editor mode, so both settings are needed. The field is
  // reached by name through the field table.
  static void UseDesktopPlatform() {
    Config::STAGE_EDITOR = true;
    Config::Fields().Find(u"editorPlatform_")->Value<int32_t>() = static_cast<int32_t>(Config::Platforms::x86);
  }
  // The delegate captures the fixture and appends in call order, so an index into the list follows
  // the order of the draws.
  SteamInputManager::AddTouchDelegate Add() {
    return [this](Graphics&, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t kind,
                  const SteamInputManager::ButtonTouch& option) {
      added.push_back({id, x, y, w, h, kind, option});
    };
  }
  void DrawAll() {
    SteamInputManager::DrawButton(g, 100, 100, 1, Add());
    SteamInputManager::DrawKeyboardButton(g, 100, 200, 2, Add());
    SteamInputManager::DrawReviewButton(g, 0, 0, SteamInputManager::ANCHOR_LEFT | SteamInputManager::ANCHOR_TOP, 3,
                                        Add());
  }

  std::shared_ptr<stage::io::MemoryPreferenceStore> prefs = std::make_shared<stage::io::MemoryPreferenceStore>();
  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<FakePack> pack = std::make_shared<FakePack>();
  ScopedService<LibraryPackServices> packInstalled{pack};
  Graphics g;
  std::vector<Registered> added;
};

TEST_F(SteamInputManagerTest, OnAndroidNoButtonDrawsOrRegisters) {
  Config::STAGE_EDITOR = false;
  // Guards the test's premise: on another platform the empty lists below would prove nothing.
  ASSERT_EQ(Config::Platform(), Config::Platforms::Android);
  DrawAll();
  EXPECT_TRUE(pack->drawn.empty());
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(SteamInputManager::SteamThanksState(), -1);
}

TEST_F(SteamInputManagerTest, TheReviewButtonNeverShowsAgainAfterAClick) {
  UseDesktopPlatform();
  DrawAll();
  EXPECT_EQ(pack->drawn, (std::vector<int32_t>{23, 25, 26}));
  ASSERT_EQ(added.size(), 3u);
  // This reference points into the vector, so the click has to be played before the list is
  // cleared further down.
  const Registered& review = added[2];
  EXPECT_EQ(review.kind, SteamInputManager::KIND_REVIEW);
  // Left-top anchored at (0, 0): the rectangle starts there.
  EXPECT_EQ(review.x, 0);
  EXPECT_EQ(review.y, 0);
  // The 200 x 100 frame is drawn at 0.15, giving 30 x 15. The plain button below uses 0.5 and is
  // centred: 100 wide around x = 100, so it starts at 50.
  EXPECT_EQ(review.w, 30);
  EXPECT_EQ(review.h, 15);
  EXPECT_EQ(review.option.flags, SteamInputManager::FLAG_MAX_PRIORITY);
  EXPECT_EQ(added[0].w, 100);
  EXPECT_EQ(added[0].x, 50);

  review.option.onTouch(SteamInputManager::TYPE_CLICK);
  EXPECT_EQ(prefs->GetInt(SteamInputManager::PREF_STEAM_REVIEW, 0), 1);
  pack->drawn.clear(), added.clear();
  // Within the same run the click alone already hides the button, before any reset.
  SteamInputManager::DrawReviewButton(g, 0, 0, 0, 3, Add());
  EXPECT_TRUE(pack->drawn.empty());
  EXPECT_TRUE(added.empty());
  // A new run reads the stored state.
  SteamInputManager::ResetForNewRun();
  SteamInputManager::DrawReviewButton(g, 0, 0, 0, 3, Add());
  EXPECT_TRUE(pack->drawn.empty());
  EXPECT_EQ(SteamInputManager::SteamThanksState(), 1);
}

// The hold must be longer than 3000 ms: at exactly 3000 nothing opens, at 3001 the screen is
// pushed. The test sets no DEBUG at first, so it relies on the defaults having it on.
TEST_F(SteamInputManagerTest, ADebugHoldOver3000MsOpensTheAchievementScreenOnce) {
  UseDesktopPlatform();
  auto screens = std::make_shared<Screens>();
  ScopedService<LibraryScreenServices> installed(screens);
  SteamInputManager::DrawButton(g, 100, 100, 1, Add());
  ASSERT_EQ(added.size(), 1u);
  // A reference into the list of registered buttons; drawing another button here could move the
  // elements and leave it dangling.
  const auto& touch = added[0].option.onTouch;
  touch(SteamInputManager::TYPE_ENTER);
  clock->Advance(3000 * 1000);
  touch(SteamInputManager::TYPE_ON);
  EXPECT_EQ(screens->pushes, 0);
  clock->Advance(1 * 1000);
  touch(SteamInputManager::TYPE_ON);
  EXPECT_EQ(screens->pushes, 1);
  clock->Advance(10 * 1000);
  // The touch goes on without a new enter, so even 10 more seconds must not push a second screen.
  touch(SteamInputManager::TYPE_ON);  // needs another full hold
  EXPECT_EQ(screens->pushes, 1);
  // Without DEBUG nothing opens.
  Config::DEBUG = false;
  // A new enter starts a fresh hold, so the 5000 ms are long enough and only the DEBUG setting
  // keeps the screen shut.
  touch(SteamInputManager::TYPE_ENTER);
  clock->Advance(5000 * 1000);
  touch(SteamInputManager::TYPE_ON);
  EXPECT_EQ(screens->pushes, 1);
}

}  // namespace
