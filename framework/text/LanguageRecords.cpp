// NameElement: the split of a name at its untranslated suffix.
#include "framework/text/LanguageRecords.h"

namespace ardel::stage::util {

bool NameElement::IsLocalize(char16_t c) {
  return !(c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || (c >= 0x2160 && c <= 0x2169));
}

NameElement::NameElement(const String& id, const String& src) : Id(id) {
  const std::u16string& s = src.OrEmpty();
  size_t cut = s.size();
  while (cut > 0 && !IsLocalize(s[cut - 1])) --cut;
  Text = String(s.substr(0, cut));
  Footer = String(s.substr(cut));
}

}  // namespace ardel::stage::util
