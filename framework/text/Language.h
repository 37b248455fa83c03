// The translator's static facade. Its services are declared where the lowest
// caller needs them (framework/base/services/LanguageServices.h); the
// translator of this area installs its own with Service<LanguageServices>.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/base/services/LanguageServices.h"

namespace ardel::stage::util {

class Language {
 public:
  Language() = delete;

  static String LT(const String& text, const String& args);
  // LT with the number in decimal as the one argument.
  static String LT(const String& text, int64_t number);
  static String TranslateText(const String& text, bool tabCheck);
  static bool Japanese();
  static String GetFolder();
  static bool JapanesePackage();
  static ByteArray ConvertLanguagePack(const String& file, const ByteArray& bytes);

  // See LanguageServices: per-thread use of the language-pack folders.
  static bool UseResourceLanguage() { return LanguageServices::UseResourceLanguage(); }
  static void SetUseResourceLanguage(bool value) { LanguageServices::SetUseResourceLanguage(value); }
  // The resource folders named by the loaded language pack (see LanguageServices).
  static inline Array<String>& langPackFolders_ = LanguageServices::langPackFolders_;

  // The services in force.
  static std::shared_ptr<LanguageServices> Services() { return Service<LanguageServices>::Get(); }
};

}  // namespace ardel::stage::util
