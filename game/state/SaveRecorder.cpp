// The save recorder: immediate and reserved saves, its re-entrant lock and
// the background save with its consistent packing.
#include "game/state/SaveRecorder.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"
#include "framework/base/BackgroundWork.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "game/state/Toast.h"

namespace ardel::game {

using stage::form::SaveRecorderServices;
using stage::ui::ShellClock;
using stage::ui::UiThread;
using stage::util::Log;
using stage::util::Property;

namespace {

// Every call fetches the form manager through GetInstance again and nothing is cached here, so the
// object holds no state of its own. TopForm and LiveForms hand out bare addresses for comparison,
// which keep no form alive.
class FormManagerFrameLoop : public AutoSaveFrameLoop {
 public:
  bool WaitLateUpdate() override { return stage::form::FormManagerBase::GetInstance()->WaitLateUpdate(); }
  void LockUpdate() override { stage::form::FormManagerBase::GetInstance()->LockUpdate(); }
  int64_t UnlockUpdate() override { return stage::form::FormManagerBase::GetInstance()->UnlockUpdate(); }
  int64_t UpdateStartTime() override { return stage::form::FormManagerBase::GetInstance()->GetUpdateStartTime(); }
  const void* TopForm() override { return stage::form::FormManagerBase::GetInstance()->GetTopForm().get(); }
  int32_t FormsNum() override { return stage::form::FormManagerBase::GetInstance()->GetFormsNum(); }
  std::vector<const void*> LiveForms() override {
    std::vector<const void*> out;
    const auto manager = stage::form::FormManagerBase::GetInstance();
    for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
      const auto form = manager->GetForm(i);
      // An empty slot counts as MODE_INIT, so the test below drops it along with forms not yet
      // started or already finished.
      const int32_t mode = form ? form->GetProcessMode() : stage::form::FormModes::MODE_INIT;
      if (mode != stage::form::FormModes::MODE_INIT && mode != stage::form::FormModes::MODE_FINISH) {
        out.push_back(form.get());
      }
    }
    return out;
  }
  bool IsTerminating() override {
    // With no current application the answer is false, so SaveGame then takes the background path
    // for an auto save.
    const stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp();
    return app && app->IsTermination();
  }
};

// A copy of the ints, longs, texts and nested properties (each copied the
// same way) with their own storage; no blobs.
Property CopyProperty(const Property& src) {
  // The bins of the copy stay unset; MakeSaveData fills them with the packed blobs once it accepts
  // a set.
  Property dst;
  dst.ints = src.ints.Clone();
  dst.lngs = src.lngs.Clone();
  dst.strs = src.strs.Clone();
  // A null pros array stays null in the copy, and a null entry inside the array stays null at its
  // index.
  if (!src.pros.IsNull()) {
    dst.pros = Array<std::shared_ptr<Property>>(src.pros.Length());
    for (int32_t i = 0; i < src.pros.Length(); ++i) {
      if (src.pros[i]) dst.pros[i] = std::make_shared<Property>(CopyProperty(*src.pros[i]));
    }
  }
  return dst;
}

String RecordNum(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// A null side never matches, not even another null. MakeSaveData relies on this: a blob whose pack
// failed counts as changed and is packed again.
bool SameBytes(const ByteArray& a, const ByteArray& b) {
  return !a.IsNull() && !b.IsNull() && a.Length() == b.Length() && ElementsEqual(a, b);
}

}  // namespace

std::shared_ptr<AutoSaveFrameLoop> AutoSaveFrameLoop::FormManagerLoop() {
  return std::make_shared<FormManagerFrameLoop>();
}

SaveRecorderBase::SaveRecorderBase() {
  // The recorder made last replaces the earlier one as the instance.
  objectInstance_.store(this);
  Service<SaveRecorderServices>::InstallUnowned(this);
}

SaveRecorderBase::~SaveRecorderBase() {
  Service<SaveRecorderServices>::Uninstall(this);
  SaveRecorderBase* self = this;
  // Clears the instance only if it is still this recorder. If A is made, then B, destroying A
  // leaves B in place. The local copy is needed because a failed exchange writes the current value
  // into its first argument.
  objectInstance_.compare_exchange_strong(self, nullptr);
}

SaveRecorder::SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}

