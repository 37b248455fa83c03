// The atlas manager: slots made on demand, single pictures answering
// Success, Over or Failure, batches with their passes and overflow into the
// next ids, exclusions of hint lines, CheckAtlas's reuse rule, pre-built
// atlases serving pictures by file name, and the inspection files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "framework/io/runtime/StageEngine.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/Storage.h"
#include "platform/image/StbImageCodec.h"
#include "tests/framework/graphics/atlas/AtlasTestSupport.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::test::SolidPicture;

namespace {

// The start of a PNG file with its size in the header.
ByteArray PngHeader(uint32_t w, uint32_t h) {
  // 33 bytes are the PNG signature (8) plus a whole IHDR chunk: length 4, type 4, data 13, CRC 4.
  // Only the first 24 are written here, up to the height, so the result tells a picture's size and
  // holds no pixels.
  ByteArray b(33);
  const uint8_t start[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int32_t i = 0; i < 16; ++i) b[i] = start[i];
  // PNG stores both sizes high byte first: the shifts run 24, 16, 8, 0, so a width of 4 becomes 0,
  // 0, 0, 4 at bytes 16 to 19.
  for (int32_t i = 0; i < 4; ++i) {
    b[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
    b[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
  }
  return b;
}

class ImageAtlasManagerTest : public ardel::test::AtlasSuite {
 protected:
  // The index goes into both the colour and the name (p0, p1, ...), so no two pictures of a batch
  // share a hint name unless a test adds one.
  static std::vector<std::shared_ptr<Image>> Pictures(int32_t count, int32_t w, int32_t h) {
    std::vector<std::shared_ptr<Image>> out;
    for (int32_t i = 0; i < count; ++i)
      out.push_back(
          SolidPicture(w, h, 0xFF000000u | static_cast<uint32_t>(i), String::FromUtf8("p" + std::to_string(i))));
    return out;
  }
};

}  // namespace

TEST_F(ImageAtlasManagerTest, OnePictureMakesItsSlotAndAnswersByPlacement) {
  auto small = SolidPicture(16, 16, 0xFFFFFFFFu, u"small");
  EXPECT_EQ(Manager().ImageToAtlas(5, small), Image::Result::Success);
  // Asking for id 5 grows the list to six slots, but only the slot asked for gets an atlas.
  ASSERT_EQ(Manager().GetAtlasCount(), 6);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Manager().GetAtlas(i), nullptr);
  EXPECT_EQ(Manager().GetAtlas(5)->Width(), 512);
  EXPECT_EQ(Manager().GetAtlas(5)->GetImage()->GetName(), String(u"ImageAtlas5"));
  // 600 is wider than the 512 page, so no placement can succeed; the answer is Over and the
  // picture keeps its own texture.
  auto oversize = SolidPicture(600, 10, 0xFFFFFFFFu, u"oversize");
  EXPECT_EQ(Manager().ImageToAtlas(5, oversize), Image::Result::Over);
  EXPECT_NE(oversize->GetImage(), nullptr);
  // Joining through the picture: -1 leaves, disabled atlases refuse.
  EXPECT_EQ(small->SetImageAtlasId(-1), Image::Result::Success);
  EXPECT_EQ(small->GetAtlasRegion(), nullptr);
  // With the region gone, this pixel can only come from the texture given back to the picture.
  EXPECT_EQ(static_cast<uint32_t>(small->GetARGBPixel(3, 3)), 0xFFFFFFFFu);
  Manager().SetEnable(false);
  EXPECT_EQ(small->SetImageAtlasId(-1), Image::Result::Failure);
}

TEST_F(ImageAtlasManagerTest, CheckAtlasKeepsOrReplacesBySize) {
  // A size of 0 asks for no particular size: it makes a 512 atlas in an empty slot and accepts
  // whatever atlas is already there.
  Manager().CheckAtlas(0, 0);
  const auto first = Manager().GetAtlas(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 512);
  Manager().CheckAtlas(0, 0);
  EXPECT_EQ(Manager().GetAtlas(0), first);
  Manager().CheckAtlas(0, 1024);
  EXPECT_NE(Manager().GetAtlas(0), first);
  EXPECT_EQ(Manager().GetAtlas(0)->Width(), 1024);
}

TEST_F(ImageAtlasManagerTest, ABatchMakesTwoPassesPerAtlasAndOverflowsIntoTheNextIds) {
  // Thirteen 100 x 100 pictures, four fit in a 256 atlas.
  struct Case {
    int32_t max, passes, atlases, placed;
  } cases[] = {{1, 2, 1, 4}, {3, 6, 3, 12}};
  for (const Case& c : cases) {
    // The count below takes in every slot, so atlases of the previous case must be gone first.
    Manager().Dispose();
    auto pictures = Pictures(13, 100, 100);
    Manager().ImageToAtlas(2, c.max, 256, pictures, String());
    EXPECT_EQ(Manager().LastBatchPasses(), c.passes) << c.max;
    int32_t atlases = 0;
    // The batch starts at id 2, so slots 0 and 1 exist but stay null and must not be counted.
    for (int32_t id = 0; id < Manager().GetAtlasCount(); ++id) atlases += Manager().GetAtlas(id) ? 1 : 0;
    EXPECT_EQ(atlases, c.atlases) << c.max;
    int32_t placed = 0;
    // A picture that found no room may still have a region with Valid false, so having a region is
    // not proof of placement.
    for (const auto& p : pictures) placed += p->GetAtlasRegion() && p->GetAtlasRegion()->Valid ? 1 : 0;
    EXPECT_EQ(placed, c.placed) << c.max;
    EXPECT_FALSE(Manager().LockApply());
    for (int32_t id = 0; id < Manager().GetAtlasCount(); ++id) {
      if (auto a = Manager().GetAtlas(id)) {
        EXPECT_FALSE(a->IsReservedApply());
      }
    }
  }
}

TEST_F(ImageAtlasManagerTest, AnExclusionRemovesItsFourSpellings) {
  auto atlas = ImageAtlas::CreateImageAtlas(0, 64, 64, Image::Format::Default, Image::Filter::Default);
  // The text is a count of height points, the points, a count of regions, then one line per region
  // as name, x, y, width, height.
  const String hint(
      u"1\n0,0\n7\n"
      u"icon,0,0,4,4\nicon.png,0,0,4,4\npack/icon,0,0,4,4\npack\\icon.png,0,0,4,4\n"
      u"icons,0,0,4,4\npack/icon.gif,0,0,4,4\nmyicon.png,0,0,4,4");
  atlas->SetHint(hint, Array<String>::FromVector({String(u"icon")}));
  // Seven lines less the four spellings leave icons, pack/icon.gif and myicon.png: a longer name
  // or another extension is no match. Regions are looked up by name, width and height.
  EXPECT_EQ(atlas->HintRegionCount(), 3u);
  EXPECT_NE(atlas->HintRegion(u"icons,4,4"), nullptr);
  EXPECT_NE(atlas->HintRegion(u"pack/icon.gif,4,4"), nullptr);
  EXPECT_EQ(atlas->HintRegion(u"pack/icon,4,4"), nullptr);
}

TEST_F(ImageAtlasManagerTest, APrebuiltAtlasServesItsPicturesByFileName) {
  // The shipped atlas picture and its hint: "a.png" (4 x 2) at (8, 0).
  auto shipped = SolidPicture(32, 32, 0xFF0000FFu, u"shipped");
  // Only this rectangle is red on a blue page, so reading red at (0, 0) of the served picture
  // proves that the region's offset is applied.
  shipped->Clear(8, 0, 4, 2, static_cast<int32_t>(0xFFFF0000u));
  Manager().LoadImageAtlas(1, shipped, String(u"1\n0,0\n1\na.png,8,0,4,2,0"), Array<String>());
  EXPECT_TRUE(Manager().IsLoadAtlas());
  EXPECT_FALSE(Manager().IsAtlasLoading());
  const ByteArray header = PngHeader(4, 2);
  auto a = Manager().LoadImageFromAtlas(u"a.png", header);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetWidth(), 4);
  EXPECT_EQ(a->GetImage(), shipped->GetImage());  // shared, not copied
  EXPECT_EQ(static_cast<uint32_t>(a->GetARGBPixel(0, 0)), 0xFFFF0000u);
  EXPECT_EQ(Manager().LoadImageFromAtlas(u"b.png", header), nullptr);
  // The name alone is not enough: the header says 5 x 2 while the hint says 4 x 2, so nothing is
  // served.
  EXPECT_EQ(Manager().LoadImageFromAtlas(u"a.png", PngHeader(5, 2)), nullptr);
}

