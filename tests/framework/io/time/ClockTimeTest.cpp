// The trusted clock: device time until set, then its own counter that follows
// a monotonic clock (not the device clock), the plugin as keeper on a device,
// and the background refresh with its waits, its 404 stop and its scopes.
// Every clock, sleep and thread goes through a fake seam: nothing waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/time/ClockSeam.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ArdelBase.h"
#include "framework/plugin/ArdelPlugin.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/framework/io/time/FakeClockSeam.h"

namespace clock_time_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::native::ArdelPlugin;
using ardel::stage::native::ArdelPluginServices;
using ardel::stage::system::ArdelBase;
using ardel::stage::system::ArdelBaseServices;
using ardel::stage::system::ConnectionScope;
using ardel::stage::util::ClockSeam;
using ardel::stage::util::ClockTime;
using ardel::stage::util::DebugLogSink;
using ardel::stage::util::Log;
using ardel::testing::FakeClockSeam;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr int32_t kPrecision = 10;
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kServerTime = 1'750'000'000'000;

// A time service whose answers the test scripts: each ConnectTime takes the
// next answer, a failure to raise or (empty) success with kServerTime.
class ScriptedService : public ArdelBaseServices {
 public:
  using Answer = std::function<void()>;

  void Push(Answer a) {
    std::lock_guard<std::mutex> hold(lock_);
    answers_.push_back(std::move(a));
  }
  static Answer Succeed(int64_t time = kServerTime) {
    return [time] { ClockTime::SetTime(time, kPrecision); };
  }
  template <class E>
  static Answer Fail(const char* message) {
    return [message] { throw E(message); };
  }

  std::unique_ptr<ConnectionScope> ReadyConnection() override {
    std::lock_guard<std::mutex> hold(lock_);
    ++opened_;
    return std::make_unique<Scope>(*this);
  }
  void ConnectTime() override {
    Answer a;
    {
      std::lock_guard<std::mutex> hold(lock_);
      ++calls_;
      EXPECT_EQ(opened_ - closed_, 1) << "the time request runs inside one open scope";
      if (answers_.empty()) {
        a = Succeed();
      } else {
        a = std::move(answers_.front());
        answers_.pop_front();
      }
    }
    a();
  }
  int Calls() {
    std::lock_guard<std::mutex> hold(lock_);
    return calls_;
  }
  int Opened() {
    std::lock_guard<std::mutex> hold(lock_);
    return opened_;
  }
  int Closed() {
    std::lock_guard<std::mutex> hold(lock_);
    return closed_;
  }

 private:
  class Scope : public ConnectionScope {
   public:
    explicit Scope(ScriptedService& s) : s_(s) {}
    ~Scope() override {
      std::lock_guard<std::mutex> hold(s_.lock_);
      ++s_.closed_;
    }

   private:
    ScriptedService& s_;
  };

  std::mutex lock_;
  std::deque<Answer> answers_;
  int calls_ = 0;
  int opened_ = 0;
  int closed_ = 0;
};

// The plugin of an Android device: it takes the time and keeps its own clock.
class DevicePlugin : public ArdelPluginServices {
 public:
  bool SetClockTime(int64_t time, int32_t precision) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (fails_) throw IOException("the plugin call failed");
    if (!takes_) return false;
    time_ = time;
    precision_ = precision;
    return true;
  }
  int64_t GetClockTime() override {
    std::lock_guard<std::mutex> hold(lock_);
    return time_;
  }
  void SetTakes(bool takes) {
    std::lock_guard<std::mutex> hold(lock_);
    takes_ = takes;
  }
  void SetFails(bool fails) {
    std::lock_guard<std::mutex> hold(lock_);
    fails_ = fails;
  }
  int32_t Precision() {
    std::lock_guard<std::mutex> hold(lock_);
    return precision_;
  }

 private:
  std::mutex lock_;
  bool takes_ = true;
  bool fails_ = false;
  int64_t time_ = 42;
  int32_t precision_ = 0;
};

using RecordingSink = ardel::testing::RecordingLog;

class ClockTimeTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<ClockSeam> seamScope_;
  ScopedService<ArdelBaseServices> serviceScope_;
  ScopedService<ArdelPluginServices> pluginScope_;
  void SetUp() override {
    Config::ResetToDefaults();
    ClockTime::ResetForTesting();
    ClockSeam::Install(seam_);
    Service<ArdelBaseServices>::Install(service_);
    Log::SetDebugLogSink(sink_);
  }
  void TearDown() override {
    seam_->Shutdown();
    ClockTime::ResetForTesting();
    Log::SetDebugLogSink(nullptr);
    Config::ResetToDefaults();
  }

  // Sets the clock and waits for the counter's first tick to be done.
  void SetClock(int64_t time) {
    ClockTime::SetTime(time, kPrecision);
    ASSERT_TRUE(seam_->AwaitSleeper(kPrecision));
  }
  // One tick of the counter after `elapsed` milliseconds have passed.
  void Tick(int64_t elapsed) {
    seam_->Advance(elapsed);
    ASSERT_TRUE(seam_->ReleaseAndAwait(kPrecision));
  }

  std::shared_ptr<FakeClockSeam> seam_ = std::make_shared<FakeClockSeam>();
  std::shared_ptr<ScriptedService> service_ = std::make_shared<ScriptedService>();
  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

