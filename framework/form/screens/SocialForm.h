// A test menu for the platform's social service ("Game Center"): show the
// leaderboards, load the player's rank, send a random score, and show, log,
// unlock or reset achievements. Menus without their data are greyed and do
// nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"
#include "framework/form/screens/SocialServices.h"

namespace ardel::stage::form {

// State, row and indexes change in Update, while the worker shares only thRunning_ and, by way of
// the UI thread, dialogForm_. One worker at most is held at a time.
class SocialForm : public LibraryFormBase {
 public:
  // Update handles input by these values and Draw picks its layout by them.
  static constexpr int32_t STATE_MAINSELECT = 0, STATE_LEADERBOARD = 1, STATE_ACHIEVEMENT = 2,
                           STATE_LEADERBOARD_RECV = 3;
  // The values are row positions: they index menus_, and the checks in SocialForm.cpp rely on rows
  // 0 to 2 being the leaderboard ones. Reordering them means changing both.
  static constexpr int32_t MENU_SHOW_SCORES = 0, MENU_LOAD_SCORES = 1, MENU_SEND_SCORE = 2, MENU_SHOW_ACHIEVEMENTS = 3,
                           MENU_LOG_ACHIEVEMENTS = 4, MENU_UNLOCK_ACHIEVEMENT = 5, MENU_RESET_ACHIEVEMENT = 6,
                           MENU_MAX = 7;
  static constexpr int32_t FADE_MAX = 8;
  static constexpr const char16_t* TITLE_SOCIAL_MENU = u"Game Center";
  static constexpr const char16_t* SOFTLABEL_CANCEL = u"ｷｬﾝｾﾙ";

  SocialForm();
  ~SocialForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  String ToString() override;

  void ChangeState(int32_t state);
  void SetState(int32_t state) { ChangeState(state); }
  static bool IsLogin();
  void MakeInductionDialog();
  bool IsEnabledMenu(int32_t menuIndex);
  String GetMenuStringID(int32_t menuIndex);
  static void DrawButtonImage(ui::Graphics& g, const std::shared_ptr<ui::Image>& img, int32_t buttonX, int32_t buttonY,
                              int32_t buttonW, int32_t buttonH, bool focus);
  // The rank download (state 3).
  void Run();
  // The result text of a finished rank load.
  static String RankMessage(int32_t result);

  int32_t State() const { return state_; }
  int32_t Select() const { return select_; }
  int32_t SelectedLeaderboard() const { return selectLDB_; }
  int32_t SelectedAchievement() const { return selectACV_; }
  const std::shared_ptr<FormBase>& DialogShown() const { return dialogForm_; }
  void JoinThread();

 private:
  static std::shared_ptr<SocialServices> Social() { return Service<SocialServices>::Get(); }
  int32_t LeaderboardCount();
  int32_t AchievementCount();

  // Stays -1 until Init enters the menu; Draw adds nothing of its own for that value.
  int32_t state_ = -1;
  int32_t frame_ = 0;
  // One caption per menu value, in the same order; Draw looks them up through LT.
  const std::array<const char16_t*, 7> menus_{{u"Show Scores", u"Load Scores", u"Send Score", u"Show Achievements",
                                               u"Log Achievements", u"Unlock Achievement", u"Reset Achievement"}};
  // These persist while the row changes. They can point past the end of a list, so GetMenuStringID
  // checks the range before using them.
  int32_t selectLDB_ = 0;
  int32_t selectACV_ = 0;
  std::shared_ptr<java::lang::JThread> th_;
  // Atomic because the worker clears it while Update polls it.
  std::atomic<bool> thRunning_{false};
  // Null when no dialog is shown, and also when the dialog service returned none.
  std::shared_ptr<FormBase> dialogForm_;
  std::shared_ptr<FormBase> pendingDialog_;
};

}  // namespace ardel::stage::form
