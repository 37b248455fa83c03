// Shapes on the recording back end: rectangles and outlines, the width-1
// line shortcut, pies and arcs with their segment counts (a negative size
// draws nothing), the fill-area bracket, the clip's stencil written once
// per change, line graphs, the colour forms, draw-call logging and counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

using namespace ardel::stage::ui;
using Kind = backend::RecordedCall::Kind;

namespace {

// The target is 32 units high and recorded vertices use GL coordinates, so a y passed to the
// context shows up as 32 - y in the expectations.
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
    // The context goes first, while the back end it draws to is still installed.
    g_.reset();
    backend::RenderBackend::Install(nullptr);
  }
  // The vertices of the shape draws (clears and stencil quads left out).
  std::vector<std::vector<backend::Vertex>> Shapes() const {
    // One entry per draw call, in recording order, so the tests can match an index to the call
    // that made it.
    std::vector<std::vector<backend::Vertex>> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw}))
      if (c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos)
        out.push_back(c.vertices);
    return out;
  }
  // Gives left, lowest GL y, width and height, not the far corner. The start values are inside out
  // so that the first vertex replaces them all; an empty list would give sizes of -2e9.
  static std::array<float, 4> Box(const std::vector<backend::Vertex>& v) {
    std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : v) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return {b[0], b[1], b[2] - b[0], b[3] - b[1]};
  }
  // The back end is held here as well as installed, so the test can read its calls.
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
  // DrawRect reaches one unit past its size, 10 giving a box of 11, while DrawRect2 stays within
  // the 10.
  EXPECT_EQ(Box(shapes[0])[2], 11.0f);
  EXPECT_EQ(Box(shapes[0])[3], 11.0f);
  EXPECT_EQ(Box(shapes[1])[2], 10.0f);
  EXPECT_EQ(Box(shapes[1])[3], 10.0f);
}

TEST_F(GraphicsShapesTest, WidthOneAxisLineIsAFilledRectangle) {
  // Both end points are covered: y 5 to 20 is 20 - 5 + 1 = 16 rows, hence the height of 16 in the
  // FillRect it must equal.
  g_->DrawLine(5, 5, 5, 20, 1);
  g_->FillRect(5, 5, 1, 16);
  g_->DrawLine(5, 5, 5, 20, 2);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0], shapes[1]);
  EXPECT_EQ(Box(shapes[2])[2], 2.0f);  // one unit to each side
  // A width of 2 is centred on x = 5 and runs from 4 to 6, so this line does not take the
  // rectangle shortcut.
  EXPECT_EQ(Box(shapes[2])[0], 4.0f);
}

TEST_F(GraphicsShapesTest, FullPieHasFortyFourTriangles) {
  g_->FillArc(0, 0, 100, 60, 0, 360);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_EQ(shapes[0].size(), 44u * 3u);
  const auto& v = shapes[0];
  // v[0] is the centre, v[1] and v[2] the rim points of the first triangle. The pie starts on the
  // x axis, so a0 is 0 and the tangent scaled by 50 / 30 turns the seen angle back into the
  // ellipse's own step. A first step of 16 degrees agrees with 44 triangles if the other 43 take 8
  // each: 16 + 43 x 8 = 360.
  const float a0 = std::atan2(v[1].y - v[0].y, v[1].x - v[0].x), a1 = std::atan2(v[2].y - v[0].y, v[2].x - v[0].x);
  // GL y points up, so the counter-clockwise angle reads directly (ellipse 50 x 30).
  EXPECT_NEAR(std::atan2(std::tan(a1 - a0) * 50, 30.0f) * 180 / 3.14159265f, 16.0f, 0.01f);
}

