// The call bridge on a device (a fake Java side): every Java call runs on the
// UI thread, a caller on another thread waits until the UI thread has run its
// queue, a failure on the Java side reaches the caller unchanged, the start
// runs the plugin's init, its clock switch and the engine version parameter,
// and a Java job is polled until it ends. Off the device nothing touches Java.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/io/runtime/StageUtil.h"
#include "framework/plugin/PluginBase.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;
using ardel::testing::plugin::FakeAndroid;

namespace {

using CallBridgeTest = DeviceTest;

// Runs `work` on a worker while the UI thread drains its queue until the
// worker is done; answers whether the worker was still waiting each time
// before the first task ran, and how many tasks ran.
template <class F>
std::pair<bool, int32_t> OnWorker(stage::ui::TestHost& host, FakeAndroid& fake, F work) {
  std::atomic<bool> done{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done.store(true);
  });
  bool waited = true;
  int32_t ran = 0;
  while (!done.load()) {
    // Nothing reaches Java before the UI thread runs the queue.
    if (ran == 0 && (fake.Calls().size() > 0 || done.load())) waited = false;
    ran += host.DrainUiTasks();
    std::this_thread::yield();
  }
  worker.join();
  ran += host.DrainUiTasks();
  if (failure) std::rethrow_exception(failure);
  return {waited, ran};
}

}  // namespace

TEST_F(CallBridgeTest, ACallOnTheUiThreadRunsAtOnceAndOneFromAWorkerWaitsForTheQueue) {
  Start();
  fake_->answers["android.os.Build.MODEL"] = String(u"SO-01K");
  // On the UI thread: inline, answered in the same call.
  EXPECT_EQ(ArdelPlugin::GetModel(), u"SO-01K");
  ASSERT_EQ(fake_->Count("android.os.Build.MODEL"), 1);
  EXPECT_EQ(fake_->Calls().back().thread, std::this_thread::get_id());
  // From a worker: queued, run by the UI thread's drain, then answered.
  fake_->Forget();
  String model;
  auto [waited, ran] = OnWorker(*host_, *fake_, [&] { model = ArdelPlugin::GetModel(); });
  EXPECT_TRUE(waited) << "the worker waits until the UI thread runs its task";
  EXPECT_GE(ran, 1);
  EXPECT_EQ(model, u"SO-01K");
  for (const auto& c : fake_->Calls()) EXPECT_EQ(c.thread, std::this_thread::get_id()) << c.member;
  // The release of the class handle made on the way.
  EXPECT_EQ(fake_->Live(), 8) << "only the eight class handles of the start stay";
}

TEST_F(CallBridgeTest, SeveralWorkersWaitAtOnceAndEachGetsItsOwnAnswer) {
  Start();
  fake_->answers["java.util.TimeZone.getTimeZone"] = String(u"object:zone");
  fake_->answers["zone.getRawOffset"] = int32_t{32400000};
  std::vector<int32_t> got(4, -1);
  OnWorker(*host_, *fake_, [&] {
    std::vector<std::thread> more;
    for (size_t i = 0; i < got.size(); ++i)
      more.emplace_back([&, i] { got[i] = JavaPlugin::GetUtcOffset(u"Asia/Tokyo"); });
    for (auto& t : more) t.join();
  });
  for (int32_t v : got) EXPECT_EQ(v, 32400000);
  EXPECT_EQ(fake_->Count("zone.getRawOffset"), 4);
  EXPECT_EQ(fake_->Live(), 8) << "each zone object released; the class handles kept";
}

TEST_F(CallBridgeTest, AFailureOnTheJavaSideReachesTheCallerUnchanged) {
  Start();
  fake_->failures["android.os.Build.MODEL"] = "java.lang.IllegalStateException: no model";
  fake_->failures["java.util.Locale.getDefault"] = "java.lang.RuntimeException: no locale";
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"model", [] { ArdelPlugin::GetModel(); }, "java.lang.IllegalStateException: no model"},
      {"locale", [] { JavaPlugin::GetDefaultLocale(); }, "java.lang.RuntimeException: no locale"},
      {"release", [] { ArdelPlugin::GetRelease(); }, "java.lang.NoSuchMethodError: android.os.Build$VERSION.RELEASE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool worker : {false, true}) {
      try {
        if (worker) {
          OnWorker(*host_, *fake_, c.call);
        } else {
          c.call();
        }
        ADD_FAILURE() << "no failure";
      } catch (const JavaException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), c.message) << (worker ? "from a worker" : "inline");
      }
    }
  }
  // Nothing was kept from a failed read, and no default stood in.
  fake_->failures.clear();
  fake_->answers["android.os.Build$VERSION.RELEASE"] = String(u"14");
  EXPECT_EQ(ArdelPlugin::GetRelease(), u"14");
  EXPECT_EQ(fake_->Live(), 8) << "the Build class released, also when the read failed";
}

