// Fonts bound to the engine's GUI fonts: the localised reduction, the lookup
// of the default font by language, measuring (null, disposed, spaces, the
// texture path, the layout route) and the move to a new default font after a
// language change.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/UiThreadServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "tests/support/QueueUiThread.h"

namespace ardel::stage::ui {
namespace {

struct TestLanguage : util::LanguageServices {
  String code = u"en-US";
  bool japanese = false;
  String TranslateText(const String& text, bool) override { return text == u"源" ? String(u"Source") : text; }
  bool Japanese() override { return japanese; }
  String GetLanguageCode() override { return code; }
};

struct TestLayout : FontLayoutServices {
  bool autoLayout = false;
  int32_t clears = 0;
  std::thread::id laidOutOn;  // the thread of the last layout measurement
  bool AutoTextLayout() override { return autoLayout; }
  float StringWidthF(const Font&, int32_t, const String&) override {
    laidOutOn = std::this_thread::get_id();
    // A fixed width that no test expects from the engine, so 777 shows that the layout did the
    // measuring.
    return 777;
  }
  void ClearCache() override { ++clears; }
};

class FontMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Font::ResetGuiFonts();
    ASSERT_GE(engine_->LoadFont("Fonts/default"), 0) << "fonts are not installed (scripts/install-deps.sh)";
  }
  // Font and Config keep these settings in static state; what a test leaves changed would reach
  // the next one.
  void TearDown() override {
    Font::ResetGuiFonts();
    Font::requestFontScale_ = 100;
    Font::ClearLocalizeSettings();
    Font::UnlockLocalizeSetting();
    Font::FONT_CANCEL = false;
    Config::ResetToDefaults();
  }
  std::shared_ptr<TestLanguage> lang_ = std::make_shared<TestLanguage>();
  std::shared_ptr<TestLayout> layout_ = std::make_shared<TestLayout>();
  std::shared_ptr<platform::fonts::FreeTypeFontEngine> engine_ =
      std::make_shared<platform::fonts::FreeTypeFontEngine>();
  // Members are built in this order and destroyed in reverse: the services must exist before the
  // scopes install them, and the scopes end before the services go.
  ScopedService<util::LanguageServices> langScope_{lang_};
  ScopedService<FontLayoutServices> layoutScope_{layout_};
  ScopedService<FontEngineServices> engineScope_{engine_};
};

TEST_F(FontMeasureTest, FontScaleAppliesToPresets) {
  Font::SetScale(85);
  Font f;
  // 12 at 85 per cent is 10.2, cut to 10.
  EXPECT_EQ(f.GetHeight(), 10);
  f.SetSize(Font::SIZE_LARGE, true);
  EXPECT_EQ(f.GetHeight(), 25);
}

// Outside Asian scaling the figures are five sixths, rounded to the nearest: 9 gives 7.5 and so 8,
// 10 gives 8.33 and so 8. Asian scaling takes one off, 24 to 23, and needs both ASIA_FONT_SCALE
// and a Korean or Chinese code; the last two rows each lack one of these. The case of the code
// does not matter.
TEST_F(FontMeasureTest, LocalisedReductionTable) {
  struct Case {
    bool asia;
    const char16_t* code;
    int32_t used, reduced;
  } cases[] = {{false, u"en", 6, 5},   {false, u"en", 9, 8},   {false, u"en", 10, 8},   {false, u"en", 12, 10},
               {false, u"en", 24, 20}, {false, u"en", 30, 25}, {true, u"ko-KR", 10, 9}, {true, u"ZH-cn", 12, 11},
               {true, u"zh", 24, 23},  {true, u"fr", 24, 20},  {false, u"ko", 24, 20}};
  for (const Case& c : cases) {
    Config::ASIA_FONT_SCALE = c.asia;
    lang_->code = c.code;
    Font f;
    f.SetSize(c.used, false);
    EXPECT_TRUE(f.IsNeedLocalizeScale()) << c.used;
    EXPECT_EQ(f.GetLocalizeScale(), c.reduced) << static_cast<std::u16string>(c.code).size() << " " << c.used;
  }
}

// The settings are tried from weak to strong: a pushed setting overrides LOCALIZE_FONT_SCALE, and
// the lock overrides the pushed one.
TEST_F(FontMeasureTest, NoReductionForJapaneseSmallSizesTheLockOrAPushedOff) {
  Font f;
  f.SetSize(24, false);
  EXPECT_TRUE(f.IsNeedLocalizeScale());
  Font::PushLocalizeSetting(false);
  EXPECT_FALSE(f.IsNeedLocalizeScale());
  Font::PopLocalizeSetting();
  EXPECT_TRUE(f.IsNeedLocalizeScale());
  Config::LOCALIZE_FONT_SCALE = false;
  EXPECT_FALSE(f.IsNeedLocalizeScale());
  Font::PushLocalizeSetting(true);
  EXPECT_TRUE(f.IsNeedLocalizeScale());
  Font::LockLocalizeSetting();
  EXPECT_FALSE(f.IsNeedLocalizeScale());
  Font::UnlockLocalizeSetting();
  // A pushed true is still in force from here on, so the small size and then the Japanese language
  // have to win over it. TearDown clears the pushed setting.
  f.SetSize(5, false);
  EXPECT_FALSE(f.IsNeedLocalizeScale());
  f.SetSize(24, false);
  lang_->japanese = true;
  EXPECT_FALSE(f.IsNeedLocalizeScale());
}

