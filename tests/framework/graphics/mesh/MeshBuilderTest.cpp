// Mesh builders and records: quads with their texture coordinates and
// indices, the depth step, the group size limit, colours, and the removal of
// a recorded primitive with the renumbering of what follows.
#include <gtest/gtest.h>

#include "framework/graphics/mesh/MeshBuilder.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/mesh/MeshRecord.h"
#include "tests/framework/graphics/mesh/MeshTestSupport.h"
#include "tests/support/CountedNew.h"

using namespace ardel::stage::ui;

namespace {

class MeshBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>()); }
  void TearDown() override {
    MeshBuilder::DepthStepEnable = true;
    backend::RenderBackend::Install(nullptr);
  }
  static void Quad(MeshBuilder& b, float x) {
    b.AddQuad(ardel::stage::graphics::RectangleF(x, 0, x + 1, 1), 0, 0, 1, 1);
  }
  MeshManager screen_{nullptr, nullptr, true, 24};
  MeshBuilder builder_{&screen_, true, nullptr};
};

}  // namespace

TEST_F(MeshBuilderTest, RectangleQuadVerticesTexCoordsAndIndices) {
  Quad(builder_, 100);  // h is 4 for the second quad
  const float depth = screen_.CurrentDepth - builder_.DepthStep();
  builder_.AddQuad(ardel::stage::graphics::RectangleF(10, 20, 30, 40), 0, 0, 1, 1);
  const MeshGroup& g = builder_.CurrentLayer()->Current();
  ASSERT_EQ(g.vertexCount, 8);
  const float xy[4][2] = {{10, 20}, {30, 20}, {30, 40}, {10, 40}};
  const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.verticies[4 + i].x, xy[i][0]);
    EXPECT_EQ(g.verticies[4 + i].y, xy[i][1]);
    EXPECT_FLOAT_EQ(g.verticies[4 + i].z, depth);
    EXPECT_EQ(g.texcoords[4 + i].u, uv[i][0]);
    EXPECT_EQ(g.texcoords[4 + i].v, uv[i][1]);
  }
  const int32_t want[6] = {4, 5, 6, 4, 6, 7};
  ASSERT_EQ(g.indexCount, 12);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.indicies[6 + i], want[i]);
  EXPECT_EQ(builder_.GetTriangleCount(), 4);
  builder_.Reset();
  EXPECT_EQ(builder_.GetTriangleCount(), 0);
  Quad(builder_, 0);
  EXPECT_EQ(builder_.GetTriangleCount(), 2);
}

TEST_F(MeshBuilderTest, ScreenPrimitivesStepTowardTheViewer) {
  EXPECT_EQ(builder_.DepthScale(), 1024.0f);
  for (bool step : {true, false}) {
    MeshBuilder::DepthStepEnable = step;
    builder_.Reset();
    Quad(builder_, 0);
    Quad(builder_, 2);
    const MeshGroup& g = builder_.CurrentLayer()->Current();
    EXPECT_NEAR(g.verticies[0].z - g.verticies[4].z, step ? 107.52f : 0.0f, 0.125f)
        << step;  // float spacing near 1.5e6
  }
  // A layer manager with a deep depth buffer steps by 0.1575, a shallow one by 107.52.
  MeshOffscreen layer;
  MeshManager deep(nullptr, &layer, true, 24), shallow(nullptr, &layer, true, 16);
  EXPECT_FLOAT_EQ(MeshBuilder(&deep, true, nullptr).DepthStep(), 0.1575f);
  EXPECT_FLOAT_EQ(MeshBuilder(&shallow, true, nullptr).DepthStep(), 107.52f);
}

