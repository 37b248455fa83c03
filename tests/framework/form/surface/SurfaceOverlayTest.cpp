// The surface manager's drawing and its desktop aids: the clean-up after a
// surface fails to draw, the paint tool's clicks, drags and removals, its
// overlay, the time-skip clock and the safe-area inset it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/base/Exceptions.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

namespace surface_overlay_test {

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;

namespace {

constexpr int32_t kLeftShift = 304;

// The profiler's clock while a test drives it; surfaces take 5 ms to draw.
std::shared_ptr<util::ManualTickSource> ticks;
void Spend() {
  if (ticks) ticks->Advance(5000);
}

class SquareHost : public ui::HostServices {
 public:
  std::set<int32_t> held;
  int32_t ScreenWidth() override { return 1000; }
  int32_t ScreenHeight() override { return 1000; }
  bool KeyHeld(int32_t code) override { return held.count(code) != 0; }
};

// The host mouse in screen pixels from the top (the host counts y upward).
class ScriptedMouse : public ui::PointerHostServices {
 public:
  ui::HostMouse mouse;
  void At(float x, float y, bool left, bool right = false) {
    mouse.x = x, mouse.y = 1000 - y, mouse.left = left, mouse.right = right, mouse.present = true;
  }
  ui::HostMouse Mouse() override { return mouse; }
};

class FailingSurface : public RecordingSurface {
 public:
  void Draw(ui::Graphics& g) override {
    seen = SurfaceManagerBase::CurrentSurface().get();
    batched = g.IsGLRender();
    Spend();
    throw InvalidOperationException("draw failed");
  }
  SurfaceBase* seen = nullptr;
  bool batched = false;
};

class CountingSurface : public RecordingSurface {
 public:
  int32_t draws = 0;
  void Draw(ui::Graphics&) override {
    ++draws;
    Spend();
  }
};

class OverlayManager : public TestManager {
 public:
  using SurfaceManagerBase::DrawTimeSkip;
};

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class PaintToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs->SetString(u"DEVCMD_PAINTMODE", u"on");
    Config::STAGE_EDITOR = true;
    Config::JOYSTICK_ENABLE = false;
    ui::IApplication::ForgetPaintMode();
    surface->SetSize(1000, 1000);
    manager.GetSurfaceList().push_back(surface);
    host->held = {kLeftShift};
  }
  void TearDown() override {
    Config::STAGE_EDITOR = editor;
    Config::JOYSTICK_ENABLE = joystick;
    ui::IApplication::ForgetPaintMode();
  }
  // One touch pass with the mouse at (x, y).
  void Frame(float x, float y, bool left, bool right = false) {
    mouse->At(x, y, left, right);
    manager.DoEvents();
  }
  std::array<int32_t, 4> Rect(size_t i) const { return SurfaceManagerBase::GetPaintRect(manager.PaintRects().at(i)); }

  bool editor = Config::STAGE_EDITOR;
  bool joystick = Config::JOYSTICK_ENABLE;
  std::shared_ptr<io::MemoryPreferenceStore> prefs = std::make_shared<io::MemoryPreferenceStore>();
  ScopedService<io::PreferenceStore> prefScope{prefs};
  std::shared_ptr<SquareHost> host = std::make_shared<SquareHost>();
  ScopedService<ui::HostServices> hostScope{host};
  std::shared_ptr<ScriptedMouse> mouse = std::make_shared<ScriptedMouse>();
  ScopedService<ui::PointerHostServices> mouseScope{mouse};
  std::shared_ptr<RecordingSurface> surface = std::make_shared<RecordingSurface>();
  OverlayManager manager;
};

}  // namespace

// A surface that fails leaves no current surface and no open batched block
// behind; the failure goes on and the later surfaces of the frame are not drawn.
TEST(SurfaceDrawTest, FailingSurfaceIsCleanedUpAndStopsTheFrame) {
  TestManager manager;
  auto failing = std::make_shared<FailingSurface>();
  auto after = std::make_shared<CountingSurface>();
  manager.GetSurfaceList() = {failing, after};
  SurfaceManagerBase::SetAutoGLRender(true, false);
  auto recording = std::make_shared<ui::backend::RecordingBackend>(64, 64);
  ui::backend::RenderBackend::Install(recording);
  ui::Graphics g;
  g.ResetRender();
  EXPECT_THROW(manager.Draw(g), InvalidOperationException);
  SurfaceManagerBase::SetAutoGLRender(false, false);
  EXPECT_EQ(failing->seen, failing.get());
  EXPECT_TRUE(failing->batched);
  EXPECT_EQ(SurfaceManagerBase::CurrentSurface(), nullptr);
  EXPECT_FALSE(g.IsGLRender());
  EXPECT_EQ(after->draws, 0);
  ui::backend::RenderBackend::Install(nullptr);
}

