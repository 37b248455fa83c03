// The desktop layer answering the plugin bridge: the device path of each
// family runs on it (the phone build outside the editor, with the layer as
// the Java bridge), the locale and zone come from the C++ runtime's
// settings and ICU, an unknown member fails as on a device, and the
// editor's dialog tool gets each entry as an argument of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/DisplayMetrics.h"
#include "framework/plugin/JavaPlugin.h"
#include "framework/plugin/services/EditorWindowServices.h"
#include "framework/plugin/util/Dialog.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::platform::DesktopJavaBridge;

namespace {

// A host of fixed size and model. The expected numbers in the cases below, such as 1280 by 720,
// come from here, so a change here has to be made there too.
struct Screen : stage::ui::HostServices {
  int32_t ScreenWidth() override { return 1280; }
  int32_t ScreenHeight() override { return 720; }
  String DeviceModel() override { return u"Linux x86_64"; }
};

// An environment variable set for one scope.
class Env {
 public:
  // Sets the variable, or unsets it when value is null. The old value is copied into a string
  // first, because the pointer from getenv may not survive setenv.
  Env(const char* name, const char* value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is unset again rather than left empty; old_ without a value
  // marks that case.
  ~Env() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Puts the desktop layer behind the plugin classes for each case and keeps a pointer to it,
// through which the cases count the calls answered (Calls) and the object handles still held
// (Live).
class DesktopLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appliType_ = stage::Config::APPLI_TYPE, editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    ArdelPlugin::Reset();
    JavaPlugin::Reset();
    Service<stage::ui::HostServices>::Install(std::make_shared<Screen>());
    platform::InstallDesktopPlugin();
    // The cast gives null if the installed bridge is not the desktop layer, which is why the cases
    // assert layer_ before using it.
    layer_ = std::dynamic_pointer_cast<DesktopJavaBridge>(Service<JavaBridgeServices>::Installed());
  }
  void TearDown() override {
    platform::RemoveDesktopPlugin();
    Service<stage::ui::HostServices>::Install(nullptr);
    ArdelPlugin::Reset();
    JavaPlugin::Reset();
    // The metrics are static values kept from the last update, so they are refreshed once the 1280
    // by 720 host and the layer are gone.
    DisplayMetrics::Update();
    stage::Config::APPLI_TYPE = appliType_, stage::Config::STAGE_EDITOR = editor_;
  }
  stage::ui::TestHost host_;
  std::shared_ptr<DesktopJavaBridge> layer_;
  int32_t appliType_ = 0;
  bool editor_ = false;
};

}  // namespace

TEST_F(DesktopLayerTest, EveryFamilysDevicePathIsAnsweredFromTheDesktop) {
  ASSERT_TRUE(layer_);
  ArdelPlugin::Init(0, false);
  // Counts run from the layer's installation in SetUp, so an exact 1 also shows that nothing
  // earlier made the call.
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.Config.init"), 1);
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.Config.CLOCK_RECEIVER_ENABLE"), 1);
  EXPECT_EQ(ArdelPlugin::GetParam(u"STAGE_VERSION"), u"2021.3.11f1") << "the start's parameter, kept by the layer";
  EXPECT_EQ(ArdelPlugin::GetSDK(), 21);
  EXPECT_EQ(ArdelPlugin::GetRelease(), u"5.0");
  EXPECT_FALSE(ArdelPlugin::IsTablet());
  EXPECT_EQ(ArdelPlugin::GetModel(), u"Linux x86_64") << "the host's model";
  EXPECT_EQ(ArdelPlugin::GetPackageName(), u"ardel.island");
  EXPECT_TRUE(ArdelPlugin::IsOwner());
  EXPECT_TRUE(ArdelPlugin::SupportsDepth24());
  EXPECT_EQ(ArdelPlugin::GetSystemBarHeight(), 0);
  EXPECT_EQ(ArdelPlugin::GetStatusBarHeight(), 0);
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 1280);
  EXPECT_EQ(ArdelPlugin::GetAppHeight(), 720);
  // 300 equals 720 / 240 = 3 as a percentage, the smaller of the two sides' ratios; 1280 / 240
  // would be about 5.3.
  EXPECT_FLOAT_EQ(ArdelPlugin::GetScaleRatio(240, 240), 300.0f);
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.Utility.getScaleRatio"), 1);
  // The getters below give what this update stored. The single getMetrics call counted after them
  // shows that reading width, height and density asks the layer nothing more.
  DisplayMetrics::Update();
  EXPECT_EQ(DisplayMetrics::WidthPixels(), 1280);
  EXPECT_EQ(DisplayMetrics::HeightPixels(), 720);
  EXPECT_GT(DisplayMetrics::Density(), 0.0f);
  EXPECT_EQ(layer_->Calls("android.view.Display.getMetrics"), 1);
  EXPECT_GT(JavaPlugin::TotalMemory(), 0) << "the allocator's heap";
  EXPECT_LE(JavaPlugin::FreeMemory(), JavaPlugin::TotalMemory());
  // Kathmandu is 5 h 45 min ahead of GMT: 20700 seconds, or 20700000 ms.
  EXPECT_EQ(JavaPlugin::GetUtcOffset(u"Asia/Kathmandu"), 20700000);
  EXPECT_EQ(JavaPlugin::GetUtcOffset(u"No/Such_Zone"), 0) << "an unknown zone is GMT";
  // Checked after all the answered calls above, so a handle that any of them failed to release
  // would raise the count past eight.
  EXPECT_EQ(layer_->Live(), 8) << "only the eight class handles of the start (the ad plugin's two with them) stay";
  // A member the layer does not know fails as a missing method does.
  EXPECT_THROW(PluginBase::CallStatic(ArdelPlugin::UtilityClass(), u"vibrate", {}), JavaException);
  EXPECT_THROW(Service<JavaBridgeServices>::Get()->FindClass(u"plugin.WebBox"), JavaException);
}

