// The run-time atlas: its grid and height map, placement by height map with
// the one-pixel margin, holes reused (an equal width taken at once), leaving
// and giving the texture back, pictures that fit nowhere, pixels read through
// the region, repacking, and the hint text written and read back (damaged
// texts emptied without huge allocations); the grid's cells list the first
// pictures over them without allocating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/base/ArrayUtil.h"
#include "framework/base/Exceptions.h"
#include "tests/framework/graphics/atlas/AtlasTestSupport.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::test::SolidPicture;

namespace {

class ImageAtlasTest : public ardel::test::AtlasSuite {
 protected:
  std::shared_ptr<ImageAtlas> Atlas(int32_t size) {
    return ImageAtlas::CreateImageAtlas(0, size, size, Image::Format::Default, Image::Filter::Default);
  }
};

}  // namespace

TEST_F(ImageAtlasTest, GridHeightMapAndCellRanges) {
  auto atlas = Atlas(500);  // raised to 512
  EXPECT_EQ(atlas->Width(), 512);
  EXPECT_EQ(atlas->HeightMap().size(), 512u);
  EXPECT_EQ(atlas->BspRows(), 16);
  EXPECT_EQ(atlas->BspColumns(), 16);
  EXPECT_EQ(atlas->GetImage()->GetName(), String(u"ImageAtlas0"));
  struct Case {
    int32_t x, y, w, h, left, top, right, bottom;
  } cases[] = {
      {0, 0, 10, 10, 0, 0, 1, 1},
      {33, 64, 31, 1, 1, 1, 3, 3},
      {-40, -40, 10, 10, 0, 0, 0, 0},
      {500, 500, 12, 12, 15, 15, 15, 15},
  };
  for (const Case& c : cases) {
    const auto& r = atlas->GetBspRect(c.x, c.y, c.w, c.h);
    EXPECT_EQ((std::array<int32_t, 4>{r.left, r.top, r.right, r.bottom}),
              (std::array<int32_t, 4>{c.left, c.top, c.right, c.bottom}))
        << c.x << "," << c.y;
  }
}

// A picture packed while the town is open is listed in the cells it covers
// (with their neighbours): four pictures over a cell take room the grid
// has from the atlas's start, so placing a walker's picture costs the grid
// nothing; a fifth still finds its place.
TEST_F(ImageAtlasTest, TheFirstFourPicturesOverACellAreListedWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto atlas = Atlas(128);
  std::vector<std::shared_ptr<AtlasRegion>> regions;
  for (int32_t i = 0; i < 5; ++i) {
    auto r = std::make_shared<AtlasRegion>();
    r->X = 33, r->Y = 40, r->Width = 40, r->Height = 30;  // cells (1..3, 1..3)
    regions.push_back(r);
  }
  const uint64_t before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 4; ++i) atlas->RegistBSP(regions[static_cast<size_t>(i)]);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  atlas->RegistBSP(regions[4]);
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) {
      const bool covered = row >= 1 && row <= 3 && col >= 1 && col <= 3;
      EXPECT_EQ(atlas->BspCell(row, col).size(), covered ? 5u : 0u) << row << "," << col;
    }
  }
  EXPECT_EQ(atlas->BspCell(2, 2)[4], regions[4]);
}

// The grid's room is the page's, not each cell's: pictures packed side by
// side after the readying list seven over the page's first cell, more than
// a cell's share, and take no new room; each goes to its place by the
// height map and draws from the atlas.
TEST_F(ImageAtlasTest, MorePicturesOverACellThanItsShareAreListedInThePagesRoomWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto atlas = Atlas(128);
  const auto first = SolidPicture(4, 4, 0xFF0000FFu, u"first");
  ASSERT_TRUE(atlas->ImageToAtlas(first)->Valid);
  ImageAtlas::ReadySpareRegions(8);
  std::vector<std::shared_ptr<Image>> pictures;
  for (int32_t i = 0; i < 7; ++i) {
    pictures.push_back(SolidPicture(4, 4, 0xFF000000u | static_cast<uint32_t>(0x10 * (i + 1)) << 8,
                                    String::FromUtf8("picture " + std::to_string(i))));
  }
  std::vector<std::shared_ptr<AtlasRegion>> regions;
  regions.reserve(pictures.size());
  const uint64_t before = ardel::testing::NewCount();
  for (const auto& picture : pictures) regions.push_back(atlas->ImageToAtlas(picture));
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_EQ(atlas->BspCell(0, 0).size(), 7u);
  for (size_t i = 0; i < regions.size(); ++i) {
    ASSERT_TRUE(regions[i]->Valid) << i;
    EXPECT_EQ(std::pair(regions[i]->X, regions[i]->Y), std::pair(5 * static_cast<int32_t>(i + 1), 0)) << i;
    EXPECT_EQ(static_cast<uint32_t>(atlas->GetImage()->GetARGBPixel(regions[i]->X + 3, regions[i]->Y + 3)),
              0xFF000000u | static_cast<uint32_t>(0x10 * (i + 1)) << 8)
        << i;
  }
}

