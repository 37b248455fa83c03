// The social test menu, the start-up splash form and the screen-cursor help
// card of the framework.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/CanvasController.h"
#include "framework/form/screens/ControllerForm.h"
#include "framework/form/screens/SocialForm.h"
#include "framework/form/screens/SplashForm.h"
#include "tests/framework/form/screens/ScreenRig.h"

using namespace ardel;
using namespace ardel::stage::form;
using ardel::stage::form::testing::ScreenRig;
using ardel::stage::ui::Canvas;

namespace {

// A signed-in social service with scripted data and rank results.
class Social : public SocialServices {
 public:
  // An empty list is reported as null, which is how a test says that no data has arrived.
  // Otherwise the pointer leads into this object's own vector, so later changes to the vector show
  // through it.
  const std::vector<SocialRecord>* LeaderboardDatas() override {
    return leaderboards.empty() ? nullptr : &leaderboards;
  }
  const std::vector<SocialRecord>* AchievementDatas() override {
    return achievements.empty() ? nullptr : &achievements;
  }
  bool IsAuthenticateNativeUser() override { return signedIn; }
  void ShowLeaderboard() override { calls.push_back("show"); }
  void StartRankingLoad() override { calls.push_back("load"); }
  void SendScore(int32_t l, int32_t score) override {
    calls.push_back("send " + std::to_string(l));
    lastScore = score;
  }
  void ShowAchievements() override { calls.push_back("achievements"); }
  void UnlockAchievement(int32_t a, int32_t p, bool) override {
    calls.push_back("unlock " + std::to_string(a) + " " + std::to_string(p));
  }
  // The post-increment makes only the first call after a reset see 0. With rankResult -4 the calls
  // answer -1, -4, -4 and so on, so the form goes through at least one unfinished poll before it
  // gets a result.
  int32_t IsEndRankingLoad() override {
    // -1 once, then the result.
    return polls++ == 0 ? -1 : rankResult;
  }
  std::vector<SocialRecord> leaderboards, achievements;
  bool signedIn = true;
  std::vector<std::string> calls;
  int32_t lastScore = -1;
  // Atomic because the form loads ranks on a thread of its own, the one JoinThread waits for,
  // while the test resets the counter from its side.
  std::atomic<int32_t> polls{0};
  int32_t rankResult = 0;
};

// Drives the form by hand: the rig never runs the form manager's loop, so Init and Update happen
// only where a test or a helper calls them. Dialogs go to the rig's FakeDialogs, which records
// each request and closes when the test answers.
class SocialFormTest : public ::testing::Test {
 protected:
  // Fill in `social` before calling this, since the tests expect the form to have chosen its
  // achievement by the time Init returns.
  void Start() {
    form = std::make_shared<SocialForm>();
    rig.forms->Push(form);
    form->Init();
  }
  // The key lasts for exactly one update. Release decides an empty key state afterwards, so a bare
  // Update later in the test does not see the same press again.
  void Key(int32_t key) {
    rig.Press(key);
    form->Update();
    rig.Release();
  }
  ScreenRig rig;
  std::shared_ptr<Social> social = std::make_shared<Social>();
  // Members are initialised in the order they are declared, so `social` has to stand above this
  // line or the scope would be given a pointer that is not built yet.
  ScopedService<SocialServices> installed{social};
  std::shared_ptr<SocialForm> form;
};

TEST_F(SocialFormTest, WithoutLeaderboardDataTheFirstThreeMenusAreInert) {
  social->achievements = {{u"(null)"}, {u"ach.first"}};
  Start();
  EXPECT_EQ(form->SelectedAchievement(), 1);  // the placeholder is skipped
  for (int32_t i = 0; i < SocialForm::MENU_MAX; ++i) {
    EXPECT_EQ(form->IsEnabledMenu(i), i > 2) << i;
  }
  for (int32_t i = 0; i < 3; ++i) {
    form->SetTouchValue(LibraryFormBase::VALUE_SELECT, i);
    Key(Canvas::KEY_SELECT);
    EXPECT_EQ(form->State(), SocialForm::STATE_MAINSELECT) << i;
  }
  EXPECT_TRUE(social->calls.empty());
  EXPECT_TRUE(rig.dialogs->shown.empty());
  // Greyed menus still register their rectangles.
  int menus = 0;
  for (const auto& c : rig.DrawTouches(*form)) menus += c->id == LibraryFormBase::ID_DLGCMD;
  EXPECT_EQ(menus, SocialForm::MENU_MAX);
  // Unlock shows the chosen key; right moves to the next achievement with wrap.
  EXPECT_EQ(form->GetMenuStringID(SocialForm::MENU_UNLOCK_ACHIEVEMENT), u"ach.first");
  // Only the first choice skips the placeholder. With two records, right moves from index 1 past
  // the end to 0, and the menu then shows the placeholder's own key.
  form->SetTouchValue(LibraryFormBase::VALUE_SELECT, SocialForm::MENU_UNLOCK_ACHIEVEMENT);
  Key(Canvas::KEY_RIGHT);
  EXPECT_EQ(form->SelectedAchievement(), 0);
  EXPECT_EQ(form->GetMenuStringID(SocialForm::MENU_UNLOCK_ACHIEVEMENT), u"(null)");
}

// The sign-in question takes the place of the action: one dialog is shown and the service gets no
// call at all.
TEST_F(SocialFormTest, NotSignedInAsksToSignInFirst) {
  social->signedIn = false;
  Start();
  form->SetTouchValue(LibraryFormBase::VALUE_SELECT, SocialForm::MENU_SHOW_ACHIEVEMENTS);
  Key(Canvas::KEY_SELECT);
  ASSERT_EQ(rig.dialogs->shown.size(), 1u);
  EXPECT_EQ(rig.dialogs->shown[0]->request.message,
            u"この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game Center");
  EXPECT_TRUE(social->calls.empty());
}

// Results -4, -5 and -3 have texts of their own, while -7 and 0 share a general one with the
// number added at the end. All five cases run on the same form, so each must bring it back to the
// main menu before the next one starts.
TEST_F(SocialFormTest, RankResultsShowTheirMessagesAndReturnToTheMenu) {
  struct Case {
    int32_t result;
    const char16_t* message;
  } cases[] = {
      {-4, u"このランキングにはまだ登録していません。"},         {-5, u"このランキングは現在開催していません。"},
      {-3, u"この機能をご利用になるには[iOS 14～]が必要です。"}, {-7, u"順位を取得できませんでした。<br><br>(-7)"},
      {0, u"順位を取得できませんでした。<br><br>(0)"},
  };
  // One record is enough to wake the first three menus, which ignore select when there is no
  // leaderboard data.
  social->leaderboards = {{u"board.a"}};
  Start();
  size_t shown = 0;
  for (const Case& c : cases) {
    social->rankResult = c.result;
    // Starts the script again, so this case also sees -1 first. Without the reset, every case
    // after the first would get its result on the first poll.
    social->polls = 0;
    form->SetTouchValue(LibraryFormBase::VALUE_SELECT, SocialForm::MENU_LOAD_SCORES);
    Key(Canvas::KEY_SELECT);
    EXPECT_EQ(form->State(), SocialForm::STATE_LEADERBOARD_RECV);
    // Waits for the loading thread, since the dialog list may only be counted once the result has
    // been handled. The list keeps earlier dialogs, so the expected size grows from 1 to 5 over
    // the cases.
    form->JoinThread();
    ASSERT_EQ(rig.dialogs->shown.size(), ++shown);
    EXPECT_EQ(rig.dialogs->shown.back()->request.message, c.message) << c.result;
    EXPECT_FALSE(rig.dialogs->shown.back()->request.dim);
    form->Update();  // the dialog is still open
    EXPECT_EQ(form->State(), SocialForm::STATE_LEADERBOARD_RECV);
    // Answer marks the dialog as finished, and the form notices this only in its next Update.
    rig.dialogs->Answer(1);
    form->Update();
    EXPECT_EQ(form->State(), SocialForm::STATE_MAINSELECT);
  }
}

// The wait covers 61 updates: after 60 the state is unchanged, the 61st makes it ready, and the
// 62nd finishes the splash and brings in the next form.
TEST(SplashFormTest, InitStartsAtStepZeroAndAfter61UpdatesIsReady) {
  ScreenRig rig;
  auto next = std::make_shared<FormBase>(1);
  auto splash = std::make_shared<SplashForm>();
  splash->SetNextForm(next);
  rig.forms->Push(splash);
  splash->SetState(SplashForm::STATE_RESUMECHECK);  // Init resets the step
  splash->Init();
  EXPECT_EQ(splash->State(), SplashForm::STATE_SPLASHWAIT);
  for (int i = 0; i < 60; ++i) splash->Update();
  EXPECT_EQ(splash->State(), SplashForm::STATE_SPLASHWAIT);
  splash->Update();
  EXPECT_EQ(splash->State(), SplashForm::STATE_READY);
  splash->Update();
  EXPECT_EQ(splash->GetProcessMode(), FormModes::MODE_FINISH);
  EXPECT_EQ(rig.forms->GetCurrentForm(), next);
  splash->Finish();
}

// Refusing does not end the form but goes round: question, exit notice, question again. Only
// answer 4 leads on to STATE_READY.
TEST(SplashFormTest, DamagedSaveQuestionAndExitLoop) {
  ScreenRig rig;
  auto splash = std::make_shared<SplashForm>();
  rig.forms->Push(splash);
  splash->Init();
  splash->SetState(SplashForm::STATE_RESTART);
  splash->Update();
  ASSERT_EQ(rig.dialogs->shown.size(), 1u);
  EXPECT_EQ(rig.dialogs->shown[0]->request.message, u"破損したセーブデータを削除して<br>ゲームを開始しますか？");
  rig.dialogs->Answer(8);  // No: the game cannot start
  splash->Update();
  EXPECT_EQ(splash->State(), SplashForm::STATE_EXITGAME);
  splash->Update();
  ASSERT_EQ(rig.dialogs->shown.size(), 2u);
  EXPECT_EQ(rig.dialogs->shown[1]->request.message, u"ゲームを終了してください。");
  rig.dialogs->Answer(1);
  splash->Update();
  EXPECT_EQ(splash->State(), SplashForm::STATE_RESTART);
  // Asks the question anew. Answer acts on the newest dialog, so without this update the 4 would
  // go to the exit notice that is already closed.
  splash->Update();
  rig.dialogs->Answer(4);
  splash->Update();
  EXPECT_EQ(splash->State(), SplashForm::STATE_READY);
  splash->Finish();
}

TEST(ControllerFormTest, ShowsOncePerRunAndClosesWhenCursorModeEnds) {
  ScreenRig rig;
  // The flag is static and outlives the form, so it is cleared here and again at the end.
  // Otherwise the result would depend on which tests ran before.
  ControllerForm::disp = false;
  ControllerForm::Start();
  ASSERT_EQ(rig.forms->GetFormsNum(), 1);
  auto card = std::dynamic_pointer_cast<ControllerForm>(rig.forms->GetTopForm());
  ASSERT_NE(card, nullptr);
  card->Init();
  // Any touch confirms: one rectangle over the whole game area.
  const auto touches = rig.DrawTouches(*card);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0]->id, LibraryFormBase::ID_DLGCMD);
  rig.canvas->SetControllerType(Canvas::CONTROLLER_TYPE_SCREENCURSOR);
  // While the screen cursor is in use the card stays open however long it runs, and its frame
  // counter wraps at FRAME_MAX. The change of controller type closes it on the next update.
  for (int i = 0; i < 30; ++i) card->Update();
  EXPECT_EQ(card->Frame(), 30 % ControllerForm::FRAME_MAX);
  EXPECT_NE(card->GetProcessMode(), FormModes::MODE_FINISH);
  rig.canvas->SetControllerType(Canvas::CONTROLLER_TYPE_JOYSTICK);
  card->Update();
  EXPECT_EQ(card->GetProcessMode(), FormModes::MODE_FINISH);
  // A second start in the same run does nothing, also after the card closed.
  ControllerForm::Start();
  // Finishing only marks the card, and no manager loop runs to remove it. It is therefore still on
  // top, and a second card would show up as a different top form.
  EXPECT_EQ(rig.forms->GetTopForm(), card);
  ControllerForm::disp = false;
}

}  // namespace