// The display metrics' refresh and each kind of call it makes, made again,
// allocate nothing: the layer converts a name once and uses an object that
// no one holds any more again. Each repeat is still answered (counted) and
// an object used again starts without the fields of its earlier life.
TEST_F(DesktopLayerTest, ACallMadeAgainAllocatesNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is the sanitizer's here";
  ASSERT_TRUE(layer_);
  ArdelPlugin::Init(0, false);
  // The names are made as Strings up front, so that building them from literals is not counted as
  // an allocation of the calls under test.
  const String activityClass = PluginBase::ACTIVITY_CLASS, metricsClass = u"android.util.DisplayMetrics",
               pointClass = u"android.graphics.Point", currentActivity = u"currentActivity",
               getWindowManager = u"getWindowManager", getDefaultDisplay = u"getDefaultDisplay",
               getMetrics = u"getMetrics", getRealSize = u"getRealSize", densityDpi = u"densityDpi",
               getScaleRatio = u"getScaleRatio", x = u"x";
  JavaBridgeServices& bridge = *layer_;
  const JavaRef player = bridge.FindClass(activityClass);
  const JavaRef activity = bridge.GetStatic(player, currentActivity).As<JavaRef>();
  const JavaRef windows = bridge.Call(activity, getWindowManager, {}).As<JavaRef>();
  const JavaRef display = bridge.Call(windows, getDefaultDisplay, {}).As<JavaRef>();
  const JavaRef metrics = bridge.New(metricsClass, {});
  // Argument lists are built once and reused for the same reason: constructing one inside a
  // measured call could allocate.
  const JavaArgs metricsArg{JavaValue(metrics)};
  const JavaArgs ratioArgs{JavaValue(int32_t{240}), JavaValue(int32_t{240}), JavaValue(int32_t{0}),
                           JavaValue(int32_t{0})};
  // Fills the metrics object before the densityDpi case reads it; a field of metrics not yet
  // filled throws, as the end of this test shows.
  bridge.Call(display, getMetrics, metricsArg);
  // The baseline holds the handles kept for the whole test. Each case has to come back to it, so
  // whatever a case makes it must also release.
  const int32_t live = layer_->Live();
  // An object made, released and let go, as the refresh does with each.
  auto madeAndLetGo = [&bridge](JavaRef made) { bridge.Release(made); };
  // Pairs the name under which the layer counts a call with the code making it. A case's code must
  // cause exactly one such call per run, or the count after the repeats is off.
  const struct Case {
    const char* member;
    std::function<void()> call;
  } cases[] = {
      {"android.util.DisplayMetrics", [&] { madeAndLetGo(bridge.FindClass(metricsClass)); }},
      {"android.util.DisplayMetrics.<init>", [&] { madeAndLetGo(bridge.New(metricsClass, {})); }},
      {"ardel.stage.player.StagePlayer.currentActivity",
       [&] { madeAndLetGo(bridge.GetStatic(player, currentActivity).As<JavaRef>()); }},
      {"android.app.Activity.getWindowManager",
       [&] { madeAndLetGo(bridge.Call(activity, getWindowManager, {}).As<JavaRef>()); }},
      {"android.view.Display.getMetrics", [&] { bridge.Call(display, getMetrics, metricsArg); }},
      {"android.util.DisplayMetrics.densityDpi",
       [&] { EXPECT_EQ(bridge.Get(metrics, densityDpi).As<int32_t>(), 240); }},
      {"ardel.android.plugin.Utility.getScaleRatio",
       [&] { bridge.CallStatic(ArdelPlugin::UtilityClass(), getScaleRatio, ratioArgs); }},
      {"android.view.Display.getMetrics",
       [] {
         // The whole refresh rather than one step of it: 20 updates must give 20 getMetrics calls
         // and still no allocation.
         DisplayMetrics::Update();
         EXPECT_EQ(DisplayMetrics::WidthPixels(), 1280);
         EXPECT_EQ(DisplayMetrics::HeightPixels(), 720);
       }},
  };
  constexpr int32_t kRepeats = 20;
  for (const Case& c : cases) {
    c.call(), c.call();  // the first calls convert the names and make the objects
    // Read before the allocation count is taken, so that anything Calls allocates for its lookup
    // stays out of the measured span; between the two NewCount readings only the repeats run.
    const int32_t calls = layer_->Calls(c.member);
    const uint64_t before = ardel::testing::NewCount();
    for (int32_t i = 0; i < kRepeats; ++i) c.call();
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << c.member;
    EXPECT_EQ(layer_->Calls(c.member) - calls, kRepeats) << c.member << ": each repeat answered";
    EXPECT_EQ(layer_->Live(), live) << c.member << ": each object made was released";
  }
  // A point with its size read, let go: the object used again for new
  // metrics has none of the point's fields.
  {
    const JavaRef point = bridge.New(pointClass, {});
    bridge.Call(display, getRealSize, {JavaValue(point)});
    EXPECT_EQ(bridge.Get(point, x).As<int32_t>(), 1280);
    // The release has to come before the next New, or there would be no free object to use again
    // and the check below would prove nothing.
    bridge.Release(point);
  }
  const JavaRef fresh = bridge.New(metricsClass, {});
  EXPECT_THROW(bridge.Get(fresh, x), JavaException) << "a field of the object's earlier life";
  EXPECT_THROW(bridge.Get(fresh, densityDpi), JavaException) << "new metrics are read only by getMetrics";
  for (const JavaRef& r : {fresh, metrics, display, windows, activity, player}) bridge.Release(r);
}