TEST_F(CallBridgeTest, TheStartRunsInitThenTheClockSwitchThenTheEngineVersion) {
  fake_->answers["ardel.android.plugin.Config.init"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.setParam"] = JavaValue();
  fake_->failures["ardel.android.plugin.Config.CLOCK_RECEIVER_ENABLE"] = "java.lang.NoSuchFieldError";
  ArdelPlugin::Init(1, true);
  std::vector<std::string> order;
  for (const auto& c : fake_->Calls()) order.push_back(c.member);
  const std::vector<std::string> want{"ardel.android.plugin.Config.init",
                                      "ardel.android.plugin.Config.CLOCK_RECEIVER_ENABLE",
                                      "ardel.android.plugin.Utility.setParam"};
  EXPECT_EQ(order, want) << "a failing clock switch is only logged";
  EXPECT_TRUE(ArdelPlugin::ConfigClass() && ArdelPlugin::UtilityClass() && ArdelPlugin::VersionClass());
  // The start binds the plugin's three classes, the runtime's three and the
  // ad plugin's two.
  EXPECT_EQ(fake_->Live(), 8) << "the ad plugin started with the plugin";
  fake_->answers["ardel.android.plugin.Config.finish"] = JavaValue();
  ArdelPlugin::Finish();
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Config.finish"), 1);

  // A failing init reaches the caller of the start, from a worker too.
  ArdelPlugin::Reset();
  fake_->failures["ardel.android.plugin.Config.init"] = "java.lang.UnsatisfiedLinkError: plugin";
  try {
    OnWorker(*host_, *fake_, [] { ArdelPlugin::Init(0, false); });
    ADD_FAILURE() << "no failure";
  } catch (const JavaException& e) {
    EXPECT_EQ(e.Message().ToUtf8(), "java.lang.UnsatisfiedLinkError: plugin");
  }
}

TEST_F(CallBridgeTest, ParametersGoToThePluginOnTheDeviceAndNowhereInTheEditor) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.getParam"] = String(u"320");
  EXPECT_EQ(ArdelPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT"), u"320");
  stage::Config::STAGE_EDITOR = true;
  fake_->Forget();
  ArdelPlugin::SetParam(u"STAGE_VERSION", u"x");
  EXPECT_EQ(ArdelPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT"), u"") << "the empty text, not none";
  EXPECT_FALSE(ArdelPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT").IsNull());
  EXPECT_EQ(fake_->Calls().size(), 0u);
}

TEST_F(CallBridgeTest, AJavaJobIsPolledUntilItEnds) {
  Start();
  const JavaRef cls = Service<JavaBridgeServices>::Get()->FindClass(u"plugin.Job");
  // No job started: none.
  fake_->answers["plugin.Job.start"] = JavaValue();
  EXPECT_TRUE(AsyncThread::CallStatic(cls, u"start", {}).IsNull());
  // A job running for two polls, then answering its result.
  struct Polls : FakeAndroid {};
  fake_->answers["plugin.Job.start"] = String(u"object:job");
  int32_t polls = 0;
  fake_->answers["job.getResult"] = String(u"done");
  // isRunning answers true twice, then false.
  fake_->answers["job.isRunning"] = true;
  String result;
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    result = AsyncThread::CallStatic(cls, u"start", {});
    finished.store(true);
  });
  while (!finished.load()) {
    if (host_->DrainUiTasks() > 0 && fake_->Count("job.isRunning") >= 2) fake_->answers["job.isRunning"] = false;
    ++polls;
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(result, u"done");
  EXPECT_GE(fake_->Count("job.isRunning"), 3) << "one poll per run of the queue";
  EXPECT_EQ(fake_->Count("job.getResult"), 1);
  // Off the device there is no job.
  stage::Config::STAGE_EDITOR = true;
  EXPECT_TRUE(AsyncThread::CallStatic(cls, u"start", {}).IsNull());
}