// A picture first packed in a steady frame (a walker's pop-up sheet) makes
// its region and its lookup entry in the room readied for it, and draws
// from the atlas as any other.
TEST_F(ImageAtlasTest, APictureFirstPackedIntoReadiedRoomAllocatesNothingForItsRegion) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto atlas = Atlas(128);
  auto first = SolidPicture(12, 12, 0xFF0000FFu, u"first");
  auto later = SolidPicture(12, 12, 0xFFFFFF00u, u"later");
  ASSERT_TRUE(atlas->ImageToAtlas(first)->Valid);  // the pixel buffer has its room
  ImageAtlas::ReadySpareRegions(4);
  const uint64_t before = ardel::testing::NewCount();
  const auto region = atlas->ImageToAtlas(later);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  ASSERT_TRUE(region->Valid);
  EXPECT_EQ(atlas->RegionOf(later.get()), region);
  EXPECT_EQ(static_cast<uint32_t>(atlas->GetImage()->GetARGBPixel(region->X + 1, region->Y + 1)), 0xFFFFFF00u);
  // Taken out again, its slots serve the next picture.
  atlas->RemoveAtlas(later.get());
  EXPECT_EQ(atlas->RegionOf(later.get()), nullptr);
}

// The buffer pictures' pixels are read through is readied as the town
// opens and shared by the atlases: a picture larger than any its atlas read
// before, and one read after a picture too large to keep the buffer for,
// take its room.
TEST_F(ImageAtlasTest, PicturesReadAfterTheReadyingTakeTheKeptBufferWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto small = Atlas(64), large = Atlas(512);
  ASSERT_TRUE(small->ImageToAtlas(SolidPicture(2, 2, 0xFF0000FFu, u"small"))->Valid);
  ImageAtlas::ReadySpareRegions(4);
  ASSERT_TRUE(large->ImageToAtlas(SolidPicture(300, 300, 0xFFFF0000u, u"too large to keep"))->Valid);
  ASSERT_TRUE(large->ImageToAtlas(SolidPicture(2, 2, 0xFF0000FFu, u"after it"))->Valid);
  struct Case {
    const char* name;
    ImageAtlas* atlas;
    int32_t size;
    uint32_t color;
  };
  // clang-format off
  const Case cases[] = {
      {"larger than its atlas read before", small.get(), 40, 0xFF00FF00u},
      {"after a picture too large to keep", large.get(), 50, 0xFFFFFF00u},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto picture = SolidPicture(c.size, c.size, c.color, String::FromUtf8(c.name));
    const uint64_t before = ardel::testing::NewCount();
    const auto region = c.atlas->ImageToAtlas(picture);
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << c.name;
    ASSERT_TRUE(region->Valid) << c.name;
    EXPECT_EQ(static_cast<uint32_t>(c.atlas->GetImage()->GetARGBPixel(region->X + c.size - 1, region->Y + c.size - 1)),
              c.color)
        << c.name;
  }
}

