/*
 * Steps through start-up states, one switch case per Update, until the ready state makes the next
 * form current and pops this one. Cases move on by frame count, by the answer of a closed dialog
 * or by a platform reply. The cloud check has its own thread routine, which reports through two
 * atomics that Update polls, and it ends by popping this form or removing all forms. Init turns
 * automatic text layout off and Finish puts the saved setting back.
 */
#include "framework/form/screens/SplashForm.h"

#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/graph/Graph.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/screens/LibraryDialogs.h"
#include "framework/form/screens/LibraryScreenArea.h"
#include "framework/form/screens/SocialServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Trophy.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {
namespace {

using R::Library::Ardellib;
using ui::Graphics;
using util::Log;

// The dialog result that counts as yes; other results, including 0, take the refusing branch.
constexpr int32_t SPLASH_BUTTON_YES = 4;

std::shared_ptr<SocialServices> Platform() { return Service<SocialServices>::Get(); }

}  // namespace

SplashForm::SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

SplashForm::~SplashForm() { JoinThread(); }

// The thread's function uses this form's members, so the destructor has to wait here before they
// go away.
void SplashForm::JoinThread() {
  if (th_) th_->Join();
}

bool SplashForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  state_ = STATE_SPLASHWAIT;
  SetSoftLabel(String(), String(), String(), String());
  // The setting is global to Graphics, so the old value is kept for Finish to restore.
  saveAutoTextLayout_ = Graphics::IsAutoTextLayout();
  Graphics::SetAutoTextLayout(false);
  isInit_ = true;
  // The start actions of the steps that need one; the reset above means
  // they run only for a form whose step was set again before Init.
  if (state_ == STATE_RESUMECHECK) StartResumeCheck();
  if (state_ == STATE_ARCADESPLASH)
    Platform()->StartArcadeSplash(static_cast<int32_t>(0xff293139), static_cast<int32_t>(0xff293139));
  return true;
}

void SplashForm::StartResumeCheck() {
  SetSoftLabel(String(), SOFTLABEL_CANCEL, String(), String());
  JoinThread();
  // Set before the thread starts, so that Update cannot take a check that has not begun for a
  // finished one.
  thRunning_.store(true);
  th_ = std::make_shared<java::lang::JThread>([this] { Run(); });
  th_->Start();
}

void SplashForm::Run() {
  // The result is stored before the running flag is cleared. Update reads tagChange_ only after
  // seeing the flag false, so it cannot pick up a stale answer.
  tagChange_.store(Platform()->ICloudCheckUpdateSync());
  thRunning_.store(false);
}

void SplashForm::SetTrophyData(int32_t trophyMax) {
  util::Trophy::SetData(trophyMax);
  // In debug builds a count of -1 makes the trophy step skip its initialisation.
  if (trophyMax == -1 && Config::DEBUG) trophySkip_ = true;
}

void SplashForm::ShowDialog(int32_t type, const String& message) {
  LibraryDialogRequest request;
  request.type = type;
  request.title = LT(u"メッセージ");
  request.message = LT(message);
  dialogForm_ = Service<LibraryDialogServices>::Get()->ShowDialog(this, request);
}

