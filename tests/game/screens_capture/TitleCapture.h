// Captures of a screen shown over the title in the running program: the
// program starts headless on the bundled data, the first start's notice is
// acknowledged, and once the title shows the screen is pushed and drawn for
// some frames; the last frame is kept in the build folder. With the
// capture's pixels and the number of colours in a part of it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/support/PixelCount.h"

namespace ardel::testing {

// A test that runs the program in a data folder of its own under the
// temporary folder ("ardel-<name>-<process>"), emptied before and removed
// after, with the program's folders put back.
class ProgramFolderTest : public ::testing::Test {
 protected:
  explicit ProgramFolderTest(const char* name) : name_(name) {}
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("ardel-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;

 private:
  std::string name_;
};

// Runs the program with its data folder `folder`; `registerScreens` adds
// the screens the test needs before the start, `open` makes the screen to
// look at, shown for `showFrames` frames. Answers the kept capture's path
// (build/<name>).
inline std::string CaptureOverTitle(const std::filesystem::path& folder,
                                    const std::function<std::shared_ptr<stage::form::FormBase>()>& open,
                                    const char* name, int32_t showFrames = 40,
                                    const std::function<void()>& registerScreens = nullptr) {
  namespace fs = std::filesystem;
  using game::AppSetup;
  using game::SubFormBoot;
  const std::string capture = (folder / "frame.png").string();
  stage::io::DataFolder::Set(folder);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  game::RegisterCommonScreens();
  if (registerScreens) registerScreens();
  game::Main app;
  platform::HostOptions o;
  o.headless = true;
  o.drawReadScreensOnly = true;
  o.fixedStep = true;
  o.frames = 3000;
  o.capture = capture;
  std::shared_ptr<platform::SdlHost> host;
  std::shared_ptr<stage::form::FormBase> shown;
  int32_t frames = 0;
  bool acknowledged = false;
  o.beforeFrame = [&](int32_t) {
    auto manager = game::FormManager::GetInstance();
    // The screens are looked at without the debug build's column of buttons
    // on the pad, which lies over parts of them.
    stage::Config::DEBUG = false;
    auto top = manager->GetTopForm();
    // The first start's notice is acknowledged once it shows.
    if (auto boot = AppSetup::frmBoot_; boot && top == boot) {
      auto sub = boot->BootSub();
      if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention && !acknowledged) {
        acknowledged = true;
        sub->OnClick(SubFormBoot::KeyID::_0);
      }
    }
    if (!shown && top && top == AppSetup::frmTitle_) {
      shown = open();
      manager->Push(top, shown);
    }
    if (shown && ++frames >= showFrames) host->Quit();
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  EXPECT_TRUE(shown != nullptr) << "the title never showed";
  const fs::path kept = fs::path(ARDEL_BUILD_ASSET_DIR).parent_path() / name;
  if (fs::exists(capture)) fs::copy_file(capture, kept, fs::copy_options::overwrite_existing);
  return kept.string();
}

inline stage::ui::RgbaPixels CapturePixels(const std::string& png) {
  std::ifstream in(png, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::StbImageCodec().Decode(ByteArray::FromRange(b.begin(), b.end()));
}

// The number of different colours in [x0, x1) x [y0, y1) of `p`.
inline size_t ColoursIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  std::set<uint32_t> colours;
  for (int32_t y = std::max(0, y0); y < std::min(p.height, y1); ++y)
    for (int32_t x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      const int32_t i = static_cast<int32_t>(p.Offset(x, y));
      colours.insert(static_cast<uint32_t>(p.data[i]) << 16 | static_cast<uint32_t>(p.data[i + 1]) << 8 |
                     p.data[i + 2]);
    }
  return colours.size();
}

}  // namespace ardel::testing
