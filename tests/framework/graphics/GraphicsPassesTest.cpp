// Render passes of a draw from the render and blend modes (weights, split
// pictures, forced material), the colours a pass emits, the blend-mode
// argument error, and the screen's GL batch: nesting, the flush and its
// camera-depth transform.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "tests/framework/graphics/mesh/MeshTestSupport.h"

using namespace ardel::stage::ui;

namespace {

// Checks how the current render mode, blend mode, shape clip and forced material turn into the
// list of passes a draw runs, and how the GL batch, clears and paints reach the back end. The
// fixture installs a recording back end and a fresh Graphics for each test, so that a test can
// read the passes directly or look up the recorded calls by kind and label. Passes and batches
// come in pairs: a pass pushes its modes in BeginShape and gives them back in End, and a batch
// sends its meshes when its outermost EndGLRender closes it.
class GraphicsPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(32, 32);
    backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
  }
  // The Graphics goes first, while the back end it draws on is still installed.
  void TearDown() override {
    g_.reset();
    backend::RenderBackend::Install(nullptr);
  }
  // The plain values of one pass, with a defaulted ==, so that whole pass lists compare in one
  // expectation.
  struct P {
    int32_t op, src, dst, colorRatio, alphaRatio, order;
    friend bool operator==(const P&, const P&) = default;
  };
  static std::vector<P> Describe(std::span<RenderPass> passes) {
    std::vector<P> out;
    for (const RenderPass& p : passes)
      out.push_back(
          {p.RenderOperator, p.RenderSrcRatio, p.RenderDstRatio, p.ColorRatio(), p.AlphaRatio(), p.OpaqueTransOrder()});
    return out;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

// Each row gives the mode asked for, the mode stored and the passes made from it. Ratios of 200
// and 200 add up to more than 255, so one pass cannot hold them: the first draws source 0 over
// destination 200 with alpha 255 - 200 = 55, the second adds source 200 over destination 255. 128
// and 128 exceed 255 by one, and the destination is stored as 127, which keeps a single pass.
// Operator 0 puts its source ratio of 128 into the colour ratio and leaves alpha at 255.
TEST_F(GraphicsPassesTest, RenderModesBecomePasses) {
  struct Case {
    int32_t op, src, dst;
    std::array<int32_t, 3> stored;
    std::vector<P> passes;
  } cases[] = {
      {1, 128, 128, {1, 128, 127}, {{1, 128, 127, 255, 128, -1}}},
      {1, 200, 200, {1, 200, 200}, {{1, 0, 200, 255, 55, -1}, {1, 200, 255, 255, 200, -1}}},
      {1, 0, 255, {1, 0, 255}, {{1, 0, 255, 255, 0, -1}}},
      {1, 255, 1, {1, 255, 0}, {{-1, 255, 255, 255, 255, -1}}},
      {2, 255, 255, {2, 255, 255}, {{2, 255, 255, 255, 255, -1}}},
      {0, 128, 77, {0, 128, 77}, {{-1, 255, 255, 128, 255, -1}}},
  };
  for (const Case& c : cases) {
    g_->SetRenderMode(c.op, c.src, c.dst);
    EXPECT_EQ(
        (std::array<int32_t, 3>{g_->GetRenderModeOperator(), g_->GetRenderModeSrcRatio(), g_->GetRenderModeDstRatio()}),
        c.stored)
        << c.op << " " << c.src << " " << c.dst;
    EXPECT_EQ(Describe(g_->GetRenderPass()), c.passes) << c.op << " " << c.src << " " << c.dst;
  }
  // With the destination ratio left out, adding takes the rest, 255 - 100 = 155, while subtracting
  // keeps the whole destination at 255.
  g_->SetRenderMode(Graphics::OP_ADD, 100);
  EXPECT_EQ(g_->GetRenderModeDstRatio(), 155);
  g_->SetRenderMode(Graphics::OP_SUB, 100);
  EXPECT_EQ(g_->GetRenderModeDstRatio(), 255);
}

TEST_F(GraphicsPassesTest, SplitPictureInABatchDoublesThePasses) {
  auto picture = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
  picture->SetAlphaType(Image::ALPHATYPE_OPATRANS);
  g_->SetRenderMode(Graphics::OP_ADD, 200, 200);
  EXPECT_EQ(g_->GetRenderPass(picture).size(), 2u);  // the immediate path draws it whole
  // Inside a batch the opaque and the transparent share are drawn apart: both passes with order 1
  // come before both with order 2, giving 2 x 2 = 4.
  g_->BeginGLRender(true);
  EXPECT_EQ(
      Describe(g_->GetRenderPass(picture)),
      (std::vector<P>{
          {1, 0, 200, 255, 55, 1}, {1, 200, 255, 255, 200, 1}, {1, 0, 200, 255, 55, 2}, {1, 200, 255, 255, 200, 2}}));
  g_->EndGLRender(true);
}

TEST_F(GraphicsPassesTest, ForcedMaterialAndFigureClipGiveOnePass) {
  g_->SetRenderMode(Graphics::OP_ADD, 200, 200);
  // Under a shape clip the 200/200 mode, otherwise two passes, shrinks to one with the source
  // ratio as its colour ratio.
  g_->SetShapeClip(true, false);
  EXPECT_EQ(Describe(g_->GetRenderPass()), (std::vector<P>{{-1, 255, 255, 200, 255, -1}}));
  // The clip is taken off again so that the forced material alone accounts for the single pass
  // below.
  g_->SetShapeClip(false, false);
  const auto forced = test::QueueMaterial(2000);
  g_->SetMaterial(forced);
  const auto passes = g_->GetRenderPass();
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].PassMaterial, forced);
  g_->SetMaterial(nullptr);
}