bool SplashForm::Update() {
  LibraryFormBase::Update();
  // The answer of the step's dialog once it has closed (0: none or open).
  int32_t answer = 0;
  bool closed = false;
  // A closed dialog is read and dropped in the same update, so closed is true for one pass and its
  // answer is acted on once.
  if (dialogForm_ && LibraryDialogServices::IsClosed(*dialogForm_)) {
    answer = Service<LibraryDialogServices>::Get()->GetResult(*dialogForm_);
    dialogForm_ = nullptr;
    closed = true;
  }
  const bool open = dialogForm_ != nullptr;
  // Counted before the switch because ChangeState sets frame_ to 0, and the new state has to start
  // from there. counter holds the old value, so the 60-frame wait ends on the 61st update, when
  // counter is 60.
  const int32_t counter = frame_++;
  switch (state_) {
    case STATE_SPLASHWAIT:
      if (counter + 1 > 60) {
        ChangeState(STATE_READY);
        Graphics::SetOutlineWidth(0.5f);
      }
      break;
    case STATE_FADEIN:
      if (counter + 1 > FADE_MAX) ChangeState(STATE_TROPHYINIT);
      break;
    case STATE_CHECKBROKEN:
      if (closed) {
        ChangeState(answer == SPLASH_BUTTON_YES ? STATE_RESTORE : STATE_RESTART);
      } else if (!open) {
        // With no dialog held in this state there is no answer to act on, and start-up goes
        // straight to ready.
        ChangeState(STATE_READY);
      }
      break;
    case STATE_TROPHYINIT:
      if (Config::PRINT) Log::Print(String(u"trophySkip_(") + (trophySkip_ ? u"True" : u"False") + u")");
      if (!trophySkip_) {
        Log::Print(u"ArdelPlugin.TrophyInitialise[Start]");
        // Called directly in Update, so the screen stands still until it returns. The log lines on
        // both sides show where the time goes.
        util::Trophy::Initialise();
        Log::Print(u"ArdelPlugin.TrophyInitialise[End]");
      }
      ChangeState(STATE_CHECKBROKEN);
      break;
    case STATE_CHECKSPACE:
      ChangeState(STATE_READY);
      break;
    case STATE_RESTART:
      if (closed) {
        ChangeState(answer == SPLASH_BUTTON_YES ? STATE_READY : STATE_EXITGAME);
      } else if (!open) {
        ShowDialog(3, u"破損したセーブデータを削除して<br>ゲームを開始しますか？");
        // Without a dialog form the question cannot be asked: start the game.
        if (!dialogForm_) ChangeState(STATE_READY);
      }
      break;
    case STATE_RESTORE:
      ChangeState(closed ? STATE_RESTART : STATE_READY);
      break;
    case STATE_AUTOSAVE:
      // Here the test is >=, so the notice ends on the 120th update, when counter is 119.
      if (counter + 1 >= 120) ChangeState(STATE_READY);
      break;
    case STATE_READY:
      if (FormManagerBase* m = GetFormManager()) {
        // The next form is made current before this one pops. Without a next form, only the pop
        // happens.
        if (nextForm_) m->ChangeCurrentForm(nextForm_, false);
      }
      Pop();
      break;
    case STATE_EXITGAME:
      if (closed) {
        // Closing the notice leads back to the delete question, so refusing goes round in a loop
        // until the player accepts.
        ChangeState(STATE_RESTART);
      } else if (!open) {
        ShowDialog(0, u"ゲームを終了してください。");
      }
      break;
    case STATE_ARCADESPLASH:
      if (Platform()->IsEndArcadeSplash()) {
        ChangeState(STATE_CLOUDLOAD);
        Graphics::SetOutlineWidth(0.5f);
      }
      break;
    case STATE_CLOUDLOAD:
    case STATE_CLOUDWAIT:
      ChangeState(STATE_READY);
      break;
    case STATE_RESUMECHECK:
      if (closed) {
        if (answer == SPLASH_BUTTON_YES) {
          // Receiving the cloud data drops all forms, while going on with the present data pops
          // only this one.
          if (FormManagerBase* m = GetFormManager()) m->RemoveAllForms();
        } else {
          Pop();
        }
      } else if (!open) {
        // No thread counts as a finished check; tagChange_ is then still false and the form just
        // pops.
        if (!th_ || !thRunning_.load()) {
          if (tagChange_.load()) {
            Log::Print(u"STATE_RESUMECHECK    Change Dialog");
            LibraryDialogRequest request;
            request.type = 3;
            request.title = LT(u"メッセージ");
            request.message = LT(ICLOUD_UPDATE_MESSAGE);
            request.buttons = {LT(ICLOUD_YES_RECEIVE), LT(ICLOUD_NO_CONTINUE)};
            request.buttonsInColumn = true;
            request.dim = false;
            dialogForm_ = Service<LibraryDialogServices>::Get()->ShowDialog(this, request);
            if (!dialogForm_) Pop();
          } else {
            Log::Print(u"STATE_RESUMECHECK    No Change Pop");
            Pop();
          }
        } else if (IsPushSoftLabel(SOFTLABEL_CANCEL, 0)) {
          // The check runs on; its answer is no longer wanted.
          Pop();
        }
      }
      break;
    default:
      break;
  }
  return true;
}

bool SplashForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel(u"", u"", u"", u"");
  // Restores only if Init saved a value; otherwise the default false would overwrite the global
  // setting.
  if (isInit_) Graphics::SetAutoTextLayout(saveAutoTextLayout_);
  return true;
}

String SplashForm::ToString() { return String(u"SplashForm:") + String::FromUtf8(std::to_string(state_)); }

void SplashForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const auto area = LibraryGameArea();
  const int32_t w = area[0], h = area[1];
  const int32_t colorBG = Graphics::GetColorOfRGB(0, 0, 0), colorFont = Graphics::GetColorOfRGB(255, 255, 255);
  g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h), colorBG);
  const bool pack = Ardellib::resource() != nullptr;
  // The corner sign is held back for the first frames of the opening wait and during the resume
  // check, which has its own animation.
  if (state_ != STATE_RESUMECHECK && !(state_ == STATE_SPLASHWAIT && frame_ < 3)) {
    if (pack) {
      ui::Seb& z = Ardellib::Zurizure();
      z.Draw(g, static_cast<float>(w - 24), static_cast<float>(h - 8), z.GetCurFrame(), -1);
    }
    g.SetColor(colorFont);
    g.DrawStringBold2(LT(u"システム準備中"), static_cast<float>(w - 48), static_cast<float>(h - 14),
                      Graphics::GetColorOfRGB(30, 30, 30), 68);
  }
  if (state_ == STATE_AUTOSAVE) {
    g.PushFont(10);
    ui::TextLayout::Draw(g,
                         LT(u"このゲームはオートセーブに対応しています。<br><br>このアイコンが表示されている間は<br>"
                            u"電源を切らないでください。"),
                         static_cast<float>(w / 2), static_cast<float>(h / 2 - 12), colorFont, 66, false);
    g.PopFont();
  }
  if (state_ == STATE_RESUMECHECK && pack) Ardellib::DrawConnectingAnim(g, w / 2, h / 2 + 12, false);
  if (state_ == STATE_FADEIN) {
    const int32_t a = graph::Graph::Easing(255, 0, FADE_MAX, frame_, 0);
    // The eased value becomes the alpha byte of black: 255 gives 0xFF000000, which hides the
    // screen. The shift is done unsigned because that value does not fit a signed 32-bit integer.
    g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h),
               static_cast<int32_t>(static_cast<uint32_t>(a) << 24));
  }
}

}  // namespace ardel::stage::form
