// Pages that change after their first upload, on llvmpipe: a part of a GPU
// texture replaced from the whole picture's rows takes that part alone, and
// an atlas page already drawn draws a picture that joins it later, with
// every pixel around its place as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel;
using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;

namespace {

constexpr int32_t kSide = 32;

class AtlasPageUploadTest : public ardel::test::GlBackendSuite {
 protected:
  void SetUp() override {
    RenderBackend::Install(ardel::test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    ImageAtlasManager::GetInstance().SetEnable(true);
    target_ = std::make_shared<RenderTexture>(kSide, kSide, 24);
    RenderBackend::Current()->SetRenderTarget(target_->Target());
  }
  void TearDown() override {
    RenderBackend::Current()->SetRenderTarget(nullptr);
    target_.reset();
    ImageAtlasManager::GetInstance().Dispose();
    MaterialManager::GetInstance().Clear();
    ImmediateMode::Instance().Reset();
    RenderBackend::Install(nullptr);
  }

  // The pixels of `page` drawn over the whole cleared target, one texel per pixel.
  std::vector<uint8_t> Drawn(const std::shared_ptr<Image>& page) {
    RenderBackend::Current()->Clear(true, true, true, {0, 0, 0, 0}, 1.0f, 0);
    const DrawingState state;
    std::shared_ptr<Material> m =
        MaterialManager::GetInstance().GetMaterial(state, page, {}, 1.0f, false, -1, false, false, false);
    ImmediateMode& im = ImmediateMode::Instance();
    im.Viewport(0, 0, kSide, kSide);
    im.LoadPixelMatrix();
    EXPECT_TRUE(m->SetPass(0));
    im.Begin(ImmediateMode::Mode::Quads);
    im.TexCoord(0, 0);
    im.Vertex3(0, 0, 0);
    im.TexCoord(1, 0);
    im.Vertex3(kSide, 0, 0);
    im.TexCoord(1, 1);
    im.Vertex3(kSide, kSide, 0);
    im.TexCoord(0, 1);
    im.Vertex3(0, kSide, 0);
    im.End();
    return RenderBackend::Current()->ReadPixels(0, 0, kSide, kSide);
  }

  static std::shared_ptr<Image> Solid(int32_t w, int32_t h, uint32_t argb) {
    auto picture = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    picture->Clear(static_cast<int32_t>(argb));
    return picture;
  }

  std::shared_ptr<RenderTexture> target_;
};

// Bytes of a w × h texture, every byte telling its place and `salt`.
std::vector<uint8_t> Pattern(int32_t w, int32_t h, uint8_t salt) {
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 + salt);
  return px;
}

}  // namespace

// Parts of every shape (a corner, one inside away from both edges, a column,
// a row, one cut at the texture's edge, the whole) read their rows out of
// the whole picture's rows, and leave every pixel outside them.
TEST_F(AtlasPageUploadTest, APartUploadedReplacesThatPartAndLeavesTheRest) {
  constexpr int32_t w = 13, h = 9;
  struct Case {
    const char* name;
    TextureRegion region;
    TextureRegion landed;
  };
  // clang-format off
  const Case cases[] = {
      {"the first corner",   {0, 0, 3, 2},     {0, 0, 3, 2}},
      {"inside",             {4, 3, 5, 4},     {4, 3, 5, 4}},
      {"one column",         {7, 0, 1, h},     {7, 0, 1, h}},
      {"one row",            {0, 8, w, 1},     {0, 8, w, 1}},
      {"over the edge",      {10, 6, 8, 8},    {10, 6, 3, 3}},
      {"the whole",          {0, 0, w, h},     {0, 0, w, h}},
      {"outside",            {w, 0, 2, 2},     {0, 0, 0, 0}},
  };
  // clang-format on
  const std::vector<uint8_t> before = Pattern(w, h, 1), after = Pattern(w, h, 101);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<IBackendTexture> texture = RenderBackend::Current()->CreateTexture(w, h);
    texture->Upload(w, h, before.data());
    texture->UploadRegion(c.region, after.data());
    const std::vector<uint8_t> read = texture->ReadBack();
    ASSERT_EQ(read.size(), before.size());
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const bool inside =
            x >= c.landed.x && x < c.landed.x + c.landed.width && y >= c.landed.y && y < c.landed.y + c.landed.height;
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
        for (std::size_t i = at; i < at + 4; ++i) ASSERT_EQ(read[i], (inside ? after : before)[i]) << x << "," << y;
      }
    }
  }
}

// A page drawn with one picture, then drawn again after two more joined it
// (beside it and on a row of their own): the later pictures show at their
// places and every other pixel, the first picture's and the clear room
// around them, draws as the page holds it.
TEST_F(AtlasPageUploadTest, APictureJoiningADrawnPageDrawsAndLeavesItsNeighbours) {
  auto atlas = ImageAtlas::CreateImageAtlas(0, kSide, kSide, Image::Format::ARGB32, Image::Filter::Point);
  const std::shared_ptr<Image>& page = atlas->GetImage();
  const auto first = Solid(8, 8, 0xFFFF0000u);
  ASSERT_TRUE(atlas->ImageToAtlas(first)->Valid);
  const std::vector<uint8_t> once = Drawn(page);
  ASSERT_EQ(once, page->GetTexture2D()->Bytes());

  struct Joiner {
    int32_t w, h;
    uint32_t argb;
  };
  const Joiner joiners[] = {{6, 5, 0xFF00FF00u}, {20, 12, 0xFF0000FFu}};
  std::vector<std::shared_ptr<Image>> kept;
  std::vector<std::shared_ptr<AtlasRegion>> regions;
  for (const Joiner& j : joiners) {
    kept.push_back(Solid(j.w, j.h, j.argb));
    regions.push_back(atlas->ImageToAtlas(kept.back()));
    ASSERT_TRUE(regions.back()->Valid);
  }
  ASSERT_NE(regions[0]->X, 0) << "beside the first picture";
  ASSERT_NE(regions[1]->Y, 0) << "on a row of its own";

  const std::vector<uint8_t> again = Drawn(page);
  EXPECT_EQ(again, page->GetTexture2D()->Bytes());
  // Each joiner's colour at its corners, top row first as the page is placed.
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const AtlasRegion& r = *regions[i];
    for (const auto& [x, y] : {std::pair(r.X, r.Y), std::pair(r.X + r.Width - 1, r.Y + r.Height - 1)}) {
      const std::size_t at = (static_cast<std::size_t>(kSide - 1 - y) * kSide + x) * 4;
      const uint32_t drawn = 0xFF000000u | again[at] << 16 | again[at + 1] << 8 | again[at + 2];
      EXPECT_EQ(drawn, joiners[i].argb) << i << " at " << x << "," << y;
    }
  }
  // Outside the joiners' places nothing moved since the first draw.
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      bool joined = false;
      for (const auto& r : regions) {
        joined = joined || (x >= r->X && x < r->X + r->Width && y >= r->Y && y < r->Y + r->Height);
      }
      if (joined) continue;
      const std::size_t at = (static_cast<std::size_t>(kSide - 1 - y) * kSide + x) * 4;
      for (std::size_t b = at; b < at + 4; ++b) ASSERT_EQ(again[b], once[b]) << x << "," << y;
    }
  }
}
