// The asset-naming rule, and the configuration's name for it.
#include "framework/io/archive/AssetNames.h"

#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::io {

bool AssetNames::NeedsConversion(const String& file) { return !file.IsNull() && UnitsNeedConversion(file.view()); }

bool AssetNames::UnitsNeedConversion(std::u16string_view name) {
  if (Config::APPLI_TYPE < Config::APPLITYPE_ANDROID || Config::APPLI_TYPE > Config::APPLITYPE_STEAM) return false;
  return name.find(u".gif") != std::u16string_view::npos || name.find(u".mld") != std::u16string_view::npos;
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
