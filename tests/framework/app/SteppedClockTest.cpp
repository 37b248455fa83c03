// The stepped clock of a stepped run: every clock of the program reads the
// stepped time, which moves only when stepped; the waits and sleeps of the
// UI thread still end, on the real clock; the settling after a frame waits
// for the background work it counts.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/base/BackgroundWork.h"
#include "framework/base/JSystem.h"
#include "framework/io/time/ClockSeam.h"

using namespace ardel;
using namespace ardel::stage::ui;
using java::lang::BackgroundWork;
using java::lang::JSystem;

namespace {

class SteppedClockTest : public ::testing::Test {
 protected:
  void TearDown() override { JSystem::StopSteppedClock(); }
};

TEST_F(SteppedClockTest, EveryClockReadsTheSteppedTimeAndMovesOnlyWhenStepped) {
  JSystem::UseSteppedClock(1'000'000);
  EXPECT_EQ(JSystem::CurrentTimeMillis(), 1'000'000);
  EXPECT_EQ(ShellClock::Now(), 1'000'000);
  EXPECT_EQ(stage::util::ClockSeam::Current()->MonotonicMillis(), 1'000'000);
  EXPECT_EQ(stage::util::ClockSeam::Current()->DeviceTimeMillis(), 1'000'000);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ShellClock::Now(), 1'000'000) << "the machine's time does not move it";
  JSystem::AdvanceSteppedClock(16);
  EXPECT_EQ(ShellClock::Now(), 1'000'016);
  JSystem::StopSteppedClock();
  EXPECT_GT(JSystem::CurrentTimeMillis(), 1'600'000'000'000) << "back to the real clock";
}

TEST_F(SteppedClockTest, TheUiThreadsSleepsAndWaitsEndWhileTheClockStandsStill) {
  TestHost app;
  JSystem::UseSteppedClock(5'000);
  IApplication::Sleep(20);  // would never end on the stepped clock
  EXPECT_FALSE(app.Wait([] { return false; }, 1, 30)) << "the time-out is measured on the real clock";
}

TEST_F(SteppedClockTest, SettlingWaitsForTheCountedBackgroundWork) {
  TestHost app;
  std::atomic<bool> done{false};
  BackgroundWork::Begin();
  std::thread worker([&done] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    done.store(true);
    BackgroundWork::End();
  });
  app.HostSettle();
  EXPECT_TRUE(done.load()) << "the frame goes on only after the work ended";
  EXPECT_EQ(BackgroundWork::Count(), 0);
  worker.join();
}

}  // namespace
