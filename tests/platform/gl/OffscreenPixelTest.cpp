// An off-screen layer on llvmpipe: its dynamic pass fills the layer red, the
// composition draws the batched meshes into the layer's texture, and that
// texture drawn at (4, 4) onto a screen-sized target reads red at (5, 5).
// The blur post-pass keeps a uniformly red layer red. The display set-up's
// depth probe renders through a layer too. A kept static mesh whose picture
// has been released since (the expiry of pictures not drawn for a while)
// draws the picture again, not an empty texture. Draws joined into a longer
// run than any before take no new room.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/layer/BlurEffect.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshBuilder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/RgbaPixels.h"
#include "platform/image/StbImageCodec.h"
#include "tests/platform/gl/GlBackendFixture.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vTexCoord); }
)";

class OffscreenPixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
  }
  void TearDown() override {
    Offscreen::DisposeAll();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  static std::shared_ptr<Offscreen> RedLayer() {
    return Offscreen::CreateOffscreen(
        [](Graphics& g, Offscreen&) {
          g.FillRect(0, 0, 32, 32, Graphics::RED);
          return true;
        },
        nullptr,
        [](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
          w = 32, h = 32, f = Image::Format::ARGB32, m = Image::Filter::Point;
        },
        0, 1);
  }
  // RGBA of (x, y) of the bound target, rows from the top of a 32-high target.
  static std::array<uint8_t, 4> Pixel(int32_t x, int32_t y) {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(x, 31 - y, 1, 1);
    return {px[0], px[1], px[2], px[3]};
  }
};

}  // namespace

