// The first form of the run. Its start brings the save store into shape
// (the system save loaded, restored from its backup when damaged, created
// on the first start; six records; missing slot summaries rebuilt), loads
// the boot screen's small packs and starts the loader thread, which loads
// the master archive, the four picture atlases (on a pool worker), the ten
// resource packs and the 71 master tables while the boot screen counts the
// steps. Then the title follows, or on the very first start the first-boot
// notice. A failure shows the error and ends the application.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::java::lang {
class JThread;
}

namespace ardel::game {

class SubFormBootSub;

class BootForm : public MyFormBase {
 public:
  static constexpr int32_t STATE_BOOT = 0, STATE_LOAD = 1, STATE_ERROR = 3, STATE_FINISH = 4;

  BootForm();
  ~BootForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  // While the first start's notice shows, the back key is the notice's (it
  // acknowledges it): no quit question.
  bool ProcessBackKey() override;
  String ToString() override;

  // The loader thread's body.
  void Run();
  // The load steps (on the loader thread).
  void Load();
  // The system save's recovery and the store's six records.
  void InitApp();
  void UpdateRecordStore();
  void Init2();
  void ChangeState(int32_t state);

  // The load steps expected: the tables, the packaged files less the four
  // the count leaves out, and the atlases when they are loaded.
  static int32_t LoadMax(bool loadAtlas);

  int32_t State() const { return state_.load(); }
  int32_t LoadCount() const { return loadCnt_.load(); }
  int32_t LoadMaxCount() const { return loadMax_.load(); }
  bool IsLoading() const { return loading_.load(); }
  const String& Error() const { return error_; }
  // What keeps the boot from writing the data folder, in a player's words
  // (the folder, what is wrong, what it means); empty when nothing. The
  // boot goes on without writing: the saves can still be read.
  String FolderProblem() const;
  // The player's words for a write into `folder` that failed with `e`.
  static String FolderProblemText(const std::string& folder, const std::exception& e);
  // How long the packs and the tables took to load, in milliseconds (a
  // measurement for the start-up's benchmarks and tests; -1 before).
  int64_t LoadMillis() const { return loadMillis_.load(); }
  // How long the picture atlases took, in milliseconds (the same kind of
  // measurement; -1 before, or without atlases).
  int64_t AtlasMillis() const { return atlasMillis_.load(); }
  // How long the loader paused between the end of the load and the title,
  // in milliseconds (-1 before it has).
  int64_t PauseMillis() const { return pauseMillis_.load(); }
  const std::shared_ptr<SubFormBootSub>& BootSub() const { return bootSub_; }

  // Ends the loader early (the program is quitting): the loader stops at its
  // next step, and until it has ended the UI thread keeps running the work
  // the loader hands over to it, so nothing of the boot outlives this call.
  // Nothing to do once the loader has ended.
  void EndLoader();

  // The loader's pause between the end of the load and the title: the
  // pause after loading, then five steps of the closing pause, which ends
  // at once when the decide key is pulsed. `sleep` sleeps one pause (false:
  // the program quits, and the pause ends); answers the milliseconds paused,
  // -1 when it ended for a quit.
  static int64_t ClosingPause(const std::function<bool(int32_t ms)>& sleep, const std::function<bool()>& decide);
  // The boot screen's steps due at `now` for the time base `base` (moved on
  // by the whole steps): 20 a second, at most 20 at once.
  static int32_t PacedSteps(int64_t& base, int64_t now);

  // The loader's pauses in milliseconds: after the load, and each of the
  // closing pause's steps (tests shorten them).
  static inline std::atomic<int32_t> loadPauseMs_{1000};
  static inline std::atomic<int32_t> bowStepMs_{50};

 private:
  void WaitLoader();
  // A pause of the loader that a quit ends early; false when it did.
  bool Pause(int32_t ms);
  // Runs one of the boot's writes of the store; a failure (a full disk, a
  // read-only folder, a file where the folder belongs) is kept as the
  // folder's problem and the boot goes on. Once there is one, later writes
  // are skipped. False when the write did not happen.
  bool BootWrite(const std::function<void()>& write);

  std::atomic<int32_t> state_{STATE_BOOT};
  // Reset by the loader thread when it changes the state, stepped by Update.
  std::atomic<int32_t> frame_{0};
  std::atomic<int32_t> bowWait_{0};
  std::atomic<int32_t> loadMax_{0};
  std::atomic<int32_t> loadCnt_{0};
  std::atomic<int64_t> loadMillis_{-1};
  std::atomic<int64_t> atlasMillis_{-1};
  std::atomic<int64_t> pauseMillis_{-1};
  String error_;
  String exceptionText_;
  std::shared_ptr<java::lang::JThread> th_;
  std::atomic<bool> loading_{false};
  // Set when the program quits while the loader runs.
  std::atomic<bool> cancel_{false};
  // Set by the UI thread when decide is pressed while loading; the loader's
  // closing pause reads it (the keys belong to the UI thread).
  std::atomic<bool> decided_{false};
  int64_t oldUpdateTime_ = 0;
  bool frameworkDialogShown_ = false;
  mutable std::mutex folderLock_;
  String folderProblem_;
  // Whether the folder's problem was told (the dialog before the title).
  bool folderTold_ = false;
  std::shared_ptr<SubFormBootSub> bootSub_;
};

}  // namespace ardel::game
