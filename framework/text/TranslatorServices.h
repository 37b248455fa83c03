// The translator as the services that the lower areas call
// (framework/base/services/LanguageServices.h).
#pragma once

#include <memory>

#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/text/Language.h"

namespace ardel::stage::util {

// Forwards language queries and translation calls from the LanguageServices interface to the
// static functions of Language, so callers of the interface need not include the translator. The
// object has no fields of its own. Install must run before a caller relies on the translator
// through Service<LanguageServices>.
class TranslatorServices : public LanguageServices {
 public:
  String LT(const String& text, const String& args) override { return Language::LT(text, args); }
  String TranslateText(const String& text, bool tabCheck) override { return Language::TranslateText(text, tabCheck); }
  // Hands on the reference that Language returns, with no String copy made here; `store` is passed
  // through for Language to use.
  const String& TranslatedText(const String& text, bool tabCheck, String& store) override {
    return Language::TranslatedText(text, tabCheck, store);
  }
  bool Japanese() override { return Language::Japanese(); }
  bool English() override { return Language::English(); }
  bool IsShortWords() override { return Language::IsShortWords(); }
  bool InternalTranslateEnable() override { return Language::InternalTranslateEnable(); }
  String GetLanguageCode() override { return Language::GetLanguageCode(); }
  String UnicodeToChanakya(const String& text) override { return Language::UnicodeToChanakya(text); }
  const String& ChanakyaText(const String& text, String& store) override { return Language::ChanakyaText(text, store); }
  String GetFolder() final { return Language::GetFolder(); }
  // The current language is asked for anew on each call, so the answer for the same folder can
  // change when the language does.
  bool IsFolder(const String& folder) final { return IsText(folder, Language::FolderName(Language::Get())); }
  bool JapanesePackage() override { return Language::JapanesePackage(); }
  ByteArray ConvertLanguagePack(const String& file, const ByteArray& bytes) override {
    return Language::ConvertLanguagePack(file, bytes);
  }

  // Makes the translator the one the lower areas reach.
  static void Install() { Service<LanguageServices>::Install(std::make_shared<TranslatorServices>()); }
};

}  // namespace ardel::stage::util
