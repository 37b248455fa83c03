// The translator behind the face that the lower areas call (Language.h).
#pragma once

#include <memory>

#include "framework/text/Language.h"
#include "framework/text/Translator.h"

namespace ardel::stage::util {

class TranslatorServices : public LanguageServices {
 public:
  String LT(const String& text, const String& args) override { return Translator::LT(text, args); }
  String TranslateText(const String& text, bool tabCheck) override { return Translator::TranslateText(text, tabCheck); }
  bool Japanese() override { return Translator::Japanese(); }
  String GetFolder() override { return Translator::GetFolder(); }
  bool JapanesePackage() override { return Translator::JapanesePackage(); }
  ByteArray ConvertLanguagePack(const String& file, const ByteArray& bytes) override {
    return Translator::ConvertLanguagePack(file, bytes);
  }

  // Makes the translator the one the lower areas reach.
  static void Install() { Language::Install(std::make_shared<TranslatorServices>()); }
};

}  // namespace ardel::stage::util
