// A pack's pictures and the atlases: the pictures listed with an atlas id are
// packed into that atlas in one batch at the end of the load (the others
// keep their own textures), while pre-built atlases are loaded a picture
// named in one is served from it without being decoded, and disposing the
// pack takes every picture out of the atlases, the expiry cache and the
// list of live pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"

namespace pack_atlas_test {

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

// Archive bytes in the framework's stored form (uncompressed entries), with
// every list file present.
ByteArray PackArchive(std::map<std::string, std::string> files) {
  for (const char* list : {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"})
    files.emplace(list, "");
  std::vector<uint8_t> out, data;
  auto s32 = [](std::vector<uint8_t>& v, int32_t x) {
    for (int sh = 24; sh >= 0; sh -= 8) v.push_back(static_cast<uint8_t>(x >> sh));
  };
  std::vector<int32_t> offsets, sizes;
  for (const auto& [name, content] : files) {
    offsets.push_back(static_cast<int32_t>(data.size()));
    sizes.push_back(static_cast<int32_t>(content.size()));
    s32(data, static_cast<int32_t>(content.size()));
    data.insert(data.end(), content.begin(), content.end());
  }
  s32(out, 0);
  s32(out, static_cast<int32_t>(data.size()));
  s32(out, static_cast<int32_t>(files.size()));
  for (const auto& [name, content] : files) {
    s32(out, static_cast<int32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
  }
  for (int32_t o : offsets) s32(out, o);
  for (int32_t s : sizes) s32(out, s);
  out.insert(out.end(), files.size(), 0);
  out.insert(out.end(), data.begin(), data.end());
  return ByteArray::FromVector(out);
}

// The start of a PNG file carrying a size.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1A\n";
  s += std::string("\0\0\0\x0DIHDR", 8);
  for (uint32_t v : {w, h})
    for (int sh = 24; sh >= 0; sh -= 8) s.push_back(static_cast<char>(v >> sh));
  s += std::string(9, '\0');
  return s;
}

// Decoded pictures are 8 x 8 and solid.
class SolidPack : public ResourcePack {
 public:
  SolidPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  std::shared_ptr<Image> LoadImage(const ByteArray&, Image::Format, Image::Filter) override {
    ++decoded;
    auto p = Image::CreateImage(8, 8, Image::Format::ARGB32, Image::Filter::Point);
    p->Clear(static_cast<int32_t>(0xFF00FF00u));
    return p;
  }
  int decoded = 0;
};

class PackAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
  }
  void TearDown() override {
    ImageAtlasManager::GetInstance().Dispose();
    backend::RenderBackend::Install(nullptr);
  }
};

}  // namespace

TEST_F(PackAtlasTest, PicturesWithAnAtlasIdArePackedAtTheEndOfTheLoad) {
  SolidPack pack;
  pack.LoadBytes(
      PackArchive({{"img.inf", "a.png,@1\nb.png,@1\nc.png"}, {"a.png", "A"}, {"b.png", "B"}, {"c.png", "C"}}));
  ASSERT_EQ(pack.img.size(), 3u);
  const auto atlas = ImageAtlasManager::GetInstance().GetAtlas(1);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Regions().size(), 2u);
  for (int i : {0, 1}) {
    ASSERT_TRUE(pack.img[i]->GetAtlasRegion() && pack.img[i]->GetAtlasRegion()->Valid) << i;
    EXPECT_EQ(pack.img[i]->GetImage(), nullptr) << i;
    EXPECT_EQ(static_cast<uint32_t>(pack.img[i]->GetARGBPixel(7, 7)), 0xFF00FF00u) << i;
  }
  EXPECT_EQ(pack.img[2]->GetAtlasRegion(), nullptr);
  EXPECT_NE(pack.img[2]->GetImage(), nullptr);
  EXPECT_FALSE(atlas->IsReservedApply());
}

