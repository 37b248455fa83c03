/*
 * Defines the shared locale constants and resolves the process's default locale. GetDefault
 * returns the kept value if there is one; otherwise MakeDefault builds a locale from the emulation
 * text or, when that is empty, from the plugin's pair, and the result is kept. One mutex guards
 * both the kept value and the installed reader, so a reader installed after a value is kept no
 * longer has any effect.
 */
#include "framework/base/JLocale.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/IdentityHash.h"
#include "framework/base/services/JavaPluginServices.h"

namespace ardel::java::util {

const JLocale JLocale::CANADA(u"en", u"CA");
const JLocale JLocale::CANADA_FRENCH(u"fr", u"CA");
const JLocale JLocale::CHINA(u"zh", u"CN");
const JLocale JLocale::CHINESE(u"zh");
const JLocale JLocale::ENGLISH(u"en");
const JLocale JLocale::FRANCE(u"fr", u"FR");
const JLocale JLocale::FRENCH(u"fr");
const JLocale JLocale::GERMAN(u"de");
const JLocale JLocale::GERMANY(u"de", u"DE");
const JLocale JLocale::ITALIAN(u"it");
const JLocale JLocale::ITALY(u"it", u"IT");
const JLocale JLocale::JAPAN(u"ja", u"JP");
const JLocale JLocale::JAPANESE(u"ja");
const JLocale JLocale::KOREA(u"ko", u"KR");
const JLocale JLocale::KOREAN(u"ko");
const JLocale JLocale::PRC(u"zh", u"CN");
const JLocale JLocale::ROOT(u"", u"");
const JLocale JLocale::SIMPLIFIED_CHINESE(u"zh", u"CN");
const JLocale JLocale::TAIWAN(u"zh", u"TW");
const JLocale JLocale::TRADITIONAL_CHINESE(u"zh", u"TW");
const JLocale JLocale::UK(u"en", u"GB");
const JLocale JLocale::US(u"en", u"US");

namespace {

std::mutex defaultLock;
std::optional<JLocale> defaultLocale;
std::function<String()> languageEmulation;

// The pieces of `text` cut at every "-".
std::vector<std::u16string_view> CutAtDashes(std::u16string_view text) {
  // The pieces are views into the caller's text and are valid only while that text lives.
  std::vector<std::u16string_view> pieces;
  for (;;) {
    std::size_t dash = text.find(u'-');
    // Without a further dash, substr takes the whole rest, so even an empty text yields one piece,
    // and "en-" yields "en" and "".
    pieces.push_back(text.substr(0, dash));
    if (dash == std::u16string_view::npos) return pieces;
    text.remove_prefix(dash + 1);
  }
}

JLocale MakeDefault(const String& emulation) {
  if (emulation.IsNullOrEmpty()) {
    Array<String> device = ardel::stage::native::JavaPluginCalls::GetDefaultLocale();
    return JLocale(device[0], device[1]);
  }
  std::vector<std::u16string_view> pieces = CutAtDashes(emulation.view());
  // "en" throws here, "en-" passes with an empty country, and in "en-US-x" the third piece is
  // ignored.
  if (pieces.size() < 2) {
    throw IndexOutOfRangeException("The language emulation " + emulation.ToUtf8() + " has no country after a \"-\".");
  }
  return JLocale(String(pieces[0]), String(pieces[1]));
}

}  // namespace

JLocale JLocale::GetDefault() {
  std::function<String()> reader;
  {
    std::lock_guard<std::mutex> lock(defaultLock);
    if (defaultLocale) return *defaultLocale;
    // Copied so that it can be called after the lock is released, even if SetLanguageEmulation
    // replaces the original meanwhile.
    reader = languageEmulation;
  }
  // Made without the lock held: the preference and the plugin may be read on
  // the UI thread, which may itself be asking for the default locale. When
  // two threads make it at once, the first one kept wins.
  JLocale made = MakeDefault(reader ? reader() : String::Empty());
  std::lock_guard<std::mutex> lock(defaultLock);
  // Tested again because another thread may have kept a locale while the lock was free.
  if (!defaultLocale) defaultLocale.emplace(std::move(made));
  return *defaultLocale;
}

void JLocale::SetLanguageEmulation(std::function<String()> reader) {
  std::lock_guard<std::mutex> lock(defaultLock);
  languageEmulation = std::move(reader);
}

String JLocale::ToString() const {
  if (country_.IsNullOrEmpty()) return language_;
  return language_ + u"-" + country_;
}

bool JLocale::Equals(const java::lang::JObject* obj) const {
  auto other = dynamic_cast<const JLocale*>(obj);
  return other != nullptr && other->language_ == language_ && other->country_ == country_;
}

int32_t JLocale::GetHashCode() const { return IdentityHash(this); }

}  // namespace ardel::java::util
