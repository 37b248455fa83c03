// Pictures drawn through their generated materials on llvmpipe: a picture of
// known pixels drawn 1:1 into a render target reads back unchanged, a
// picture that shares the texture of a disposed one still draws, and the
// generated blend-colour shader tints as its name says.
#include <gtest/gtest.h>

#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

class PictureDrawTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    target_ = std::make_shared<RenderTexture>(8, 8, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
    RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
  }
  void TearDown() override {
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }

  // Draws `picture` over the whole target, one texel per pixel.
  std::shared_ptr<Material> Draw(const std::shared_ptr<Image>& picture, const DrawingState& state = {}) {
    std::shared_ptr<Material> m =
        MaterialManager::GetInstance().GetMaterial(state, picture, {}, 1.0f, false, -1, false, false, false);
    ImmediateMode& im = ImmediateMode::Instance();
    im.Viewport(0, 0, 8, 8);
    im.LoadPixelMatrix();
    EXPECT_TRUE(m->SetPass(0));
    im.Begin(ImmediateMode::Mode::Quads);
    im.TexCoord(0, 0);
    im.Vertex3(0, 0, 0);
    im.TexCoord(1, 0);
    im.Vertex3(8, 0, 0);
    im.TexCoord(1, 1);
    im.Vertex3(8, 8, 0);
    im.TexCoord(0, 1);
    im.Vertex3(0, 8, 0);
    im.End();
    return m;
  }

  static std::shared_ptr<Image> KnownPicture() {
    auto picture = Image::CreateImage(8, 8, Image::Format::ARGB32, Image::Filter::Point);
    Array<int32_t> argb(64);
    for (int32_t i = 0; i < 64; ++i) argb[i] = static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(i * 0x030507));
    picture->SetARGBPixels(0, 0, 8, 8, argb, 0);
    return picture;
  }

  std::shared_ptr<RenderTexture> target_;
};

}  // namespace

TEST_F(PictureDrawTest, AKnownPictureDrawnOneToOneReadsBackUnchanged) {
  auto picture = KnownPicture();
  const std::shared_ptr<Material> m = Draw(picture);
  EXPECT_EQ(m->Key(), String(u"Ardel/Unc/Texture-Opaque"));
  const std::vector<uint8_t> drawn = RenderBackend::Current()->ReadPixels(0, 0, 8, 8);
  EXPECT_EQ(drawn, picture->GetTexture2D()->Bytes());
  // The top-left pixel of the picture is the top-left pixel of the target.
  const std::size_t topLeft = (7 * 8 + 0) * 4;
  EXPECT_EQ(static_cast<uint32_t>(0xFF000000u | drawn[topLeft] << 16 | drawn[topLeft + 1] << 8 | drawn[topLeft + 2]),
            static_cast<uint32_t>(picture->GetARGBPixel(0, 0)));
}

TEST_F(PictureDrawTest, DisposingOneOfTwoPicturesThatShareATextureLeavesTheOtherDrawable) {
  auto owner = KnownPicture();
  auto sharer = std::make_shared<Image>();
  sharer->TakeOver(*owner);
  const std::vector<uint8_t> expected = owner->GetTexture2D()->Bytes();
  owner->Dispose();
  ASSERT_TRUE(sharer->GetTexture2D());
  Draw(sharer);
  EXPECT_EQ(RenderBackend::Current()->ReadPixels(0, 0, 8, 8), expected);
}

TEST_F(PictureDrawTest, TheBlendColourShaderTintsByItsAlpha) {
  auto white = Image::CreateImage(8, 8, Image::Format::ARGB32, Image::Filter::Point);
  white->EraseColor(static_cast<int32_t>(0xFFFFFFFFu));
  DrawingState tint;
  tint.blendMode = DrawingState::BLEND_COLOR;
  tint.blendColor = {1, 0, 0, 0.5f};  // half way from the texture to red
  const auto m = Draw(white, tint);
  EXPECT_EQ(m->ShaderName(), String(u"Ardel/TextureBlend-Opaque"));
  const std::vector<uint8_t> px = RenderBackend::Current()->ReadPixels(4, 4, 1, 1);
  EXPECT_NEAR(px[0], 255, 1);
  EXPECT_NEAR(px[1], 128, 1);
  EXPECT_NEAR(px[2], 128, 1);
}
