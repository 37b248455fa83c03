// The application shell: the one object the engine host drives. The host's
// creation, start, frame, after-frame, GUI-event, focus, pause and quit calls
// become the life-cycle slots below in a fixed order; work queued from other
// threads runs on the UI thread (the thread that created the shell), update
// tasks run in the frame's update step, and start-up failures show the boot
// error screen before the application quits.
//
// What the lower areas need of it is declared in
// framework/io/services/UiThreadServices.h and ApplicationServices.h; the
// shell implements both and installs itself when it records its UI thread
// (RecordUiThread). The calls themselves are made as
// framework/io/runtime/UiThread.h and ApplicationCalls make them; the static
// members here are the shell's facade for them. The host is reached through
// framework/app/services/HostServices.h, the form stack through
// framework/app/services/FormStackServices.h.
#pragma once

#include <any>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/app/ShellLanguageHost.h"
#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Array.h"
#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"
#include "framework/io/reflect/Assembly.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/CommonControl.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/UiThreadServices.h"

namespace ardel {
class FieldTable;
}

namespace ardel::stage::ui {

class Handler;
class Image;
class ResourceManager;
class Routine;
class SplashScreen;
class WebFormRequest;

class IApplication : public ApplicationServices, public UiThreadServices {
 public:
  // A unit of UI work that answers an object. RunOnUiThread takes any
  // callable; its answer type is the callable's own.
  using UIMethod = std::function<std::any()>;
  using WaitMethod = std::function<bool()>;
  // A handler of the per-frame Updated event; registrations compare by the
  // handler object's identity.
  using UpdatedHandler = std::shared_ptr<const std::function<void(IApplication&)>>;

  // The single shell object, set when the application starts.
  static inline std::atomic<IApplication*> instance{nullptr};
  static IApplication* GetCurrentApp() { return instance.load(); }

  // Set by every update; animation steppers advance only while it is set.
  static inline std::atomic<bool> commonFramesUpdate_{true};
  // When false the terminate check never ends the application.
  static inline std::atomic<bool> TerminateCheckEnable{true};
  // How long the boot error screen shows before the application quits.
  static constexpr int64_t BOOT_ERROR_MILLIS = 3001;
  // The controller holds of the frame's shortcuts: L or ZL on the title for
  // the support screen, ZL and ZR in debug builds.
  static constexpr int64_t SUPPORT_HOLD_MS = 4001;
  static constexpr int64_t DEBUG_HOLD_MS = 401;
  // How often the display metrics are read again.
  static constexpr int64_t DISPLAY_METRICS_MS = 1001;
  static constexpr int32_t KEYCODE_KEYPAD_PLUS = 270;
  // Drawing limited to the game area inside a wider screen (the clip's
  // display coordinates and the plugin read it); setting it lays the
  // surfaces out again.
  static bool IsScreenLimit() { return screenLimit_.load(); }
  static void SetScreenLimit(bool limit);

  ~IApplication() override;
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;

  // ---- life-cycle slots (empty unless said) ----
  virtual void OnAwake() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnRestart() {}
  virtual void OnStop() {}
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  virtual void OnDestroy() {}
  // The form stack: the installed form manager, or none.
  virtual std::shared_ptr<FormStackServices> GetFormManager() { return Service<FormStackServices>::Installed(); }
  // Builds or rescales the fallback overlays' styles for `scale`.
  virtual void InitGUI(float scale);
  // The game module's settings class laid over the framework's at creation
  // (none: the framework's defaults).
  virtual const FieldTable* ConfigType() const { return nullptr; }

  // ---- host entry points (UI thread) ----
  void HostCreate();
  void HostStart();
  void HostFrame();
  void HostAfterFrame();
  // One GUI event; `repaint` for the frame's repaint, `pointer` for a mouse
  // press, drag or release.
  void HostGuiEvent(bool repaint, bool pointer = false);
  void HostPreRender();
  void HostFocus(bool focus);
  void HostPause(bool pause);
  void HostQuit();
  // A stepped run's settling after each frame: runs the UI thread's queue
  // until the background work (BackgroundWork) has ended, at most a minute.
  void HostSettle();
  // The rest of a paced frame, `millis` ms: the UI thread's queue is served
  // as work comes (1 ms steps), so a worker waiting on the UI thread is not
  // held until the next frame. Nothing runs during the splash, after a boot
  // failure or once the application ends.
  void HostIdle(int64_t millis);

