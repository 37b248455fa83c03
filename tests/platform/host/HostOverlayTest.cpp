// The fallback overlays on the headless host: the name-entry panel opens the
// input overlay drawn over the game (captured as PNG: the dim box outside,
// the dark box in the middle), Return accepts the default name, and headless
// message dialogs answer from their script.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogFormServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/DataFolder.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"

using namespace ardel;
using ardel::platform::HostOptions;
using ardel::platform::HostStartup;
using ardel::platform::SdlHost;
using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::ui::Dialog;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::GuiOverlay;
using ardel::stage::ui::IApplication;

namespace {

// Paints the whole 640 x 480 screen opaque blue (0xff0000ff is alpha, red, green, blue), so the
// blue channel of a captured pixel tells how strongly the overlay dims what lies under it. Update
// runs the test's hook if one is set.
class BlueForm : public FormBase {
 public:
  BlueForm() : FormBase(1) {}
  std::function<void()> onUpdate;
  bool Update() override {
    if (onUpdate) onUpdate();
    return true;
  }
  void Draw(Graphics& g) override {
    g.SetColor(static_cast<int32_t>(0xff0000ffu));
    g.FillRect(0, 0, 640, 480);
  }
};

class OverlayApp : public IApplication {
 public:
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  std::shared_ptr<BlueForm> form = std::make_shared<BlueForm>();
  std::function<void()> onCreate;
  // OnCreate installs the manager globally; installing null here keeps it from outlasting the
  // application into the next test.
  ~OverlayApp() override { FormManagerBase::Install(nullptr); }
  void OnCreate() override {
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    // The hook runs with the manager installed but before the form is pushed, so a panel shown in
    // it is open by the form's first update.
    if (onCreate) onCreate();
    manager->Push(form);
  }
  void OnUpdate() override { manager->Execute(); }
  void OnDraw() override { manager->OnDraw(); }

