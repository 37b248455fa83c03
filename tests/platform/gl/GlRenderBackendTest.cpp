// The GL back end on llvmpipe: a texture drawn 1:1 into a render target reads
// back unchanged, the blend table reaches glBlendFuncSeparate and
// glBlendEquationSeparate, the stencil and colour mask work, meshes draw, and
// a program that does not build names itself; like draws join into one GL
// draw, in a row and over draws between on other pixels, and a long run
// fits whichever place it is held in; a readied program's first draws
// prepare nothing, and readying it changes no pixel, target or viewport; a
// held run draws targets only for the frames read, with the pixels they
// would have had.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/backend/Matrix4.h"
#include "framework/io/services/IGraphicsDevice.h"
#include "tests/platform/gl/GlBackendFixture.h"
#include "tests/support/CountedNew.h"

using namespace ardel::stage::ui::backend;
using ardel::stage::ui::GraphicsDeviceException;

namespace {

const ProgramSource kTextured{"test/textured", VERTEX_PROGRAM_WITH_COLOUR,
                              R"(#version 330 core
uniform sampler2D _MainTex;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vTexCoord) * vColor; }
)"};

// A quad over the pixels (x, y) to (x + w, y + h), uv 0..1, in the given colour.
std::vector<Vertex> Quad(float x, float y, float w, float h, float r = 1, float g = 1, float b = 1, float a = 1) {
  const Vertex v0{x, y, 0, 0, 0, r, g, b, a}, v1{x + w, y, 0, 1, 0, r, g, b, a}, v2{x + w, y + h, 0, 1, 1, r, g, b, a},
      v3{x, y + h, 0, 0, 1, r, g, b, a};
  return {v0, v1, v2, v0, v2, v3};
}

class GlRenderBackendTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    backend_ = ardel::test::SharedGlBackend();
    program_ = backend_->CreateProgram(kTextured);
    target_ = backend_->CreateRenderTarget(8, 8, 24);
    backend_->SetRenderTarget(target_);
    backend_->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
  }
  void TearDown() override { backend_->SetRenderTarget(nullptr); }

  DrawCall Call(const IBackendTexture* texture, RenderState state = {}) {
    DrawCall call;
    call.program = program_.get();
    call.texture = texture;
    call.state = state;
    call.matrix = Matrix4::Ortho(0, 8, 0, 8);
    return call;
  }
  std::vector<uint8_t> Pixel(int32_t x, int32_t y) { return backend_->ReadPixels(x, y, 1, 1); }

  std::shared_ptr<ardel::platform::GlRenderBackend> backend_;
  std::shared_ptr<IBackendProgram> program_;
  std::shared_ptr<IRenderTarget> target_;
};

}  // namespace

TEST_F(GlRenderBackendTest, ATextureDrawnOneToOneReadsBackUnchanged) {
  std::vector<uint8_t> pixels(8 * 8 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  std::shared_ptr<IBackendTexture> texture = backend_->CreateTexture(8, 8);
  texture->Upload(8, 8, pixels.data());
  EXPECT_EQ(texture->ReadBack(), pixels);
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 8, 8), Call(texture.get()));
  EXPECT_EQ(backend_->ReadPixels(0, 0, 8, 8), pixels);
  EXPECT_EQ(target_->Color()->ReadBack(), pixels);
}

TEST_F(GlRenderBackendTest, BlendTableMapsToSeparateFunctionsAndEquations) {
  struct Case {
    const char* what;
    BlendState blend;
    std::vector<uint8_t> expected;  // half-transparent red over opaque (0, 0, 200)
  } cases[] = {
      {"off", {}, {255, 0, 0, 128}},
      {"S*a + T*(1-a), alpha S + T*(1-a)",
       {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
       {128, 0, 100, 255}},
      {"S*a + T",
       {true, BlendFactor::SrcAlpha, BlendFactor::One, BlendFactor::SrcAlpha, BlendFactor::One},
       {128, 0, 200, 255}},
      {"reverse subtract T - S*a",
       {true, BlendFactor::SrcAlpha, BlendFactor::One, BlendFactor::SrcAlpha, BlendFactor::One,
        BlendEquation::ReverseSubtract, BlendEquation::ReverseSubtract},
       {0, 0, 200, 191}},
  };
  const std::shared_ptr<IBackendTexture> white = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend_->Clear(true, true, true, {0, 0, 200 / 255.0f, 1}, 1.0f, 0);
    RenderState state;
    state.blend = c.blend;
    backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 8, 8, 1, 0, 0, 128 / 255.0f), Call(nullptr, state));
    const std::vector<uint8_t> got = Pixel(3, 3);
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1) << "channel " << i;
  }
}