TEST_F(GraphicsShapesTest, ArcSegmentsFollowTheFormula) {
  // The expected counts lie on 16 + 0.32 x sum: 50 gives 32, 100 gives 48 and 200 gives 80. The
  // sum is handed over as two equal halves.
  struct Case {
    float sum;
    int32_t segments;
  } cases[] = {{0, 16}, {50, 32}, {100, 48}, {200, 80}};
  for (const Case& c : cases) EXPECT_EQ(Graphics::ArcSegments(c.sum / 2, c.sum / 2), c.segments) << c.sum;
  // 48 steps of 7.5 degrees: 15, 22.5 ... 90 are eleven segments.
  g_->DrawArc(0, 0, 50, 50, 0, 90, 2);
  // A size that gives a negative step draws nothing and returns.
  g_->DrawArc(0, 0, -40, -20, 0, 90, 2);
  // Only the first arc may appear, so one entry also proves that the negative size drew nothing.
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].size(), 11u * 6u);
  // By the same line a sum of -60 gives 16 - 19.2, below zero. This is the negative step the
  // second DrawArc had to cope with.
  EXPECT_LT(Graphics::ArcSegments(-40, -20), 0);
}

TEST_F(GraphicsShapesTest, NestedFillFlushesAtTheOutermostEnd) {
  g_->BeginFill();
  g_->BeginFill();
  g_->FillRect(0, 0, 4, 4);
  g_->EndFill();
  // The inner end only brings the count from 2 to 1, so the rectangle is still held back and the
  // batch stays open.
  EXPECT_TRUE(Shapes().empty());
  EXPECT_TRUE(g_->IsGLRender());
  g_->EndFill();
  EXPECT_FALSE(g_->IsGLRender());
  EXPECT_EQ(Shapes().size(), 1u);
  g_->EndFill();  // unmatched
  EXPECT_EQ(g_->BeginFillCount(), -1);
  // The count stands at -1 after the unmatched end, so this begin only brings it to 0 and opens no
  // batch. A surplus EndFill uses up the next BeginFill.
  g_->BeginFill();
  EXPECT_FALSE(g_->IsGLRender());
  EXPECT_EQ(g_->BeginFillCount(), 0);
}

TEST_F(GraphicsShapesTest, StencilIsWrittenOncePerClipChange) {
  // Setup has already written the reset clip, so the test compares against this starting count and
  // not against 0.
  const int32_t before = g_->ClipWrites();
  g_->SetClip(8, 8, 16, 16);
  g_->FillRect(0, 0, 32, 32);
  g_->FillRect(0, 0, 32, 32);
  // The two fills share one write, because the second finds the stencil already holding this clip.
  EXPECT_EQ(g_->ClipWrites(), before + 1);
  g_->PushClip();
  g_->SetClip(0, 0, 4, 4);
  // The small clip is gone again before anything is drawn, and the restored one matches what the
  // stencil holds, so the next fill writes nothing.
  g_->PopClip();
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(g_->ClipWrites(), before + 1);
  // The region has whole edges: the start 0.5 becomes 0 and the end 10.5 becomes 10.
  g_->SetClip(0.5f, 0.5f, 10, 10);
  const auto r = g_->ClipRegion();
  EXPECT_EQ((std::array<int32_t, 4>{r.left, r.top, r.right, r.bottom}), (std::array<int32_t, 4>{0, 0, 10, 10}));
  // A rectangle at 100 shares nothing with the clip of 0 to 10, and the result is an empty region
  // with width 0, not a negative one.
  g_->ClipRect(100, 100, 5, 5, false);
  EXPECT_EQ(g_->ClipRegion().Width(), 0);
}

TEST_F(GraphicsShapesTest, LineGraphJoinsCornersOnTheScreenOnly) {
  // Outside a graph two lines are two quads.
  g_->DrawLine(0, 10, 20, 10, 4);
  g_->DrawLine(20, 10, 20, 30, 4);
  EXPECT_EQ(Shapes().size(), 2u);
  // The two separate quads are dropped so that the counts below cover the graph alone.
  recording_->ClearCalls();
  g_->BeginLineGraph();
  g_->DrawLine(0, 10, 20, 10, 4);
  g_->DrawLine(20, 10, 20, 30, 4);
  g_->DrawLine(0, 0, 3, 3, 4);  // does not start where the last ended: no join
  g_->EndLineGraph();
  const auto shapes = Shapes();
  // Three lines and one join. The wedge is recorded right after the quad of the line that closes
  // the corner, which puts it at index 2 and the unjoined third line at index 3.
  ASSERT_EQ(shapes.size(), 4u);
  ASSERT_EQ(shapes[2].size(), 3u);
  // The a-edges cross at (18, 12); the wedge reaches the b-side corners (22, 10)
  // and (20, 8); GL y is 32 - y.
  const std::vector<std::array<float, 2>> corner{{18, 20}, {22, 22}, {20, 24}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(shapes[2][i].x, corner[i][0], 1e-4f) << i;
    EXPECT_NEAR(shapes[2][i].y, corner[i][1], 1e-4f) << i;
  }
  EXPECT_EQ(shapes[3].size(), 6u);
  EXPECT_FALSE(g_->LastLinePoints().has_value());  // both ends of a graph clear the record
}