// Languages without a font of their own end at Fonts/default. The code is trimmed and its case
// ignored, and an empty code still gives the Japanese font while Japanese() is true.
TEST_F(FontMeasureTest, DefaultFontFollowsTheLanguageDownToTheDefault) {
  struct Case {
    const char16_t* code;
    bool japanese;
    const char* font;
  } cases[] = {{u"ja", true, "Fonts/default-ja"},    {u"ja-JP", true, "Fonts/default-ja"},
               {u"", true, "Fonts/default-ja"},      {u" KO-kr ", false, "Fonts/default-ko"},
               {u"fr-FR", false, "Fonts/default"},   {u"", false, "Fonts/default"},
               {u"xx-yy-zz", false, "Fonts/default"}};
  for (const Case& c : cases) {
    Font::ResetGuiFonts();
    lang_->code = c.code;
    lang_->japanese = c.japanese;
    EXPECT_EQ(engine_->FontName(Font::GetDefaultGUIFont()), c.font) << String(c.code).ToUtf8();
  }
}

TEST_F(FontMeasureTest, NullTextsAndDisposedFontsMeasureZero) {
  Font f;
  EXPECT_EQ(f.StringWidth(String()), 0);
  EXPECT_EQ(f.StringWidthF(String()), 0);
  EXPECT_GT(f.StringWidth(u"Width"), 0);
  f.Dispose();
  EXPECT_EQ(f.StringWidth(u"Width"), 0);
  EXPECT_EQ(f.StringWidthF(u"Width"), 0);
  EXPECT_EQ(f.StringWidth2(u"Width"), 0);
}

TEST_F(FontMeasureTest, MeasuresTheTranslationAtTheReducedSize) {
  Font f;
  f.SetSize(Font::SIZE_MEDIUM, true);  // 24, reduced to 20
  const int32_t en = engine_->LoadFont("Fonts/default");
  EXPECT_NEAR(f.StringWidthF(u"源"), engine_->MeasureWidth(en, u"Source", 20, 0), 0.01);
  EXPECT_EQ(f.GetSize(), Font::SIZE_MEDIUM);  // restored
  EXPECT_EQ(f.GetHeight(), 24);
  // A text format's size wins over the reduction.
  EXPECT_NEAR(f.StringWidthF(30, u"Source"), engine_->MeasureWidth(en, u"Source", 30, 0), 0.01);
  // Untranslated while the layout's passes run.
  Font::LT_DISABLE_TEXTLAYOUT = true;
  EXPECT_NEAR(f.StringWidthF(u"源"), engine_->MeasureWidth(en, u"源", 20, 0), 0.01);
  // TearDown does not restore this flag, so it has to be put back here.
  Font::LT_DISABLE_TEXTLAYOUT = false;
}

TEST_F(FontMeasureTest, SpacesMeasureAsStopsExceptForTextures) {
  // Without this the width would be taken at the reduced size 10 instead of 12.
  Config::LOCALIZE_FONT_SCALE = false;
  Font f;
  const int32_t en = engine_->LoadFont("Fonts/default");
  EXPECT_NEAR(f.StringWidthF(u"a b  c"), engine_->MeasureWidth(en, u"a.b..c", 12, 0), 0.01);
  f.useFontTexture_ = true;
  Config::STAGE_EDITOR = false;
  EXPECT_NEAR(f.StringWidthF(u"a b  c"), engine_->MeasureWidth(en, u"a b  c", 12, 0), 0.01);
}

TEST_F(FontMeasureTest, TheSpaceReplacementCacheStaysBounded) {
  Config::LOCALIZE_FONT_SCALE = false;
  Font f;
  // The texts all differ and contain a space, so each needs a replacement of its own, 500 more
  // than the cache may hold. The size is checked after every call, as the limit must hold
  // throughout and not just at the end.
  for (size_t i = 0; i < Font::REPLACE_CACHE_LIMIT + 500; ++i) {
    f.StringWidthF(String::FromUtf8("text " + std::to_string(i)));
    ASSERT_LE(Font::ReplaceCacheSize(), Font::REPLACE_CACHE_LIMIT);
  }
  // Still measured as before.
  const int32_t en = engine_->LoadFont("Fonts/default");
  EXPECT_NEAR(f.StringWidthF(u"a b"), engine_->MeasureWidth(en, u"a.b", 12, 0), 0.01);
}

