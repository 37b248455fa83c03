// Named text encodings of the platform: UTF-8 through the framework's own
// codec (malformed input gives U+FFFD), every other name through ICU's
// converters (unmappable input gives the converter's substitute). Encoding
// names are matched as ICU matches them: letter case, '-' and '_' do not count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel {

// True when `enc` names UTF-8 ("UTF-8", "utf8", ...).
bool IsUtf8Name(const String& enc);

// Decodes `length` bytes in the encoding `enc`. An absent name fails with
// ArgumentNullException, an unknown or empty one with ArgumentException.
std::u16string DecodeText(const uint8_t* bytes, std::size_t length, const String& enc);

// Encodes the units in the encoding `enc`, with no byte-order mark. Name
// failures as for DecodeText.
ByteArray EncodeText(std::u16string_view units, const String& enc);

}  // namespace ardel