TEST_F(PackAtlasTest, APrebuiltAtlasServesItsPicturesWithoutDecoding) {
  auto shipped = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Point);
  shipped->Clear(16, 0, 4, 4, static_cast<int32_t>(0xFFFF0000u));
  ImageAtlasManager::GetInstance().LoadImageAtlas(0, shipped, String(u"1\n0,0\n1\nx.png,16,0,4,4,0"), Array<String>());
  SolidPack pack;
  pack.LoadBytes(PackArchive({{"img.inf", "x.png\ny.png"}, {"x.png", PngHeader(4, 4)}, {"y.png", PngHeader(4, 4)}}));
  ASSERT_EQ(pack.img.size(), 2u);
  EXPECT_EQ(pack.decoded, 1);  // y.png only
  EXPECT_EQ(pack.img[0]->GetImage(), shipped->GetImage());
  EXPECT_EQ(static_cast<uint32_t>(pack.img[0]->GetARGBPixel(3, 3)), 0xFFFF0000u);
}

// Disposing a pack releases every picture it holds alone; a picture also
// held elsewhere stays, disposed: it has no texture and is in no atlas, in
// the expiry cache or in the list of live pictures. The pictures made before
// and after the pack's are untouched, whatever the list's size.
TEST_F(PackAtlasTest, DisposingThePackReleasesItsPicturesAndLeavesThemNowhere) {
  for (const int32_t count : {4, 300}) {
    SCOPED_TRACE(count);
    const auto before = Image::CreateImage(8, 8, Image::Format::ARGB32, Image::Filter::Point);
    std::string list;
    std::map<std::string, std::string> files;
    for (int32_t i = 0; i < count; ++i) {
      const std::string name = "p" + std::to_string(i) + ".png";
      list += (i == 0 ? "" : "\n") + name + (i % 2 == 0 ? ",@1" : "");
      files[name] = "P";
    }
    files["img.inf"] = list;
    auto pack = std::make_unique<SolidPack>();
    pack->LoadBytes(PackArchive(files));
    ASSERT_EQ(pack->img.size(), static_cast<std::size_t>(count));
    const auto after = Image::CreateImage(8, 8, Image::Format::ARGB32, Image::Filter::Point);
    const auto atlas = ImageAtlasManager::GetInstance().GetAtlas(1);
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->Regions().size(), static_cast<std::size_t>((count + 1) / 2));

    std::vector<std::weak_ptr<Image>> pictures;
    std::vector<const Image*> addresses;
    for (const auto& p : pack->img) {
      ASSERT_TRUE(p);
      pictures.push_back(p);
      addresses.push_back(p.get());
    }
    const std::shared_ptr<Image> heldInAtlas = pack->img[0], heldPlain = pack->img[1];
    ASSERT_TRUE(heldInAtlas->GetAtlasRegion() && heldInAtlas->GetAtlasRegion()->Valid);
    ASSERT_NE(heldPlain->GetImage(), nullptr);

    pack->DisposePack();
    EXPECT_TRUE(pack->img.empty());
    for (std::size_t i = 2; i < pictures.size(); ++i) EXPECT_TRUE(pictures[i].expired()) << i;
    for (const auto& held : {heldInAtlas, heldPlain}) {
      EXPECT_TRUE(held->IsDisposed());
      EXPECT_EQ(held->GetImage(), nullptr);
      EXPECT_EQ(held->ImageAtlasId(), -1);
      EXPECT_EQ(atlas->RegionOf(held.get()), nullptr);
    }
    EXPECT_TRUE(atlas->Regions().empty());
    const std::vector<Image*>& all = Image::All();
    const std::vector<Image*> cache = Image::SourceImages();
    for (const Image* p : addresses) {
      EXPECT_EQ(std::count(all.begin(), all.end(), p), 0);
      EXPECT_EQ(std::count(cache.begin(), cache.end(), p), 0);
    }
    for (const auto& kept : {before, after}) {
      EXPECT_FALSE(kept->IsDisposed());
      EXPECT_EQ(std::count(all.begin(), all.end(), kept.get()), 1);
      EXPECT_EQ(std::count(cache.begin(), cache.end(), kept.get()), 1);
    }
    pack.reset();
    ImageAtlasManager::GetInstance().Dispose();
  }
}

}  // namespace pack_atlas_test
