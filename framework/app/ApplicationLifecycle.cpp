// The shell's life cycle: creation, start, the per-frame, after-frame and
// GUI-event handlers, focus, pause, quit, and the orderly ends (Terminate,
// the terminate check, fatal and boot errors).
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/desktop/SplashScreen.h"
#include "framework/app/desktop/SteamInputManager.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/base/JRandom.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/text/Language.h"
#include "framework/text/rich/Balloon.h"

namespace ardel::stage::ui {

namespace {

String FailureText(const std::exception_ptr& e) {
  if (!e) return String::Empty();
  try {
    std::rethrow_exception(e);
  } catch (...) {
    return UiThread::DescribeCurrentFailure();
  }
}

// Logs a failure of an unguarded handler part and passes it on.
[[noreturn]] void LogAndRethrow() {
  util::Log::Print(UiThread::DescribeCurrentFailure());
  throw;
}

void RaiseEvent(IApplication& app, AppEventType type, std::vector<java::util::Object> args = {}) {
  if (auto m = app.GetFormManager()) m->ProcessEvent(AppEvent(type, std::move(args)));
}

}  // namespace

String IApplication::ChooseDataPath() { return String::FromUtf8(io::DataFolder::Path().string()); }

void IApplication::HostCreate() {
  try {
    RecordUiThread();
    ActionReplay::Create();
    dataPath = ChooseDataPath();
    if (Config::PRINT) util::Log::Print(String(u"DataPath ") + dataPath);
    created_.store(true);
    // A recording or a replay repeats only with fixed random numbers.
    if (Config::STAGE_EDITOR &&
        (ActionReplay::CheckReplayFile() ||
         io::PreferenceStore::Instance()->GetString(ActionReplay::PREF_RECORD, u"off") == String(u"on"))) {
      java::util::JRandom::fix_.store(true);
    }
    OnAwake();
    XboxManager::Create();
    platform_ = Host()->DeviceModel();
    ActionReplay::Init();
    // Each start of a hosted module after its first puts its static fields back.
    if (Config::MULTIPLE_PACKAGE) {
      const String current = ApplicationManager::IsRootApplication() ? String() : ApplicationManager::currentAssemblyName();
      if (ApplicationManager::CheckBackupedStaticFields(current)) {
        ApplicationManager::RestoreStaticFields(current);
      } else {
        ApplicationManager::BackupStaticFields(current);
      }
    }
    OnCreate();
    // The framework's own pack; without it the shell runs on without its pictures.
    try {
      Service<LibraryPackServices>::Get()->LoadPack();
    } catch (const java::lang::ThreadAbortSignal&) {
      throw;
    } catch (const std::exception& e) {
      if (Config::PRINT) util::Log::Print(String(u"ardellib: ") + util::Log::ExceptionText(e));
    }
    if (languageStartup_) util::Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);
    // Desktop store builds show the splash before any form draws.
    if (Config::APPLI_TYPE == 4 && (Config::SPLASH == 1 || Config::SPLASH == -1)) splash_ = SplashScreen::Start();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    BootError(std::current_exception());
  }
}

void IApplication::HostStart() {
  try {
    if (languageStartup_) util::Language::Init();
    if (!std::isnan(resolutionScaleMax_)) SetResolutionScaleRatio(resolutionScaleMax_);
    OnStart();
    HostFocus(true);
    visible_.store(true);
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    BootError(std::current_exception());
  }
}