TEST_F(GlRenderBackendTest, StencilMarksAndClipsAndAnEmptyColourMaskWritesNothing) {
  // Mark the left half in the stencil without touching colour.
  RenderState mark;
  mark.colorMask = {false, false, false, false};
  mark.depth.write = false;
  mark.stencil = {true, CompareFunction::Always, 1, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Keep};
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 4, 8, 0, 1, 0, 1), Call(nullptr, mark));
  EXPECT_EQ(Pixel(1, 1), (std::vector<uint8_t>{0, 0, 0, 0}));
  // Draw everywhere where the stencil is not 0.
  RenderState clipped;
  clipped.stencil = {true, CompareFunction::NotEqual, 0, 0xFF, 0xFF};
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 8, 8, 1, 1, 1, 1), Call(nullptr, clipped));
  EXPECT_EQ(Pixel(1, 1), (std::vector<uint8_t>{255, 255, 255, 255}));
  EXPECT_EQ(Pixel(6, 1), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(GlRenderBackendTest, DepthTestKeepsTheNearerDraw) {
  RenderState state;  // LessEqual, writes on
  std::vector<Vertex> near = Quad(0, 0, 8, 8, 1, 0, 0, 1), far = Quad(0, 0, 8, 8, 0, 1, 0, 1);
  for (Vertex& v : near) v.z = -0.5f;
  for (Vertex& v : far) v.z = 0.5f;
  backend_->Draw(PrimitiveType::Triangles, near, Call(nullptr, state));
  backend_->Draw(PrimitiveType::Triangles, far, Call(nullptr, state));
  EXPECT_EQ(Pixel(4, 4), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST_F(GlRenderBackendTest, MeshesDrawTheirIndexedTriangles) {
  std::shared_ptr<IBackendMesh> mesh = backend_->CreateMesh();
  const std::vector<Vertex> corners{{0, 0, 0, 0, 0, 0, 0, 1, 1},
                                    {8, 0, 0, 1, 0, 0, 0, 1, 1},
                                    {8, 8, 0, 1, 1, 0, 0, 1, 1},
                                    {0, 8, 0, 0, 1, 0, 0, 1, 1}};
  const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
  mesh->SetData(corners, indices);
  EXPECT_EQ(mesh->IndexCount(), 6);
  backend_->DrawMesh(*mesh, Call(nullptr));
  EXPECT_EQ(Pixel(2, 6), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST_F(GlRenderBackendTest, AProgramThatDoesNotBuildNamesItselfAndTheStage) {
  ProgramSource broken = kTextured;
  broken.name = "test/broken";
  broken.fragment = "#version 330 core\nvoid main() { nonsense; }\n";
  try {
    backend_->CreateProgram(broken);
    FAIL() << "no exception";
  } catch (const GraphicsDeviceException& e) {
    EXPECT_NE(std::string(e.what()).find("test/broken (fragment)"), std::string::npos) << e.what();
  }
}

// Where the fragment work goes: each draw counts the box around its
// primitives (a pixel wider on every side) on its target or on the screen,
// and each clear that reaches the driver the box it clears.
TEST_F(GlRenderBackendTest, CoverageCountsTheBoxesOfDrawsAndClearsByTarget) {
  using Coverage = ardel::platform::GlRenderBackend::Coverage;
  const Coverage before = backend_->Covered();
  backend_->Draw(PrimitiveType::Triangles, Quad(2, 2, 2, 2), Call(nullptr));
  Coverage now = backend_->Covered();
  EXPECT_EQ(now.targetDraws - before.targetDraws, 1);
  EXPECT_EQ(now.targetPixels - before.targetPixels, 16) << "2 x 2 pixels and one around them";
  EXPECT_EQ(now.screenDraws, before.screenDraws);
  EXPECT_EQ(now.screenPixels, before.screenPixels);

  backend_->Clear(true, false, false, {0, 0, 0, 0}, 1.0f, 0);
  now = backend_->Covered();
  EXPECT_EQ(now.clears - before.clears, 1);
  EXPECT_EQ(now.clearedPixels - before.clearedPixels, 16) << "only the box the draw wrote";
  backend_->Clear(true, false, false, {0, 0, 0, 0}, 1.0f, 0);
  EXPECT_EQ(backend_->Covered().clears, now.clears) << "a clear target is not cleared again";

  backend_->SetRenderTarget(nullptr);
  const int32_t w = backend_->ScreenWidth(), h = backend_->ScreenHeight();
  DrawCall call = Call(nullptr);
  call.matrix = Matrix4::Ortho(0, static_cast<float>(w), 0, static_cast<float>(h));
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, static_cast<float>(w), static_cast<float>(h)), call);
  call.scissor = {0, 0, 3, 2};
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, static_cast<float>(w), static_cast<float>(h)), call);
  const Coverage screen = backend_->Covered();
  EXPECT_EQ(screen.screenDraws - now.screenDraws, 2);
  EXPECT_EQ(screen.screenPixels - now.screenPixels, int64_t{w} * h + 6) << "the whole screen, then the scissor's box";
  EXPECT_EQ(screen.targetPixels, now.targetPixels);
}

// Draws of the same program, texture, state, matrix, uniforms and scissor in
// a row go to GL as one draw, with the pixels the separate draws give; a
// draw that differs in any of them, or GL work between (an upload of the
// texture, a read, a clear, a mesh), starts another. The separate draws are
// the same ones with a read of a pixel after each, which issues what is held.
TEST_F(GlRenderBackendTest, ARunOfLikeDrawsIsOneGlDrawWithTheSeparateDrawsPixels) {
  std::vector<uint8_t> redPixels(8 * 8 * 4), bluePixels(8 * 8 * 4);
  for (std::size_t i = 0; i < redPixels.size(); i += 4) {
    redPixels[i] = 255, redPixels[i + 3] = 160;
    bluePixels[i + 2] = 255, bluePixels[i + 3] = 200;
  }
  const std::shared_ptr<IBackendTexture> red = backend_->CreateTexture(8, 8), blue = backend_->CreateTexture(8, 8);
  red->Upload(8, 8, redPixels.data());
  blue->Upload(8, 8, bluePixels.data());
  RenderState blended;
  blended.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                   BlendFactor::OneMinusSrcAlpha};
  RenderState stencilled = blended;
  stencilled.stencil = {
      true, CompareFunction::Always, 1, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Keep};
  // Overlapping quads, so that a wrong order or a lost draw shows.
  struct Step {
    const IBackendTexture* texture;
    RenderState state;
    std::array<int32_t, 4> scissor{0, 0, -1, -1};
    bool uploadBlueBefore = false;  // the blue texture turned green before this draw
    bool sameViewportBefore = false;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int64_t glDraws;
  };
  // clang-format off
  const Case cases[] = {
      {"three of one texture", {{red.get(), blended}, {red.get(), blended}, {red.get(), blended}}, 1},
      {"the viewport set again between", {{red.get(), blended}, {red.get(), blended, {0, 0, -1, -1}, false, true}}, 1},
      {"two textures", {{red.get(), blended}, {blue.get(), blended}, {red.get(), blended}}, 3},
      {"another state", {{red.get(), blended}, {red.get(), stencilled}}, 2},
      {"another scissor", {{red.get(), blended}, {red.get(), blended, {0, 0, 5, 5}}}, 2},
      {"the texture uploaded between", {{blue.get(), blended}, {blue.get(), blended, {0, 0, -1, -1}, true}}, 2},
  };
  // clang-format on
  std::vector<uint8_t> greenPixels(8 * 8 * 4);
  for (std::size_t i = 0; i < greenPixels.size(); i += 4) greenPixels[i + 1] = 255, greenPixels[i + 3] = 120;
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels[2];
    int64_t draws[2] = {0, 0};
    for (int separate = 0; separate < 2; ++separate) {
      blue->Upload(8, 8, bluePixels.data());
      backend_->Clear(true, true, true, {0.1f, 0.2f, 0.3f, 1}, 1.0f, 0);
      const int64_t before = backend_->DrawCalls();
      for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        if (s.uploadBlueBefore) blue->Upload(8, 8, greenPixels.data());
        if (s.sameViewportBefore) backend_->SetViewport(0, 0, 8, 8);
        DrawCall call = Call(s.texture, s.state);
        call.scissor = s.scissor;
        const float at = static_cast<float>(i);
        backend_->Draw(PrimitiveType::Triangles, Quad(at, at, 5, 5), call);
        if (separate) Pixel(0, 0);
      }
      pixels[separate] = backend_->ReadPixels(0, 0, 8, 8);
      draws[separate] = backend_->DrawCalls() - before;
    }
    EXPECT_EQ(pixels[0], pixels[1]) << c.what;
    EXPECT_EQ(draws[0], c.glDraws) << c.what;
    EXPECT_EQ(draws[1], static_cast<int64_t>(c.steps.size())) << c.what;
  }
  // The coverage still counts each part's box.
  backend_->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
  const auto before = backend_->Covered();
  backend_->Draw(PrimitiveType::Triangles, Quad(1, 1, 2, 2), Call(red.get(), blended));
  backend_->Draw(PrimitiveType::Triangles, Quad(5, 5, 2, 2), Call(red.get(), blended));
  const auto after = backend_->Covered();
  EXPECT_EQ(after.targetDraws - before.targetDraws, 1);
  EXPECT_EQ(after.targetPixels - before.targetPixels, 32) << "two boxes of 4 x 4, not the box around both";
}

