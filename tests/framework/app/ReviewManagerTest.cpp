// The review prompt: the frame count, the one push of the screen, the
// immediate form and the state kept across restarts in the preferences.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/ReviewManager.h"
#include "framework/app/services/ReviewScreenServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"

using namespace ardel;
using ardel::stage::ui::ReviewManager;
using ardel::stage::ui::ReviewScreenServices;

namespace {

// Takes the place of the real screen service: a push adds its fade-in flag to a list, so the
// length counts the pushes and the entries tell how the form was opened. Nothing is shown, so a
// test may have to set the finished state itself.
class PushedScreens : public ReviewScreenServices {
 public:
  void PushReviewScreen(bool fadeIn) override { pushes.push_back(fadeIn); }
  std::vector<bool> pushes;
};

class ReviewManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    // The manager's state is static and would outlive a test. The members below are built before
    // SetUp runs, so what is loaded next comes from this test's own empty store.
    ReviewManager::ForgetLoaded();
  }
  void TearDown() override {
    ReviewManager::ForgetLoaded();
    stage::Config::ResetToDefaults();
  }
  // A new run of the process over the same preferences.
  void Restart() { ReviewManager::ForgetLoaded(); }

  ScopedService<stage::io::PreferenceStore> prefs{std::make_shared<stage::io::MemoryPreferenceStore>()};
  std::shared_ptr<PushedScreens> screens = std::make_shared<PushedScreens>();
  ScopedService<ReviewScreenServices> screenScope{screens};
};

TEST_F(ReviewManagerTest, ShowsAtTheSixtiethUpdateAndNeverAgain) {
  ReviewManager::Start(60);
  // Updates 1 to 59 must answer false; the 60th, below, is the one that shows.
  for (int i = 1; i < 60; ++i) ASSERT_FALSE(ReviewManager::Update()) << i;
  EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_START);
  EXPECT_TRUE(ReviewManager::Update());
  EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_SHOW);
  EXPECT_EQ(screens->pushes, std::vector<bool>{true}) << "pushed once, with its fade-in";
  EXPECT_FALSE(ReviewManager::Update());
  ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);  // what the screen does when it ends

  // Now the preferences alone can tell that the prompt is finished; 100 updates go well past the
  // wait of 60 without a second push.
  Restart();
  ReviewManager::Start(60);
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(ReviewManager::Update());
  EXPECT_TRUE(ReviewManager::IsFinish());
  EXPECT_EQ(screens->pushes.size(), 1u);
  EXPECT_EQ(stage::io::PlayerPrefs::GetInt(ReviewManager::PREF_STATE, -9), ReviewManager::STATE_FINISH);
}

TEST_F(ReviewManagerTest, ARestartWhileCountingShowsAtTheNextUpdate) {
  ReviewManager::Start(60);
  ReviewManager::Update();
  Restart();
  ReviewManager::Start(10);  // ignored: started before
  // Had Start(10) begun a new count, this first update would answer false.
  EXPECT_TRUE(ReviewManager::Update()) << "the wait is not stored";
  EXPECT_EQ(screens->pushes.size(), 1u);
}

TEST_F(ReviewManagerTest, MinusOneShowsAtOnceWithoutFadeAndFinishes) {
  ReviewManager::Start(-1);
  EXPECT_EQ(screens->pushes, std::vector<bool>{false});
  EXPECT_TRUE(ReviewManager::IsFinish());
  ReviewManager::Reset();
  EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_NONE);
  // Loading again after the reset shows that the cleared state was stored, not just changed in
  // memory.
  Restart();
  ReviewManager::Initialize();
  EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_NONE);
}

}  // namespace
