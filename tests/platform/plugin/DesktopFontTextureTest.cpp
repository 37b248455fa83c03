// Font textures on the desktop layer: a Japanese text rendered through the
// plugin bridge comes back in the reply layout with the glyph pixels the
// program's text drawing renders for it (the same engine and default font),
// within 1 per pixel, and the picture made from it shows the top row at the
// top.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/TestHost.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/plugin/ArdelPlugin.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "platform/plugin/DesktopJavaBridge.h"

using namespace ardel;
using namespace ardel::stage::native;

namespace {

// Runs each case as the phone build outside the editor, with the desktop layer answering the
// plugin's calls and FreeType as the font engine. Config, services and the plugin's static state
// are process-wide, so what SetUp changes has to be undone in TearDown.
class DesktopFontTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both settings are read before the next lines overwrite them; TearDown puts back these
    // copies.
    appliType_ = stage::Config::APPLI_TYPE, editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    Service<stage::ui::FontEngineServices>::Install(engine_);
    ArdelPlugin::Reset();
    platform::InstallDesktopPlugin();
  }
  void TearDown() override {
    platform::RemoveDesktopPlugin();
    ArdelPlugin::Reset();
    // Only the service's hold on the engine ends here; the static engine_ lives on for the next
    // case.
    Service<stage::ui::FontEngineServices>::Install(nullptr);
    stage::Config::APPLI_TYPE = appliType_, stage::Config::STAGE_EDITOR = editor_;
  }
  // The layer's reply for the call.
  ByteArray Reply(const char16_t* method, const JavaArgs& args) {
    ArdelPlugin::GetFontTextureSize(u"", 1);  // binds the plugin's class
    // Calls the bridge directly rather than through ArdelPlugin's wrapper, so a test sees the
    // reply's raw bytes before a picture is made from them.
    return Service<JavaBridgeServices>::Get()->CallStatic(ArdelPlugin::UtilityClass(), method, args).As<ByteArray>();
  }
  stage::ui::TestHost host_;
  // One engine for every case, as the program has (the default GUI font is
  // kept per engine).
  static inline std::shared_ptr<platform::fonts::FreeTypeFontEngine> engine_ =
      std::make_shared<platform::fonts::FreeTypeFontEngine>();
  int32_t appliType_ = 0;
  bool editor_ = false;
};

struct Texture {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Decodes a reply: width, height, then one ARGB int per pixel, row after row. The ints must be
// read in exactly this order, as the two sizes tell how many pixels follow.
Texture Read(const ByteArray& bytes) {
  java::io::ByteArrayInputStream in(bytes);
  Texture r;
  r.width = stage::util::StreamUtil::ReadInt(in);
  r.height = stage::util::StreamUtil::ReadInt(in);
  // The product is taken in 64 bits, so a garbled size cannot overflow int32_t.
  for (int64_t i = 0; i < int64_t{r.width} * r.height; ++i)
    r.pixels.push_back(static_cast<uint32_t>(stage::util::StreamUtil::ReadInt(in)));
  EXPECT_EQ(in.Available(), 0) << "nothing after the pixels";
  return r;
}

}  // namespace

