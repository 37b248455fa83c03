// Shapes on the recording back end: rectangles and outlines, the width-1
// line shortcut, pies and arcs with their segment counts (a negative size
// draws nothing), the fill-area bracket, and the clip's stencil written once
// per change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"

using namespace ardel::stage::ui;
using Kind = backend::RecordedCall::Kind;

namespace {

class GraphicsShapesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(32, 32);
    backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    g_->SetColor(Graphics::WHITE);
    g_->UpdateGLClip();  // the reset clip is written once up front
    recording_->ClearCalls();
  }
  void TearDown() override {
    g_.reset();
    backend::RenderBackend::Install(nullptr);
  }
  // The vertices of the shape draws (clears and stencil quads left out).
  std::vector<std::vector<backend::Vertex>> Shapes() const {
    std::vector<std::vector<backend::Vertex>> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw}))
      if (c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos)
        out.push_back(c.vertices);
    return out;
  }
  static std::array<float, 4> Box(const std::vector<backend::Vertex>& v) {
    std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : v) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return {b[0], b[1], b[2] - b[0], b[3] - b[1]};
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(GraphicsShapesTest, RectangleOutlines) {
  g_->DrawRect(0, 0, 10, 10);
  g_->DrawRect2(0, 0, 10, 10);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  ASSERT_EQ(shapes[0].size(), 24u);  // four quads
  EXPECT_EQ(Box(shapes[0])[2], 11.0f);
  EXPECT_EQ(Box(shapes[0])[3], 11.0f);
  EXPECT_EQ(Box(shapes[1])[2], 10.0f);
  EXPECT_EQ(Box(shapes[1])[3], 10.0f);
}

TEST_F(GraphicsShapesTest, WidthOneAxisLineIsAFilledRectangle) {
  g_->DrawLine(5, 5, 5, 20, 1);
  g_->FillRect(5, 5, 1, 16);
  g_->DrawLine(5, 5, 5, 20, 2);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0], shapes[1]);
  EXPECT_EQ(Box(shapes[2])[2], 2.0f);  // one unit to each side
  EXPECT_EQ(Box(shapes[2])[0], 4.0f);
}

TEST_F(GraphicsShapesTest, FullPieHasFortyFourTriangles) {
  g_->FillArc(0, 0, 100, 60, 0, 360);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_EQ(shapes[0].size(), 44u * 3u);
  const auto& v = shapes[0];
  const float a0 = std::atan2(v[1].y - v[0].y, v[1].x - v[0].x), a1 = std::atan2(v[2].y - v[0].y, v[2].x - v[0].x);
  // GL y points up, so the counter-clockwise angle reads directly (ellipse 50 x 30).
  EXPECT_NEAR(std::atan2(std::tan(a1 - a0) * 50, 30.0f) * 180 / 3.14159265f, 16.0f, 0.01f);
}

TEST_F(GraphicsShapesTest, ArcSegmentsFollowTheFormula) {
  struct Case {
    float sum;
    int32_t segments;
  } cases[] = {{0, 16}, {50, 32}, {100, 48}, {200, 80}};
  for (const Case& c : cases) EXPECT_EQ(Graphics::ArcSegments(c.sum / 2, c.sum / 2), c.segments) << c.sum;
  // 48 steps of 7.5 degrees: 15, 22.5 ... 90 are eleven segments.
  g_->DrawArc(0, 0, 50, 50, 0, 90, 2);
  // A size that gives a negative step draws nothing and returns.
  g_->DrawArc(0, 0, -40, -20, 0, 90, 2);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].size(), 11u * 6u);
  EXPECT_LT(Graphics::ArcSegments(-40, -20), 0);
}

TEST_F(GraphicsShapesTest, NestedFillFlushesAtTheOutermostEnd) {
  g_->BeginFill();
  g_->BeginFill();
  g_->FillRect(0, 0, 4, 4);
  g_->EndFill();
  EXPECT_TRUE(Shapes().empty());
  EXPECT_TRUE(g_->IsGLRender());
  g_->EndFill();
  EXPECT_FALSE(g_->IsGLRender());
  EXPECT_EQ(Shapes().size(), 1u);
  g_->EndFill();  // unmatched
  EXPECT_EQ(g_->BeginFillCount(), -1);
  g_->BeginFill();
  EXPECT_FALSE(g_->IsGLRender());
  EXPECT_EQ(g_->BeginFillCount(), 0);
}

TEST_F(GraphicsShapesTest, StencilIsWrittenOncePerClipChange) {
  const int32_t before = g_->ClipWrites();
  g_->SetClip(8, 8, 16, 16);
  g_->FillRect(0, 0, 32, 32);
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(g_->ClipWrites(), before + 1);
  g_->PushClip();
  g_->SetClip(0, 0, 4, 4);
  g_->PopClip();
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(g_->ClipWrites(), before + 1);
  g_->SetClip(0.5f, 0.5f, 10, 10);
  const auto r = g_->ClipRegion();
  EXPECT_EQ((std::array<int32_t, 4>{r.left, r.top, r.right, r.bottom}), (std::array<int32_t, 4>{0, 0, 10, 10}));
  g_->ClipRect(100, 100, 5, 5, false);
  EXPECT_EQ(g_->ClipRegion().Width(), 0);
}