// A draw may join an earlier held draw that binds alike over the draws held
// after it when none of those reaches its pixels (the boxes around their
// primitives, a pixel wider, keep apart): every pixel still takes its
// fragments in the order given, so the pixels are those of the separate
// draws. A draw between that reaches it, or one that reaches a draw between
// that the joined one would pass, keeps the order; switched off, only draws
// in a row join.
TEST_F(GlRenderBackendTest, ADrawJoinsAnEarlierLikeDrawOverDrawsBetweenOnOtherPixelsOnly) {
  auto solid = [this](uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> pixels(8 * 8 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
      pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = a;
    std::shared_ptr<IBackendTexture> t = backend_->CreateTexture(8, 8);
    t->Upload(8, 8, pixels.data());
    return t;
  };
  const auto red = solid(255, 0, 0, 160), blue = solid(0, 0, 255, 200), green = solid(0, 255, 0, 120);
  RenderState blended;
  blended.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                   BlendFactor::OneMinusSrcAlpha};
  RenderState stencilled = blended;
  stencilled.stencil = {
      true, CompareFunction::Always, 1, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Keep};
  RenderState stencilTested = blended;
  stencilTested.stencil = {true, CompareFunction::Equal, 1, 0xFF, 0x00, StencilOperation::Keep, StencilOperation::Keep};
  struct Step {
    const IBackendTexture* texture;
    float x, y, w, h;
    RenderState state;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int64_t glDraws;  // joining over other pixels
    int64_t inRow;    // joining draws in a row only
  };
  // The target is 8 x 8; a draw's box reaches a pixel past its quad.
  // clang-format off
  const Case cases[] = {
      {"a draw between on other pixels",
       {{red.get(), 0, 0, 2, 2, blended}, {blue.get(), 5, 5, 3, 3, blended}, {red.get(), 0, 4, 2, 2, blended}}, 2, 3},
      {"a draw between over its pixels",
       {{red.get(), 0, 0, 3, 3, blended}, {blue.get(), 1, 1, 4, 4, blended}, {red.get(), 2, 2, 3, 3, blended}}, 3, 3},
      {"over one draw between and then another",
       {{red.get(), 0, 0, 2, 2, blended},
        {blue.get(), 5, 5, 3, 3, blended},
        {red.get(), 0, 4, 2, 2, blended},
        {green.get(), 4, 0, 4, 3, blended},
        {blue.get(), 5, 6, 3, 1, blended}},
       3, 5},
      {"not past a draw between that reaches it, though an earlier one would not",
       {{red.get(), 0, 0, 2, 2, blended},
        {green.get(), 0, 4, 3, 3, blended},
        {blue.get(), 5, 5, 3, 3, blended},
        {red.get(), 0, 5, 2, 2, blended}},
       4, 4},
      {"a stencil mark between on other pixels, and a draw tested against it",
       {{blue.get(), 0, 0, 2, 2, blended},
        {red.get(), 5, 5, 3, 3, stencilled},
        {blue.get(), 0, 5, 2, 2, blended},
        {green.get(), 4, 4, 4, 4, stencilTested}},
       3, 4},
      {"a draw between of another state on its pixels",
       {{red.get(), 0, 0, 4, 4, blended}, {red.get(), 2, 2, 4, 4, stencilled}, {red.get(), 3, 3, 4, 4, blended}}, 3, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels[3];
    int64_t draws[3] = {0, 0, 0};
    // 0: joining over other pixels; 1: in a row only; 2: each draw issued
    // on its own (a read after each).
    for (int way = 0; way < 3; ++way) {
      backend_->SetJoinOverOtherPixels(way == 0);
      backend_->Clear(true, true, true, {0.1f, 0.2f, 0.3f, 1}, 1.0f, 0);
      const int64_t before = backend_->DrawCalls();
      for (const Step& s : c.steps) {
        backend_->Draw(PrimitiveType::Triangles, Quad(s.x, s.y, s.w, s.h), Call(s.texture, s.state));
        if (way == 2) Pixel(0, 0);
      }
      pixels[way] = backend_->ReadPixels(0, 0, 8, 8);
      draws[way] = backend_->DrawCalls() - before;
    }
    backend_->SetJoinOverOtherPixels(true);
    EXPECT_EQ(pixels[0], pixels[2]) << c.what;
    EXPECT_EQ(pixels[1], pixels[2]) << c.what;
    EXPECT_EQ(draws[0], c.glDraws) << c.what;
    EXPECT_EQ(draws[1], c.inRow) << c.what;
    EXPECT_EQ(draws[2], static_cast<int64_t>(c.steps.size())) << c.what;
  }
}

// More draws held than the back end keeps room for (eight): the first goes
// to GL, in its order, while the later ones still join.
TEST_F(GlRenderBackendTest, ManyHeldDrawsOnOtherPixelsGoOutInTheirOrder) {
  std::vector<std::shared_ptr<IBackendTexture>> textures;
  for (int32_t k = 0; k < 9; ++k) {
    std::vector<uint8_t> pixels(8 * 8 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
      pixels[i] = static_cast<uint8_t>(25 * k), pixels[i + 1] = static_cast<uint8_t>(255 - 25 * k), pixels[i + 3] = 200;
    textures.push_back(backend_->CreateTexture(8, 8));
    textures.back()->Upload(8, 8, pixels.data());
  }
  RenderState blended;
  blended.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                   BlendFactor::OneMinusSrcAlpha};
  std::vector<uint8_t> pixels[2];
  int64_t draws[2] = {0, 0};
  for (int separate = 0; separate < 2; ++separate) {
    backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    const int64_t before = backend_->DrawCalls();
    // Nine textures, each on pixels of its own (boxes three pixels apart),
    // drawn in one round and again over the same pixels in the reverse
    // order: the ninth draw sends the first out, so that the second round's
    // last draw starts a draw of its own while the others join theirs.
    for (int round = 0; round < 2; ++round) {
      for (int32_t i = 0; i < 9; ++i) {
        const int32_t k = round == 0 ? i : 8 - i;
        const float x = static_cast<float>(k % 3) * 3, y = static_cast<float>(k / 3) * 3;
        backend_->Draw(PrimitiveType::Triangles, Quad(x, y, 1, 1),
                       Call(textures[static_cast<size_t>(k)].get(), blended));
        if (separate) Pixel(0, 0);
      }
    }
    pixels[separate] = backend_->ReadPixels(0, 0, 8, 8);
    draws[separate] = backend_->DrawCalls() - before;
  }
  EXPECT_EQ(pixels[0], pixels[1]);
  EXPECT_EQ(draws[0], 10);
  EXPECT_EQ(draws[1], 18);
}

// The places of the held draws are used in turn, so a frame's long run is
// held in another place than the longest run of the frames before it: it
// fits there all the same, with no room grown.
TEST_F(GlRenderBackendTest, ALongRunHeldInAnotherPlaceThanBeforeGrowsNoRoom) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  std::vector<uint8_t> pixels(8 * 8 * 4, 200);
  const std::shared_ptr<IBackendTexture> a = backend_->CreateTexture(8, 8), b = backend_->CreateTexture(8, 8);
  a->Upload(8, 8, pixels.data());
  b->Upload(8, 8, pixels.data());
  std::vector<Vertex> run;
  for (int32_t i = 0; i < 400; ++i) {
    const std::vector<Vertex> q = Quad(static_cast<float>(i % 8), static_cast<float>(i / 8 % 8), 1, 1);
    run.insert(run.end(), q.begin(), q.end());
  }
  const std::vector<Vertex> small = Quad(0, 0, 1, 1);
  // A clear issues what is held, and allocates nothing itself.
  const auto Send = [&] { backend_->Clear(false, true, false, {0, 0, 0, 0}, 1.0f, 0); };
  // The long run held first, then the two textures' short draws in the
  // first and the second place: twice, so that GL has made all it draws
  // with (its first draws compile what it runs).
  for (int round = 0; round < 2; ++round) {
    backend_->Draw(PrimitiveType::Triangles, run, Call(b.get()));
    Send();
    backend_->Draw(PrimitiveType::Triangles, small, Call(a.get()));
    backend_->Draw(PrimitiveType::Triangles, small, Call(b.get()));
    Send();
  }
  // The long run after a short draw: held in the second place.
  const uint64_t before = ardel::testing::NewCount();
  backend_->Draw(PrimitiveType::Triangles, small, Call(a.get()));
  backend_->Draw(PrimitiveType::Triangles, run, Call(b.get()));
  Send();
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
}

