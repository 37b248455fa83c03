// The shell's frame over a host without a window: the splash holds back
// everything but the Updated event, the controller shortcuts (the support
// screen after a held L on the title, the debug skip of a held ZR), the
// plugin's and the online client's calls through creation, pause, resume and
// the end, the display metrics' refresh, the portrait-size watch, the
// drawing of every event while an overlay stays open, and the screen and
// device answers asked of the plugin once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/LibraryScreenServices.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/JThread.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/framework/app/FakeHost.h"

namespace shell_frame_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

// What the plugin and the online client were asked, in order.
struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string c) { calls.push_back(std::move(c)); }
  bool Has(const std::string& c) const {
    for (const auto& x : calls)
      if (x == c) return true;
    return false;
  }
  int Count(const std::string& c) const {
    int n = 0;
    for (const auto& x : calls) n += x == c;
    return n;
  }
};

// Writes the shell's calls to the log it shares with the online client, so a test can compare the
// order across both. The advertising poll and the fetch of the id stay out of the log, so they
// never turn up in the exact lists.
class RecordingPlugin : public stage::native::PluginShellServices {
 public:
  explicit RecordingPlugin(CallLog& log) : log_(log) {}
  int32_t advertisingChecks = 0;
  void Init(int32_t, bool) override { log_.Add("Init"); }
  void Finish() override { log_.Add("PluginFinish"); }
  void CancelNotifications(int32_t kind, int32_t id) override {
    log_.Add("CancelNotifications(" + std::to_string(kind) + "," + std::to_string(id) + ")");
  }
  void SetNotificationBackground(bool b) override { log_.Add(b ? "Background(true)" : "Background(false)"); }
  void StartAdvertisingId() override { log_.Add("StartAdvertisingId"); }
  // Still fetching for the first two polls.
  int32_t CheckAdvertisingId() override { return ++advertisingChecks <= 2 ? 2 : 1; }
  String GetAdvertisingId() override { return u"ad-1234"; }
  int32_t IsTablet() override {
    log_.Add("IsTablet");
    return 0;
  }
  int32_t GetSystemBarHeight() override {
    log_.Add("GetSystemBarHeight");
    return 48;
  }
  void UpdateAppSize() override { log_.Add("UpdateAppSize"); }
  void ResetResolution() override { log_.Add("ResetResolution"); }
  void UpdateDisplayMetrics() override { log_.Add("UpdateDisplayMetrics"); }

 private:
  CallLog& log_;
};

// Both services have a Finish and a CancelNotifications, so the names logged here differ from the
// plugin's: "OnlineFinish" against "PluginFinish", and "Cancel" against
// "CancelNotifications(1,0)".
class RecordingOnline : public stage::system::OnlineShellServices {
 public:
  explicit RecordingOnline(CallLog& log) : log_(log) {}
  void SetupAnalytics() override { log_.Add("SetupAnalytics"); }
  void DispatchPageView() override { log_.Add("DispatchPageView"); }
  void ScheduleNotifications() override { log_.Add("Schedule"); }
  void CancelNotifications() override { log_.Add("Cancel"); }
  void Finish() override { log_.Add("OnlineFinish"); }

 private:
  CallLog& log_;
};

// A connected pad with two controls: L is a button, held under code 334, while ZR is an axis that
// reads 1 when held and 0 when let go. Other codes and axis names read as not held.
class Pads : public ControllerHostServices {
 public:
  bool l = false, zr = false;
  bool Connected() override { return true; }
  bool ButtonHeld(int32_t code) override { return l && code == 334; }
  float Axis(const String& name) override { return zr && name == u"joystick1_right_trigger" ? 1.0f : 0.0f; }
  bool AnyInput() override { return l || zr; }
};

// A form known to the shell by its type name, which lets a test stand on the title or in the game
// without building a real screen.
class NamedForm : public FormServices {
 public:
  explicit NamedForm(String name) : name_(std::move(name)) {}
  int32_t GetProcessMode() const override { return 3; }
  String GetTypeName() override { return name_; }

 private:
  String name_;
};