 protected:
  stage::ui::Assembly EntryAssembly() const override { return {}; }
};

class HostOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests apart, also when several test processes run at
    // once.
    folder = std::filesystem::temp_directory_path() / ("ardel-overlay-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    stage::io::DataFolder::Set(folder);
    // The overlay is one shared instance that outlives a test, so it is reset both before and
    // after each one.
    GuiOverlay::Instance().Reset();
  }
  void TearDown() override {
    GuiOverlay::Instance().Reset();
    stage::panel::FepPanel::ResetCurrent();
    // Takes back the STAGE_EDITOR value that the tests set for themselves.
    stage::Config::ResetToDefaults();
    stage::io::DataFolder::Set({});
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

// Queues a key event as the keyboard would. Only the keycode and the state are filled in;
// scancode, modifiers and repeat stay zero. SDL copies the event into its queue, so the local one
// may go.
void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

TEST_F(HostOverlayTest, NameEntryOpensTheInputOverlayOverTheGame) {
  OverlayApp app;
  std::shared_ptr<afw::panel::MainPanel> panel;
  // Stays empty until the panel calls back, which tells "not answered" from an answer of an empty
  // name.
  std::optional<String> result;
  app.onCreate = [&] {
    stage::Config::STAGE_EDITOR = false;
    panel = std::make_shared<afw::panel::MainPanel>(u"名前を入力", u"太郎", 8, 2, u"名前");
    panel->Show(nullptr, [&](const String& r) { result = r; });
  };
  // The form pass polls the open panel.
  app.form->onUpdate = [] {
    // The current panel may be null, as when none is open, so it is checked on each update.
    if (auto p = stage::panel::FepPanel::Current()) p->Update();
  };
  HostOptions o;
  o.headless = true;
  o.frames = 10;
  o.capture = (folder / "overlay.png").string();
  auto host = std::make_shared<SdlHost>(o);
  {
    HostStartup startup(host, folder);
    host->Run(app);
  }
  ASSERT_FALSE(result) << "still open";
  std::ifstream in(o.capture, std::ios::binary);
  ASSERT_TRUE(in.good());
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteArray data(static_cast<int32_t>(bytes.size()));
  // A char may be signed: 0x89, the first byte of a PNG, can read as -119, and the cast makes it
  // 137.
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  const stage::ui::RgbaPixels pic = platform::StbImageCodec().Decode(data);
  ASSERT_EQ(pic.width, 640);
  auto at = [&](int32_t x, int32_t y) {
    // Rows follow each other with four bytes per pixel: (5, 5) in a picture 640 wide starts at (5
    // * 640 + 5) * 4 = 12820. The fourth byte, alpha, is left out of the result.
    const int64_t off = (static_cast<int64_t>(y) * pic.width + x) * 4;
    return std::vector<int>{pic.data[static_cast<int32_t>(off)], pic.data[static_cast<int32_t>(off + 1)],
                            pic.data[static_cast<int32_t>(off + 2)]};
  };
  const std::vector<int> outside = at(5, 5);
  EXPECT_EQ(outside[0], 0);
  // Blue 255 at half weight is 127.5, so the tolerance takes in the rounding.
  EXPECT_NEAR(outside[2], 128, 2) << "the game dimmed to half";
  // At scale 2 (a 640 x 480 screen) the dark box is 480 x 254, centred, in
  // a white frame of 2 pixels.
  const std::vector<int> box = at(320 - 240 + 3, 240 - 127 + 2);
  // The sample is (83, 115), just inside the box, whose top left corner is (80, 113).
  EXPECT_NEAR(box[0], 26, 2);
  EXPECT_NEAR(box[2], 31, 2);
  // Column 79 is the inner one of the frame's two, 78 and 79; column 76 below is already clear of
  // it.
  EXPECT_EQ(at(320 - 240 - 1, 240), (std::vector<int>{255, 255, 255})) << "the frame";
  EXPECT_EQ(at(320 - 240 - 4, 240), outside) << "outside the frame";
}

TEST_F(HostOverlayTest, ReturnAcceptsTheDefaultName) {
  OverlayApp app;
  std::shared_ptr<afw::panel::MainPanel> panel;
  std::optional<String> result;
  app.onCreate = [&] {
    stage::Config::STAGE_EDITOR = false;
    panel = std::make_shared<afw::panel::MainPanel>(u"名前を入力", u"太郎", 8, 2, u"名前");
    panel->Show(nullptr, [&](const String& r) { result = r; });
  };
  app.form->onUpdate = [] {
    if (auto p = stage::panel::FepPanel::Current()) p->Update();
  };
  HostOptions o;
  o.headless = true;
  o.frames = 8;
  o.beforeFrame = [](int32_t frame) {
    // The press waits until frame 3 so that the panel is open, and the release follows one frame
    // later.
    if (frame == 3) PushKey(SDLK_RETURN, true);
    if (frame == 4) PushKey(SDLK_RETURN, false);
  };
  auto host = std::make_shared<SdlHost>(o);
  {
    HostStartup startup(host, folder);
    host->Run(app);
  }
  // An assertion rather than an expectation, since the next line dereferences the optional.
  ASSERT_TRUE(result);
  // The untouched default comes back without the trailing mark that typed text gets in the next
  // test.
  EXPECT_EQ(*result, u"太郎");
}

// Queues typed text, which SDL reports apart from the key press, so a typed letter needs both
// PushKey and this. The event holds a fixed buffer; SDL_strlcpy cuts longer text and always
// terminates it.
void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

// The letters and the space that the key rows also name (the enter row's
// space and z, the arrows' w, a, s, d) type into the name: they neither
// close the input nor move its focus; Return then accepts what was typed.
TEST_F(HostOverlayTest, RowLettersTypeIntoTheNameInsteadOfClosingIt) {
  OverlayApp app;
  std::shared_ptr<afw::panel::MainPanel> panel;
  std::optional<String> result;
  std::vector<int32_t> selects;
  app.onCreate = [&] {
    stage::Config::STAGE_EDITOR = false;
    panel = std::make_shared<afw::panel::MainPanel>(u"名前を入力", u"", 16, 2, u"名前");
    panel->Show(nullptr, [&](const String& r) { result = r; });
  };
  app.form->onUpdate = [&] {
    if (auto p = stage::panel::FepPanel::Current()) p->Update();
    // Read after the panel's update, so a focus moved by a letter such as w or s would be
    // recorded.
    selects.push_back(GuiOverlay::Instance().Select());
  };
  const std::vector<std::pair<SDL_Keycode, const char*>> typed = {{SDLK_z, "z"}, {SDLK_SPACE, " "}, {SDLK_s, "s"},
                                                                  {SDLK_w, "w"}, {SDLK_a, "a"},     {SDLK_d, "d"}};
  HostOptions o;
  o.headless = true;
  // With six letters this is 4 + 12 + 4 = 20 frames, 0 to 19.
  o.frames = 4 + 2 * static_cast<int32_t>(typed.size()) + 4;
  o.beforeFrame = [&](int32_t frame) {
    // Each letter takes two frames: 3 and 4 give index 0, 13 and 14 give 5, and 15 gives 6, past
    // the end.
    const int32_t i = (frame - 3) / 2;
    // The lower bound is needed because division truncates toward zero: frame 2 gives -1 / 2 = 0
    // and would release the first key before its press.
    if (frame >= 3 && i < static_cast<int32_t>(typed.size())) {
      if ((frame - 3) % 2 == 0) {
        PushKey(typed[static_cast<size_t>(i)].first, true);
        PushText(typed[static_cast<size_t>(i)].second);
      } else {
        PushKey(typed[static_cast<size_t>(i)].first, false);
      }
    }
    // Frame 16 for six letters: frame 15 stays quiet after the last release, and frames 18 and 19
    // remain after Return is let go.
    const int32_t enter = 3 + 2 * static_cast<int32_t>(typed.size()) + 1;
    if (frame == enter) PushKey(SDLK_RETURN, true);
    if (frame == enter + 1) PushKey(SDLK_RETURN, false);
  };
  auto host = std::make_shared<SdlHost>(o);
  {
    HostStartup startup(host, folder);
    host->Run(app);
  }
  ASSERT_TRUE(result) << "Return closes the input";
  EXPECT_EQ(*result, String(u"z swad\b")) << "what was typed, with the no-translate mark";
  for (int32_t s : selects) EXPECT_EQ(s, 0) << "the focus stays on the text field";
}

// Constructing the start-up is enough to install the dialog services, so no application is run; it
// stays in scope while the dialogs are asked.
TEST_F(HostOverlayTest, HeadlessDialogsAnswerFromTheirScript) {
  HostOptions o;
  o.headless = true;
  auto host = std::make_shared<SdlHost>(o);
  HostStartup startup(host, folder);
  // The modal dialogs are the wrapped services' (the in-frame ones are forms).
  auto forms = std::dynamic_pointer_cast<stage::form::DialogFormServices>(Dialog::Services());
  // The cast gives null when another kind of service is installed, so each one is checked before
  // use.
  ASSERT_NE(forms, nullptr);
  auto dialogs = std::dynamic_pointer_cast<stage::ui::ScriptedDialogServices>(forms->Native());
  ASSERT_NE(dialogs, nullptr);
  // Queues a single answer: the first Show uses it, and the second finds none left.
  dialogs->Answer(Dialog::BUTTON_YES);
  Dialog question(Dialog::DIALOG_YESNO, u"確認");
  question.SetText(u"続けますか");
  EXPECT_EQ(question.Show(), Dialog::BUTTON_YES);
  EXPECT_EQ(question.Show(), Dialog::BUTTON_NO) << "the script used up: the escape answer";
}

}  // namespace