TEST_F(OffscreenPixelTest, LayerPaintedRedDrawsRedOnTheScreen) {
  std::shared_ptr<Offscreen> layer = RedLayer();
  layer->Render();
  IRenderBackend& be = *RenderBackend::Current();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  EXPECT_EQ(Pixel(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(31, 31), (std::array<uint8_t, 4>{255, 0, 0, 255}));

  auto screen = std::make_shared<RenderTexture>(64, 64, 24);
  be.SetRenderTarget(screen->Target());
  be.Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  auto program = be.CreateProgram({"Test/Copy", VERTEX_PROGRAM_WITH_COLOUR, kCopyFragment});
  // The layer's 32 x 32 texture at (4, 4) of a 64 x 64 screen, y up in GL.
  const float l = 4, r = 36, t = 60, b = 28;
  const std::array<Vertex, 6> quad{
      {{l, b, 0, 0, 0}, {r, b, 0, 1, 0}, {r, t, 0, 1, 1}, {l, b, 0, 0, 0}, {r, t, 0, 1, 1}, {l, t, 0, 0, 1}}};
  DrawCall call;
  call.program = program.get();
  const std::shared_ptr<IBackendTexture> texture = layer->GetImage()->GetImage()->Gpu();
  call.texture = texture.get();
  call.state.depth.test = false;
  call.matrix = Matrix4::Ortho(0, 64, 0, 64);
  be.Draw(PrimitiveType::Triangles, quad, call);
  const std::vector<uint8_t> at = be.ReadPixels(5, 63 - 5, 1, 1);
  EXPECT_EQ((std::array<uint8_t, 4>{at[0], at[1], at[2], at[3]}), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  const std::vector<uint8_t> outside = be.ReadPixels(2, 63 - 2, 1, 1);
  EXPECT_EQ(outside[0], 0);
  be.SetRenderTarget(nullptr);
}

TEST_F(OffscreenPixelTest, BlurredUniformLayerStaysRed) {
  BlurEffect::RegistShader();
  std::shared_ptr<Offscreen> layer = RedLayer();
  layer->SetBlur(true);
  layer->Render();
  IRenderBackend& be = *RenderBackend::Current();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  const std::array<uint8_t, 4> mid = Pixel(16, 16);
  EXPECT_EQ(mid[0], 255);
  EXPECT_EQ(mid[1], 0);
  be.SetRenderTarget(nullptr);
}

// The blur draws only around the box that the draws changed since the
// target's clear; outside it the target holds one colour, which a blur
// leaves as it is. So it blurs a few drawn pixels exactly as it blurs a
// target the back end knows nothing of (its pixels uploaded), byte for
// byte, for one pass and for two of wider taps, also against the edge.
TEST_F(OffscreenPixelTest, ABlurAroundTheDrawnPixelsEqualsTheBlurOfTheWholeTarget) {
  BlurEffect::RegistShader();
  IRenderBackend& be = *RenderBackend::Current();
  auto program = be.CreateProgram({"Test/Flat", VERTEX_PROGRAM_WITH_COLOUR, R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)"});
  auto quad = [](float x, float y, float w, float h, float r, float g) {
    return std::array<Vertex, 6>{{{x, y, 0, 0, 0, r, g, 0.5f, 1},
                                  {x + w, y, 0, 0, 0, r, g, 0.5f, 1},
                                  {x + w, y + h, 0, 0, 0, r, g, 0.5f, 1},
                                  {x, y, 0, 0, 0, r, g, 0.5f, 1},
                                  {x + w, y + h, 0, 0, 0, r, g, 0.5f, 1},
                                  {x, y + h, 0, 0, 0, r, g, 0.5f, 1}}};
  };
  for (const int32_t iterations : {1, 2}) {
    SCOPED_TRACE(iterations);
    RenderTexture drawn(128, 64, 24), uploaded(128, 64, 24);
    be.SetRenderTarget(drawn.Target());
    be.Clear(true, true, true, {0.1f, 0.2f, 0.3f, 0.4f}, 1.0f, 0);
    DrawCall call;
    call.program = program.get();
    call.state.depth.test = false;
    call.matrix = Matrix4::Ortho(0, 128, 0, 64);
    be.Draw(PrimitiveType::Triangles, quad(40.5f, 20, 7, 5, 1, 0), call);
    be.Draw(PrimitiveType::Triangles, quad(0, 58, 3, 6, 0, 1), call);  // at the top left corner
    const std::vector<uint8_t> before = drawn.Target()->Color()->ReadBack();
    ASSERT_LT(be.ChangedColour(drawn.Target())[2], 64) << "the back end keeps the changed box";
    be.SetRenderTarget(uploaded.Target());
    be.Clear(true, true, true, {0.1f, 0.2f, 0.3f, 0.4f}, 1.0f, 0);
    uploaded.Target()->Color()->Upload(128, 64, before.data());
    ASSERT_EQ(be.ChangedColour(uploaded.Target())[2], 128);
    for (RenderTexture* target : {&drawn, &uploaded}) {
      std::unique_ptr<BlurEffect> blur = BlurEffect::Create();
      blur->enabled = true;
      blur->iterations = iterations;
      blur->Apply(*target);
    }
    const std::vector<uint8_t> blurred = drawn.Target()->Color()->ReadBack();
    EXPECT_NE(blurred, before) << "the blur changed the drawn pixels";
    EXPECT_EQ(blurred, uploaded.Target()->Color()->ReadBack());
    // Far from the draws the clear's colour stays.
    EXPECT_EQ(blurred[(10 * 128 + 100) * 4], 26);
  }
  be.SetRenderTarget(nullptr);
}

TEST_F(OffscreenPixelTest, ProbeFindsTheLargestRenderableSize) {
  Offscreen::RESOLUTION_MAX = -1;
  const int32_t density = Offscreen::AdjustDensity(800, 600, 2);
  EXPECT_GE(Offscreen::RESOLUTION_MAX, 2048);
  RecordProperty("resolution_max", Offscreen::RESOLUTION_MAX);
  EXPECT_LE(Offscreen::RESOLUTION_MAX, RenderBackend::Current()->MaxRenderTargetSize());
  EXPECT_EQ(density, 2);
  Offscreen::RESOLUTION_MAX = -1;
}

TEST_F(OffscreenPixelTest, RenderOnceFillsThePictureFromTheLayersTop) {
  auto picture = Image::CreateImage(20, 10, Image::Format::ARGB32, Image::Filter::Point);
  Offscreen::Render(picture, [](Graphics& g, Offscreen&) {
    g.FillRect(0, 0, 20, 5, Graphics::RED);  // the picture's upper half
    g.FillRect(0, 5, 20, 5, Graphics::BLUE);
    return true;
  });
  const EngineColor top = picture->GetPixel(3, 1), bottom = picture->GetPixel(3, 8);
  EXPECT_EQ(top.r, 1.0f);
  EXPECT_EQ(top.b, 0.0f);
  EXPECT_EQ(bottom.b, 1.0f);
  EXPECT_EQ(bottom.r, 0.0f);
  EXPECT_TRUE(Offscreen::List().empty());
}

// The display set-up: 16 bits without 24-bit support or with the low-depth
// setting; otherwise what the probe reads back (llvmpipe does not keep every
// pair of successive rows apart, a GPU may), the same value in both.
TEST_F(OffscreenPixelTest, TheDisplaySetUpStoresTheDepthPrecision) {
  struct NoDepth24 : stage::native::ArdelPluginServices {
    bool SupportsDepth24() override { return false; }
  };
  struct Case {
    const char* name;
    bool supports24, lowDepthTest;
    int32_t bits;
  } cases[] = {
      {"deep buffer", true, false, 0}, {"no 24-bit support", false, false, 16}, {"low-depth setting", true, true, 16}};
  using stage::Config;
  const bool savedLow = Config::LOWDEPTH_TEST;
  ScopeExit restore{[savedLow] {
    Config::LOWDEPTH_TEST = savedLow;
    Graphics::DepthBits = 0;
    Offscreen::DepthBits = 24;
  }};
  for (const Case& c : cases) {
    ScopedService<stage::native::ArdelPluginServices> plugin{
        c.supports24 ? std::make_shared<stage::native::ArdelPluginServices>() : std::make_shared<NoDepth24>()};
    Config::LOWDEPTH_TEST = c.lowDepthTest;
    Graphics::DepthBits = 0;
    Offscreen::DepthBits = 0;
    Offscreen::SetUpDepthBits();
    if (c.bits != 0)
      EXPECT_EQ(Graphics::DepthBits, c.bits) << c.name;
    else
      EXPECT_TRUE(Graphics::DepthBits == 16 || Graphics::DepthBits == 24) << c.name;
    EXPECT_EQ(Offscreen::DepthBits, Graphics::DepthBits) << c.name;
    EXPECT_TRUE(Offscreen::List().empty()) << c.name;  // the probe's layer is gone
  }
}

TEST_F(OffscreenPixelTest, AKeptStaticMeshDrawsItsPictureAfterThePictureWasReleased) {
  auto codec = std::make_shared<ardel::platform::StbImageCodec>();
  stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec));
  ScopeExit engine{[] { stage::util::StageEngine::Install(nullptr); }};
  // A green 8 x 8 picture loaded from its file bytes, so it can be released
  // and loaded again.
  RgbaPixels green;
  green.width = 8, green.height = 8;
  green.data = ByteArray(8 * 8 * 4);
  for (int32_t i = 0; i < 8 * 8; ++i) {
    green.data[i * 4 + 1] = static_cast<int8_t>(255);
    green.data[i * 4 + 3] = static_cast<int8_t>(255);
  }
  auto picture = std::make_shared<Image>(codec->EncodePng(green), Image::Format::Default, Image::Filter::Point);
  picture->Use();
  ASSERT_TRUE(picture->GetImage());
  int32_t staticPaints = 0;
  std::shared_ptr<Offscreen> layer =
      Offscreen::CreateOffscreen([](Graphics&, Offscreen&) { return true; },
                                 [&](Graphics& g, Offscreen&) {
                                   ++staticPaints;
                                   g.DrawImage(picture, 0, 0);
                                   return true;
                                 },
                                 [](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
                                   w = 32, h = 32, f = Image::Format::ARGB32, m = Image::Filter::Point;
                                 },
                                 0, 1);
  IRenderBackend& be = *RenderBackend::Current();
  const std::array<uint8_t, 4> kGreen{0, 255, 0, 255};
  layer->Render();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  EXPECT_EQ(Pixel(2, 2), kGreen);
  be.SetRenderTarget(nullptr);
  ASSERT_EQ(staticPaints, 1);

  picture->Unuse();  // as the expiry sweep does
  ASSERT_FALSE(picture->GetImage());
  layer->Render();
  EXPECT_EQ(staticPaints, 1) << "the static pass is replayed, not painted again";
  be.SetRenderTarget(layer->Camera().Target()->Target());
  EXPECT_EQ(Pixel(2, 2), kGreen) << "the picture was bound again";
  EXPECT_EQ(Pixel(20, 20)[3], 0) << "outside the picture the layer stays clear";
  be.SetRenderTarget(nullptr);

  // The expiry sweep lets it go as well, keeping its decoded pixels and its
  // GPU texture without storage: the replay uploads them into it again.
  Image::SetSourceImageValidateFrames(10);
  ScopeExit validity{[] { Image::SetSourceImageValidateFrames(0); }};
  stage::Config::checkCount_ = picture->CheckCount() + 11;
  Image::UnuseExpirationImages();
  ASSERT_FALSE(picture->GetImage());
  be.SetRenderTarget(layer->Camera().Target()->Target());
  be.Clear(true, false, false, {0, 0, 0, 0}, 1.0f, 0);
  be.SetRenderTarget(nullptr);
  layer->Render();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  EXPECT_EQ(Pixel(2, 2), kGreen) << "the kept pixels were uploaded again";
  be.SetRenderTarget(nullptr);
  EXPECT_EQ(staticPaints, 1);
}

// A layer limited to a box of its picture draws only there (the rest keeps
// the clear's transparent black), spends its draws' pixels only there, and
// draws all of it again once the limit is lifted.
TEST_F(OffscreenPixelTest, ALayerLimitedToABoxDrawsOnlyThere) {
  std::shared_ptr<Offscreen> layer = RedLayer();
  layer->LimitDrawing(2, 3, 10, 5);
  auto& gl = *ardel::test::SharedGlBackend();
  const int64_t before = gl.Covered().targetPixels;
  const int64_t draws = gl.Covered().targetDraws;
  layer->Render();
  const int64_t spent = gl.Covered().targetPixels - before;
  EXPECT_GT(gl.Covered().targetDraws, draws);
  EXPECT_LE(spent, 50 * (gl.Covered().targetDraws - draws)) << "no draw past the box's 10 x 5 pixels";
  IRenderBackend& be = *RenderBackend::Current();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  const std::array<uint8_t, 4> red{255, 0, 0, 255}, none{0, 0, 0, 0};
  struct Case {
    int32_t x, y;
    bool inside;
  };
  for (const Case& c : {Case{2, 3, true}, Case{11, 7, true}, Case{6, 5, true}, Case{1, 3, false}, Case{12, 3, false},
                        Case{2, 2, false}, Case{2, 8, false}, Case{31, 31, false}}) {
    EXPECT_EQ(Pixel(c.x, c.y), c.inside ? red : none) << c.x << ", " << c.y;
  }
  be.SetRenderTarget(nullptr);
  layer->LimitDrawing(0, 0, -1, -1);
  layer->Render();
  be.SetRenderTarget(layer->Camera().Target()->Target());
  EXPECT_EQ(Pixel(31, 31), red);
  EXPECT_EQ(Pixel(0, 0), red);
  be.SetRenderTarget(nullptr);
}

// Fills in two render queues draw with two materials that bind alike (one
// program, no picture), so the composition joins their neighbouring draws
// into one. Their builders are made ahead with room for a number of quads,
// as a screen readies its layer before its steady frames. A frame that
// joins more of that room than any frame before it (more figures of one
// picture page come into sight) draws in room the layer already has: no
// new room for the joined mesh, and every quad of the run drawn.
TEST_F(OffscreenPixelTest, ARunJoinedLongerThanAnyBeforeDrawsInTheRoomItsBuildersHave) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  constexpr int32_t kRoom = 16;
  int32_t quads = 0;
  std::shared_ptr<Offscreen> layer = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) {
        for (int32_t queue = 0; queue < 2; ++queue) {
          g.SetRenderQueue(queue);
          for (int32_t i = 0; i < quads; ++i) g.FillRect(i * 2, queue * 2, 2, 2, Graphics::RED);
        }
        g.SetRenderQueue(0);
        return true;
      },
      nullptr,
      [](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
        w = 32, h = 32, f = Image::Format::ARGB32, m = Image::Filter::Point;
      },
      0, 1);
  layer->Render();
  ASSERT_NE(layer->DynamicGraphics(), nullptr);
  layer->DynamicGraphics()->GetMeshManager()->ReadySpareBuilders(2, kRoom);
  layer->ReadyDrawLists();
  auto& gl = *ardel::test::SharedGlBackend();
  IRenderBackend& be = *RenderBackend::Current();
  // A few frames of one quad each: the builders taken up, the joined mesh
  // what those frames joined.
  quads = 1;
  for (int32_t frame = 0; frame < 3; ++frame) layer->Render();
  // As many quads as the builders have room for, in one draw.
  quads = kRoom;
  const int64_t draws = gl.Covered().targetDraws;
  const uint64_t before = ardel::testing::NewCount();
  layer->Render();
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(gl.Covered().targetDraws - draws, 1) << "the two queues' fills joined into one draw";
  EXPECT_EQ(made, 0u) << "allocations in the frame that joined the longest run";
  be.SetRenderTarget(layer->Camera().Target()->Target());
  const std::array<uint8_t, 4> red{255, 0, 0, 255};
  const int32_t last = kRoom * 2 - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, 3}, std::pair{last, 3}}) {
    EXPECT_EQ(Pixel(x, y), red) << x << ", " << y;
  }
  EXPECT_EQ(Pixel(0, 4)[3], 0) << "below the two rows the layer stays clear";
  be.SetRenderTarget(nullptr);
}
