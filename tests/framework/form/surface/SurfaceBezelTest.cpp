// The editor's simulation of a bezel-less screen: the frame drawn over the
// surfaces (corners, the sensor housing on its side, the home indicator) at
// twice its size, and the click near the middle of the housing's edge that
// moves the housing to the other side.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using ardel::R::Library::Ardellib;
using ardel::stage::ui::Graphics;

namespace {

class Screen : public ui::HostServices {
 public:
  int32_t w = 1280, h = 720;
  int32_t ScreenWidth() override { return w; }
  int32_t ScreenHeight() override { return h; }
};

// A simulated bezel-less screen whose housing side the editor can move.
class SimulatedCutout : public native::DisplayCutoutServices {
 public:
  bool bezelless = true;
  int32_t housing = 1;
  bool IsBezelless() override { return bezelless; }
  int32_t GetSensorHousing() override { return housing; }
  void SetSensorHousing(int32_t alignment) override { housing = alignment; }
};

// The host mouse, given from the top of the screen (the host counts y upward).
class ScriptedMouse : public ui::PointerHostServices {
 public:
  ui::HostMouse mouse;
  int32_t screenHeight = 720;
  void At(float x, float yFromTop, bool left) {
    mouse.x = x, mouse.y = static_cast<float>(screenHeight) - yFromTop, mouse.left = left, mouse.present = true;
  }
  ui::HostMouse Mouse() override { return mouse; }
};

// Which frame of the decoration was drawn where, with the scales of the
// pushed matrices together.
class Painter : public R::Library::ArdellibPainter {
 public:
  struct Call {
    int32_t frame;
    float x, y;
    int32_t anchor;
    float sx, sy;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  ui::Seb* expected = nullptr;
  void DrawSebAnchor(Graphics& g, ui::Seb& seb, int32_t frame, float x, float y, int32_t anchor) override {
    EXPECT_EQ(&seb, expected) << "the bezel sprite set";
    const ui::Matrix m = g.GetLocalMatrix();
    calls.push_back({frame, x, y, anchor, m[0], m[4]});
  }
};

void PrintTo(const Painter::Call& c, std::ostream* os) {
  *os << "{" << c.frame << " at " << c.x << "," << c.y << " anchor " << c.anchor << " scale " << c.sx << "x" << c.sy
      << "}";
}

class BezelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::STAGE_EDITOR = true;
    auto pack = std::make_shared<ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i <= Ardellib::REVIEW; ++i) pack->seb.push_back(std::make_shared<ui::Seb>());
    Ardellib::SetResource(pack);
    painter->expected = pack->seb[Ardellib::IPHONEX].get();
  }
  void TearDown() override {
    Ardellib::SetResource(nullptr);
    Config::STAGE_EDITOR = editor;
  }
  void Size(int32_t w, int32_t h) {
    screen->w = w, screen->h = h;
    mouse->screenHeight = h;
  }
  // One touch pass with the mouse at (x, y from the top).
  void Pass(float x, float y, bool left) {
    mouse->At(x, y, left);
    manager.DoEvents();
  }

  bool editor = Config::STAGE_EDITOR;
  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  ScopedService<ui::HostServices> screenScope{screen};
  std::shared_ptr<SimulatedCutout> cutout = std::make_shared<SimulatedCutout>();
  ScopedService<native::DisplayCutoutServices> cutoutScope{cutout};
  std::shared_ptr<ScriptedMouse> mouse = std::make_shared<ScriptedMouse>();
  ScopedService<ui::PointerHostServices> mouseScope{mouse};
  std::shared_ptr<Painter> painter = std::make_shared<Painter>();
  ScopedService<R::Library::ArdellibPainter> painterScope{painter};
  surface::testing::TestManager manager;
};

constexpr int32_t L = Graphics::ANCHOR_LEFT, Rt = Graphics::ANCHOR_RIGHT, C = Graphics::ANCHOR_CENTER;
constexpr int32_t T = Graphics::ANCHOR_TOP, M = Graphics::ANCHOR_MIDDLE, B = Graphics::ANCHOR_BOTTOM;

}  // namespace

