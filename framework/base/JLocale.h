// JLocale: a language and country pair, with the device's default locale.
// A locale is a small immutable value; `==` compares language and country.
#pragma once

#include <functional>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class JLocale : public java::lang::JObject {
 public:
  // The country empty.
  explicit JLocale(String language) : language_(std::move(language)), country_(String::Empty()) {}
  JLocale(String language, String country) : language_(std::move(language)), country_(std::move(country)) {}

  static const JLocale CANADA;
  static const JLocale CANADA_FRENCH;
  static const JLocale CHINA;
  static const JLocale CHINESE;
  static const JLocale ENGLISH;
  static const JLocale FRANCE;
  static const JLocale FRENCH;
  static const JLocale GERMAN;
  static const JLocale GERMANY;
  static const JLocale ITALIAN;
  static const JLocale ITALY;
  static const JLocale JAPAN;
  static const JLocale JAPANESE;
  static const JLocale KOREA;
  static const JLocale KOREAN;
  static const JLocale PRC;
  static const JLocale ROOT;
  static const JLocale SIMPLIFIED_CHINESE;
  static const JLocale TAIWAN;
  static const JLocale TRADITIONAL_CHINESE;
  static const JLocale UK;
  static const JLocale US;

  // The device's default locale, made on first use and kept: from the
  // editor's language emulation when it gives a text ("en-US": language,
  // "-", country; a text without "-" is an IndexOutOfRangeException and
  // nothing is kept), else from the plugin's [language, country]. Later
  // changes of the device are not seen.
  static JLocale GetDefault();

  // Editor builds install the reader of the engine preference
  // "LANGUAGE_EMULATION" (an empty text when it is absent) before the first
  // GetDefault. Other builds install none: the emulation text is empty.
  static void SetLanguageEmulation(std::function<String()> reader);

  const String& GetLanguage() const noexcept { return language_; }
  const String& GetCountry() const noexcept { return country_; }

  // language + "-" + country, or the language alone when the country is
  // empty.
  String ToString() const override;
  // True for a JLocale with an equal language and an equal country,
  // compared exactly.
  bool Equals(const java::lang::JObject* obj) const override;
  // The object's identity, not its value.
  int32_t GetHashCode() const override;

  friend bool operator==(const JLocale& a, const JLocale& b) { return a.Equals(&b); }

 private:
  String language_;
  String country_;
};

}  // namespace ardel::java::util
