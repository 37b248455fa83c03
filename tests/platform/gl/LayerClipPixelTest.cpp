// A dynamic layer's context on llvmpipe, into a 32 x 32 render texture with
// depth and stencil: its clears draw the cached full-target quad, and its
// clip rectangle reaches the stencil through the layer's own batch, so a
// batched fill of the whole target colours exactly the clipped pixels.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "tests/platform/gl/GlBackendFixture.h"

namespace layer_clip_pixel_test {

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

struct Display32 : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return 32; }
  int32_t HeightPixels() override { return 32; }
};

// The layer's flush as an off-screen layer does it: end, render with the
// layer's projection (pixels, y up, depths near to far), begin again.
struct FlushingLayer : MeshOffscreen {
  Graphics* g = nullptr;
  void Flush() override {
    MeshManager& m = g->CurrentMeshManager();
    m.EndMesh();
    Matrix4 projection = Matrix4::Ortho(0, 32, 0, 32);
    projection.m[10] = 2.0f / static_cast<float>(MeshManager::DEPTH_MAX);
    projection.m[14] = -1.0f;
    m.RenderMesh(projection);
    m.BeginMesh();
  }
};

class LayerClipPixelTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    texture_ = std::make_shared<RenderTexture>(32, 32, 24);
    RenderBackend::Current()->SetRenderTarget(texture_->Target());
    camera_ = Camera{32, 32};
    g_ = std::make_unique<Graphics>(Graphics::LayerTarget{std::make_shared<Image>(texture_), &camera_, true, &layer_});
    layer_.g = g_.get();
    g_->ResetRender();
    g_->BeginMeshAll();
  }
  void TearDown() override {
    g_.reset();
    RenderBackend::Current()->SetRenderTarget(nullptr);
    texture_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }
  // Red of the pixel at (x, y), rows counted from the top.
  int32_t Red(int32_t x, int32_t y) {
    const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(0, 0, 32, 32);
    return px[static_cast<size_t>(((31 - y) * 32 + x) * 4)];
  }
  ScopedService<stage::native::DisplaySizeServices> display_{std::make_shared<Display32>()};
  std::shared_ptr<RenderTexture> texture_;
  Camera camera_;
  FlushingLayer layer_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(LayerClipPixelTest, TheClearQuadCoversTheWholeTarget) {
  RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  g_->GLClear(true, true, true, Graphics::GetColorOfRGB(200, 0, 0));
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {16, 16}})
    EXPECT_EQ(Red(x, y), 200) << x << "," << y;
}

TEST_F(LayerClipPixelTest, TheClipIsWrittenThroughTheLayersBatch) {
  RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  ASSERT_TRUE(g_->SetClipEnable(true));
  g_->SetColor(Graphics::WHITE);
  g_->SetClip(8, 8, 16, 16);
  g_->FillRect(0, 0, 32, 32);
  layer_.Flush();
  EXPECT_EQ(g_->ClipWrites(), 1);
  for (int32_t i : {7, 8, 23, 24}) {
    const bool inside = i >= 8 && i <= 23;
    EXPECT_EQ(Red(i, 16), inside ? 255 : 0) << i;
    EXPECT_EQ(Red(16, i), inside ? 255 : 0) << i;
  }
}

}  // namespace layer_clip_pixel_test
