// The drawing context: colours and anchors, the render rectangle under a
// scale, the per-paint reset of screen and picture contexts, the value
// stacks and snapshots, depth, the local transforms as draws see them, the
// GUI and GL rectangles, Dispose, ClearRect, Screen and the fixed answers.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "framework/io/services/CanvasServices.h"
#include "tests/framework/io/runtime/RecordingLog.h"

using namespace ardel::stage::ui;
using ardel::ArgumentException;
using ardel::stage::Config;
using RectangleF = ardel::stage::graphics::RectangleF;

namespace {

// Drives Graphics against a recording back end and checks the result through its getters and
// through the points it transforms, not through pixels. A context built without a picture takes
// its size from that back end, so 320 and 240 come back in many expected values, also as the
// height from which GL rectangles count y. The back end is installed globally, so it has to be in
// place before a test builds its first context, and it is taken out again afterwards. The tests
// for ClearRect and Screen use a subclass that notes the state at the moment of each fill, because
// both calls restore that state before they return.
class GraphicsContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = ardel::testing::RecordingLog::Install();
    backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>(320, 240));
  }
  void TearDown() override {
    backend::RenderBackend::Install(nullptr);
    ardel::testing::RecordingLog::Remove();
  }

  // The tolerance absorbs float rounding: a rotation by 90 degrees need not land exactly on whole
  // numbers.
  static void ExpectPoint(const std::array<float, 2>& p, float x, float y) {
    EXPECT_NEAR(p[0], x, 1e-3f);
    EXPECT_NEAR(p[1], y, 1e-3f);
  }

  std::shared_ptr<ardel::testing::RecordingLog> log_;
};

}  // namespace

TEST_F(GraphicsContextTest, ColoursAreClampedAndConverted) {
  // Each part is clamped to 0..255, so 300 becomes FF and -5 becomes 00; without an alpha argument
  // the colour is opaque.
  EXPECT_EQ(static_cast<uint32_t>(Graphics::GetColorOfRGB(300, -5, 128)), 0xFFFF0080u);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::GetColorOfRGB(1, 2, 3, 999)), 0xFF010203u);
  // 0.5 × 255 = 127.5 is cut to 7F, not rounded up to 80.
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb({1, 0.5f, 0, 1})), 0xFFFF7F00u);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb({2, -1, 0, 1})), 0xFFFF0000u);
  // The alpha of 0 is ignored here and the result is opaque.
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToRgb({0, 0, 1, 0})), 0xFF0000FFu);
  const Graphics::ARGB e = Graphics::GetColorElements(static_cast<int32_t>(0x80FF4020u));
  EXPECT_EQ(e.A, 128);
  EXPECT_EQ(e.R, 255);
  EXPECT_EQ(e.G, 64);
  EXPECT_EQ(e.B, 32);
  // The top byte of the argument is 0, yet the alpha comes out as 1.
  EXPECT_EQ(Graphics::RgbToColor(0x00FF0000).a, 1.0f);
  Graphics g;
  g.SetColor(300, 0, 0, -1);
  // The alpha of -1 is clamped to 0 and kept, so unlike the conversions above the current colour
  // may be fully transparent.
  EXPECT_EQ(static_cast<uint32_t>(g.GetColor()), 0x00FF0000u);
  EXPECT_EQ(g.TextColor(), (EngineColor{1, 0, 0, 0}));
}

TEST_F(GraphicsContextTest, AnchorPositions) {
  struct Case {
    // A size of 5 has a whole half of 2, so centring gives 10 - 2 = 8, while right and bottom give
    // 10 - 5 = 5. The mixed cases fix the precedence: centre wins over right, and middle wins over
    // bottom.
    int32_t anchor, x, y;
  } cases[] = {{Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, 8, 8},
               {Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT, 8, 10},
               {Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM, 5, 5},
               {Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, 10, 10},
               {Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM, 10, 8}};
  for (const Case& c : cases) {
    const auto& p = Graphics::GetAnchorPosition(10, 10, 5, 5, c.anchor);
    EXPECT_EQ(p[0], c.x) << c.anchor;
    EXPECT_EQ(p[1], c.y) << c.anchor;
  }
  // The float form also answers a whole 8 for the centre, not 7.5.
  const auto& f = Graphics::GetAnchorPositionF(10, 10, 5, 5, Graphics::ANCHOR_CENTER);
  EXPECT_EQ(f[0], 8.0f);
  EXPECT_EQ(f[1], 10.0f);
}