  // ---- ending ----
  // Ends the framework once: aborts the worker threads, finishes the forms,
  // raises Exit.
  void Terminate();
  // Ends the application when nothing is left to show (always with `force`).
  bool TerminateCheck(bool force);
  bool IsTermination() const { return termination_.load(); }
  // A fatal error: the error dialog, then Terminate.
  void Error(std::exception_ptr e);
  // A failure during creation or start: the error screen for
  // BOOT_ERROR_MILLIS, then quit; without GUI_DIALOG the platform's error
  // dialog shows first (where it cannot, the screen is what the player reads).
  void BootError(std::exception_ptr e);
  bool HasBootError() const { return static_cast<bool>(bootError_); }
  void Deactivate();
  // The game cannot go on: consoles show the restart notice, everything else
  // ends the application.
  void Gameover();
  // The configured package address.
  static String GetSourceURL();

  // ---- state ----
  int32_t GetTotalFrames() const { return totalFrames_.load(std::memory_order_relaxed); }
  static int32_t TotalFrames() {
    IApplication* a = instance.load();
    return a ? a->totalFrames_.load(std::memory_order_relaxed) : 0;
  }
  bool Visibe() const { return visible_.load(); }
  bool HasWindowFocus() const { return isFocus_; }
  bool Focus() const { return visible_.load() && isFocus_; }
  bool IsPause() const { return isPause_; }
  // A GUI event is being handled, or an off-screen layer is composing.
  bool IsRendering() const;
  bool IsUpdating() const { return update_; }
  // A pending pickup of the host's screenshot file, and the window being
  // resized (its captured picture is shown meanwhile).
  void SetCaptureStart(bool start) { captureStart_ = start; }
  bool IsCaptureStart() const { return captureStart_; }
  void SetSizing(bool sizing) { isSizing_ = sizing; }
  const std::shared_ptr<Image>& SizingCapture() const { return sizingCapture_; }
  // The diagnostics texts written after a repaint.
  static String DrawCallLogText(const std::map<String, int32_t>& calls);
  static String MeshLogText(std::vector<util::Log::MeshLog> meshes);
  int64_t GetRenderTime() const { return renderTime_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  // Set by the canvas when it opens a browser.
  bool openBrowsing_ = false;

  // ---- start-up options ----
  // Whether creation sets the translate switch from the build settings and
  // the start brings up the translator's language settings and packs. The
  // desktop host's start-up turns it on; a shell driven by other hosts runs
  // without the translator's start-up.
  void SetLanguageStartup(bool start) { languageStartup_ = start; }
  bool IsLanguageStartup() const { return languageStartup_; }
  // The host stands in for the editor (the desktop's --editor): the settings
  // keep STAGE_EDITOR on over the game's, so the developer's tools (the
  // input recorder and its replays) work. Before HostCreate.
  void SetEditorHost(bool editor) { editorHost_ = editor; }
  // The host asks for the development configuration (the desktop's
  // --debug): DEBUG is on over the game's setting. Before HostCreate.
  void SetDebugHost(bool debug) { debugHost_ = debug; }

  // ---- UI-thread and update queues ----
  // See UiThread::CheckUiThread.
  static bool CheckUiThread() { return UiThread::CheckUiThread(); }
  // See UiThread::RunOnUiThread.
  template <class F>
  static std::invoke_result_t<F&> RunOnUiThread(F method, bool wait) {
    return UiThread::RunOnUiThread(std::move(method), wait);
  }
  // Runs the queued tasks on the UI thread, first queued first, including
  // tasks queued meanwhile; a failing task does not stop the draining (its
  // failure goes to a waiting caller, and is logged with PRINT). Answers how
  // many tasks ran without failure.
  int32_t ExecuteUIMethods();
  // Inside the update step runs `action` at once (true); otherwise queues it
  // for the next update step (false). UI thread only.
  bool RunOnUpdate(std::function<void()> action);
  // Runs the update tasks; a failing one is raised on and leaves the rest
  // for the next frame.
  int32_t ExecuteUpdateMethods();
  // Waits until `cond` holds (true) or `timeout` ms pass (false; 0 or less:
  // no limit), sleeping `interval` ms between looks; on the UI thread the UI
  // queue keeps draining meanwhile.
  bool Wait(const WaitMethod& cond, int64_t interval, int64_t timeout);
  bool IsWaiting() const { return isWaiting_.load(); }
  // Sleeps `ms` in slices of at most 50 ms.
  static void Sleep(int32_t ms);
  void AddUpdatedEvent(const UpdatedHandler& handler);
  void RemoveUpdatedEvent(const UpdatedHandler& handler);
  Handler& GetHandler();

  // ---- data folder ----
  static String GetDataPath() { return ApplicationCalls::GetDataPath(); }
  // Copies `src` with its files and subfolders into `dst`; nothing when
  // `src` does not exist.
  static void CopyDirectory(const String& src, const String& dst);

  // ---- screen and device queries ----
  float GetScaleRatioOf(bool forceAuto) const { return ScaleRatio(forceAuto); }
  void SetScaleRatio(float ratio) { fixedScaleRatio_ = ratio; }
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  void SetResolutionScaleRatio(float ratio);
  void SetResolutionScaleMax(float ratio) { resolutionScaleMax_ = ratio; }
  void UpdateResolution();
  bool IsResolutionChanging() const { return changeResolution_; }
  int32_t ChangeResolutionWidth() const { return changeResolutionWidth_; }
  int32_t ChangeResolutionHeight() const { return changeResolutionHeight_; }
  float GetHalfResolutionScaleRatio() const;
  int32_t GetWidth() const;
  int32_t GetHeight() const;
  int32_t GetWidth2() const;
  int32_t GetHeight2() const;
  void SetViewport(int32_t w, int32_t h) { viewportWidth_ = w, viewportHeight_ = h; }
  Array<int32_t> GetViewport();
  bool IsSide() const;
  int32_t GetOrientation() const;
  int32_t GetBattery() const;
  bool IsBatteryCharging() const;
  void SetOrientation(int32_t orientation);
  bool IsAutoOrientation() const { return autoOrientation_; }
  void ResetOrientation() { SetOrientation(defaultOrientation_); }
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool check) { (void)check; }
  // The plugin's tablet answer, asked once.
  bool IsTablet() const;
  // The plugin's system-bar height, asked once.
  int32_t GetSystemBarHeight() const;
  String GetPackageName() const;
  String GetAdvertisingId() const { return advertisingId_; }
  // The mouse position while the desktop store build's last input was the
  // mouse, else Point::Null.
  static type::Point GetMouseCursor();
  static void SetMouseCursor(const type::Point& p);
  // The framework's own resource pack (none before it is loaded).
  static std::shared_ptr<ResourceManager> GetResource();
  // The whole file at `path`; none when there is no such file.
  static ByteArray LoadBytes(const String& path);
  static void SetCommonControl(const CommonControl& control) { ApplicationCalls::GetCommonControl() = control; }
  // Set once a portrait screen grew taller than the portrait size recorded
  // at the start while not in native full screen.
  bool IsIllegalHiddenStatusBar() const { return isIllegalHiddenStatusBar_; }
  Array<String> GetLaunchArguments();
  // Splits a launch text into arguments (spaces and ideographic spaces
  // separate, double quotes group and may give an empty argument).
  static Array<String> ParseLaunchArguments(const String& text);
  bool TouchOffset() const { return touchOffset_; }
  // Editor switches kept in the preferences (false outside the editor): the
  // rectangle paint tool ("DEVCMD_PAINTMODE" "on", decided once) and the
  // time skip ("DEVCMD_TIMESKIP", on unless set otherwise).
  static bool IsPaintModeEnable();
  static bool IsTimeSkipEnable();
  // The meta keys (shift and control as soft keys): "DEVCMD_METAKEY", on
  // unless set otherwise; always on outside the editor.
  static bool IsMetaKeyEnable();
  // Forgets the paint-mode decision: the next ask reads the preference again.
  static void ForgetPaintMode() { isPaintModeEnableResult_.store(-1); }
  // Whether the canvas may make its banner ad view.
  static void SetReadyAd(bool ready) { readyAd_.store(ready); }
  static bool GetReadyAd() { return readyAd_.load(); }
  static String GetProperty(const String& key) { return ApplicationCalls::GetProperty(key); }