TEST_F(DesktopFontTextureTest, AJapaneseTextHasTheTextDrawingsGlyphPixels) {
  const String text = u"島の暮らし";
  const int32_t size = 24;
  const int32_t font = stage::ui::Font::GetDefaultGUIFont();
  ASSERT_GE(font, 0);
  // The reference bitmap. Render takes the size scaled by 96 / Dpi, and the plugin's reply must
  // come out at the same scale for widths and heights to match.
  const stage::ui::FontBitmap drawn = engine_->Render(font, text, size * 96.0f / engine_->Dpi(), 0);
  ASSERT_GT(drawn.width, 0);
  const Texture reply =
      Read(Reply(u"makeFontTexture", {JavaValue(text), JavaValue(int32_t(0xFF3366CCu)), JavaValue(size)}));
  ASSERT_EQ(reply.width, drawn.width);
  ASSERT_EQ(reply.height, drawn.height);
  int32_t inked = 0;
  for (int32_t y = 0; y < drawn.height; ++y) {
    for (int32_t x = 0; x < drawn.width; ++x) {
      // Rows are stored one after another: in a bitmap 100 wide, x = 5 of row 2 is at 2 * 100 + 5
      // = 205.
      const uint32_t p = reply.pixels[static_cast<size_t>(y * drawn.width + x)];
      ASSERT_LE(std::abs(static_cast<int32_t>(p >> 24) - drawn.At(x, y)), 1) << x << "," << y;
      ASSERT_EQ(p & 0xFFFFFFu, 0x3366CCu) << "the text's colour";
      // Counts pixels more than half covered. Without this count two blank bitmaps would pass the
      // comparison.
      inked += drawn.At(x, y) > 128;
    }
  }
  EXPECT_GT(inked, 50) << "the glyphs have ink";
  // The picture: the reply's top row is the picture's top (texture rows run
  // bottom-up).
  const auto image = ArdelPlugin::MakeFontTexture(text, int32_t(0xFF3366CCu), size);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->GetWidth(), drawn.width);
  ASSERT_EQ(image->GetHeight(), drawn.height);
  for (int32_t y = 0; y < drawn.height; ++y) {
    for (int32_t x = 0; x < drawn.width; ++x) {
      // Row 0 of the drawing is row height - 1 of the image: with a height of 30, y = 0 reads row
      // 29 and y = 29 reads row 0.
      const auto c = image->GetPixel(x, drawn.height - 1 - y);
      ASSERT_LE(std::abs(static_cast<int32_t>(std::lround(c.a * 255.0f)) - drawn.At(x, y)), 1) << x << "," << y;
    }
  }
}

TEST_F(DesktopFontTextureTest, TheOutlineMarginAndTheSize) {
  const String text = u"あ";
  const int32_t size = 20, outline = 2;
  const Texture plain =
      Read(Reply(u"makeFontTexture", {JavaValue(text), JavaValue(int32_t(0xFFFFFFFFu)), JavaValue(size)}));
  const Texture bold =
      Read(Reply(u"makeFontTextureBold", {JavaValue(text), JavaValue(int32_t(0xFFFFFFFFu)), JavaValue(size),
                                          JavaValue(outline), JavaValue(int32_t{1})}));
  // The margin is added on both sides, so an outline of 2 makes the texture 4 wider and 4 higher.
  ASSERT_EQ(bold.width, plain.width + 2 * outline);
  ASSERT_EQ(bold.height, plain.height + 2 * outline);
  int32_t dark = 0;
  for (int32_t y = 0; y < plain.height; ++y) {
    for (int32_t x = 0; x < plain.width; ++x) {
      const uint32_t p = plain.pixels[static_cast<size_t>(y * plain.width + x)];
      // The plain pixel (0, 0) lies at (2, 2) in the bold texture, and the row stride is the bold
      // width, not the plain one.
      const uint32_t b = bold.pixels[static_cast<size_t>((y + outline) * bold.width + x + outline)];
      // Only fully opaque glyph pixels are compared; partly covered edge pixels are left out, as
      // the outline may show through them.
      if ((p >> 24) == 255) {
        ASSERT_EQ(b, 0xFFFFFFFFu) << "a full glyph pixel shifted by the margin";
      }
      // Where the plain glyph leaves nothing and the bold one has alpha, the ink can come only
      // from the outline.
      if ((p >> 24) == 0 && (b >> 24) > 0) {
        ASSERT_EQ(b & 0xFFFFFFu, 0u) << "the outline is black";
        ++dark;
      }
    }
  }
  EXPECT_GT(dark, 0) << "an outline around the glyph";
  const stage::type::SizeF measured = ArdelPlugin::GetFontTextureSize(u"島の暮らし", 24);
  const int32_t font = stage::ui::Font::GetDefaultGUIFont();
  // MeasureWidth gets the size scaled by 96 / Dpi, and its result is scaled back by Dpi / 96 to be
  // in the plugin's units.
  EXPECT_NEAR(measured.Width,
              engine_->MeasureWidth(font, u"島の暮らし", 24 * 96.0f / engine_->Dpi(), 0) * engine_->Dpi() / 96.0f,
              0.01);
  EXPECT_GT(measured.Height, 20.0f);
  EXPECT_EQ(ArdelPlugin::GetFontTextureSize(u"", 24).Width, 0.0f);
}