TEST_F(GraphicsContextTest, RenderRectangleTakesTheScaleInForceAndKeepsIt) {
  Graphics g;
  g.Scale(150);
  g.SetRenderRect(10, 10, 100, 50);
  // Position and size are both multiplied by 1.5: 10 becomes 15, 100 becomes 150 and 50 becomes
  // 75.
  EXPECT_EQ(g.RenderRect(), (std::array<int32_t, 4>{15, 15, 150, 75}));
  EXPECT_EQ(g.GetRenderRect(), (std::array<float, 4>{15, 15, 150, 75}));  // the clip follows it
  g.Scale(200);
  EXPECT_EQ(g.RenderRect(), (std::array<int32_t, 4>{15, 15, 150, 75}));
  // A point reaches target pixels as (p + origin) × scale / 100 + render rectangle position.
  g.SetOrigin(5, 0);
  // The point is (27, 19). The rectangle's 15 was fixed under the earlier scale and is added after
  // scaling, so the new scale of 200 does not touch it.
  ExpectPoint(g.GetTransPoint(1, 2), (1 + 5) * 2 + 15, 2 * 2 + 15);
}

TEST_F(GraphicsContextTest, ResetRenderStartsEveryPaintAfresh) {
  auto picture = Image::CreateImage(40, 30, Image::Format::ARGB32, Image::Filter::Point);
  Graphics screen;
  Graphics onPicture(picture, nullptr);
  // Both kinds of context are put into the same non-default state, so a value that the reset
  // forgets shows up in either; what differs between them is checked after the loop.
  for (Graphics* g : {&screen, &onPicture}) {
    g->SetColor(Graphics::RED);
    g->SetRenderMode(Graphics::OP_ADD, 128, 127);
    g->SetBlendMode(Graphics::BLEND_COLOR, Graphics::BLUE);
    g->SetRenderQueue(10);
    g->Scale(150);
    g->SetRenderRect(1, 2, 3, 4);
    g->SetOrigin(7, 7);
    g->PushMatrix(&Matrix::RotateTemporary(45));
    g->ResetRender();
    EXPECT_EQ(g->GetColor(), Graphics::BLACK);
    EXPECT_EQ(g->RenderOperator(), 0);
    EXPECT_EQ(g->RenderSrcRatio(), 255);
    EXPECT_EQ(g->RenderDstRatio(), 0);
    EXPECT_EQ(g->BlendMode(), 0);
    EXPECT_EQ(g->GetRenderQueue(), 0);
    EXPECT_EQ(g->GetOriginFX(), 0);
    EXPECT_EQ(g->GetScale(), 100);
    // -1 stands for no local matrix; the first pushed level has index 0.
    EXPECT_EQ(g->LocalMatrixIndex(), -1);
    EXPECT_TRUE(g->GetScreenMatrix().IsIdentity());
  }
  EXPECT_EQ(screen.GetRenderRect(), (std::array<float, 4>{0, 0, 320, 240}));
  EXPECT_EQ(onPicture.GetRenderRect(), (std::array<float, 4>{0, 0, 40, 30}));
  // This is where the two kinds part: the screen starts a paint with clipping and GUI mode on, a
  // picture with both off.
  EXPECT_TRUE(screen.IsClipEnable());
  EXPECT_FALSE(onPicture.IsClipEnable());
  EXPECT_TRUE(screen.IsRenderGUIMode());
  EXPECT_FALSE(onPicture.IsRenderGUIMode());
}

TEST_F(GraphicsContextTest, PopsWithNothingSavedLeaveValuesAlone) {
  Graphics g;
  g.SetOrigin(3, 4);
  g.SetRenderQueue(7);
  g.SetDepthOffset(2);
  // A pop without its push must keep the value in force and not fall back to a default, hence the
  // non-zero values set above.
  g.PopOrigin();
  g.PopRenderQueue();
  g.PopDepthOffset();
  g.PopFont();
  g.PopClip();
  g.EndState();
  EXPECT_EQ(g.GetOriginFX(), 3);
  EXPECT_EQ(g.GetOriginFY(), 4);
  EXPECT_EQ(g.GetRenderQueue(), 7);
  EXPECT_EQ(g.GetDepthOffset(), 2);

  g.SetOrigin(0, 0);
  // With true the pushed origin is added to the one in force, so two pushes of 5 give 10, and each
  // pop takes back one step.
  g.PushOrigin(5, 5, true);
  g.PushOrigin(5, 5, true);
  EXPECT_EQ(g.GetOriginX(), 10);
  g.PopOrigin();
  g.PopOrigin();
  EXPECT_EQ(g.GetOriginFX(), 0);
  EXPECT_EQ(g.GetOriginFY(), 0);
}