// A stack of one form or none, depending on whether top is set. Tests that run frames set it
// first, so that the terminate check does not find an empty stack and end the application.
class OneFormStack : public FormStackServices {
 public:
  std::shared_ptr<FormServices> top;
  int32_t GetFormsNum() override { return top ? 1 : 0; }
  std::shared_ptr<FormServices> GetTopFormServices() override { return top; }
};

class SupportScreens : public LibraryScreenServices {
 public:
  int32_t pushed = 0;
  bool PushSupportScreen() override {
    ++pushed;
    return true;
  }
};

class CountingSurfaces : public SurfaceServices {
 public:
  int32_t layouts = 0;
  void DoAdjustSurfaceLayout() override { ++layouts; }
};

// Puts a shell on a clock moved by hand, a host without a window and recording services. Tests set
// Config, the top form and the host's sizes, then drive the shell through its Host calls and read
// the log or the counters. Time stands still unless AdvanceMs is called, so limits can be tested
// to the millisecond.
class ShellFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    // The clock counts microseconds, as in AdvanceMs, so this moves it on by 10 seconds before the
    // shell sees it.
    clock->Advance(int64_t{10000} * 1000);
    ShellClock::Use(clock);
    Canvas::Install(canvas);
  }
  void TearDown() override {
    // The canvas, clock, overlay and configuration are shared by the whole process and must be put
    // back by hand; the scoped services below undo themselves when the members are destroyed,
    // after this.
    Canvas::Install(nullptr);
    ShellClock::Use(nullptr);
    GuiOverlay::Instance().Reset();
    Config::ResetToDefaults();
  }
  void AdvanceMs(int64_t ms) { clock->Advance(ms * 1000); }

  // Must stay declared before the two service scopes: the plugin and the online client hold
  // references to it, and members are destroyed in reverse order.
  CallLog log;
  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  ScopedService<stage::native::PluginShellServices> pluginScope{std::make_shared<RecordingPlugin>(log)};
  ScopedService<stage::system::OnlineShellServices> onlineScope{std::make_shared<RecordingOnline>(log)};
  std::shared_ptr<OneFormStack> forms = std::make_shared<OneFormStack>();
  ScopedService<FormStackServices> formsScope{forms};
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
};

TEST_F(ShellFrameTest, TheSplashLetsOnlyTheUpdatedEventRun) {
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  Config::SPLASH = 1;
  forms->top = std::make_shared<NamedForm>(u"BootForm");
  TestHost app;
  int32_t updates = 0, updated = 0, tasks = 0;
  app.onUpdate = [&] { ++updates; };
  app.AddUpdatedEvent(std::make_shared<const std::function<void(IApplication&)>>([&](IApplication&) { ++updated; }));
  app.HostCreate();
  app.HostStart();
  ASSERT_NE(app.Splash(), nullptr);
  // Queued while the splash is up, so the task has to wait; it must be kept, not dropped, since it
  // is expected to run once the splash has gone.
  app.RunOnUpdate([&] { ++tasks; });
  for (int i = 0; i < 3; ++i) app.HostFrame();
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(tasks, 0);
  EXPECT_EQ(updated, 3);
  // The splash ends at its first draw after three seconds.
  AdvanceMs(100);
  // Repaints, not frames, bring the splash to its end. The second one comes 3000 ms after this
  // one, and neither raises the Updated count.
  app.HostGuiEvent(true);
  AdvanceMs(3000);
  app.HostGuiEvent(true);
  ASSERT_EQ(app.Splash(), nullptr);
  // The first frame without a splash runs the update and the waiting task once each, and takes the
  // Updated count from 3 to 4.
  app.HostFrame();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(tasks, 1);
  EXPECT_EQ(updated, 4);
}