  // ---- runtime permissions (framework/app/ApplicationPermissions.cpp) ----
  enum class Permissions : int32_t { WRITE_EXTERNAL_STORAGE = 0 };
  // For a refusal, answering true asks for the error explanation.
  using OnRequestPermissionResult = std::function<bool(bool)>;
  struct RequestPermissionRecord {
    String name_;
    bool reboot_ = false;
    bool alwaysReboot_ = false;
    OnRequestPermissionResult method_;
  };
  // The full permission name; an unknown code gives the empty text.
  static String GetPermissionName(int32_t permission);
  void RequestPermission(int32_t permission, const String& message, bool reboot, OnRequestPermissionResult method);
  void RequestPermission(const String& permissionName, const String& message, bool reboot,
                         OnRequestPermissionResult method);
  // The system's answers.
  void OnPermit(const String& permissionName);
  void OnNotPermit(const String& permissionName);
  static void ShowPermissionError(const String& permissionName, const String& message);
  String GetLastPermitPermissionName();
  String GetLastNotPermitPermissionName();

  // The start-up splash while it shows (desktop store builds), else none.
  const std::shared_ptr<SplashScreen>& Splash() const { return splash_; }

  // ---- outbox sender and server procedures (framework/app/ApplicationServerProc.cpp) ----
  static constexpr double TIMEOUT_SEC = 10.0;
  // Starts the sender thread when the online client is logged in, has
  // queued requests and no sender runs yet.
  void StartAsyncConnectThread();
  // The sender's body: sends the outbox, then saves the service record on
  // the UI thread.
  void ExecuteAsyncConnectMethod();
  bool IsAsyncConnectRunning() const;
  // Waits for the last sender thread to end (termination and tests).
  void JoinAsyncConnectThread();
  // Posts the keys as "keyword1".."keywordN" to `url`; the routine ends when
  // the reply is in or TIMEOUT_SEC passed. `ret_` takes the reply, the empty
  // text after a network error, and keeps its value after a time-out.
  std::shared_ptr<Routine> DoProcOnSrv(const String& url, const Array<String>& keys);
  // Waits for `request` at most `timeout` seconds of the shell's clock;
  // past that it logs "TimeOut" to the host's debug log (the request goes on).
  static std::shared_ptr<Routine> CheckTimeOut(std::shared_ptr<WebFormRequest> request, double timeout);
  // `ret_` of the application instance (empty without one).
  static String GetRetOfSrvProc();
  // Resumes `routine` once in every frame's update step, after OnUpdate,
  // until it ends. UI thread.
  void StartRoutine(std::shared_ptr<Routine> routine);
  // One step of every started routine; ended ones are dropped. A failing
  // routine is dropped and its failure raised on.
  void ResumeRoutines();
  int32_t RunningRoutines() const { return static_cast<int32_t>(routines_.size()); }