TEST_F(GraphicsPassesTest, PassColoursAndTheModesTheyPush) {
  g_->SetRenderMode(Graphics::OP_ADD, 200, 200);
  g_->SetBlendMode(Graphics::BLEND_COLOR, static_cast<int32_t>(0x80FF0000u));
  // The colour is pure blue and the blend colour pure red, so each channel shows how far a pass
  // was tinted.
  auto passes = g_->GetRenderPass(EngineColor{0, 0, 1, 1});
  ASSERT_EQ(passes.size(), 2u);
  // The destination pass is not tinted and pushes blend mode none.
  auto dst = passes[0].BeginShape();
  EXPECT_EQ(g_->GetBlendMode(), Graphics::BLEND_NONE);
  EXPECT_EQ(g_->GetRenderModeSrcRatio(), 0);
  EXPECT_FLOAT_EQ(dst[0].b, 1);
  EXPECT_FLOAT_EQ(dst[0].a, 55 / 255.0f);
  // End has to come before the next pass begins: it restores the 200/200 ratios and the blend mode
  // that BeginShape replaced.
  passes[0].End();
  EXPECT_EQ(g_->GetBlendMode(), Graphics::BLEND_COLOR);
  EXPECT_EQ(g_->GetRenderModeDstRatio(), 200);
  // The source pass mixes toward the blend colour by its alpha.
  auto src = passes[1].BeginShape();
  // 0x80 / 255 is about 0.502, so blue turns into red 0.502 and blue 0.498. The blend alpha only
  // sets the mix; the vertex alpha comes from the pass, 200 / 255.
  const float ba = 0x80 / 255.0f;
  EXPECT_NEAR(src[0].r, ba, 1e-6);
  EXPECT_NEAR(src[0].b, 1 - ba, 1e-6);
  EXPECT_NEAR(src[0].a, 200 / 255.0f, 1e-6);
  passes[1].End();
}

