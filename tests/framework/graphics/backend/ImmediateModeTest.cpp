// Immediate-mode drawing through the recording back end: quads split into two
// triangles, colours and texture coordinates per vertex, the pixel matrix,
// the model stack, and the recorded state changes.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/backend/RenderQueue.h"

using namespace ardel::stage::ui::backend;

namespace {

// Drives ImmediateMode and compares what reaches a RecordingBackend. For the fixture tests a fresh
// 200 by 100 recorder is installed as the current back end. Passes, matrices and vertices given to
// im_ then come out as recorded calls, which the tests read as text with Lines, as entries with
// Calls, or by kind with CallsOf. The closing tests need no fixture: one checks the queue order,
// the others call a recorder of their own directly.
class ImmediateModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_shared<RecordingBackend>(200, 100);
    RenderBackend::Install(backend_);
    // im_ is constructed with the fixture, before the recorder is installed, so it is reset here
    // to start from a known state.
    im_.Reset();
  }
  // The installed back end outlives a single test, so it is taken out before the next test runs.
  void TearDown() override { RenderBackend::Install(nullptr); }

  std::shared_ptr<RecordingBackend> backend_;
  ImmediateMode im_;
};

}  // namespace

TEST_F(ImmediateModeTest, AQuadBecomesTwoTrianglesWithItsColoursAndUv) {
  PassBinding pass;
  pass.label = "Ardel/Shape";
  im_.SetPass(pass);
  im_.Viewport(0, 0, 200, 100);
  im_.LoadPixelMatrix();
  im_.Begin(ImmediateMode::Mode::Quads);
  // Colour and texture coordinate are current values that Vertex3 picks up. This red covers the
  // first two corners, and the later half-transparent blue covers the last two.
  im_.Color(1, 0, 0, 1);
  im_.TexCoord(0, 1);
  im_.Vertex3(10, 90, 0.5f);
  im_.TexCoord(1, 1);
  im_.Vertex3(30, 90, 0.5f);
  im_.Color(0, 0, 1, 0.5f);
  im_.TexCoord(1, 0);
  im_.Vertex3(30, 70, 0.5f);
  im_.TexCoord(0, 0);
  im_.Vertex3(10, 70, 0.5f);
  im_.End();

  // SetPass and LoadPixelMatrix leave no entry of their own. The pass shows up as the State line
  // ahead of the draw, and the matrix travels inside the Draw call, which is entry 2.
  const std::vector<std::string> lines = backend_->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Viewport 0,0,200,100");
  EXPECT_EQ(lines[1], "State blend=off depth=LessEqual,write stencil=off mask=RGBA");
  // The four corners 0 to 3 are sent as triangles 0, 1, 2 and 0, 2, 3, so corners 0 and 2 appear
  // twice with their own colour and coordinates.
  EXPECT_EQ(lines[2],
            "Draw triangles Ardel/Shape tex=0 (10,90,0.5 0,1 1,0,0,1) (30,90,0.5 1,1 1,0,0,1) "
            "(30,70,0.5 1,0 0,0,1,0.5) (10,90,0.5 0,1 1,0,0,1) (30,70,0.5 1,0 0,0,1,0.5) (10,70,0.5 0,0 0,0,1,0.5)");
  // The pixel matrix puts (0, 0) at the bottom-left corner and (200, 100) at the top-right.
  const Matrix4 m = backend_->Calls()[2].matrix;
  float x = 0, y = 0, z = 0;
  m.Map(x, y, z);
  EXPECT_FLOAT_EQ(x, -1.0f);
  EXPECT_FLOAT_EQ(y, -1.0f);
  // Map writes its result into its arguments, so all three are set again. For a 200 by 100
  // viewport, 200 maps to 200 / 100 - 1 = 1 and 100 maps to 100 / 50 - 1 = 1.
  x = 200, y = 100, z = 0;
  m.Map(x, y, z);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(ImmediateModeTest, IncompletePrimitivesAreDroppedAndEmptyDrawsRecordNothing) {
  // Only whole primitives are drawn. Nine quad vertices make two quads with one vertex left over,
  // and two quads of six triangle vertices give 12. Five triangle vertices keep 3, and three line
  // vertices keep 2.
  struct Case {
    ImmediateMode::Mode mode;
    int given;
    std::size_t drawn;  // vertices in the recorded draw; 0 for no draw
  } cases[] = {{ImmediateMode::Mode::Quads, 3, 0},
               {ImmediateMode::Mode::Quads, 9, 12},
               {ImmediateMode::Mode::Triangles, 5, 3},
               {ImmediateMode::Mode::Lines, 3, 2},
               {ImmediateMode::Mode::Lines, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    backend_->ClearCalls();
    im_.Begin(c.mode);
    for (int i = 0; i < c.given; ++i) im_.Vertex3(static_cast<float>(i), 0, 0);
    im_.End();
    // Filtering by kind keeps a state change recorded ahead of a draw out of the count.
    const auto draws = backend_->CallsOf({RecordedCall::Kind::Draw});
    if (c.drawn == 0) {
      EXPECT_TRUE(draws.empty());
    } else {
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0].vertices.size(), c.drawn);
      // Quads reach the back end as triangles, while lines keep their own primitive type.
      EXPECT_EQ(draws[0].primitive,
                c.mode == ImmediateMode::Mode::Lines ? PrimitiveType::Lines : PrimitiveType::Triangles);
    }
  }
}