TEST_F(ImageAtlasTest, PicturesGoSideBySideWithAMarginAndDrawFromTheAtlas) {
  auto atlas = Atlas(64);
  auto a = SolidPicture(10, 10, 0xFFFF0000u, u"a");
  auto b = SolidPicture(10, 10, 0xFF00FF00u, u"b");
  auto ra = atlas->ImageToAtlas(a);
  auto rb = atlas->ImageToAtlas(b);
  ASSERT_TRUE(ra->Valid && rb->Valid);
  EXPECT_EQ((std::array<int32_t, 2>{ra->X, ra->Y}), (std::array<int32_t, 2>{0, 0}));
  // The candidate grown by one pixel must not touch a placed picture.
  EXPECT_EQ((std::array<int32_t, 2>{rb->X, rb->Y}), (std::array<int32_t, 2>{11, 0}));
  // Their own textures are gone; pixels are read through the region.
  EXPECT_EQ(a->GetImage(), nullptr);
  EXPECT_EQ(static_cast<uint32_t>(b->GetARGBPixel(0, 0)), 0xFF00FF00u);
  EXPECT_EQ(static_cast<uint32_t>(atlas->GetImage()->GetARGBPixel(12, 1)), 0xFF00FF00u);
  // A picture already in the atlas keeps its region.
  EXPECT_EQ(atlas->ImageToAtlas(b), rb);
  EXPECT_EQ(atlas->Regions().size(), 2u);
}

TEST_F(ImageAtlasTest, AHoleOfEqualWidthIsTakenAtOnceAndLeavingGivesTheTextureBack) {
  auto atlas = Atlas(64);
  auto tall = SolidPicture(20, 40, 0xFF0000FFu, u"tall");
  atlas->ImageToAtlas(tall);
  atlas->AtlasToImage(tall);
  ASSERT_NE(tall->GetImage(), nullptr);
  EXPECT_EQ(static_cast<uint32_t>(tall->GetARGBPixel(19, 39)), 0xFF0000FFu);
  EXPECT_EQ(tall->GetAtlasRegion(), nullptr);
  ASSERT_EQ(atlas->Spaces().size(), 1u);
  // The hole is cleared in the atlas picture, every pixel of it.
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(atlas->GetImage()->GetARGBPixel(x, y), 0) << x << ", " << y;
  auto small = SolidPicture(20, 5, 0xFFFFFFFFu, u"small");
  auto r = atlas->ImageToAtlas(small);
  EXPECT_TRUE(r->Valid);
  EXPECT_EQ((std::array<int32_t, 2>{r->X, r->Y}), (std::array<int32_t, 2>{0, 0}));
  EXPECT_TRUE(atlas->Spaces().empty());  // the whole hole is consumed
}

TEST_F(ImageAtlasTest, APictureLeavingClearsItsRegionAndNothingBesideIt) {
  auto atlas = Atlas(64);
  auto tall = SolidPicture(20, 40, 0xFF0000FFu, u"tall");
  auto beside = SolidPicture(10, 30, 0xFF00FF00u, u"beside");
  const auto rt = atlas->ImageToAtlas(tall);
  const auto rb = atlas->ImageToAtlas(beside);
  ASSERT_TRUE(rt->Valid && rb->Valid);
  atlas->RemoveAtlas(tall.get());
  const auto& page = atlas->GetImage();
  for (int32_t y = 0; y < 64; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      const bool inTall = x >= rt->X && x < rt->X + 20 && y >= rt->Y && y < rt->Y + 40;
      const bool inBeside = x >= rb->X && x < rb->X + 10 && y >= rb->Y && y < rb->Y + 30;
      const uint32_t expected = inBeside ? 0xFF00FF00u : 0u;
      ASSERT_EQ(static_cast<uint32_t>(page->GetARGBPixel(x, y)), expected)
          << x << ", " << y << (inTall ? " (hole)" : "");
    }
  }
}

TEST_F(ImageAtlasTest, APictureLargerThanTheAtlasStaysOutWithItsOwnTexture) {
  auto atlas = Atlas(32);
  auto big = SolidPicture(40, 8, 0xFF123456u, u"big");
  auto r = atlas->ImageToAtlas(big);
  EXPECT_FALSE(r->Valid);
  EXPECT_NE(big->GetImage(), nullptr);
  EXPECT_EQ(static_cast<uint32_t>(big->GetARGBPixel(39, 7)), 0xFF123456u);
}

