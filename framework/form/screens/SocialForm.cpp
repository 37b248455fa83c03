/*
 * Runs a seven-row menu over the platform's social service, driven by a state number that Update
 * and Draw both test. Keys move the row and the leaderboard or achievement index; select calls the
 * service, or opens a login notice when the player is signed out. Loading a rank enters a waiting
 * state and starts a worker thread, which polls the service, hands a result dialog to the UI
 * thread and clears thRunning_. Update then returns to the menu once that dialog has closed. The
 * thread uses the form itself, so the destructor joins it.
 */
#include "framework/form/screens/SocialForm.h"

#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/screens/LibraryDialogs.h"
#include "framework/form/screens/LibraryScreenArea.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {
namespace {

using R::Library::Ardellib;
using ui::Canvas;
using ui::Graphics;

const char16_t* const SOCIAL_BACK_LABEL = u"戻る";

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// Wraps v into 0 to n - 1, also for negative v, where the plain remainder would be negative. With
// v = -1 and n = 7, -1 % 7 is -1, adding 7 gives 6, and the last remainder keeps 6. A count of
// zero or less gives 0 instead of dividing by zero.
int32_t WrapIndex(int32_t v, int32_t n) { return n <= 0 ? 0 : ((v % n) + n) % n; }

}  // namespace

SocialForm::SocialForm() : LibraryFormBase(FORMID_SOCIAL) {
  // A first record whose key is the literal text "(null)" is passed over by starting the selection
  // at index 1.
  const std::vector<SocialRecord>* a = Social()->AchievementDatas();
  if (a && !a->empty() && a->front().GetKey() == u"(null)") selectACV_ = 1;
}

SocialForm::~SocialForm() { JoinThread(); }

// Blocks until the worker has ended and does nothing if none was made. th_ is kept, so the caller
// has to replace it to start another.
void SocialForm::JoinThread() {
  if (th_) th_->Join();
}

// An absent list counts as 0, the same as an empty one, so callers need no null check.
int32_t SocialForm::LeaderboardCount() {
  const std::vector<SocialRecord>* l = Social()->LeaderboardDatas();
  return l ? static_cast<int32_t>(l->size()) : 0;
}

int32_t SocialForm::AchievementCount() {
  const std::vector<SocialRecord>* a = Social()->AchievementDatas();
  return a ? static_cast<int32_t>(a->size()) : 0;
}

bool SocialForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  ChangeState(STATE_MAINSELECT);
  th_ = nullptr;
  return true;
}

// Also restarts the frame count and swaps the second soft label. The back label set here is the
// same constant that Update passes to IsPushSoftLabel, so the two have to stay in step.
void SocialForm::ChangeState(int32_t state) {
  SetSoftLabel(u"", state == STATE_LEADERBOARD_RECV ? SOFTLABEL_CANCEL : SOCIAL_BACK_LABEL, String(), String());
  state_ = state;
  frame_ = 0;
}

bool SocialForm::IsLogin() { return Social()->IsAuthenticateNativeUser(); }

void SocialForm::MakeInductionDialog() {
  LibraryDialogRequest request;
  request.type = 0;
  request.title = LT(u"メッセージ");
  request.message = LT(u"この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game Center");
  dialogForm_ = Service<LibraryDialogServices>::Get()->ShowDialog(this, request);
}

// Rows 0 to 2 need at least one leaderboard and row 5 at least one achievement. The other rows
// pass without data. Draw uses the same test for greying that Update uses before acting.
bool SocialForm::IsEnabledMenu(int32_t menuIndex) {
  if (menuIndex >= MENU_SHOW_SCORES && menuIndex <= MENU_SEND_SCORE) return LeaderboardCount() > 0;
  if (menuIndex == MENU_UNLOCK_ACHIEVEMENT) return AchievementCount() > 0;
  return true;
}

// Gives the key of the record that a row would act on, or a null string for rows without a choice,
// a missing list or an index out of range. Draw takes a null result as the sign to leave out the
// key line and the arrows.
String SocialForm::GetMenuStringID(int32_t menuIndex) {
  const std::vector<SocialRecord>* list = nullptr;
  int32_t index = 0;
  if (menuIndex == MENU_LOAD_SCORES || menuIndex == MENU_SEND_SCORE) {
    list = Social()->LeaderboardDatas();
    index = selectLDB_;
  } else if (menuIndex == MENU_UNLOCK_ACHIEVEMENT) {
    list = Social()->AchievementDatas();
    index = selectACV_;
  }
  if (!list || index < 0 || index >= static_cast<int32_t>(list->size())) return String();
  const String& key = (*list)[static_cast<size_t>(index)].GetKey();
  // An empty key is turned into a null one because Draw tests only IsNull.
  return key.IsNullOrEmpty() ? String() : key;
}