TEST_F(DesktopLayerTest, TheLocaleAndZoneComeFromTheSystemsSettings) {
  // A null lcAll or lang means the variable is unset. The rows show LC_ALL winning over LANG, and
  // C, POSIX or no setting at all falling back to Japanese and Japan.
  struct Case {
    const char* lcAll;
    const char* lang;
    const char16_t* language;
    const char16_t* country;
  } cases[] = {
      {nullptr, "fr_FR.UTF-8", u"fr", u"FR"}, {"en_GB.UTF-8", "fr_FR.UTF-8", u"en", u"GB"},
      {nullptr, "ja_JP.UTF-8", u"ja", u"JP"}, {nullptr, "C.UTF-8", u"ja", u"JP"},
      {nullptr, "POSIX", u"ja", u"JP"},       {nullptr, nullptr, u"ja", u"JP"},
  };
  for (const Case& c : cases) {
    // LC_MESSAGES is cleared as well, so that the machine's own setting cannot decide the answer.
    // The three are put back at the end of each round. For "en_GB.UTF-8" the encoding is dropped
    // and the rest split into "en" and "GB".
    Env all("LC_ALL", c.lcAll), messages("LC_MESSAGES", nullptr), lang("LANG", c.lang);
    const Array<String> got = JavaPlugin::GetDefaultLocale();
    ASSERT_EQ(got.Length(), 2);
    EXPECT_EQ(got[0], c.language) << (c.lang ? c.lang : "(none)");
    EXPECT_EQ(got[1], c.country);
  }
  {
    Env tz("TZ", "Europe/Paris");
    EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), u"Europe/Paris");
    // One hour in ms, Paris's standard offset. The number expected is the same in summer, when
    // clocks there are two hours ahead.
    EXPECT_EQ(JavaPlugin::GetUtcOffset(JavaPlugin::GetDefaultTimeZone()), 3600000);
  }
  // The other form TZ may take, a colon and the path of a zone file; only the part after the
  // zoneinfo directory is the zone's name.
  Env tz("TZ", ":/usr/share/zoneinfo/Asia/Tokyo");
  EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), u"Asia/Tokyo");
}

