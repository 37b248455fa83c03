// The save recorder: immediate and reserved saves, its re-entrant lock and
// the packing of a record on the calling thread.
#include "game/state/SaveRecorder.h"

#include <chrono>
#include <exception>

#include "framework/app/IApplication.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::game {

using stage::form::SaveRecorderServices;
using stage::util::Log;
using stage::ui::UiThread;

SaveRecorderBase::SaveRecorderBase() {
  objectInstance_.store(this);
  Service<SaveRecorderServices>::InstallUnowned(this);
}

SaveRecorderBase::~SaveRecorderBase() {
  Service<SaveRecorderServices>::Uninstall(this);
  SaveRecorderBase* self = this;
  objectInstance_.compare_exchange_strong(self, nullptr);
}

SaveRecorder::SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}

int32_t SaveRecorder::LockDepth() const {
  std::lock_guard<std::mutex> g(lockGuard_);
  return lockThreadCount_;
}

void SaveRecorder::Lock() {
  const std::thread::id me = std::this_thread::get_id();
  for (;;) {
    {
      std::lock_guard<std::mutex> g(lockGuard_);
      if (lockThreadCount_ <= 0 || lockThread_ == me) {
        lockThread_ = me;
        ++lockThreadCount_;
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SaveRecorder::Unlock(bool forced) {
  {
    std::lock_guard<std::mutex> g(lockGuard_);
    --lockThreadCount_;
    if (lockThreadCount_ < 1 || forced) {
      lockThreadCount_ = 0;
      lockThread_ = std::thread::id();
    }
  }
  if (!forced) return;
  for (int32_t i = 0; i < 2; ++i) {
    if (!saveReserve_[static_cast<size_t>(i)]) continue;
    saveReserve_[static_cast<size_t>(i)] = false;
    try {
      SaveGame(i == 1, true);
    } catch (const std::exception& e) {
      if (stage::Config::PRINT) Log::Error(String(u"reserved save failed"), &e);
    }
  }
}

void SaveRecorder::SaveGame(bool autoSave, bool immediate) {
  UiThread::RunOnUiThread([this, autoSave, immediate] { SaveGameNow(autoSave, immediate); }, true);
}

void SaveRecorder::SaveGameNow(bool autoSave, bool immediate) {
  {
    std::lock_guard<std::recursive_mutex> monitor(SaveGame_lock);
    if (!immediate) {
      saveReserve_[autoSave ? 1 : 0] = true;
      return;
    }
    Lock();
    try {
      if (!autoSave) CancelAutoSave();
      PreSaveGame();
      OnSaveGame(autoSave);
      PostSaveGame();
    } catch (...) {
      Unlock(false);
      throw;
    }
    Unlock(false);
  }
  if (stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp()) app->StartAsyncConnectThread();
}

void SaveRecorder::SaveSystem() {
  UiThread::RunOnUiThread(
      [this] {
        std::lock_guard<std::recursive_mutex> monitor(SaveGame_lock);
        OnSaveSystem();
      },
      true);
}

void SaveRecorder::SaveGame(bool autoSave, stage::util::PropertyBase& property, const PackMethod& packMethod,
                            const PreSaveMethod& preSaveMethod, const PostSaveMethod& postSaveMethod,
                            const PrePackMethod& prePackMethod, const PostPackMethod& postPackMethod, bool log) {
  (void)autoSave;
  (void)log;
  CancelAutoSave();
  const Array<ByteArray> kept = property.bins.Clone();
  try {
    if (preSaveMethod) preSaveMethod();
    if (prePackMethod) prePackMethod();
    const int32_t n = property.bins.IsNull() ? 0 : property.bins.Length();
    for (int32_t id = 0; id < n; ++id) property.bins[id] = packMethod(id);
    if (postPackMethod) postPackMethod(property.bins);
    if (postSaveMethod) postSaveMethod(property.ToByteArray());
  } catch (...) {
    property.bins = kept;
    throw;
  }
  property.bins = kept;
}

}  // namespace ardel::game
