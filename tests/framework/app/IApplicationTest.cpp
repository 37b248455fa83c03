// The UI-thread queue of the application shell: work runs at once on the UI
// thread (or without a shell), is queued from workers and run by the drain in
// order, and a waiting worker gets the result or the failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/CommonControl.h"
#include "framework/io/services/PreferenceStore.h"
#include "tests/framework/io/runtime/RecordingLog.h"

using namespace ardel;
using ardel::java::lang::JThread;
using ardel::stage::Config;
using ardel::stage::ui::ApplicationManager;
using ardel::stage::ui::Assembly;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::IApplication;
using ardel::stage::ui::TestHost;
using ardel::stage::util::DebugLogSink;
using ardel::stage::util::Log;

namespace {

using RecordingSink = ardel::testing::RecordingLog;

class IApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Log::SetDebugLogSink(sink);
  }
  void TearDown() override {
    Log::SetDebugLogSink(nullptr);
    Config::ResetToDefaults();
  }

  // Drains the host's queue until `done` is set by the worker.
  static void DrainUntil(TestHost& host, const std::atomic<bool>& done) {
    while (!done) {
      host.DrainUiTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(IApplicationTest, WithoutAShellWorkRunsAtOnce) {
  ASSERT_EQ(IApplication::instance.load(), nullptr);
  EXPECT_TRUE(IApplication::CheckUiThread());
  EXPECT_EQ(IApplication::RunOnUiThread([] { return 5; }, true), 5);
  std::atomic<int> ran{0};
  std::thread([&] { IApplication::RunOnUiThread([&] { ++ran; }, false); }).join();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(IApplication::GetScaleRatio(false), 100.0f);
  EXPECT_TRUE(IApplication::GetProperty(u"Platform").IsNull());
  EXPECT_TRUE(IApplication::GetEntryAssembly().name.IsNull());
}

TEST_F(IApplicationTest, OnTheUiThreadWorkRunsAtOnce) {
  TestHost host;
  EXPECT_EQ(IApplication::instance.load(), &host);
  EXPECT_TRUE(IApplication::CheckUiThread());
  EXPECT_EQ(IApplication::RunOnUiThread([] { return String(u"now"); }, false), u"now");
  const IApplication::UIMethod method = [] { return std::any(7); };
  EXPECT_EQ(std::any_cast<int>(IApplication::RunOnUiThread(method, true)), 7);
  EXPECT_EQ(host.DrainUiTasks(), 0);
}

TEST_F(IApplicationTest, FailuresOnTheUiThreadAreRaisedOnlyWhenWaiting) {
  TestHost host;
  auto failingFunction = []() -> int { throw FormatException("bad number"); };
  auto failingAction = [] { throw IOException("no disk"); };

  EXPECT_EQ(IApplication::RunOnUiThread(failingFunction, false), 0);
  ASSERT_EQ(sink->Entries().size(), 1u);
  EXPECT_THAT(sink->Entries()[0], ::testing::StartsWith("RunOnUiThread:"));
  EXPECT_THAT(sink->Entries()[0], ::testing::EndsWith(":ardel::FormatException: bad number"));

  EXPECT_THROW(IApplication::RunOnUiThread(failingFunction, true), FormatException);
  EXPECT_EQ(sink->Entries().size(), 2u);  // logged, then raised

  IApplication::RunOnUiThread(failingAction, false);  // dropped without a line
  EXPECT_EQ(sink->Entries().size(), 2u);
  EXPECT_THROW(IApplication::RunOnUiThread(failingAction, true), IOException);

  Config::PRINT = false;
  IApplication::RunOnUiThread(failingFunction, false);
  EXPECT_EQ(sink->Entries().size(), 2u);
}

TEST_F(IApplicationTest, AWaitingWorkerGetsTheResultAfterTheDrain) {
  TestHost host;
  std::atomic<bool> done{false};
  std::atomic<bool> ranOnUi{false};
  String result;
  std::thread worker([&] {
    EXPECT_FALSE(IApplication::CheckUiThread());
    result = IApplication::RunOnUiThread(
        [&] {
          ranOnUi = IApplication::CheckUiThread();
          return String(u"answer");
        },
        true);
    done = true;
  });
  DrainUntil(host, done);
  worker.join();
  EXPECT_EQ(result, u"answer");
  EXPECT_TRUE(ranOnUi);
}

TEST_F(IApplicationTest, AWorkerWaitingForTheUiThreadCountsAsBlockedThroughout) {
  struct Probe : JThread {
    using JThread::StatusOf;
  };
  TestHost host;
  std::atomic<bool> done{false};
  JThread worker([&] {
    IApplication::RunOnUiThread([] { return 1; }, true);
    done = true;
  });
  worker.Start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Probe::StatusOf(worker) != JThread::Status::Blocked) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::yield();
  }
  // Across many of the wait's 1 ms steps the worker never shows as running
  // (the registry would keep it).
  bool sawRunning = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < until) {
    if (Probe::StatusOf(worker) != JThread::Status::Blocked) sawRunning = true;
  }
  EXPECT_FALSE(sawRunning);
  DrainUntil(host, done);
  worker.Join();
}

