// The screen, display and device families on both sides of the build test:
// a fake Java side answering as an Android device drives the device paths,
// and the editor (or no Java bridge) the off-device answers, with the caches
// and their resets.
#include <gtest/gtest.h>

#include "framework/app/panel/FepPanel.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/plugin/PluginServices.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

namespace {

using DeviceScreenTest = DeviceTest;

// Only the editor switch changes; the fake Java side stays installed with its answers, so a call
// that still went to Java would be recorded and show up in the call counts.
void OffDevice() { stage::Config::STAGE_EDITOR = true; }

}  // namespace

// Walks through three states in a fixed order: a device that answers, the editor with the bridge
// still installed, and a build whose bridge has been taken away. The caches filled in the first
// state are dropped before the second.
TEST_F(DeviceScreenTest, DeviceFactsOnTheDeviceAndOffIt) {
  Start();
  fake_->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{25};
  fake_->answers["android.os.Build$VERSION.RELEASE"] = String(u"7.1.2");
  fake_->answers["ardel.android.plugin.Utility.isTablet"] = true;
  fake_->answers["ardel.android.plugin.Utility.getPackageName"] = String(u"jp.example.town");
  fake_->answers["android.os.Build.MODEL"] = String(u"CPH1851");
  // These first reads go to Java and fill the caches; the second round below is what the counts
  // are about.
  EXPECT_EQ(ArdelPlugin::GetSDK(), 25);
  EXPECT_EQ(ArdelPlugin::GetRelease(), u"7.1.2");
  EXPECT_TRUE(ArdelPlugin::IsTablet());
  EXPECT_EQ(ArdelPlugin::GetPackageName(), u"jp.example.town");
  EXPECT_EQ(ArdelPlugin::GetModel(), u"CPH1851");
  // Cached once read; the model asks every time.
  ArdelPlugin::GetSDK(), ArdelPlugin::IsTablet(), ArdelPlugin::GetPackageName(), ArdelPlugin::GetModel();
  // Every one of these was asked for twice, so a count of 1 shows that the second answer came from
  // the cache, while the 2 for the model shows that it has none.
  EXPECT_EQ(fake_->Count("android.os.Build$VERSION.SDK_INT"), 1);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.isTablet"), 1);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getPackageName"), 1);
  EXPECT_EQ(fake_->Count("android.os.Build.MODEL"), 2);

  // The Android user: the user manager's serial number; 0 is the owner.
  fake_->answers["ardel.stage.player.StagePlayer.currentActivity"] = String(u"object:activity");
  // A text answer of the form object:name stands for a Java object, and its members are then
  // looked up under that name. The chain here runs from the activity to its context, to the user
  // service, and there the serial number is asked for the handle of the current user.
  fake_->answers["activity.getApplicationContext"] = String(u"object:context");
  fake_->answers["context.USER_SERVICE"] = String(u"user");
  fake_->answers["context.getSystemService"] = String(u"object:users");
  fake_->answers["android.os.Process.myUserHandle"] = String(u"object:handle");
  // Java's serial number is a long, so the fake answers 64 bits although the plugin's own answer
  // is compared as a plain 10. Any value but 0 makes IsOwner false.
  fake_->answers["users.getSerialNumberForUser"] = int64_t{10};
  // The handle count is taken just before the call and compared afterwards, so class handles that
  // are kept on purpose do not disturb the check.
  const int32_t live = fake_->Live();
  EXPECT_EQ(ArdelPlugin::GetSerialNumberForUser(), 10);
  EXPECT_FALSE(ArdelPlugin::IsOwner());
  EXPECT_EQ(fake_->Live(), live) << "every object of the way released";
  // The depth buffer, from the driver's extensions in any letter case.
  fake_->answers["android.opengl.GLES20.GL_EXTENSIONS"] = int32_t{0x1F03};
  // The capital letters in DEPTH24 are deliberate, as the search must not depend on case. The
  // second text lacks the extension and changes the answer at once, so the result is not cached.
  fake_->answers["android.opengl.GLES20.glGetString"] = String(u"GL_OES_DEPTH24 GL_OES_rgb8");
  EXPECT_TRUE(ArdelPlugin::SupportsDepth24());
  fake_->answers["android.opengl.GLES20.glGetString"] = String(u"GL_OES_rgb8");
  EXPECT_FALSE(ArdelPlugin::SupportsDepth24());

  // Off the device: the fixed answers, without a Java call.
  ArdelPlugin::Reset();
  // The caches were cleared on the line before, so the 25 and 7.1.2 read on the device cannot pass
  // for the fixed answers of the editor.
  OffDevice();
  fake_->Forget();
  EXPECT_EQ(ArdelPlugin::GetSDK(), 21);
  EXPECT_EQ(ArdelPlugin::GetRelease(), u"5.0");
  EXPECT_EQ(ArdelPlugin::GetReleaseNumber(), u"5.0");
  EXPECT_FALSE(ArdelPlugin::IsTablet());
  EXPECT_EQ(ArdelPlugin::GetModel(), u"Editor") << "even on the phone build";
  EXPECT_TRUE(ArdelPlugin::IsOwner());
  EXPECT_TRUE(ArdelPlugin::SupportsDepth24());
  EXPECT_EQ(fake_->Calls().size(), 0u);
  // With the editor switch off again, the missing bridge alone has to keep the calls away from
  // Java. The model tells the two cases apart: Editor above, Android here.
  stage::Config::STAGE_EDITOR = false;
  Service<JavaBridgeServices>::Install(nullptr);
  EXPECT_EQ(ArdelPlugin::GetModel(), u"Android") << "a build without a Java bridge";
  EXPECT_EQ(ArdelPlugin::GetPackageName(), u"");
}

