// The translator's built-in services: an untranslated Japanese build.
#include <gtest/gtest.h>

#include <thread>

#include "framework/text/Language.h"

using namespace ardel;
using ardel::stage::util::Language;

TEST(LanguageDefaultTest, IdentityTranslationOfAJapaneseBuild) {
  EXPECT_EQ(Language::TranslateText(u"町", true), u"町");
  EXPECT_EQ(Language::TranslateText(String(), false), String());
  EXPECT_EQ(Language::LT(u"<0>円", u"100"), u"100円");
  EXPECT_EQ(Language::LT(u"<0>円", int64_t{-5}), u"-5円");
  EXPECT_EQ(Language::LT(u"<0>円", String()), u"<0>円");
  EXPECT_TRUE(Language::Japanese());
  EXPECT_TRUE(Language::JapanesePackage());
  EXPECT_EQ(Language::GetFolder(), u"Japanese.lproj");
  EXPECT_TRUE(Language::langPackFolders_ == nullptr);
  ByteArray table{0x61, 0x09, 0x62};
  EXPECT_TRUE(Language::ConvertLanguagePack(u"text.txt", table).SameAs(table));
}

TEST(LanguageDefaultTest, UseResourceLanguageIsPerThread) {
  EXPECT_TRUE(Language::UseResourceLanguage());
  Language::SetUseResourceLanguage(false);
  bool other = false;
  std::thread([&] { other = Language::UseResourceLanguage(); }).join();
  EXPECT_TRUE(other);
  EXPECT_FALSE(Language::UseResourceLanguage());
  Language::SetUseResourceLanguage(true);
  EXPECT_TRUE(Language::UseResourceLanguage());
}