// While the screen is unread its draws and clears are left out and the other
// targets draw as always; the screen cannot be read until a clear of all its
// buffers, which leaves nothing of the frames before.
TEST_F(GlRenderBackendTest, AnUnreadScreenIsLeftOutUntilAWholeClearAndOtherTargetsDraw) {
  using ardel::InvalidOperationException;
  backend_->SetRenderTarget(nullptr);
  const int32_t w = backend_->ScreenWidth(), h = backend_->ScreenHeight();
  DrawCall onScreen = Call(nullptr);
  onScreen.matrix = Matrix4::Ortho(0, static_cast<float>(w), 0, static_cast<float>(h));
  const auto left = Quad(0, 0, static_cast<float>(w) / 2, static_cast<float>(h), 1, 0, 0);
  const auto right = Quad(static_cast<float>(w) / 2, 0, static_cast<float>(w) / 2, static_cast<float>(h), 0, 1, 0);
  auto at = [&](const std::vector<uint8_t>& screen, int32_t x) {
    const std::size_t i = (static_cast<std::size_t>(h / 2) * w + x) * 4;
    return std::vector<uint8_t>(screen.begin() + i, screen.begin() + i + 4);
  };
  const std::vector<uint8_t> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->Draw(PrimitiveType::Triangles, left, onScreen);
  EXPECT_EQ(at(backend_->ReadScreen(), 2), red);

  // A frame nobody reads: nothing of it reaches the screen, the target draws.
  backend_->SetScreenUnread(true);
  const auto before = backend_->Covered();
  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->Draw(PrimitiveType::Triangles, right, onScreen);
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  backend_->SetRenderTarget(target_);
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 8, 8, 0, 0, 1), Call(nullptr));
  EXPECT_EQ(Pixel(4, 4), blue);
  backend_->SetRenderTarget(nullptr);
  const auto after = backend_->Covered();
  EXPECT_EQ(after.screenDraws, before.screenDraws);
  EXPECT_EQ(after.targetDraws - before.targetDraws, 1);
  EXPECT_THROW(backend_->ReadScreen(), InvalidOperationException);
  EXPECT_THROW(backend_->ReadPixels(0, 0, 1, 1), InvalidOperationException);
  EXPECT_THROW(backend_->Present(), InvalidOperationException);

  // Read again: a clear of the colour alone does not make the screen whole.
  backend_->SetScreenUnread(false);
  backend_->ClearScreen({0, 0, 0, 1}, false);
  EXPECT_THROW(backend_->ReadScreen(), InvalidOperationException);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->Draw(PrimitiveType::Triangles, right, onScreen);
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  EXPECT_EQ(at(screen, 2), black) << "the red of the frame before the unread one is cleared";
  EXPECT_EQ(at(screen, w - 2), green);
}