TEST_F(ShellFrameTest, HoldingLOnTheTitleOpensTheSupportScreenAfter4001Ms) {
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope{pads};
  auto screens = std::make_shared<SupportScreens>();
  ScopedService<LibraryScreenServices> screenScope{screens};
  forms->top = std::make_shared<NamedForm>(u"TitleForm");
  canvas->SetSoftLabel(0, u"ｻｲﾄ");
  TestHost app;
  app.HostStart();
  // A static switch that TearDown does not restore, so the test turns it back on at its end.
  IApplication::TerminateCheckEnable = false;
  pads->l = true;
  // The hold is timed from this frame, the first to see L down. At 4000 ms nothing opens and at
  // 4001 ms the screen does, so the limit itself does not count as reached.
  app.HostFrame();
  AdvanceMs(4000);
  app.HostFrame();
  EXPECT_EQ(screens->pushed, 0);
  AdvanceMs(1);
  app.HostFrame();
  EXPECT_EQ(screens->pushed, 1);
  // Letting go and holding again times a new hold.
  pads->l = false;
  // The shell notices the release by running a frame with L up; without this one the first hold
  // would simply go on. Counted from that first hold, the last check would come at 8001 ms, but
  // the new hold is just at 4000 ms.
  app.HostFrame();
  pads->l = true;
  app.HostFrame();
  AdvanceMs(4000);
  app.HostFrame();
  EXPECT_EQ(screens->pushed, 1);

  // Another caption (or another screen) asks nothing.
  canvas->SetSoftLabel(0, u"決定");
  // L is still down and the form is still the title, so the changed caption alone keeps the screen
  // from opening, although the hold has now lasted 9000 ms.
  AdvanceMs(5000);
  app.HostFrame();
  EXPECT_EQ(screens->pushed, 1);
  IApplication::TerminateCheckEnable = true;
}

TEST_F(ShellFrameTest, HoldingZrInADebugBuildSkipsAndTheReleaseGuardsThePad) {
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope{pads};
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  canvas->SetJoystickKeyCode(0, 0);
  TestHost app;
  app.HostStart();
  IApplication::TerminateCheckEnable = false;
  pads->zr = true;
  app.HostFrame();
  // As with L, the limit must be passed: 400 ms of holding does not skip, 401 ms does.
  AdvanceMs(400);
  app.HostFrame();
  EXPECT_FALSE(canvas->joystickSkip_);
  AdvanceMs(1);
  app.HostFrame();
  ASSERT_TRUE(canvas->joystickSkip_);
  // Meanwhile the keyboard's 4 counts as held.
  canvas->DecideKeyState();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_4));
  pads->zr = false;
  app.HostFrame();
  EXPECT_FALSE(canvas->joystickSkip_);
  canvas->DecideKeyState();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_4));
  IApplication::TerminateCheckEnable = true;
}

TEST_F(ShellFrameTest, ThePluginAndTheOnlineClientFollowTheLifeCycle) {
  Config::USE_ADVERTISING_ID = true;
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  TestHost app;
  app.HostCreate();
  // The whole list is compared, so order matters as well as presence: the plugin is initialized
  // before its notifications are cancelled, and the metrics come last.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Init", "CancelNotifications(1,0)", "Background(false)",
                                                 "SetupAnalytics", "UpdateDisplayMetrics"}));
  app.HostStart();
  EXPECT_TRUE(log.Has("StartAdvertisingId"));
  // A frame polls once. The first two polls answer 2, so the id stays empty; the third answers 1
  // and the id is fetched.
  for (int i = 0; i < 2; ++i) app.HostFrame();
  EXPECT_EQ(app.GetAdvertisingId(), String::Empty()) << "still fetching";
  app.HostFrame();
  EXPECT_EQ(app.GetAdvertisingId(), String(u"ad-1234"));

  log.calls.clear();
  app.HostPause(true);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Schedule", "Background(true)"}));
  log.calls.clear();
  app.HostPause(false);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Cancel", "Background(false)", "DispatchPageView"}));
  log.calls.clear();
  // Quitting makes the same two calls as a pause and then finishes the plugin. The online client
  // is not finished until Terminate.
  app.HostQuit();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Schedule", "Background(true)", "PluginFinish"}));
  log.calls.clear();
  app.Terminate();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"OnlineFinish"}));
  // The abort flag is static, so it is lowered here to keep the termination from reaching later
  // tests.
  java::lang::JThread::abort_.store(false);
}

