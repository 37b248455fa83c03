// The shell's life cycle on a host without a window: boot errors show the
// error screen and quit only after 3001 ms, a quit in the frame of a browser
// opening waits three frames, Terminate raises Exit once, update tasks run in
// the update step and a failing one leaves the rest for the next frame, and
// the screen answers (resolution changes, half-resolution ratios, launch
// arguments). Tests that end the framework run in a child process: ending
// it raises the process-wide abort flag of the worker threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/Handler.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::AppEvent;
using ardel::stage::ui::AppEventType;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::FormStackServices;
using ardel::stage::ui::HostServices;
using ardel::stage::ui::IApplication;
using ardel::stage::ui::ShellClock;
using ardel::stage::ui::TestHost;

namespace {

class EventRecorder : public FormStackServices {
 public:
  int32_t forms = 1;
  int32_t exits = 0;
  int32_t GetFormsNum() override { return forms; }
  void ProcessEvent(const AppEvent& evt) override {
    if (evt.Type == AppEventType::Exit) ++exits;
  }
  bool RemoveAllForms() override {
    forms = 0;
    return true;
  }
};

// Dialogs that are shown and never answered, so a fatal error ends nothing.
class UnansweredDialogs : public stage::ui::DialogServices {
 public:
  int32_t shown = 0;
  void StartForm(stage::ui::Dialog& dialog, const String& buttons) override {
    (void)dialog, (void)buttons;
    ++shown;
  }
};

class FailingCreate : public TestHost {
 public:
  void OnCreate() override { throw InvalidOperationException("no data"); }
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ShellClock::Use(clock);
  }
  void TearDown() override {
    ShellClock::Use(nullptr);
    Config::ResetToDefaults();
  }
  void AdvanceMs(int64_t ms) { clock->Advance(ms * 1000); }

  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
};

using ShellDeathTest = ShellTest;

// With the framework's own dialogs and without them (the platform's dialog
// then shows first, and may not show at all): the error screen, and the
// quit only after 3001 ms.
class BootErrorDeathTest : public ShellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BootErrorDeathTest, ShowsTheErrorScreenAndQuitsAfter3001Ms) {
  EXPECT_EXIT(
      {
        Config::GUI_DIALOG = GetParam();
        host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
        FailingCreate app;
        app.HostCreate();
        app.HostStart();
        bool ok = app.HasBootError() && host->quits == 0 && !app.IsTermination();
        app.HostGuiEvent(true);
        const auto& calls = host->graphics->Calls();
        ok = ok && !calls.empty() && calls[1].find("FillRect(0,0,1080,1920)") == 0;
        bool text = false;
        for (const auto& c : calls) text = text || c.find("no data") != std::string::npos;
        ok = ok && text;
        app.HostFrame();
        AdvanceMs(3000);
        app.HostFrame();
        ok = ok && host->quits == 0;
        AdvanceMs(1);
        app.HostFrame();
        ok = ok && host->quits == 1 && app.IsTermination();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BootErrorDeathTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "FrameworkDialogs" : "PlatformDialogs");
                         });