// A held screen is drawn only when it is read, and then with what each draw
// used at its time: a texture uploaded again, a target drawn again, a mesh
// given new data, a program and a texture freed after their draws. The
// same frame drawn straight away reads the same pixels. A frame left out
// is dropped: reading it throws until the next whole clear, after which
// nothing of it is left.
TEST_F(GlRenderBackendTest, AHeldScreenIsDrawnWhenReadWithWhatItsDrawsUsedThen) {
  using ardel::InvalidOperationException;
  backend_->SetRenderTarget(nullptr);
  const int32_t w = backend_->ScreenWidth(), h = backend_->ScreenHeight();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const std::vector<uint8_t> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255},
      white{255, 255, 255, 255}, black{0, 0, 0, 255};
  auto at = [&](const std::vector<uint8_t>& screen, float x, float y) {
    const std::size_t i = (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * 4;
    return std::vector<uint8_t>(screen.begin() + i, screen.begin() + i + 4);
  };
  // Eight columns of the screen, each drawn by one step of the frame.
  const float col = fw / 8;
  auto column = [&](int i) { return Quad(col * i, 0, col, fh); };
  auto centre = [&](int i) { return col * i + col / 2; };

  auto frame = [&] {
    DrawCall onScreen = Call(nullptr);
    onScreen.matrix = Matrix4::Ortho(0, fw, 0, fh);
    backend_->ClearScreen({0, 0, 0, 1}, true);
    // A texture drawn, then given other pixels and drawn again.
    std::shared_ptr<IBackendTexture> texture = backend_->CreateTexture(1, 1);
    texture->Upload(1, 1, red.data());
    DrawCall sampled = onScreen;
    sampled.texture = texture.get();
    backend_->Draw(PrimitiveType::Triangles, column(0), sampled);
    texture->Upload(1, 1, green.data());
    backend_->Draw(PrimitiveType::Triangles, column(1), sampled);
    // A target shown, then drawn again and shown again.
    std::shared_ptr<IRenderTarget> layer = backend_->CreateRenderTarget(4, 4, 24);
    DrawCall inLayer = Call(nullptr);
    inLayer.matrix = Matrix4::Ortho(0, 4, 0, 4);
    backend_->SetRenderTarget(layer);
    backend_->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
    backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 4, 4, 0, 0, 1), inLayer);
    backend_->SetRenderTarget(nullptr);
    DrawCall shown = onScreen;
    shown.texture = layer->Color().get();
    backend_->Draw(PrimitiveType::Triangles, column(2), shown);
    backend_->SetRenderTarget(layer);
    backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 4, 4, 1, 1, 0), inLayer);
    backend_->SetRenderTarget(nullptr);
    backend_->Draw(PrimitiveType::Triangles, column(3), shown);
    // A mesh drawn, then given another column and drawn again.
    std::shared_ptr<IBackendMesh> mesh = backend_->CreateMesh();
    const std::vector<uint32_t> indices{0, 1, 2, 3, 4, 5};
    mesh->SetData(Quad(col * 4, 0, col, fh, 1, 0, 0), indices);
    backend_->DrawMesh(*mesh, onScreen);
    mesh->SetData(Quad(col * 5, 0, col, fh, 0, 1, 0), indices);
    backend_->DrawMesh(*mesh, onScreen);
    mesh.reset();
    // A program and a texture freed after their draws.
    std::shared_ptr<IBackendProgram> other = backend_->CreateProgram(kTextured);
    std::shared_ptr<IBackendTexture> once = backend_->CreateTexture(1, 1);
    once->Upload(1, 1, blue.data());
    DrawCall freed = onScreen;
    freed.program = other.get();
    freed.texture = once.get();
    backend_->Draw(PrimitiveType::Triangles, column(6), freed);
    other.reset();
    once.reset();
    backend_->Draw(PrimitiveType::Triangles, column(7), onScreen);
  };

  frame();
  const std::vector<uint8_t> straight = backend_->ReadScreen();
  backend_->HoldScreen(true);
  frame();
  const std::vector<uint8_t> held = backend_->ReadScreen();
  EXPECT_EQ(held, straight);
  const float y = fh / 2;
  EXPECT_EQ(at(held, centre(0), y), red);
  EXPECT_EQ(at(held, centre(1), y), green);
  EXPECT_EQ(at(held, centre(2), y), blue);
  EXPECT_EQ(at(held, centre(3), y), yellow);
  EXPECT_EQ(at(held, centre(4), y), red);
  EXPECT_EQ(at(held, centre(5), y), green);
  EXPECT_EQ(at(held, centre(6), y), blue);
  EXPECT_EQ(at(held, centre(7), y), white);

  // Left out: unreadable until a whole clear, and nothing of it after one.
  frame();
  backend_->LeaveScreenOut();
  EXPECT_THROW(backend_->ReadScreen(), InvalidOperationException);
  EXPECT_THROW(backend_->Present(), InvalidOperationException);
  DrawCall onScreen = Call(nullptr);
  onScreen.matrix = Matrix4::Ortho(0, fw, 0, fh);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->Draw(PrimitiveType::Triangles, column(7), onScreen);
  const std::vector<uint8_t> next = backend_->ReadScreen();
  EXPECT_EQ(at(next, centre(0), y), black);
  EXPECT_EQ(at(next, centre(7), y), white);

  // Let go, the screen draws straight away again.
  backend_->HoldScreen(false);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->Draw(PrimitiveType::Triangles, column(0), onScreen);
  EXPECT_EQ(at(backend_->ReadScreen(), centre(0), y), white);
}

