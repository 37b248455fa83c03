// What the player sees at the bottom of the 640x480 landscape view in the
// running program (headless host, the bundled pictures): a screen without
// soft-key captions is not covered by empty key frames, a captioned key
// shows its button; and the first start's notice shows its picture, with
// the whole version text in the bottom-left corner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/form/FormBase.h"
#include "framework/graphics/Graphics.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
namespace fs = std::filesystem;

namespace soft_key_capture_test {

constexpr int32_t kFill = static_cast<int32_t>(0xFF305878u);

// A screen that covers the view with one colour and shows the given
// soft-key captions.
class FlatForm : public stage::form::FormBase {
 public:
  FlatForm(String left, String right) : FormBase(950), left_(std::move(left)), right_(std::move(right)) {}
  bool Init() override {
    SetSoftLabel(left_, right_, String(), String());
    return true;
  }
  void Draw(stage::ui::Graphics& g) override { g.FillRect(-2000, -2000, 8000, 8000, kFill); }
  bool IsFilledScreen() override { return true; }

 private:
  String left_, right_;
};

class SoftKeyCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  SoftKeyCaptureTest() : ProgramFolderTest("softkeys") {}
};

// The four keys' places at the bottom of the 640x480 view: left, the two
// middle ones and right.
struct Area {
  const char* name;
  int32_t x0, x1;
};
constexpr Area kKeys[] = {{"left", 0, 100}, {"third", 126, 234}, {"fourth", 246, 354}, {"right", 540, 640}};

TEST_F(SoftKeyCaptureTest, OnlyCaptionedSoftKeysDrawOverTheScreen) {
  struct Case {
    const char* name;
    const char16_t* left;
    const char16_t* right;
    bool rightShown;
  } cases[] = {
      {"no captions", u"", u"", false},
      {"back on the right", u"", u"戻る", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(folder_ / c.name);
    const std::string png = ardel::testing::CaptureOverTitle(
        folder_ / c.name, [&] { return std::make_shared<FlatForm>(String(c.left), String(c.right)); },
        (std::string("softkeys-") + (c.rightShown ? "back" : "none") + ".png").c_str(), 10);
    const auto p = ardel::testing::CapturePixels(png);
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 480);
    for (const Area& a : kKeys) {
      const bool shown = c.rightShown && std::string(a.name) == "right";
      const size_t colours = ardel::testing::ColoursIn(p, a.x0, 400, a.x1, 480);
      if (shown)
        EXPECT_GT(colours, 8u) << "the " << a.name << " key shows its button and caption";
      else
        EXPECT_EQ(colours, 1u) << "the " << a.name << " key, without a caption, leaves the screen as it is";
    }
  }
}

// The dark pixels' horizontal extent in a region.
struct Extent {
  int32_t left = 1 << 30, right = -1;
};
Extent DarkIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  Extent e;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const int64_t i = p.Offset(x, y);
      if (p.data[static_cast<int32_t>(i)] < 60 && p.data[static_cast<int32_t>(i + 1)] < 60 &&
          p.data[static_cast<int32_t>(i + 2)] < 60) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      }
    }
  return e;
}

TEST_F(SoftKeyCaptureTest, TheFirstStartNoticeShowsItsPictureAndTheWholeVersion) {
  const std::string capture = (folder_ / "notice.png").string();
  stage::io::DataFolder::Set(folder_);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  game::RegisterCommonScreens();
  game::Main app;
  platform::HostOptions o;
  o.headless = true;
  o.drawReadScreensOnly = true;
  o.fixedStep = true;
  o.frames = 3000;
  o.capture = capture;
  std::shared_ptr<platform::SdlHost> host;
  int32_t shown = 0;
  o.beforeFrame = [&](int32_t) {
    auto boot = game::AppSetup::frmBoot_;
    auto top = game::FormManager::GetInstance()->GetTopForm();
    if (boot && top == boot && boot->BootSub() &&
        boot->BootSub()->GetCurrentFrameEvent() == game::SubFormBoot::attention && ++shown >= 60)
      host->Quit();
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder_);
    host->Run(app);
  }
  ASSERT_GE(shown, 60) << "the notice showed";
  const fs::path kept = fs::path(ARDEL_BUILD_ASSET_DIR).parent_path() / "boot-notice.png";
  fs::copy_file(capture, kept, fs::copy_options::overwrite_existing);
  const auto p = ardel::testing::CapturePixels(kept.string());
  // "ver.<n>" starts 5 units (10 pixels) from the left, 15 units above
  // the bottom, and reads whole: several characters wide.
  const Extent version = DarkIn(p, 0, 450, 200, 480);
  EXPECT_GE(version.left, 8) << "the version starts at its place, not cut at the screen's edge";
  EXPECT_LE(version.left, 16);
  EXPECT_GE(version.right - version.left, 40) << "the whole version shows";
  // The notice's picture fills its body under the thanks (the window's
  // middle, between the text and the button).
  EXPECT_GT(ardel::testing::ColoursIn(p, 140, 180, 500, 380), 40u) << "the notice's body shows its picture";
}

}  // namespace soft_key_capture_test
