// What the screen context draws inside a GL batch, read back on llvmpipe from
// a 32 x 32 target with depth and stencil: shapes in every kind of render
// mode over a solid background, fill areas with the pictures drawn inside
// them, a nine-slice frame, explicit depths, clips that change within a
// frame (each clip's stencil replaces the last one's), the clear's colour
// rule, and the depth and stencil a clear leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/PixelMatrix.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

struct Display32 : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return 32; }
  int32_t HeightPixels() override { return 32; }
};

struct Rgb {
  int32_t r = 0, g = 0, b = 0;
};

class GLBatchPixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    target_ = std::make_shared<RenderTexture>(32, 32, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    Graphics::SetImageExpand(0);
  }
  void TearDown() override {
    g_.reset();
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  void Background(int32_t r, int32_t g, int32_t b) {
    RenderBackend::Current()->Clear(true, true, true, {r / 255.0f, g / 255.0f, b / 255.0f, 1}, 1.0f, 0);
  }
  // The pixel at (x, y), rows counted from the top.
  Rgb At(int32_t x, int32_t y) {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(0, 0, 32, 32);
    const size_t at = static_cast<size_t>(((31 - y) * 32 + x) * 4);
    return {px[at], px[at + 1], px[at + 2]};
  }
  static std::shared_ptr<Image> Solid(int32_t w, int32_t h, uint32_t argb) {
    auto p = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    Array<int32_t> px(w * h);
    for (int32_t i = 0; i < w * h; ++i) px[i] = static_cast<int32_t>(argb);
    p->SetARGBPixels(0, 0, w, h, px, 0);
    return p;
  }
  ScopedService<stage::native::DisplaySizeServices> display_{std::make_shared<Display32>()};
  std::shared_ptr<RenderTexture> target_;
  std::unique_ptr<Graphics> g_;
};

#define EXPECT_RGB_NEAR(got, er, eg, eb, tol, what)  \
  do {                                               \
    const Rgb g__ = (got);                           \
    EXPECT_NEAR(g__.r, (er), (tol)) << what << " r"; \
    EXPECT_NEAR(g__.g, (eg), (tol)) << what << " g"; \
    EXPECT_NEAR(g__.b, (eb), (tol)) << what << " b"; \
  } while (0)

}  // namespace

// Each pass of a mode weights the target by its destination factor and adds
// (or takes away) the source by its own; the read-back is the passes applied
// in turn, within one step per channel and pass.
TEST_F(GLBatchPixelTest, ShapesInEveryRenderModeBlendOverTheBackground) {
  struct Case {
    const char* name;
    int32_t op, src, dst;
    int32_t passes;
  } cases[] = {
      {"replace", Graphics::OP_REPL, 255, 0, 1},
      {"replace at half colour", Graphics::OP_REPL, 128, 0, 1},
      {"alpha blend", Graphics::OP_ADD, 128, 127, 1},
      {"weighted add", Graphics::OP_ADD, 200, 200, 2},
      {"add over kept target", Graphics::OP_ADD, 100, 255, 1},
      {"subtract", Graphics::OP_SUB, 255, 255, 1},
      {"weighted subtract", Graphics::OP_SUB, 50, 200, 2},
  };
  const float under = 100, colour = 150;
  for (const Case& c : cases) {
    Background(100, 100, 100);
    g_->ResetRender();
    g_->BeginGLRender(false);
    g_->SetRenderMode(c.op, c.src, c.dst);
    const float stored = static_cast<float>(g_->GetRenderModeDstRatio());
    g_->SetColor(Graphics::GetColorOfRGB(150, 150, 150));
    g_->FillRect(4, 4, 24, 24);
    g_->EndGLRender(true);
    float want = under;
    const float s = static_cast<float>(c.src) / 255.0f, d = stored / 255.0f;
    if (c.op == Graphics::OP_REPL) {
      want = colour * s;
    } else if (c.src + stored == 255) {
      want = c.op == Graphics::OP_ADD ? colour * s + under * (1 - s) : under - colour * s;
    } else {
      if (stored < 255) want = want * d;
      if (c.src >= 1) want = c.op == Graphics::OP_ADD ? want + colour * s : want - colour * s;
    }
    want = std::fmax(0.0f, std::fmin(255.0f, want));
    EXPECT_RGB_NEAR(At(16, 16), want, want, want, c.passes, c.name);
    EXPECT_RGB_NEAR(At(1, 1), 100, 100, 100, 0, c.name << " outside");
  }
}

TEST_F(GLBatchPixelTest, PicturesDrawnInsideAFillAreaShow) {
  Background(0, 0, 255);
  auto red = Solid(8, 8, 0xFFFF0000u);
  g_->BeginGLRender(false);
  g_->BeginFill();
  g_->SetColor(Graphics::GetColorOfRGB(0, 255, 0));
  g_->FillRect(0, 0, 16, 32);
  g_->DrawImage(red, 20, 4);
  g_->EndFill();
  g_->EndGLRender(true);
  EXPECT_RGB_NEAR(At(8, 16), 0, 255, 0, 0, "fill");
  EXPECT_RGB_NEAR(At(24, 8), 255, 0, 0, 0, "picture");
  EXPECT_RGB_NEAR(At(24, 20), 0, 0, 255, 0, "background");
}