TEST_F(GraphicsPassesTest, BlendModeOutsideItsRangeChangesNothing) {
  g_->SetBlendMode(Graphics::BLEND_LIGHT, 0x11223344);
  EXPECT_THROW(g_->SetBlendMode(4, 0), ardel::ArgumentException);
  EXPECT_THROW(g_->PushBlendMode(-1, 0), ardel::ArgumentException);
  EXPECT_THROW(g_->PushBlendMode(7, 1, 2, 3, 4), ardel::ArgumentException);
  EXPECT_EQ(g_->GetBlendMode(), Graphics::BLEND_LIGHT);
  EXPECT_EQ(g_->GetBlendColor(), 0x11223344);
  // The two refused pushes above must not have saved an entry either, or this pop would restore
  // one.
  g_->PopBlendMode();  // nothing was pushed
  EXPECT_EQ(g_->GetBlendMode(), Graphics::BLEND_LIGHT);
  // Channels come in as red, green, blue, alpha and are clamped to 0..255 before packing as ARGB:
  // 300 becomes FF, -4 becomes 00, 16 becomes 10 and 128 becomes the leading 80.
  g_->SetBlendMode(1, 300, -4, 16, 128);
  EXPECT_EQ(static_cast<uint32_t>(g_->GetBlendColor()), 0x80FF0010u);
  g_->PushBlendMode(2, 1, 2, 3, 999);
  EXPECT_EQ(static_cast<uint32_t>(g_->GetBlendColor()), 0xFF010203u);
  g_->PopBlendMode();
  EXPECT_EQ(static_cast<uint32_t>(g_->GetBlendColor()), 0x80FF0010u);
}

TEST_F(GraphicsPassesTest, BatchNestsAndFlushesAtTheOutermostEnd) {
  using Kind = backend::RecordedCall::Kind;
  const auto m = test::QueueMaterial(2000, "Batched");
  g_->BeginGLRender(true);
  g_->BeginGLRender(false);
  g_->CurrentMeshManager().GetMeshBuilder(m).AddQuad(ardel::stage::graphics::RectangleF(0, 0, 4, 4), 0, 0, 1, 1);
  // The inner end only lowers the count from 2 to 1; the quad stays queued until the outer end.
  g_->EndGLRender(false);
  EXPECT_TRUE(g_->IsGLRender());
  EXPECT_EQ(g_->GLRenderCount(), 1);
  EXPECT_TRUE(recording_->CallsOf({Kind::Draw}).empty() || recording_->CallsOf({Kind::Draw}).back().label != "Batched");
  g_->EndGLRender(true);
  EXPECT_FALSE(g_->IsGLRender());
  int batched = 0;
  // The flushed mesh is recorded under its material's name, which tells it from other draws in the
  // log.
  for (const auto& c : recording_->CallsOf({Kind::Draw})) batched += c.label == "Batched";
  EXPECT_EQ(batched, 1);
  g_->EndGLRender(false);  // closed: nothing
  EXPECT_EQ(g_->GLRenderCount(), 0);
}

TEST_F(GraphicsPassesTest, FlushTranslatesByTheCameraDepth) {
  // The values fit a whole-number division by 15000, negated: 30000 gives -2, while 14999 still
  // gives 0.
  for (auto [depth, z] : {std::pair{30000, -2.0f}, {14999, 0.0f}, {0, 0.0f}}) {
    g_->SetCameraDepth(depth);
    EXPECT_EQ(g_->GLBatchMatrix().m[14], z) << depth;
  }
}

namespace {

// A back end whose draws fail.
struct FailingBackend : backend::RecordingBackend {
  FailingBackend() : RecordingBackend(32, 32) {}
  void Draw(backend::PrimitiveType, std::span<const backend::Vertex>, const backend::DrawCall& call) override {
    // Only shape draws outside the clip throw, so the reset and clip drawing around them still
    // runs. Nothing is recorded, since the base Draw is not called.
    if (call.label.find("Shape") != std::string::npos && call.label.find("/Clip/") == std::string::npos)
      throw std::runtime_error("draw failed");
  }
};

}  // namespace

TEST_F(GraphicsPassesTest, FailedDrawStillEndsItsPassAndRenderMatrix) {
  backend::RenderBackend::Install(std::make_shared<FailingBackend>());
  g_ = std::make_unique<Graphics>();
  g_->ResetRender();
  g_->SetRenderMode(Graphics::OP_ADD, 200, 200);
  g_->SetBlendMode(Graphics::BLEND_COLOR, static_cast<int32_t>(0x80FF0000u));
  Matrix m;
  g_->PushMatrix(&m);
  // Taken after the push and before the draw, so that a render matrix left behind by the exception
  // would show as a difference.
  const backend::Matrix4 model = backend::ImmediateMode::Instance().Model();
  // The 200/200 mode needs two passes and the throw comes while one is begun, so its pushed ratios
  // and blend mode must be undone as the exception unwinds.
  EXPECT_THROW(g_->FillRect(3, 4, 5, 5), std::runtime_error);
  EXPECT_EQ(g_->GetRenderModeSrcRatio(), 200);
  EXPECT_EQ(g_->GetRenderModeDstRatio(), 200);
  EXPECT_EQ(g_->GetBlendMode(), Graphics::BLEND_COLOR);
  EXPECT_EQ(backend::ImmediateMode::Instance().Model(), model);
  // The render matrix was ended: the next push/pop pair balances.
  g_->PopMatrix();
  // One push and one pop: no underflow, and no local matrix left over.
  EXPECT_EQ(g_->PopMatrixUnderflows(), 0);
  EXPECT_FALSE(g_->CheckLocalMatrix());
}