// A waiting worker whose thread is interrupted leaves its wait; the work it
// queued refers to its stack and must not run once it left.
TEST_F(IApplicationTest, WorkOfAWorkerThatStoppedWaitingIsDroppedUnrun) {
  TestHost host;
  std::atomic<bool> queued{false}, left{false}, ran{false};
  JThread worker([&] {
    const std::vector<int> onTheStack{1, 2, 3};
    try {
      queued = true;
      IApplication::RunOnUiThread(
          [&onTheStack, &ran] {
            ran = true;
            return static_cast<int>(onTheStack.size());
          },
          true);
    } catch (const ThreadInterruptedException&) {
    }
    left = true;
  });
  worker.Start();
  while (!queued) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  worker.Interrupt();
  worker.Join();
  ASSERT_TRUE(left);
  EXPECT_EQ(host.DrainUiTasks(), 0);
  EXPECT_FALSE(ran);
}

// The spare time of a paced frame serves the queue as work comes: a worker
// making one waiting call after the other is not held a frame per call.
TEST_F(IApplicationTest, TheFramesSpareTimeServesAWorkersCallsOneAfterTheOther) {
  TestHost host;
  std::atomic<int> served{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 20; ++i) IApplication::RunOnUiThread([&served] { return ++served; }, true);
    done = true;
  });
  // One frame's spare time (a generous one) serves them all.
  host.HostIdle(2000);
  EXPECT_EQ(served, 20);
  EXPECT_TRUE(done);
  DrainUntil(host, done);
  worker.join();
}

TEST_F(IApplicationTest, AWaitingWorkerGetsTheFailureAgain) {
  TestHost host;
  std::atomic<bool> done{false};
  std::string caught;
  std::thread worker([&] {
    try {
      IApplication::RunOnUiThread([]() -> String { throw EOFException("short"); }, true);
    } catch (const EOFException& e) {
      caught = "EOF " + e.Message().ToUtf8();
    }
    try {
      IApplication::RunOnUiThread([] { throw ArgumentException("arg"); }, true);
    } catch (const ArgumentException& e) {
      caught += " / ARG " + e.Message().ToUtf8();
    }
    done = true;
  });
  DrainUntil(host, done);
  worker.join();
  EXPECT_EQ(caught, "EOF short / ARG arg");
  // The drain logged both failures.
  const auto entries = sink->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_THAT(entries[0], ::testing::StartsWith("ExecuteUIMethods:"));
}