// A 6 x 6 frame picture of a 2-pixel red border round a green centre,
// stretched to 24 x 24 as nine slices: the border keeps its 2 pixels.
TEST_F(GLBatchPixelTest, ANineSliceFrameKeepsItsBorderWidth) {
  Background(0, 0, 0);
  auto frame = Image::CreateImage(6, 6, Image::Format::ARGB32, Image::Filter::Point);
  Array<int32_t> px(36);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      const bool border = x < 2 || x > 3 || y < 2 || y > 3;
      px[y * 6 + x] = static_cast<int32_t>(border ? 0xFFFF0000u : 0xFF00FF00u);
    }
  frame->SetARGBPixels(0, 0, 6, 6, px, 0);
  // The pieces as the screen runtime draws them: corners at their size, edges
  // and centre stretched, all inside one fill area.
  const float xs[3] = {4, 6, 26}, ws[3] = {2, 20, 2}, us[3] = {0, 2, 4};
  g_->BeginFill();
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t col = 0; col < 3; ++col)
      g_->DrawScaledImage(frame, xs[col], xs[row], ws[col], ws[row], us[col], us[row], 2, 2);
  g_->EndFill();
  EXPECT_RGB_NEAR(At(2, 16), 0, 0, 0, 0, "outside");
  EXPECT_RGB_NEAR(At(4, 16), 255, 0, 0, 0, "left border");
  EXPECT_RGB_NEAR(At(5, 16), 255, 0, 0, 0, "left border, inner column");
  EXPECT_RGB_NEAR(At(6, 16), 0, 255, 0, 0, "centre");
  EXPECT_RGB_NEAR(At(16, 16), 0, 255, 0, 0, "middle");
  EXPECT_RGB_NEAR(At(26, 16), 255, 0, 0, 0, "right border");
  EXPECT_RGB_NEAR(At(16, 4), 255, 0, 0, 0, "top border");
  EXPECT_RGB_NEAR(At(16, 27), 255, 0, 0, 0, "bottom border");
}

// Clip the left half and fill red, then the right half and fill blue: the
// second clip's stencil is written over a cleared one.
TEST_F(GLBatchPixelTest, ASecondClipReplacesTheFirstOnesStencil) {
  struct Case {
    const char* name;
    bool batch;
  } cases[] = {{"immediate", false}, {"batched", true}};
  for (const Case& c : cases) {
    Background(0, 0, 0);
    g_->ResetRender();
    if (c.batch) g_->BeginGLRender(true);
    g_->SetClip(0, 0, 16, 32);
    g_->SetColor(Graphics::RED);
    g_->FillRect(0, 0, 32, 32);
    g_->SetClip(16, 0, 16, 32);
    g_->SetColor(Graphics::BLUE);
    g_->FillRect(0, 0, 32, 32);
    if (c.batch) g_->EndGLRender(true);
    const int32_t columns[4] = {4, 12, 20, 28};
    const Rgb want[4] = {{255, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 0, 255}};
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_RGB_NEAR(At(columns[i], 16), want[i].r, want[i].g, want[i].b, 0, c.name << " column " << i);
  }
}

// Depth-sorted drawing: a larger depth is nearer, so a picture drawn later
// with a smaller depth stays behind the one drawn first; the depth offset
// moves both.
TEST_F(GLBatchPixelTest, ExplicitDepthsOrderPicturesInTheBatch) {
  struct Case {
    const char* name;
    float first, second, offset;
    Rgb overlap;
  } cases[] = {
      {"later and smaller: covered", 5, 2, 0, {255, 0, 0}},
      {"later and larger: in front", 2, 5, 0, {0, 0, 255}},
      {"an offset keeps the order", 1.5f, 1, 10, {255, 0, 0}},
  };
  auto red = Solid(16, 16, 0xFFFF0000u), blue = Solid(16, 16, 0xFF0000FFu);
  for (const Case& c : cases) {
    Background(0, 0, 0);
    g_->ResetRender();
    g_->BeginGLRender(false);
    g_->PushDepthOffset(c.offset);
    g_->SetDepth(c.first);
    g_->DrawImage(red, 4, 4);
    g_->SetDepth(c.second);
    g_->DrawImage(blue, 12, 12);
    g_->PopDepthOffset();
    g_->EndGLRender(true);
    EXPECT_RGB_NEAR(At(8, 8), 255, 0, 0, 0, c.name << ": first alone");
    EXPECT_RGB_NEAR(At(24, 24), 0, 0, 255, 0, c.name << ": second alone");
    EXPECT_RGB_NEAR(At(16, 16), c.overlap.r, c.overlap.g, c.overlap.b, 0, c.name << ": overlap");
  }
}

