// The text operations of game forms: translation with placeholders, digit
// groups, the money unit, padding, language tests and fitting a text to a
// width.
#include <string>

#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextFormat.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/widgets/Utility.h"

namespace ardel::game {

using stage::util::Language;
using stage::util::Languages;
using stage::util::StringUtil;

String MyFormBase::LT(const String& text) { return Language::TranslateText(text, true); }

String MyFormBase::LT(const String& text, int64_t arg) {
  return Replace(LT(text), RuDoviRediro::Utility::Unit(arg, false));
}

const String& NumberedText::With(const String& number) {
  Ready();
  StringUtil::ReplaceInto(translated_, number, filled_);
  return filled_;
}

void NumberedText::Ready() {
  const auto language = static_cast<int32_t>(Language::GetLanguage());
  const auto device = static_cast<int32_t>(Service<stage::util::LanguageHostServices>::Get()->LastInputDevice());
  const bool translating = Language::TranslateEnable();
  if (translated_.IsNull() || language != language_ || device != device_ || translating != translating_) {
    translated_ = Language::TranslateText(source_, true);
    filled_.Reserve(translated_.OrEmpty().size() + NUMBER_UNITS);
    language_ = language, device_ = device, translating_ = translating;
  }
}

String MyFormBase::Replace(const String& text, const String& arg) { return StringUtil::Replace(text, arg); }

String MyFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

String MyFormBase::Unit(int64_t value, bool cs) {
  return RuDoviRediro::Utility::Unit(value, cs, Language::GetLanguage() == Languages::Italian ? u'.' : u',');
}

String MyFormBase::YEN(const String& text, int64_t value, bool comma) {
  const String number = comma ? Comma(value) : Unit(value, false);
  if (text == String(u"円")) return LT(GetCurrency(), number);
  return number + text;
}

void MyFormBase::YEN(int64_t value, String& into) { StringUtil::ReplaceInto(LT(GetCurrency()), Comma(value), into); }

String MyFormBase::GetCurrency() { return Jp() ? String(u"<0>万") : String(u"<0>G"); }

String MyFormBase::Format(const String& str, int32_t len, char16_t padding) {
  return StringUtil::FormatString(str, len, padding);
}
String MyFormBase::Format(int64_t v, int32_t len, char16_t padding) {
  return StringUtil::FormatString(v, len, padding);
}

bool MyFormBase::Jp() { return Language::Japanese(); }
bool MyFormBase::En() { return Language::GetLanguage() == Languages::English; }
bool MyFormBase::Th() { return Language::GetLanguage() == Languages::Thai; }

MyFormBase::TextFormat* MyFormBase::LF(const String& format) { return &TextFormat::Create(format); }

MyFormBase::TextFormat* MyFormBase::LF(const String& format, Graphics& g, const String& text, int32_t width) {
  if (Jp()) return nullptr;
  int32_t start = g.GetFont().GetSize();
  std::u16string xField;
  if (!format.IsNull()) {
    TextFormat& given = TextFormat::Create(format);
    if (g.StringWidth(&given, text) <= width) return &given;
    if (given.FontSize() != -1) start = given.FontSize() - 1;
    const std::u16string& f = format.str();
    const size_t c1 = f.find(u',');
    if (c1 != std::u16string::npos) {
      const size_t c2 = f.find(u',', c1 + 1);
      xField = f.substr(c1 + 1, c2 == std::u16string::npos ? std::u16string::npos : c2 - c1 - 1);
    }
  }
  if (start <= 1) return nullptr;
  auto build = [&](int32_t size) -> TextFormat& {
    const std::string format =
        std::to_string(size) + "," + String(xField).ToUtf8() + ",+" + std::to_string((13 - size) / 2);
    return TextFormat::Create(String::FromUtf8(format));
  };
  for (int32_t size = start; size >= 2; --size) {
    TextFormat& tf = build(size);
    if (g.StringWidth(&tf, text) <= width) return &tf;
  }
  return &build(2);
}

}  // namespace ardel::game