TEST_F(GraphicsContextTest, EndStateRestoresEveryStackPushedSinceBeginState) {
  Graphics g;
  g.ResetRender();
  g.SetRenderQueue(1);
  g.BeginState();
  // The clip is saved before SetRenderRect overwrites it, so the saved value is still the full 320
  // × 240.
  g.PushClip();
  g.SetRenderRect(5, 5, 10, 10);  // changes the clip
  g.PushOrigin(9, 9, false);
  g.PushRenderMode();
  g.SetRenderMode(Graphics::OP_SUB, 0, 100);
  g.PushRenderQueue(50);
  g.PushMatrix(&Matrix::TranslateTemporary(3, 3));
  // None of the five pushes above is popped by hand; EndState alone has to unwind them.
  g.EndState();
  EXPECT_EQ(g.GetRenderRect(), (std::array<float, 4>{0, 0, 320, 240}));
  EXPECT_EQ(g.GetOriginFX(), 0);
  EXPECT_EQ(g.RenderOperator(), Graphics::OP_REPL);
  // 1 is the value from before BeginState, which tells a restore apart from a reset to 0.
  EXPECT_EQ(g.GetRenderQueue(), 1);
  EXPECT_EQ(g.LocalMatrixIndex(), -1);
}

TEST_F(GraphicsContextTest, DepthRenderQueueAndBlendModes) {
  Graphics g;
  // The current mesh manager receives 750000 - trunc(depth scale × (offset + depth)).
  const auto meshDepth = [&g] { return 750000.0f - g.GetMeshManager()->CurrentDepth; };
  g.SetDepth(1.5f);
  // The depth scale starts at 100: 100 × (0 + 1.5) = 150.
  EXPECT_EQ(meshDepth(), 150);
  g.PushDepthOffset(2);
  // The push sends 100 × 2 to the manager at once, without the depth of 1.5, although GetDepth
  // still reports it. The next SetDepth(1) brings both together: 100 × (2 + 1) = 300.
  EXPECT_EQ(meshDepth(), 200);
  EXPECT_EQ(g.GetDepth(), 1.5f);
  g.SetDepth(1);
  EXPECT_EQ(meshDepth(), 300);
  g.PopDepthOffset();
  EXPECT_EQ(g.GetDepthOffset(), 0);
  EXPECT_EQ(meshDepth(), 300);  // the pop leaves the depth to the next SetDepth
  g.SetDepthOffset(1);
  // Unlike the push, setting the offset also drops the depth to 0, which leaves 100 × (1 + 0) =
  // 100.
  EXPECT_EQ(g.GetDepth(), 0);
  EXPECT_EQ(meshDepth(), 100);
  g.SetDepthScale(10);
  g.SetDepth(0.25f);  // trunc(10 × 1.25)
  // 12.5 is cut to 12.
  EXPECT_EQ(meshDepth(), 12);
  // The depth goes to the current manager, not to manager 0.
  g.SetCurrentMeshManager(2);
  g.SetDepth(3);
  // 10 × (1 + 3) = 40 goes to manager 2, while manager 0 keeps the 12 from before the switch.
  EXPECT_EQ(g.GetMeshManager(2)->CurrentDepth, 750000.0f - 40);
  EXPECT_EQ(g.GetMeshManager(0)->CurrentDepth, 750000.0f - 12);
  // Values outside the known modes throw on both sides and are not clamped.
  EXPECT_THROW(g.SetBlendMode(4, 0), ArgumentException);
  EXPECT_THROW(g.SetBlendMode(-1, 0), ArgumentException);
  g.PushRenderQueue(-10);
  // A negative queue reaches the drawing state as it is.
  EXPECT_EQ(g.GetDrawingState().renderQueue, -10);
}

