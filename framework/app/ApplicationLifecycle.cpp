// The shell's life cycle: creation, start, the per-frame, after-frame and
// GUI-event handlers, focus, pause, quit, and the orderly ends (Terminate,
// the terminate check, fatal and boot errors).
#include <algorithm>
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/desktop/SplashScreen.h"
#include "framework/app/desktop/SteamInputManager.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/LibraryScreenServices.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JRandom.h"
#include "framework/base/NumberText.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/time/ClockTime.h"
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

std::shared_ptr<native::PluginShellServices> Plugin() { return Service<native::PluginShellServices>::Get(); }
std::shared_ptr<system::OnlineShellServices> Online() { return Service<system::OnlineShellServices>::Get(); }

// The host engine version from which the audio output survives a resume.
constexpr const char16_t* AUDIO_RESUME_VERSION = u"2019.1";
// The file the host's screenshot writes into the working folder.
constexpr const char* CAPTURE_FILE = "screenshot.png";

}  // namespace

String IApplication::ChooseDataPath() { return String::FromUtf8(io::DataFolder::Path().string()); }

void IApplication::HostCreate() {
  try {
    RecordUiThread();
    // (The host engine's own module of the application class is the entry
    // module here: the game's build names it, nothing is loaded by name.)
    XboxManager::Create();
    ActionReplay::Create();
    // The game's own settings over the framework's (DEBUG on when the host
    // asks for the development configuration).
    Config::Create(ConfigType(), debugHost_);
    // Multi-touch is always on for this host (said once the game's own log
    // setting holds).
    if (Config::PRINT) util::Log::Print(u"Input.multiTouchEnabled = True    [No Change]");
    if (editorHost_) Config::STAGE_EDITOR = true;
    dataPath = ChooseDataPath();
    if (Config::PRINT) util::Log::Print(String(u"DataPath ") + dataPath);
    created_.store(true);
    // A recording or a replay repeats only with fixed random numbers; a run
    // with neither draws its own, whatever an earlier run in the process did.
    java::util::JRandom::fix_.store(Config::STAGE_EDITOR && (ActionReplay::CheckReplayFile() ||
                                                             io::PreferenceStore::Instance()->GetString(
                                                                 ActionReplay::PREF_RECORD, u"off") == String(u"on")));
    OnAwake();
    // (The host object "ArdelFramework" and its children's OnCreate belong
    // to the host engine's component model, which this host does not have.)
    Plugin()->Init(languageStartup_ ? util::Language::Get() : 0, Config::PRINT);
    Plugin()->CancelNotifications(1, 0);
    Plugin()->SetNotificationBackground(false);
    Online()->SetupAnalytics();
    if (!Config::FULLSCREEN) Canvas::GetInstance()->Fullscreen(false);
    // (The host camera is the engine's; the desktop host draws in pixels.)
    Plugin()->UpdateDisplayMetrics();
    platform_ = Host()->DeviceModel();
    defaultOrientation_ = GetOrientation();
    ActionReplay::Init();
    // Each start of a hosted module after its first puts its static fields back.
    if (Config::MULTIPLE_PACKAGE) {
      const String current =
          ApplicationManager::IsRootApplication() ? String() : ApplicationManager::currentAssemblyName();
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
    if (!Config::FULLSCREEN) Canvas::GetInstance()->Fullscreen(false);
    // (The host's fixed time step, the editor's external dialog tool and the
    // host's quality levels are the engine's; this host has none of them.)
    if (!std::isnan(resolutionScaleMax_)) SetResolutionScaleRatio(resolutionScaleMax_);
    OnStart();
    HostFocus(true);
    if (Config::USE_ADVERTISING_ID) {
      updateAdvertisingId_ = true;
      Plugin()->StartAdvertisingId();
    }
    visible_.store(true);
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    BootError(std::current_exception());
  }
}

void IApplication::TrackPortraitSize() {
  const int32_t w = Host()->ScreenWidth(), h = Host()->ScreenHeight();
  const bool nativeFull = Canvas::GetInstance()->IsFullscreen();
  if (h <= w) updatePortraitSize_ = false;
  if (updatePortraitSize_) {
    if (!nativeFull) portraitSize_ = {w, h};
    return;
  }
  if (portraitSize_[1] > 0 && h > w && h > portraitSize_[1] && !nativeFull) isIllegalHiddenStatusBar_ = true;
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
    util::Profiler::FrameUpdate();
    util::Profiler::Controller sample(util::Profiler::BeginSample(u"Update"));
    TrackPortraitSize();
    XboxManager::Update();
    Canvas::GetInstance()->Update();
    KInput::Update();
    if (!splash_ && ControllerShortcuts()) return;
    measureCPUTime_ = ShellClock::Now();
    const int32_t screenHeight = Host()->ScreenHeight();
    if (lastScreenHeight_ == 0) lastScreenHeight_ = screenHeight;
    if (lastScreenHeight_ != screenHeight && totalFrames_ <= 19) {
      touchOffset_ = true;
      lastScreenHeight_ = screenHeight;
    }
    if (!splash_ && updateAdvertisingId_ && Plugin()->CheckAdvertisingId() < 2) {
      advertisingId_ = Plugin()->GetAdvertisingId();
      updateAdvertisingId_ = false;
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
    // Android debug builds switch the translation with Q (not while the
    // shell's overlay takes the typing).
    if (Config::DEBUG && Config::Platform() == Config::Platforms::Android && KInput::GetKeyDown(u'q') &&
        GuiOverlay::Instance().Mode() == GuiOverlay::GUI_MODE_NONE) {
      util::Language::SetTranslateEnable(!util::Language::TranslateEnable());
    }
    if (Config::STAGE_EDITOR && isPause_) return;
    reachedUpdate = true;
    MainUpdate();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
  if (reachedUpdate && !TerminateCheck(false)) PickUpCapture();
}

void IApplication::PickUpCapture() {
  if (!captureStart_) return;
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  if (!fs->IsFile(CAPTURE_FILE)) return;
  const ByteArray bytes = fs->ReadFile(CAPTURE_FILE);
  if (isSizing_ && !bytes.IsNull()) sizingCapture_ = Image::Load(bytes, Image::Format::ARGB32, Image::Filter::Bilinear);
  fs->RemoveFile(CAPTURE_FILE);
  captureStart_ = false;
}

bool IApplication::ControllerShortcuts() {
  std::shared_ptr<FormStackServices> m = GetFormManager();
  std::shared_ptr<FormServices> top = m ? m->GetTopFormServices() : nullptr;
  if (!top) {
    beginJoystickTime_ = 0;
    return false;
  }
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  const int64_t now = ShellClock::Now();
  const bool title = top->TypeNameContains(u"Title");
  // How long the hold in progress has lasted (its first frame starts it).
  auto held = [&] {
    if (beginJoystickTime_ == 0) beginJoystickTime_ = now;
    return now - beginJoystickTime_;
  };
  bool holding = false;
  if (title) {
    const String& left = canvas->GetSoftLabelL();
    if (!left.IsNull() && left == u"ｻｲﾄ" &&
        (canvas->GetJoystickButton(Canvas::JOYSTICK_INDEX_L, false) ||
         canvas->GetJoystickButton(Canvas::JOYSTICK_INDEX_ZL, false))) {
      holding = true;
      if (held() >= SUPPORT_HOLD_MS) {
        beginJoystickTime_ = 0;
        if (Service<LibraryScreenServices>::Get()->PushSupportScreen()) return true;
      }
    }
  } else if (Config::DEBUG && m->GetFormsNum() == 1 && canvas->AssignedKeyCodeZL() == 0 &&
             canvas->GetJoystickButton(Canvas::JOYSTICK_INDEX_ZL, false)) {
    holding = true;
    if (held() >= DEBUG_HOLD_MS) {
      canvas->KeyClick(Canvas::KEY_0);
      beginJoystickTime_ = 0;
      canvas->SetInputGuardJoystick();
    }
  }
  if (Config::DEBUG) {
    const bool zr = canvas->AssignedKeyCodeZR() == 0 && canvas->GetJoystickButton(Canvas::JOYSTICK_INDEX_ZR, false);
    if (zr) {
      if (!canvas->joystickSkip_) {
        holding = true;
        if (held() >= DEBUG_HOLD_MS) canvas->joystickSkip_ = true;
      }
    } else if (canvas->joystickSkip_) {
      canvas->joystickSkip_ = false;
      canvas->SetInputGuardJoystickAppFrame(TotalFrames());
    }
  }
  if (!holding) beginJoystickTime_ = 0;
  return false;
}

void IApplication::MainUpdate() {
  Image::asyncImageTime_.store(0);
  UpdateResolution();
  ++totalFrames_;
  commonFramesUpdate_.store(true);
  const int64_t t0 = ShellClock::Now();
  update_ = true;
  {
    ScopeExit end{[this] { update_ = false; }};
    // The display metrics at most once a second, never under a text panel.
    if (t0 - lastUpdateDisplayMetrics_ >= DISPLAY_METRICS_MS && !panel::FepPanel::Current()) {
      Plugin()->UpdateDisplayMetrics();
      lastUpdateDisplayMetrics_ = t0;
    }
    try {
      // While the splash shows only the Updated event runs.
      if (!splash_) {
        // The balloons' template picture, once the library pack is up.
        if (totalFrames_ >= 5 && !Balloon::HasTemplate()) Balloon::MakeTemplate();
        SoundPlayer::GetInstance().UpdateJingle();
        ExecuteUIMethods();
        ExecuteUpdateMethods();
        OnUpdate();
      }
      RaiseUpdated();
      if (!splash_) {
        ResumeRoutines();
        RunFrameHook();
      }
    } catch (const java::lang::ThreadAbortSignal&) {
      throw;
    } catch (...) {
      Error(std::current_exception());
    }
  }
  if (Config::USE_STEAM) SteamInputManager::Update();
  updateTime_ = ShellClock::Now() - t0;
}

void IApplication::HostAfterFrame() {
  if (bootError_) return;
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
    if (!splash_) ExecuteUIMethods();
    TerminateCheck(false);
    // The editor steps a paused stack one frame with the keypad plus.
    if (Config::STAGE_EDITOR && KInput::GetKeyDown(KEYCODE_KEYPAD_PLUS)) {
      if (auto m = GetFormManager(); m && m->IsPaused()) m->FrameAdvance();
    }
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
    Graphics::InitGUIGroup();
    ScopeExit group{[] { Graphics::EndGUIGroup(); }};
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
  bool draw = repaint;
  try {
    if (TerminateCheck(false)) return;
    UpdateResolution();
    if (resolutionChangedWait_ > 0) {
      --resolutionChangedWait_;
      return;
    }
    if (changeResolution_) return;
    rendering_ = true;
    if (!splash_) ExecuteUIMethods();
    // While a fallback overlay is open (and stays open) it takes the keys
    // and the pointer: the canvas reads no input, and every event draws.
    GuiOverlay& overlay = GuiOverlay::Instance();
    const bool overlayOpen = overlay.Mode() != GuiOverlay::GUI_MODE_NONE && !overlay.UpdateGUI();
    if (overlayOpen) {
      draw = true;
    } else {
      // A cancel of every touch (three fingers) lasts until the fingers are off.
      PointerInput& input = Canvas::GetInstance()->Pointer();
      if (input.IsTouchCancel() && input.TouchCount() == 0) input.ClearTouchCancel();
      if (pointer) Canvas::GetInstance()->OnInputUpdate();
      if (!repaint || termination_.load()) {
        rendering_ = false;
        return;
      }
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    rendering_ = false;
    LogAndRethrow();
  }
  if (draw) DrawFrame();
  rendering_ = false;
  renderTime_ = ShellClock::Now() - renderBeginTime_;
  if (repaint) {
    LogDrawDiagnostics();
    SpareTimeLoader();
  }
}

void IApplication::DrawFrame() {
  util::Profiler::Controller sample(util::Profiler::BeginSample(u"OnDraw"));
  // The sprite animations drawn since the last repaint step on, then draw
  // themselves anew.
  if (commonFramesUpdate_.load()) {
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
  }
  Graphics::InitGUIGroup();  // the GUI group of the last repaint is gone
  try {
    if (isSizing_ && sizingCapture_) {
      DrawSizingCapture();
    } else if (splash_) {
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
}

void IApplication::DrawSizingCapture() {
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  std::shared_ptr<Graphics> g = canvas->BeginPaint();
  if (!g) return;
  ScopeExit end{[&canvas] { canvas->EndPaint(); }};
  const int32_t x = Host()->ScreenWidth() / 2 - GetWidth() / 2;
  const int32_t y = Host()->ScreenHeight() / 2 - GetHeight() / 2;
  g->DrawImage(sizingCapture_, static_cast<float>(x), static_cast<float>(y), 0, 0, static_cast<float>(GetWidth()),
               static_cast<float>(GetHeight()));
}

void IApplication::LogDrawDiagnostics() {
  if (util::Log::IsLoggingDrawCall) {
    util::Log::Print(DrawCallLogText(util::Log::EndLogDrawCall()));
  }
  if (util::Log::IsLoggingMesh) {
    util::Log::Print(MeshLogText(util::Log::EndLogMesh()));
  }
}

String IApplication::DrawCallLogText(const std::map<String, int32_t>& calls) {
  int64_t total = 0;
  for (const auto& [name, count] : calls) total += count;
  std::u16string text = u"========== DrawCallLog ==========\ncalls [" + FormatInt(total).str() + u"]";
  for (const auto& [name, count] : calls) {
    std::u16string n = FormatInt(count).str();
    if (n.size() < 2) n.insert(0, 2 - n.size(), u' ');
    text += u"\n[" + n + u"] " + name.OrEmpty();
  }
  return String(std::move(text));
}

String IApplication::MeshLogText(std::vector<util::Log::MeshLog> meshes) {
  // Deepest first; depths closer than 1/10000 keep their order.
  std::stable_sort(meshes.begin(), meshes.end(), [](const util::Log::MeshLog& a, const util::Log::MeshLog& b) {
    return static_cast<int32_t>((b.Z - a.Z) * 10000) < 0;
  });
  std::u16string text = u"========== Mesh ==========";
  for (size_t i = 0; i < meshes.size();) {
    const util::Log::MeshLog& first = meshes[i];
    text += u"\n[" + FormatFloat(first.Z).str() + u"] " + first.Image.OrEmpty() + u" ";
    for (; i < meshes.size() && meshes[i].Image.OrEmpty() == first.Image.OrEmpty() && meshes[i].Z == first.Z; ++i) {
      text += u"(" + FormatFloat(meshes[i].X).str() + u"," + FormatFloat(meshes[i].Y).str() + u")";
    }
  }
  return String(std::move(text));
}

void IApplication::SpareTimeLoader() {
  if (!Config::FAST_LOADER) return;
  std::shared_ptr<FormStackServices> m = GetFormManager();
  const int32_t fps = m ? m->GetTargetFps() : 0;
  if (fps <= 0) return;
  const int64_t frame = 1000 / fps;
  const int64_t half = frame / 2;
  int64_t window = ShellClock::Now();
  // Each turn sleeps at least 1 ms: a clock that stands still ends the loop
  // after a frame's worth of turns.
  for (int64_t turn = 0; turn < frame && ShellClock::Now() - measureCPUTime_ < frame; ++turn) {
    java::lang::JThread::Sleep(1);
    if (ExecuteUIMethods() > 0) {
      window = ShellClock::Now();
    } else if (ShellClock::Now() - window >= half) {
      break;
    }
  }
}

bool IApplication::IsRendering() const { return rendering_ || Offscreen::IsRendering(); }

void IApplication::HostPreRender() { renderBeginTime_ = ShellClock::Now(); }

void IApplication::HostFocus(bool focus) {
  if (bootError_) return;
  try {
    if (Config::STAGE_EDITOR) {
      // In the editor a browser's focus change is a pause change, and a
      // focus loss is ignored.
      if (openBrowsing_) HostPause(!focus);
      if (!focus) return;
    }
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
      Online()->ScheduleNotifications();
      Plugin()->SetNotificationBackground(true);
      RaiseEvent(*this, AppEventType::Hidden);
      if (auto m = GetFormManager()) {
        m->SuspendForms();
        m->Deactivate();
      }
      OnSuspend();
    } else {
      Online()->CancelNotifications();
      Plugin()->SetNotificationBackground(false);
      RaiseEvent(*this, AppEventType::Resume);
      Online()->DispatchPageView();
      if (auto m = GetFormManager()) m->ResumeForms();
      if (Online()->IsOpendLoginPage()) Online()->ResumeAccount();
      OnResume();
      StartAsyncConnectThread();
      util::ClockTime::UpdateServerTime();
      // Old hosts on some devices come back without sound.
      if (!util::StageUtil::CheckStageVersion(AUDIO_RESUME_VERSION) && Plugin()->IsDeviceSoundStopOnResume()) {
        Host()->ResetAudioOutput();
      }
    }
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (...) {
    LogAndRethrow();
  }
}

void IApplication::HostQuit() {
  try {
    Online()->ScheduleNotifications();
    Plugin()->SetNotificationBackground(true);
    RaiseEvent(*this, AppEventType::Exit);
    XboxManager::Finish();
    OnDestroy();
    Plugin()->Finish();
    // (The plugin's finish also ends the editor's dialog tool still running.)
    if (ActionReplay::ActiveMode() == ActionReplay::Modes::Record) {
      ActionReplay::WriteRecording();
      Dialog dialog(Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ");
      dialog.SetText(u"リプレイが記録されました。\nフォルダを開きますか？");
      if (dialog.Show() == Dialog::BUTTON_YES) {
        Host()->OpenFolder(String::FromUtf8(ActionReplay::ReplayFolder().string()));
      }
    }
    io::PreferenceStore::Instance()->DeleteKey(ActionReplay::PREF_RECORD);
    ActionReplay::Restore();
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
  Online()->Finish();
  util::ClockTime::Destroy();
}

bool IApplication::TerminateCheck(bool force) {
  if (!force && splash_ && Config::IsXbox()) return false;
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
  if (Config::DEBUG) util::Log::Print(FailureText(e));
  // Without the framework's own dialogs the platform's modal dialog tells
  // the player first. Where it cannot show (no window, no message boxes) it
  // answers at once, so the error screen follows in every case: the player
  // reads what went wrong in the window before the application quits.
  if (!Config::GUI_DIALOG) {
    Dialog dialog(Dialog::DIALOG_ERROR, u"ｴﾗｰ");
    dialog.SetText(FailureText(e));
    dialog.Show(nullptr);
  }
  bootError_ = std::move(e);
}

void IApplication::Deactivate() {
  if (auto m = GetFormManager()) m->Deactivate();
}

void IApplication::Gameover() {
  std::shared_ptr<FormStackServices> m = GetFormManager();
  // Consoles cannot end themselves: they show the restart notice.
  if (m && (Config::IsConsole() || Config::IsXboxConsole()) &&
      Service<LibraryScreenServices>::Get()->PushGameoverScreen()) {
    return;
  }
  Terminate();
}

void IApplication::InitGUI(float scale) { GuiOverlay::Instance().InitGUI(scale); }

}  // namespace ardel::stage::ui