TEST_F(FontMeasureTest, FontsMadeBeforeTheEngineMeasureOnceItIsInstalled) {
  Config::LOCALIZE_FONT_SCALE = false;
  std::optional<Font> early;
  {
    ScopedService<FontEngineServices> none(std::make_shared<FontEngineServices>());
    // The optional lets the font be created while the base class, which measures 0, is installed,
    // and live on after the block. The font must find its engine font later and not settle on the
    // first miss.
    early.emplace();
    EXPECT_EQ(early->StringWidthF(u"abc"), 0);
  }
  const int32_t en = engine_->LoadFont("Fonts/default");
  EXPECT_NEAR(early->StringWidthF(u"abc"), engine_->MeasureWidth(en, u"abc", 12, 0), 0.01);
}

TEST_F(FontMeasureTest, MarkupGoesToTheLayoutOnlyWithAutoLayoutOn) {
  Font f;
  EXPECT_NE(f.StringWidthF(u"<b>x</b>"), 777);
  layout_->autoLayout = true;
  EXPECT_EQ(f.StringWidthF(u"<b>x</b>"), 777);
  EXPECT_EQ(f.StringWidth(u"<b>x</b>"), 777);
  EXPECT_NE(f.StringWidthF(u"plain"), 777);
  // The "2" forms: StringWidth2 lays out, StringWidthF2 of a bare text measures plainly.
  layout_->autoLayout = false;
  // StringWidth2 asks the layout even with autoLayout off. StringWidthF2 does so when a size is
  // passed, -1 included, as the worker test below relies on.
  EXPECT_EQ(f.StringWidth2(u"x"), 777);
  EXPECT_NE(f.StringWidthF2(u"x"), 777);
}

// The layout measurements of a worker thread run on the UI thread while the
// worker waits; on the UI thread they run at once (nothing waits on itself).
TEST_F(FontMeasureTest, LayoutMeasurementsFromAWorkerRunOnTheUiThread) {
  // Work for the UI thread waits in a queue until Drain runs it here, which makes the test thread
  // the UI thread.
  auto ui = std::make_shared<ardel::testing::QueueUiThread>();
  ScopedService<UiThreadServices> installed(ui);
  Font f;
  const std::thread::id uiThread = std::this_thread::get_id();
  struct Case {
    const char* what;
    float (*measure)(Font&);
  } cases[] = {
      {"StringWidthF2", [](Font& font) { return font.StringWidthF2(-1, u"x"); }},
      {"StringWidth2", [](Font& font) { return static_cast<float>(font.StringWidth2(-1, u"x")); }},
      {"StringWidth2 of a bare text", [](Font& font) { return static_cast<float>(font.StringWidth2(u"x")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before each measurement, or the thread of an earlier one could pass the check.
    layout_->laidOutOn = {};
    std::atomic<bool> done{false};
    float width = 0;
    // The worker waits for its result, so this thread has to keep draining until done is set;
    // joining first would leave both waiting. width needs no atomic because it is read after join.
    std::thread worker([&] {
      width = c.measure(f);
      done.store(true);
    });
    while (!done.load()) ui->Drain();
    worker.join();
    EXPECT_EQ(width, 777);
    EXPECT_EQ(layout_->laidOutOn, uiThread);
    layout_->laidOutOn = {};
    EXPECT_EQ(c.measure(f), 777);
    EXPECT_EQ(layout_->laidOutOn, uiThread);
  }
}

TEST_F(FontMeasureTest, LanguageChangeMovesFontsToTheNewDefault) {
  lang_->code = u"ja";
  lang_->japanese = true;
  Font f;
  EXPECT_EQ(engine_->FontName(f.GetFont()), "Fonts/default-ja");
  const int32_t clears = layout_->clears;
  lang_->code = u"en";
  lang_->japanese = false;
  // While FONT_CANCEL is set GetFont answers -1 and the move is put off, not lost: the next call
  // after it is cleared makes the move.
  Font::FONT_CANCEL = true;
  EXPECT_EQ(f.GetFont(), -1);
  Font::FONT_CANCEL = false;
  EXPECT_EQ(engine_->FontName(f.GetFont()), "Fonts/default");
  // The second call finds the font already moved, so the layout cache is cleared once, not twice.
  EXPECT_EQ(engine_->FontName(f.GetFont()), "Fonts/default");
  EXPECT_EQ(layout_->clears, clears + 1);
}

TEST_F(FontMeasureTest, EqualsIgnoresTheUsedSize) {
  Font a;
  // The scale applies to fonts made from now on: a keeps 12, b gets 12 * 150 / 100 = 18, and c,
  // made from a's settings, comes out at 18 as well.
  Font::SetScale(150);
  Font b;
  EXPECT_NE(a.GetHeight(), b.GetHeight());
  EXPECT_TRUE(a.Equals(b));
  Font c = Font::FromSettings(a);
  EXPECT_EQ(c.GetFace(), Font::FACE_SYSTEM);
  EXPECT_EQ(c.GetHeight(), 18);
}

}  // namespace
}  // namespace ardel::stage::ui
