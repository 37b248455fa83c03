// The form stack and its frame pass. One Execute per host frame finishes
// and initialises forms (on the calling thread, or on a background thread
// while a loading overlay is drawn), updates the top form as often as its
// rate asks and paces the frame; one OnDraw per repaint draws the stack
// bottom-up. Other threads reach the stack through Push and Pop (run on the
// UI thread while they wait), ChangeCurrentForm (parks the loop at the end
// of a pass), and the update lock.
//
// It also implements the shell's FormStackServices
// (framework/app/services/) and the capture services io declares
// (framework/io/services/FormManagerServices.h); Install makes a manager
// the singleton for both.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/base/Array.h"
#include "framework/base/JThread.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/io/services/FormManagerServices.h"

namespace ardel::stage::form {

class FormManagerBase : public FormManagerServices, public ui::FormStackServices, public FormModes {
 public:
  enum class CallMethodType : int32_t { Init = 0, Update = 1, Draw = 2, Resume = 3, Suspend = 4, Finish = 5 };
  using AsyncMethod = std::function<void(ui::Graphics&, int64_t)>;
  using FormRef = std::shared_ptr<FormBase>;

  FormManagerBase();
  ~FormManagerBase() override;

  // ---- capture ----
  // Asks for permission to write to shared storage, then photographs `view`
  // once for each capture entry ("<width>:<height>,<name suffix>"; without a
  // table the default one for the screen size): the loop paused, full screen
  // when `fullscreen`, the aspect set per entry, the host's screenshot read
  // back, fitted to the size and saved as PNG through the plugin (to shared
  // storage, or to its temporary capture folder when `saveToTmpDirectory`).
  // `method`, when given, then gets the saved files' paths on the UI thread.
  // A run ends with a toast on an error (a screenshot file that never
  // appears included) and always puts back the pause, the full-screen
  // state, the aspect ratio and the advert switch.
  virtual void Capture(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                       OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen);
  // Starts a run at once (caller on the UI thread).
  void Capture2(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen);
  bool IsCapturing() override { return capturing_.load(std::memory_order_acquire); }
  bool IsPaused() override { return IsPause(); }
  // The number the next temporary screenshot file takes.
  int32_t CaptureCount() const { return captureCount_.load(); }
  void CaptureCurrentSurface(const Array<String>& captureTables, OnCaptureCompleted method, bool saveToTmpDirectory,
                             bool fullscreen) override {
    Capture(surface::SurfaceManagerBase::CurrentSurface(), captureTables, std::move(method), saveToTmpDirectory,
            fullscreen);
  }
  // How long a run waits for a screenshot file, and how often it takes one
  // again before it gives up (tests shorten the wait).
  static inline std::atomic<int32_t> captureFileTimeoutMs_{5000};
  static constexpr int32_t CAPTURE_SCREENSHOT_TRIES = 3;
  // How often an entry is taken again for a screenshot below 100 × 100.
  static constexpr int32_t CAPTURE_SMALL_TRIES = 5;

  // The form manager singleton: the installed one, else a built-in one.
  static std::shared_ptr<FormManagerBase> GetInstance();
  // Installs a manager as the singleton (absent: back to the built-in one).
  static void Install(std::shared_ptr<FormManagerBase> manager);

  // ---- stack queries (loop thread) ----
  FormRef GetTopForm() const { return formStack_.empty() ? nullptr : formStack_.back(); }
  FormRef GetDownForm() const { return formStack_.empty() ? nullptr : formStack_.front(); }
  FormRef GetCurrentForm() const { return currentForm_ ? currentForm_ : GetTopForm(); }
  int32_t GetFormsNum() override { return static_cast<int32_t>(formStack_.size()); }
  // None while a background change edits the stack on its own thread.
  std::vector<ui::ComponentForm*> GetComponentForms() override {
    std::vector<ui::ComponentForm*> forms;
    CopyComponentForms(forms);
    return forms;
  }
  void CopyComponentForms(std::vector<ui::ComponentForm*>& out) override {
    out.clear();
    if (asyncRunning_.load(std::memory_order_acquire)) return;
    out.reserve(formStack_.size());
    for (const FormRef& f : formStack_) out.push_back(f.get());
  }
  // None while a background change edits the stack on its own thread.
  std::vector<std::shared_ptr<ui::FormServices>> GetFormServicesList() override {
    std::vector<std::shared_ptr<ui::FormServices>> forms;
    if (asyncRunning_.load(std::memory_order_acquire)) return forms;
    forms.assign(formStack_.begin(), formStack_.end());
    return forms;
  }
  FormRef GetForm(int32_t index) const { return formStack_.at(static_cast<size_t>(index)); }
  int32_t GetFormIndex(const FormRef& form) const;
  bool CheckUsable(const FormRef& form) const { return form && form->formProcMode_ != MODE_FINISH; }
  bool IsFormChanging() const override { return asyncRunning_.load(std::memory_order_acquire) || asyncChange_; }
  bool IsFrameSkipped() const { return frameSkipped_; }
  int32_t GetFps() const { return fps_; }
  int64_t GetUpdateStartTime() const { return updateStartTime_; }
  bool IsPause() const { return pause_; }
  bool IsSlow() const { return slow_; }
  bool IsWait() const { return wait_ > 0; }
  FormRef GetWaitForm() const { return wait_ > 0 ? waitForm_ : nullptr; }