TEST_F(ImageAtlasTest, RepackingPutsTheTallestFirstAndKeepsEveryPixel) {
  auto atlas = Atlas(64);
  auto low = SolidPicture(30, 5, 0xFF111111u, u"low");
  auto high = SolidPicture(10, 30, 0xFF222222u, u"high");
  atlas->ImageToAtlas(low);
  atlas->ImageToAtlas(high);
  atlas->Compaction();
  EXPECT_FALSE(atlas->IsChanged());
  const auto rh = high->GetAtlasRegion();
  ASSERT_TRUE(rh && rh->Valid);
  EXPECT_EQ((std::array<int32_t, 2>{rh->X, rh->Y}), (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(static_cast<uint32_t>(low->GetARGBPixel(29, 4)), 0xFF111111u);
  EXPECT_EQ(static_cast<uint32_t>(high->GetARGBPixel(9, 29)), 0xFF222222u);
}

TEST_F(ImageAtlasTest, HintTextPutsEveryPictureBackAtTheSamePlace) {
  auto atlas = Atlas(128);
  std::vector<std::shared_ptr<Image>> pictures;
  const int32_t sizes[][2] = {{30, 20}, {12, 40}, {50, 9}, {7, 7}, {64, 30}, {20, 20}};
  for (int32_t i = 0; i < 6; ++i) {
    pictures.push_back(SolidPicture(sizes[i][0], sizes[i][1], 0xFF000000u | static_cast<uint32_t>(i * 40),
                                    String(u"p") + String::FromUtf8(std::to_string(i))));
    atlas->ImageToAtlas(pictures.back());
  }
  atlas->RemoveAtlas(pictures[3].get());  // a hole that the next picture takes
  pictures.push_back(SolidPicture(7, 7, 0xFF0000FFu, u"p6"));
  atlas->ImageToAtlas(pictures.back());
  const String hint = atlas->GetHint();
  std::vector<std::array<int32_t, 2>> places;
  for (const auto& p : pictures) {
    const auto r = p->GetAtlasRegion();
    places.push_back(r && r->Valid ? std::array<int32_t, 2>{r->X, r->Y} : std::array<int32_t, 2>{-1, -1});
  }
  // A second atlas in a later run: every picture lands where the hint says.
  auto again = ImageAtlas::CreateImageAtlas(1, 128, 128, Image::Format::Default, Image::Filter::Default);
  again->SetHint(hint);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (i == 3) continue;
    auto fresh = SolidPicture(pictures[i]->GetWidth(), pictures[i]->GetHeight(), 0xFFFFFFFFu, pictures[i]->GetName());
    const auto r = again->ImageToAtlas(fresh);
    EXPECT_TRUE(r->Hint) << i;
    EXPECT_EQ((std::array<int32_t, 2>{r->X, r->Y}), places[i]) << i;
  }
}

TEST_F(ImageAtlasTest, AHintWithMinusOneKeepsThePictureOut) {
  auto atlas = Atlas(64);
  atlas->SetHint(String(u"2\n0,0\n1,0\n1\nicon.png,-1,-1,40,20,2"));
  ASSERT_EQ(atlas->HintRegionCount(), 1u);
  auto icon = SolidPicture(40, 20, 0xFF00FF00u, u"icon.png");
  const auto r = atlas->ImageToAtlas(icon);
  EXPECT_TRUE(r->Hint);
  EXPECT_FALSE(r->Valid);
  EXPECT_NE(icon->GetImage(), nullptr);
  // The hint's height points were applied.
  EXPECT_EQ(atlas->HeightMap()[0].X, 0);
  EXPECT_EQ(atlas->HeightMap()[1].X, 1);
}

TEST_F(ImageAtlasTest, DamagedHintTextsLeaveNoHintRegions) {
  auto atlas = Atlas(64);
  const char16_t* damaged[] = {
      u"x\n",                         // not a number
      u"-3\n",                        // negative count
      u"2147483647\n0,0",             // a count beyond the lines
      u"1\n0,0\n5\nname,0,0,4,4",     // more regions than lines
      u"1\n0,0\n1\nname,0,zero,4,4",  // not a number in a region
      u"1\n0,0\n1\nname,0,0",         // too few fields
      u"",
  };
  for (const char16_t* text : damaged) {
    atlas->SetHint(String(text));
    EXPECT_EQ(atlas->HintRegionCount(), 0u) << String(text).ToUtf8();
  }
  // More height points than the atlas is wide are read and not applied.
  std::u16string many = u"70";
  for (int i = 0; i < 70; ++i) many += u"\n" + std::u16string(u"1,2");
  many += u"\n1\nok,0,0,4,4";
  atlas->SetHint(String(many));
  EXPECT_EQ(atlas->HintRegionCount(), 1u);
  EXPECT_EQ(atlas->HeightMap()[63].Y, 2);
}

TEST_F(ImageAtlasTest, HoleWasteWrapsInThirtyTwoBitsAsRecordedPackingsComputedIt) {
  // A 1 x 1 picture against a 1500 x 1500 hole: 1499 x 1499 x 1001 passes
  // 2^31 and wraps negative, below the take-at-once bound, so the hole is
  // used at once (the height map would have given (1501, 0)).
  auto atlas = Atlas(2048);
  auto big = SolidPicture(1500, 1500, 0xFF000001u, u"big");
  atlas->ImageToAtlas(big);
  atlas->RemoveAtlas(big.get());
  ASSERT_EQ(atlas->Spaces().size(), 1u);
  auto dot = SolidPicture(1, 1, 0xFF000003u, u"dot");
  const auto r = atlas->ImageToAtlas(dot);
  ASSERT_TRUE(r->Valid);
  EXPECT_EQ((std::array<int32_t, 2>{r->X, r->Y}), (std::array<int32_t, 2>{0, 0}));
  EXPECT_TRUE(atlas->Spaces().empty());
}

TEST_F(ImageAtlasTest, AHintedPictureLeavesAHoleAndItsReservationStays) {
  auto atlas = Atlas(64);
  atlas->SetHint(String(u"1\n0,0\n1\nh,4,4,8,8,0"));
  ASSERT_EQ(atlas->BspCell(0, 0).size(), 1u);  // the reservation
  auto h = SolidPicture(8, 8, 0xFF0000FFu, u"h");
  const auto r = atlas->ImageToAtlas(h);
  ASSERT_TRUE(r->Valid && r->Hint);
  EXPECT_EQ(static_cast<uint32_t>(atlas->GetImage()->GetARGBPixel(4, 4)), 0xFF0000FFu);
  atlas->RemoveAtlas(h.get());
  EXPECT_EQ(atlas->Spaces().size(), 1u);
  ASSERT_EQ(atlas->BspCell(0, 0).size(), 1u);
  EXPECT_TRUE(atlas->BspCell(0, 0)[0]->Hint);
  EXPECT_EQ(h->ImageAtlasId(), -1);
}

TEST_F(ImageAtlasTest, SortingForAnAtlasPutsTallerThenWiderFirstAndKeepsTies) {
  auto a = SolidPicture(10, 5, 0, u"a"), b = SolidPicture(30, 5, 0, u"b"), c = SolidPicture(1, 9, 0, u"c"),
       d = SolidPicture(10, 5, 0, u"d"), out = SolidPicture(50, 50, 0, u"out");
  for (const auto& p : {a, b, c, d}) p->JoinAtlasId(0);
  std::vector<std::shared_ptr<Image>> list{a, out, b, nullptr, c, d};
  ImageAtlas::SortForAtlas(list);
  EXPECT_EQ(list, (std::vector<std::shared_ptr<Image>>{c, b, a, d, out, nullptr}));
}

TEST_F(ImageAtlasTest, StatisticsCountPlacedPicturesAndHoles) {
  auto atlas = Atlas(32);
  auto a = SolidPicture(4, 4, 0, u"a"), b = SolidPicture(2, 3, 0, u"b"), big = SolidPicture(40, 1, 0, u"big");
  for (const auto& p : {a, b, big}) atlas->ImageToAtlas(p);
  atlas->RemoveAtlas(a.get());
  int32_t total = 0, used = 0, fragments = 0, images = 0, placed = 0;
  atlas->GetAtlasInfo(total, used, fragments, images, placed);
  EXPECT_EQ((std::array<int32_t, 5>{total, used, fragments, images, placed}),
            (std::array<int32_t, 5>{1024, 6, 16, 2, 1}));
}

TEST_F(ImageAtlasTest, HintLinesCarryThePacksFolderAndSkipUnnamedPictures) {
  auto atlas = Atlas(64);
  auto named = SolidPicture(4, 3, 0xFF000000u, u"a.png");
  named->SetResourceFolder(u"pack");
  auto unnamed = SolidPicture(2, 2, 0xFF000000u, String::Empty());
  atlas->ImageToAtlas(named);
  atlas->ImageToAtlas(unnamed);
  const std::u16string hint = atlas->GetHint().OrEmpty();
  const std::size_t regions = hint.find(u"\n1\n");
  ASSERT_NE(regions, std::u16string::npos);
  EXPECT_EQ(hint.substr(regions + 3), u"pack/a.png,0,0,4,3,0");
  EXPECT_EQ(hint.back(), u'0');  // no line feed at the end
}

// After a placement the height map stands in the order the framework's quick
// sort leaves it by the key 100 x Y + X: points of equal key (a column two
// rows down and one 200 columns on) keep that order, not the column order,
// so the next scan tries them as the packing always did.
TEST_F(ImageAtlasTest, TheHeightMapFollowsTheFrameworksQuickSortOnEqualKeys) {
  for (const int32_t w : {1, 3, 7}) {
    SCOPED_TRACE(w);
    auto atlas = Atlas(512);
    auto picture = SolidPicture(w, 1, 0xFF0000FFu, u"p");
    ASSERT_TRUE(atlas->ImageToAtlas(picture)->Valid);
    std::vector<ImageAtlas::HeightPoint> expected(512);
    for (int32_t i = 0; i < 512; ++i) expected[static_cast<size_t>(i)].Set(i, i < w ? 2 : 0);
    stage::util::ArrayUtil::QuickSort(
        expected,
        [](const ImageAtlas::HeightPoint& a, const ImageAtlas::HeightPoint& b) {
          return static_cast<int64_t>(a.Y - b.Y) * 100 + (a.X - b.X);
        },
        nullptr);
    const auto& map = atlas->HeightMap();
    ASSERT_EQ(map.size(), expected.size());
    int32_t differ = 0;
    for (size_t i = 0; i < map.size(); ++i) differ += map[i].X != expected[i].X || map[i].Y != expected[i].Y ? 1 : 0;
    EXPECT_EQ(differ, 0);
    // Raised, the map is back in column order.
    atlas->RaiseHeightMap();
    for (size_t i = 0; i < map.size(); ++i) ASSERT_EQ(map[i].X, static_cast<int32_t>(i));
  }
}

// Placement after placement the map stands where the quick sort leaves the
// map before it with the placed picture's columns raised: pictures of many
// sizes packed side by side and row over row.
TEST_F(ImageAtlasTest, EachPlacementsHeightMapIsTheQuickSortsOfTheMapBeforeIt) {
  auto atlas = Atlas(512);
  const auto byKey = [](const ImageAtlas::HeightPoint& a, const ImageAtlas::HeightPoint& b) {
    return static_cast<int64_t>(a.Y - b.Y) * 100 + (a.X - b.X);
  };
  const auto same = [](const std::vector<ImageAtlas::HeightPoint>& a, const std::vector<ImageAtlas::HeightPoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& p, const auto& q) { return p.X == q.X && p.Y == q.Y; });
  };
  std::vector<std::shared_ptr<Image>> pictures;
  int32_t raised = 0;
  for (int32_t i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    const int32_t w = 3 + (i * 37) % 60, h = 1 + (i * 11) % 13;
    std::vector<ImageAtlas::HeightPoint> expected = atlas->HeightMap();
    pictures.push_back(SolidPicture(w, h, 0xFF0000FFu, String::FromUtf8("p" + std::to_string(i))));
    const auto region = atlas->ImageToAtlas(pictures.back());
    ASSERT_TRUE(region->Valid);
    if (same(atlas->HeightMap(), expected)) continue;  // a hole taken
    ++raised;
    for (ImageAtlas::HeightPoint& p : expected) {
      if (p.X >= region->X && p.X < region->X + w) p.Set(region->Y + h + 1);
    }
    stage::util::ArrayUtil::QuickSort(expected, byKey, nullptr);
    ASSERT_TRUE(same(atlas->HeightMap(), expected));
  }
  EXPECT_GT(raised, 30);
}
