// The program answered by the plugin bridge's desktop layer, from its real
// start outside the editor (as the shipped program runs): the plugin starts
// with the application, the device facts, sizes and scale ratio come from
// the layer, and a window resize pushed through the host reaches the cached
// application size and the scale ratio on the next frame. A toast the
// platform is asked for (the framework's plugin call, as the capture tool's
// failure raises it) goes through the layer to the game's toasts and is
// drawn over the title.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/DisplayMetrics.h"
#include "game/state/Toast.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;
using ardel::stage::native::ArdelPlugin;

namespace desktop_plugin {

using DesktopPluginRunTest = PushedInputTest;

TEST_F(DesktopPluginRunTest, TheProgramIsAnsweredByTheDesktopLayerAndFollowsAResize) {
  LayStore(StartingStore());
  int32_t title = -1;
  std::shared_ptr<platform::DesktopJavaBridge> layer;
  struct Seen {
    int32_t appW = 0, appH = 0, screenW = 0, reads = 0;
    float ratio = 0;
  };
  std::map<int32_t, Seen> seen;
  int32_t resizedAt = -1;
  bool editor = true;
  ardel::String model, hostModel;
  int32_t inits = 0, sdk = 0;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        auto look = [&] {
          seen[title] = {ArdelPlugin::GetAppWidth(), ArdelPlugin::GetAppHeight(), host.ScreenWidth(),
                         layer->Calls("ardel.android.plugin.Utility.getAppWidth"),
                         stage::ui::IApplication::GetScaleRatio(true)};
        };
        if (title == 1) {
          layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(
              Service<stage::native::JavaBridgeServices>::Installed());
          ASSERT_TRUE(layer);
          editor = stage::Config::STAGE_EDITOR;
          inits = layer->Calls("ardel.android.plugin.Config.init");
          model = ArdelPlugin::GetModel();
          hostModel = host.DeviceModel();
          sdk = ArdelPlugin::GetSDK();
          look();
        }
        if (title == 3) {
          SDL_Window* window = host.Device()->Context()->Window();
          SDL_SetWindowSize(window, 960, 480);
          SDL_Event e{};
          e.type = SDL_WINDOWEVENT;
          e.window.windowID = SDL_GetWindowID(window);
          e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
          e.window.data1 = 960;
          e.window.data2 = 480;
          SDL_PushEvent(&e);
        }
        // The first frame that sees the new screen, and the one after.
        if (title > 3 && resizedAt < 0 && host.ScreenWidth() == 960) resizedAt = title;
        if (resizedAt > 0 && title == resizedAt + 1) look();
        if (title == 12) host.Quit();
      },
      [](platform::HostOptions& o) {
        o.editor = false;
        o.width = 1280;
        o.height = 960;
      });
  ASSERT_GE(title, 1) << "the title was shown";
  EXPECT_FALSE(editor) << "the run is the shipped program's, outside the editor";
  EXPECT_EQ(inits, 1) << "the plugin started with the application";
  EXPECT_EQ(model.ToUtf8(), hostModel.ToUtf8()) << "the model as the host names it";
  EXPECT_EQ(sdk, 21);
  EXPECT_EQ(seen[1].appW, 1280);
  EXPECT_EQ(seen[1].appH, 960);
  EXPECT_FLOAT_EQ(seen[1].ratio, 400.0f) << "960 high over 240";
  ASSERT_GT(resizedAt, 0) << "the resize reached the host";
  const Seen& after = seen[resizedAt + 1];
  EXPECT_EQ(after.appW, 960) << "the cached application size follows on the next frame";
  EXPECT_EQ(after.appH, 480);
  EXPECT_GT(after.reads, seen[1].reads) << "read again from the layer";
  EXPECT_FLOAT_EQ(after.ratio, 200.0f) << "the scale ratio follows";
  EXPECT_GE(layer ? layer->Calls("android.view.Display.getMetrics") : 0, 2) << "the metrics again after the resize";
}

// The toast's band about the screen's middle, and the title frames: the one
// before the toast, the one asking for it, and one while it shows.
constexpr int32_t kToastX0 = 200, kToastY0 = 215, kToastX1 = 440, kToastY1 = 260;
constexpr int32_t kBeforeToast = 3, kAskToast = 4, kToastShown = 8;

TEST_F(DesktopPluginRunTest, APlatformToastIsDrawnOverTheScreenByTheGame) {
  LayStore(StartingStore());
  int32_t title = -1;
  std::shared_ptr<platform::DesktopJavaBridge> layer;
  int32_t darkBefore = -1, darkShown = -1, asked = 0;
  std::vector<std::string> live;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        if (title == 1)
          layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(
              Service<stage::native::JavaBridgeServices>::Installed());
        if (title == kBeforeToast) {
          const auto pixels = host.Device()->ReadScreen();
          darkBefore = CountPixels(pixels, kToastX0, kToastY0, kToastX1, kToastY1, Black);
        }
        if (title == kAskToast) {
          // The calls this toast made (the first run in a process has made
          // one already, for the development build's warning).
          const int32_t earlier = layer ? layer->Calls("ardel.android.plugin.Utility.showToast") : 0;
          stage::native::ArdelPluginCalls::ShowToast(u"保存できませんでした");
          if (layer) asked = layer->Calls("ardel.android.plugin.Utility.showToast") - earlier;
        }
        if (title == kToastShown) {
          const auto pixels = host.Device()->ReadScreen();
          KeepCapture(pixels, "platform-toast.png");
          darkShown = CountPixels(pixels, kToastX0, kToastY0, kToastX1, kToastY1, Black);
          for (const auto& m : ardel::game::Toast::Messages()) live.push_back(m.Message.ToUtf8());
          host.Quit();
        }
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_TRUE(layer) << "the desktop layer answers the plugin";
  EXPECT_EQ(asked, 1) << "the toast went through the layer";
  // (The development build also warns once on the title that the automatic
  // text layout is off, in a toast of its own.)
  EXPECT_EQ(std::count(live.begin(), live.end(), std::string("保存できませんでした")), 1)
      << "the game's toast holds the text: " << ::testing::PrintToString(live);
  ASSERT_GE(darkBefore, 0);
  EXPECT_GT(darkShown, darkBefore + 100) << "the toast is drawn with its shadow over the title";
}

}  // namespace desktop_plugin