TEST_F(IApplicationTest, WithoutWaitingTheWorkerGoesOnAndTheDrainRunsInOrder) {
  TestHost host;
  std::vector<int> order;  // touched on the UI thread only
  std::thread worker([&] {
    EXPECT_EQ(IApplication::RunOnUiThread(
                  [&] {
                    order.push_back(1);
                    return 11;
                  },
                  false),
              0);
    IApplication::RunOnUiThread([] { throw IOException("lost"); }, false);
    IApplication::RunOnUiThread(
        [&] {
          order.push_back(2);
          // Queued by a task from another thread: runs in the same drain.
          std::thread([&] { IApplication::RunOnUiThread([&] { order.push_back(3); }, false); }).join();
        },
        false);
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(host.DrainUiTasks(), 3);  // the failing task is not counted and does not stop the drain
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(host.DrainUiTasks(), 0);
}

TEST_F(IApplicationTest, ShellAnswers) {
  TestHost host;
  host.entryAssembly = Assembly{u"Game", {u"Main"}};
  host.properties[u"Platform"] = u"Desktop";
  host.properties[u"MIDlet-Jar-URL"] = u"http://h/x.jar";
  host.scaleRatio = 200.0f;
  host.dataPath = u"/tmp/data";
  EXPECT_EQ(IApplication::GetEntryAssembly().name, u"Game");
  EXPECT_EQ(IApplication::GetProperty(u"microedition.platform"), u"Desktop");
  EXPECT_EQ(IApplication::GetProperty(u"MIDlet-Jar-URL"), u"http://h/x.jar");
  EXPECT_TRUE(IApplication::GetProperty(u"other").IsNull());
  EXPECT_EQ(IApplication::GetScaleRatio(true), 200.0f);
  EXPECT_EQ(IApplication::GetDataPath(), u"/tmp/data");
  EXPECT_EQ(IApplication::GetCommonControl().ToId(String(u"x")), -1);
  EXPECT_EQ(IApplication::GetCommonControl().FromId<int32_t>(3), 0);
  EXPECT_EQ(IApplication::GetCommonControl().FromId<std::shared_ptr<int>>(3), nullptr);

  EXPECT_TRUE(ApplicationManager::IsRootApplication());
  ApplicationManager::SetCurrentAssembly(std::make_shared<Assembly>(Assembly{u"Hosted", {}}));
  EXPECT_FALSE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(IApplication::GetEntryAssembly().name, u"Hosted");
  ApplicationManager::SetCurrentAssembly(nullptr);
}

class FixedCanvas : public Canvas {
 public:
  int32_t GetWidth() override { return 480; }
  int32_t GetHeight() override { return 800; }
};

TEST_F(IApplicationTest, CanvasIsReplaceable) {
  EXPECT_EQ(Canvas::GetInstance(), Canvas::GetInstance());
  EXPECT_EQ(Canvas::GetInstance()->GetWidth(), 0);
  Canvas::Install(std::make_shared<FixedCanvas>());
  EXPECT_EQ(Canvas::GetInstance()->GetWidth(), 480);
  EXPECT_EQ(Canvas::GetInstance()->GetHeight(), 800);
  Canvas::Install(nullptr);
  EXPECT_EQ(Canvas::GetInstance()->GetHeight(), 0);
}

}  // namespace

// The editor's paint mode and time skip come from the preferences (the paint
// mode decided once); outside the editor both are off.
TEST(EditorSwitchesTest, PaintModeAndTimeSkipFromThePreferences) {
  const bool editor = ardel::stage::Config::STAGE_EDITOR;
  auto prefs = std::make_shared<ardel::stage::io::MemoryPreferenceStore>();
  ardel::ScopedService<ardel::stage::io::PreferenceStore> scope{prefs};
  using ardel::stage::ui::IApplication;
  ardel::stage::Config::STAGE_EDITOR = true;
  IApplication::ForgetPaintMode();
  EXPECT_FALSE(IApplication::IsPaintModeEnable());
  EXPECT_TRUE(IApplication::IsTimeSkipEnable());
  prefs->SetString(u"DEVCMD_PAINTMODE", u"on");
  prefs->SetString(u"DEVCMD_TIMESKIP", u"off");
  EXPECT_FALSE(IApplication::IsPaintModeEnable()) << "decided once";
  EXPECT_FALSE(IApplication::IsTimeSkipEnable());
  IApplication::ForgetPaintMode();
  EXPECT_TRUE(IApplication::IsPaintModeEnable());
  ardel::stage::Config::STAGE_EDITOR = false;
  EXPECT_FALSE(IApplication::IsPaintModeEnable());
  prefs->SetString(u"DEVCMD_TIMESKIP", u"on");
  EXPECT_FALSE(IApplication::IsTimeSkipEnable());
  ardel::stage::Config::STAGE_EDITOR = editor;
  IApplication::ForgetPaintMode();
}

namespace {

// A shell that has recorded its UI thread but was never created.
class UncreatedShell : public IApplication {
 public:
  UncreatedShell() { RecordUiThread(); }
  void OnUpdate() override {}
  void OnDraw() override {}

 protected:
  Assembly EntryAssembly() const override { return Assembly(); }
};

int32_t NotInitialisedLines(RecordingSink& log) {
  int32_t n = 0;
  for (const auto& e : log.Entries()) n += e.find("アプリケーションの初期化が完了していません。") != std::string::npos;
  return n;
}

// Asking for the UI thread before the shell is made (a settings class whose
// static fields start from a function) logs the warning; a made shell does not.
TEST(IApplicationCreationTest, TheUiThreadAskedForBeforeCreationIsLogged) {
  auto log = RecordingSink::Install();
  {
    UncreatedShell shell;
    EXPECT_TRUE(shell.OnUiThread());
    EXPECT_EQ(NotInitialisedLines(*log), 1);
  }
  {
    TestHost made;
    EXPECT_TRUE(made.OnUiThread());
    EXPECT_EQ(NotInitialisedLines(*log), 1);
  }
  RecordingSink::Remove();
}

}  // namespace
