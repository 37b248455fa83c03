// The text-picture cache: one picture per colour whatever the alpha, the
// 40-frame expiry, and eviction only of records at least 6 frames old.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/graphics/FontTextureCache.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/services/FontTextureServices.h"

namespace ardel::stage::ui {
namespace {

// Puts a counting renderer in place of the font texture service, so that a test can tell a cache
// hit from a miss by comparing the returned pictures or by reading the number made. The cache is
// static and outlives a test, which is why it is emptied before and after each one. The frame
// number is passed to the cache by hand, so ages are exact and no clock is involved.
struct Plugin : FontTextureServices {
  int32_t made = 0;
  int32_t lastArgb = 0, lastOutline = -1;
  std::shared_ptr<Image> MakeFontTexture(const String&, int32_t argb, int32_t) override {
    ++made;
    lastArgb = argb;
    return std::make_shared<Image>();
  }
  // Goes through the plain form so that made counts bold pictures as well; the text is dropped
  // because nothing here reads it.
  std::shared_ptr<Image> MakeFontTextureBold(const String&, int32_t argb, int32_t, int32_t outline, int32_t) override {
    lastOutline = outline;
    return MakeFontTexture(u"", argb, 0);
  }
};

class FontTextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { FontTextureCache::Clear(); }
  void TearDown() override { FontTextureCache::Clear(); }
  std::shared_ptr<Plugin> plugin_ = std::make_shared<Plugin>();
  // Must stay below plugin_: members are initialised in declaration order, and the scope needs the
  // finished pointer.
  ScopedService<FontTextureServices> scope_{plugin_};
};

TEST_F(FontTextureCacheTest, AlphaDoesNotMakeANewPictureButColourAndOutlineDo) {
  const auto a = FontTextureCache::Get(u"text", false, 24, {1, 0, 0, 1}, 1);
  EXPECT_EQ(static_cast<uint32_t>(plugin_->lastArgb), 0xFFFF0000u);
  EXPECT_EQ(FontTextureCache::Get(u"text", false, 24, {1, 0, 0, 0.5f}, 2), a);
  EXPECT_NE(FontTextureCache::Get(u"text", false, 24, {0, 1, 0, 1}, 2), a);
  EXPECT_NE(FontTextureCache::Get(u"text", true, 24, {1, 0, 0, 1}, 2, 2), a);
  EXPECT_EQ(plugin_->lastOutline, 2);
  // Red, green and bold red were rendered; the half-transparent red was a hit.
  EXPECT_EQ(plugin_->made, 3);
  // A default String shares its record with the literal text "null".
  FontTextureCache::Get(String(), false, 24, {1, 0, 0, 1}, 2);
  EXPECT_EQ(FontTextureCache::Get(u"null", false, 24, {1, 0, 0, 1}, 2),
            FontTextureCache::Get(String(), false, 24, {1, 0, 0, 1}, 2));
}

TEST_F(FontTextureCacheTest, PicturesUnusedForMoreThanFortyFramesExpire) {
  FontTextureCache::Get(u"old", false, 24, {1, 1, 1, 1}, 0);
  FontTextureCache::Get(u"kept", false, 24, {1, 1, 1, 1}, 10);
  // At frame 40 "old" has been unused for exactly 40 frames and stays; at 41 it goes, while "kept"
  // is only 31 frames old.
  FontTextureCache::RemoveExpired(40);
  EXPECT_EQ(FontTextureCache::Size(), 2u);
  FontTextureCache::RemoveExpired(41);
  EXPECT_EQ(FontTextureCache::Size(), 1u);
  FontTextureCache::Get(u"old", false, 24, {1, 1, 1, 1}, 41);
  EXPECT_EQ(plugin_->made, 3);  // rendered again
}

TEST_F(FontTextureCacheTest, ARecentlyUsedCacheGrowsTo102Records) {
  // The frames run from 96 to 100, so at frame 100 the oldest record is 4 frames old and none may
  // be evicted: 101 + 1 = 102.
  for (int i = 0; i < 101; ++i)
    FontTextureCache::Get(String::FromUtf8(std::to_string(i)), false, 24, {1, 1, 1, 1}, 100 - i % 5);
  FontTextureCache::Get(u"new", false, 24, {1, 1, 1, 1}, 100);
  EXPECT_EQ(FontTextureCache::Size(), 102u);
  // Once the oldest is 6 frames old a miss evicts exactly one record.
  FontTextureCache::Get(u"newer", false, 24, {1, 1, 1, 1}, 110);
  // The records of frame 96 are now 14 frames old: 102 - 1 + 1.
  EXPECT_EQ(FontTextureCache::Size(), 102u);
}

}  // namespace
}  // namespace ardel::stage::ui
