// Pictures drawn by the screen context on llvmpipe: a 2 x 2 point-filtered
// picture drawn whole at a standard size of 8 x 8 reads back as exact 4 x 4
// texel blocks, also when the picture sits in a run-time atlas and is drawn
// from its region.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

// Matches the 8 x 8 render target, so the picture's standard size of 8 x 8 covers the whole
// target.
struct Display8 : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return 8; }
  int32_t HeightPixels() override { return 8; }
};

// ARGB values row by row from the top: red, green, then blue, yellow. No two are equal, so a
// swapped or flipped block shows up.
constexpr uint32_t kTexels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};

class GraphicsImagePixelTest : public ardel::test::GlBackendSuite {
 protected:
  // The backend goes in first because the later steps reach it through Current(). The target is
  // cleared to opaque black, which is no texel's colour, so an undrawn pixel fails the comparison.
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    target_ = std::make_shared<RenderTexture>(8, 8, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
    RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    Graphics::SetImageExpand(0);
  }
  // The backend is removed last, as unbinding the target still goes through Current(). The target
  // is unbound before the fixture drops its reference to it.
  void TearDown() override {
    g_.reset();
    ImageAtlasManager::GetInstance().Dispose();
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  static std::shared_ptr<Image> Checker() {
    auto p = Image::CreateImage(2, 2, Image::Format::ARGB32, Image::Filter::Point);
    Array<int32_t> argb(4);
    for (int32_t i = 0; i < 4; ++i) argb[i] = static_cast<int32_t>(kTexels[i]);
    p->SetARGBPixels(0, 0, 2, 2, argb, 0);
    p->SetStandardResolution(8, 8);
    return p;
  }
  // Every pixel is the texel of its 4 x 4 block.
  void ExpectBlocks() {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(0, 0, 8, 8);
    for (int32_t y = 0; y < 8; ++y) {
      for (int32_t x = 0; x < 8; ++x) {
        // Rows are read back bottom first, so y is flipped to count from the top. For x = 5, y = 2
        // the offset is (5 * 8 + 5) * 4 = 180, and the expected texel is 0 * 2 + 1, green.
        const std::size_t at = static_cast<std::size_t>(((7 - y) * 8 + x) * 4);
        // Alpha is forced to opaque, so only red, green and blue are compared.
        const uint32_t got = 0xFF000000u | px[at] << 16 | px[at + 1] << 8 | px[at + 2];
        ASSERT_EQ(got, kTexels[(y / 4) * 2 + x / 4]) << x << "," << y;
      }
    }
  }
  // As a member it is in place before SetUp runs and stays until after TearDown.
  ScopedService<stage::native::DisplaySizeServices> display_{std::make_shared<Display8>()};
  std::shared_ptr<RenderTexture> target_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(GraphicsImagePixelTest, APointFilteredPictureReadsAsExactTexelBlocks) {
  auto p = Checker();
  g_->DrawImage(p, 0, 0);
  ExpectBlocks();
}

TEST_F(GraphicsImagePixelTest, APictureInAnAtlasDrawsTheSameBlocksFromItsRegion) {
  // Packed first so that the checker's region starts away from x = 0, which is asserted below.
  // White is not a checker colour, so sampling this neighbour by mistake would fail.
  auto other = Image::CreateImage(3, 3, Image::Format::ARGB32, Image::Filter::Point);
  other->Clear(static_cast<int32_t>(0xFFFFFFFFu));
  auto p = Checker();
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, other), Image::Result::Success);
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, p), Image::Result::Success);
  ASSERT_GT(p->GetAtlasRegion()->X, 0);
  // With no image of its own left, the picture can only be drawn from the atlas.
  EXPECT_EQ(p->GetImage(), nullptr);
  g_->DrawImage(p, 0, 0);
  ExpectBlocks();
}
