// The built-in language services (before the translator installs its own):
// an untranslated Japanese build; and the per-thread resource-language flag.
#include <gtest/gtest.h>

#include <thread>

#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/text/Language.h"

using namespace ardel;
using ardel::stage::util::Language;

// With no row to look up, the text and the argument go through as they are: "<0>円" with "100"
// gives "100円". A null argument leaves the mark standing.
TEST(LanguageDefaultTest, IdentityTranslationOfAJapaneseBuild) {
  const auto services = ardel::Service<ardel::stage::util::LanguageServices>::Default();
  EXPECT_EQ(services->TranslateText(u"町", true), u"町");
  EXPECT_EQ(services->TranslateText(String(), false), String());
  EXPECT_EQ(services->LT(u"<0>円", u"100"), u"100円");
  EXPECT_EQ(services->LT(u"<0>円", String()), u"<0>円");
  EXPECT_TRUE(services->Japanese());
  EXPECT_TRUE(services->JapanesePackage());
  EXPECT_EQ(services->GetFolder(), u"Japanese.lproj");
  EXPECT_TRUE(Language::langPackFolders_ == nullptr);
  ByteArray table{0x61, 0x09, 0x62};
  EXPECT_TRUE(services->ConvertLanguagePack(u"text.txt", table).SameAs(table));
}

TEST(LanguageDefaultTest, UseResourceLanguageIsPerThread) {
  EXPECT_TRUE(Language::UseResourceLanguage());
  Language::SetUseResourceLanguage(false);
  bool other = false;
  // The new thread starts with its own flag at true, although this thread has just cleared its
  // own. Joining before the read keeps the two threads from touching the variable at once.
  std::thread([&] { other = Language::UseResourceLanguage(); }).join();
  EXPECT_TRUE(other);
  EXPECT_FALSE(Language::UseResourceLanguage());
  // The flag belongs to the thread, so leaving it false would carry over into later tests run on
  // this thread.
  Language::SetUseResourceLanguage(true);
  EXPECT_TRUE(Language::UseResourceLanguage());
}