TEST_F(GraphicsContextTest, APushedRotationTurnsEachDrawAboutItsPosition) {
  Graphics g;
  g.PushMatrix(&Matrix::RotateTemporary(90));
  float x = 100, y = 50;
  // The position is moved into the world matrix and the caller's variables become 0, so the draw
  // that follows at (0, 0) turns about (100, 50) and not about the target's corner.
  ASSERT_TRUE(g.BeginRenderMatrix(x, y));
  EXPECT_EQ(x, 0);
  ExpectPoint(g.GetTransPoint(0, 0), 100, 50);
  // With y pointing down, 90 degrees takes (10, 0) to (0, 10) and (0, 10) to (-10, 0), each then
  // shifted by (100, 50).
  ExpectPoint(g.GetTransPoint(10, 0), 100, 60);
  ExpectPoint(g.GetTransPoint(10, 10), 90, 60);
  ExpectPoint(g.GetTransPoint(0, 10), 90, 50);
  g.EndRenderMatrix();
  // The world matrix must be back at identity here, or the next draw would inherit this position.
  EXPECT_TRUE(g.GetWorldMatrix().IsIdentity());
  // At (0, 0) the world matrix is left alone.
  float zx = 0, zy = 0;
  // The answer is still true, because it tells whether a local matrix is in force, not whether the
  // position was moved.
  ASSERT_TRUE(g.BeginRenderMatrix(zx, zy));
  EXPECT_TRUE(g.GetWorldMatrix().IsIdentity());
  g.EndRenderMatrix();
  // Without local matrices draws use their position as it is.
  g.PopMatrix();
  float px = 4, py = 5;
  EXPECT_FALSE(g.BeginRenderMatrix(px, py));
  EXPECT_EQ(px, 4);
}

TEST_F(GraphicsContextTest, LocalFramesPutTheirTranslationOutsideTheLevelsPushedInside) {
  Graphics g;
  g.BeginLocalCoordination(100, 0);
  g.PushMatrix(&Matrix::ScaleTemporary(2, 2));
  // The scale applies first, then the frame's translation.
  ExpectPoint(g.GetTransPoint(1, 1), 102, 2);
  float x = 10, y = 0;
  ASSERT_TRUE(g.BeginRenderMatrix(x, y));  // a draw inside the frame turns about its own position
  // The draw position 10 is added after the scale, so only the point itself is doubled: 100 + 10 +
  // 2 = 112.
  ExpectPoint(g.GetTransPoint(1, 0), 100 + 10 + 2 * 1, 0);
  g.EndRenderMatrix();
  // The levels are closed from the inside out: first the scale, then the frame that was opened
  // around it.
  g.PopMatrix();
  g.EndLocalCoordination();
  EXPECT_FALSE(g.CheckLocalMatrix());
  ExpectPoint(g.GetTransPoint(1, 1), 1, 1);
  g.EndLocalCoordination();  // nothing open: nothing happens
}

TEST_F(GraphicsContextTest, PopMatrixBelowTheBottomLogsOnce) {
  Config::PRINT = true;
  Graphics g;
  // A null matrix still takes up a level, so the first pop below matches it and only the second is
  // one too many.
  g.PushMatrix(nullptr);
  g.PopMatrix();
  g.PopMatrix();
  // The index stops at -1 instead of running on to -2, so the next push starts at the bottom
  // again.
  EXPECT_EQ(g.LocalMatrixIndex(), -1);
  EXPECT_EQ(g.PopMatrixUnderflows(), 1);
  int count = 0;
  for (const std::string& e : log_->Entries()) {
    // The message says that PopMatrix was called more often than PushMatrix. Only entries holding
    // it are counted, so other log lines do not matter.
    if (e.find("PopMatrix の呼び出し回数が PushMatrix を超えています") != std::string::npos) ++count;
  }
  EXPECT_EQ(count, 1);
}

