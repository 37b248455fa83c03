// Polygons on the screen context through the recording back end: the
// material alpha averaged from the vertex colours (0.999 and above count as
// opaque), texture coordinates of a
// picture in an atlas moved to its region, the vertices written back shifted
// by the draw-position step under a local matrix, and bad index lists.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"

using namespace ardel;
using namespace ardel::stage::ui;
using Kind = backend::RecordedCall::Kind;

namespace {

// Each test gets its own back end and context, but the installed back end, the material manager
// and the atlas manager are shared by the whole process. SetUp and TearDown therefore reset them,
// or one test's images and materials would reach the next.
class GraphicsPolygonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    recording_ = std::make_shared<backend::RecordingBackend>(64, 64);
    backend::RenderBackend::Install(recording_);
    MaterialManager::GetInstance().Clear();
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    Graphics::SetImageExpand(0);
    g_->UpdateGLClip();
    // Anything recorded by the reset and the clip write above is dropped, so the draw counts below
    // belong to the test body alone.
    recording_->ClearCalls();
  }
  void TearDown() override {
    // The context is released while its back end is still installed; the shared managers are
    // emptied next and the back end is taken out last.
    g_.reset();
    ImageAtlasManager::GetInstance().Dispose();
    MaterialManager::GetInstance().Clear();
    backend::RenderBackend::Install(nullptr);
  }
  std::vector<backend::RecordedCall> Draws() const {
    std::vector<backend::RecordedCall> out;
    // Draws labelled as clears or stencil writes are left out, so a size of 1 means one polygon
    // draw.
    for (const auto& c : recording_->CallsOf({Kind::Draw}))
      if (c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos) out.push_back(c);
    return out;
  }
  // Corners as x, y, z triples with z at 0. Each call builds a new array, which matters because
  // DrawPolygons writes into the one it is given.
  static Array<float> Square() { return Array<float>::FromVector({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0}); }
  // Two triangles share the diagonal 0-2, so four corners become six drawn vertices.
  static Array<int32_t> Quad() { return Array<int32_t>::FromVector({0, 1, 2, 0, 2, 3}); }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(GraphicsPolygonTest, TheMaterialAlphaIsTheAverageOfTheVertexAlphas) {
  auto alphaOf = [](std::initializer_list<float> alphas) {
    std::vector<EngineColor> colors;
    for (float a : alphas) colors.push_back(EngineColor{1, 1, 1, a});
    return Graphics::PolygonAlpha(colors);
  };
  EXPECT_FLOAT_EQ(alphaOf({0.5f, 0.5f, 0.5f, 0.5f}), 0.5f);
  // The tolerance of EXPECT_FLOAT_EQ is a few units in the last place, far below the gap of
  // 0.0005, so this holds only if the average is raised to exactly 1.
  EXPECT_FLOAT_EQ(alphaOf({0.9995f, 0.9995f, 0.9995f, 0.9995f}), 1.0f);
  // (0.5 + 1) / 2 = 0.75 tells an average from a minimum (0.5), a maximum (1) or a product (0.5).
  EXPECT_FLOAT_EQ(alphaOf({0.5f, 1.0f}), 0.75f);
}

TEST_F(GraphicsPolygonTest, AtlasPicturesTakeTheirRegionsCoordinates) {
  auto a = Image::CreateImage(10, 10, Image::Format::ARGB32, Image::Filter::Point);
  auto b = Image::CreateImage(10, 10, Image::Format::ARGB32, Image::Filter::Point);
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, a), Image::Result::Success);
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, b), Image::Result::Success);
  const auto region = b->GetAtlasRegion();
  // The first picture is there to push the second away from the left edge. With X at 0 the u check
  // would pass even if the region were ignored.
  ASSERT_GT(region->X, 0);
  g_->DrawPolygons(b, Square(), Array<float>::FromVector({0, 0, 10, 0, 10, 10, 0, 10}), Array<int32_t>(), Quad(),
                   Array<float>());
  const auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].vertices.size(), 6u);
  // Vertex 0 has source coordinates (0, 0), so it lands on the region's own corner. v is counted
  // from the bottom: a region with Y = 0 gives 512 / 512 = 1.
  EXPECT_FLOAT_EQ(d[0].vertices[0].u, static_cast<float>(region->X) / 512);
  EXPECT_FLOAT_EQ(d[0].vertices[0].v, static_cast<float>(512 - region->Y) / 512);
  // Without a colour list an image polygon is white.
  EXPECT_EQ(d[0].vertices[0].r, 1.0f);
  EXPECT_EQ(d[0].vertices[0].a, 1.0f);
}

TEST_F(GraphicsPolygonTest, VerticesAreWrittenBackShiftedUnderALocalMatrix) {
  // A named array is needed here, since the test reads back what the call left in it. With no
  // matrix pushed the second x stays 10.
  Array<float> plain = Square();
  g_->DrawPolygons(nullptr, plain, Array<float>(), Array<int32_t>(), Quad(), Array<float>());
  EXPECT_EQ(plain[3], 10.0f);
  const Matrix m = Matrix::Translate(5, 5);
  g_->PushMatrix(&m);
  // Taking the first vertex (2, 3) off all three leaves (0, 0), (10, 0) and (10, 10), which is
  // what the write-back is checked against.
  Array<float> moved = Array<float>::FromVector({2, 3, 0, 12, 3, 0, 12, 13, 0});
  g_->DrawPolygons(nullptr, moved, Array<float>(), Array<int32_t>(), Array<int32_t>::FromVector({0, 1, 2}),
                   Array<float>());
  g_->PopMatrix();
  // The anchor (2, 3) moved into the world matrix; the vertices follow.
  EXPECT_EQ(moved[0], 0.0f);
  EXPECT_EQ(moved[1], 0.0f);
  EXPECT_EQ(moved[3], 10.0f);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 2u);
  // d[0] is the plain square and d[1] the moved triangle. Its x is 2 + 5 = 7, so the shift changes
  // the array and not the place on screen.
  EXPECT_FLOAT_EQ(d[1].vertices[0].x, 7);  // still drawn at (2, 3) + (5, 5)
}

TEST_F(GraphicsPolygonTest, BadIndexListsRaiseAndLeaveTheContextBalanced) {
  // The square has vertices 0 to 3, so 4 is the first index out of range. It stands last, after
  // two good ones.
  const Array<int32_t> outside = Array<int32_t>::FromVector({0, 1, 4});
  EXPECT_THROW(g_->DrawPolygons(nullptr, Square(), Array<float>(), Array<int32_t>(), outside, Array<float>()),
               IndexOutOfRangeException);
  EXPECT_THROW(g_->DrawPolygons(nullptr, Array<float>(), Array<float>(), Array<int32_t>(), Quad(), Array<float>()),
               ArgumentNullException);
  // Two colours for four vertices are refused.
  EXPECT_THROW(
      g_->DrawPolygons(nullptr, Square(), Array<float>(), Array<int32_t>::FromVector({-1, -1}), Quad(), Array<float>()),
      ArgumentException);
  // None of the three failures leaves a partial draw behind, and the operator count below is back
  // at 0 although each call ended in an exception.
  EXPECT_TRUE(Draws().empty());
  EXPECT_EQ(g_->RenderOperator(), 0);
}