TEST_F(ShellDeathTest, QuitInTheFrameOfABrowserOpeningWaitsThreeFrames) {
  EXPECT_EXIT(
      {
        auto forms = std::make_shared<EventRecorder>();
        ScopedService<FormStackServices> stack(forms);
        TestHost app;
        app.onUpdate = [&] {
          Canvas::OpenBrowser(u"https://example.invalid/");
          forms->forms = 0;
        };
        app.HostStart();
        app.HostFrame();  // opens the page and empties the stack: the quit waits
        bool ok = host->quits == 0 && app.IsTermination();
        app.HostFrame();
        app.HostFrame();
        ok = ok && host->quits == 0;
        app.HostFrame();
        ok = ok && host->quits == 1;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ShellDeathTest, TerminateTwiceRaisesExitOnce) {
  EXPECT_EXIT(
      {
        auto forms = std::make_shared<EventRecorder>();
        ScopedService<FormStackServices> stack(forms);
        TestHost app;
        app.Terminate();
        app.Terminate();
        std::exit(forms->exits == 1 && forms->forms == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ShellTest, TerminateCheckDisabledNeverEnds) {
  TestHost app;
  IApplication::TerminateCheckEnable.store(false);
  EXPECT_FALSE(app.TerminateCheck(true));
  IApplication::TerminateCheckEnable.store(true);
  EXPECT_FALSE(app.IsTermination());
}

TEST_F(ShellTest, UpdateTasksRunInTheUpdateStepAndAFailureLeavesTheRest) {
  auto forms = std::make_shared<EventRecorder>();
  ScopedService<FormStackServices> stack(forms);
  Config::GUI_DIALOG = true;  // the fatal dialog then waits for its answer
  auto dialogs = std::make_shared<UnansweredDialogs>();
  ScopedService<stage::ui::DialogServices> dialogScope(dialogs);
  TestHost app;
  app.HostStart();
  std::vector<int> ran;
  app.RunOnUpdate([&] { ran.push_back(1); });
  app.RunOnUpdate([&] { throw InvalidOperationException("task"); });
  app.RunOnUpdate([&] { ran.push_back(3); });
  bool inside = false;
  app.onUpdate = [&] { inside = app.RunOnUpdate([&] { ran.push_back(9); }); };
  app.HostFrame();
  EXPECT_EQ(ran, std::vector<int>{1}) << "the failure ends this frame's update queue";
  app.HostFrame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 9}));
  EXPECT_TRUE(inside);
  EXPECT_EQ(dialogs->shown, 1) << "the failure became the frame's error";
}

TEST_F(ShellTest, WaitingWorkerGetsTheResultOrTheFailure) {
  TestHost app;
  std::atomic<int> result{0};
  std::atomic<bool> failed{false};
  std::thread worker([&] {
    result = IApplication::RunOnUiThread([] { return 42; }, true);
    try {
      IApplication::RunOnUiThread([]() -> int { throw FormatException("bad"); }, true);
    } catch (const FormatException&) {
      failed = true;
    }
  });
  while (!failed) {
    app.DrainUiTasks();
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(result.load(), 42);
}

TEST_F(ShellTest, PostRacingWithTheHandlersEndStillRuns) {
  TestHost app;
  std::atomic<int> ran{0};
  stage::ui::Handler& h = app.GetHandler();
  for (int i = 0; i < 50; ++i) {
    h.PostDelayed([&] { ++ran; }, 0);
    // Let the worker empty its queue and end while the next post comes in.
    while (ran.load() <= i) {
      app.DrainUiTasks();
      std::this_thread::yield();
    }
  }
  EXPECT_EQ(ran.load(), 50);
}

TEST_F(ShellTest, ResolutionChangeTargetsTheScaledSize) {
  TestHost app;
  app.SetResolutionScaleRatio(75);
  ASSERT_EQ(host->sizeRequests.size(), 1u);
  EXPECT_EQ(host->sizeRequests[0], std::make_pair(810, 1440));
  app.SetResolutionScaleRatio(75);
  EXPECT_EQ(host->sizeRequests.size(), 1u) << "the same target while pending does nothing";
  host->width = 810;
  host->height = 1440;
  app.UpdateResolution();
  EXPECT_FLOAT_EQ(app.GetResolutionScaleRatio(), 75.0f);
  EXPECT_FALSE(app.IsResolutionChanging());
}

TEST_F(ShellTest, HalfResolutionRatios) {
  TestHost app;
  struct Case {
    int32_t side;
    float ratio;
  };
  for (Case c : {Case{1080, 66.67f}, Case{720, 66.67f}, Case{480, 50.0f}, Case{482, 49.79f}}) {
    host->width = c.side;
    host->height = c.side * 2;
    EXPECT_NEAR(app.GetHalfResolutionScaleRatio(), c.ratio, 0.005f) << c.side;
  }
}

TEST_F(ShellTest, MinimisedWindowOfNoSizeDividesNothingByZero) {
  TestHost app;
  host->width = 0;
  host->height = 0;
  EXPECT_FALSE(std::isnan(app.GetHalfResolutionScaleRatio()));
  EXPECT_GE(app.GetWidth2(), 0);
}

TEST_F(ShellTest, LaunchArgumentsSplitOnSpacesAndGroupInQuotes) {
  const Array<String> a = IApplication::ParseLaunchArguments(u"-a \"b c\" \"\"  d");
  ASSERT_EQ(a.Length(), 4);
  EXPECT_EQ(a[0], u"-a");
  EXPECT_EQ(a[1], u"b c");
  EXPECT_EQ(a[2], u"");
  EXPECT_EQ(a[3], u"d");
  EXPECT_EQ(IApplication::ParseLaunchArguments(String()).Length(), 0);
  EXPECT_EQ(IApplication::ParseLaunchArguments(u"x\u3000y").Length(), 2);
}

}  // namespace
