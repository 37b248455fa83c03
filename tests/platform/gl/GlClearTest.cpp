// The GL back end's clears on llvmpipe: the back end keeps what each target's
// buffers hold and leaves out pixels that already hold a clear's value (it
// clears only around what draws wrote, or nothing when nothing was written).
// Whatever the draws before, a clear leaves every pixel of its buffers at
// its value, which a probe drawn over the whole target shows: through a
// depth test that passes only on cleared depth, or a stencil test that
// passes only on the cleared value. The box of changed colour that the blur
// relies on holds every pixel a draw changed.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <functional>
#include <vector>

#include "framework/graphics/backend/Matrix4.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel::stage::ui::backend;

namespace gl_clear_test {
namespace {

constexpr int32_t kSide = 64;

const ProgramSource kFlat{"test/flat", VERTEX_PROGRAM_WITH_COLOUR, R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)"};

// Two triangles over (x, y) to (x + w, y + h) at depth z, in the given colour.
std::vector<Vertex> Quad(float x, float y, float w, float h, float z, float r, float g, float b) {
  const Vertex v0{x, y, z, 0, 0, r, g, b, 1}, v1{x + w, y, z, 1, 0, r, g, b, 1}, v2{x + w, y + h, z, 1, 1, r, g, b, 1},
      v3{x, y + h, z, 0, 1, r, g, b, 1};
  return {v0, v1, v2, v0, v2, v3};
}

RenderState DepthWriting() {
  RenderState s;
  s.depth = {true, CompareFunction::Always, true};
  return s;
}

RenderState StencilMarking(int32_t mark) {
  RenderState s;
  s.depth.write = false;
  s.stencil = {true, CompareFunction::Always, mark, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Keep};
  return s;
}

class GlClearTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    backend_ = ardel::test::SharedGlBackend();
    program_ = backend_->CreateProgram(kFlat);
    target_ = backend_->CreateRenderTarget(kSide, kSide, 24);
    backend_->SetRenderTarget(target_);
  }
  void TearDown() override { backend_->SetRenderTarget(nullptr); }

  void Draw(const std::vector<Vertex>& vertices, const RenderState& state, const Matrix4& matrix,
            PrimitiveType type = PrimitiveType::Triangles) {
    DrawCall call;
    call.program = program_.get();
    call.state = state;
    call.matrix = matrix;
    backend_->Draw(type, vertices, call);
  }
  void Draw(const std::vector<Vertex>& vertices, const RenderState& state) {
    Draw(vertices, state, Matrix4::Ortho(0, kSide, 0, kSide));
  }
  // Black over the whole target, then green where `state`'s tests pass; the
  // pixels that did not turn green.
  int32_t NotReachedByProbe(RenderState state) {
    backend_->SetViewport(0, 0, kSide, kSide);
    RenderState black;
    black.depth = {false, CompareFunction::Always, false};
    Draw(Quad(0, 0, kSide, kSide, 0, 0, 0, 0), black);
    state.depth.write = false;
    Draw(Quad(0, 0, kSide, kSide, 0, 0, 1, 0), state);
    return NotOfColour({0, 255, 0, 255});
  }
  int32_t NotOfColour(const std::vector<uint8_t>& rgba) {
    const std::vector<uint8_t> px = backend_->ReadPixels(0, 0, kSide, kSide);
    int32_t off = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
      off += !std::equal(rgba.begin(), rgba.end(), px.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return off;
  }

  std::shared_ptr<ardel::platform::GlRenderBackend> backend_;
  std::shared_ptr<IBackendProgram> program_;
  std::shared_ptr<IRenderTarget> target_;
};

// Passes only where the depth holds the cleared 1 (the probe stands at 0.5
// in window depth, behind the near draws at -0.5 in clip depth).
RenderState DepthProbe() {
  RenderState s;
  s.depth = {true, CompareFunction::Less, false};
  return s;
}

RenderState StencilProbe(int32_t value) {
  RenderState s;
  s.stencil = {true, CompareFunction::Equal, value, 0xFF, 0x00};
  return s;
}

}  // namespace