String SocialForm::RankMessage(int32_t result) {
  switch (result) {
    case -5:
      return LT(u"このランキングは現在開催していません。");
    case -4:
      return LT(u"このランキングにはまだ登録していません。");
    case -3:
      return LT(u"この機能をご利用になるには[iOS 14～]が必要です。");
    default:
      // A positive result is a rank, and the service supplies the text for it. Zero and unlisted
      // negative codes fall through to the general failure text with the number added, so 0 ends
      // in "(0)".
      if (result > 0) return Social()->GetResultRankingLoad();
      return LT(u"順位を取得できませんでした。") + u"<br><br>(" + Decimal(result) + u")";
  }
}

// Runs on the worker thread. It asks the service again after 50 ms for as long as the answer is
// -1, with no limit on the number of tries, so a join lasts at least as long as the load.
void SocialForm::Run() {
  int32_t result = Social()->IsEndRankingLoad();
  while (result == -1) {
    util::Log::Print(String(u"SocialForm.Run(") + Decimal(result) + u")");
    java::lang::JThread::Sleep(50);
    result = Social()->IsEndRankingLoad();
  }
  LibraryDialogRequest request;
  request.type = 0;
  request.title = LT(u"メッセージ");
  request.message = RankMessage(result);
  request.dim = false;
  // The dialog is made on the UI thread, because Update reads and clears dialogForm_ without a
  // lock. The request is captured by value and does not depend on this function's locals.
  ui::UiThread::RunOnUiThread(
      [this, request] { dialogForm_ = Service<LibraryDialogServices>::Get()->ShowDialog(this, request); }, true);
  // Cleared last: Update reads a cleared flag with no dialog as the end of the wait, so clearing
  // it earlier could return to the menu before the result is shown.
  thRunning_.store(false);
}

bool SocialForm::Update() {
  LibraryFormBase::Update();
  ++frame_;
  Canvas& canvas = *Canvas::GetInstance();
  if (state_ == STATE_MAINSELECT) {
    // While a dialog is open the menu takes no input at all, including the back label.
    if (dialogForm_ && !LibraryDialogServices::IsClosed(*dialogForm_)) return true;
    dialogForm_ = nullptr;
    // At least 1, so that stepping through an absent or empty list wraps back to index 0.
    const int32_t a = std::max(1, LeaderboardCount());
    const int32_t b = std::max(1, AchievementCount());
    if (canvas.CheckKeyPulse(Canvas::KEY_UP)) {
      select_ = WrapIndex(select_ - 1, MENU_MAX);
    } else if (canvas.CheckKeyPulse(Canvas::KEY_DOWN)) {
      select_ = WrapIndex(select_ + 1, MENU_MAX);
    } else if (canvas.CheckKeyPulse(Canvas::KEY_LEFT) || canvas.CheckKeyPulse(Canvas::KEY_RIGHT)) {
      const int32_t step = canvas.CheckKeyPulse(Canvas::KEY_LEFT) ? -1 : 1;
      // Rows 0 to 2 step the leaderboard and the rest step the achievement, even on rows that show
      // no key. The two indexes are kept apart, so moving between rows loses neither.
      if (select_ < 3) {
        selectLDB_ = WrapIndex(selectLDB_ + step, a);
      } else {
        selectACV_ = WrapIndex(selectACV_ + step, b);
      }
    }
    if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
      // The login test comes before the data test, so a signed-out player gets the notice even on
      // a greyed row.
      if (!IsLogin()) {
        MakeInductionDialog();
      } else if (IsEnabledMenu(select_)) {
        switch (select_) {
          case MENU_SHOW_SCORES:
            Social()->ShowLeaderboard();
            break;
          case MENU_LOAD_SCORES:
            Social()->StartRankingLoad();
            ChangeState(STATE_LEADERBOARD_RECV);
            // The old thread is waited for before th_ is overwritten.
            JoinThread();
            // Set before the thread starts. If Run set it itself, Update could see false with no
            // dialog first and leave the waiting state at once.
            thRunning_.store(true);
            th_ = std::make_shared<java::lang::JThread>([this] { Run(); });
            th_->Start();
            break;
          case MENU_SEND_SCORE: {
            java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
            // The score lies between 0 and 99, drawn from a generator seeded with the current
            // time.
            const int32_t score = WrapIndex(random.NextInt(100), 100);
            Social()->SendScore(selectLDB_, score);
            util::Log::Print(GetMenuStringID(MENU_SEND_SCORE) + u"へ\n" + Decimal(score) + u"点 を送信しました。");
            break;
          }
          case MENU_SHOW_ACHIEVEMENTS:
            Social()->ShowAchievements();
            break;
          case MENU_LOG_ACHIEVEMENTS:
            Social()->LoadAllAchievements();
            break;
          case MENU_UNLOCK_ACHIEVEMENT:
            // Asks for the full 100 percent with the banner on.
            Social()->UnlockAchievement(selectACV_, 100, true);
            break;
          case MENU_RESET_ACHIEVEMENT:
            Social()->ResetAllAchievements();
            break;
          default:
            break;
        }
      }
    } else if (IsPushSoftLabel(SOCIAL_BACK_LABEL, 0)) {
      Pop();
    }
  } else if (state_ == STATE_LEADERBOARD_RECV) {
    if (!thRunning_.load()) {
      // Without a dialog form there is nothing to wait for.
      if (!dialogForm_ || LibraryDialogServices::IsClosed(*dialogForm_)) {
        dialogForm_ = nullptr;
        ChangeState(STATE_MAINSELECT);
      }
    }
  } else if (state_ == STATE_LEADERBOARD || state_ == STATE_ACHIEVEMENT) {
    if (IsPushSoftLabel(SOCIAL_BACK_LABEL, 0)) ChangeState(STATE_MAINSELECT);
  }
  return true;
}

