// The translation chain: tables, placeholders, colour notation, closing
// tags, alignment prefixes, the power-key text, U+0008, the cache, and the
// forms that answer without copying.
#include <gtest/gtest.h>

#include "TranslatorFixture.h"
#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/rich/TextLayout.h"
#include "tests/support/CountedNew.h"

namespace ardel::stage::util {
namespace {

TEST_F(TranslatorTest, PlaceholdersAreFilledWithTranslatedItems) {
  Language::SetTextTable({{u"<0>と<1>", u"<0> and <1>"}, {u"りんご", u"apple"}});
  // The argument is split at the tab. Item 0 has a row and becomes "apple"; "12" has none and
  // stays as it is.
  EXPECT_EQ(Language::LT(u"<0>と<1>", u"りんご\t12"), u"apple and 12");
  // Neither a null nor an empty argument counts as an item, so the marks survive while the
  // sentence around them is still translated.
  EXPECT_EQ(Language::LT(u"<0>と<1>", String()), u"<0> and <1>");
  EXPECT_EQ(Language::LT(u"<0>と<1>", u""), u"<0> and <1>");
  // A number is a single item: it fills <0>, and <1> stays for lack of a second.
  EXPECT_EQ(Language::LT(u"<0>と<1>", int64_t{5}), u"5 and <1>");
}

TEST_F(TranslatorTest, AnErrorFillsThePlaceholderWithItsText) {
  Language::SetTextTable({{u"読み込みに失敗しました:<0>", u"Loading failed: <0>"}});
  const InvalidOperationException error(u"no data");
  EXPECT_EQ(Language::LT(u"読み込みに失敗しました:<0>", error),
            String(u"Loading failed: ") + Log::ExceptionText(error));
  EXPECT_NE(Log::ExceptionText(error).str().find(u"no data"), std::u16string::npos);
}

TEST_F(TranslatorTest, FixedAnswers) {
  Language::SetTextTable({{u"電源キーを押さないでください。", u"Keep it on."}, {u"町", u"Town"}});
  // The answer is empty even though the table holds a row for this very text, so the fixed answer
  // wins over the table.
  EXPECT_EQ(Language::TranslateText(u"電源キーを押さないでください。", true), u"");
  // U+0008 is dropped and nothing is translated.
  EXPECT_EQ(Language::TranslateText(u"\b町", true), u"町");
  // A backslash shows as the yen sign even untranslated.
  EXPECT_EQ(Language::TranslateText(u"a\\b", true), u"a¥b");
  // Null and empty texts are answered without a cache entry, so the count has to be the same after
  // both calls.
  const size_t before = Language::CacheSize();
  EXPECT_EQ(Language::TranslateText(String(), true), String());
  EXPECT_EQ(Language::TranslateText(u"", true), u"");
  EXPECT_EQ(Language::CacheSize(), before);
}

TEST_F(TranslatorTest, ColourNotationsMatchEachOther) {
  // The two notations name the same colour: 60, 100, 200 is 3C, 64, C8 in hexadecimal, and 0, 112,
  // 255 is 0070FF. A row written in one has to be found by a text written in the other.
  Language::SetTextTable({{u"<co=60,100,200>青</co>", u"<co=60,100,200>blue</co>"},
                          {u"<co=3C64C8>赤</co>", u"red"},
                          {u"<co=0070FF>緑", u"green"}});
  // The answer carries the row's decimal notation, not the hexadecimal one of the text asked for.
  EXPECT_EQ(Language::TranslateText(u"<co=3C64C8>青</co>", true), u"<co=60,100,200>blue</co>");
  EXPECT_EQ(Language::TranslateText(u"<co=60,100,200>赤</co>", true), u"red");
  // The row leaves "<co=" open; the caller closes it.
  EXPECT_EQ(Language::TranslateText(u"<co=0,112,255>緑</co>", true), u"green");
}

TEST_F(TranslatorTest, TrailingClosingTagIsCutAndPutBack) {
  // The table holds the bare word alone, so these texts match after their closing tags are taken
  // off. Two tags in a row come back in their old order.
  Language::SetTextTable({{u"店", u"Shop"}});
  EXPECT_EQ(Language::TranslateText(u"店</co>", true), u"Shop</co>");
  EXPECT_EQ(Language::TranslateText(u"店</si></co>", true), u"Shop</si></co>");
}

TEST_F(TranslatorTest, AlignmentPrefixes) {
  // The row brings a prefix of its own. A prefix in the text replaces it, and a text without one
  // gets the translation without the row's.
  Language::SetTextTable({{u"店", u"<po=r>Shop"}});
  EXPECT_EQ(Language::TranslateText(u"<po=c>店", true), u"<po=c>Shop");
  EXPECT_EQ(Language::TranslateText(u"店", true), u"Shop");
}

TEST_F(TranslatorTest, TabbedTextsAndLineBreaks) {
  Language::SetTextTable({{u"一¥t二", u"one¥ttwo"}, {u"一", u"one"}, {u"三<br>四", u"three<br>four"}});
  // The row's key spells the tab as "¥t". No row exists for 二 alone, so "two" can come only from
  // the row for the whole text.
  EXPECT_EQ(Language::TranslateText(u"一\t二", true), u"one\ttwo");
  // No row holds the whole text here, so the parts are looked up one by one: 一 is found and 五
  // stays.
  EXPECT_EQ(Language::TranslateText(u"一\t五", true), u"one\t五");
  // With the flag false the part 一 is left alone although it has a row. Using 六 instead of 五 keeps
  // the result cached by the line above out of this check.
  EXPECT_EQ(Language::TranslateText(u"一\t六", false), u"一\t六");
  EXPECT_EQ(Language::TranslateText(u"三\n四", true), u"three<br>four");
}

TEST_F(TranslatorTest, BuiltInTableOnlyForAnEnglishBase) {
  EXPECT_EQ(Language::TranslateText(u"はい", true), u"はい");
  // The untranslated answer above is cached by now; without this call it would be found again
  // after the change of language.
  Language::ClearCache();
  English();
  Language::MakeBuiltInMultiLangTable();
  EXPECT_EQ(Language::TranslateText(u"はい", true), u"Yes");
  EXPECT_EQ(Language::TranslateText(u"円", true), u"¥");
  // The line break in the text matches the built-in row, and the unfilled mark moves to where the
  // English sentence needs it.
  EXPECT_EQ(Language::TranslateText(u"<0>さん\nを削除しますか?", true), u"Delete<br><0>?");
  EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), u"Back");
  // The multi-language table answers for texts that stayed unchanged.
  EXPECT_EQ(Language::TranslateText(u"有償", true), u"Paid");
}