namespace {

// The back end held as a headless run that reads now and then holds it:
// each frame starts by leaving the unread screen's work out and clearing it
// whole, targets are drawn and shown on the screen, and a frame is read at
// the end.
class HeldTargetTest : public GlRenderBackendTest {
 protected:
  void SetUp() override {
    GlRenderBackendTest::SetUp();
    backend_->SetRenderTarget(nullptr);
    backend_->ClearScreen({0, 0, 0, 1}, true);
    backend_->HoldScreen(true);
  }
  void TearDown() override {
    backend_->HoldScreen(false);
    GlRenderBackendTest::TearDown();
  }
  void NextFrame() {
    backend_->LeaveScreenOut();
    backend_->ClearScreen({0, 0, 0, 1}, true);
  }
  // Clears `t` whole as the town's picture does (depth and stencil, then
  // the colour) and draws a quad over its part from `x` to `x + w`.
  void Redraw(const std::shared_ptr<IRenderTarget>& t, float x, float w, float r, float g, float b,
              const IBackendTexture* texture = nullptr) {
    backend_->SetRenderTarget(t);
    backend_->Clear(false, true, true, {0, 0, 0, 0}, 1.0f, 0);
    backend_->Clear(true, false, false, {0, 0, 0, 1}, 1.0f, 0);
    DrawOn(t, x, w, r, g, b, texture);
  }
  void DrawOn(const std::shared_ptr<IRenderTarget>& t, float x, float w, float r, float g, float b,
              const IBackendTexture* texture = nullptr) {
    backend_->SetRenderTarget(t);
    DrawCall call = Call(texture);
    call.matrix = Matrix4::Ortho(0, static_cast<float>(t->Width()), 0, static_cast<float>(t->Height()));
    backend_->Draw(PrimitiveType::Triangles, Quad(x, 0, w, static_cast<float>(t->Height()), r, g, b), call);
    backend_->SetRenderTarget(nullptr);
  }
  // Shows `t` over the screen's column `i` of eight.
  void Show(const std::shared_ptr<IRenderTarget>& t, int i) {
    backend_->SetRenderTarget(nullptr);
    const float fw = static_cast<float>(backend_->ScreenWidth()), fh = static_cast<float>(backend_->ScreenHeight());
    DrawCall call = Call(t->Color().get());
    call.matrix = Matrix4::Ortho(0, fw, 0, fh);
    backend_->Draw(PrimitiveType::Triangles, Quad(fw / 8 * i, 0, fw / 8, fh), call);
  }
  // The read screen's pixel in column `i` of eight, at `part` of its width.
  std::vector<uint8_t> At(const std::vector<uint8_t>& screen, int i, float part = 0.5f) {
    const int32_t w = backend_->ScreenWidth(), h = backend_->ScreenHeight();
    const auto x = static_cast<std::size_t>(static_cast<float>(w) / 8 * (static_cast<float>(i) + part));
    const std::size_t at = (static_cast<std::size_t>(h / 2) * w + x) * 4;
    return std::vector<uint8_t>(screen.begin() + static_cast<std::ptrdiff_t>(at),
                                screen.begin() + static_cast<std::ptrdiff_t>(at) + 4);
  }
  int64_t Issued() const { return backend_->Covered().issuedDraws; }

  const std::vector<uint8_t> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255},
      black{0, 0, 0, 255};
};

}  // namespace

// A target drawn anew in every frame and shown by the screen reaches GL only
// in the frame read: the frames before were left out with the screens that
// showed them. A target drawn on over frames without a whole clear keeps
// every frame's draws.
TEST_F(HeldTargetTest, ATargetShownByAReadScreenIsDrawnWithItsFramesSinceItsLastWholeClear) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(16, 16, 24);
  const std::shared_ptr<IRenderTarget> kept = backend_->CreateRenderTarget(16, 16, 24);
  Redraw(kept, 0, 4, 1, 0, 0);
  const int64_t issuedBefore = Issued();
  const std::vector<std::vector<uint8_t>> colours{red, green, blue, yellow};
  for (std::size_t f = 0; f < colours.size(); ++f) {
    NextFrame();
    const std::vector<uint8_t>& c = colours[f];
    Redraw(picture, 0, 16, c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    if (f > 0) DrawOn(kept, 4.0f * static_cast<float>(f), 4, c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    Show(picture, 0);
    Show(kept, 1);
  }
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  EXPECT_EQ(At(screen, 0), yellow);
  for (std::size_t f = 0; f < colours.size(); ++f) {
    EXPECT_EQ(At(screen, 1, (static_cast<float>(f) + 0.5f) / 4), colours[f]) << "the kept target's part " << f;
  }
  EXPECT_EQ(Issued() - issuedBefore, 1 + 4 + 2) << "the last frame's picture, the kept target's four parts, the screen";
  // Read again without another frame: nothing more reaches GL.
  EXPECT_EQ(backend_->ReadScreen(), screen);
  EXPECT_EQ(Issued() - issuedBefore, 7);
}

// A target drawn again while held work still shows what it held: that work
// reaches GL first, with the target's pixels of its time; the same when the
// target shown is itself shown by another target.
TEST_F(HeldTargetTest, ATargetDrawnAgainIsShownAsItWasWhereHeldWorkShowedItBefore) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(16, 16, 24);
  const std::shared_ptr<IRenderTarget> layer = backend_->CreateRenderTarget(16, 16, 24);
  NextFrame();
  Redraw(picture, 0, 16, 1, 0, 0);
  Show(picture, 0);
  Redraw(picture, 0, 16, 0, 0, 1);
  Show(picture, 1);
  DrawOn(picture, 0, 8, 0, 1, 0);  // drawn on without a clear
  Show(picture, 3);
  // The layer shown by the picture on its left half, drawn again, shown on
  // its right half.
  Redraw(layer, 0, 16, 0, 1, 0);
  Redraw(picture, 0, 8, 1, 1, 1, layer->Color().get());
  Redraw(layer, 0, 16, 1, 1, 0);
  DrawOn(picture, 8, 8, 1, 1, 1, layer->Color().get());
  Show(picture, 2);
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  EXPECT_EQ(At(screen, 0), red);
  EXPECT_EQ(At(screen, 1, 0.25f), blue);
  EXPECT_EQ(At(screen, 3, 0.25f), green);
  EXPECT_EQ(At(screen, 3, 0.75f), blue);
  EXPECT_EQ(At(screen, 2, 0.25f), green);
  EXPECT_EQ(At(screen, 2, 0.75f), yellow);
}

