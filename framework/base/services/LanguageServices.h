// What the lower areas need of the translator: translation of displayed texts
// by their Japanese source text, the base-language tests, the language folders
// of resources and the rewrite of packaged text tables by a language pack.
//
// The translator (framework/text, `Language`) installs its services with
// Service<LanguageServices>::Install. Until then (or when a test restores the
// default) these built-in services answer as an untranslated Japanese build:
// texts come back unchanged, placeholders are still filled, no language pack
// is loaded. A subclass that changes TranslateText or UnicodeToChanakya
// gets the copy-free forms through them.
#pragma once

#include <cstring>
#include <string_view>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/base/StringUtil.h"

namespace ardel::stage::util {

class LanguageServices {
 public:
  virtual ~LanguageServices() = default;

  // The translation of `text` with "<0>", "<1>", ... filled from the
  // tab-separated, each translated, parts of `args`; placeholders stay as
  // they are when `args` is absent or empty.
  virtual String LT(const String& text, const String& args) {
    ARDEL_DEFAULT_SERVED();
    return StringUtil::Replace(TranslateText(text, true), args);
  }
  // The text in the display language; absent, empty and untranslated texts
  // come back as they are.
  virtual String TranslateText(const String& text, bool tabCheck) {
    ARDEL_DEFAULT_SERVED();
    (void)tabCheck;
    return text;
  }
  // The same translation without a copy where none is needed: answers
  // `text` itself when it stays as it is, else the translation written into
  // `store` (whose buffer is reused). Code that draws every frame uses it.
  virtual const String& TranslatedText(const String& text, bool tabCheck, String& store) {
    ARDEL_DEFAULT_SERVED();
    store = TranslateText(text, tabCheck);
    return store;
  }
  // Whether the base language is Japanese.
  virtual bool Japanese() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // Whether the display language is English.
  virtual bool English() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Whether the display language writes short words (labels need no shrinking).
  virtual bool IsShortWords() {
    ARDEL_DEFAULT_SERVED();
    return Japanese();
  }
  // Whether displayed texts are translated as they are drawn.
  virtual bool InternalTranslateEnable() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // The display language's code ("ja", "en-US", ...).
  virtual String GetLanguageCode() {
    ARDEL_DEFAULT_SERVED();
    return u"ja";
  }
  // Hindi text in the legacy glyph codes of the Hindi font; other text as it is.
  virtual String UnicodeToChanakya(const String& text) {
    ARDEL_DEFAULT_SERVED();
    return text;
  }
  // The same conversion answering `text` itself or the result in `store`.
  virtual const String& ChanakyaText(const String& text, String& store) {
    ARDEL_DEFAULT_SERVED();
    store = UnicodeToChanakya(text);
    return store;
  }
  // The resource folder of the base language.
  virtual String GetFolder() {
    ARDEL_DEFAULT_SERVED();
    return String(FolderOf(Japanese()));
  }
  // Whether GetFolder() answers `folder`, without making the text (resource
  // lookups ask it on every call). A subclass that changes GetFolder gets it
  // through GetFolder.
  virtual bool IsFolder(const String& folder) {
    ARDEL_DEFAULT_SERVED();
    return GetFolder() == folder;
  }
  // Whether the installed package is the Japanese edition; without a package
  // name, whether the base language is Japanese.
  virtual bool JapanesePackage() {
    ARDEL_DEFAULT_SERVED();
    return Japanese();
  }
  // A packaged file's bytes rewritten by the loaded language pack; unchanged
  // while no pack is loaded.
  virtual ByteArray ConvertLanguagePack(const String& file, const ByteArray& bytes) {
    ARDEL_DEFAULT_SERVED();
    (void)file;
    return bytes;
  }

  // State the translator shares with the resource readers (the translator's
  // facade names it `Language::langPackFolders_` and
  // `Language::UseResourceLanguage`).
  //
  // The resource folders named by the loaded language pack, in its order;
  // absent when no pack is loaded or it names none. Set by the pack loader
  // at language start-up, before other threads read it.
  static inline Array<String> langPackFolders_;
  // Per thread: true unless the calling thread switched it off; while off,
  // resource lookups skip the language-pack folders.
  static bool UseResourceLanguage() { return !unuseResourceLanguage_; }
  static void SetUseResourceLanguage(bool value) { unuseResourceLanguage_ = !value; }

 protected:
  // The resource folder of a base language.
  static std::u16string_view FolderOf(bool japanese) { return japanese ? u"Japanese.lproj" : u"English.lproj"; }
  // Whether `text` is present and holds exactly `units` (compared as bytes).
  static bool IsText(const String& text, std::u16string_view units) {
    return !text.IsNull() && text.str().size() == units.size() &&
           std::memcmp(text.str().data(), units.data(), units.size() * sizeof(char16_t)) == 0;
  }

 private:
  static inline thread_local bool unuseResourceLanguage_ = false;
};

// The built-in services: every text stays as it is, so the forms that
// avoid copies answer the caller's own text.
class UntranslatedServices final : public LanguageServices {
 public:
  const String& TranslatedText(const String& text, bool, String&) override { return text; }
  const String& ChanakyaText(const String& text, String&) override { return text; }
  bool IsFolder(const String& folder) override { return IsText(folder, FolderOf(Japanese())); }
};

}  // namespace ardel::stage::util

template <>
struct ardel::ServiceDefault<ardel::stage::util::LanguageServices> {
  using Type = ardel::stage::util::UntranslatedServices;
};
