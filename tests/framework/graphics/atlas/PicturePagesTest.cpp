// The shared picture pages: which pictures may share a page, pictures of a
// pack joining the first page with room while keeping their own textures, a
// full page sending the next picture on to the following page, a picture no
// page holds staying out (and not tried again), a picture larger than a page,
// and a disposed picture's place taken by the next one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Texture.h"
#include "framework/graphics/atlas/PicturePages.h"
#include "framework/io/runtime/ResourceManager.h"
#include "tests/framework/graphics/atlas/AtlasTestSupport.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

constexpr int32_t kFirst = 40, kPageSize = 64;

class PicturePagesTest : public ardel::test::AtlasSuite {
 public:
  // A pack's picture of w × h (a decoded texture of its own, point-filtered).
  std::shared_ptr<Image> PackPicture(int32_t w, int32_t h, uint32_t argb) {
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->Fill(EngineColor{((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f, 1});
    auto picture = std::make_shared<Image>(texture);
    picture->SetResource(&pack_);
    return picture;
  }
  ResourceManager pack_{String(), String(), String(), String(), String(), String(), String()};
};

TEST_F(PicturePagesTest, OnlyPointFilteredClampedPackPicturesThatFitAPageMayShareOne) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<Image>(PicturePagesTest&)> make;
    bool shares;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a pack picture", [](PicturePagesTest& t) { return t.PackPicture(16, 16, 0xFF0000); }, true},
      {"as large as a page less its margins", [](PicturePagesTest& t) { return t.PackPicture(62, 62, 0xFF0000); }, true},
      {"larger than a page", [](PicturePagesTest& t) { return t.PackPicture(63, 8, 0xFF0000); }, false},
      {"a created picture (drawn into)",
       [](PicturePagesTest&) { return ardel::test::SolidPicture(16, 16, 0xFFFF0000u, u"made"); }, false},
      {"no pack's", [](PicturePagesTest&) { return std::make_shared<Image>(std::make_shared<Texture2D>(16, 16)); }, false},
      {"bilinear",
       [](PicturePagesTest& t) {
         auto p = t.PackPicture(16, 16, 0xFF0000);
         p->GetImage()->SetFilter(backend::TextureFilter::Bilinear);
         return p;
       },
       false},
      {"repeating",
       [](PicturePagesTest& t) {
         auto p = t.PackPicture(16, 16, 0xFF0000);
         p->GetImage()->SetWrap(backend::TextureWrap::Repeat);
         return p;
       },
       false},
  };
  // clang-format on
  int32_t page = kFirst;
  for (const Case& c : cases) {
    const auto picture = c.make(*this);
    EXPECT_EQ(PicturePages::MayShare(*picture, kPageSize), c.shares) << c.what;
    // An empty page of its own for each.
    PicturePages pages(page++, 1, kPageSize);
    EXPECT_EQ(pages.Gather(picture), c.shares) << c.what;
    if (!c.shares) {
      EXPECT_EQ(picture->GetAtlasRegion(), nullptr) << c.what;
    }
  }
}

TEST_F(PicturePagesTest, PicturesFillThePagesInTurnKeepTheirOwnTexturesAndAPictureNoPageHoldsStaysOut) {
  PicturePages pages(kFirst, 2, kPageSize);
  // 30 × 30 with the margins: four to a 64 page.
  std::vector<std::shared_ptr<Image>> pictures;
  for (int32_t i = 0; i < 9; ++i) pictures.push_back(PackPicture(30, 30, 0x100000u * static_cast<uint32_t>(i + 1)));
  for (int32_t i = 0; i < 8; ++i) {
    ASSERT_TRUE(pages.Gather(pictures[static_cast<size_t>(i)])) << i;
    const auto& region = pictures[static_cast<size_t>(i)]->GetAtlasRegion();
    EXPECT_EQ(region->Atlas->Id(), kFirst + i / 4) << i;
    EXPECT_NE(pictures[static_cast<size_t>(i)]->GetImage(), nullptr) << "its own texture stays, " << i;
    // Its pixels are in the page at its place.
    const auto page = region->Atlas->GetImage()->GetTexture2D();
    const EngineColor c = page->GetPixel(region->X + 15, page->TextureHeight() - 1 - (region->Y + 15));
    EXPECT_NEAR(c.r, static_cast<float>((0x10 * (i + 1)) & 255) / 255.0f, 1e-3) << i;
  }
  // The ninth finds no room: it stays out, without a place, and is not
  // placed again on the next try.
  EXPECT_FALSE(pages.Gather(pictures[8]));
  ASSERT_NE(pictures[8]->GetAtlasRegion(), nullptr);
  EXPECT_FALSE(pictures[8]->GetAtlasRegion()->Valid);
  EXPECT_NE(pictures[8]->GetImage(), nullptr);
  EXPECT_FALSE(pages.Gather(pictures[8]));
}

TEST_F(PicturePagesTest, ADisposedPicturesPlaceIsTakenByTheNextOne) {
  PicturePages pages(kFirst, 1, kPageSize);
  std::vector<std::shared_ptr<Image>> pictures;
  for (int32_t i = 0; i < 4; ++i) {
    pictures.push_back(PackPicture(30, 30, 0x202020u));
    ASSERT_TRUE(pages.Gather(pictures.back())) << i;
  }
  const int32_t x = pictures[1]->GetAtlasRegion()->X, y = pictures[1]->GetAtlasRegion()->Y;
  pictures[1]->Dispose();
  const auto next = PackPicture(30, 30, 0x00FF00u);
  ASSERT_TRUE(pages.Gather(next));
  EXPECT_EQ(next->GetAtlasRegion()->X, x);
  EXPECT_EQ(next->GetAtlasRegion()->Y, y);
  const auto page = next->GetAtlasRegion()->Atlas->GetImage()->GetTexture2D();
  EXPECT_NEAR(page->GetPixel(x + 3, page->TextureHeight() - 1 - (y + 3)).g, 1.0f, 1e-3);
}

}  // namespace