// A held target is read as drawn, by its pixels and its colour texture, and
// with the pictures its draws used then: a texture given other pixels after
// the draw does not change it.
TEST_F(HeldTargetTest, AHeldTargetIsReadAsDrawnWithThePicturesOfItsTime) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(8, 8, 24);
  const std::shared_ptr<IBackendTexture> texture = backend_->CreateTexture(1, 1);
  texture->Upload(1, 1, red.data());
  NextFrame();
  Redraw(picture, 0, 8, 1, 1, 1, texture.get());
  texture->Upload(1, 1, green.data());
  Show(picture, 0);
  EXPECT_EQ(At(backend_->ReadScreen(), 0), red);

  NextFrame();
  Redraw(picture, 0, 8, 1, 1, 1, texture.get());
  texture->Upload(1, 1, blue.data());
  const std::vector<uint8_t> texels = picture->Color()->ReadBack();
  EXPECT_EQ(std::vector<uint8_t>(texels.begin(), texels.begin() + 4), green);
  DrawOn(picture, 0, 4, 1, 1, 1, texture.get());
  backend_->SetRenderTarget(picture);
  EXPECT_EQ(Pixel(1, 1), blue);
  EXPECT_EQ(Pixel(6, 1), green);
  backend_->SetRenderTarget(nullptr);
}

// Only a clear of every buffer leaves a target's earlier work out: cleared
// in its colour alone, the depth its last frame wrote still hides what is
// drawn behind it.
TEST_F(HeldTargetTest, AClearOfTheColourAloneKeepsTheDepthOfTheFramesBefore) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(8, 8, 24);
  auto quad = [&](float z, float r, float g) {
    std::vector<Vertex> q = Quad(0, 0, 8, 8, r, g, 0);
    for (Vertex& v : q) v.z = z;
    backend_->SetRenderTarget(picture);
    backend_->Draw(PrimitiveType::Triangles, q, Call(nullptr));
    backend_->SetRenderTarget(nullptr);
  };
  NextFrame();
  backend_->SetRenderTarget(picture);
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  quad(-0.5f, 1, 0);  // near
  Show(picture, 0);
  NextFrame();
  backend_->SetRenderTarget(picture);
  backend_->Clear(true, false, false, {0, 0, 0, 1}, 1.0f, 0);
  quad(0.5f, 0, 1);  // behind it
  Show(picture, 0);
  EXPECT_EQ(At(backend_->ReadScreen(), 0), black);
}

// Two targets drawn from each other in every frame, as a blur passes a
// picture into a second target and back within a box: a quad over the box
// writes all of it, so the frames before are left out, while what lies
// outside the box keeps what the frames before drew there.
TEST_F(HeldTargetTest, TargetsDrawnFromEachOtherInABoxKeepWhatLiesOutsideItAndLeaveOutTheFramesBefore) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(16, 16, 24);
  const std::shared_ptr<IRenderTarget> second = backend_->CreateRenderTarget(16, 16, 24);
  RenderState plain;
  plain.depth.test = false;
  plain.depth.write = false;
  // The whole of `into` from `from`, within the left half with `inBox`.
  auto pass = [&](const std::shared_ptr<IRenderTarget>& into, const std::shared_ptr<IRenderTarget>& from, bool inBox) {
    backend_->SetRenderTarget(into);
    DrawCall call = Call(from->Color().get(), plain);
    call.matrix = Matrix4::Ortho(0, 16, 0, 16);
    if (inBox) call.scissor = {0, 0, 8, 16};
    backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 16, 16), call);
    backend_->SetRenderTarget(nullptr);
  };
  // The first frame fills the second target whole from a red picture.
  NextFrame();
  Redraw(picture, 0, 16, 1, 0, 0);
  pass(second, picture, false);
  const int64_t issuedBefore = Issued();
  const std::vector<std::vector<uint8_t>> colours{green, blue, yellow};
  for (const std::vector<uint8_t>& c : colours) {
    NextFrame();
    Redraw(picture, 0, 16, c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    pass(second, picture, true);
    pass(picture, second, true);
    Show(picture, 0);
    Show(second, 1);
  }
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  EXPECT_EQ(At(screen, 0, 0.25f), yellow);
  EXPECT_EQ(At(screen, 0, 0.75f), yellow);
  EXPECT_EQ(At(screen, 1, 0.25f), yellow);
  EXPECT_EQ(At(screen, 1, 0.75f), red) << "the first frame's pixels outside the box";
  EXPECT_EQ(Issued() - issuedBefore, 1 + 1 + 3 + 2)
      << "the first frame's red and its pass, the last frame's picture and two passes, the screen";
}

