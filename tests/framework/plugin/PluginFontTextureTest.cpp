// Font-texture replies made into pictures and size replies read, on a
// device; no picture and a zero size off it.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/Image.h"
#include "framework/plugin/ArdelPlugin.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

namespace {

// Builds a reply in the plugin's layout: width, height, then one 32-bit value per pixel. The
// number of pixels is not compared with the size, so that replies that are too short can be built
// as well.
ByteArray Reply(int32_t w, int32_t h, std::vector<uint32_t> pixels) {
  std::vector<uint8_t> b;
  auto put = [&b](uint32_t v) {
    // The highest byte goes first, as Java writes it: a width of 2 becomes 00 00 00 02.
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
  };
  put(static_cast<uint32_t>(w));
  put(static_cast<uint32_t>(h));
  for (uint32_t p : pixels) put(p);
  return ByteArray::FromVector(b);
}

// Rounds instead of cutting, because a channel stored as 128 / 255 may come back slightly below
// 128 after the multiplication and would then read as 127.
int32_t Byte(float c) { return static_cast<int32_t>(std::lround(c * 255.0f)); }

}  // namespace

// Decoding needs no Java side, so this is a plain test without the device fixture.
TEST(PluginFontTextureDecodeTest, RepliesBecomePicturesTopRowUp) {
  const auto two = ArdelPlugin::MakeFontTexture(Reply(2, 1, {0xFF0000FFu, 0x80FFFFFFu}));
  ASSERT_TRUE(two);
  ASSERT_EQ(two->GetWidth(), 2);
  ASSERT_EQ(two->GetHeight(), 1);
  // A pixel value holds alpha, red, green and blue from the highest byte down: 0xFF0000FF is
  // opaque blue, and 0x80FFFFFF is white with an alpha of 128.
  const auto blue = two->GetPixel(0, 0), white = two->GetPixel(1, 0);
  EXPECT_EQ(Byte(blue.a), 255);
  EXPECT_EQ(Byte(blue.b), 255);
  EXPECT_EQ(Byte(blue.r), 0);
  EXPECT_EQ(Byte(white.a), 128);
  EXPECT_EQ(Byte(white.r), 255);
  // Three rows: the first at texture row 2, the last at texture row 0.
  const auto three = ArdelPlugin::MakeFontTexture(Reply(1, 3, {0xFF000001u, 0xFF000002u, 0xFF000003u}));
  ASSERT_TRUE(three);
  // The blue channel numbers the rows 1 to 3. Row r of the reply lands at height - 1 - r, so the
  // first row goes to 3 - 1 - 0 = 2.
  EXPECT_EQ(Byte(three->GetPixel(0, 2).b), 1);
  EXPECT_EQ(Byte(three->GetPixel(0, 1).b), 2);
  EXPECT_EQ(Byte(three->GetPixel(0, 0).b), 3);
  // A null array and one of length 0 both mean no picture; neither counts as a reply that was cut
  // short.
  EXPECT_FALSE(ArdelPlugin::MakeFontTexture(ByteArray()));
  EXPECT_FALSE(ArdelPlugin::MakeFontTexture(ByteArray(0)));
  // Fewer pixels than the size says: refused before anything is made.
  EXPECT_THROW(ArdelPlugin::MakeFontTexture(Reply(4, 4, {0xFFFFFFFFu})), EOFException);
  // 32767 * 32767 pixels of four bytes are 4294705156 bytes, which wraps to -262140 in a signed
  // 32-bit number. The length test has to refuse this reply of 8 bytes all the same.
  EXPECT_THROW(ArdelPlugin::MakeFontTexture(Reply(0x7FFF, 0x7FFF, {})), EOFException);
}

using PluginFontTextureTest = DeviceTest;

TEST_F(PluginFontTextureTest, TheDevicesRepliesAndTheDefaultsElsewhere) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.makeFontTexture"] = JavaValue(Reply(1, 1, {0xFFFFFFFFu}));
  fake_->answers["ardel.android.plugin.Utility.makeFontTextureBold"] = JavaValue(ByteArray());
  // 100.0 and 20.0 as big-endian floats.
  fake_->answers["ardel.android.plugin.Utility.getFontTextureSize"] =
      JavaValue(ByteArray{0x42, 0xC8, 0x00, 0x00, 0x41, 0xA0, 0x00, 0x00});
  EXPECT_TRUE(ArdelPlugin::MakeFontTexture(u"あ", -1, 24));
  EXPECT_FALSE(ArdelPlugin::MakeFontTextureBold(u"あ", -1, 24, 2, 1)) << "no bytes: no picture";
  // The last recorded call is the bold one. Its two extra arguments differ, 2 and 1, so an
  // exchange of the two would be noticed.
  const JavaArgs args = fake_->Calls().back().args;
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[3].As<int32_t>(), 2);
  EXPECT_EQ(args[4].As<int32_t>(), 1);
  // The reply is eight bytes, the width first and then the height.
  const stage::type::SizeF size = ArdelPlugin::GetFontTextureSize(u"あ", 24);
  EXPECT_FLOAT_EQ(size.Width, 100.0f);
  EXPECT_FLOAT_EQ(size.Height, 20.0f);
  fake_->answers["ardel.android.plugin.Utility.getFontTextureSize"] = JavaValue(ByteArray());
  EXPECT_FLOAT_EQ(ArdelPlugin::GetFontTextureSize(u"あ", 24).Width, 0.0f) << "no bytes: (0, 0)";
  // The build type alone takes the calls off the device here: the bridge is still installed, and
  // the empty call list at the end shows that it was not used.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  fake_->Forget();
  EXPECT_FALSE(ArdelPlugin::MakeFontTexture(u"あ", -1, 24));
  EXPECT_FLOAT_EQ(ArdelPlugin::GetFontTextureSize(u"あ", 24).Height, 0.0f);
  EXPECT_TRUE(fake_->Calls().empty());
}