// Covers the texts that are taken apart into numbers, above all the malformed ones: letters, empty
// pieces and a closing dot must all give a value and not a failure.
TEST_F(DeviceScreenTest, ReleaseNumbersVersionsAndSoundStopModels) {
  struct Release {
    const char16_t* release;
    const char16_t* number;
    // The pieces between the dots weigh 100, 10 and 1: 4.4.2 gives 400 + 40 + 2 = 442, and 5..1
    // gives 500 + 0 + 1 = 501. Other characters drop out before that, so 10-beta1 becomes 101 and
    // then 101 * 100 = 10100, larger than any real release. A text without a digit, such as Oreo,
    // counts as 7.0.
    int32_t value;
  } releases[] = {
      {u"9", u"9", 900},     {u"Oreo", u"7.0", 700},       {u"4.4.2", u"4.4.2", 442},
      {u"4.3", u"4.3", 430}, {u"10-beta1", u"101", 10100}, {u"5..1", u"5..1", 501},
      {u"6.", u"6.", 600},
  };
  for (const Release& r : releases) {
    SCOPED_TRACE(String(r.release).ToUtf8());
    // Each row begins with cleared caches and a new start, so the release of the row before cannot
    // answer for this one.
    ArdelPlugin::Reset();
    Start();
    fake_->answers["android.os.Build$VERSION.RELEASE"] = String(r.release);
    EXPECT_EQ(ArdelPlugin::GetReleaseNumber(), r.number);
    EXPECT_EQ(DisplayMetrics::ReleaseValue(), r.value) << "empty pieces count as 0";
  }
  // The engine version as one number: digits up to the first other character.
  EXPECT_EQ(ArdelPlugin::GetStageVarsion(), 2021311);
  struct Platform {
    const char16_t* text;
    // The code in small letters and without the maker's name is not taken, so callers must pass
    // the text as the device reports it.
    bool stops;
  } platforms[] = {{u"samsung SM-A225F", true}, {u"sm-a225f", false}, {u"SCV48", true}, {u"Pixel 7", false}};
  for (const Platform& p : platforms)
    EXPECT_EQ(ArdelPlugin::IsSoundStopModel(p.text), p.stops) << String(p.text).ToUtf8();
  // A String made without any text is answered with false and does not throw, so callers need no
  // check of their own.
  EXPECT_FALSE(ArdelPlugin::IsSoundStopModel(String()));
}

