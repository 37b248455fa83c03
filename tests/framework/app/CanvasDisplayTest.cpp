// The canvas's device and display answers: full screen held back while the
// form stack captures, vibration patterns run as their on times, linear
// filtering following the host's anti-aliasing, the blocking text entry
// through the plugin bridge, the frame sync, the singleton that is made
// only when asked for, and the depth test queued by a new canvas.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::FormStackServices;
using ardel::stage::ui::HostServices;

namespace {

class VibratingHost : public ardel::testing::FakeHost {
 public:
  std::vector<int64_t> vibrations;
  void Vibrate(int64_t ms) override { vibrations.push_back(ms); }
};

class CapturingForms : public FormStackServices {
 public:
  bool capturing = false;
  bool IsCapturing() override { return capturing; }
};

class Bridge : public stage::native::PluginShellServices {
 public:
  int32_t antiAliasing = 0;
  std::vector<String> asked;
  String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) override {
    asked.push_back(text);
    return text + String::FromUtf8(std::to_string(displayMode * 10 + inputMode));
  }
  int32_t AntiAliasingLevel() override { return antiAliasing; }
};

TEST(CanvasDisplayTest, FullScreenDoesNotSwitchWhileTheFormStackCaptures) {
  auto host = std::make_shared<VibratingHost>();
  ScopedService<HostServices> hostScope{host};
  auto forms = std::make_shared<CapturingForms>();
  ScopedService<FormStackServices> formsScope{forms};
  Canvas canvas;
  forms->capturing = true;
  canvas.Fullscreen(true);
  EXPECT_FALSE(host->IsFullscreen()) << "held back while capturing";
  forms->capturing = false;
  canvas.Fullscreen(true);
  EXPECT_TRUE(host->IsFullscreen());
  forms->capturing = true;
  canvas.Fullscreen(false);
  EXPECT_TRUE(host->IsFullscreen());
}

TEST(CanvasDisplayTest, VibrationsRunTheirPatternsOnTimes) {
  auto host = std::make_shared<VibratingHost>();
  ScopedService<HostServices> hostScope{host};
  struct Case {
    std::vector<int64_t> pattern;
    std::vector<int64_t> want;
  } cases[] = {
      {{0, 300}, {300}}, {{100, 200, 50, 30}, {230}},  // the pause and the gap are not vibrated
      {{500}, {}},                                     // a pause alone
      {{}, {}},          {{0, -5}, {}},
  };
  for (const auto& c : cases) {
    host->vibrations.clear();
    Canvas::Vibrator(c.pattern);
    EXPECT_EQ(host->vibrations, c.want);
  }
  host->vibrations.clear();
  Canvas::Vibrator(int64_t{40});
  Canvas::Vibrator(true);
  Canvas::Vibrator(false);
  EXPECT_EQ(host->vibrations, (std::vector<int64_t>{40, 100}));
}

TEST(CanvasDisplayTest, LinearFilteringFollowsTheHostsAntiAliasingAndTextEntryGoesToTheBridge) {
  auto bridge = std::make_shared<Bridge>();
  ScopedService<stage::native::PluginShellServices> bridgeScope{bridge};
  Canvas canvas;
  EXPECT_FALSE(canvas.IsLinearFilterEnable());
  canvas.SetLinearFilterEnable(true);
  EXPECT_FALSE(canvas.IsLinearFilterEnable()) << "the switch does nothing";
  bridge->antiAliasing = 4;
  EXPECT_TRUE(canvas.IsLinearFilterEnable());
  EXPECT_EQ(canvas.ImeOnBlock(u"名前", 1, 2), String(u"名前12"));
  ASSERT_EQ(bridge->asked.size(), 1u);
  EXPECT_EQ(canvas.GetSyncMillSecound(60), 0);
}

TEST(CanvasDisplayTest, WithoutTheBridgeTheTextEntryAnswersTheTextGiven) {
  Canvas canvas;
  EXPECT_EQ(canvas.ImeOnBlock(u"abc", 0, 0), String(u"abc"));
  EXPECT_FALSE(canvas.IsLinearFilterEnable());
}

TEST(CanvasDisplayTest, TheSingletonIsTheInstalledCanvasElseOneBuiltInCanvas) {
  {
    auto installed = std::make_shared<Canvas>();
    Canvas::Install(installed);
    EXPECT_EQ(Canvas::GetInstance(false), installed);
    EXPECT_EQ(Canvas::GetInstance(), installed);
    Canvas::Install(nullptr);
  }
  const auto made = Canvas::GetInstance(true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Canvas::GetInstance(false), made) << "made once, then kept";
  EXPECT_EQ(Canvas::GetInstance(), made);
}

// A canvas made under an application queues the display's depth test for
// the next update step (with the low-depth switch: 16 bits, nothing drawn).
TEST(CanvasDisplayTest, TheDepthTestRunsInTheUpdateStepAfterTheCanvasIsMade) {
  const int32_t graphicsBits = stage::ui::Graphics::DepthBits, layerBits = stage::ui::Offscreen::DepthBits;
  stage::ui::TestHost app;
  stage::Config::LOWDEPTH_TEST = true;
  stage::ui::Offscreen::DepthBits = 24;
  Canvas canvas;
  EXPECT_EQ(stage::ui::Offscreen::DepthBits, 24) << "queued, not run";
  app.ExecuteUpdateMethods();
  EXPECT_EQ(stage::ui::Offscreen::DepthBits, 16);
  EXPECT_EQ(stage::ui::Graphics::DepthBits, 16);
  stage::Config::ResetToDefaults();
  stage::ui::Graphics::DepthBits = graphicsBits, stage::ui::Offscreen::DepthBits = layerBits;
}

}  // namespace