TEST_F(GraphicsContextTest, GlCornersFlipYAndGravityPointsShareEdgesInAFillBatch) {
  Graphics g;
  g.Scale(150);
  std::array<Graphics::Vertex3, 4> a{}, b{};
  g.GetTransRectGL(0, 0, 10, 10, a, true, nullptr);
  // GL counts y from the bottom: the top edge is 240 - 0 and the bottom edge 240 - 10 × 1.5 = 225.
  // The corners run top left, top right, bottom right, bottom left.
  EXPECT_EQ(a[0].y, 240.0f);
  EXPECT_EQ(a[2].y, 240.0f - 15.0f);
  // Two 32 × 32 pictures side by side under a scale of 1.5 inside a fill batch.
  g.Scale(100);
  g.PushMatrix(&Matrix::ScaleTemporary(1.5f, 1.5f));
  g.SetFillBatch(true);
  g.SetDrawingBitmap(true);
  g.GetTransRectGL(0, 0, 32, 32, a, true, nullptr);
  // The first picture ends at 32 × 1.5 = 48 and this one would start at 32.4 × 1.5 = 48.6. The gap
  // of 0.6 pixel is closed by taking over the neighbour's corners, which avoids a seam.
  g.GetTransRectGL(32.4f, 0, 32, 32, b, true, nullptr);  // within a pixel of the shared edge
  EXPECT_EQ(a[1].x, b[0].x);
  EXPECT_EQ(a[2].x, b[3].x);
  EXPECT_EQ(a[2].y, b[3].y);
  g.SetDrawingBitmap(false);
  g.GetTransRectGL(32.4f, 0, 32, 32, b, true, nullptr);
  // With the bitmap flag off the same rectangle keeps its own left edge, even inside the fill
  // batch.
  EXPECT_NE(a[1].x, b[0].x);
}

TEST_F(GraphicsContextTest, StretchAreaSqueezesContentLaidOutForTheMinimumWidth) {
  Graphics g;
  int32_t x = 20, width = 80;
  // Only 80 is free but the content needs 100, so x becomes 0, width becomes 100 and the content
  // is drawn at a factor of 0.8.
  g.BeginStretchArea(x, width, 100);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(width, 100);
  ASSERT_TRUE(Graphics::IsStretchArea());
  // 100 × 0.8 + 20 = 100, the right edge of the real area; y is not squeezed.
  ExpectPoint(g.GetTransPoint(100, 7), 20 + 80, 7);
  // The stretch flag is static and shared by all contexts, so an area left open would still be
  // seen by a later one.
  g.EndStretchArea();
  EXPECT_FALSE(Graphics::IsStretchArea());
  EXPECT_FALSE(g.CheckLocalMatrix());
  int32_t wideX = 20, wide = 120;
  // 120 already exceeds the minimum of 100: the arguments stay, nothing is opened and so no
  // matching end call follows.
  g.BeginStretchArea(wideX, wide, 100);
  EXPECT_EQ(wideX, 20);
  EXPECT_FALSE(Graphics::IsStretchArea());
}

TEST_F(GraphicsContextTest, FontStackAndTheDrawingScale) {
  Graphics g;
  g.Scale(150);
  g.PushFont(Font::SIZE_LARGE);
  // The drawing scale is reported by Scale and is not multiplied into the height, which stays 30
  // rather than 45.
  EXPECT_EQ(g.GetFont().GetHeight(), 30);
  EXPECT_EQ(g.GetFont().Scale(), 1.5f);
  g.PopFont();
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
}

TEST_F(GraphicsContextTest, TheScreenContextTakesTheDisplaySizeOfTheDisplayServices) {
  struct Display : ardel::stage::native::DisplaySizeServices {
    int32_t WidthPixels() override { return 1280; }
    int32_t HeightPixels() override { return 720; }
  };
  {
    // The inner block removes the display service before the second context is built, which then
    // has to find its size elsewhere.
    ardel::ScopedService<ardel::stage::native::DisplaySizeServices> display(std::make_shared<Display>());
    Graphics g;
    EXPECT_EQ(g.Width(), 1280);
    EXPECT_EQ(g.Height(), 720);
    // The GL flip has to use the same height as the context, here 720, or drawings would be
    // shifted vertically.
    EXPECT_EQ(g.GLFlipHeight(), 720.0f);
  }
  Graphics byBackEnd;  // off-device: the back end's screen
  EXPECT_EQ(byBackEnd.Width(), 320);
}