// The order matters here: the caches are filled at SDK 25, scaled and turned at a ratio of 50,
// then cleared before SDK 26 and again before the editor.
TEST_F(DeviceScreenTest, BarsAndAppSizeOnTheDeviceAndTheirCaches) {
  Start();
  fake_->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{25};
  fake_->answers["ardel.android.plugin.Utility.getSystemBarHeight"] = int32_t{-4};
  fake_->answers["ardel.android.plugin.Utility.getStatusBarHeight"] = int32_t{-2};
  fake_->answers["ardel.android.plugin.Utility.getStatusBarPosition"] = int32_t{1};
  fake_->answers["ardel.android.plugin.Utility.getAppWidth"] = int32_t{1080};
  fake_->answers["ardel.android.plugin.Utility.getAppHeight"] = int32_t{1920};
  EXPECT_EQ(ArdelPlugin::GetSystemBarHeight(), -3) << "a negative system bar is returned scaled, not held at 0";
  EXPECT_EQ(ArdelPlugin::GetStatusBarHeight(), 0) << "a negative status bar is 0";
  // Changing the reply between two calls shows that the height is not cached. The system bar
  // height and the bar position are, as their counts of 1 after two calls show.
  fake_->answers["ardel.android.plugin.Utility.getStatusBarHeight"] = int32_t{48};
  EXPECT_EQ(ArdelPlugin::GetStatusBarHeight(), 48) << "asked anew on every call up to SDK 25";
  EXPECT_EQ(ArdelPlugin::GetStatusBarPosition(), 1);
  ArdelPlugin::GetSystemBarHeight(), ArdelPlugin::GetStatusBarPosition();
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getSystemBarHeight"), 1);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getStatusBarPosition"), 1);

  // The application size: scaled by the resolution ratio, cached, turned
  // with the screen, and read again after a resolution change.
  Ratio(50.0f, 1080, 1920);
  // The sizes below hold only for this ratio, so the test stops here if the host did not take it.
  ASSERT_EQ(host_->GetResolutionScaleRatio(), 50.0f);
  // Makes the next read ask Java and scale the reply: 1080 * 50 / 100 = 540 and 1920 * 50 / 100 =
  // 960.
  ArdelPlugin::ResetResolution();
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 540);
  EXPECT_EQ(ArdelPlugin::GetAppHeight(), 960);
  // The cached size is upright, 540 x 960, and the screen now lies on its side. UpdateAppSize has
  // to notice that and exchange the two cached sides.
  screen_->width = 1920, screen_->height = 1080;
  ArdelPlugin::UpdateAppSize();
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 960) << "swapped without a Java call";
  EXPECT_EQ(ArdelPlugin::GetAppHeight(), 540);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getAppWidth"), 1);
  // The new reply has no effect until ResetResolution drops the cached size; then 2400 * 50 / 100
  // = 1200.
  fake_->answers["ardel.android.plugin.Utility.getAppWidth"] = int32_t{2400};
  ArdelPlugin::ResetResolution();
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 1200);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getAppWidth"), 2);

  // From SDK 26 the status bar is the system's: 0 without a Java call.
  ArdelPlugin::Reset();
  // The SDK number is cached as well, so without the Reset before this start the 25 would still be
  // in use and the status bar would be asked of Java.
  Start();
  fake_->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{26};
  EXPECT_EQ(ArdelPlugin::GetStatusBarHeight(), 0);
  EXPECT_EQ(ArdelPlugin::GetStatusBarPosition(), 0);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getStatusBarHeight"), 0);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getStatusBarPosition"), 0);

  // Off the device: no bars; the app is the host screen.
  ArdelPlugin::Reset();
  OffDevice();
  fake_->Forget();
  EXPECT_EQ(ArdelPlugin::GetSystemBarHeight(), 0);
  EXPECT_EQ(ArdelPlugin::GetStatusBarHeight(), 0);
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 1920);
  // No ResetResolution follows, in contrast to the device part above: the new width must show by
  // itself.
  screen_->width = 1280;
  EXPECT_EQ(ArdelPlugin::GetAppWidth(), 1280) << "the editor reads it on every call";
  EXPECT_EQ(fake_->Calls().size(), 0u);
}