TEST_F(GraphicsShapesTest, InsideALineGraphAWidthOneLineIsABandOnTheBSide) {
  g_->BeginLineGraph();
  g_->DrawLine(5, 5, 5, 20, 1);
  // Read before EndLineGraph: the graph only remembers the last line for joining and does not hold
  // its draws back.
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  // The band is 15 high, not the 16 of the rectangle shortcut, since it runs between the end
  // points without adding a row.
  EXPECT_EQ(Box(shapes[0]), (std::array<float, 4>{5, 12, 1, 15}));  // x 5..6, GL y 32-20 .. 32-5
  ASSERT_TRUE(g_->LastLinePoints().has_value());
  // Three pairs of points: the line itself, then its edge at x = 5, which lies on the line, then
  // the edge at x = 6. The next line needs these edges to work out a corner.
  EXPECT_EQ(*g_->LastLinePoints(), (std::array<float, 12>{5, 5, 5, 20, 5, 5, 5, 20, 6, 5, 6, 20}));
  g_->EndLineGraph();
}

TEST_F(GraphicsShapesTest, ColourFormsDrawInTheirColourAndPutTheCurrentOneBack) {
  const int32_t red = Graphics::RED;
  // clang-format off
  const std::vector<std::pair<const char*, std::function<void(Graphics&)>>> forms = {
      {"FillRect", [&](Graphics& g) { g.FillRect(1, 1, 4, 4, red); }},
      {"FillRectPoint", [&](Graphics& g) { g.FillRectPoint(1, 1, 5, 5, red); }},
      {"FillTriangle", [&](Graphics& g) { g.FillTriangle(1.0f, 1.0f, 5.0f, 1.0f, 1.0f, 5.0f, red); }},
      {"FillTriangle int", [&](Graphics& g) { g.FillTriangle(1, 1, 5, 1, 1, 5, red); }},
      {"DrawRect", [&](Graphics& g) { g.DrawRect(1, 1, 4, 4, red); }},
      {"DrawRect2", [&](Graphics& g) { g.DrawRect2(1, 1, 4, 4, red); }},
      {"DrawRectPoint", [&](Graphics& g) { g.DrawRectPoint(1, 1, 5, 5, red); }},
      {"DrawLine", [&](Graphics& g) { g.DrawLine(1, 1, 9, 5, 2, red); }},
      {"FillArc", [&](Graphics& g) { g.FillArc(1, 1, 8, 8, 0, 90, red); }},
      {"FillRoundRect", [&](Graphics& g) { g.FillRoundRect(1, 1, 12, 12, 3, red); }},
  };
  // clang-format on
  for (const auto& [name, draw] : forms) {
    recording_->ClearCalls();
    // Set anew for every form, so a form that left red behind fails under its own name and cannot
    // affect the next one.
    g_->SetColor(Graphics::BLUE);
    draw(*g_);
    EXPECT_EQ(g_->GetColor(), Graphics::BLUE) << name;
    const auto shapes = Shapes();
    // Without this an empty list would skip the vertex loop and the colour check would pass on
    // nothing.
    ASSERT_FALSE(shapes.empty()) << name;
    for (const auto& s : shapes)
      for (const auto& v : s)
        EXPECT_EQ((std::array<float, 4>{v.r, v.g, v.b, v.a}), (std::array<float, 4>{1, 0, 0, 1})) << name;
  }
}

TEST_F(GraphicsShapesTest, TheIntTriangleIsTheFloatOne) {
  // Whole-number literals pick the integer overload and the f suffixes below pick the float one;
  // the complete vertex lists must match.
  g_->FillTriangle(3, 4, 10, 6, 5, 12);
  g_->FillTriangle(3.0f, 4.0f, 10.0f, 6.0f, 5.0f, 12.0f);
  const auto shapes = Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0], shapes[1]);
}

