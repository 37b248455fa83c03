// The desktop start-up's text services: the font engine, the labels drawn
// from its glyph atlas and the shell's frame counter are installed for the
// run and taken out again at its end; the engine takes the display's dpi.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/GraphicsFrameServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/text/LanguageStartup.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "platform/fonts/TextLabelRenderer.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"

namespace ardel::platform {
namespace {

TEST(HostStartupTextTest, InstallsTheFontEngineAndTheLabelsForTheRun) {
  const auto folder = std::filesystem::temp_directory_path() / ("ardel-host-text-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  stage::io::DataFolder::Set(folder);
  HostOptions options;
  options.headless = true;
  {
    auto host = std::make_shared<SdlHost>(options);
    HostStartup startup(host, folder);
    auto engine = std::dynamic_pointer_cast<fonts::FreeTypeFontEngine>(Service<stage::ui::FontEngineServices>::Get());
    ASSERT_NE(engine, nullptr);
    EXPECT_GE(engine->LoadFont("Fonts/default-ja"), 0);
    EXPECT_NE(std::dynamic_pointer_cast<fonts::TextLabelRenderer>(Service<stage::ui::GuiLabelServices>::Get()),
              nullptr);
    EXPECT_NE(Service<stage::ui::GraphicsFrameServices>::Installed(), nullptr);
    ASSERT_TRUE(stage::util::LanguageStartup::measureWidth_);
    EXPECT_GT(stage::util::LanguageStartup::measureWidth_(u"幅のある文"), 0);
  }
  EXPECT_FALSE(stage::util::LanguageStartup::measureWidth_);
  EXPECT_EQ(Service<stage::ui::FontEngineServices>::Installed(), nullptr);
  EXPECT_EQ(Service<stage::ui::GuiLabelServices>::Installed(), nullptr);
  EXPECT_EQ(Service<stage::ui::GraphicsFrameServices>::Installed(), nullptr);
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);
}

// The text engine rasterises at the display's dpi as SDL reports it for the
// run, and at 96 again after it.
TEST(HostStartupTextTest, TheFontEngineTakesTheDisplaysDpi) {
  struct DenseHost : SdlHost {
    using SdlHost::SdlHost;
    float Dpi() override { return 144; }
  };
  const auto folder = std::filesystem::temp_directory_path() / ("ardel-host-dpi-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  stage::io::DataFolder::Set(folder);
  HostOptions options;
  options.headless = true;
  {
    auto host = std::make_shared<DenseHost>(options);
    HostStartup startup(host, folder);
    EXPECT_EQ(Service<stage::ui::FontEngineServices>::Get()->Dpi(), 144);
  }
  EXPECT_EQ(fonts::InstallFontEngine()->Dpi(), 96);
  Service<stage::ui::FontEngineServices>::Install(nullptr);
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ardel::platform