// Two rules in one test: the FULLSCREEN setting blocks any switch of the mode, and an open text
// panel holds the screen size that was there before it.
TEST_F(DeviceScreenTest, FullScreenAndTheScreenSizeUnderATextPanel) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.fullscreen"] = JavaValue();
  stage::Config::FULLSCREEN = true;
  ArdelPlugin::Fullscreen(true);
  EXPECT_FALSE(screen_->full) << "with FULLSCREEN set nothing changes";
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.fullscreen"), 0);
  // With the setting cleared the same call has two effects, which are checked separately: the host
  // screen's state changes and the Java side is called once.
  stage::Config::FULLSCREEN = false;
  ArdelPlugin::Fullscreen(true);
  EXPECT_TRUE(screen_->full);
  EXPECT_TRUE(ArdelPlugin::IsFullscreen());
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.fullscreen"), 1);

  // The size the test screen has before this test changes it; the panel has to hold on to this
  // height.
  EXPECT_EQ(ArdelPlugin::GetWidth(), 800);
  EXPECT_EQ(ArdelPlugin::GetHeight(), 480);
  // The override does nothing because the test needs a panel that is open, not one that reacts to
  // its components.
  struct Panel : stage::panel::FepPanel {
    void ComponentAction(const std::shared_ptr<stage::panel::Component>&, int32_t, int32_t) override {}
  };
  auto panel = std::make_shared<Panel>();
  // The panel must start before the screen shrinks, since the size it holds is the one from that
  // moment.
  panel->Start();
  screen_->width = 800, screen_->height = 300;
  EXPECT_EQ(ArdelPlugin::GetHeight(), 480) << "the size from before the panel opened";
  // Once no panel is current, the height follows the screen again and the shrunken 300 comes
  // through.
  stage::panel::FepPanel::ResetCurrent();
  EXPECT_EQ(ArdelPlugin::GetHeight(), 300);
}

// On the device Java computes the ratio and the plugin only caches it, so the checks count calls;
// off the device the plugin computes it, so the checks compare values.
TEST_F(DeviceScreenTest, TheScaleRatioOncePerSizesOnBothSides) {
  Start();
  fake_->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{30};
  fake_->answers["ardel.android.plugin.Utility.getAppWidth"] = int32_t{960};
  fake_->answers["ardel.android.plugin.Utility.getAppHeight"] = int32_t{540};
  fake_->answers["ardel.android.plugin.Utility.getScaleRatio"] = 225.0f;
  EXPECT_FLOAT_EQ(ArdelPlugin::GetScaleRatio(240, 240), 225.0f);
  EXPECT_FLOAT_EQ(ArdelPlugin::GetScaleRatio(240, 240), 225.0f);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getScaleRatio"), 1) << "cached for the frame";
  // Another size, or another application size, is computed anew.
  ArdelPlugin::GetScaleRatio(480, 240);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getScaleRatio"), 2);
  // The requested size stays 480 x 240, so a third call can only come from the changed application
  // width. ResetResolution is needed because that width is itself cached.
  fake_->answers["ardel.android.plugin.Utility.getAppWidth"] = int32_t{1280};
  ArdelPlugin::ResetResolution();
  ArdelPlugin::GetScaleRatio(480, 240);
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getScaleRatio"), 3);
  // Off the device: the smaller share of the application's sides.
  ArdelPlugin::Reset();
  OffDevice();
  screen_->width = 960, screen_->height = 540;
  // The ratio is a percentage. For 240 x 240 the shares are 960 / 240 = 4 and 540 / 240 = 2.25, so
  // 225; for 480 x 240 they are 2 and 2.25, so the width decides and gives 200.
  EXPECT_FLOAT_EQ(ArdelPlugin::GetScaleRatio(240, 240), 225.0f);
  EXPECT_FLOAT_EQ(ArdelPlugin::GetScaleRatio(480, 240), 200.0f);
}