TEST_F(BezelTest, LandscapeFrameWithTheHousingOnTheRight) {
  cutout->housing = 3;
  ui::RecordingGraphics g;
  manager.Draw(g);
  const std::vector<Painter::Call> expected = {
      {0, 0, 0, L | T, 2, 2},       {2, 1280, 0, Rt | T, 2, 2},      {1, 0, 720, L | B, 2, 2},
      {3, 1280, 720, Rt | B, 2, 2}, {5, 1280, 360.5f, Rt | M, 2, 2}, {6, 640, 679, C, 2, 2},
  };
  EXPECT_EQ(painter->calls, expected);
  EXPECT_EQ(g.GetLocalMatrix()[0], 1) << "the scale is taken back";
}

// Portrait: no top corners, the housing on the left, the home indicator
// squeezed to 0.7 of its width.
TEST_F(BezelTest, PortraitFrameWithTheHousingOnTheLeftAndANarrowIndicator) {
  Size(721, 1281);
  cutout->housing = 1;
  ui::RecordingGraphics g;
  manager.Draw(g);
  // clang-format off
  const std::vector<Painter::Call> expected = {
      {1, 0, 1281, L | B, 2, 2},
      {3, 721, 1281, Rt | B, 2, 2},
      {4, 0, 640.5f, L | M, 2, 2},
      {6, 360, 1240, C, 1.4f, 2},
  };
  // clang-format on
  ASSERT_EQ(painter->calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Painter::Call& c = painter->calls[i];
    EXPECT_EQ(c.frame, expected[i].frame);
    EXPECT_EQ(c.x, expected[i].x) << i;
    EXPECT_EQ(c.y, expected[i].y) << i;
    EXPECT_EQ(c.anchor, expected[i].anchor) << i;
    EXPECT_FLOAT_EQ(c.sx, expected[i].sx) << i;
    EXPECT_FLOAT_EQ(c.sy, expected[i].sy) << i;
  }
  EXPECT_EQ(g.GetLocalMatrix()[0], 1);
}

TEST_F(BezelTest, NoFrameOutsideTheEditorOrWithoutABezellessScreen) {
  ui::RecordingGraphics g;
  Config::STAGE_EDITOR = false;
  manager.Draw(g);
  Config::STAGE_EDITOR = true;
  cutout->bezelless = false;
  manager.Draw(g);
  EXPECT_TRUE(painter->calls.empty());
}

// A press (not a held button) within 310 pixels of the screen's middle and
// within 70 pixels of the housing's edge moves the housing across.
TEST_F(BezelTest, PressNearTheHousingsEdgeMovesItToTheOtherSide) {
  struct Case {
    int32_t housing;
    float x, y;
    bool editor, bezelless;
    int32_t after;
  } cases[] = {
      {1, 30, 360, true, true, 3},   {1, 69, 50, true, true, 3},  {1, 70, 360, true, true, 1},
      {1, 30, 671, true, true, 1},   {1, 30, 670, true, true, 3}, {3, 1210, 400, true, true, 1},
      {3, 1209, 400, true, true, 3}, {3, 30, 360, true, true, 3}, {1, 30, 360, false, true, 1},
      {1, 30, 360, true, false, 1},  {2, 30, 360, true, true, 2},
  };
  for (const Case& c : cases) {
    cutout->housing = c.housing;
    cutout->bezelless = c.bezelless;
    Config::STAGE_EDITOR = c.editor;
    Pass(c.x, c.y, false);
    Pass(c.x, c.y, true);
    EXPECT_EQ(cutout->housing, c.after) << c.housing << " pressed at " << c.x << "," << c.y;
    // Held on: no second move.
    Pass(c.x, c.y, true);
    EXPECT_EQ(cutout->housing, c.after) << "held at " << c.x << "," << c.y;
    Pass(c.x, c.y, false);
  }
}
