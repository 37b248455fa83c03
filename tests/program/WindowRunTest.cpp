// The program's window path as `make run` starts it (no arguments, so a
// shown window at the frame rate, not the headless host), on SDL's
// offscreen video driver in place of a display: it boots on the built data
// through the first start's notice to the title, draws the title into the
// window, and quits cleanly when the window is closed, leaving its
// preferences written. It runs in a process of its own, as CTest runs every
// test: after a headless host the process's SDL video stays on the hidden
// window's set-up.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/screens/ScreenSetup.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "tests/program/ProgramRun.h"

using namespace ardel;
namespace fs = std::filesystem;

namespace {

// The run in a data folder of its own, emptied before and removed after,
// with the program's folders put back also when a check stops the test.
class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    ::unsetenv("SDL_VIDEODRIVER");
    ardel::testing::EndProgramRun(folder);
  }
  const fs::path folder = fs::temp_directory_path() / ("ardel-window-" + std::to_string(::getpid()));
};

TEST_F(WindowRunTest, MakeRunsWindowBootsToTheTitleDrawsItAndClosesCleanly) {
  // No display here: the window opens on SDL's offscreen driver.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  stage::io::DataFolder::Set(folder);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  game::RegisterCommonScreens();
  game::SetUpGameScreens();
  game::Main app;
  // `make run` passes no arguments.
  const char* argv[] = {"island"};
  platform::HostOptions o = platform::HostOptions::Parse(1, argv);
  ASSERT_FALSE(o.headless) << "make run opens a window";
  ASSERT_EQ(o.frames, 0) << "make run runs until the game quits";
  std::shared_ptr<platform::SdlHost> host;
  bool acknowledged = false, closed = false;
  int32_t titleFrames = 0, frames = 0;
  stage::ui::RgbaPixels title;
  o.beforeFrame = [&](int32_t) {
    // A guard against a hang: the title shows within a few hundred frames.
    if (++frames > 5000 && !closed) {
      closed = true;
      host->Quit();
    }
    auto top = game::FormManager::GetInstance()->GetTopForm();
    if (auto boot = game::AppSetup::frmBoot_; boot && top == boot && boot->BootSub() &&
                                              boot->BootSub()->GetCurrentFrameEvent() == game::SubFormBoot::attention &&
                                              !acknowledged) {
      acknowledged = true;
      boot->BootSub()->OnClick(game::SubFormBoot::KeyID::_0);
    }
    if (top && top == game::AppSetup::frmTitle_ && ++titleFrames == 60 && !closed) {
      title = host->Device()->ReadScreen();
      // The player closes the window.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      closed = true;
    }
  };
  host = std::make_shared<platform::SdlHost>(o);
  int32_t ran = 0;
  {
    platform::HostStartup startup(host, folder);
    ran = host->Run(app);
  }
  EXPECT_TRUE(acknowledged) << "the first start's notice showed";
  ASSERT_GE(titleFrames, 60) << "the title showed";
  EXPECT_LT(ran, 5000) << "the closed window ended the run";
  ASSERT_EQ(title.width, 640);
  ASSERT_EQ(title.height, 480);
  // The title drawn into the window: its sea, its sky and the start
  // button, not one colour.
  std::set<uint32_t> colours;
  for (int32_t y = 0; y < title.height; y += 4)
    for (int32_t x = 0; x < title.width; x += 4) {
      const auto i = static_cast<int32_t>(title.Offset(x, y));
      colours.insert(static_cast<uint32_t>(title.data[i]) << 16 | static_cast<uint32_t>(title.data[i + 1]) << 8 |
                     title.data[i + 2]);
    }
  EXPECT_GT(colours.size(), 100u) << "the window shows the title";
  EXPECT_TRUE(fs::exists(folder / "prefs.txt")) << "quitting wrote the preferences";
}

}  // namespace