// Destroying a std::thread that is still joinable terminates the program, so the thread is joined
// here, while the members it uses still exist.
SaveRecorder::~SaveRecorder() { CancelAutoSave(); }

int32_t SaveRecorder::LockDepth() const {
  std::lock_guard<std::mutex> g(lockGuard_);
  return lockThreadCount_;
}

// Polls until the lock is free or already belongs to the calling thread. Each Lock by the owner
// adds one level: two Locks need two plain Unlocks, or a single forced one.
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
    // Sleeps with lockGuard_ released, otherwise the owner could never get into Unlock.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A plain unlock drops one level. A forced one frees the lock at any depth, then runs the reserved
// saves, manual (0) before auto (1).
void SaveRecorder::Unlock(bool forced) {
  {
    std::lock_guard<std::mutex> g(lockGuard_);
    --lockThreadCount_;
    if (lockThreadCount_ < 1 || forced) {
      lockThreadCount_ = 0;
      lockThread_ = std::thread::id();
    }
  }
  // lockGuard_ is released by now. The saves below call Lock, which takes that same non-recursive
  // mutex.
  if (!forced) return;
  for (int32_t i = 0; i < 2; ++i) {
    if (!saveReserve_[static_cast<size_t>(i)]) continue;
    // Cleared before the save runs, so a save that throws is not tried again at the next forced
    // unlock, while a reservation made during the save is kept.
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
    // The monitor is recursive, so a save hook may itself save or reserve on the same thread.
    std::lock_guard<std::recursive_mutex> monitor(SaveGame_lock);
    if (!immediate) {
      saveReserve_[autoSave ? 1 : 0] = true;
      return;
    }
    Lock();
    try {
      // A manual save first stops the background save and waits for its end; an auto save leaves
      // it running.
      if (!autoSave) CancelAutoSave();
      PreSaveGame();
      OnSaveGame(autoSave);
      PostSaveGame();
    } catch (...) {
      // Gives back the level taken above before the exception goes on, or other threads would wait
      // in Lock for good.
      Unlock(false);
      throw;
    }
    Unlock(false);
  }
  // Reached only after an immediate save has succeeded, with monitor and lock released: a
  // reservation returns earlier and a failure throws.
  if (stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp()) app->StartAsyncConnectThread();
}

void SaveRecorder::SaveSystem() {
  UiThread::RunOnUiThread(
      [this] {
        // Only the monitor is taken here, not the recorder lock.
        std::lock_guard<std::recursive_mutex> monitor(SaveGame_lock);
        if (!readOnlyStart_.load()) {
          OnSaveSystem();
          return;
        }
        try {
          OnSaveSystem();
        } catch (const std::exception& e) {
          stage::util::Log::Error(String(u"system save not written (the data folder cannot be written)"), &e);
        }
      },
      true);
}

