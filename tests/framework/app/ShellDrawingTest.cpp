// The shell's joints with the drawing layer on a host without a window:
// automatically animated Sebs step once per repaint of a common frame and
// start again after a frame without drawing, an off-screen layer composing
// counts as the application rendering, the clip's screen area follows the
// shell's screen limit and the host's sizes, the layers ask the form stack
// about form changes, and the translator's start-up runs only when the
// start-up option asks for it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellLayerHost.h"
#include "framework/app/ShellScreenArea.h"
#include "framework/app/TestHost.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/graphics/seb/SebBytes.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;
using ardel::stage::ui::testing::Key;
using ardel::stage::ui::testing::SebOf;

namespace {

class ShellDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::ResetToDefaults(); }
  void TearDown() override { Config::ResetToDefaults(); }

  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
};

}  // namespace

TEST_F(ShellDrawingTest, AnimatedSebsStepAtEachRepaintAndRestartAfterAFrameWithoutThem) {
  // The box moves 10 pixels a frame; the frame each repaint draws is kept.
  Seb seb(SebOf(4, {{Key{.frame = 0, .tex = Seb::TEXID_FRECT, .w = 1, .h = 1},
                     Key{.frame = 3, .tex = Seb::TEXID_FRECT, .x = 30, .w = 1, .h = 1}}}));
  // A stack that always holds a form, so the terminate check ends nothing.
  struct OneForm : FormStackServices {
    int32_t GetFormsNum() override { return 1; }
  };
  ScopedService<FormStackServices> stack(std::make_shared<OneForm>());
  TestHost app;
  CommonFrameService::InstallTotalFrames([] { return IApplication::TotalFrames(); });
  Seb::AutoAnimation = true;
  RecordingGraphics g;
  bool draw = true;
  std::vector<int32_t> shown;
  app.onDraw = [&] {
    if (!draw) return;
    seb.Draw(g, 0, 0);  // restarts a Seb left undrawn in the last frame
    shown.push_back(seb.GetCurFrame());
  };
  app.HostStart();
  for (bool d : {true, true, true, false, true}) {
    draw = d;
    app.HostFrame();
    app.HostGuiEvent(false);  // a key event: nothing steps
    app.HostGuiEvent(true);
  }
  Seb::AutoAnimation = false;
  Seb::ResetThisFrameRender();
  CommonFrameService::InstallTotalFrames(nullptr);
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 0}));
}

TEST_F(ShellDrawingTest, ALayerComposingCountsAsTheApplicationRendering) {
  auto recording = std::make_shared<backend::RecordingBackend>(64, 64);
  backend::RenderBackend::Install(recording);
  TestHost app;
  ScopedService<LayerHostServices> layers(std::make_shared<ShellLayerHost>());
  std::vector<bool> seen;
  std::vector<bool> seenByLayers;
  auto layer = Offscreen::CreateOffscreen(
      [&](Graphics&, Offscreen&) {
        seen.push_back(app.IsRendering());
        seenByLayers.push_back(Service<LayerHostServices>::Get()->IsApplicationRendering());
        return true;
      },
      nullptr,
      [](int32_t& w, int32_t& h, Image::Format& format, Image::Filter& filter) {
        w = 32, h = 32, format = Image::Format::ARGB32, filter = Image::Filter::Point;
      },
      0, 1);
  EXPECT_FALSE(app.IsRendering());
  Offscreen::LayoutAll();
  Offscreen::RenderCameras();
  EXPECT_FALSE(app.IsRendering()) << "the composition is over";
  Offscreen::DisposeAll();
  backend::RenderBackend::Install(nullptr);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_EQ(seenByLayers, (std::vector<bool>{true}));
}

TEST_F(ShellDrawingTest, ScreenAreaFollowsTheScreenLimitAndTheHostsSizes) {
  host->width = 1280;
  host->height = 720;
  ShellScreenArea area;
  EXPECT_FALSE(area.ScreenLimit());
  IApplication::SetScreenLimit(true);
  EXPECT_TRUE(area.ScreenLimit());
  IApplication::SetScreenLimit(false);
  EXPECT_EQ(area.ScreenWidth(), 1280);
  EXPECT_EQ(area.ScreenHeight(), 720);
  EXPECT_EQ(area.DesktopWindowHeight(), 720) << "off the device the window is as high as the screen";
  auto canvas = std::make_shared<Canvas>();
  Canvas::Install(canvas);
  canvas->SetAspectRatio(1280, 640);
  EXPECT_EQ(area.CanvasWidth(), 1280);
  EXPECT_EQ(area.CanvasHeight(), 640) << "the canvas's own height";
  Canvas::Install(nullptr);
}

TEST_F(ShellDrawingTest, LayersAskTheFormStackAboutFormChanges) {
  struct Changing : FormStackServices {
    bool changing = false;
    bool IsFormChanging() const override { return changing; }
  };
  auto forms = std::make_shared<Changing>();
  ScopedService<FormStackServices> stack(forms);
  ShellLayerHost layers;
  EXPECT_FALSE(layers.IsFormChanging()) << "without a shell nothing changes";
  TestHost app;
  EXPECT_FALSE(layers.IsFormChanging());
  forms->changing = true;
  EXPECT_TRUE(layers.IsFormChanging());
}

TEST_F(ShellDrawingTest, TheTranslatorStartsOnlyWhenTheStartUpAsksForIt) {
  using stage::util::Language;
  using stage::util::LanguageStartup;
  ScopedService<stage::io::PreferenceStore> prefs(std::make_shared<stage::io::MemoryPreferenceStore>());
  const bool translate = Language::TranslateEnable();
  {
    TestHost app;
    app.HostCreate();
    app.HostStart();
    EXPECT_FALSE(stage::io::PlayerPrefs::HasKey(LanguageStartup::PREF_LAST_LOCALE)) << "no start-up, no settings";
    EXPECT_EQ(Language::TranslateEnable(), translate);
  }
  Config::LANG_EN_ENABLE = false;
  {
    TestHost app;
    app.SetLanguageStartup(true);
    app.HostCreate();
    EXPECT_FALSE(Language::TranslateEnable()) << "no English: the translate switch goes off at creation";
    app.HostStart();
    EXPECT_TRUE(stage::io::PlayerPrefs::HasKey(LanguageStartup::PREF_LAST_LOCALE));
  }
  Language::SetTranslateEnable(translate);
}