// ---- The clock ----

TEST_F(ClockTimeTest, IsTheDeviceClockUntilATimeIsSet) {
  EXPECT_FALSE(ClockTime::IsSetTime());
  EXPECT_EQ(ClockTime::GetTime(), seam_->DeviceTimeMillis());
  seam_->SetDeviceTime(123'456);
  EXPECT_EQ(ClockTime::GetTime(), 123'456);
  EXPECT_EQ(seam_->StartedThreads(), 0u);
}

TEST_F(ClockTimeTest, AfterSetTimeChangesOfTheDeviceClockDoNotMoveIt) {
  SetClock(kServerTime);
  EXPECT_TRUE(ClockTime::IsSetTime());
  EXPECT_EQ(ClockTime::GetTime(), kServerTime);

  seam_->SetDeviceTime(seam_->DeviceTimeMillis() - kHour);
  Tick(10);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime + 10);

  seam_->SetDeviceTime(seam_->DeviceTimeMillis() + 2 * kHour);
  Tick(10);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime + 20);
}

// A tick that comes late (the process was not scheduled, the machine slept)
// adds all the time that passed, not one second.
TEST_F(ClockTimeTest, ALateTickAddsAllTheElapsedTime) {
  SetClock(kServerTime);
  Tick(5'000);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime + 5'000);
  Tick(8 * kHour);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime + 5'000 + 8 * kHour);
}

TEST_F(ClockTimeTest, ALaterSetTimeReplacesTheTimeOnTheRunningCounter) {
  SetClock(kServerTime);
  Tick(10);
  ClockTime::SetTime(kServerTime - kHour, kPrecision);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime - kHour);
  Tick(10);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime - kHour + 10);
  EXPECT_EQ(seam_->StartedThreads(), 1u);
}

// A precision below 1 neither spins nor reaches Sleep as a refused count.
TEST_F(ClockTimeTest, APrecisionBelowOneTicksEveryMillisecond) {
  for (int32_t precision : {0, -5}) {
    ClockTime::SetTime(kServerTime, precision);
    ASSERT_TRUE(seam_->AwaitSleeper(1)) << precision;
  }
  EXPECT_EQ(seam_->StartedThreads(), 1u);
}

TEST_F(ClockTimeTest, DestroyStopsTheCounterAndHandsBackToThePluginClock) {
  auto plugin = std::make_shared<DevicePlugin>();
  plugin->SetTakes(false);
  Service<ArdelPluginServices>::Install(plugin);
  SetClock(kServerTime);

  ClockTime::Destroy();
  ASSERT_TRUE(seam_->Release(kPrecision));
  seam_->JoinThread(0);
  EXPECT_TRUE(ClockTime::IsSetTime());
  EXPECT_EQ(ClockTime::GetTime(), 42);  // off the device: the plugin answers the device time
}

TEST_F(ClockTimeTest, OnADeviceThePluginKeepsTheClockAndNoRefreshRuns) {
  auto plugin = std::make_shared<DevicePlugin>();
  Service<ArdelPluginServices>::Install(plugin);
  ClockTime::SetTime(kServerTime, kPrecision);
  EXPECT_TRUE(ClockTime::IsSetTime());
  EXPECT_EQ(plugin->Precision(), kPrecision);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime);

  ClockTime::UpdateServerTime();
  EXPECT_EQ(seam_->StartedThreads(), 0u);
  EXPECT_FALSE(ClockTime::IsUpdatingServerTime());
}

TEST_F(ClockTimeTest, WhenThePluginCallFailsTheCounterTakesTheTime) {
  auto plugin = std::make_shared<DevicePlugin>();
  plugin->SetFails(true);
  Service<ArdelPluginServices>::Install(plugin);
  SetClock(kServerTime);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime);
  EXPECT_EQ(seam_->StartedThreads(), 1u);
}

TEST_F(ClockTimeTest, NoRefreshBeforeTheClockIsSet) {
  ClockTime::UpdateServerTime();
  EXPECT_EQ(seam_->StartedThreads(), 0u);
  EXPECT_EQ(service_->Calls(), 0);
}

// ---- The refresh ----