void SaveRecorder::SaveGame(bool autoSave, stage::util::PropertyBase& property, const PackMethod& packMethod,
                            const PreSaveMethod& preSaveMethod, const PostSaveMethod& postSaveMethod,
                            const PrePackMethod& prePackMethod, const PostPackMethod& postPackMethod, bool log) {
  if (!autoSave || Loop().IsTerminating()) {
    CancelAutoSave();
    // The blobs are packed into property.bins itself so that ToByteArray includes them. This copy
    // puts the old blobs back on success and on failure alike.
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
    return;
  }
  std::lock_guard<std::mutex> guard(asGuard_);
  // Refreshed even when a save is already running, so the restarted pass checks against the forms
  // of the newest request.
  asForms_ = Loop().LiveForms();
  if (asRunning_.load()) {
    // The running save starts over with the property and routines it holds.
    asRedo_.store(true);
    return;
  }
  // Assigning to a joinable std::thread would terminate the program. Joining under asGuard_ cannot
  // deadlock, because the thread clears asRunning_ under this guard and does not take it again.
  if (asThread_.joinable()) asThread_.join();  // a finished thread not yet joined
  asProperty_ = &property;
  asPackMethod_ = packMethod;
  asPreSaveMethod_ = preSaveMethod;
  asPostSaveMethod_ = postSaveMethod;
  asPrePackMethod_ = prePackMethod;
  asPostPackMethod_ = postPackMethod;
  asRedo_.store(false);
  asLog_.store(log);
  asCheckSaveForm_.store(true);
  asRunning_.store(true);
  // Counted before the thread exists. The thread's ScopeExit undoes the count, or the catch below
  // does when the thread cannot be started.
  java::lang::BackgroundWork::Begin();
  try {
    asThread_ = std::thread([this] {
      ScopeExit counted{[] { java::lang::BackgroundWork::End(); }};
      AutoSaveLoop();
    });
  } catch (...) {
    java::lang::BackgroundWork::End();
    asRunning_.store(false);
    throw;
  }
}

AutoSaveFrameLoop& SaveRecorder::Loop() {
  // An auto save calls this on the requesting thread before the background thread starts, so that
  // thread finds asLoop_ already set.
  if (!asLoop_) asLoop_ = AutoSaveFrameLoop::FormManagerLoop();
  return *asLoop_;
}

void SaveRecorder::ShowAutoSaveLog(const String& text) {
  UiThread::RunOnUiThread([text] { Toast::Add(text, nullptr); }, false);
}

bool SaveRecorder::AutoSaveRepeats() {
  // The same guard covers the request in SaveGame. A new request either sees the save running and
  // its asRedo_ is noticed here, or sees it ended and starts a new thread; none is lost in
  // between.
  std::lock_guard<std::mutex> guard(asGuard_);
  if (!asCancel_.load() && asRedo_.load()) return true;
  asCheckSaveForm_.store(false);
  asRunning_.store(false);
  return false;
}

void SaveRecorder::AutoSaveLoop() {
  // One pass: false ends the thread (a cancel), true asks whether a restart is due.
  auto pass = [this] {
    asRedo_.store(false);
    asCheckSaveForm_.store(true);
    const int64_t start = ShellClock::Now();
    PreSaveGame();
    if (asPreSaveMethod_) asPreSaveMethod_();
    asRedo_.store(false);  // a restart asked for meanwhile is already served
    if (asCancel_.load()) return false;
    std::optional<Property> record = MakeSaveData(*asProperty_);
    const int64_t packTime = ShellClock::Now() - start;
    if (!record) return true;
    // The record is dropped unwritten if the screen changed, a cancel came or a restart was asked
    // for. Returning true leaves it to AutoSaveRepeats whether another pass follows.
    if (!CheckSaveForm() || asCancel_.load() || asRedo_.load()) return true;
    // Packing is over: from here IsAutoSaving answers false while IsAutoSaveRunning stays true
    // until the thread ends.
    asCheckSaveForm_.store(false);
    if (asPostSaveMethod_) asPostSaveMethod_(record->ToByteArray());
    PostSaveGame();
    if (asCancel_.load() || asRedo_.load()) return true;
    if (asLog_.load()) {
      const AutoSaveLogData& d = asLogData_;
      String text = String(u"try : ") + RecordNum(d.TryCount) + u"\npack : " + RecordNum(packTime) + u" ms\ntotal : " +
                    RecordNum(ShellClock::Now() - start) + u" ms";
      String miss;
      for (std::size_t i = 0; i < d.DataIds.size(); ++i) {
        // DataIds is sorted by miss count, so the blobs that changed most are listed first. After
        // a fifth try every blob is listed, because MakeSaveData raises all counts then.
        if (d.DataMis[i] <= 0) continue;
        if (!miss.IsNullOrEmpty()) miss = miss + u",";
        miss = miss + RecordNum(d.DataIds[i]);
      }
      if (!miss.IsNullOrEmpty()) text = text + u"\nmiss : " + miss;
      if (d.LockTotalTime >= 1) {
        text = text + u"\nlock : " + RecordNum(d.LockTime) + u" / " + RecordNum(d.LockTotalTime) + u" ms";
      }
      ShowAutoSaveLog(text);
    }
    return true;
  };
  // An exception leaving a thread function would terminate the program, so all are caught here and
  // end the save.
  try {
    while (pass()) {
      // Ended under the guard: nothing of this object is touched after it.
      if (!AutoSaveRepeats()) return;
    }
  } catch (const std::exception& e) {
    if (stage::Config::PRINT) Log::Error(String(u"auto save failed"), &e);
    if (asLog_.load()) ShowAutoSaveLog(String::FromUtf8(e.what()));
  } catch (...) {
    if (stage::Config::PRINT) Log::Print(String(u"auto save failed"));
  }
  // Ended by a cancel or a failure.
  std::lock_guard<std::mutex> guard(asGuard_);
  asCheckSaveForm_.store(false);
  asRunning_.store(false);
}

