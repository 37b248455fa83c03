// Small text helpers of the resource pack: trimming, splitting, lower case
// and the check that a listed name stays inside the asset root.
#pragma once

#include <string>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui::pack {

String Trim(const String& s);
// Pieces of `s` cut at every `sep`, each trimmed (an absent text: none).
Array<String> SplitTrimmed(const String& s, char16_t sep);
std::u16string Lower(const String& s);
bool StartsWithParent(const String& s);
// Whether `name` stays inside the root it is looked up under: not absolute
// (no leading "/" or "\", no drive letter) and no ".." path part.
bool StaysInsideRoot(const String& name);

}  // namespace ardel::stage::ui::pack
