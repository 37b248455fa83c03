// Language ids, the style queries on a language code, pack titles by code,
// and the rules that decide the base language (Japanese or English).
#pragma once

#include <cstdint>

#include "framework/base/JLocale.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

enum class Languages : int32_t {
  Japanese = 0,
  English = 1,
  Chinese = 2,
  TraditionalChinese = 3,
  Korean = 4,
  Thai = 5,
  French = 6,
  German = 7,
  Italian = 8,
  Spanish = 9,
  Portuguese = 10,
  Russian = 11,
  Arabic = 12,
  Hindi = 13,
  Turkish = 14,
  Indonesia = 15,
  Other = 16,
};

class LanguageIds {
 public:
  LanguageIds() = delete;

  static constexpr int32_t JAPANESE = 0;
  static constexpr int32_t ENGLISH = 1;

  // The id of a language code (prefix tests, any case; absent or empty is
  // Japanese).
  static Languages GetLanguage(const String& code);
  // Dates in Japanese style: a code beginning with ja, zh or ko.
  static bool IsJapaneseStyleCalendar(const String& code);
  // Words separated by spaces: unless the code begins with ja, zh or th.
  static bool IsWakachiStyle(const String& code);
  // Text laid out in Japanese style: a code beginning with ja, zh, th or ar.
  static bool IsJapaneseStyleTextLayout(const String& code);
  // The display title of a known code; absent otherwise.
  static String GetTitle(const String& code);

  // The base language of a device locale: `priority` when it is not -1;
  // else Japanese for the Japan and the Japanese-language locales, else
  // English.
  static int32_t BaseLanguageOf(const java::util::JLocale& locale, int32_t priority);
  // The base language decided from the build: the configured language
  // unless it is -1; else, with English enabled and translation on, that of
  // the device locale; else Japanese.
  static int32_t DecideBaseLanguage(const java::util::JLocale& deviceLocale);
  // Whether a package is the Japanese edition: by its name's ending ("ja",
  // "en", any case), else by the base language.
  static bool JapanesePackage(const String& packageName, bool japanese);
};

}  // namespace ardel::stage::util
