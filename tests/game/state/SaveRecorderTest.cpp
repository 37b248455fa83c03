// The save recorder: immediate and reserved saves, its re-entrant lock as
// the form stack takes it, the packing on the calling thread and the
// background save against a stand-in frame loop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/serial/Property.h"
#include "game/state/SaveRecorder.h"

namespace ardel::game::testing {
namespace {

// Replaces the recorder's save hooks with counters, so a test can tell which kind of save ran, how
// often and at what lock depth, with no data written.
class CountingRecorder : public SaveRecorder {
 public:
  CountingRecorder() : SaveRecorder(true) {}
  int32_t manual = 0, autoSaves = 0, systems = 0;
  int32_t depthSeen = -1;
  bool fail = false;

 protected:
  void OnSaveGame(bool autoSave) override {
    // Read inside the hook and before the throw, so the depth during the save is known even when
    // that save fails.
    depthSeen = LockDepth();
    // Throws ahead of the count, so a failed save leaves both counters as they were.
    if (fail) throw std::runtime_error("disk full");
    (autoSave ? autoSaves : manual) += 1;
  }
  void OnSaveSystem() override { ++systems; }
};

TEST(SaveRecorderTest, AReservedSaveRunsAtTheNextForcedUnlock) {
  CountingRecorder r;
  // With the second argument false the save is only reserved. The manual and the automatic request
  // are kept apart, so neither replaces the other and one forced unlock runs both.
  r.SaveGame(false, false);
  r.SaveGame(true, false);
  EXPECT_EQ(r.manual + r.autoSaves, 0);
  EXPECT_TRUE(r.IsReserved(0));
  r.Lock();
  // The depth returns to zero here, yet nothing is saved: a reserved save needs an unlock with
  // true, not just a free lock.
  r.Unlock(false);
  EXPECT_EQ(r.manual, 0);
  r.Lock();
  r.Unlock(true);
  EXPECT_EQ(r.manual, 1);
  EXPECT_EQ(r.autoSaves, 1);
  EXPECT_FALSE(r.IsReserved(0));
  EXPECT_EQ(r.LockDepth(), 0);
}

TEST(SaveRecorderTest, TheFormStacksPassReachesTheRecorderThroughItsService) {
  CountingRecorder r;
  // The test installs nothing itself. With a recorder alive, the service lookup must yield that
  // same object, so a lock taken through the service and one taken on the recorder are one lock.
  auto installed = Service<stage::form::SaveRecorderServices>::Installed();
  ASSERT_EQ(installed.get(), &r);
  r.SaveGame(false, false);
  installed->Lock();
  installed->Unlock(true);
  EXPECT_EQ(r.manual, 1);
}

TEST(SaveRecorderTest, AnImmediateSaveRunsUnderTheLockAndReleasesItOnFailure) {
  CountingRecorder r;
  r.SaveGame(false, true);
  EXPECT_EQ(r.manual, 1);
  EXPECT_EQ(r.depthSeen, 1);
  r.Lock();
  r.SaveGame(false, true);
  // The caller already holds one level and the save adds its own, hence 2 inside the hook.
  // Afterwards only the caller's level is left.
  EXPECT_EQ(r.depthSeen, 2);
  EXPECT_EQ(r.LockDepth(), 1);
  r.Unlock(true);
  r.fail = true;
  // An immediate save passes its exception on to the caller, and the lock level it took must still
  // be given back, or other threads would block for good.
  EXPECT_THROW(r.SaveGame(false, true), std::runtime_error);
  EXPECT_EQ(r.LockDepth(), 0);
}

TEST(SaveRecorderTest, ALockHeldTwiceAndReleasedOnceIsStillHeld) {
  CountingRecorder r;
  r.Lock();
  r.Lock();
  // Two locks need two unlocks; after this one the depth is 1 and the thread still owns the lock.
  r.Unlock();
  EXPECT_EQ(r.LockDepth(), 1);
  std::atomic<bool> taken{false};
  std::thread other([&] {
    r.Lock();
    taken = true;
    r.Unlock();
  });
  // Gives the other thread time to reach its Lock call. A slow start cannot fail the check below,
  // since the flag then simply stays false.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(taken.load());
  // Must come before the join: the other thread waits for this release, so joining first would
  // never return.
  r.Unlock(true);
  other.join();
  EXPECT_TRUE(taken.load());
  EXPECT_EQ(r.LockDepth(), 0);
}

TEST(SaveRecorderTest, AFailedReservedSaveDoesNotStopTheNext) {
  CountingRecorder r;
  r.fail = true;
  r.SaveGame(false, false);
  r.SaveGame(true, false);
  // Runs both reserved saves with no Lock before it. Both throw, but nothing reaches the caller,
  // both reservations are cleared and the depth stays at 0.
  r.Unlock(true);
  EXPECT_FALSE(r.IsReserved(0));
  EXPECT_FALSE(r.IsReserved(1));
  EXPECT_EQ(r.LockDepth(), 0);
}

TEST(SaveRecorderTest, PackingOnTheCallingThreadHandsOverTheRecordAndKeepsTheBlobs) {
  CountingRecorder r;
  stage::util::Property p;
  p.SetData(Array<int32_t>{4});
  p.SetData(Array<ByteArray>{ByteArray{1}, ByteArray{2}});
  ByteArray saved;
  // The packing method's result stands in for each blob in the written record: id 1 gives 10 + 1 =
  // 11. The write callback has run by the time the call returns, so the result is read without
  // waiting.
  r.SaveGame(
      false, p,
      [](int32_t id) {
        return ByteArray{static_cast<uint8_t>(10 + id), 0};
      },
      nullptr, [&](const ByteArray& b) { saved = b; }, nullptr, nullptr, false);
  stage::util::Property back;
  back.Load(saved);
  ASSERT_EQ(back.bins.Length(), 2);
  EXPECT_EQ(back.bins[1][0], 11);
  EXPECT_EQ(back.ints[0], 4);
  // The packed bytes went into the record only; the caller's property still has its own 1 and 2.
  EXPECT_EQ(p.bins[0][0], 1);
  EXPECT_EQ(p.bins[1][0], 2);
}

// A frame loop that is always between passes; a pass "starts" during every
// packing while `passes` is set; holds are counted.
class StandInLoop : public AutoSaveFrameLoop {
 public:
  std::atomic<bool> passes{false}, held{false};
  std::atomic<int32_t> holds{0}, forms{2};
  std::atomic<int64_t> start{1};
  int form = 0, other = 0;
  std::atomic<const void*> top{&form};
  bool WaitLateUpdate() override { return true; }
  void LockUpdate() override { held = true, ++holds; }
  // The fixed result is the hold time reported to the recorder, which lets a test expect an exact
  // lock time of 3.
  int64_t UnlockUpdate() override {
    held = false;
    return 3;
  }
  // With passes set, two reads never match, so a packing between them looks overlapped by a pass.
  // Otherwise the value stays put and no pass is seen.
  int64_t UpdateStartTime() override { return passes ? start++ : start.load(); }
  const void* TopForm() override { return top.load(); }
  int32_t FormsNum() override { return forms; }
  // Only form is ever live; pointing top at other therefore means a screen that is not in this
  // list.
  std::vector<const void*> LiveForms() override { return {&form}; }
  bool IsTerminating() override { return false; }
};

class BackgroundRecorder : public CountingRecorder {
 public:
  BackgroundRecorder() : loop(std::make_shared<StandInLoop>()) { SetAutoSaveFrameLoop(loop); }
  // The background thread calls the overrides below and uses this class's members, so it has to
  // end before they are destroyed. Leaving it to the base destructor would be too late.
  ~BackgroundRecorder() override { CancelAutoSave(); }
  std::shared_ptr<StandInLoop> loop;
  std::atomic<int32_t> preSaves{0};
  // Guards shown, which the background thread may append to while the test thread reads.
  std::mutex m;
  std::vector<String> shown;