  // ---- facade of the lower areas' calls ----
  static Assembly GetEntryAssembly() { return ApplicationCalls::GetEntryAssembly(); }
  static float GetScaleRatio(bool forceAuto) { return ApplicationCalls::GetScaleRatio(forceAuto); }
  static CommonControl& GetCommonControl() { return ApplicationCalls::GetCommonControl(); }

  // UiThreadServices: the recorded UI thread (never before RecordUiThread)
  // and the queue.
  bool OnUiThread() override;
  void Enqueue(std::shared_ptr<UiTask> task) override;

  String DataPath() const override { return dataPath; }
  // The application's data folder, chosen during creation.
  String dataPath;

 protected:
  IApplication();

  // Makes the calling thread the UI thread and this object the instance and
  // the installed shell services.
  void RecordUiThread();
  // Counts the shell as created without running the creation (test shells).
  void MarkCreated() { created_.store(true); }
  // The writable data folder of this host (the desktop data folder).
  virtual String ChooseDataPath();

  // The host's answers.
  Assembly EntryAssembly() const override = 0;
  String Property(const String& key) const override;
  float ScaleRatio(bool forceAuto) const override;

 private:
  static std::shared_ptr<HostServices> Host() { return Service<HostServices>::Get(); }
  void MainUpdate();
  void TrackPortraitSize();
  // The frame's controller shortcuts; true when the frame ends there.
  bool ControllerShortcuts();
  void PickUpCapture();
  void DrawFrame();
  void DrawSizingCapture();
  void LogDrawDiagnostics();
  void SpareTimeLoader();
  void RaiseUpdated();
  void RunFrameHook();
  void ShowFatalDialog(const std::exception_ptr& e, bool terminateAfter);