TEST_F(GraphicsShapesTest, DrawCallsAreLoggedOnTheScreenPathAndShapesCounted) {
  ardel::stage::Config::ResetToDefaults();
  ardel::stage::Config::COUNT_ENABLE = true;
  // The counter is static and shared with other tests, so it has to start from 0 for the exact
  // total at the end.
  ardel::stage::Config::drawShapeCount_ = 0;
  ardel::stage::util::Log::StartLogDrawCall();
  ardel::stage::util::Log::IsLoggingDrawCall = true;
  g_->FillRect(0, 0, 4, 4);
  // The changed clip makes the next fill write the stencil, which accounts for the single
  // UpdateGLClip and one of the two GLClear entries.
  g_->SetClip(2, 2, 8, 8);
  g_->FillRect(0, 0, 4, 4);
  g_->DrawLine(0, 0, 10, 10, 2);
  g_->FillClipRect(0, 0, 4, 4);  // not counted
  g_->BeginGLRender(false);
  g_->FillRect(0, 0, 4, 4);  // batched: counted, logged by nobody until the flush draws meshes
  g_->EndGLRender(true);
  ardel::stage::util::Log::IsLoggingDrawCall = false;
  const std::map<ardel::String, int32_t> table = ardel::stage::util::Log::EndLogDrawCall();
  // A name that was never logged answers 0, so a missing entry shows as a wrong count instead of
  // reading past the end of the map.
  auto count = [&](const char16_t* name) {
    auto it = table.find(ardel::String(name));
    return it == table.end() ? 0 : it->second;
  };
  EXPECT_EQ(count(u"* FillRect"), 2);
  EXPECT_EQ(count(u"* DrawLine"), 1);
  EXPECT_EQ(count(u"* FillClipRect"), 1);
  EXPECT_EQ(count(u"* UpdateGLClip"), 1);
  EXPECT_EQ(count(u"* GLClear"), 2);  // the stencil write's clear, the flush's depth clear
  // Three FillRect calls, the batched one included, and one DrawLine make 4. The log has just two
  // FillRect entries because the batched fill is counted but not logged.
  EXPECT_EQ(ardel::stage::Config::drawShapeCount_, 4);
  ardel::stage::Config::ResetToDefaults();
}

TEST_F(GraphicsShapesTest, DegenerateAndHugeSizesDrawWithoutHangingOrFailing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // clang-format off
  const std::vector<std::pair<const char*, std::function<void(Graphics&)>>> draws = {
      {"empty rect", [](Graphics& g) { g.FillRect(3, 3, 0, 0); }},
      {"mirrored rect", [](Graphics& g) { g.FillRect(3, 3, -5, -2); }},
      {"negative outline", [](Graphics& g) { g.DrawRect(3, 3, -3, -3); }},
      {"point line", [](Graphics& g) { g.DrawLine(4, 4, 4, 4, 3); }},
      {"zero arc", [](Graphics& g) { g.DrawArc(0, 0, 0, 0, 0, 360, 1); }},
      {"zero pie", [](Graphics& g) { g.FillArc(0, 0, 0, 0, 0, 360); }},
      {"negative radius", [](Graphics& g) { g.FillRoundRect(0, 0, 10, 10, -3); }},
      {"nan arc", [=](Graphics& g) { g.DrawArc(0, 0, nan, 4, nan, 90, 1); }},
      {"nan pie", [=](Graphics& g) { g.FillArc(0, 0, 4, 4, nan, nan); }},
      {"huge arc", [=](Graphics& g) { g.DrawArc(0, 0, 1e30f, 1e30f, 0, 360, 1); }},
      {"infinite arc", [=](Graphics& g) { g.DrawArc(0, 0, inf, inf, 10, 20, 1); }},
  };
  // clang-format on
  for (const auto& [name, draw] : draws) {
    // Names the row in a failure message. Only the absence of an exception is asserted, but
    // finishing is part of the check too: by the segment formula a size of 1e30 would ask for far
    // more steps than an int32_t can hold.
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(draw(*g_));
  }
}
