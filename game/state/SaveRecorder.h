// The save engine beneath AppData: immediate saves run at once on the UI
// thread under the recorder's monitor and its lock; reserved saves wait for
// the frame loop's forced release of the lock at the end of its pass. The
// recorder lock is re-entrant and owned by one thread at a time; the form
// stack takes it for every update pass through SaveRecorderServices.
//
// The packing entry for callers that pass a container and a packing routine
// packs on the calling thread and hands the record over at once (this game
// never starts a background save).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/base/Array.h"
#include "framework/form/services/SaveRecorderServices.h"
#include "framework/io/serial/PropertyBase.h"

namespace ardel::game {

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
 public:
  using PackMethod = std::function<ByteArray(int32_t id)>;
  using PreSaveMethod = std::function<void()>;
  using PostSaveMethod = std::function<void(const ByteArray& save)>;
  using PrePackMethod = std::function<void()>;
  using PostPackMethod = std::function<void(const Array<ByteArray>& data)>;

  explicit SaveRecorder(bool existAutoSave);

  // immediate: saves now (on the UI thread, waiting when called elsewhere);
  // otherwise reserves a save of that kind for the next forced unlock.
  void SaveGame(bool autoSave, bool immediate);
  // Writes the system save (on the UI thread, under the monitor).
  void SaveSystem();

  void Lock() override;
  void Unlock(bool forced) override;
  void Unlock() { Unlock(false); }

  // Packs every blob of `property` with packMethod and hands its binary form
  // to postSaveMethod, on the calling thread; the property keeps its blobs.
  void SaveGame(bool autoSave, stage::util::PropertyBase& property, const PackMethod& packMethod,
                const PreSaveMethod& preSaveMethod, const PostSaveMethod& postSaveMethod,
                const PrePackMethod& prePackMethod, const PostPackMethod& postPackMethod, bool log);
  // No background save runs: nothing to stop.
  void CancelAutoSave() {}
  bool IsAutoSaving() const { return false; }

  // Whether a save of that kind (0 manual, 1 auto) is reserved.
  bool IsReserved(int32_t index) const { return saveReserve_[static_cast<size_t>(index)]; }
  // The depth of the lock (0: free).
  int32_t LockDepth() const;

 protected:
  virtual void OnSaveGame(bool autoSave) = 0;
  virtual void OnSaveSystem() = 0;
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}

 private:
  void SaveGameNow(bool autoSave, bool immediate);

  std::array<bool, 2> saveReserve_{false, false};
  mutable std::mutex lockGuard_;
  std::thread::id lockThread_;
  int32_t lockThreadCount_ = 0;
  std::recursive_mutex SaveGame_lock;
  bool existAutoSave_;
};

}  // namespace ardel::game