// A mesh given new data while a held draw still draws it: the held draw
// keeps the data it drew with.
TEST_F(HeldTargetTest, AMeshGivenNewDataIsDrawnWithItsOldDataWhereAHeldDrawUsedIt) {
  const std::shared_ptr<IRenderTarget> picture = backend_->CreateRenderTarget(16, 16, 24);
  const std::shared_ptr<IBackendMesh> mesh = backend_->CreateMesh();
  const std::vector<uint32_t> indices{0, 1, 2, 3, 4, 5};
  DrawCall call = Call(nullptr);
  call.matrix = Matrix4::Ortho(0, 16, 0, 16);
  NextFrame();
  Redraw(picture, 0, 0, 0, 0, 0);
  backend_->SetRenderTarget(picture);
  mesh->SetData(Quad(0, 0, 8, 16, 1, 0, 0), indices);
  backend_->DrawMesh(*mesh, call);
  mesh->SetData(Quad(8, 0, 8, 16, 0, 0, 1), indices);
  backend_->DrawMesh(*mesh, call);
  backend_->SetRenderTarget(nullptr);
  Show(picture, 0);
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  EXPECT_EQ(At(screen, 0, 0.25f), red);
  EXPECT_EQ(At(screen, 0, 0.75f), blue);
}

// Textures made into room readied for them allocate nothing, and start
// transparent black however tall (cleared in bands of rows).
TEST_F(GlRenderBackendTest, TexturesMadeIntoReadiedRoomAllocateNothingAndStartTransparentBlack) {
  {
    const std::shared_ptr<IBackendTexture> tall = backend_->CreateTexture(300, 260);
    const std::vector<uint8_t> read = tall->ReadBack();
    EXPECT_EQ(read, std::vector<uint8_t>(300 * 260 * 4, 0));
  }
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  std::vector<std::shared_ptr<IBackendTexture>> made;
  made.reserve(4);
  backend_->ReadyTextures(4);
  const uint64_t before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 4; ++i) made.push_back(backend_->CreateTexture(16 + i, 8));
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(made[static_cast<std::size_t>(i)]->Width(), 16 + i);
  EXPECT_EQ(made[0]->ReadBack(), std::vector<uint8_t>(16 * 8 * 4, 0));
}

// A program readied in a state draws for the first time into a target or the
// screen, from a texture whose sides are powers of two or not, allocating
// nothing: the driver prepared what it runs then. Unreadied, the same first
// draws allocate (the driver prepares them there and then).
TEST_F(GlRenderBackendTest, AReadiedProgramsFirstDrawsAllocateNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  RenderState blended;
  blended.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                   BlendFactor::OneMinusSrcAlpha};
  blended.depth.write = false;
  const std::shared_ptr<IRenderTarget> layer = backend_->CreateRenderTarget(64, 32, 24);
  std::vector<std::shared_ptr<IBackendTexture>> textures;
  for (const auto& [w, h] : {std::pair{64, 64}, std::pair{36, 20}}) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 180);
    textures.push_back(backend_->CreateTexture(w, h));
    textures.back()->Upload(w, h, pixels.data());
  }
  std::shared_ptr<IBackendMesh> mesh = backend_->CreateMesh();
  const std::vector<Vertex> corners{{0, 0, 0, 0, 0}, {8, 0, 0, 1, 0}, {8, 8, 0, 1, 1}, {0, 8, 0, 0, 1}};
  const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
  mesh->SetData(corners, indices);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  for (const bool readied : {false, true}) {
    for (const RenderState& state : {RenderState{}, blended}) {
      SCOPED_TRACE(::testing::Message() << (readied ? "readied " : "unreadied ") << state.Describe());
      // A program of its own, which the driver has drawn nothing with.
      ProgramSource source = kTextured;
      source.name += readied ? "/readied" : "/unreadied";
      const std::shared_ptr<IBackendProgram> program = backend_->CreateProgram(source);
      if (readied) backend_->ReadyProgram(*program, state);
      uint64_t allocated = 0;
      for (const std::shared_ptr<IRenderTarget>& target : {layer, std::shared_ptr<IRenderTarget>()}) {
        backend_->SetRenderTarget(target);
        for (const std::shared_ptr<IBackendTexture>& texture : textures) {
          DrawCall call = Call(texture.get(), state);
          call.program = program.get();
          const uint64_t before = ardel::testing::NewCount();
          backend_->DrawMesh(*mesh, call);
          allocated += ardel::testing::NewCount() - before;
        }
      }
      if (readied) {
        EXPECT_EQ(allocated, 0u);
      } else {
        EXPECT_GT(allocated, 0u);
      }
    }
  }
}

// Readying draws into the back end's own target: the screen and the current
// target keep their pixels, the draw counts stay, and the next draw goes to
// the current target within its viewport as before.
TEST_F(GlRenderBackendTest, ReadyingAProgramChangesNoPixelTargetOrViewport) {
  std::vector<uint8_t> white(8 * 8 * 4, 255);
  const std::shared_ptr<IBackendTexture> texture = backend_->CreateTexture(8, 8);
  texture->Upload(8, 8, white.data());
  backend_->ClearScreen({0, 0.5f, 0, 1}, true);
  backend_->Clear(true, true, true, {0, 0, 1, 1}, 1.0f, 0);
  backend_->SetViewport(2, 2, 4, 4);
  const std::vector<uint8_t> screen = backend_->ReadScreen(), layer = backend_->ReadPixels(0, 0, 8, 8);
  const int64_t draws = backend_->DrawCalls();
  const ardel::platform::GlRenderBackend::Coverage covered = backend_->Covered();
  RenderState blended;
  blended.blend = {true, BlendFactor::One, BlendFactor::One, BlendFactor::One, BlendFactor::One};
  for (const RenderState& state : {RenderState{}, blended}) backend_->ReadyProgram(*program_, state);
  EXPECT_EQ(backend_->ReadScreen(), screen);
  EXPECT_EQ(backend_->ReadPixels(0, 0, 8, 8), layer);
  EXPECT_EQ(backend_->DrawCalls(), draws);
  EXPECT_EQ(backend_->Covered().targetDraws, covered.targetDraws);
  EXPECT_EQ(backend_->Covered().screenDraws, covered.screenDraws);
  const std::vector<uint8_t> blue{0, 0, 255, 255}, whitePixel{255, 255, 255, 255};
  backend_->Draw(PrimitiveType::Triangles, Quad(0, 0, 8, 8), Call(texture.get()));
  EXPECT_EQ(Pixel(3, 3), whitePixel);
  EXPECT_EQ(Pixel(0, 0), blue);
  EXPECT_EQ(Pixel(7, 7), blue);
  EXPECT_EQ(backend_->ReadScreen(), screen);
}
