// Seb records drawn through the screen context on llvmpipe into a 32 x 32
// target, read at pixel centres: a picture of four coloured quarters drawn
// plain and mirrored each way, and a translucent filled rectangle.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/platform/gl/GlBackendFixture.h"

namespace seb_pixel_test {

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;
using ardel::stage::ui::testing::Key;
using ardel::stage::ui::testing::SebOf;

namespace {

// Reports the same size as the render target. The fixture installs it through a member
// initialiser, so it is already in place when SetUp builds the Graphics.
struct Display32 : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return 32; }
  int32_t HeightPixels() override { return 32; }
};

// Alpha sits in the top byte, the layout Pixel() returns, so expected and read colours compare
// directly.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

class SebPixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    target_ = std::make_shared<RenderTexture>(32, 32, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
    RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
  }
  void TearDown() override {
    // The context goes first, while the back end is still installed; the back end is removed last
    // because unbinding the target goes through RenderBackend::Current().
    g_.reset();
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  // The pixel at (x, y), rows counted from the top, as opaque RGB.
  uint32_t Pixel(int32_t x, int32_t y) {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(0, 0, 32, 32);
    // ReadPixels returns the bottom row first, hence 31 - y: (10, 10) lies in row 21, at byte (21
    // * 32 + 10) * 4 = 2728. The alpha read back is dropped and replaced by 0xFF, so a comparison
    // says nothing about the target's alpha.
    const std::size_t at = static_cast<std::size_t>(((31 - y) * 32 + x) * 4);
    return 0xFF000000u | static_cast<uint32_t>(px[at]) << 16 | static_cast<uint32_t>(px[at + 1]) << 8 | px[at + 2];
  }
  // 16 × 16: red top-left, green top-right, blue bottom-left, white bottom-right.
  static std::shared_ptr<Image> Quarters() {
    auto picture = Image::CreateImage(16, 16, Image::Format::ARGB32, Image::Filter::Point);
    Array<int32_t> argb(256);
    for (int32_t y = 0; y < 16; ++y) {
      for (int32_t x = 0; x < 16; ++x) {
        argb[y * 16 + x] = static_cast<int32_t>(y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
      }
    }
    picture->SetARGBPixels(0, 0, 16, 16, argb, 0);
    return picture;
  }
  ScopedService<stage::native::DisplaySizeServices> display_{std::make_shared<Display32>()};
  std::shared_ptr<RenderTexture> target_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(SebPixelTest, PicturesDrawUprightAndMirrored) {
  Seb::ImageTable table{Quarters()};
  struct Case {
    // Bit 0 swaps left and right, bit 1 top and bottom. With both set (3) each corner shows the
    // one diagonally opposite, so the top left reads white and the bottom left green.
    int32_t flags;
    uint32_t topLeft, topRight, bottomLeft;
  } cases[] = {
      {0, kRed, kGreen, kBlue},
      {1, kGreen, kRed, kWhite},  // left to right
      {2, kBlue, kWhite, kRed},   // top to bottom
      {3, kWhite, kBlue, kGreen},
  };
  for (const Case& c : cases) {
    // Each case starts from black, so no quarter drawn by the case before can satisfy its checks.
    RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    g_->ResetRender();
    // The picture covers pixels 8 to 23 both ways and its quarters meet at 16, so samples at 10
    // and 21 fall well inside a quarter, while (4, 4) must stay the clear's black.
    Seb seb(
        SebOf(1, {{Key{.frame = 0, .tex = 0, .x = 8, .y = 8, .u = 0, .v = 0, .w = 16, .h = 16, .flags = c.flags}}}));
    seb.DrawFrame(*g_, 0, 0, &table, 0, -1);
    EXPECT_EQ(Pixel(10, 10), c.topLeft) << c.flags;
    EXPECT_EQ(Pixel(21, 10), c.topRight) << c.flags;
    EXPECT_EQ(Pixel(10, 21), c.bottomLeft) << c.flags;
    EXPECT_EQ(Pixel(4, 4), 0xFF000000u) << c.flags;
    // A mirrored record must not leave the context flipped for whatever is drawn next.
    EXPECT_EQ(g_->FlipMode(), 0);
  }
}

TEST_F(SebPixelTest, TranslucentRectangleBlendsWithItsAlpha) {
  Seb seb(SebOf(
      1,
      {{Key{.frame = 0, .tex = Seb::TEXID_FRECT, .x = 0, .y = 0, .w = 32, .h = 32, .blend = 1, .argb = 0x80FF0000u}}}));
  // The rectangle takes no picture, so no image table is passed. Alpha 0x80 is 128 / 255, and red
  // 255 at that weight over black gives 128; green and blue stay exactly 0.
  seb.DrawFrame(*g_, 0, 0, nullptr, 0, -1);
  const uint32_t p = Pixel(16, 16);
  EXPECT_NEAR(static_cast<int32_t>((p >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(p & 0xFFFF, 0u);
}

}  // namespace seb_pixel_test
