// The canvas's input device: keyboard rows, pads, touches and the mouse set
// the device of the frame's input, the next key decision makes it current,
// and the translator's host answers it (also whether game-pad glyphs show,
// which decides the console texts).
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellLanguageHost.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/app/ScriptedPointers.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;
using ardel::stage::util::InputDevices;

namespace {

using Pointers = ardel::testing::ScriptedPointers;

// A game view covering the left half of a 1080-wide screen.
class LeftHalfView : public SurfaceServices {
 public:
  bool HasSurface() override { return true; }
  bool CheckInGameView(int32_t x, int32_t y) override { return x >= 0 && x < 540 && y >= 0 && y < 1920; }
};

class Pad : public ControllerHostServices {
 public:
  bool held = false;
  bool Connected() override { return true; }
  bool AnyInput() override { return held; }
};

class InputDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Canvas::Install(canvas); }
  void TearDown() override { Canvas::Install(nullptr); }
  // One frame: the host snapshot, then the key decision.
  void Frame() {
    KInput::Update();
    canvas->DecideKeyState();
  }
  int32_t Device() const { return canvas->GetCurrentInputDevice(); }

  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<Pointers> pointers = std::make_shared<Pointers>();
  ScopedService<PointerHostServices> pointerScope{pointers};
  std::shared_ptr<LeftHalfView> view = std::make_shared<LeftHalfView>();
  ScopedService<SurfaceServices> viewScope{view};
  std::shared_ptr<Pad> pad = std::make_shared<Pad>();
  ScopedService<ControllerHostServices> padScope{pad};
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
};

TEST_F(InputDeviceTest, KeyboardRowBecomesCurrentAtTheNextDecision) {
  ShellLanguageHost language;
  EXPECT_EQ(language.LastInputDevice(), InputDevices::Unknown);
  host->held = {Canvas::KEYCODE_LSHIFT};
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_UNKNOWN);  // found during this decision
  host->held.clear();
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_KEYBOARD);
  EXPECT_EQ(language.LastInputDevice(), InputDevices::Keyboard);
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_KEYBOARD);  // kept until other input comes
}

// A loader thread's translated texts read the current device while the
// frames' key decisions set it (the boot's error text is made that way); the
// ThreadSanitizer build fails this on a plain field.
TEST_F(InputDeviceTest, TheCurrentDeviceIsReadFromAnotherThreadWhileTheDecisionsSetIt) {
  ShellLanguageHost language;
  std::atomic<bool> done{false};
  std::atomic<int32_t> seen{0};
  int32_t odd = 0;
  std::thread reader([&] {
    while (!done.load()) {
      const InputDevices d = language.LastInputDevice();
      seen.fetch_add(1);
      if (d != InputDevices::Unknown && d != InputDevices::Joystick && d != InputDevices::Keyboard) ++odd;
    }
  });
  // The decisions run while the reader reads: it has started, and the
  // frames go on until it has read a hundred times beside them (on a busy
  // machine 200 frames can pass before the thread is first scheduled).
  while (seen.load() == 0) std::this_thread::yield();
  const int32_t before = seen.load();
  for (int32_t i = 0; i < 200 || seen.load() < before + 100; ++i) {
    pad->held = i % 2 == 0;
    host->held = i % 2 == 0 ? std::set<int32_t>{} : std::set<int32_t>{Canvas::KEYCODE_LSHIFT};
    Frame();
  }
  done.store(true);
  reader.join();
  EXPECT_EQ(odd, 0);
}

TEST_F(InputDeviceTest, PadTouchAndMouseSetTheirDevice) {
  ShellLanguageHost language;
  pad->held = true;
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_JOYSTICK);
  EXPECT_EQ(language.LastInputDevice(), InputDevices::Joystick);
  pad->held = false;

  // A finger in the game view (host y grows upward).
  HostTouch t;
  t.x = 100, t.y = 1900;
  pointers->touches = {t};
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_TOUCH);
  EXPECT_EQ(language.LastInputDevice(), InputDevices::Touch);
  // Outside the view the device stays as it was.
  pointers->touches[0].x = 900;
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_TOUCH);
  pointers->touches.clear();

  pointers->mouse.left = true;
  pointers->mouse.x = 10, pointers->mouse.y = 10;
  Frame();
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_MOUSE);
  EXPECT_TRUE(canvas->IsPointingDevice());
}

TEST_F(InputDeviceTest, PointingOutsideTheViewCountsAsKeyboardOnlyWhileUnknown) {
  HostTouch t;
  t.x = 900, t.y = 100;
  pointers->touches = {t};
  Frame();
  EXPECT_EQ(Device(), Canvas::DEVICE_KEYBOARD);
  EXPECT_FALSE(canvas->IsPointingDevice());
}

// The shell answers the translator's question about game-pad glyphs from the
// joystick: a console text applies while the last input came from a pad.
TEST_F(InputDeviceTest, ConsoleTextsApplyWhileGamePadGlyphsAreShown) {
  using stage::util::Language;
  namespace io = stage::io;
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("ardel-console-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data" / "console_en.txt")
      << "// touch texts and their game-pad forms\nTap to start\nPress A to start\n";
  io::PackagedAssetStore::SetRoot(root);
  Config::ResetToDefaults();
  Language::ResetState();
  Language::priorityLanguage_ = 1;  // English
  ScopedService<stage::util::LanguageHostServices> languageHost{std::make_shared<ShellLanguageHost>()};
  ScopeExit restore{[&root] {
    io::PreferenceStore::Instance()->SetString(u"JOYSTICK_EMULATION", u"");
    Language::ResetState();
    Config::ResetToDefaults();
    io::PackagedAssetStore::SetRoot({});
    std::filesystem::remove_all(root);
  }};
  // The console tables load where pads are emulated (the editor's switch).
  Config::STAGE_EDITOR = true;
  io::PreferenceStore::Instance()->SetString(u"JOYSTICK_EMULATION", u"joystick");
  Language::ReadJoystickEmulation();
  Language::MakeBuiltInMultiLangTable();
  EXPECT_EQ(Language::TranslateConsoleText(u"Tap to start"), u"Press A to start");
  // A laid-out text takes the game-pad form as well.
  stage::ui::TextLayout layout(false, true);
  layout.SetText(u"Tap to start");
  EXPECT_EQ(layout.GetText(), u"Press A to start");
  // Outside the editor the glyphs follow the last input.
  Config::STAGE_EDITOR = false;
  EXPECT_EQ(Language::TranslateConsoleText(u"Tap to start"), u"Tap to start");
  pad->held = true;
  Frame();
  EXPECT_EQ(Language::TranslateConsoleText(u"Tap to start"), u"Press A to start");
  pad->held = false;
  HostTouch t;
  t.x = 100, t.y = 1900;
  pointers->touches = {t};
  Frame();
  EXPECT_EQ(Language::TranslateConsoleText(u"Tap to start"), u"Tap to start");
}

}  // namespace
