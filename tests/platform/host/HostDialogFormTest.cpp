// A dialog form on the headless desktop host, as a player sees it: drawn
// over a test form with the library pack's window skin, both buttons inside
// the screen, captured as a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogForm.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"

using namespace ardel;
using ardel::platform::HostOptions;
using ardel::platform::HostStartup;
using ardel::platform::SdlHost;
using ardel::stage::form::DialogForm;
using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;

namespace {

// A plain green screen under the dialog.
class GreenForm : public FormBase {
 public:
  GreenForm() : FormBase(1) {}
  void Draw(stage::ui::Graphics& g) override {
    g.SetColor(static_cast<int32_t>(0xff00c000u));
    g.FillRect(0, 0, 2000, 2000);
  }
};

class DialogApp : public stage::ui::IApplication {
 public:
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  std::shared_ptr<DialogForm> dialog;
  ~DialogApp() override { FormManagerBase::Install(nullptr); }
  void OnCreate() override {
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    manager->Push(std::make_shared<GreenForm>());
    dialog = std::make_shared<DialogForm>(3, u"確認", u"セーブしますか？", String(), false);
    manager->Push(dialog);
  }
  void OnUpdate() override { manager->Execute(); }
  void OnDraw() override { manager->OnDraw(); }

 protected:
  stage::ui::Assembly EntryAssembly() const override { return {}; }
  // Game pixels are screen pixels: there is no view surface to scale them.
  float ScaleRatio(bool) const override { return 100.0f; }
};

TEST(HostDialogFormTest, TheDialogShowsItsSkinAndBothButtonsOverTheGame) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ardel-dialogform-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  stage::io::DataFolder::Set(folder);
  DialogApp app;
  HostOptions o;
  o.headless = true;
  o.frames = 6;
  o.capture = (folder / "dialog.png").string();
  auto host = std::make_shared<SdlHost>(o);
  {
    HostStartup startup(host, folder);
    host->Run(app);
  }
  std::ifstream in(o.capture, std::ios::binary);
  ASSERT_TRUE(in.good());
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteArray data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  const stage::ui::RgbaPixels pic = platform::StbImageCodec().Decode(data);
  ASSERT_GT(pic.width, 0);
  auto at = [&](int32_t x, int32_t y) {
    const int64_t off = (static_cast<int64_t>(y) * pic.width + x) * 4;
    return std::vector<int>{pic.data[static_cast<int32_t>(off)], pic.data[static_cast<int32_t>(off + 1)],
                            pic.data[static_cast<int32_t>(off + 2)]};
  };
  auto near = [&](int32_t x, int32_t y, std::vector<int> rgb) {
    const std::vector<int> got = at(x, y);
    for (size_t i = 0; i < 3; ++i) {
      if (std::abs(got[i] - rgb[i]) > 3) return false;
    }
    return true;
  };
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 480);
  // The game beneath, dimmed to a quarter.
  EXPECT_TRUE(near(5, 5, {0, 0xc0 * 63 / 255, 0})) << at(5, 5)[1];
  // The window of 200 x 76 centred at (220, 202): the skin's blue band eight
  // pixels around it, the deep blue title bar along its top, the pale face
  // inside.
  auto deepBlue = [&](int32_t x, int32_t y) {
    const std::vector<int> c = at(x, y);
    return c[2] > c[0] + 80 && c[0] < 0x60;
  };
  auto pale = [&](int32_t x, int32_t y) {
    const std::vector<int> c = at(x, y);
    return c[0] > 0xd0 && c[1] > 0xd0 && c[2] > 0xd8;
  };
  EXPECT_TRUE(near(214, 240, {0x3a, 0x6f, 0xc0})) << "frame";
  EXPECT_TRUE(deepBlue(221, 204)) << "title bar";
  EXPECT_GT(at(300, 248)[0], 180) << "inside the window";
  // Two buttons 93 wide, 6 apart, in its bottom row: the first highlighted
  // (deep blue for light words), the second plain (pale for dark words).
  EXPECT_TRUE(deepBlue(225, 260)) << "first button";
  EXPECT_TRUE(pale(324, 260)) << "second button";
  EXPECT_TRUE(pale(414, 275)) << "second button's end, inside the screen";
  EXPECT_EQ(app.dialog->ButtonWidth(), 93);
  stage::Config::ResetToDefaults();
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(folder);
}

}  // namespace