  // ---- stack edits ----
  bool Push(const FormRef& form) { return Push(nullptr, form, false); }
  bool Push(const FormRef& position, const FormRef& form) { return Push(position, form, false); }
  bool Push(const FormRef& position, const FormRef& form, bool before);
  bool Pop() { return Pop(nullptr); }
  bool Pop(const FormRef& form);
  bool ChangeCurrentForm(const FormRef& form, bool async);
  void MoveToTop(const FormRef& form);
  void MoveToDown(const FormRef& form);
  // Finishes every form except the dialog forms.
  bool RemoveAllForms() override;
  // Pops the forms above the highest main window (never the bottom form).
  void RemoveAllDialogs();

  // ---- the frame ----
  bool Execute();
  void ExecuteInitAndFinish();
  bool CheckInitOrFinish() const;
  void StopAsyncThread();
  virtual bool DoMethod(const FormRef& form, CallMethodType method, ui::Graphics* g);
  void OnUpdated();

  // ---- rates and modes ----
  void SetTargetFps(int32_t fps) { tagFps_ = fps; }
  int32_t GetTargetFps() override;
  void SetPause(bool b) override;
  void FrameAdvance() override;
  void SetSlow(bool b);
  void Deactivate() override { endUpdateForm_ = nullptr; }
  // The touch pass outside the frame pass: the surfaces dispatch their
  // touches while no form is on the stack or the top form waits for its
  // update (MODE_PREUPDATE); then forms waiting to start or finish do.
  void DoTouchEvents();
  virtual void SetWait(int32_t frame);
  void ProcWait();
  virtual void OnWaitFinished() {}
  void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
  void StartVibrator(int32_t ms) { vibeTime_ = ms, vibeFlag_ = 1; }
  void StopVibrator() { vibeFlag_ = 0; }

  // ---- hooks ----
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void PreDraw() {}
  virtual void Drawn() {}
  virtual void OnProcessEvent(const ui::AppEvent& evt) { (void)evt; }
  virtual bool DoTerminationDialog();
  // The application's own question before the back key ends it: true when
  // it showed one, false to ask with the framework's dialog.
  virtual bool ShowOwnTerminationDialog() { return false; }
  virtual void Resume();

  // ---- drawing ----
  virtual void OnDraw();
  void Draw(ui::Graphics& g);
  // The floating components of every form, bottom form first, above all forms.
  void DrawFloatingComponents(ui::Graphics& g);
  void DrawAllForms() { drawall_ = true; }
  void DrawSkip() { drawskip_ = true; }
  bool IsDrawSkip() const { return drawskip_; }
  void SurfaceChanged() { surfaceChanged_ = true; }
  void SetPrintForm(const FormRef& form);
  void DrawPrintForm(ui::Graphics& g);
  // The desktop store build's background: the library pack's backdrop
  // sprite repeated at its own size over the whole screen.
  static void DrawDesktopBackground(ui::Graphics& g);
  // The loading overlay for a form's own use: the custom loading drawing
  // when set; otherwise the game area filled with `screenColor` (blended by
  // `screenAlpha` below 255, nothing at 0 or less), the rotating sprite and
  // `text` in white at the bottom right.
  void DrawLoading(ui::Graphics& g, int32_t screenAlpha, int32_t screenColor, const String& text);

  // ---- events and the back key ----
  static void ProcessEvent(ui::AppEventType type, std::vector<java::util::Object> args);
  void ProcessEvent(const ui::AppEvent& evt) override;
  bool ProcessBackKey(bool terminate) override;
  bool ProcessBackKey() { return ProcessBackKey(true); }
  void ShowTerminationDialog() { showTerminationDialog_ = true, endUpdateForm_ = nullptr; }
  bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
  bool IsTermination() const { return termination_.load(); }

  // ---- other threads ----
  void BeginSynchronize();
  void EndSynchronize() { requestSynchronize_.store(false, std::memory_order_release); }
  void LockUpdate();
  int64_t UnlockUpdate();
  bool WaitLateUpdate();