// Makes at most five tries. Gives nothing when a cancel or restart breaks in or the frame loop
// gives up waiting, and throws when the fifth try still has a blob without bytes.
std::optional<Property> SaveRecorder::MakeSaveData(const stage::util::PropertyBase& src) {
  const int32_t n = src.bins.IsNull() ? 0 : src.bins.Length();
  AutoSaveLogData& log = asLogData_;
  log = AutoSaveLogData{};
  for (int32_t id = 0; id < n; ++id) log.DataIds.push_back(id), log.DataMis.push_back(0);
  // Both sets are indexed by blob id, whereas DataIds and DataMis are indexed by packing position,
  // which the sort below changes.
  std::vector<ByteArray> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
  auto asArray = [](const std::vector<ByteArray>& set) {
    Array<ByteArray> out(static_cast<int32_t>(set.size()));
    for (std::size_t i = 0; i < set.size(); ++i) out[static_cast<int32_t>(i)] = set[i];
    return out;
  };
  // Packs one blob; a failed pack gives no bytes.
  auto pack = [this](int32_t id, bool& failed) {
    try {
      ByteArray bytes = asPackMethod_(id);
      if (bytes.IsNull()) failed = true;
      return bytes;
    } catch (const std::exception& e) {
      if (stage::Config::PRINT) Log::Error(String(u"auto save pack failed"), &e);
      failed = true;
      return ByteArray();
    }
  };
  // The break test comes last because WaitSaveForm also returns quietly on a cancel.
  auto waitForPass = [this] {
    if (!Loop().WaitLateUpdate()) return false;
    WaitSaveForm();
    return !IsBreak();
  };
  Property result;
  for (;;) {
    if (IsBreak()) return std::nullopt;
    ++log.TryCount;
    if (log.TryCount >= 5) {
      // Lifts every count above zero, so the fifth try packs all blobs while the loop is held.
      for (int32_t& m : log.DataMis) ++m;
    }
    if (log.TryCount == 1) {
      for (std::vector<ByteArray>* set : {&a, &b}) {
        if (!waitForPass()) return std::nullopt;
        const int64_t started = Loop().UpdateStartTime();
        if (asPrePackMethod_) asPrePackMethod_();
        result = CopyProperty(src.ToProperty());
        bool failed = false;
        for (int32_t id : log.DataIds) (*set)[static_cast<std::size_t>(id)] = pack(id, failed);
        const Array<ByteArray> packed = asArray(*set);
        if (asPostPackMethod_) asPostPackMethod_(packed);
        // An unchanged start time means no pass began while packing, so this one set is consistent
        // and needs no second one to compare with.
        if (!failed && Loop().UpdateStartTime() == started) {
          result.bins = packed;
          return result;
        }
      }
    } else {
      // The sort puts positive counts in front, so this prefix is the blobs seen to change. If of
      // blobs 0, 1, 2 only 2 changed, the order becomes 2, 0, 1 with counts 1, 0, 0, and held is
      // 1.
      std::size_t held = 0;
      while (held < log.DataMis.size() && log.DataMis[held] > 0) ++held;
      if (!waitForPass()) return std::nullopt;
      Loop().LockUpdate();
      int64_t waited = 0;
      try {
        if (asPrePackMethod_) asPrePackMethod_();
        result = CopyProperty(src.ToProperty());
        for (std::size_t k = 0; k < held; ++k) {
          const int32_t id = log.DataIds[k];
          bool failed = false;
          // Both sets get the same bytes, so a held blob compares equal unless its pack failed.
          a[static_cast<std::size_t>(id)] = b[static_cast<std::size_t>(id)] = pack(id, failed);
        }
      } catch (...) {
        // Without this a throwing routine would leave the frame loop held.
        Loop().UnlockUpdate();
        throw;
      }
      waited = Loop().UnlockUpdate();
      log.LockTime = waited;
      log.LockTotalTime += waited;
      for (std::size_t k = held; k < log.DataIds.size(); ++k) {
        const std::size_t id = static_cast<std::size_t>(log.DataIds[k]);
        bool failed = false;
        // The previous packing moves to a and the new one to b. Equal bytes from before and after
        // the held stretch are taken as proof that the blob did not change during it.
        a[id] = b[id];
        b[id] = pack(log.DataIds[k], failed);
      }
      if (asPostPackMethod_) asPostPackMethod_(asArray(b));
    }
    // Which blobs changed between the two sets.
    bool changed = false;
    for (std::size_t k = 0; k < log.DataIds.size(); ++k) {
      const std::size_t id = static_cast<std::size_t>(log.DataIds[k]);
      if (!SameBytes(a[id], b[id])) ++log.DataMis[k], changed = true;
    }
    if (!changed) {
      result.bins = asArray(b);
      return result;
    }
    // The blobs that changed most often first (equal counts keep their order).
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (std::size_t k = 0; k < log.DataIds.size(); ++k) pairs.emplace_back(log.DataIds[k], log.DataMis[k]);
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    for (std::size_t k = 0; k < pairs.size(); ++k) log.DataIds[k] = pairs[k].first, log.DataMis[k] = pairs[k].second;
    // On the fifth try all blobs were packed under the hold, so only a failed pack can still lead
    // here.
    if (log.TryCount >= 5) throw std::runtime_error("serialize failure (full syncro)");
  }
}