TEST_F(MeshBuilderTest, GroupSizeLimitIsTestedAtPrimitiveStarts) {
  for (int32_t start : {59999, 60000}) {
    MeshBuilder b(&screen_, false, nullptr);
    b.ReadyAddition();
    for (int32_t i = 0; i < start; ++i) b.AddVertex(0, 0, 0, 0, 0);
    b.ReadyAddition();
    for (int32_t i = 0; i < 3000; ++i) b.AddVertex(0, 0, 0, 0, 0);
    b.AddTriangleIndicies();
    const MeshLayer& layer = *b.Layers().front();
    EXPECT_EQ(layer.groups.size(), start == 60000 ? 2u : 1u) << start;
    EXPECT_EQ(layer.groups.back()->indicies[0], start == 60000 ? 0 : start) << start;
  }
}

TEST_F(MeshBuilderTest, BuilderWithoutColoursIgnoresThem) {
  MeshBuilder plain(&screen_, false, nullptr);
  plain.AddQuad(ardel::stage::graphics::RectangleF(0, 0, 1, 1), 0, 0, 1, 1, MeshColor{1, 0, 0, 0.5f});
  MeshGroup& g = plain.CurrentLayer()->Current();
  EXPECT_TRUE(g.colors.empty());
  plain.ConvertMesh(g);
  EXPECT_EQ(g.mesh->VertexCount(), 4);
  EXPECT_EQ(g.mesh->IndexCount(), 6);
}

TEST_F(MeshBuilderTest, RemovingTheMiddleQuadRenumbersTheLast) {
  std::shared_ptr<MeshRecord> records[3];
  for (int i = 0; i < 3; ++i) {
    records[i] = screen_.BeginMeshRecord();
    Quad(builder_, static_cast<float>(i * 10));
    screen_.EndMeshRecord();
  }
  MeshRecord combined;
  combined.Combine(records[2].get());  // shares the third quad's range
  EXPECT_TRUE(records[1]->Delete());
  EXPECT_TRUE(screen_.AlterStaticMesh);
  MeshGroup& g = builder_.CurrentLayer()->Current();
  g.RemoveIndex(99);  // beyond the indices: ignored
  g.RemoveIndex(7);   // marked twice: once
  g.UpdateRemoveMesh(screen_.Records());
  EXPECT_EQ(g.vertexCount, 8);
  ASSERT_EQ(g.indexCount, 12);
  const int32_t want[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g.indicies[i], want[i]) << i;
  EXPECT_EQ(g.verticies[4].x, 20);  // the third quad's first corner moved down
  EXPECT_EQ((*records[2]->Indicies[0])[0], 6);
  EXPECT_EQ((*combined.Indicies[0])[0], 6);
  EXPECT_EQ((*records[0]->Indicies[0])[0], 0);
  // A frame start disposes the records: deleting then returns false.
  screen_.BeginMesh();
  EXPECT_FALSE(records[2]->Delete());
  EXPECT_TRUE(MeshRecord().Delete());
}

TEST_F(MeshBuilderTest, RecordCombination) {
  MeshRecord a, b;
  EXPECT_EQ(MeshRecord::Combine(nullptr, &b), &b);
  b.Add(nullptr, 3, 6);
  EXPECT_EQ(MeshRecord::Combine(&a, &b), &a);
  ASSERT_EQ(a.Count(), 1);
  EXPECT_EQ(a.Indicies[0], b.Indicies[0]);
  EXPECT_EQ(MeshRecord::Combine(&a, nullptr), &a);
  b.Dispose();
  EXPECT_TRUE(b.IsDisposed());
  EXPECT_FALSE(b.Delete());
}

TEST_F(MeshBuilderTest, LayersByDepthLayerAndConversionByNumber) {
  Quad(builder_, 0);
  screen_.CurrentDepthLayer = 1;
  Quad(builder_, 0);
  Quad(builder_, 0);
  EXPECT_EQ(builder_.Layers().size(), 2u);
  EXPECT_EQ(builder_.FindLayer(1)->GetIndexCount(), 12);
  EXPECT_EQ(builder_.ConvertMeshOfLayer(7), nullptr);
  EXPECT_EQ(builder_.GetMesh(7), nullptr);
  ASSERT_NE(builder_.ConvertMeshOfLayer(1), nullptr);
  EXPECT_EQ(builder_.GetMesh(1)->IndexCount(), 12);
  builder_.Dispose();
  EXPECT_TRUE(builder_.IsDisposed());
}