// The int forms of the local frame bring the stencil up to date first; the
// one-argument forms open the frame at (x, 0); a stretch area goes through
// the int form, so a clip set before it is written before its content.
TEST_F(GraphicsContextTest, IntLocalFramesAndStretchAreasWriteAChangedClipFirst) {
  Graphics g;
  g.ResetRender();
  g.SetClip(1, 1, 50, 50);
  int32_t ix = 7, iy = 9;
  g.BeginLocalCoordination(&ix, &iy);  // no local matrix: only the clip
  EXPECT_EQ(g.ClipWrites(), 1);
  // No frame took the position over, so ix keeps 7 for the caller to draw at, and no end call is
  // due.
  EXPECT_EQ(ix, 7);
  EXPECT_FALSE(g.CheckLocalMatrix());
  g.PushMatrix(&Matrix::ScaleTemporary(2, 2));
  g.BeginLocalCoordination(&ix);
  // Now that a matrix is in force the frame takes the 7 over and leaves 0 behind; otherwise the
  // offset would count twice. The point lands at 7 + 1 × 2 = 9.
  EXPECT_EQ(ix, 0);
  ExpectPoint(g.GetTransPoint(1, 1), 7 + 2, 2);
  g.EndLocalCoordination();
  float fx = 3;
  g.BeginLocalCoordination(&fx);
  EXPECT_EQ(fx, 0);
  ExpectPoint(g.GetTransPoint(1, 1), 3 + 2, 2);
  g.EndLocalCoordination();
  g.PopMatrix();
  EXPECT_EQ(g.ClipWrites(), 1);  // the same clip: written once

  g.SetClip(2, 2, 40, 40);
  int32_t x = 20, width = 80;
  g.BeginStretchArea(x, width, 100);
  // The changed clip adds one write, although the test itself draws nothing.
  EXPECT_EQ(g.ClipWrites(), 2);
  EXPECT_EQ(x, 0);
  g.EndStretchArea();
}

TEST_F(GraphicsContextTest, GuiAndGlRectanglesOfEveryForm) {
  Graphics g;
  g.ResetRender();
  g.SetOrigin(10, 20);
  g.SetClip(-5, -10, 100, 100);  // target (5, 10): GUI positions are relative to it
  RectangleF dst, out;
  const RectangleF& r = g.GetTransRectGUI(1, 2, 3, 4, dst);
  // The result is the caller's own rectangle, filled in place, not a copy.
  EXPECT_EQ(&r, &dst);
  // In numbers the rectangle is 6, 12, 9, 16: origin plus position, minus the clip's target corner
  // (5, 10).
  EXPECT_EQ(dst.left, 10 + 1 - 5.0f);
  EXPECT_EQ(dst.top, 20 + 2 - 10.0f);
  EXPECT_EQ(dst.right, 10 + 4 - 5.0f);
  EXPECT_EQ(dst.bottom, 20 + 6 - 10.0f);
  // This form takes left, top, right and bottom, so (1, 2, 4, 6) is the same area as position (1,
  // 2) with size 3 × 4.
  g.GetTransRectGUI(RectangleF(1, 2, 4, 6), out);
  EXPECT_EQ(out.left, dst.left);
  EXPECT_EQ(out.bottom, dst.bottom);
  std::array<Graphics::Vertex3, 4> a{}, b{};
  g.GetTransRectGL(1, 2, 3, 4, a, true, nullptr);
  g.GetTransRectGL(RectangleF(1, 2, 4, 6), b, nullptr);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
  }
  // GL corners ignore the clip corner that GUI positions subtract: x is 10 + 1 = 11, and y is 240
  // - (20 + 2) = 218.
  EXPECT_EQ(b[0].x, 11.0f);
  EXPECT_EQ(b[0].y, 240.0f - 22.0f);
}

TEST_F(GraphicsContextTest, DisposeClearsTheManagersAndLeavesOneEmptySlot) {
  Graphics g;
  // Selecting manager 2 also creates the slots below it, hence a count of 3.
  g.SetCurrentMeshManager(2);
  ASSERT_EQ(g.MeshManagerCount(), 3);
  g.Dispose(true);
  // With true the managers stay and the context does not count as disposed; only false tears it
  // down.
  EXPECT_EQ(g.MeshManagerCount(), 3);
  EXPECT_FALSE(g.IsDisposed());
  g.Dispose(false);
  EXPECT_TRUE(g.IsDisposed());
  EXPECT_EQ(g.MeshManagerCount(), 1);
  // The remaining slot holds null, so a manager fetched after Dispose must not be used unchecked.
  EXPECT_EQ(g.GetMeshManager(0), nullptr);
  EXPECT_EQ(g.MeshId(), 0);
}

