// The font setting: presets and pixel sizes under the global scale, copies,
// the drawing scale, and the localised-setting stack.
#include <gtest/gtest.h>

#include "framework/graphics/Font.h"

using ardel::stage::ui::Font;

namespace {

class FontTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Font::requestFontScale_ = 100;
    Font::ClearLocalizeSettings();
    Font::UnlockLocalizeSetting();
  }
};

}  // namespace

TEST_F(FontTest, PresetsAndPixelSizesUnderTheGlobalScale) {
  struct Case {
    int32_t scale, size;
    bool preset;
    int32_t used;
  } cases[] = {{100, 0, true, 12},  {100, 2, true, 30}, {100, 2, false, 2},
               {100, 40, true, 40}, {150, 1, true, 36}, {75, 13, false, 9}};
  for (const Case& c : cases) {
    Font::requestFontScale_ = c.scale;
    Font f;
    f.SetSize(c.size, c.preset);
    EXPECT_EQ(f.GetHeight(), c.used) << c.scale << " " << c.size;
    EXPECT_EQ(f.GetWidth(), c.used * 0.5f);
  }
}

TEST_F(FontTest, InitCopySetAndTheDrawingScale) {
  Font a;
  EXPECT_EQ(a.GetFace(), Font::FACE_PROPORTIONAL);
  EXPECT_EQ(a.GetHeight(), 12);
  a.SetSize(20, false);
  a.SetStyle(Font::STYLE_BOLD);
  a.useFontTexture_ = true;
  Font copy;
  copy.Copy(a);
  EXPECT_TRUE(copy.Equals(a));
  EXPECT_TRUE(copy.useFontTexture_);
  // Set recomputes the used size with this font's own scale.
  Font::requestFontScale_ = 200;
  Font scaled;
  scaled.Set(a);
  EXPECT_EQ(scaled.GetHeight(), 40);
  EXPECT_EQ(scaled.GetStyle(), Font::STYLE_BOLD);
  // A changed global scale reaches an existing font through AdjustFontSize, as a preset again.
  a.AdjustFontSize(150);
  EXPECT_EQ(a.Scale(), 1.5f);
  EXPECT_EQ(a.GetHeight(), 40);
  EXPECT_TRUE(a.IsPreset());
  a.Init();
  EXPECT_EQ(a.GetHeight(), 24);
}

TEST_F(FontTest, LocalizeSettingStackPopsOnlyWhatWasPushed) {
  Font::PushLocalizeSetting(true);
  Font::PushLocalizeSetting(false);
  EXPECT_EQ(Font::LocalizeSettingCount(), 2);
  Font::PopLocalizeSetting();
  Font::PopLocalizeSetting();
  Font::PopLocalizeSetting();
  EXPECT_EQ(Font::LocalizeSettingCount(), 0);
  Font::LockLocalizeSetting();
  EXPECT_TRUE(Font::IsLocalizeSettingLocked());
}