TEST(DesktopDialogTest, TheToolsPlaceAndItsAnswers) {
  // For a view at (100, 50) of 800 by 600, x is its middle, 100 + 800 / 2 = 500, and y is 80 past
  // its middle, 50 + 600 / 2 = 350.
  EXPECT_EQ(util::Dialog::PositionArgument(100, 50, 800, 600), u"500,430");
  auto answer = [](const std::string& text) {
    return util::Dialog::DecodeAnswer(ByteArray::FromVector(std::vector<uint8_t>(text.begin(), text.end())));
  };
  // An answer is a row of quoted fields parted by a space, each percent-encoded: %20 comes back as
  // a space within its field.
  const Array<String> two = answer("\"1\" \"a%20b\"");
  ASSERT_EQ(two.Length(), 2);
  EXPECT_EQ(two[0], u"1");
  EXPECT_EQ(two[1], u"a b");
  EXPECT_TRUE(answer(std::string(1, '\0')).IsNull()) << "a NUL alone: no answer";
  // The NUL is joined on as a character, since a C string literal would end at it. Within quotes
  // it makes that one entry null, while a NUL alone makes the whole answer null. %E5%90%8D are the
  // UTF-8 bytes of 名.
  const Array<String> none = answer(std::string("\"") + '\0' + "\" \"%E5%90%8D\"");
  ASSERT_EQ(none.Length(), 2);
  EXPECT_TRUE(none[0].IsNull());
  EXPECT_EQ(none[1], u"名");
}

// Runs a real child process: a shell script under the tool's name in a directory of its own, which
// becomes the current directory so that the script is found and its args.txt lands there.
TEST(DesktopDialogTest, TheEditorsToolGetsEachEntryAsItsOwnArgument) {
  const bool editor = stage::Config::STAGE_EDITOR;
  const auto cwd = std::filesystem::current_path();
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("ardel-dialog-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The stream's block closes the file before it is run; an unflushed script would be
    // incomplete, and one still open for writing may be refused by the system.
    std::ofstream tool(dir / util::Dialog::TOOL_NAME);
    // The script writes each argument on its own line, then prints its answer. The shell's printf
    // turns %% into %, so the output holds ok%21, which is decoded to "ok!".
    tool << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\nprintf '\"4\" \"ok%%21\"'\n";
  }
  std::filesystem::permissions(dir / util::Dialog::TOOL_NAME, std::filesystem::perms::owner_all);
  std::filesystem::current_path(dir);
  // The same rectangle as in the position test above, so the tool's first argument is again
  // "500,430".
  struct Window : EditorWindowServices {
    std::optional<std::array<float, 4>> GameViewRect() override { return std::array<float, 4>{100, 50, 800, 600}; }
  };
  ScopedService<EditorWindowServices> window{std::make_shared<Window>()};

  stage::Config::STAGE_EDITOR = false;
  EXPECT_TRUE(util::Dialog::ShowStageDialog({java::util::Object(u"dialog")}).IsNull()) << "outside the editor: none";
  stage::Config::STAGE_EDITOR = true;
  bool closed = false;
  const Array<String> got = util::Dialog::ShowStageDialog(
      [&] { closed = true; },
      {java::util::Object(u"ime"), java::util::Object(nullptr), java::util::Object(u"say \"hi\" now")});
  ASSERT_EQ(got.Length(), 2);
  EXPECT_EQ(got[0], u"4");
  EXPECT_EQ(got[1], u"ok!");
  EXPECT_TRUE(closed);
  // A dialog that was waited for leaves no process behind, unlike the "web" call further down.
  EXPECT_EQ(util::Dialog::LastProcess(), nullptr);
  // Read before the "web" call, which runs the same script and overwrites args.txt. Had the entry
  // with quotes and spaces been split up, it would fill more than one line.
  std::ifstream in(dir / "args.txt");
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  const std::vector<std::string> want{"500,430", "ime", "say \"hi\" now"};
  EXPECT_EQ(args, want) << "the null entry skipped, the player's text unchanged in one argument";
  // A "web" call answers none at once and leaves the tool running.
  EXPECT_TRUE(
      util::Dialog::ShowStageDialog({java::util::Object(u"web"), java::util::Object(u"https://example.invalid/")})
          .IsNull());
  // The process is held so its end can be awaited: the script still writes into the directory that
  // is deleted below.
  const auto web = util::Dialog::LastProcess();
  ASSERT_NE(web, nullptr);
  while (!web->HasExited()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // its exit is seen
  util::Dialog::SetLastProcess(nullptr);
  // A tool that is not there fails the call.
  std::filesystem::remove(dir / util::Dialog::TOOL_NAME);
  // The editor setting must still be on here; outside the editor the call returns null before it
  // needs the tool.
  EXPECT_THROW(util::Dialog::ShowStageDialog({java::util::Object(u"dialog")}), IOException);
  // The working directory is left before it is deleted, so that later tests do not run in one that
  // no longer exists.
  std::filesystem::current_path(cwd);
  std::filesystem::remove_all(dir);
  stage::Config::STAGE_EDITOR = editor;
}
