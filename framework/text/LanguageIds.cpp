// Language ids, style queries and the base-language rules.
#include "framework/text/LanguageIds.h"

#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

// Sorts language codes by their leading letters into ids, text-style answers and display titles,
// and picks the base language from build settings and the device locale. The functions keep no
// changing state, so they can be called in any order. They differ on a null code: GetLanguage
// answers Japanese, the calendar and layout tests false, IsWakachiStyle true, and GetTitle throws.
Languages LanguageIds::GetLanguage(const String& code) {
  if (code.IsNullOrEmpty()) return Languages::Japanese;
  const std::u16string_view c = code.view();
  struct Prefix {
    const char16_t* prefix;
    Languages id;
  };
  // clang-format off
  static constexpr Prefix prefixes[] = {
      {u"ja", Languages::Japanese}, {u"en", Languages::English},    {u"ko", Languages::Korean},
      {u"th", Languages::Thai},     {u"fr", Languages::French},     {u"de", Languages::German},
      {u"it", Languages::Italian},  {u"es", Languages::Spanish},    {u"pt", Languages::Portuguese},
      {u"ru", Languages::Russian},  {u"ar", Languages::Arabic},     {u"hi", Languages::Hindi},
      {u"tr", Languages::Turkish},  {u"id", Languages::Indonesia},
  };
  // clang-format on
  for (const Prefix& p : prefixes)
    if (text::StartsWithIgnoreCase(c, p.prefix)) return p.id;
  // Only "zh-CN", in any letter case, is Chinese; "zh" alone and "zh-TW" give TraditionalChinese.
  if (text::StartsWithIgnoreCase(c, u"zh"))
    return text::EqualsIgnoreCase(c, u"zh-CN") ? Languages::Chinese : Languages::TraditionalChinese;
  return Languages::Other;
}

bool LanguageIds::IsJapaneseStyleCalendar(const String& code) {
  static const Regex16 re(u"^(ja|zh|ko)", Regex16::IGNORE_CASE | Regex16::UNICODE);
  return !code.IsNull() && re.IsMatch(code);
}

// The match is negated: "en" gives true, "ja-JP" false.
bool LanguageIds::IsWakachiStyle(const String& code) {
  static const Regex16 re(u"^(ja|zh|th)", Regex16::IGNORE_CASE | Regex16::UNICODE);
  return !(!code.IsNull() && re.IsMatch(code));
}

bool LanguageIds::IsJapaneseStyleTextLayout(const String& code) {
  static const Regex16 re(u"^(ja|zh|th|ar)", Regex16::IGNORE_CASE | Regex16::UNICODE);
  return !code.IsNull() && re.IsMatch(code);
}

String LanguageIds::GetTitle(const String& code) {
  if (code.IsNull()) throw ArgumentNullException("code");
  static const Regex16 ja(u"^ja", Regex16::UNICODE);
  static const Regex16 en(u"^en(-us)?$", Regex16::UNICODE);
  static const Regex16 sc(u"^zh(-cn|-sg)", Regex16::UNICODE);
  static const Regex16 hk(u"^zh(-hk)", Regex16::UNICODE);
  static const Regex16 tc(u"^zh(-tw|-mo)?", Regex16::UNICODE);
  static const Regex16 ko(u"^ko", Regex16::UNICODE);
  // The patterns below have no IGNORE_CASE, so the code is lowered first.
  const String c(text::Lower(code.str()));
  if (ja.IsMatch(c)) return u"日本語";
  if (en.IsMatch(c)) return u"English";
  // The order matters: the last zh pattern has an optional suffix and matches every code starting
  // with "zh", so the simplified and Hong Kong tests must come before it.
  if (sc.IsMatch(c)) return u"中文(简体)";
  if (hk.IsMatch(c)) return u"中文(香港繁體)";
  if (tc.IsMatch(c)) return u"中文(繁體)";
  if (ko.IsMatch(c)) return u"한국어";
  // English matches only as "en" or "en-us", so "en-gb" ends here without a title.
  return String();
}

// A priority other than -1 is returned unchanged and the locale is ignored.
int32_t LanguageIds::BaseLanguageOf(const java::util::JLocale& locale, int32_t priority) {
  if (priority != -1) return priority;
  return (locale == java::util::JLocale::JAPAN || locale == java::util::JLocale::JAPANESE) ? JAPANESE : ENGLISH;
}

// A fixed build language wins. The device locale counts only when both English and translation are
// enabled; otherwise the base is Japanese.
int32_t LanguageIds::DecideBaseLanguage(const java::util::JLocale& deviceLocale) {
  if (stage::Config::LANGUAGE != -1) return stage::Config::LANGUAGE;
  if (stage::Config::LANG_EN_ENABLE && stage::Config::TRANSLATE) return BaseLanguageOf(deviceLocale, -1);
  return JAPANESE;
}

// The name's ending decides, in any letter case; the japanese argument answers for a null name or
// another ending.
bool LanguageIds::JapanesePackage(const String& packageName, bool japanese) {
  if (packageName.IsNull()) return japanese;
  if (text::EndsWithIgnoreCase(packageName.str(), u"ja")) return true;
  if (text::EndsWithIgnoreCase(packageName.str(), u"en")) return false;
  return japanese;
}

}  // namespace ardel::stage::util