// The clear's colour -1 is opaque black (callers pass it as "no colour"), so
// opaque white cannot be cleared to; any other colour clears as given.
TEST_F(GLBatchPixelTest, AClearOfColourMinusOneIsBlack) {
  struct Case {
    const char* name;
    int32_t color;
    Rgb want;
  } cases[] = {{"minus one", -1, {0, 0, 0}},
               {"white", Graphics::WHITE, {0, 0, 0}},
               {"red", Graphics::RED, {255, 0, 0}},
               {"near white", static_cast<int32_t>(0xFFFFFFFEu), {255, 255, 254}}};
  for (const Case& c : cases) {
    Background(50, 100, 150);
    g_->ResetRender();
    g_->GLClear(true, true, true, c.color);
    EXPECT_RGB_NEAR(At(16, 16), c.want.r, c.want.g, c.want.b, 0, c.name);
  }
}

// The GUI pass's clear of depth and stencil leaves the depth of its quad at
// the far end of the pixel matrix and a stencil of 0, whether the back end
// clears the whole target itself or the quad is drawn (on a target larger
// than the context): a quad at that depth still draws under "less or
// equal" and no longer under "less", and nothing marked in the stencil
// before is left.
TEST_F(GLBatchPixelTest, AClearLeavesTheDepthOfItsQuadAndAnEmptyStencil) {
  const std::shared_ptr<IBackendProgram> program = RenderBackend::Current()->CreateProgram(
      {"test/colour", VERTEX_PROGRAM_WITH_COLOUR,
       "#version 330 core\nin vec2 vTexCoord;\nin vec4 vColor;\nout vec4 fragColor;\n"
       "void main() { fragColor = vColor; }\n"});
  // A red quad over the context's 32 x 32 pixels at `z` on the pixel matrix.
  auto draw = [&](float z, RenderState state) {
    WithPixelMatrix(32, 32, [&](ImmediateMode& im) {
      im.SetPass(PassBinding{"test/colour", program, nullptr, state, {}});
      im.Begin(ImmediateMode::Mode::Quads);
      im.Color(1, 0, 0, 1);
      im.Vertex3(0, 32, z);
      im.Vertex3(32, 32, z);
      im.Vertex3(32, 0, z);
      im.Vertex3(0, 0, z);
      im.End();
    });
  };
  RenderState markStencil;
  markStencil.colorMask = {false, false, false, false};
  markStencil.stencil = {
      true, CompareFunction::Always, 1, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Keep};
  RenderState lessEqual, less, marked;
  less.depth.function = CompareFunction::Less;
  marked.depth.test = false;
  marked.stencil = {true, CompareFunction::Equal, 1, 0xFF, 0xFF};
  const std::shared_ptr<RenderTexture> larger = std::make_shared<RenderTexture>(48, 48, 24);
  struct Case {
    const char* name;
    std::shared_ptr<RenderTexture> target;
  } cases[] = {{"the whole target", target_}, {"a larger target", larger}};
  for (const Case& c : cases) {
    // (On the larger target the context draws into its bottom-left corner,
    // where the pixel is read.)
    RenderBackend::Current()->SetRenderTarget(c.target->Target());
    struct Draw {
      const char* name;
      RenderState state;
      bool drawn;
    } draws[] = {{"less or equal", lessEqual, true}, {"less", less, false}, {"marked before", marked, false}};
    for (const Draw& d : draws) {
      Background(0, 0, 255);
      draw(0, markStencil);
      g_->GLClear(true, false, true, -1);
      draw(-100, d.state);
      EXPECT_RGB_NEAR(At(16, 16), d.drawn ? 255 : 0, 0, d.drawn ? 0 : 255, 0, c.name << ", " << d.name);
    }
  }
  RenderBackend::Current()->SetRenderTarget(target_->Target());
}

// A clip over the whole context after one over its left half: the fill
// under it covers every column, whether the back end clears the whole
// target to the marked stencil or the clear and the mark are drawn (on a
// target larger than the context).
TEST_F(GLBatchPixelTest, AClipOverTheWholeContextLetsItsDrawsThroughEverywhere) {
  const std::shared_ptr<RenderTexture> larger = std::make_shared<RenderTexture>(48, 48, 24);
  struct Case {
    const char* name;
    std::shared_ptr<RenderTexture> target;
    bool batch;
  } cases[] = {{"the whole target", target_, false},
               {"the whole target, batched", target_, true},
               {"a larger target", larger, false},
               {"a larger target, batched", larger, true}};
  for (const Case& c : cases) {
    RenderBackend::Current()->SetRenderTarget(c.target->Target());
    Background(0, 0, 0);
    g_->ResetRender();
    if (c.batch) g_->BeginGLRender(true);
    g_->SetClip(0, 0, 16, 32);
    g_->SetColor(Graphics::RED);
    g_->FillRect(0, 0, 32, 32);
    g_->SetClip(0, 0, 32, 32);
    g_->SetColor(Graphics::BLUE);
    g_->FillRect(0, 0, 32, 32);
    if (c.batch) g_->EndGLRender(true);
    for (const int32_t x : {4, 12, 20, 28}) EXPECT_RGB_NEAR(At(x, 16), 0, 0, 255, 0, c.name << " column " << x);
  }
  RenderBackend::Current()->SetRenderTarget(target_->Target());
}