  // FormStackServices.
  std::shared_ptr<ui::FormServices> GetTopFormServices() override { return GetTopForm(); }
  std::shared_ptr<ui::FormServices> GetCurrentFormServices() override { return GetCurrentForm(); }
  bool IsWaiting() override { return IsWait(); }
  void SuspendForms() override;
  void ResumeForms() override;

 protected:
  // Shows a one-time toast (the first false answer of a form's life cycle).
  virtual void ShowToast(const String& text);
  // The loading overlay's sprite (sprite animation 2 of the application's
  // resources, the framework pack), at (x, y), scaled by `scale`, turned by
  // `degrees`; nothing while the pack is not loaded.
  virtual void DrawLoadingSprite(ui::Graphics& g, float x, float y, float scale, float degrees);
  bool OnLoopThread() const { return loopThread_.load() == std::this_thread::get_id(); }

 private:
  // The built-in overlay of a background change.
  void DrawChangeOverlay(ui::Graphics& g);
  struct NoInstall {};
  explicit FormManagerBase(NoInstall) {}

  // The surface manager's touch pass, when there is one.
  void DispatchTouches();
  void ClearGameSurfaceTouches();
  bool PassExecute();
  bool PassBody();
  // The save the online service reserved, tried three times.
  static void RunReservedSave(system::OnlineShellServices& online);
  void ExecuteInitAndFinishBody();
  int32_t UpdateCount(const FormRef& form);
  void PushEdit(const FormRef& position, const FormRef& form, bool before, bool synchronize);
  void PopEdit(const FormRef& form);
  void ShowCaptions(const FormRef& form);
  void ClearCaptions();
  void StopEverything();
  void ParkForOtherThreads();
  void Warn(const FormRef& form, const char16_t* what);
  bool Aborted() const { return java::lang::JThread::abort_.load(std::memory_order_acquire); }

  std::vector<FormRef> formStack_;
  // The stack as the repaint walks it (forms may leave the stack while they
  // draw); its room is kept from repaint to repaint, its references are not.
  std::vector<FormRef> drawForms_;
  bool drawingForms_ = false;
  // The same for the floating components drawn over the stack.
  std::vector<FormRef> floatForms_;
  FormRef currentForm_;
  bool resume_ = false;
  std::atomic<bool> termination_{false};
  bool pause_ = false;
  bool frameAdvance_ = false;
  bool slow_ = false;
  int32_t slowCount_ = 0;
  bool warning_ = false;
  int64_t updateStartTime_ = 0;
  int64_t endUpdateTime_ = 0;
  FormRef endUpdateForm_;
  int32_t frameRateBuf_ = 0;
  bool frameSkipped_ = false;
  int32_t tagFps_ = 0;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int32_t fps_ = 0;
  int32_t frameCount_ = 0;
  int32_t vibeTime_ = 0;
  int32_t vibeFlag_ = 0;
  bool asyncChange_ = false;
  std::atomic<std::shared_ptr<java::lang::JThread>> asyncThread_;
  // Set while the background change runs; the loop thread reads this flag,
  // never the thread handle, while the other thread may clear the handle.
  std::atomic<bool> asyncRunning_{false};
  std::mutex asyncExceptionLock_;
  std::exception_ptr asyncException_;
  int64_t asyncBeginTime_ = 0;
  AsyncMethod asyncMethod_;
  int32_t wait_ = 0;
  FormRef waitForm_;

  bool drawall_ = true;
  // The online service's update ran in this frame; the surfaces were laid out once.
  // The font the stack's drawing started with, set again before each form.
  ui::Font fontBuf_;
  bool serviceUpdate_ = false;
  bool surfaceInitialized_ = false;
  int64_t profilerTime_ = 0;
  // Per form ever made current: the online service's game-playing state.
  std::vector<std::pair<std::weak_ptr<FormBase>, bool>> formIsGame_;
  bool drawskip_ = false;
  bool softlabel_ = true;
  FormRef printForm_;
  bool surfaceChanged_ = false;
  bool showTerminationDialog_ = false;
  std::atomic<bool> notifiedExitEvent_{false};
  std::atomic<std::thread::id> loopThread_{};
  std::atomic<bool> requestSynchronize_{false};
  std::atomic<bool> synchronizing_{false};
  std::mutex lockUpdateLock_;
  std::atomic<bool> lockUpdate_{false};
  int32_t lockUpdateCount_ = 0;
  int64_t lockUpdateTime_ = 0;
  std::atomic<bool> waitLateUpdate_{false};

  friend struct CaptureRun;
  std::atomic<bool> capturing_{false};
  std::atomic<int32_t> captureCount_{0};
  // Cleared when the manager goes; a run's UI steps look at it first.
  std::shared_ptr<std::atomic<bool>> captureAlive_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<java::lang::JThread> captureThread_;
};

}  // namespace ardel::stage::form