void IApplication::HostFrame() {
  if (bootError_) {
    const int64_t now = ShellClock::Now();
    if (bootErrorBeginTime_ < 0) bootErrorBeginTime_ = now;
    if (now - bootErrorBeginTime_ >= BOOT_ERROR_MILLIS) TerminateCheck(true);
    return;
  }
  bool reachedUpdate = false;
  try {
    XboxManager::Update();
    Canvas::GetInstance()->Update();
    KInput::Update();
    measureCPUTime_ = ShellClock::Now();
    const int32_t screenHeight = Host()->ScreenHeight();
    if (lastScreenHeight_ == 0) lastScreenHeight_ = screenHeight;
    if (lastScreenHeight_ != screenHeight && totalFrames_ <= 19) {
      touchOffset_ = true;
      lastScreenHeight_ = screenHeight;
    }
    if (delayQuitFrames_ > 1) {
      --delayQuitFrames_;
      return;
    }
    if (delayQuitFrames_ == 1) {
      Host()->Quit();
      return;
    }
    if (TerminateCheck(false)) return;
    reachedUpdate = true;
    MainUpdate();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
  if (reachedUpdate) TerminateCheck(false);
}

void IApplication::MainUpdate() {
  Image::asyncImageTime_.store(0);
  UpdateResolution();
  ++totalFrames_;
  commonFramesUpdate_.store(true);
  const int64_t t0 = ShellClock::Now();
  update_ = true;
  ScopeExit end{[this] { update_ = false; }};
  try {
    // The balloons' template picture, once the library pack is up.
    if (totalFrames_ >= 5 && !Balloon::HasTemplate()) Balloon::MakeTemplate();
    SoundPlayer::GetInstance().UpdateJingle();
    ExecuteUIMethods();
    ExecuteUpdateMethods();
    OnUpdate();
    RaiseUpdated();
    ResumeRoutines();
    RunFrameHook();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    Error(std::current_exception());
  }
  updateTime_ = ShellClock::Now() - t0;
}

void IApplication::HostAfterFrame() {
  if (bootError_) return;
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
    ExecuteUIMethods();
    TerminateCheck(false);
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
}

void IApplication::HostGuiEvent(bool repaint, bool pointer) {
  if (bootError_) {
    // The error screen: black, the failure's text in white.
    std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
    std::shared_ptr<Graphics> g = canvas->BeginPaint();
    if (!g) return;
    try {
      g->SetColor(0xff000000);
      g->FillRect(0, 0, static_cast<float>(Host()->ScreenWidth()), static_cast<float>(Host()->ScreenHeight()));
      g->PushFont(static_cast<int32_t>(ScaleRatio(false) * 9 / 100));
      g->SetColor(0xffffffff);
      g->DrawString(FailureText(bootError_), 5, 80);
      g->PopFont();
    } catch (const Exception&) {
    }
    canvas->EndPaint();
    return;
  }
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
    if (resolutionChangedWait_ > 0) {
      --resolutionChangedWait_;
      return;
    }
    if (changeResolution_) return;
    rendering_ = true;
    ExecuteUIMethods();
    // While a fallback overlay is open it takes the keys and the pointer:
    // the canvas reads no input, so nothing reaches the game beneath.
    GuiOverlay& overlay = GuiOverlay::Instance();
    const bool overlayOpen = overlay.Mode() != GuiOverlay::GUI_MODE_NONE && !overlay.UpdateGUI();
    if (!overlayOpen) {
      // A cancel of every touch (three fingers) lasts until the fingers are off.
      PointerInput& input = Canvas::GetInstance()->Pointer();
      if (input.IsTouchCancel() && input.TouchCount() == 0) input.ClearTouchCancel();
      if (pointer) Canvas::GetInstance()->OnInputUpdate();
    }
    if (!repaint || termination_.load()) {
      rendering_ = false;
      return;
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    rendering_ = false;
    LogAndRethrow();
  }
  // The sprite animations drawn since the last repaint step on, then draw
  // themselves anew.
  if (commonFramesUpdate_.load()) {
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
  }
  Graphics::InitGUIGroup();  // the GUI group of the last repaint is gone
  try {
    if (splash_) {
      splash_->Draw();
      if (splash_->IsDisposed()) splash_ = nullptr;
    } else {
      OnDraw();
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    Graphics::EndGUIGroup();
    throw;
  } catch (...) {
    if (!termination_.load()) {
      Error(std::current_exception());
      if (auto m = GetFormManager()) m->RemoveAllForms();
    }
  }
  Graphics::EndGUIGroup();
  rendering_ = false;
  renderTime_ = ShellClock::Now() - renderBeginTime_;
}

bool IApplication::IsRendering() const { return rendering_ || Offscreen::IsRendering(); }

void IApplication::HostPreRender() { renderBeginTime_ = ShellClock::Now(); }

void IApplication::HostFocus(bool focus) {
  if (bootError_) return;
  try {
    isFocus_ = focus;
    if (focus) {
      OnRestart();
      visible_.store(true);
    } else {
      visible_.store(false);
      if (auto m = GetFormManager()) m->Deactivate();
      OnStop();
      SoundPlayer::GetInstance().Suspend();
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
}

void IApplication::HostPause(bool pause) {
  if (bootError_) return;
  try {
    isPause_ = pause;
    if (pause) {
      RaiseEvent(*this, AppEventType::Hidden);
      if (auto m = GetFormManager()) {
        m->SuspendForms();
        m->Deactivate();
      }
      OnSuspend();
    } else {
      RaiseEvent(*this, AppEventType::Resume);
      if (auto m = GetFormManager()) m->ResumeForms();
      OnResume();
      StartAsyncConnectThread();
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
}

void IApplication::HostQuit() {
  try {
    RaiseEvent(*this, AppEventType::Exit);
    OnDestroy();
    if (ActionReplay::ActiveMode() == ActionReplay::Modes::Record) {
      ActionReplay::WriteRecording();
      util::Log::Info(u"リプレイが記録されました。");
    }
    io::PreferenceStore::Instance()->DeleteKey(ActionReplay::PREF_RECORD);
    ActionReplay::Restore();
    XboxManager::Finish();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
}

void IApplication::Terminate() {
  if (termination_.exchange(true)) return;
  java::lang::JThread::SetAbort();
  if (auto m = GetFormManager()) {
    if (m->GetFormsNum() > 0) m->RemoveAllForms();
  }
  RaiseEvent(*this, AppEventType::Exit);
}

bool IApplication::TerminateCheck(bool force) {
  if (!TerminateCheckEnable.load()) return false;
  if (!force) {
    std::shared_ptr<FormStackServices> m = GetFormManager();
    if (m && m->GetFormsNum() > 0) return false;
    if (delayQuitFrames_ > 0) return false;
  }
  Terminate();
  if (totalFrames_ == Canvas::lastOpenBrowserFrame_.load()) {
    delayQuitFrames_ = 3;
  } else {
    Host()->Quit();
  }
  return true;
}

void IApplication::ShowFatalDialog(const std::exception_ptr& e, bool terminateAfter) {
  Dialog dialog(Dialog::DIALOG_ERROR, u"ｴﾗｰ");
  dialog.SetText(FailureText(e));
  if (Config::GUI_DIALOG) {
    dialog.Show([this, terminateAfter](int32_t) {
      if (terminateAfter) Terminate();
    });
  } else {
    dialog.Show(nullptr);
    if (terminateAfter) Terminate();
  }
}

void IApplication::Error(std::exception_ptr e) {
  if (Config::DEBUG) util::Log::Print(FailureText(e));
  ShowFatalDialog(e, true);
}

void IApplication::BootError(std::exception_ptr e) {
  if (!Config::GUI_DIALOG) {
    Error(std::move(e));
    return;
  }
  if (Config::DEBUG) util::Log::Print(FailureText(e));
  bootError_ = std::move(e);
}

void IApplication::Deactivate() {
  if (auto m = GetFormManager()) m->Deactivate();
}

}  // namespace ardel::stage::ui
