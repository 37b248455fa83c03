// Shapes drawn through the screen context's render modes and clip on
// llvmpipe, into a 32 x 32 target with depth and stencil, read at pixel
// centres: weighted add in one and two passes, subtract, the clip rectangle
// in the stencil, and a clip wholly outside the target.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "tests/platform/gl/GlBackendFixture.h"

namespace shape_pixel_test {

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

struct Display32 : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return 32; }
  int32_t HeightPixels() override { return 32; }
};

class ShapePixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    target_ = std::make_shared<RenderTexture>(32, 32, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
  }
  void TearDown() override {
    g_.reset();
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  void Fill(int32_t grey) {
    const float v = static_cast<float>(grey) / 255.0f;
    RenderBackend::Current()->Clear(true, true, true, {v, v, v, 1}, 1.0f, 0);
  }
  // Red of the pixel at (x, y), rows counted from the top.
  int32_t Red(int32_t x, int32_t y) {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(0, 0, 32, 32);
    return px[static_cast<size_t>(((31 - y) * 32 + x) * 4)];
  }
  ScopedService<stage::native::DisplaySizeServices> display_{std::make_shared<Display32>()};
  std::shared_ptr<RenderTexture> target_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(ShapePixelTest, RenderModesWeightSourceAndTarget) {
  struct Case {
    int32_t op, src, dst, under, colour, expected;
  } cases[] = {
      {Graphics::OP_ADD, 128, 128, 0, 255, 128},
      {Graphics::OP_ADD, 200, 200, 100, 100, 157},
      {Graphics::OP_SUB, 255, 255, 200, 50, 150},
  };
  for (const Case& c : cases) {
    Fill(c.under);
    g_->ResetRender();
    g_->SetRenderMode(c.op, c.src, c.dst);
    g_->SetColor(Graphics::GetColorOfRGB(c.colour, c.colour, c.colour));
    g_->FillRect(0, 0, 32, 32);
    EXPECT_NEAR(Red(16, 16), c.expected, 1) << c.op << " " << c.src << " " << c.dst;
  }
}

TEST_F(ShapePixelTest, ClipRectangleLimitsTheFillAndIsWrittenOnce) {
  Fill(0);
  g_->SetColor(Graphics::WHITE);
  g_->SetClip(8, 8, 16, 16);
  const int32_t writes = g_->ClipWrites();
  g_->FillRect(0, 0, 32, 32);
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(g_->ClipWrites(), writes + 1);
  for (int32_t i : {7, 8, 23, 24}) {
    const bool inside = i >= 8 && i <= 23;
    EXPECT_EQ(Red(i, 16), inside ? 255 : 0) << i;
    EXPECT_EQ(Red(16, i), inside ? 255 : 0) << i;
  }
  Fill(0);
  g_->ResetRender();
  g_->SetColor(Graphics::WHITE);
  g_->SetClip(40, 40, 10, 10);
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(Red(16, 16), 0);
  EXPECT_EQ(Red(31, 31), 0);
}

TEST_F(ShapePixelTest, FigureClipShowsOnlyItsFigures) {
  Fill(0);
  g_->SetColor(Graphics::WHITE);
  g_->SetFigureClipBegin(true);
  g_->FillRect(0, 0, 8, 8);  // the visible area
  g_->SetFigureClipEnd();
  g_->FillRect(0, 0, 32, 32);
  EXPECT_EQ(Red(4, 4), 255);
  EXPECT_EQ(Red(16, 16), 0);
  g_->ClearFigureClip();
  g_->FillRect(0, 0, 32, 32);  // the clip rectangle (the whole target) again
  EXPECT_EQ(Red(16, 16), 255);
}

}  // namespace shape_pixel_test