TEST_F(DeviceScreenTest, SteamScreenSizeAndTheBezellessSafeArea) {
  struct Case {
    int32_t w, h;
    bool limit;
    // The limit holds the width to 2.5 times the height: 1000 * 2.5 = 2500. A screen that is too
    // narrow loses height instead, down to three quarters of its width: 1000 * 3 / 4 = 750, with
    // the limit off too.
    int32_t wantW, wantH;
  } cases[] = {{3000, 1000, true, 2500, 1000}, {3000, 1000, false, 3000, 1000}, {1000, 1000, false, 1000, 750}};
  for (const Case& c : cases) {
    screen_->width = c.w, screen_->height = c.h;
    stage::ui::IApplication::SetScreenLimit(c.limit);
    const stage::type::Size s = ArdelPlugin::GetSteamScreenSize();
    EXPECT_EQ(s.Width, c.wantW) << c.w << "x" << c.h << " " << c.limit;
    EXPECT_EQ(s.Height, c.wantH);
  }
  // The limit is set through a static call and outlives the loop, so it is turned off here
  // whatever the last row left.
  stage::ui::IApplication::SetScreenLimit(false);
  Start();
  fake_->answers["android.os.Build.MODEL"] = String(u"CPH1851");
  screen_->width = 2280, screen_->height = 1080;
  const Array<int32_t> land = ArdelPlugin::GetSafeArea(false);
  ASSERT_FALSE(land.IsNull());
  // The order is left, top, right, bottom. Lying on its side, the phone gets 44 at both ends
  // although the housing is reported on the right only.
  EXPECT_EQ((std::vector<int32_t>{land[0], land[1], land[2], land[3]}), (std::vector<int32_t>{44, 0, 44, 21}));
  EXPECT_EQ(ArdelPlugin::GetSensorHousing(), Alignment::Right);
  screen_->width = 1080, screen_->height = 2280;
  // Held upright, the same 44 moves to the top entry. The area follows the current screen sides,
  // with no reset between the two reads.
  EXPECT_EQ(ArdelPlugin::GetSafeArea(false)[1], 44);
  EXPECT_EQ(ArdelPlugin::GetSensorHousing(), Alignment::Top);
  // The model is not cached, so the new one counts at once. An unlisted model gives a null array,
  // which callers must test for before they index it.
  fake_->answers["android.os.Build.MODEL"] = String(u"Pixel 7");
  EXPECT_TRUE(ArdelPlugin::GetSafeArea(false).IsNull());
  EXPECT_EQ(ArdelPlugin::GetSensorHousing(), Alignment::None);
}