TEST_F(ShellFrameTest, DisplayMetricsAreReadAtMostOnceASecond) {
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  TestHost app;
  app.HostStart();
  // Drops what the start logged, so the counts below belong to frames alone.
  log.calls.clear();
  app.HostFrame();
  const int first = log.Count("UpdateDisplayMetrics");
  EXPECT_EQ(first, 1);
  // Exactly 1000 ms after the last reading is still too early; the extra millisecond below allows
  // the second one.
  AdvanceMs(1000);
  app.HostFrame();
  EXPECT_EQ(log.Count("UpdateDisplayMetrics"), 1);
  AdvanceMs(1);
  app.HostFrame();
  EXPECT_EQ(log.Count("UpdateDisplayMetrics"), 2);
}

TEST_F(ShellFrameTest, APortraitScreenThatGrowsMarksTheHiddenStatusBar) {
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  TestHost app;
  app.HostStart();
  host->width = 1080, host->height = 1920;
  // This frame takes 1080 by 1920 as the portrait size to compare with. Coming back to the same
  // size after landscape is no growth, while 2000 at the same width is 80 pixels more and sets the
  // mark.
  app.HostFrame();
  // Turned to landscape: the portrait size is kept.
  host->width = 1920, host->height = 1080;
  app.HostFrame();
  host->width = 1080, host->height = 1920;
  app.HostFrame();
  EXPECT_FALSE(app.IsIllegalHiddenStatusBar());
  host->height = 2000;
  app.HostFrame();
  EXPECT_TRUE(app.IsIllegalHiddenStatusBar());
  host->height = 1920;
  app.HostFrame();
  EXPECT_TRUE(app.IsIllegalHiddenStatusBar()) << "never cleared";
}

TEST_F(ShellFrameTest, AnOpenOverlayDrawsOnEveryEvent) {
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  TestHost app;
  app.HostStart();
  int32_t draws = 0;
  app.onDraw = [&] { ++draws; };
  // With no overlay open this event draws nothing, which gives the baseline: the two draws counted
  // later come from the open overlay, one for each event.
  app.HostGuiEvent(false);
  EXPECT_EQ(draws, 0);
  GuiOverlay::Instance().StartGUI_Input(u"名前", u"", 0, u"OK", u"Cancel");
  app.HostGuiEvent(false);
  app.HostGuiEvent(false, true);
  EXPECT_EQ(draws, 2);
  GuiOverlay::Instance().EndGUI_InputCancel();
  app.HostGuiEvent(false);
  EXPECT_EQ(draws, 2);
}

TEST_F(ShellFrameTest, ScreenAndDeviceAnswers) {
  TestHost app;
  EXPECT_FALSE(app.IsTablet());
  EXPECT_FALSE(app.IsTablet());
  EXPECT_EQ(log.Count("IsTablet"), 1) << "asked once, also for a false answer";
  EXPECT_EQ(app.GetSystemBarHeight(), 48);
  EXPECT_EQ(app.GetSystemBarHeight(), 48);
  EXPECT_EQ(log.Count("GetSystemBarHeight"), 1);

  struct Orientation {
    int32_t asked;
    bool automatic;
  };
  // One shell takes all the cases in turn, so the last also shows the flag going back on: 0, 90,
  // 180 and 3 turn automatic orientation off, and 45 turns it on.
  for (const Orientation& o : {Orientation{0, false}, {90, false}, {180, false}, {3, false}, {45, true}}) {
    app.SetOrientation(o.asked);
    EXPECT_EQ(app.IsAutoOrientation(), o.automatic) << o.asked;
  }

  Config::STAGE_EDITOR = true;
  // The host is portrait for both checks, so the editor switch alone makes the difference.
  host->width = 1080, host->height = 1920;
  EXPECT_TRUE(app.IsSide()) << "the editor is always side by side";
  Config::STAGE_EDITOR = false;
  EXPECT_FALSE(app.IsSide());

  // The mouse cursor only for the desktop store build with the mouse last.
  IApplication::SetMouseCursor(stage::type::Point(12, 34, 0));
  EXPECT_TRUE(IApplication::GetMouseCursor().IsEmpty());
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  canvas->SetCurrentInputDevice(Canvas::DEVICE_MOUSE);
  canvas->DecideKeyState();
  EXPECT_EQ(IApplication::GetMouseCursor().X, 12);

  auto surfaces = std::make_shared<CountingSurfaces>();
  ScopedService<SurfaceServices> surfaceScope{surfaces};
  IApplication::SetScreenLimit(true);
  EXPECT_EQ(surfaces->layouts, 1);
  IApplication::SetScreenLimit(false);

  // A finished resolution change forgets the plugin's sizes.
  log.calls.clear();
  app.SetResolutionScaleRatio(50);
  // Half of 1080 by 1920, the size asked for by the ratio of 50, so UpdateResolution finds the
  // change complete.
  host->width = 540, host->height = 960;
  app.UpdateResolution();
  EXPECT_TRUE(log.Has("UpdateAppSize"));
  EXPECT_TRUE(log.Has("ResetResolution"));
  EXPECT_EQ(app.GetResolutionScaleRatio(), 50.0f);
}

