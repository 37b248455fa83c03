// A start that fails, from the program's real start on the headless host: the
// game's data with a malformed separator list of the translator's tables
// ("language_pack_format.txt") ends the boot with an error, and the window
// shows it: white text on black where the error screen puts it (the row at
// y 80), the rest of the screen black, and the program quits by itself
// afterwards. The asset root is the built one with that one file replaced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/Main.h"
#include "game/screens/ScreenSetup.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/program/ProgramRun.h"

using namespace ardel;
namespace fs = std::filesystem;

namespace boot_error_start {

class BootErrorStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::create_directories(assets);
    // The built asset root, file by file, but for the separator list.
    const fs::path built = ARDEL_BUILD_ASSET_DIR;
    for (const auto& e : fs::recursive_directory_iterator(built)) {
      const fs::path to = assets / e.path().lexically_relative(built);
      if (e.is_directory()) {
        fs::create_directories(to);
      } else if (e.path().filename() != "language_pack_format.txt") {
        fs::create_symlink(fs::canonical(e.path()), to);
      }
    }
    std::ofstream(assets / "Data" / "language_pack_format.txt") << "not a separator list\n";
  }
  void TearDown() override { ardel::testing::EndProgramRun(folder); }
  const fs::path folder = fs::temp_directory_path() / ("ardel-boot-error-" + std::to_string(::getpid()));
  const fs::path assets = folder / "assets";
};

TEST_F(BootErrorStartTest, AMalformedSeparatorListShowsTheErrorsTextThenQuits) {
  stage::io::DataFolder::Set(folder / "data");
  stage::io::PackagedAssetStore::SetRoot(assets);
  game::RegisterCommonScreens();
  game::SetUpGameScreens();
  game::Main app;
  platform::HostOptions o;
  o.headless = true;
  o.drawReadScreensOnly = true;
  o.fixedStep = true;
  // A guard: the error screen quits after three seconds of frames.
  o.frames = 1000;
  std::shared_ptr<platform::SdlHost> host;
  stage::ui::RgbaPixels shown;
  int32_t frames = 0;
  o.beforeFrame = [&](int32_t) {
    if (++frames == 10) shown = host->Device()->ReadScreen();
  };
  host = std::make_shared<platform::SdlHost>(o);
  int32_t ran = 0;
  {
    platform::HostStartup startup(host, folder / "data");
    ran = host->Run(app);
  }
  EXPECT_LT(ran, 1000) << "the program ended by itself after the error screen";
  ASSERT_EQ(shown.width, 640) << "a frame of the error screen was read";
  ASSERT_EQ(shown.height, 480);
  const char* kept = std::getenv("ARDEL_BOOT_ERROR_CAPTURE");
  if (kept) platform::StbImageCodec().WritePng(shown, String::FromUtf8(kept));
  // The error's text: light pixels in its row (drawn from x 5, its top
  // at y 80 of a screen twice the game's scale), spread along the line;
  // black everywhere else.
  int64_t inRow = 0, outside = 0;
  int32_t left = shown.width, right = -1;
  for (int32_t y = 0; y < shown.height; ++y)
    for (int32_t x = 0; x < shown.width; ++x) {
      const auto i = static_cast<size_t>(shown.Offset(x, y));
      const bool light = shown.data[i] > 160 && shown.data[i + 1] > 160 && shown.data[i + 2] > 160;
      if (!light) continue;
      if (y >= 70 && y < 110) {
        ++inRow;
        left = std::min(left, x), right = std::max(right, x);
      } else {
        ++outside;
      }
    }
  EXPECT_GT(inRow, 800) << "the error's text is drawn in its row";
  EXPECT_LT(left, 20) << "the text starts at the screen's left";
  EXPECT_GT(right, 400) << "the whole message runs along the row";
  EXPECT_EQ(outside, 0) << "the rest of the screen is black";
}

}  // namespace boot_error_start