struct RetryCase {
  const char* name;
  int failures;
  std::vector<int64_t> waits;
};
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class ClockRefreshRetryTest : public ClockTimeTest, public ::testing::WithParamInterface<RetryCase> {};

// Failures of every kind but a 404 are retried after 5, 15, 30 and then every
// 60 seconds, silently; each attempt runs in a scope that it closes.
TEST_P(ClockRefreshRetryTest, RetriesWithGrowingWaitsUntilItSucceeds) {
  const RetryCase& c = GetParam();
  const std::vector<ScriptedService::Answer> kinds = {
      ScriptedService::Fail<IOException>("HTTP request failed: Timeout was reached"),
      ScriptedService::Fail<FormatException>("Input string was not in a correct format."),
      ScriptedService::Fail<std::runtime_error>("service error"),
  };
  for (int i = 0; i < c.failures; ++i) service_->Push(kinds[i % kinds.size()]);
  SetClock(kServerTime - kHour);

  ClockTime::UpdateServerTime();
  // Only a refresh held in its wait is surely still under way: one that
  // succeeds at once may already have ended here.
  for (int64_t wait : c.waits) {
    ASSERT_TRUE(seam_->AwaitSleeper(wait)) << wait;
    EXPECT_TRUE(ClockTime::IsUpdatingServerTime()) << "while it waits to retry";
    EXPECT_EQ(ClockTime::GetTime(), kServerTime - kHour) << "a failed attempt leaves the clock";
    ASSERT_TRUE(seam_->Release(wait));
  }
  seam_->JoinThread(1);

  EXPECT_EQ(seam_->Sleeps(kPrecision), c.waits);
  EXPECT_EQ(service_->Calls(), c.failures + 1);
  EXPECT_EQ(service_->Opened(), c.failures + 1);
  EXPECT_EQ(service_->Closed(), c.failures + 1);
  EXPECT_EQ(ClockTime::GetTime(), kServerTime);
  EXPECT_FALSE(ClockTime::IsUpdatingServerTime());
  EXPECT_TRUE(ClockTime::IsServerConnection());
  EXPECT_THAT(sink_->Entries(), IsEmpty());
  EXPECT_EQ(seam_->StartedThreads(), 2u) << "the refresh reuses the running counter";
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ClockRefreshRetryTest,
    ::testing::Values(RetryCase{"AtOnce", 0, {}}, RetryCase{"ThreeFailures", 3, {5'000, 15'000, 30'000}},
                      RetryCase{"SixFailures", 6, {5'000, 15'000, 30'000, 60'000, 60'000, 60'000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTimeTest, ARefreshThatRunsStartsNoSecondOne) {
  service_->Push(ScriptedService::Fail<IOException>("HTTP request failed: Couldn't connect to server"));
  SetClock(kServerTime - kHour);
  ClockTime::UpdateServerTime();
  ASSERT_TRUE(seam_->AwaitSleeper(5'000));

  ClockTime::UpdateServerTime();
  EXPECT_EQ(seam_->StartedThreads(), 2u);
  EXPECT_EQ(service_->Calls(), 1);

  ASSERT_TRUE(seam_->Release(5'000));
  seam_->JoinThread(1);
  EXPECT_FALSE(ClockTime::IsUpdatingServerTime());
  // Once it has ended, the next return from the background starts another.
  ClockTime::UpdateServerTime();
  seam_->JoinThread(2);
  EXPECT_EQ(service_->Calls(), 3);
}

struct NotFoundCase {
  bool print;
  std::vector<std::string> lines;
};
void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << (c.print ? "PRINT on" : "PRINT off"); }

class ClockRefreshNotFoundTest : public ClockTimeTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(ClockRefreshNotFoundTest, A404StopsTheRefreshAtOnce) {
  Config::PRINT = GetParam().print;
  service_->Push(ScriptedService::Fail<IOException>("HTTP error 404"));
  SetClock(kServerTime - kHour);

  ClockTime::UpdateServerTime();
  seam_->JoinThread(1);

  EXPECT_EQ(service_->Calls(), 1);
  EXPECT_EQ(service_->Closed(), 1);
  EXPECT_THAT(seam_->Sleeps(kPrecision), IsEmpty());
  EXPECT_FALSE(ClockTime::IsServerConnection());
  EXPECT_FALSE(ClockTime::IsUpdatingServerTime());
  EXPECT_EQ(ClockTime::GetTime(), kServerTime - kHour);
  EXPECT_THAT(sink_->Entries(), ElementsAreArray(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(Print, ClockRefreshNotFoundTest,
                         ::testing::Values(NotFoundCase{true, {"time.php : HTTP error 404"}}, NotFoundCase{false, {}}),
                         [](const auto& info) { return std::string(info.param.print ? "Print" : "Quiet"); });

}  // namespace

}  // namespace clock_time_test