TEST_F(DeviceScreenTest, DisplayMetricsFromTheActivityOrTheDesktopValues) {
  Start();
  fake_->answers["ardel.stage.player.StagePlayer.currentActivity"] = String(u"object:activity");
  fake_->answers["activity.getWindowManager"] = String(u"object:windows");
  fake_->answers["windows.getDefaultDisplay"] = String(u"object:display");
  // getMetrics and getRealSize return nothing; they fill an object passed to them. The numbers are
  // therefore answered below as fields of DisplayMetrics and Point.
  fake_->answers["display.getMetrics"] = JavaValue();
  fake_->answers["display.getRealSize"] = JavaValue();
  fake_->answers["android.util.DisplayMetrics.density"] = 2.625f;
  fake_->answers["android.util.DisplayMetrics.densityDpi"] = int32_t{420};
  fake_->answers["android.util.DisplayMetrics.heightPixels"] = int32_t{2220};
  fake_->answers["android.util.DisplayMetrics.widthPixels"] = int32_t{1080};
  fake_->answers["android.util.DisplayMetrics.scaledDensity"] = 2.625f;
  fake_->answers["android.util.DisplayMetrics.xdpi"] = 409.4f;
  fake_->answers["android.util.DisplayMetrics.ydpi"] = 411.9f;
  fake_->answers["android.graphics.Point.x"] = int32_t{1080};
  fake_->answers["android.graphics.Point.y"] = int32_t{2340};
  struct Case {
    const char16_t* release;
    bool full;
    float ratio;
    // screenW and screenH are the host screen, metricW and metricH the reply of DisplayMetrics. In
    // the last row, at a ratio of 50, the metrics scale to 540 x 1110 and the long side is raised
    // to the screen's 1170. In the second row the real size is used: 1080 x 2340 halved gives 540
    // x 1170.
    int32_t screenW, screenH, metricW, metricH, wantW, wantH;
  } cases[] = {
      // 4.4 and later in full screen: the real size, scaled.
      {u"4.4", true, 100, 1080, 2340, 1080, 2220, 1080, 2340},
      {u"9", true, 50, 540, 1170, 1080, 2220, 540, 1170},
      // 4.3, or not full screen: the long side at least the screen's.
      {u"4.3", true, 100, 1080, 2340, 1080, 2220, 1080, 2340},
      {u"9", false, 100, 2340, 1080, 2220, 1080, 2340, 1080},
      {u"9", false, 50, 540, 1170, 1080, 2220, 540, 1170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.release).ToUtf8() + (c.full ? " full" : "") + " " + std::to_string(c.ratio));
    // The release decides which way the size is read, so each row clears the caches and sets its
    // own release before the update.
    ArdelPlugin::Reset();
    Start();
    fake_->answers["android.os.Build$VERSION.RELEASE"] = String(c.release);
    fake_->answers["android.util.DisplayMetrics.widthPixels"] = c.metricW;
    fake_->answers["android.util.DisplayMetrics.heightPixels"] = c.metricH;
    Ratio(c.ratio, c.screenW, c.screenH);
    screen_->full = c.full;
    // Taken after Start, so that the class handles bound by the start are not counted against the
    // update.
    const int32_t live = fake_->Live();
    DisplayMetrics::Update();
    EXPECT_EQ(fake_->Live(), live) << "every object released";
    EXPECT_EQ(DisplayMetrics::WidthPixels(), c.wantW);
    EXPECT_EQ(DisplayMetrics::HeightPixels(), c.wantH);
    EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 2.625f);
    EXPECT_EQ(DisplayMetrics::DensityDPI(), 420);
    EXPECT_FLOAT_EQ(DisplayMetrics::YDPI(), 411.9f);
  }
  // A failing read ends the update: the values before it stay.
  fake_->failures["android.util.DisplayMetrics.scaledDensity"] = "java.lang.NoSuchFieldError: scaledDensity";
  // The density is read before scaledDensity, so its new value is already stored when the failure
  // comes. An update that throws leaves a mixture of new and old values.
  fake_->answers["android.util.DisplayMetrics.density"] = 3.0f;
  const int32_t live = fake_->Live();
  EXPECT_THROW(DisplayMetrics::Update(), JavaException);
  EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 3.0f);
  EXPECT_EQ(fake_->Live(), live) << "released also on a failure";
  // Off the device: the desktop values whatever the screen.
  OffDevice();
  // The failure set for scaledDensity is still in place; that this update does not throw shows
  // that it stays away from Java. The width now follows the screen.
  screen_->width = 3000;
  DisplayMetrics::Update();
  EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 1.6f);
  EXPECT_EQ(DisplayMetrics::DensityDPI(), 240);
  EXPECT_EQ(DisplayMetrics::WidthPixels(), 3000);
}

// Lower areas reach the plugin through service interfaces, so the answers are asked through those
// and not from ArdelPlugin directly.
TEST_F(DeviceScreenTest, TheInstalledAnswersReachTheLowerAreasSeams) {
  PluginServices::Install();
  Start();
  fake_->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{30};
  fake_->answers["ardel.android.plugin.Utility.isTablet"] = true;
  fake_->answers["java.util.TimeZone.getDefault"] = String(u"object:zone");
  fake_->answers["zone.getID"] = String(u"Europe/Paris");
  EXPECT_EQ(Service<PluginShellServices>::Get()->GetSystemVersion(), 30);
  // The interface carries the tablet answer as a number, so Java's true has to arrive as 1.
  EXPECT_EQ(Service<PluginShellServices>::Get()->IsTablet(), 1);
  EXPECT_EQ(Service<JavaPluginServices>::Get()->GetDefaultTimeZone(), u"Europe/Paris");
  // Stores a density without an update; the service must read the same stored value.
  DisplayMetrics::SetDensity(2.0f);
  EXPECT_FLOAT_EQ(Service<DisplayMetricsServices>::Get()->Density(), 2.0f);
  PluginServices::Remove();
  EXPECT_EQ(Service<PluginShellServices>::Installed(), nullptr);
}