TEST_F(PaintToolTest, ClickStartsARectangleAndDraggingMovesItsCorner) {
  Frame(100, 100, true);
  ASSERT_EQ(manager.PaintRects().size(), 1u);
  EXPECT_EQ(manager.CurrentPaintRect(), 0);
  EXPECT_EQ(manager.CurrentPaintPoint(), 1);
  Frame(150, 130, true);
  Frame(150, 130, false);
  EXPECT_EQ(manager.CurrentPaintRect(), -1);
  EXPECT_EQ(Rect(0), (std::array<int32_t, 4>{100, 100, 50, 30}));
  // Dragging beyond the surface stops at its edge.
  Frame(120, 120, true);
  Frame(1200, -50, true);
  Frame(1200, -50, false);
  ASSERT_EQ(manager.PaintRects().size(), 2u);
  EXPECT_EQ(Rect(1), (std::array<int32_t, 4>{120, 0, 880, 120}));
}

// The bottom-right handle of (100, 100, 50, 30) sits at (150, 130): a click
// 7 pixels away starts a new rectangle, 6 pixels away grabs the handle.
TEST_F(PaintToolTest, SixPixelsGrabsAHandleSevenStartsANewRectangle) {
  Frame(100, 100, true);
  Frame(150, 130, true);
  Frame(150, 130, false);
  Frame(157, 130, true);
  EXPECT_EQ(manager.PaintRects().size(), 2u);
  // The right button removes the selected rectangle.
  Frame(157, 130, false, true);
  EXPECT_EQ(manager.PaintRects().size(), 1u);
  Frame(157, 130, false);
  Frame(156, 130, true);
  ASSERT_EQ(manager.PaintRects().size(), 1u);
  EXPECT_EQ(manager.CurrentPaintRect(), 0);
  Frame(160, 140, true);
  Frame(160, 140, false);
  EXPECT_EQ(Rect(0), (std::array<int32_t, 4>{100, 100, 60, 40}));
  // The top-left handle moves the other corner.
  Frame(99, 99, true);
  EXPECT_EQ(manager.CurrentPaintPoint(), 0);
  Frame(90, 80, true);
  Frame(90, 80, false);
  EXPECT_EQ(Rect(0), (std::array<int32_t, 4>{90, 80, 70, 60}));
}

TEST_F(PaintToolTest, NothingWithoutShiftOrPaintModeAndRightClickRemovesTheLast) {
  host->held.clear();
  Frame(100, 100, true);
  Frame(100, 100, false);
  EXPECT_TRUE(manager.PaintRects().empty());
  host->held = {kLeftShift};
  prefs->SetString(u"DEVCMD_PAINTMODE", u"off");
  ui::IApplication::ForgetPaintMode();
  Frame(100, 100, true);
  Frame(100, 100, false);
  EXPECT_TRUE(manager.PaintRects().empty());
  prefs->SetString(u"DEVCMD_PAINTMODE", u"on");
  ui::IApplication::ForgetPaintMode();
  for (float x : {100.0f, 300.0f}) {
    Frame(x, 100, true);
    Frame(x + 20, 120, true);
    Frame(x + 20, 120, false);
  }
  Frame(500, 500, false, true);
  ASSERT_EQ(manager.PaintRects().size(), 1u);
  EXPECT_EQ(Rect(0)[0], 100);
}

// The overlay: a red outline one pixel outside, the handles while Shift is
// held (white for the hovered one), the position above and the size below.
TEST_F(PaintToolTest, OverlayOutlinesLabelsAndHandles) {
  Frame(100, 100, true);
  Frame(160, 140, true);
  Frame(160, 140, false);
  mouse->At(160, 140, false);  // hovering the bottom-right handle
  ui::RecordingGraphics g;
  manager.Draw(g);
  const std::vector<std::string>& calls = g.Calls();
  EXPECT_TRUE(Has(calls, "FillRect(99,99,63,1) ffff0000")) << ::testing::PrintToString(calls);
  EXPECT_TRUE(Has(calls, "FillRect(99,141,63,1) ffff0000"));
  EXPECT_TRUE(Has(calls, "FillRect(98.5,98.5,2,2) ffff96ff"));
  EXPECT_TRUE(Has(calls, "FillRect(159.5,139.5,2,2) ffffffff"));
  EXPECT_TRUE(Has(calls, "DrawString(100,100,100,93,17) ffffffff 6px"));
  EXPECT_TRUE(Has(calls, "FillRect(99,92,23,8) 96000000"));
  EXPECT_TRUE(Has(calls, "DrawString(60x40,160,141,20) ffffffff 6px"));
  // Without Shift the handles are left out.
  host->held.clear();
  g.ClearCalls();
  manager.Draw(g);
  for (const std::string& c : g.Calls()) EXPECT_EQ(c.find(",2,2)"), std::string::npos) << c;
}

