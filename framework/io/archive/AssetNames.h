// The asset-naming rule that every file access applies to a name first: for
// application types 2 to 4 (Config::APPLI_TYPE) ".gif" becomes ".png" and
// then ".mld" becomes ".ogg"; other types keep the name. The configuration
// offers it under its design name Config::ConvertExtension.
#pragma once

#include <string_view>

#include "framework/base/String.h"

namespace ardel::stage::io {

class AssetNames {
 public:
  AssetNames() = delete;

  // The name as the packaged and stored files carry it; absent stays absent.
  static String ConvertExtension(const String& file);
  // Whether ConvertExtension changes the (present) name.
  static bool NeedsConversion(const String& file);
  // The same for a name's units.
  static bool UnitsNeedConversion(std::u16string_view name);
};

}  // namespace ardel::stage::io