bool SocialForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel(String(), String(), String(), String());
  return true;
}

String SocialForm::ToString() { return String(u"SocialForm:") + Decimal(state_); }

// buttonX and buttonY are the centre of the button, while the image is drawn from its top left: a
// centre of 100 and a width of 40 give x = 80. A null image draws nothing.
void SocialForm::DrawButtonImage(Graphics& g, const std::shared_ptr<ui::Image>& img, int32_t buttonX, int32_t buttonY,
                                 int32_t buttonW, int32_t buttonH, bool focus) {
  if (!img) return;
  const float x = static_cast<float>(buttonX - buttonW / 2), y = static_cast<float>(buttonY - buttonH / 2);
  if (!focus) {
    g.DrawImage(img, x, y);
    return;
  }
  // Scaling by 1.1 about the button's centre makes a focused image grow evenly instead of drifting
  // away from the origin. The blend mode and matrix are popped in reverse order of pushing.
  const ui::Matrix grow = ui::Matrix::Scale(1.1f, 1.1f, static_cast<float>(buttonX), static_cast<float>(buttonY));
  g.PushMatrix(&grow);
  g.PushBlendMode(1, 255, 255, 255, 128);
  g.DrawImage(img, x, y);
  g.PopBlendMode();
  g.PopMatrix();
}

void SocialForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const auto area = LibraryGameArea();
  const int32_t w = area[0], h = area[1], cx = w / 2;
  // Without the library's resource pack only its images are left out. Text, plain fills and touch
  // areas do not depend on it.
  const bool pack = Ardellib::resource() != nullptr;
  const int32_t normal = Graphics::GetColorOfRGB(44, 21, 10), highlight = Graphics::GetColorOfRGB(48, 181, 236);
  if (state_ == STATE_LEADERBOARD_RECV) {
    g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h), static_cast<int32_t>(0x40000000));
    if (pack) Ardellib::DrawConnectingAnim(g, cx, h / 2 + 12, false);
    return;
  }
  if (state_ == STATE_LEADERBOARD || state_ == STATE_ACHIEVEMENT) {
    const int32_t wh = std::min(h, 320), x = cx - 120, y = h / 2 - wh / 2;
    if (pack) {
      Ardellib::Window().DrawRectLayer(g, static_cast<float>(x), static_cast<float>(y), 240, static_cast<float>(wh), 0,
                                       0);
      Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(x + 8), static_cast<float>(y + 8), 224, 0, 9);
    }
    ui::TextLayout::Draw(g, LT(menus_[static_cast<size_t>(state_ % 3)]), static_cast<float>(cx),
                         static_cast<float>(y + 13), Graphics::GetColorOfRGB(250, 250, 225), 2, false);
    g.FillRect(static_cast<float>(x + 8), static_cast<float>(y + 32), 224, static_cast<float>(wh - 40),
               static_cast<int32_t>(0xfff0ead8));
    // Frames are 32 high and 34 apart, and are drawn only while they fit above the 8-pixel lower
    // border. With wh = 320 the offsets run from 36 to 274, which makes 8 frames.
    for (int32_t ry = y + 36; ry + 32 <= y + wh - 8; ry += 34) {
      g.SetColor(normal);
      g.DrawRect(static_cast<float>(x + 12), static_cast<float>(ry), 216, 32);
    }
    return;
  }
  if (state_ != STATE_MAINSELECT) return;
  // Centres seven rows of 28 plus a 24-high title, 220 in all. With h = 320, y is 50, the first
  // row starts at 74 and the last ends at 270. The window behind adds 8 on all sides, hence 168 by
  // 236.
  const int32_t x = cx - 76, y = h / 2 - (7 * 28 + 24) / 2;
  if (pack) {
    Ardellib::Window().DrawRectLayer(g, static_cast<float>(x - 8), static_cast<float>(y - 8), 168, 236, 0, 0);
    Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), 152, 0, 9);
  }
  const String title = String(TITLE_SOCIAL_MENU) + u"(" + LT(IsLogin() ? u"ログイン済み" : u"未ログイン") + u")";
  ui::TextLayout::Draw(g, title, static_cast<float>(cx), static_cast<float>(y + 5),
                       Graphics::GetColorOfRGB(250, 250, 225), 2, false);
  for (int32_t i = 0; i < MENU_MAX; ++i) {
    const int32_t m = y + 24 + 28 * i;
    const bool on = select_ == i;
    const bool enabled = IsEnabledMenu(i);
    if (pack) {
      if (!enabled) g.PushBlendMode(1, 128, 128, 128, 255);
      Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(x + 16), static_cast<float>(m + 6), 118, on ? 2 : 1,
                                             0);
      if (!enabled) g.PopBlendMode();
    }
    String caption = LT(menus_[static_cast<size_t>(i)]);
    const String key = GetMenuStringID(i);
    if (!key.IsNull()) caption = caption + u"<br><si=8>(" + key + u")</si>";
    ui::TextLayout::Draw(g, caption, static_cast<float>(x + 20), static_cast<float>(m + 4), 110, 20,
                         on ? highlight : normal, 0, 34, false);
    // The row number is combined into the touch value, so i has to stay the same index that
    // select_ and menus_ use.
    AddTouch(g, ID_DLGCMD, x, m, 150, 28, VALUE_SELECT | i, nullptr);
    if (!key.IsNull()) {
      // The scale is centred on the point where the arrow is drawn, so it shrinks in place.
      // Scaling about the origin would move it as well.
      const ui::Matrix small = ui::Matrix::Scale(0.3f, 0.3f, static_cast<float>(x), static_cast<float>(m + 14));
      if (pack) {
        g.PushMatrix(&small);
        Ardellib::DrawButtons(g, static_cast<float>(x), static_cast<float>(m + 14), 12, 0, false);
        g.PopMatrix();
        const ui::Matrix small2 =
            ui::Matrix::Scale(0.3f, 0.3f, static_cast<float>(x + 150), static_cast<float>(m + 14));
        g.PushMatrix(&small2);
        Ardellib::DrawButtons(g, static_cast<float>(x + 150), static_cast<float>(m + 14), 14, 0, false);
        g.PopMatrix();
      }
      // The arrow areas are 28 wide and centred on the row's left and right edges, x and x + 150,
      // so they overlap the row's own area by 14 at both ends. They are added after it.
      auto left = surface::TouchOption::Create(0);
      left->ExtendValues(Array<int32_t>{VALUE_KEY | 16});
      AddTouch(g, ID_ARROW, x - 14, m, 28, 28, 0, left);
      auto right = surface::TouchOption::Create(0);
      right->ExtendValues(Array<int32_t>{VALUE_KEY | 18});
      AddTouch(g, ID_ARROW, x + 136, m, 28, 28, 0, right);
    }
  }
}

}  // namespace ardel::stage::form
