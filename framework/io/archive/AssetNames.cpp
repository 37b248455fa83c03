// The asset-naming rule, and the configuration's name for it.
#include "framework/io/archive/AssetNames.h"

#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::io {

bool AssetNames::NeedsConversion(const String& file) { return !file.IsNull() && UnitsNeedConversion(file.view()); }

bool AssetNames::UnitsNeedConversion(std::u16string_view name) {
  if (Config::APPLI_TYPE < Config::APPLITYPE_ANDROID || Config::APPLI_TYPE > Config::APPLITYPE_STEAM) return false;
  // One pass over the name for both extensions: at each dot, the three
  // units after it.
  const char16_t* const p = name.data();
  const std::size_t n = name.size();
  for (std::size_t i = 0; i + 4 <= n; ++i) {
    if (p[i] != u'.') continue;
    const char16_t a = p[i + 1], b = p[i + 2], c = p[i + 3];
    if ((a == u'g' && b == u'i' && c == u'f') || (a == u'm' && b == u'l' && c == u'd')) return true;
  }
  return false;
}

String AssetNames::ConvertExtension(const String& file) {
  // Most names hold neither extension: they stay as they are without a
  // text made for each replacement.
  if (!NeedsConversion(file)) return file;
  return util::StringUtil::Replace(util::StringUtil::Replace(file, u".gif", u".png"), u".mld", u".ogg");
}

}  // namespace ardel::stage::io

namespace ardel::stage {

String Config::ConvertExtension(const String& file) { return io::AssetNames::ConvertExtension(file); }

}  // namespace ardel::stage