  // Waits (at most 5 s) until no background thread runs.
  bool Finish() {
    // Gives up after 5000 rounds and returns false, so a stuck save fails the test's assertion and
    // does not loop here forever.
    for (int32_t i = 0; i < 5000 && IsAutoSaveRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !IsAutoSaveRunning();
  }

 protected:
  void PreSaveGame() override { ++preSaves; }
  void ShowAutoSaveLog(const String& text) override {
    std::lock_guard<std::mutex> g(m);
    shown.push_back(text);
  }
};

// A property of one int and `blobs` blobs.
stage::util::Property SaveProperty(int32_t blobs) {
  stage::util::Property p;
  p.SetData(Array<int32_t>{7});
  Array<ByteArray> bins(blobs);
  for (int32_t i = 0; i < blobs; ++i) bins[i] = ByteArray{0};
  p.SetData(bins);
  return p;
}

TEST(SaveRecorderBackground, APackingThatSeesNoPassWritesOnceInOneTryOnItsOwnThread) {
  BackgroundRecorder r;
  stage::util::Property p = SaveProperty(3);
  std::atomic<int32_t> writes{0};
  ByteArray saved;
  std::set<std::thread::id> packers;
  std::mutex pm;
  // Keeps the packing waiting, so the state during a save can be checked without a race against
  // its end.
  std::atomic<bool> release{false};
  r.SaveGame(
      true, p,
      [&](int32_t id) {
        {
          std::lock_guard<std::mutex> g(pm);
          packers.insert(std::this_thread::get_id());
        }
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ByteArray{static_cast<uint8_t>(20 + id)};
      },
      nullptr,
      [&](const ByteArray& b) {
        saved = b;
        ++writes;
      },
      nullptr, nullptr, true);
  // Packing: the save's screen is on top.
  EXPECT_TRUE(r.IsAutoSaving());
  r.loop->top = &r.loop->other;
  EXPECT_FALSE(r.IsAutoSaving()) << "another screen is on top";
  r.loop->top = &r.loop->form;
  release = true;
  // The captured variables are read without a lock from here on, which is sound only once the
  // thread has ended.
  ASSERT_TRUE(r.Finish());
  EXPECT_FALSE(r.IsAutoSaving());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(r.preSaves, 1);
  EXPECT_EQ(r.AutoSaveLog().TryCount, 1);
  EXPECT_EQ(r.AutoSaveLog().LockTotalTime, 0);
  EXPECT_EQ(r.loop->holds, 0);
  ASSERT_EQ(packers.size(), 1u);
  EXPECT_NE(*packers.begin(), std::this_thread::get_id());
  stage::util::Property back;
  back.Load(saved);
  ASSERT_EQ(back.bins.Length(), 3);
  EXPECT_EQ(back.bins[2][0], 22);
  EXPECT_EQ(back.ints[0], 7);
  EXPECT_EQ(p.bins[2][0], 0) << "the caller's property keeps its blobs";
  // The report, without miss or lock lines.
  std::lock_guard<std::mutex> g(r.m);
  ASSERT_EQ(r.shown.size(), 1u);
  EXPECT_TRUE(r.shown[0].ToUtf8().starts_with("try : 1\npack : ")) << r.shown[0].ToUtf8();
  EXPECT_EQ(r.shown[0].ToUtf8().find("miss"), std::string::npos);
}

TEST(SaveRecorderBackground, OnlyTheBlobThatChangedIsPackedAgainWhileTheLoopIsHeld) {
  BackgroundRecorder r;
  r.loop->passes = true;  // every first-try packing sees a pass start
  stage::util::Property p = SaveProperty(3);
  std::atomic<int32_t> counter{0};
  // Needs no mutex: packing happens on the one background thread, and the test reads the list
  // after that thread has finished.
  std::vector<std::pair<int32_t, bool>> packs;  // (id, held)
  ByteArray saved;
  r.SaveGame(
      true, p,
      [&](int32_t id) {
        packs.emplace_back(id, r.loop->held.load());
        // Blob 1 changes between packings unless the loop is held.
        const uint8_t v = id == 1 ? static_cast<uint8_t>(r.loop->held ? 99 : ++counter) : static_cast<uint8_t>(id);
        return ByteArray{v};
      },
      nullptr, [&](const ByteArray& b) { saved = b; }, nullptr, nullptr, true);
  ASSERT_TRUE(r.Finish());
  EXPECT_EQ(r.AutoSaveLog().TryCount, 2);
  EXPECT_EQ(r.loop->holds, 1);
  // The single hold lasted the 3 that the loop's UnlockUpdate returns.
  EXPECT_EQ(r.AutoSaveLog().LockTime, 3);
  std::vector<int32_t> heldIds;
  for (auto [id, held] : packs) {
    if (held) heldIds.push_back(id);
  }
  // Blobs 0 and 2 gave the same bytes in both tries, so just blob 1, whose counter moved on, had
  // to be packed during the hold.
  EXPECT_EQ(heldIds, std::vector<int32_t>{1});
  EXPECT_EQ(r.AutoSaveLog().DataIds.front(), 1) << "the changed blob sorts first";
  stage::util::Property back;
  back.Load(saved);
  ASSERT_EQ(back.bins.Length(), 3);
  // 99 is produced only while the loop is held, so the written record took its bytes from that
  // last packing.
  EXPECT_EQ(back.bins[1][0], 99);
  std::lock_guard<std::mutex> g(r.m);
  ASSERT_EQ(r.shown.size(), 1u);
  const std::string report = r.shown[0].ToUtf8();
  EXPECT_NE(report.find("\nmiss : 1\nlock : 3 / 3 ms"), std::string::npos) << report;
}

TEST(SaveRecorderBackground, ARequestWhileOneRunsMakesItStartOverOnTheSameThread) {
  BackgroundRecorder r;
  stage::util::Property p = SaveProperty(1);
  std::atomic<bool> gate{false}, entered{false};
  std::atomic<int32_t> writes{0};
  std::set<std::thread::id> packers;
  std::mutex pm;
  auto packMethod = [&](int32_t) {
    {
      std::lock_guard<std::mutex> g(pm);
      packers.insert(std::this_thread::get_id());
    }
    // Tells the test that the first packing is under way. A second request made earlier, or after
    // the first save ended, would not exercise the restart.
    entered = true;
    while (!gate) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ByteArray{1};
  };
  auto write = [&](const ByteArray&) { ++writes; };
  r.SaveGame(true, p, packMethod, nullptr, write, nullptr, nullptr, false);
  while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  r.SaveGame(
      true, p, [](int32_t) { return ByteArray{2}; }, nullptr, write, nullptr, nullptr, false);
  // Opened only after the second request is in, so the first packing is certain to finish as an
  // overtaken one. This also relies on that request returning without waiting for the thread.
  gate = true;
  ASSERT_TRUE(r.Finish());
  EXPECT_EQ(r.preSaves, 2) << "started over";
  EXPECT_EQ(writes, 1) << "the packing that a restart overtook is not written";
  EXPECT_EQ(packers.size(), 1u) << "no second thread";
}

TEST(SaveRecorderBackground, CancelStopsARunningSaveAndWaitsForItsEnd) {
  BackgroundRecorder r;
  stage::util::Property p = SaveProperty(1);
  std::atomic<bool> entered{false};
  std::atomic<int32_t> writes{0};
  r.SaveGame(
      true, p,
      [&](int32_t) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return ByteArray{1};
      },
      nullptr, [&](const ByteArray&) { ++writes; }, nullptr, nullptr, false);
  while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Issued while the packing still sleeps. The call returns once the thread has ended, so the
  // checks below need no Finish, and the packed bytes are dropped unwritten.
  r.CancelAutoSave();
  EXPECT_FALSE(r.IsAutoSaveRunning());
  EXPECT_FALSE(r.IsAutoSaving());
  EXPECT_EQ(writes, 0);
  // A manual save through the same entry packs at once on the calling thread.
  ByteArray saved;
  r.SaveGame(
      false, p, [](int32_t) { return ByteArray{5}; }, nullptr, [&](const ByteArray& b) { saved = b; }, nullptr, nullptr,
      false);
  EXPECT_FALSE(saved.IsNull());
  EXPECT_FALSE(r.IsAutoSaveRunning());
}

TEST(SaveRecorderBackground, FailuresEndTheThreadWithoutWritingAndAreReported) {
  struct Case {
    const char* name;
    bool noBytes;   // blob 0 packs as no bytes every time
    bool goneForm;  // the screen is gone and the stack holds one form
    const char* message;
  };
  for (const Case& c : {Case{"never settles", true, false, "serialize failure (full syncro)"},
                        Case{"changed form", false, true, "serialize failure (changed form)"}}) {
    SCOPED_TRACE(c.name);
    BackgroundRecorder r;
    // Both parts set up the changed form case: the top screen is not among the live ones, and the
    // stack is down to a single form.
    if (c.goneForm) r.loop->top = &r.loop->other, r.loop->forms = 1;
    stage::util::Property p = SaveProperty(2);
    std::atomic<int32_t> writes{0};
    r.SaveGame(
        true, p, [&](int32_t id) { return id == 0 && c.noBytes ? ByteArray() : ByteArray{1}; }, nullptr,
        [&](const ByteArray&) { ++writes; }, nullptr, nullptr, true);
    ASSERT_TRUE(r.Finish());
    EXPECT_EQ(writes, 0);
    if (c.noBytes) {
      // A blob that never yields bytes is tried five times in all before the save is given up.
      EXPECT_EQ(r.AutoSaveLog().TryCount, 5);
    }
    // Declared after the recorder, so the mutex is released before the recorder and its mutex are
    // destroyed at the end of the round.
    std::lock_guard<std::mutex> g(r.m);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].ToUtf8(), c.message);
  }
}

}  // namespace
}  // namespace ardel::game::testing
