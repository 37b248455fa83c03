// Locales: the constants, text form and equality, and the default locale,
// which is made once per process (so its cases run in processes of their
// own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JDate.h"
#include "framework/base/JLocale.h"
#include "framework/base/services/JavaPluginServices.h"

using namespace ardel;
using ardel::java::util::JDate;
using ardel::java::util::JLocale;
using ardel::stage::native::JavaPluginServices;

namespace {

// Stands in for the device: it answers a fixed array with the language at index 0 and the country
// at index 1.
struct LocalePlugin : JavaPluginServices {
  Array<String> locale;
  explicit LocalePlugin(Array<String> l) : locale(std::move(l)) {}
  Array<String> GetDefaultLocale() override { return locale; }
};

// To have an effect this must run before the first successful JLocale::GetDefault in the process,
// since that call fixes the default.
void UsePluginLocale(const char16_t* language, const char16_t* country) {
  Service<JavaPluginServices>::Install(std::make_shared<LocalePlugin>(Array<String>{language, country}));
}

// Runs `body` in a fresh process; it passes when `body` answers true.
template <class Body>
void InFreshProcess(Body body) {
  // The threadsafe style starts the test program anew for the child. A plain fork would copy the
  // parent's memory, including a default locale that had already been made there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code is the one thing that comes back from the child, so a body must return its
  // verdict as a bool; a failed EXPECT inside it would not reach the parent.
  EXPECT_EXIT(std::exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(JLocaleTest, ConstantsAndTheirTexts) {
  struct Case {
    const JLocale& locale;
    const char16_t* language;
    const char16_t* country;
    const char16_t* text;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {JLocale::CANADA, u"en", u"CA", u"en-CA"},
      {JLocale::CANADA_FRENCH, u"fr", u"CA", u"fr-CA"},
      {JLocale::CHINA, u"zh", u"CN", u"zh-CN"},
      {JLocale::PRC, u"zh", u"CN", u"zh-CN"},
      {JLocale::SIMPLIFIED_CHINESE, u"zh", u"CN", u"zh-CN"},
      {JLocale::CHINESE, u"zh", u"", u"zh"},
      {JLocale::ENGLISH, u"en", u"", u"en"},
      {JLocale::FRANCE, u"fr", u"FR", u"fr-FR"},
      {JLocale::FRENCH, u"fr", u"", u"fr"},
      {JLocale::GERMAN, u"de", u"", u"de"},
      {JLocale::GERMANY, u"de", u"DE", u"de-DE"},
      {JLocale::ITALIAN, u"it", u"", u"it"},
      {JLocale::ITALY, u"it", u"IT", u"it-IT"},
      {JLocale::JAPAN, u"ja", u"JP", u"ja-JP"},
      {JLocale::JAPANESE, u"ja", u"", u"ja"},
      {JLocale::KOREA, u"ko", u"KR", u"ko-KR"},
      {JLocale::KOREAN, u"ko", u"", u"ko"},
      {JLocale::ROOT, u"", u"", u""},
      {JLocale::TAIWAN, u"zh", u"TW", u"zh-TW"},
      {JLocale::TRADITIONAL_CHINESE, u"zh", u"TW", u"zh-TW"},
      {JLocale::UK, u"en", u"GB", u"en-GB"},
      {JLocale::US, u"en", u"US", u"en-US"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(c.locale.GetLanguage(), c.language);
    EXPECT_EQ(c.locale.GetCountry(), c.country);
    // The dash appears only with a country: en and CA give en-CA, while en alone stays en.
    EXPECT_EQ(c.locale.ToString(), c.text);
  }
  // Three equal objects, each its own.
  EXPECT_NE(&JLocale::CHINA, &JLocale::PRC);
  EXPECT_TRUE(JLocale::CHINA == JLocale::PRC);
  EXPECT_TRUE(JLocale::PRC == JLocale::SIMPLIFIED_CHINESE);
}

// Language and country are compared as they are, with no folding of case, so JA and jp don't
// match. The constructor taking a language alone sets the country to the empty text.
TEST(JLocaleTest, EqualityIsExact) {
  EXPECT_TRUE(JLocale(u"ja", u"JP") == JLocale::JAPAN);
  EXPECT_TRUE(JLocale(u"ja") == JLocale::JAPANESE);
  EXPECT_TRUE(JLocale(u"ja") == JLocale(u"ja", u""));
  EXPECT_FALSE(JLocale(u"JA", u"JP") == JLocale::JAPAN);
  EXPECT_FALSE(JLocale(u"ja", u"jp") == JLocale::JAPAN);
  EXPECT_TRUE(JLocale::JAPAN != JLocale::JAPANESE);
  // An absent country is not the empty one.
  EXPECT_FALSE(JLocale(u"ja", String()) == JLocale::JAPANESE);
  // The null and the empty country give the same text although the locales differ, so equal texts
  // don't prove equal locales.
  EXPECT_EQ(JLocale(u"ja", String()).ToString(), u"ja");

  EXPECT_FALSE(JLocale::JAPAN.Equals(nullptr));
  JDate date(int64_t{0});
  // An object of another class is simply unequal; the comparison must not throw.
  EXPECT_FALSE(JLocale::JAPAN.Equals(&date));
  EXPECT_TRUE(JLocale::JAPAN.Equals(&JLocale::JAPAN));
}

TEST(JLocaleDefaultTest, OffTheDeviceItIsJapan) {
  // Neither a plugin nor an emulation is set up in this process, so the fallback is what answers.
  InFreshProcess([] { return JLocale::GetDefault() == JLocale::JAPAN; });
}

TEST(JLocaleDefaultTest, MadeOnceFromThePlugin) {
  InFreshProcess([] {
    UsePluginLocale(u"en", u"US");
    bool first = JLocale::GetDefault() == JLocale::US;
    // Later changes of the device are not seen.
    UsePluginLocale(u"fr", u"FR");
    // The second plugin is installed by now, but the default made by the first call is still the
    // one returned.
    return first && JLocale::GetDefault() == JLocale::US && JLocale::GetDefault().ToString() == u"en-US";
  });
  // A plugin that gives the language only: the country stays empty.
  InFreshProcess([] {
    UsePluginLocale(u"ko", u"");
    // KOREAN holds an empty country, not a null one, so this also shows that the plugin's empty
    // text is kept as it is.
    return JLocale::GetDefault() == JLocale::KOREAN;
  });
}

TEST(JLocaleDefaultTest, EditorLanguageEmulation) {
  InFreshProcess([] {
    // No plugin is installed here, so the language and country can come from the emulated text
    // alone, split at the dash.
    JLocale::SetLanguageEmulation([] { return String(u"fr-CA"); });
    return JLocale::GetDefault() == JLocale::CANADA_FRENCH;
  });
  InFreshProcess([] {
    // Parts after the second are ignored: zh and TW are used, x is dropped.
    JLocale::SetLanguageEmulation([] { return String(u"zh-TW-x"); });
    return JLocale::GetDefault() == JLocale::TAIWAN;
  });
  InFreshProcess([] {
    // Empty: the plugin's locale.
    UsePluginLocale(u"de", u"DE");
    JLocale::SetLanguageEmulation([] { return String::Empty(); });
    return JLocale::GetDefault() == JLocale::GERMANY;
  });
  InFreshProcess([] {
    // Without a "-": an index error, and nothing is kept.
    JLocale::SetLanguageEmulation([] { return String(u"en"); });
    bool failed = false;
    try {
      // The text en has no second part to take the country from. The failed call must leave the
      // default unmade, or the next emulation would not be asked and UK could not be the answer.
      JLocale::GetDefault();
    } catch (const IndexOutOfRangeException&) {
      failed = true;
    }
    JLocale::SetLanguageEmulation([] { return String(u"en-GB"); });
    return failed && JLocale::GetDefault() == JLocale::UK;
  });
}
