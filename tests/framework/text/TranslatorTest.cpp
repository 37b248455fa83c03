// The translation chain: tables, placeholders, colour notation, closing
// tags, alignment prefixes, the power-key text, U+0008 and the cache.
#include <gtest/gtest.h>

#include "TranslatorFixture.h"

namespace ardel::stage::util {
namespace {

TEST_F(TranslatorTest, PlaceholdersAreFilledWithTranslatedItems) {
  Translator::SetTextTable({{u"<0>と<1>", u"<0> and <1>"}, {u"りんご", u"apple"}});
  EXPECT_EQ(Translator::LT(u"<0>と<1>", u"りんご\t12"), u"apple and 12");
  EXPECT_EQ(Translator::LT(u"<0>と<1>", String()), u"<0> and <1>");
  EXPECT_EQ(Translator::LT(u"<0>と<1>", u""), u"<0> and <1>");
  EXPECT_EQ(Translator::LT(u"<0>と<1>", int64_t{5}), u"5 and <1>");
}

TEST_F(TranslatorTest, FixedAnswers) {
  Translator::SetTextTable({{u"電源キーを押さないでください。", u"Keep it on."}, {u"町", u"Town"}});
  EXPECT_EQ(Translator::TranslateText(u"電源キーを押さないでください。", true), u"");
  // U+0008 is dropped and nothing is translated.
  EXPECT_EQ(Translator::TranslateText(u"\b町", true), u"町");
  // A backslash shows as the yen sign even untranslated.
  EXPECT_EQ(Translator::TranslateText(u"a\\b", true), u"a¥b");
  const size_t before = Translator::CacheSize();
  EXPECT_EQ(Translator::TranslateText(String(), true), String());
  EXPECT_EQ(Translator::TranslateText(u"", true), u"");
  EXPECT_EQ(Translator::CacheSize(), before);
}

TEST_F(TranslatorTest, ColourNotationsMatchEachOther) {
  Translator::SetTextTable({{u"<co=60,100,200>青</co>", u"<co=60,100,200>blue</co>"},
                            {u"<co=3C64C8>赤</co>", u"red"},
                            {u"<co=0070FF>緑", u"green"}});
  EXPECT_EQ(Translator::TranslateText(u"<co=3C64C8>青</co>", true), u"<co=60,100,200>blue</co>");
  EXPECT_EQ(Translator::TranslateText(u"<co=60,100,200>赤</co>", true), u"red");
  // The row leaves "<co=" open; the caller closes it.
  EXPECT_EQ(Translator::TranslateText(u"<co=0,112,255>緑</co>", true), u"green");
}

TEST_F(TranslatorTest, TrailingClosingTagIsCutAndPutBack) {
  Translator::SetTextTable({{u"店", u"Shop"}});
  EXPECT_EQ(Translator::TranslateText(u"店</co>", true), u"Shop</co>");
  EXPECT_EQ(Translator::TranslateText(u"店</si></co>", true), u"Shop</si></co>");
}

TEST_F(TranslatorTest, AlignmentPrefixes) {
  Translator::SetTextTable({{u"店", u"<po=r>Shop"}});
  EXPECT_EQ(Translator::TranslateText(u"<po=c>店", true), u"<po=c>Shop");
  EXPECT_EQ(Translator::TranslateText(u"店", true), u"Shop");
}

TEST_F(TranslatorTest, TabbedTextsAndLineBreaks) {
  Translator::SetTextTable({{u"一¥t二", u"one¥ttwo"}, {u"一", u"one"}, {u"三<br>四", u"three<br>four"}});
  EXPECT_EQ(Translator::TranslateText(u"一\t二", true), u"one\ttwo");
  EXPECT_EQ(Translator::TranslateText(u"一\t五", true), u"one\t五");
  EXPECT_EQ(Translator::TranslateText(u"一\t六", false), u"一\t六");
  EXPECT_EQ(Translator::TranslateText(u"三\n四", true), u"three<br>four");
}

TEST_F(TranslatorTest, BuiltInTableOnlyForAnEnglishBase) {
  EXPECT_EQ(Translator::TranslateText(u"はい", true), u"はい");
  Translator::ClearCache();
  English();
  Translator::MakeBuiltInMultiLangTable();
  EXPECT_EQ(Translator::TranslateText(u"はい", true), u"Yes");
  EXPECT_EQ(Translator::TranslateText(u"円", true), u"¥");
  EXPECT_EQ(Translator::TranslateText(u"<0>さん\nを削除しますか?", true), u"Delete<br><0>?");
  EXPECT_EQ(Translator::TranslateSoftLabel(u"戻る"), u"Back");
  // The multi-language table answers for texts that stayed unchanged.
  EXPECT_EQ(Translator::TranslateText(u"有償", true), u"Paid");
}

TEST_F(TranslatorTest, CacheExpiresAfterTwentyFrames) {
  Translator::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"Town");
  Translator::SetTextTable({{u"町", u"City"}});
  host->frame += 19;
  Translator::RemoveExpiredTranslateCache();
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"Town");  // found, and used again now
  host->frame += 20;
  Translator::RemoveExpiredTranslateCache();
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"City");
}

TEST_F(TranslatorTest, SwitchingTheInputDeviceMissesOnce) {
  Translator::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"Town");
  Translator::SetTextTable({{u"町", u"City"}});
  host->device = InputDevices::Joystick;
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"City");
  Translator::SetTextTable({{u"町", u"Village"}});
  EXPECT_EQ(Translator::TranslateText(u"町", true), u"City");
}

TEST_F(TranslatorTest, TranslateEnableClearsOnlyOnChange) {
  int cleared = 0;
  Translator::clearLayoutCache_ = [&] { ++cleared; };
  Translator::SetTranslateEnable(true);
  EXPECT_EQ(cleared, 0);
  Translator::SetTranslateEnable(false);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(Translator::CacheSize(), 0u);
  Translator::clearLayoutCache_ = nullptr;
}

TEST_F(TranslatorTest, LowerAreasReachTheTranslator) {
  Translator::SetTextTable({{u"町", u"Town"}});
  EXPECT_EQ(Language::LT(u"<0>!", u"町"), u"Town!");
  EXPECT_EQ(StringUtil::Replace(u"<0>", u"町"), u"Town");
}

}  // namespace
}  // namespace ardel::stage::util