TEST_F(ImageAtlasManagerTest, SavedAtlasesWriteThePictureHintAndReports) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto root = std::filesystem::temp_directory_path() / ("ardel-atlas-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  stage::io::DataFolder::Set(root);
  auto codec = std::make_shared<platform::StbImageCodec>();
  stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec));
  auto pictures = Pictures(3, 40, 40);
  // Same name and size as the first picture, with only the colour different, so both would share
  // one hint line.
  pictures.push_back(SolidPicture(40, 40, 0xFF00FF00u, u"p0"));  // the same hint name again
  // 40-pixel pictures start at 0, 41 and 82 and end by 122, so a 128 page takes three in a row and
  // all four fit.
  Manager().ImageToAtlas(3, 1, 128, pictures, String());
  Manager().SavePng();
  const String folder = stage::io::Storage::GetFolder(1);
  const std::filesystem::path atlasDir = std::filesystem::path(folder.ToUtf8()) / "atlas";
  EXPECT_TRUE(std::filesystem::exists(atlasDir / "ImageAtlas3.png"));
  EXPECT_TRUE(std::filesystem::exists(atlasDir / "ImageAtlas3_check.png"));
  EXPECT_FALSE(std::filesystem::exists(atlasDir / "ImageAtlas3_over.txt"));  // all fit
  const ByteArray hint = stage::io::Storage::Read(1, false, u"atlas/ImageAtlas3.txt");
  ASSERT_FALSE(hint.IsNull());
  // The hint opens with its count of height points, one for each column of the 128-wide atlas.
  EXPECT_EQ(std::string(hint.begin(), hint.begin() + 4), "128\n");
  const ByteArray twice = stage::io::Storage::Read(1, false, u"atlas/ImageAtlas3_重複.txt");
  ASSERT_FALSE(twice.IsNull());
  EXPECT_EQ(std::string(twice.begin(), twice.end()), "p0 (40x40)\n");
  // The fixture's TearDown resets only the atlases and the back end, so the engine and data folder
  // are reset here, before the directory is deleted.
  stage::util::StageEngine::Install(nullptr);
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(root);
}