TEST_F(TranslatorTest, CacheExpiresAfterTwentyFrames) {
  Language::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Language::TranslateText(u"町", true), u"Town");
  // Changing the table leaves the cache alone, so an old answer shows that the cache was used and
  // a new one that the text was translated afresh.
  Language::SetTextTable({{u"町", u"City"}});
  // Stored at frame 1000 and now at 1019, the entry is 19 frames old and stays. The look-up below
  // renews it, so its age counts from 1019 and reaches 20 at frame 1039.
  host->frame += 19;
  Language::RemoveExpiredTranslateCache();
  EXPECT_EQ(Language::TranslateText(u"町", true), u"Town");  // found, and used again now
  host->frame += 20;
  Language::RemoveExpiredTranslateCache();
  EXPECT_EQ(Language::TranslateText(u"町", true), u"City");
}

TEST_F(TranslatorTest, SwitchingTheInputDeviceMissesOnce) {
  Language::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Language::TranslateText(u"町", true), u"Town");
  Language::SetTextTable({{u"町", u"City"}});
  // Results are kept per input device. "Town" was stored for touch, so the first call for the
  // joystick misses and reads the new table. Its "City" is then cached in turn, which is why
  // "Village" doesn't show.
  host->device = InputDevices::Joystick;
  EXPECT_EQ(Language::TranslateText(u"町", true), u"City");
  Language::SetTextTable({{u"町", u"Village"}});
  EXPECT_EQ(Language::TranslateText(u"町", true), u"City");
}

TEST_F(TranslatorTest, TranslateEnableClearsOnlyOnChange) {
  // A one-shot layout in the cache shows whether the layout cache was emptied.
  auto cached = [] {
    // The arguments have to equal those given to AddCache below, or the search would miss from the
    // start. The first check, which expects a hit, guards against that.
    const String text = u"町";
    const int32_t hash = ui::TextLayout::HashCode(text);
    return ui::TextLayout::SearchCache(text, hash, 1, 1, 0, 0, 17, 0, 100) != nullptr;
  };
  auto layout = std::make_unique<ui::TextLayout>(false, true);
  ui::TextLayout::AddCache(u"町", ui::TextLayout::HashCode(u"町"), 1, 1, 0, 0, 17, 0, 100, std::move(layout));
  Language::SetTranslateEnable(true);
  EXPECT_TRUE(cached());
  // This is a real change of the setting, so both the layout cache and the translation cache are
  // emptied; the call before it set the value already in force and kept the layout.
  Language::SetTranslateEnable(false);
  EXPECT_FALSE(cached());
  EXPECT_EQ(Language::CacheSize(), 0u);
}

