// The translator's record types: the name split and a record without text.
#include "framework/text/LanguageRecords.h"

#include <gtest/gtest.h>

namespace ardel::stage::util {
namespace {

// The cut falls before the trailing part that needs no translation. A hyphen before digits goes
// with them, a space before a numeral stays in Text, and a name of digits alone leaves Text empty.
// Text and Footer joined must give back the full name.
TEST(NameElementTest, SplitsTheUntranslatedSuffix) {
  struct Case {
    const char16_t* name;
    const char16_t* text;
    const char16_t* footer;
  } cases[] = {
      {u"Route-66", u"Route", u"-66"}, {u"Tower Ⅱ", u"Tower ", u"Ⅱ"}, {u"Shop", u"Shop", u""}, {u"123", u"", u"123"}};
  for (const Case& c : cases) {
    NameElement e(u"id", c.name);
    EXPECT_EQ(e.Text, String(c.text)) << String(c.name);
    EXPECT_EQ(e.Footer, String(c.footer)) << String(c.name);
    EXPECT_EQ(e.ToString(), String(c.name));
  }
}

// A null text adds no line at all, not one empty line. To can still be dereferenced: it points to
// an empty list.
TEST(LangPackRecordTest, AbsentTextLeavesNoSourceLine) {
  LangPackRecord r(5, u"text", String());
  EXPECT_TRUE(r.From.empty());
  EXPECT_TRUE(r.To->empty());
  LangPackRecord s(6, u"text", u"Shop");
  ASSERT_EQ(s.From.size(), 1u);
  EXPECT_EQ(s.From[0], u"Shop");
}

}  // namespace
}  // namespace ardel::stage::util