// A builder revived with three depth layers keeps the two past its first as
// spares, and draws into all three again in a later frame: neither the
// revival nor the frame after allocates, and the frame's layers are the
// three drawn.
TEST_F(MeshBuilderTest, ARevivedBuildersLayersMoveThroughRoomAlreadyThere) {
  const auto draw = [&](MeshBuilder& b) {
    for (int32_t layer = 0; layer < 3; ++layer) {
      screen_.CurrentDepthLayer = layer;
      Quad(b, static_cast<float>(layer));
    }
    screen_.CurrentDepthLayer = 0;
  };
  MeshBuilder b(&screen_, true, nullptr);
  draw(b);
  for (int32_t round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const uint64_t before = ardel::testing::NewCount();
    b.Revive();
    EXPECT_EQ(b.Layers().size(), 1u) << "revived with one layer";
    draw(b);
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
    }
    ASSERT_EQ(b.Layers().size(), 3u);
    for (int32_t layer = 0; layer < 3; ++layer) EXPECT_EQ(b.FindLayer(layer)->GetIndexCount(), 6) << layer;
  }
}

TEST_F(MeshBuilderTest, FullGroupsAreReusedFrameAfterFrame) {
  MeshBuilder b(&screen_, false, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    b.Reset();
    for (int i = 0; i < 10000; ++i) Quad(b, 0);  // 60000 indices: two groups
    EXPECT_EQ(b.Layers().front()->groups.size(), 2u) << frame;
    EXPECT_EQ(b.GetTriangleCount(), 20000);
  }
}

// A mesh that draws one quad more each frame converts into room that grows
// with the builder's own (by half again), and the back end's copy grows so
// too, not at every new quad: of forty such frames, fewer than half allocate
// (every one did), those in which one of them grows; the mesh handed over is
// the frame's.
TEST_F(MeshBuilderTest, AGrowingMeshConvertsIntoRoomThatGrowsWithTheBuilders) {
  MeshBuilder b(&screen_, true, nullptr);
  int32_t allocating = 0;
  for (int32_t quads = 1; quads <= 40; ++quads) {
    const uint64_t before = ardel::testing::NewCount();
    b.Reset();
    for (int32_t i = 0; i < quads; ++i) Quad(b, static_cast<float>(i));
    backend::IBackendMesh* mesh = b.ConvertMeshOfLayer(0);
    if (ardel::testing::NewCount() != before) ++allocating;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->IndexCount(), quads * 6);
    EXPECT_EQ(b.Layers().front()->groups.front()->Converted().size(), static_cast<size_t>(quads * 4));
  }
  if (ardel::testing::NewCounted()) {
    EXPECT_LT(allocating, 20) << "frames of forty that allocated";
  }
}

// A builder of one picture holds a quad for each figure showing it, and the
// figures come and go: its first quad takes the room of FirstRoomQuads, so
// that frames of up to that many quads, converted and handed over, allocate
// nothing after the first (grown a quad or two at a time, it grew again in
// one frame after another).
TEST_F(MeshBuilderTest, AFirstQuadTakesRoomForTheQuadsOfAFewFigures) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  for (const bool colours : {true, false}) {
    SCOPED_TRACE(colours);
    MeshBuilder b(&screen_, colours, nullptr);
    Quad(b, 0);
    ASSERT_NE(b.ConvertMeshOfLayer(0), nullptr);
    for (int32_t quads = 2; quads <= MeshGroup::FirstRoomQuads; ++quads) {
      const uint64_t before = ardel::testing::NewCount();
      b.Reset();
      for (int32_t i = 0; i < quads; ++i) Quad(b, static_cast<float>(i));
      backend::IBackendMesh* mesh = b.ConvertMeshOfLayer(0);
      EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << quads << " quads";
      ASSERT_NE(mesh, nullptr);
      EXPECT_EQ(mesh->IndexCount(), quads * 6);
    }
  }
}