TEST_F(GraphicsPassesTest, PictureClearsDrawTheirCachedQuadAtTheFarDepth) {
  using Kind = backend::RecordedCall::Kind;
  auto picture = Image::CreateImage(16, 8, Image::Format::Default, Image::Filter::Default);
  Graphics g(picture, nullptr);
  g.ResetRender();
  recording_->ClearCalls();
  g.GLClear(true, true, true, static_cast<int32_t>(0xFF336699u));
  // The colour -1 would be opaque white; the vertices compared below show that it is not taken
  // over.
  g.GLClear(true, false, false, -1);
  const auto meshes = recording_->CallsOf({Kind::DrawMesh});
  ASSERT_EQ(meshes.size(), 2u);
  ASSERT_EQ(meshes[0].vertices.size(), 6u);  // two triangles in index order
  const backend::Vertex& far = meshes[0].vertices[2];
  EXPECT_EQ((std::array<float, 3>{far.x, far.y, far.z}), (std::array<float, 3>{16, 8, 1499901}));
  EXPECT_NEAR(far.g, 0x66 / 255.0f, 1e-6f);
  // A depth-only clear keeps the colour the quad was given.
  EXPECT_EQ(meshes[1].vertices, meshes[0].vertices);
  EXPECT_NE(meshes[0].label, meshes[1].label);             // another clear material
  EXPECT_TRUE(recording_->CallsOf({Kind::Draw}).empty());  // nothing immediate on a picture
}

TEST_F(GraphicsPassesTest, PaintsBeginAndEndTheMeshesOffTheImmediatePath) {
  auto picture = Image::CreateImage(16, 16, Image::Format::Default, Image::Filter::Default);
  Graphics g(picture, nullptr);
  // Manager 2 and white are set beforehand so that the reset to manager 0 and black in BeginPaint
  // can be seen.
  g.SetCurrentMeshManager(2);
  g.SetColor(Graphics::WHITE);
  g.BeginPaint(-1);
  EXPECT_EQ(g.MeshId(), 0);  // the reset chose manager 0
  EXPECT_EQ(Graphics::GetCurrent(), &g);
  EXPECT_EQ(g.GetColor(), Graphics::BLACK);
  g.FillRect(0, 0, 4, 4);
  g.EndPaint(-1);
  EXPECT_EQ(g.CurrentMeshManager().LayerMeshCount(), 1);  // the frame's meshes were ended
  // One manager by number: the paint draws into it.
  g.BeginPaint(2);
  EXPECT_EQ(g.MeshId(), 2);
  g.FillRect(0, 0, 4, 4);
  g.FillRect(4, 4, 4, 4);
  g.EndPaint(2);
  EXPECT_EQ(g.CurrentMeshManager().LayerMeshCount(), 1);
  // Both rectangles share one layer mesh: two quads of 6 indices make 12.
  EXPECT_EQ(g.CurrentMeshManager().GetLayerMesh(0).layer->GetIndexCount(), 12);
  // The screen paints on the immediate path: an open batch is closed at the end.
  g_->BeginPaint(-1);
  // This batch is deliberately left without its EndGLRender, so that EndPaint has to close it.
  g_->BeginGLRender(false);
  g_->EndPaint(-1);
  EXPECT_FALSE(g_->IsGLRender());
  // The current Graphics is held by address and both objects here are about to be destroyed, so
  // the pointer is cleared before it can dangle.
  Graphics::SetCurrent(nullptr);
}
