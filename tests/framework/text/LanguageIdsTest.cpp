// Language ids, style queries, titles, the base-language rule and the sizes
// of the built-in tables.
#include "framework/text/LanguageIds.h"

#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "framework/text/BuiltInTables.h"

namespace ardel::stage::util {
namespace {

using java::util::JLocale;

TEST(LanguageIdsTest, GetLanguageByCode) {
  struct Case {
    // Codes match whatever their case. Chinese is simplified only for "zh-CN"; a bare "zh" is
    // traditional. An unlisted code gives Other, but an empty or absent one gives Japanese, so
    // callers can't take Japanese as proof that a code was present.
    String code;
    Languages id;
  } cases[] = {{u"zh-CN", Languages::Chinese},
               {u"zh-cn", Languages::Chinese},
               {u"zh-TW", Languages::TraditionalChinese},
               {u"zh", Languages::TraditionalChinese},
               {u"pt-BR", Languages::Portuguese},
               {u"nl", Languages::Other},
               {u"", Languages::Japanese},
               {String(), Languages::Japanese},
               {u"EN-us", Languages::English},
               {u"hi-IN", Languages::Hindi}};
  for (const Case& c : cases) EXPECT_EQ(LanguageIds::GetLanguage(c.code), c.id) << c.code;
}

TEST(LanguageIdsTest, StyleQueries) {
  EXPECT_FALSE(LanguageIds::IsWakachiStyle(u"th-TH"));
  EXPECT_TRUE(LanguageIds::IsWakachiStyle(u"ko-KR"));
  EXPECT_TRUE(LanguageIds::IsJapaneseStyleCalendar(u"ko-KR"));
  EXPECT_TRUE(LanguageIds::IsJapaneseStyleTextLayout(u"AR-sa"));
  // An absent code matches nothing.
  EXPECT_TRUE(LanguageIds::IsWakachiStyle(String()));
  EXPECT_FALSE(LanguageIds::IsJapaneseStyleCalendar(String()));
  EXPECT_FALSE(LanguageIds::IsJapaneseStyleTextLayout(String()));
}

TEST(LanguageIdsTest, Titles) {
  struct Case {
    // Here String() marks a code without a title. "en-GB" has none although "en" does, so English
    // doesn't fall back to the language part, while "zh-MO" shares the title of a bare "zh".
    const char16_t* code;
    String title;
  } cases[] = {{u"ja-JP", u"日本語"},     {u"en", u"English"},       {u"en-US", u"English"},
               {u"en-GB", String()},      {u"zh-SG", u"中文(简体)"}, {u"zh-HK", u"中文(香港繁體)"},
               {u"zh-MO", u"中文(繁體)"}, {u"zh", u"中文(繁體)"},    {u"KO-kr", u"한국어"},
               {u"fr-FR", String()}};
  for (const Case& c : cases) EXPECT_EQ(LanguageIds::GetTitle(c.code), c.title) << String(c.code);
}

TEST(LanguageIdsTest, BaseLanguageRule) {
  Config::ResetToDefaults();
  // With -1 the build fixes no base language, which leaves the decision to the locale and the
  // switches below.
  Config::LANGUAGE = -1;
  struct Case {
    JLocale locale;
    bool enabled;
    int32_t base;
  } cases[] = {{JLocale(u"ja", u"JP"), true, 0},
               {JLocale(u"ja"), true, 0},
               {JLocale(u"ja", u"US"), true, 1},
               {JLocale(u"fr", u"FR"), true, 1},
               {JLocale(u"fr", u"FR"), false, 0}};
  for (const Case& c : cases) {
    Config::LANG_EN_ENABLE = c.enabled;
    Config::TRANSLATE = true;
    EXPECT_EQ(LanguageIds::DecideBaseLanguage(c.locale), c.base) << c.locale.ToString();
  }
  // A fixed build language comes before the locale: French gave 1 above and now gives 0.
  Config::LANGUAGE = 0;
  EXPECT_EQ(LanguageIds::DecideBaseLanguage(JLocale(u"fr", u"FR")), 0);
  // The value passed in decides, against both the Japanese locale and the LANGUAGE 0 still set
  // from the line above.
  EXPECT_EQ(LanguageIds::BaseLanguageOf(JLocale(u"ja", u"JP"), 1), 1);
  // These tests have no fixture, so the test itself must put the static settings back.
  Config::ResetToDefaults();
}

// The ending of the package name outranks the flag: "EN" gives false although the flag is true,
// and "ja" gives true although it is false. With no such ending, or no name, the flag is the
// answer.
TEST(LanguageIdsTest, PackageEdition) {
  EXPECT_FALSE(LanguageIds::JapanesePackage(u"com.example.townEN", true));
  EXPECT_TRUE(LanguageIds::JapanesePackage(u"com.example.townja", false));
  EXPECT_TRUE(LanguageIds::JapanesePackage(String(), true));
  EXPECT_FALSE(LanguageIds::JapanesePackage(u"com.example.town", false));
}

// Packs address entries by number, so a row added or lost would shift the entries after it; the
// exact sizes make such a change visible.
TEST(BuiltInTablesTest, RowCounts) {
  EXPECT_EQ(BuiltInTables::TranslateTable().size(), 310u);
  EXPECT_EQ(BuiltInTables::SoftLabelTable().size(), 93u);
  EXPECT_EQ(BuiltInTables::MultiLangTable().size(), 16u);
  const TextRows t = BuiltInTables::TranslateTable();
  // The same source text stands in two rows, so a source text is not a unique key of this table.
  int shared = 0;
  for (const TextRow& r : t) shared += r[0] == u"全てのﾃﾞｰﾀを送信";
  EXPECT_EQ(shared, 2);
}

}  // namespace
}  // namespace ardel::stage::util
