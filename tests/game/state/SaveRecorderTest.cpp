// The save recorder: immediate and reserved saves, its re-entrant lock as
// the form stack takes it, and the packing on the calling thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "framework/base/Service.h"
#include "framework/io/serial/Property.h"
#include "game/state/SaveRecorder.h"

namespace ardel::game::testing {
namespace {

class CountingRecorder : public SaveRecorder {
 public:
  CountingRecorder() : SaveRecorder(true) {}
  int32_t manual = 0, autoSaves = 0, systems = 0;
  int32_t depthSeen = -1;
  bool fail = false;

 protected:
  void OnSaveGame(bool autoSave) override {
    depthSeen = LockDepth();
    if (fail) throw std::runtime_error("disk full");
    (autoSave ? autoSaves : manual) += 1;
  }
  void OnSaveSystem() override { ++systems; }
};

TEST(SaveRecorderTest, AReservedSaveRunsAtTheNextForcedUnlock) {
  CountingRecorder r;
  r.SaveGame(false, false);
  r.SaveGame(true, false);
  EXPECT_EQ(r.manual + r.autoSaves, 0);
  EXPECT_TRUE(r.IsReserved(0));
  r.Lock();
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
  EXPECT_EQ(r.depthSeen, 2);
  EXPECT_EQ(r.LockDepth(), 1);
  r.Unlock(true);
  r.fail = true;
  EXPECT_THROW(r.SaveGame(false, true), std::runtime_error);
  EXPECT_EQ(r.LockDepth(), 0);
}

TEST(SaveRecorderTest, ALockHeldTwiceAndReleasedOnceIsStillHeld) {
  CountingRecorder r;
  r.Lock();
  r.Lock();
  r.Unlock();
  EXPECT_EQ(r.LockDepth(), 1);
  std::atomic<bool> taken{false};
  std::thread other([&] {
    r.Lock();
    taken = true;
    r.Unlock();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(taken.load());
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
  r.SaveGame(
      false, p, [](int32_t id) { return ByteArray{static_cast<uint8_t>(10 + id), 0}; }, nullptr,
      [&](const ByteArray& b) { saved = b; }, nullptr, nullptr, false);
  stage::util::Property back;
  back.Load(saved);
  ASSERT_EQ(back.bins.Length(), 2);
  EXPECT_EQ(back.bins[1][0], 11);
  EXPECT_EQ(back.ints[0], 4);
  EXPECT_EQ(p.bins[0][0], 1);
  EXPECT_EQ(p.bins[1][0], 2);
}

}  // namespace
}  // namespace ardel::game::testing