TEST_F(ImmediateModeTest, ModelStackRestoresAndAnEmptyPopDoesNothing) {
  Matrix4 shift;
  // The value only makes the matrix differ from the identity. Multiplied onto an identity model it
  // must give exactly this matrix back.
  shift.m[12] = 5;
  im_.PushMatrix();
  im_.MultMatrix(shift);
  EXPECT_EQ(im_.Model(), shift);
  im_.PopMatrix();
  EXPECT_EQ(im_.Model(), Matrix4::Identity());
  // This pop has no matching push, so the model must stay as it is.
  im_.PopMatrix();
  EXPECT_EQ(im_.Model(), Matrix4::Identity());
}

TEST_F(ImmediateModeTest, StateIsRecordedOnlyWhenItChanges) {
  PassBinding pass;
  pass.state.blend = {true,
                      BlendFactor::SrcAlpha,
                      BlendFactor::OneMinusSrcAlpha,
                      BlendFactor::One,
                      BlendFactor::OneMinusSrcAlpha,
                      BlendEquation::Add,
                      BlendEquation::Add};
  for (int i = 0; i < 3; ++i) {
    // Passes 0 and 1 are identical and share one State entry. The third differs in its stencil
    // alone, which is enough for a second entry.
    if (i == 2) pass.state.stencil = {true, CompareFunction::NotEqual, 0, 0xFF, 0xFF};
    im_.SetPass(pass);
    im_.Begin(ImmediateMode::Mode::Triangles);
    for (int v = 0; v < 3; ++v) im_.Vertex3(0, 0, 0);
    im_.End();
  }
  const auto states = backend_->CallsOf({RecordedCall::Kind::State});
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].Describe(),
            "State blend=SrcAlpha,OneMinusSrcAlpha/One,OneMinusSrcAlpha:Add/Add depth=LessEqual,write stencil=off "
            "mask=RGBA");
  EXPECT_EQ(states[1].state.stencil.function, CompareFunction::NotEqual);
}

TEST(RenderQueueTest, OrdersAndTheStepBefore) {
  EXPECT_LT(RenderQueue::GEOMETRY, RenderQueue::ALPHA_TEST);
  EXPECT_LT(RenderQueue::ALPHA_TEST, RenderQueue::TRANSPARENT);
  EXPECT_EQ(RenderQueue::StepBefore(RenderQueue::TRANSPARENT), 2999);
}

TEST(RecordingBackendTest, TexturesKeepTheirPixelsAndAreCountedWhileAlive) {
  RecordingBackend backend;
  {
    // The texture lives only inside this block, so the live count must be back at 0 after it. Its
    // 2 by 1 pixels take 8 bytes, four to a pixel, and read as zero until the upload.
    std::shared_ptr<IBackendTexture> t = backend.CreateTexture(2, 1);
    EXPECT_EQ(t->ReadBack(), std::vector<uint8_t>(8, 0));
    const uint8_t px[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    t->Upload(2, 1, px);
    EXPECT_EQ(t->ReadBack(), std::vector<uint8_t>(px, px + 8));
    EXPECT_EQ(backend.LiveTextures(), 1);
    // The refused size must leave no trace: the live count and the log checked below hold only the
    // first texture.
    EXPECT_THROW(backend.CreateTexture(0, 4), ardel::ArgumentOutOfRangeException);
  }
  EXPECT_EQ(backend.LiveTextures(), 0);
  EXPECT_EQ(backend.Lines(), (std::vector<std::string>{"CreateTexture #1 2x1", "Upload #1 2x1"}));
}

TEST(RecordingBackendTest, CallsRecordedAfterAClearCarryNothingOfTheForgottenOnes) {
  RecordingBackend backend(100, 100);
  const Vertex v{};
  std::vector<Vertex> big(6, v);
  Uniform u;
  u.name = "u_blurSize";
  // This call fills the label, uniforms, vertices and matrix with values unlike the defaults, so
  // anything left behind in a reused entry would show up in the second draw.
  DrawCall first;
  first.label = "a label long enough to leave the small-string buffer";
  first.uniforms = std::span<const Uniform>(&u, 1);
  first.matrix.m[0] = 3;
  backend.Draw(PrimitiveType::Triangles, big, first);
  backend.SetViewport(1, 2, 3, 4);
  backend.ClearCalls();
  EXPECT_TRUE(backend.Calls().empty());

  // The reused slots start as new calls: a later draw has only its own data.
  backend.SetViewport(5, 6, 7, 8);
  DrawCall second;
  backend.Draw(PrimitiveType::Lines, std::span<const Vertex>(big.data(), 2), second);
  const auto& calls = backend.Calls();
  ASSERT_EQ(calls.size(), 2u);  // the state is unchanged since the first draw
  EXPECT_EQ(calls[0].kind, RecordedCall::Kind::Viewport);
  EXPECT_EQ(calls[0].rect, (std::array<int32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(calls[1].kind, RecordedCall::Kind::Draw);
  EXPECT_EQ(calls[1].primitive, PrimitiveType::Lines);
  // Leftovers here would be the long label, six vertices, one uniform and a matrix element of 3.
  // The expected values are those of a default DrawCall with two vertices.
  EXPECT_EQ(calls[1].label, "");
  EXPECT_EQ(calls[1].vertices.size(), 2u);
  EXPECT_TRUE(calls[1].uniforms.empty());
  EXPECT_EQ(calls[1].matrix.m[0], 1);
  EXPECT_EQ(calls[1].rect, (std::array<int32_t, 4>{}));
}