TEST_F(GlClearTest, EveryPixelTakesTheClearsValueWhateverWasDrawnBefore) {
  const Matrix4 pixels = Matrix4::Ortho(0, kSide, 0, kSide);
  // Scaled by a half and moved, so the quad's pixels are not its vertices'.
  const Matrix4 moved = pixels * Matrix4{{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 17.25f, 3.5f, 0, 1}};
  struct Case {
    const char* what;
    std::function<void()> draw;
    bool depth;  // cleared and probed: depth, else stencil
  } cases[] = {
      {"a small quad's depth at a fraction of a pixel",
       [&] { Draw(Quad(3.4f, 7.7f, 5.2f, 4.1f, -0.5f, 1, 0, 0), DepthWriting()); }, true},
      {"a moved and scaled quad's depth", [&] { Draw(Quad(10, 10, 9, 9, -0.5f, 1, 0, 0), DepthWriting(), moved); },
       true},
      {"depth drawn in a viewport off the origin",
       [&] {
         backend_->SetViewport(40, 30, 16, 16);
         Draw(Quad(0, 0, kSide, kSide, -0.5f, 1, 0, 0), DepthWriting());
       },
       true},
      {"depth over most of the target", [&] { Draw(Quad(1, 1, 60, 61, -0.5f, 1, 0, 0), DepthWriting()); }, true},
      {"depth written with the colour masked",
       [&] {
         RenderState s = DepthWriting();
         s.colorMask = {false, false, false, false};
         Draw(Quad(50, 2, 6, 6, -0.5f, 1, 0, 0), s);
       },
       true},
      {"a mesh's depth",
       [&] {
         std::shared_ptr<IBackendMesh> mesh = backend_->CreateMesh();
         mesh->SetData(Quad(30, 40, 3, 3, -0.5f, 1, 0, 0), std::vector<uint32_t>{0, 1, 2, 3, 4, 5});
         DrawCall call;
         call.program = program_.get();
         call.state = DepthWriting();
         call.matrix = pixels;
         backend_->DrawMesh(*mesh, call);
       },
       true},
      {"a stencil mark of a line",
       [&] {
         Draw({{5, 60.5f, 0, 0, 0, 1, 1, 1, 1}, {20, 60.5f, 0, 0, 0, 1, 1, 1, 1}}, StencilMarking(1), pixels,
              PrimitiveType::Lines);
       },
       false},
      {"a stencil mark of a small quad", [&] { Draw(Quad(44, 44, 2, 2, 0, 1, 1, 1), StencilMarking(1)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend_->SetRenderTarget(target_);
    backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    ASSERT_EQ(NotReachedByProbe(c.depth ? DepthProbe() : StencilProbe(0)), 0) << "before";
    c.draw();
    ASSERT_GT(NotReachedByProbe(c.depth ? DepthProbe() : StencilProbe(0)), 0) << "the draw wrote nothing";
    backend_->Clear(true, c.depth, !c.depth, {0, 0, 0, 1}, 1.0f, 0);
    EXPECT_EQ(NotOfColour({0, 0, 0, 255}), 0) << "the colour cleared";
    EXPECT_EQ(NotReachedByProbe(c.depth ? DepthProbe() : StencilProbe(0)), 0) << "the buffer cleared";
  }
}

TEST_F(GlClearTest, AClearLeftOutOrToAnotherValueStillHoldsItsValue) {
  // Twice to one value with nothing written between: the second is left out,
  // and the buffers still hold the value.
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 3);
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 3);
  EXPECT_EQ(NotReachedByProbe(StencilProbe(3)), 0);
  // A draw that writes neither depth nor stencil leaves both clear.
  RenderState colourOnly;
  colourOnly.depth.write = false;
  Draw(Quad(0, 0, 8, 8, -0.5f, 1, 0, 0), colourOnly);
  backend_->Clear(false, true, true, {0, 0, 0, 1}, 1.0f, 3);
  EXPECT_EQ(NotReachedByProbe(DepthProbe()), 0);
  // Another value reaches every pixel, also those no draw wrote.
  Draw(Quad(2, 2, 3, 3, 0, 1, 1, 1), StencilMarking(1));
  backend_->Clear(false, false, true, {0, 0, 0, 1}, 1.0f, 7);
  EXPECT_EQ(NotReachedByProbe(StencilProbe(7)), 0);
}

TEST_F(GlClearTest, PixelsWrittenBehindTheBackEndsBackAreCleared) {
  // An upload into the target's colour texture.
  backend_->Clear(true, false, false, {1, 0, 0, 1}, 1.0f, 0);
  const std::vector<uint8_t> white(kSide * kSide * 4, 255);
  target_->Color()->Upload(kSide, kSide, white.data());
  EXPECT_EQ(backend_->ChangedColour(target_), (std::array<int32_t, 4>{0, 0, kSide, kSide}));
  backend_->Clear(true, false, false, {1, 0, 0, 1}, 1.0f, 0);
  EXPECT_EQ(NotOfColour({255, 0, 0, 255}), 0);
  // GL drawn directly into the screen once it is bound for that.
  backend_->SetRenderTarget(nullptr);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  backend_->BindScreen();
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  backend_->ClearScreen({0, 0, 0, 1}, true);
  const std::vector<uint8_t> screen = backend_->ReadScreen();
  int32_t green = 0;
  for (std::size_t i = 0; i < screen.size(); i += 4) green += screen[i + 1] != 0;
  EXPECT_EQ(green, 0);
}

TEST_F(GlClearTest, TheChangedColourHoldsEveryPixelTheDrawsChanged) {
  backend_->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
  EXPECT_EQ(backend_->ChangedColour(target_), (std::array<int32_t, 4>{0, 0, 0, 0}));
  Draw(Quad(10.5f, 20.25f, 5, 3, 0, 1, 1, 1), RenderState{});
  Draw(Quad(40, 8, 2, 2, 0, 1, 1, 1), RenderState{});
  const std::array<int32_t, 4> box = backend_->ChangedColour(target_);
  // Each pixel the draws changed lies inside the box, and the box stays
  // within a pixel or two of them.
  const std::vector<uint8_t> px = backend_->ReadPixels(0, 0, kSide, kSide);
  int32_t changed = 0, outside = 0;
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      if (px[static_cast<std::size_t>((y * kSide + x) * 4)] == 0) continue;
      ++changed;
      outside += x < box[0] || y < box[1] || x >= box[0] + box[2] || y >= box[1] + box[3];
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_GE(box[0], 8);
  EXPECT_GE(box[1], 6);
  EXPECT_LE(box[0] + box[2], 44);
  EXPECT_LE(box[1] + box[3], 26);
  // The screen, once drawn into with GL directly, is not known.
  backend_->BindScreen();
  EXPECT_EQ(backend_->ChangedColour(nullptr),
            (std::array<int32_t, 4>{0, 0, backend_->ScreenWidth(), backend_->ScreenHeight()}));
}

}  // namespace gl_clear_test