TEST_F(GraphicsContextTest, FixedAnswers) {
  Graphics::Lock();
  Graphics::Unlock(true);
  Graphics::SetPictoColorEnabled(false);
  Graphics::SetSharpnessEnable(true);
  Graphics::SetSharpnessEnable(true, 3, 100, 100);
  Graphics::disposeSharpnessBuffer();
  const std::array<int32_t, 4>& info = Graphics::GetSharpnessInfo();
  // Switching sharpness on, with or without sizes, leaves no trace in the reported values.
  EXPECT_EQ(info, (std::array<int32_t, 4>{0, 0, 0, 0}));
  // Both calls answer with the same array, so a reference to it stays valid between calls.
  EXPECT_EQ(&info, &Graphics::GetSharpnessInfo());
  Graphics g;
  EXPECT_TRUE(g.IsRenderModeEnable());
  EXPECT_EQ(g.GetGraphics(), nullptr);
}

namespace {

// Notes the colour each filled rectangle is drawn in.
class FillProbe : public Graphics {
 public:
  void FillRect(float x, float y, float w, float h) override {
    // The state is noted before the real fill runs and while the caller's temporary colour and
    // mode are still set; after the outer call it would be too late.
    fills.push_back({GetColor(), RenderOperator(), RenderSrcRatio(), RenderDstRatio(), x, y, w, h});
    Graphics::FillRect(x, y, w, h);
  }
  struct Fill {
    int32_t color, op, src, dst;
    float x, y, w, h;
  };
  std::vector<Fill> fills;
};

// The colour differs from both the black default and the red set by the test, so the source of the
// fill is unmistakable.
struct Backdrop : CanvasServices {
  int32_t BackgroundColor() override { return static_cast<int32_t>(0xFF336699u); }
};

}  // namespace

TEST_F(GraphicsContextTest, ClearRectFillsWithTheCanvasBackgroundAndKeepsTheColour) {
  ardel::ScopedService<CanvasServices> canvas{std::make_shared<Backdrop>()};
  FillProbe g;
  g.ResetRender();
  g.SetColor(Graphics::RED);
  g.ClearRect(1, 2, 3, 4);
  ASSERT_EQ(g.fills.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(g.fills[0].color), 0xFF336699u);
  EXPECT_EQ(g.fills[0].w, 3);
  EXPECT_EQ(g.GetColor(), Graphics::RED);
}

// The dim fill covers the whole target whatever the origin, scale and local
// matrices; they, the colour and the render mode are as before afterwards.
TEST_F(GraphicsContextTest, ScreenDimsTheTargetAndCentresTheRenderRectangle) {
  auto picture = Image::CreateImage(200, 100, Image::Format::ARGB32, Image::Filter::Point);
  FillProbe g;
  // The probe has only a default constructor, so Init points it at the picture afterwards.
  g.Init(picture, nullptr);
  g.ResetRender();
  g.SetColor(Graphics::RED);
  g.Scale(50);
  g.SetOrigin(7, 7);
  g.PushMatrix(&Matrix::TranslateTemporary(30, 30));
  g.Screen(100, 50);
  ASSERT_EQ(g.fills.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(g.fills[0].color), 0xFF000000u);
  EXPECT_EQ(g.fills[0].op, Graphics::OP_ADD);
  EXPECT_EQ(g.fills[0].src, 128);
  EXPECT_EQ(g.fills[0].dst, 127);
  EXPECT_EQ(g.GetColor(), Graphics::RED);
  EXPECT_EQ(g.RenderOperator(), Graphics::OP_REPL);
  // The pushed translation is back at level 0, so the PopMatrix below still finds its own level.
  EXPECT_EQ(g.LocalMatrixIndex(), 0);
  // The render rectangle is centred under the scale in force: 50 % of (50, 25, 100, 50).
  EXPECT_EQ(g.RenderRect(), (std::array<int32_t, 4>{25, 12, 50, 25}));
  g.PopMatrix();
  // The screen counts as 1024 × 1024.
  FillProbe screen;
  screen.ResetRender();
  screen.Screen(1000, 1000);
  ASSERT_EQ(screen.fills.size(), 1u);
  EXPECT_EQ(screen.fills[0].w, 1024);
  // (1024 - 1000) / 2 = 12 on both axes; the back end's 320 × 240 plays no part.
  EXPECT_EQ(screen.RenderRect(), (std::array<int32_t, 4>{12, 12, 1000, 1000}));
}