  std::optional<RequestPermissionRecord> TakePermissionRecord(const String& name);
  void RemoveFormsAndTerminate();
  std::mutex permissionLock_;
  mutable std::mutex asyncConnectLock_;
  std::shared_ptr<java::lang::JThread> ExecuteAsyncConnectThread_;
  // The last sender started, kept so that it can be joined after it cleared
  // ExecuteAsyncConnectThread_.
  std::shared_ptr<java::lang::JThread> lastAsyncConnectThread_;
  String ret_ = String::Empty();
  std::shared_ptr<SplashScreen> splash_;
  std::vector<std::shared_ptr<Routine>> routines_;
  static constexpr size_t kRoutineRoom = 64;
  // ResumeRoutines' lists, kept for their storage, and whether it runs.
  std::vector<std::shared_ptr<Routine>> routinesRunning_, routinesKept_;
  bool resumingRoutines_ = false;
  std::vector<RequestPermissionRecord> requestPermissionTable_;
  String lastPermitPermissionName_ = String::Empty();
  String lastNotPermitPermissionName_ = String::Empty();
  std::shared_ptr<java::lang::JThread> uiThread_;
  std::mutex lockUITask_;
  std::deque<std::shared_ptr<UiTask>> uiMethodTasks_;
  std::deque<std::shared_ptr<UiTask>> updateMethodTasks_;
  std::atomic<bool> isWaiting_{false};
  std::atomic<std::shared_ptr<const std::vector<UpdatedHandler>>> updated_;
  std::unique_ptr<Handler> handler_;
  std::shared_ptr<ShellLanguageHost> languageHost_ = std::make_shared<ShellLanguageHost>();

  std::atomic<bool> created_{false};
  std::atomic<bool> termination_{false};
  std::atomic<bool> visible_{false};
  bool isFocus_ = false;
  bool isPause_ = false;
  // Read by the loader's threads (the texts' frame stamp) while the main
  // thread counts it.
  std::atomic<int32_t> totalFrames_{0};
  bool update_ = false;
  bool rendering_ = false;
  bool languageStartup_ = false;
  bool editorHost_ = false;
  bool debugHost_ = false;
  static inline std::atomic<bool> screenLimit_{false};
  static inline std::atomic<int32_t> isPaintModeEnableResult_{-1};
  static inline std::atomic<bool> readyAd_{true};
  int32_t delayQuitFrames_ = 0;
  std::exception_ptr bootError_;
  int64_t bootErrorBeginTime_ = -1;
  int64_t measureCPUTime_ = 0;
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int32_t lastScreenHeight_ = 0;
  bool touchOffset_ = false;
  String platform_;
  bool updatePortraitSize_ = true;
  std::array<int32_t, 2> portraitSize_{0, 0};
  bool isIllegalHiddenStatusBar_ = false;
  bool updateAdvertisingId_ = false;
  String advertisingId_ = String::Empty();
  int64_t lastUpdateDisplayMetrics_ = 0;
  int64_t beginJoystickTime_ = 0;
  bool captureStart_ = false;
  bool isSizing_ = false;
  std::shared_ptr<Image> sizingCapture_;
  int32_t defaultOrientation_ = 0;
  int32_t orientation_ = -1;
  bool autoOrientation_ = false;
  mutable int32_t isTabletResult_ = -1;
  mutable int32_t systemBarHeightResult_ = -1;
  static inline type::Point mouseCursor_{0, 0, 0, true};

  float fixedScaleRatio_ = NAN;
  float resolutionScaleRatio_ = 100.0f;
  float resolutionScaleMax_ = NAN;
  bool changeResolution_ = false;
  int32_t changeResolutionWidth_ = 0;
  int32_t changeResolutionHeight_ = 0;
  float changeResolutionScaleRatio_ = 100.0f;
  int32_t resolutionChangedWait_ = 0;
  int32_t viewportWidth_ = 240;
  int32_t viewportHeight_ = 240;
  Array<int32_t> viewport_ = Array<int32_t>(2);
  Array<String> launchArguments_;
};

}  // namespace ardel::stage::ui
