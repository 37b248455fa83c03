// The save engine beneath AppData: immediate saves run at once on the UI
// thread under the recorder's monitor and its lock; reserved saves wait for
// the frame loop's forced release of the lock at the end of its pass. The
// recorder lock is re-entrant and owned by one thread at a time; the form
// stack takes it for every update pass through SaveRecorderServices.
//
// The background save, for callers that pass a container and a packing
// routine, packs the blobs on a thread of its own while the game goes on and
// proves what it packed one consistent state: either a packing during which
// no frame pass started, or two packings that agree, the blobs that kept
// changing packed again while the frame loop is held. With auto false (or
// while the application terminates) it packs on the calling thread. This game
// itself never starts a background save.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/form/services/SaveRecorderServices.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/PropertyBase.h"

namespace ardel::game {

// The frame loop as the background save sees it. The default is the form
// manager's; tests stand in their own. Forms are compared by identity only.
class AutoSaveFrameLoop {
 public:
  virtual ~AutoSaveFrameLoop() = default;
  // Waits until the loop has finished a pass; false when it gives up.
  virtual bool WaitLateUpdate() = 0;
  // Holds the loop before its next pass; Unlock answers how long it waited (ms).
  virtual void LockUpdate() = 0;
  virtual int64_t UnlockUpdate() = 0;
  // The start time of the loop's last update pass.
  virtual int64_t UpdateStartTime() = 0;
  // The top form (none when the stack is empty) and the number of forms.
  virtual const void* TopForm() = 0;
  virtual int32_t FormsNum() = 0;
  // The forms whose process mode is neither init nor finish.
  virtual std::vector<const void*> LiveForms() = 0;
  // Whether the application is terminating.
  virtual bool IsTerminating() = 0;
  // The form manager's loop.
  static std::shared_ptr<AutoSaveFrameLoop> FormManagerLoop();
};

// The background save's statistics.
struct AutoSaveLogData {
  int64_t LockTotalTime = 0;  // ms
  int64_t LockTime = 0;       // ms
  int32_t TryCount = 0;
  std::vector<int32_t> DataIds;  // blob ids in packing order
  std::vector<int32_t> DataMis;  // per position of DataIds, how often that blob was found changed
};

class SaveRecorderBase : public stage::form::SaveRecorderServices {
 public:
  SaveRecorderBase();
  ~SaveRecorderBase() override;
  SaveRecorderBase(const SaveRecorderBase&) = delete;
  SaveRecorderBase& operator=(const SaveRecorderBase&) = delete;

  // The recorder made last (none once it is gone).
  static SaveRecorderBase* GetInstance() { return objectInstance_.load(); }

 private:
  static inline std::atomic<SaveRecorderBase*> objectInstance_{nullptr};
};

class SaveRecorder : public SaveRecorderBase {
  std::atomic<bool> readOnlyStart_{false};

 public:
  using PackMethod = std::function<ByteArray(int32_t id)>;
  using PreSaveMethod = std::function<void()>;
  using PostSaveMethod = std::function<void(const ByteArray& save)>;
  using PrePackMethod = std::function<void()>;
  using PostPackMethod = std::function<void(const Array<ByteArray>& data)>;

  explicit SaveRecorder(bool existAutoSave);
  // Stops a running background save. A class whose hooks the background
  // thread calls (PreSaveGame, PostSaveGame) cancels it in its own destructor.
  ~SaveRecorder() override;

  // immediate: saves now (on the UI thread, waiting when called elsewhere);
  // otherwise reserves a save of that kind for the next forced unlock.
  void SaveGame(bool autoSave, bool immediate);
  // Writes the system save (on the UI thread, under the monitor).
  void SaveSystem();
  // A start on a data folder that cannot be written (the boot found it so):
  // the system save's writes are still tried, and one that fails is logged
  // instead of ending the session (the game saves nothing, but runs). The
  // game saves' failures are reported by their callers as always.
  void SetReadOnlyStart(bool on) { readOnlyStart_.store(on); }
  bool ReadOnlyStart() const { return readOnlyStart_.load(); }

  void Lock() override;
  void Unlock(bool forced) override;
  void Unlock() { Unlock(false); }

  // The background save. With autoSave false, or while the application
  // terminates: packs every blob of `property` with packMethod and hands its
  // binary form to postSaveMethod on the calling thread; the property keeps
  // its blobs. Otherwise packs and hands over on the background thread (a
  // request while one runs makes that one start over with what it holds);
  // the property and the routines must stay valid until it has ended
  // (CancelAutoSave waits for that).
  void SaveGame(bool autoSave, stage::util::PropertyBase& property, const PackMethod& packMethod,
                const PreSaveMethod& preSaveMethod, const PostSaveMethod& postSaveMethod,
                const PrePackMethod& prePackMethod, const PostPackMethod& postPackMethod, bool log);
  // Stops a running background save and waits for its end.
  void CancelAutoSave();
  // A background save is still packing and the screen it started on is on top.
  bool IsAutoSaving();
  // Whether a background thread runs (packing or writing).
  bool IsAutoSaveRunning() const { return asRunning_.load(); }
  // The last background save's statistics (read once it has ended).
  const AutoSaveLogData& AutoSaveLog() const { return asLogData_; }
  // The frame loop the background save waits for (the form manager's unless set).
  void SetAutoSaveFrameLoop(std::shared_ptr<AutoSaveFrameLoop> loop) { asLoop_ = std::move(loop); }

  // Whether a save of that kind (0 manual, 1 auto) is reserved.
  bool IsReserved(int32_t index) const { return saveReserve_[static_cast<size_t>(index)]; }
  // The depth of the lock (0: free).
  int32_t LockDepth() const;

 protected:
  virtual void OnSaveGame(bool autoSave) = 0;
  virtual void OnSaveSystem() = 0;
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}
  // Shows the background save's report or failure (a toast, queued on the UI thread).
  virtual void ShowAutoSaveLog(const String& text);

 private:
  void SaveGameNow(bool autoSave, bool immediate);
  AutoSaveFrameLoop& Loop();
  void AutoSaveLoop();
  // Whether the loop runs again (a restart requested and no cancel); else the thread is over.
  bool AutoSaveRepeats();
  std::optional<stage::util::Property> MakeSaveData(const stage::util::PropertyBase& src);
  void WaitSaveForm();
  bool CheckSaveForm();
  bool IsBreak() const { return asCancel_.load() || asRedo_.load(); }

  std::array<bool, 2> saveReserve_{false, false};
  mutable std::mutex lockGuard_;
  std::thread::id lockThread_;
  int32_t lockThreadCount_ = 0;
  std::recursive_mutex SaveGame_lock;
  bool existAutoSave_;

  // The background save. asGuard_ guards the request (the property, the
  // routines, the forms) and the decision to end the thread.
  std::mutex asGuard_;
  stage::util::PropertyBase* asProperty_ = nullptr;
  PackMethod asPackMethod_;
  PreSaveMethod asPreSaveMethod_;
  PostSaveMethod asPostSaveMethod_;
  PrePackMethod asPrePackMethod_;
  PostPackMethod asPostPackMethod_;
  std::vector<const void*> asForms_;
  std::atomic<bool> asRedo_{false}, asCancel_{false}, asLog_{false}, asCheckSaveForm_{false}, asRunning_{false};
  std::thread asThread_;
  AutoSaveLogData asLogData_;
  std::shared_ptr<AutoSaveFrameLoop> asLoop_;
};

}  // namespace ardel::game