TEST_F(TranslatorTest, LowerAreasReachTheTranslator) {
  Language::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Language::LT(u"<0>!", u"町"), u"Town!");
  // StringUtil ends up at the same table through the installed services, so its argument is
  // translated as well.
  EXPECT_EQ(StringUtil::Replace(u"<0>", u"町"), u"Town");
}

TEST_F(TranslatorTest, CopyFreeFormAnswersTheTextItselfOnlyWhenItStays) {
  Language::SetTextTable({{u"町", u"Town"}});
  struct Case {
    const char* name;
    String text, translated;
    bool itself;
  };
  const Case cases[] = {{"translated", u"町", u"Town", false},
                        {"untranslated", u"村", u"村", true},
                        {"absent", String(), String(), true},
                        {"empty", u"", u"", true}};
  auto services = Service<LanguageServices>::Get();
  for (const Case& c : cases) {
    // The first call translates, the second finds the cached result.
    for (int pass = 0; pass < 2; ++pass) {
      String store = u"a stale translation";
      // The reference points either at the caller's text or at the store, so both have to outlive
      // its use.
      const String& got = services->TranslatedText(c.text, true, store);
      EXPECT_EQ(got, c.translated) << c.name << " pass " << pass;
      // Comparing addresses tells a returned original from an equal copy, which comparing contents
      // can't do.
      EXPECT_EQ(&got == &c.text, c.itself) << c.name << " pass " << pass;
      EXPECT_EQ(Language::TranslateText(c.text, true), c.translated) << c.name;
    }
  }
}

// A text that no row holds and that no step rewrites comes back as itself
// without a copy on the way, while a row or a soft label of it still
// translates it and a text with a mark the chain rewrites is rewritten.
TEST_F(TranslatorTest, ATextNoRowHoldsComesBackWithoutAllocatingAndEveryRowStillTranslatesIt) {
  // Several texts below differ from a row or a soft label in a single digit, so a near match that
  // translated them would show up as a failure.
  Language::SetTextTable({{u"空き地が3軒足りません", u"three lots short"}, {u"空き地<br>3軒", u"lots: 3"}});
  Language::SetSoftLabelTable({{u"入居希望がある家が2軒あります", u"two houses applied for"}});
  struct Case {
    const char* name;
    String text, translated;
    bool enabled;
  };
  const Case cases[] = {
      {"a row", u"空き地が3軒足りません", u"three lots short", true},
      {"a soft label", u"入居希望がある家が2軒あります", u"two houses applied for", true},
      {"a row with translation off", u"空き地が3軒足りません", u"空き地が3軒足りません", false},
      {"a backslash", u"空き地が\\4軒", u"空き地が¥4軒", true},
      {"a line break", u"空き地\n3軒", u"lots: 3", true},
      {"held by none", u"入居希望がある家が5軒あります", u"入居希望がある家が5軒あります", true},
  };
  for (const Case& c : cases) {
    Language::SetTranslateEnable(c.enabled);
    // Emptied before each case so that the first row's "three lots short" can't answer for the
    // same text once translation is off.
    Language::ClearCache();
    EXPECT_EQ(Language::TranslateText(c.text, true), c.translated) << c.name;
  }
  Language::SetTranslateEnable(true);
  Language::ClearCache();
  // This text wasn't used above and the cache is empty, so the count covers a full first look-up
  // and not a cached one. The text and the store are made beforehand to keep their own allocations
  // out of it.
  const String untouched = u"入居希望がある家が6軒あります";
  String store;
  const uint64_t before = ardel::testing::NewCount();
  const String& got = Language::TranslatedText(untouched, true, store);
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(&got, &untouched);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

TEST_F(TranslatorTest, CopyFreeFormsFollowTheServicesInForce) {
  // Overrides the copying forms alone. The inherited copy-free forms have to go through these
  // overrides; if they returned the text itself, a service that translates would be passed over.
  struct Bracketing : LanguageServices {
    String TranslateText(const String& text, bool) override { return String(u"[") + text + u"]"; }
    String UnicodeToChanakya(const String& text) override { return text + u"!"; }
  };
  Bracketing bracketing;
  UntranslatedServices plain;
  const String text = u"町";
  String store;
  EXPECT_EQ(bracketing.TranslatedText(text, true, store), u"[町]");
  EXPECT_EQ(bracketing.ChanakyaText(text, store), u"町!");
  EXPECT_EQ(&plain.TranslatedText(text, true, store), &text);
  EXPECT_EQ(&plain.ChanakyaText(text, store), &text);
  // The translator's Hindi conversion is off outside Hindi.
  EXPECT_EQ(&Service<LanguageServices>::Get()->ChanakyaText(text, store), &text);
}

}  // namespace
}  // namespace ardel::stage::util
