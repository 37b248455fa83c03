#include "framework/base/JCharacter.h"

#include <gtest/gtest.h>

using ardel::java::lang::JCharacter;

TEST(JCharacterTest, UnicodeClasses) {
  struct Case {
    char16_t ch;
    bool digit, lower, upper;
  } cases[] = {
      {u'7', true, false, false},       {u'\uFF17', true, false, false},  // full-width 7
      {u'\u0667', true, false, false},                                    // Arabic-Indic 7
      {u'\u2167', false, false, false},                                   // Roman numeral: not a decimal digit
      {u'a', false, true, false},       {u'Z', false, false, true},
      {u'\u00DF', false, true, false},  {u'\u01C5', false, false, false},         // title case: neither
      {u'\uFF41', false, true, false},  {u'\u0391', false, false, true},          // full-width a, Greek Alpha
      {u'あ', false, false, false},     {char16_t{0xD83D}, false, false, false},  // surrogate unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    EXPECT_EQ(JCharacter::IsDigit(c.ch), c.digit);
    EXPECT_EQ(JCharacter::IsLowerCase(c.ch), c.lower);
    EXPECT_EQ(JCharacter::IsUpperCase(c.ch), c.upper);
  }
}

TEST(JCharacterTest, CaseMappingOfOneUnit) {
  struct Case {
    char16_t ch, lower, upper;
  } cases[] = {
      {u'a', u'a', u'A'},
      {u'Q', u'q', u'Q'},
      {u'i', u'i', u'I'},                 // no Turkish dotted capital under Japanese
      {u'\u0130', u'i', u'\u0130'},       // capital I with dot
      {u'\u00DF', u'\u00DF', u'\u00DF'},  // sharp s has no one-unit capital
      {u'\uFF41', u'\uFF41', u'\uFF21'},  // full-width letters map
      {u'\u03A3', u'\u03C3', u'\u03A3'},
      {u'あ', u'あ', u'あ'},
      {char16_t{0xDC00}, char16_t{0xDC00}, char16_t{0xDC00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    EXPECT_EQ(JCharacter::ToLowerCase(c.ch), c.lower);
    EXPECT_EQ(JCharacter::ToUpperCase(c.ch), c.upper);
  }
  EXPECT_EQ(JCharacter::MAX_VALUE, u'\uFFFF');
  char16_t unboxed = JCharacter(u'x');
  EXPECT_EQ(unboxed, u'x');
}