// A rectangle reaching the bottom keeps its size label inside the game height.
TEST_F(PaintToolTest, SizeLabelStaysInsideTheSurface) {
  Frame(10, 900, true);
  Frame(50, 1000, true);
  Frame(50, 1000, false);
  ui::RecordingGraphics g;
  manager.Draw(g);
  EXPECT_TRUE(Has(g.Calls(), "DrawString(40x100,50,994,20) ffffffff 6px")) << ::testing::PrintToString(g.Calls());
}

TEST_F(PaintToolTest, TimeSkipClockInTheMiddleOfTheFirstSurface) {
  ui::RecordingGraphics g;
  manager.DrawTimeSkip(g, 3 * 3600000 + 25 * 60000 + 7000);
  const std::vector<std::string>& calls = g.Calls();
  EXPECT_TRUE(Has(calls, "FillRect(459,492,83,1) ffff0000")) << ::testing::PrintToString(calls);
  EXPECT_TRUE(Has(calls, "FillRect(460,493,80,14) 80000000"));
  EXPECT_TRUE(Has(calls, "DrawString(3:25:07,535,500,36) ffffffff 12px"));
}

class Insets : public native::DisplayCutoutServices {
 public:
  std::array<int32_t, 4> GetSafeArea(int32_t) override { return {1, 2, 3, 34}; }
};

// A square screen counts as portrait; index 7 reads the bottom inset, in
// units of three pixels.
TEST_F(PaintToolTest, SafeAreaOfASquarePortraitScreen) {
  const int32_t type = Config::SAFEAREA_TYPE_BOTTOM;
  ScopedService<native::DisplayCutoutServices> cutout{std::make_shared<Insets>()};
  Config::SAFEAREA_TYPE_BOTTOM = Config::SAFEAREA_B_PORTRAIT;
  EXPECT_TRUE(SurfaceManagerBase::IsDrawAutoSafeArea());
  SurfaceManagerBase::UpdateAutoSafeArea();
  EXPECT_EQ(SurfaceManagerBase::GetAutoSafeArea(7), 102);
  EXPECT_EQ(SurfaceManagerBase::GetAutoSafeArea(1), 6);
  Config::SAFEAREA_TYPE_BOTTOM = Config::SAFEAREA_B_LANDSCAPE;
  SurfaceManagerBase::UpdateAutoSafeArea();
  EXPECT_EQ(SurfaceManagerBase::GetAutoSafeArea(7), 0);
  Config::SAFEAREA_TYPE_BOTTOM = type;
}

// Each surface draws inside a profiler sample of its class name; the sample
// of a failing surface is closed too, so what is sampled next is not nested in it.
TEST(SurfaceDrawTest, ProfilerSamplesEachSurfaceAndClosesAFailingOne) {
  ticks = std::make_shared<util::ManualTickSource>();
  util::Profiler::SetTickSource(ticks);
  util::Profiler::SetEnabled(true);
  TestManager manager;
  auto game = std::make_shared<CountingSurface>();
  game->name = "GameSurface";
  auto failing = std::make_shared<FailingSurface>();
  failing->name = "BrokenSurface";
  manager.GetSurfaceList() = {game, failing};
  ui::RecordingGraphics g;
  EXPECT_THROW(manager.Draw(g), InvalidOperationException);
  util::Profiler::BeginSample(u"After");
  Spend();
  util::Profiler::EndSample();
  util::Profiler::FrameUpdate();
  util::Profiler::SecondUpdate();
  std::map<std::string, std::string> indent;
  for (const Array<String>& row : util::Profiler::Logs().ToVector()) {
    indent[row[util::Profiler::ROW_NAME].ToUtf8()] = row[util::Profiler::ROW_INDENT].ToUtf8();
  }
  util::Profiler::SetEnabled(false);
  util::Profiler::SetTickSource(nullptr);
  ticks.reset();
  EXPECT_EQ(indent.count("GameSurface"), 1u) << ::testing::PrintToString(indent);
  EXPECT_EQ(indent.count("BrokenSurface"), 1u);
  ASSERT_EQ(indent.count("After"), 1u);
  EXPECT_EQ(indent["After"], "");
}

}  // namespace surface_overlay_test
