// The translator's facade over the installed language services.
#include "framework/text/Language.h"

#include "framework/base/NumberText.h"

namespace ardel::stage::util {

String Language::LT(const String& text, const String& args) { return Services()->LT(text, args); }

String Language::LT(const String& text, int64_t number) { return Services()->LT(text, FormatInt(number)); }

String Language::TranslateText(const String& text, bool tabCheck) { return Services()->TranslateText(text, tabCheck); }

bool Language::Japanese() { return Services()->Japanese(); }

String Language::GetFolder() { return Services()->GetFolder(); }

bool Language::JapanesePackage() { return Services()->JapanesePackage(); }

ByteArray Language::ConvertLanguagePack(const String& file, const ByteArray& bytes) {
  return Services()->ConvertLanguagePack(file, bytes);
}

}  // namespace ardel::stage::util