void SaveRecorder::WaitSaveForm() {
  while (!asCancel_.load()) {
    if (CheckSaveForm()) return;
    // Another form on top of the saved screen makes at least two, so waiting can help. With fewer,
    // the screen cannot come back and the save fails.
    if (Loop().FormsNum() < 2) throw std::runtime_error("serialize failure (changed form)");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

bool SaveRecorder::CheckSaveForm() {
  try {
    // The top form is fetched before asGuard_ is taken, so the frame loop is not called under the
    // guard.
    const void* top = Loop().TopForm();
    std::lock_guard<std::mutex> guard(asGuard_);
    return top && std::find(asForms_.begin(), asForms_.end(), top) != asForms_.end();
  } catch (...) {
    return false;
  }
}

bool SaveRecorder::IsAutoSaving() { return asRunning_.load() && asCheckSaveForm_.load() && CheckSaveForm(); }

void SaveRecorder::CancelAutoSave() {
  if (!asRunning_.load() && !asThread_.joinable()) return;
  // Stays set until the thread is joined, so the thread is sure to see it; it is then reset so
  // that the next background save is not cancelled at its start.
  asCancel_.store(true);
  stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp();
  if (app) {
    app->Wait([this] { return !asRunning_.load(); }, 1, 0);
  } else {
    while (asRunning_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (asThread_.joinable()) asThread_.join();
  asCancel_.store(false);
}

}  // namespace ardel::game