TEST_F(ShellFrameTest, WaitingOnTheUiThreadKeepsTheSurfacesLaidOut) {
  auto surfaces = std::make_shared<CountingSurfaces>();
  ScopedService<SurfaceServices> surfaceScope{surfaces};
  TestHost app;
  int32_t looks = 0;
  // The condition fails on looks 1 and 2 and holds on look 3. The surfaces are laid out after a
  // failed look, which makes two layouts and none for the last.
  EXPECT_TRUE(app.Wait([&] { return ++looks == 3; }, 0, 0));
  EXPECT_EQ(surfaces->layouts, 2);
}

TEST_F(ShellFrameTest, GameOverEndsTheApplicationOffTheConsoles) {
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  TestHost app;
  app.Gameover();
  EXPECT_TRUE(app.IsTermination());
  java::lang::JThread::abort_.store(false);
}

TEST_F(ShellFrameTest, ThePendingCaptureIsPickedUpAfterTheUpdate) {
  forms->top = std::make_shared<NamedForm>(u"GameForm");
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ardel-capture-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path was = std::filesystem::current_path();
  // The shell looks for the picture by its bare name, so the test has to work from inside its own
  // folder, and leaves it again before removing it.
  std::filesystem::current_path(dir);
  std::ofstream("screenshot.png", std::ios::binary) << "not a picture";
  TestHost app;
  app.HostStart();
  app.HostFrame();
  EXPECT_TRUE(std::filesystem::exists("screenshot.png")) << "no pickup pending";
  // With a pickup pending, the next frame removes the file and clears the flag, even though its
  // content cannot be read as a picture.
  app.SetCaptureStart(true);
  app.HostFrame();
  EXPECT_FALSE(std::filesystem::exists("screenshot.png"));
  EXPECT_FALSE(app.IsCaptureStart());
  EXPECT_EQ(app.SizingCapture(), nullptr) << "kept only while the window is resized";
  std::filesystem::current_path(was);
  std::filesystem::remove_all(dir);
}

TEST(ShellDiagnosticsTest, DrawCallAndMeshLogTexts) {
  // The total is the sum of the counts, 12 + 3 = 15, and the counts are padded to two places so
  // that the names line up.
  std::map<String, int32_t> calls{{u"b.png", 12}, {u"a.png", 3}};
  EXPECT_EQ(IApplication::DrawCallLogText(calls),
            String(u"========== DrawCallLog ==========\ncalls [15]\n[ 3] a.png\n[12] b.png"));
  // Entries with the same name and the same last value share a line, even with others between
  // them: "a" at 0.5 gathers three pairs, while "a" at 0.25 gets its own line. Lines run from the
  // largest value to the smallest.
  std::vector<stage::util::Log::MeshLog> meshes = {
      {u"a", 1, 2, 0.5f}, {u"a", 3, 4, 0.5f}, {u"b", 5, 6, 2}, {u"a", 7, 8, 0.5f}, {u"a", 9, 9, 0.25f}};
  EXPECT_EQ(IApplication::MeshLogText(meshes),
            String(u"========== Mesh ==========\n[2] b (5,6)\n[0.5] a (1,2)(3,4)(7,8)\n[0.25] a (9,9)"));
}

}  // namespace

}  // namespace shell_frame_test
