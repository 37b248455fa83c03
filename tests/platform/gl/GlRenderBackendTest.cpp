// The GL back end on llvmpipe: a texture drawn 1:1 into a render target reads
// back unchanged, the blend table reaches glBlendFuncSeparate and
// glBlendEquationSeparate, the stencil and colour mask work, meshes draw, and
// a program that does not build names itself.
#include <gtest/gtest.h>

#include <vector>

#include "framework/io/services/IGraphicsDevice.h"
#include "framework/graphics/backend/Matrix4.h"
#include "tests/platform/gl/GlBackendFixture.h"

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
      {"S*a + T", {true, BlendFactor::SrcAlpha, BlendFactor::One, BlendFactor::SrcAlpha, BlendFactor::One},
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
  const std::vector<Vertex> corners{{0, 0, 0, 0, 0, 0, 0, 1, 1}, {8, 0, 0, 1, 0, 0, 0, 1, 1},
                                    {8, 8, 0, 1, 1, 0, 0, 1, 1}, {0, 8, 0, 0, 1, 0, 0, 1, 1}};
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
