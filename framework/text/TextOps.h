// Small text helpers of the translator: trimming, case, ordinal search and
// replacement, splitting at one unit, and UTF-8 decoding without a mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util::text {

// Units up to U+0020 cut from both ends.
std::u16string Trim(std::u16string_view s);
// Lower and upper case of the whole text (the current culture's mapping).
std::u16string Lower(std::u16string_view s);
std::u16string Upper(std::u16string_view s);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
bool StartsWithIgnoreCase(std::u16string_view s, std::u16string_view prefix);
bool EndsWithIgnoreCase(std::u16string_view s, std::u16string_view suffix);
bool StartsWith(std::u16string_view s, std::u16string_view prefix);
bool EndsWith(std::u16string_view s, std::u16string_view suffix);
bool Contains(std::u16string_view s, std::u16string_view part);
// Every occurrence replaced, ordinally, the inserted text never searched again.
std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to);
// Every occurrence of `c` removed.
std::u16string RemoveAll(std::u16string_view s, char16_t c);
// Cut at every `sep`; an empty text gives one empty piece.
std::vector<std::u16string> SplitAt(std::u16string_view s, char16_t sep);
// UTF-8 bytes decoded, a leading byte-order mark skipped.
std::u16string DecodeUtf8(const ByteArray& bytes);
ByteArray EncodeUtf8(std::u16string_view s);
// Decimal integer (optional sign), the whole text; false when it is not one
// or does not fit 32 bits.
bool ParseInt(std::u16string_view s, int32_t& value);
std::u16string Decimal(int64_t v);
// The number padded with zeros to `width` digits.
std::u16string Padded(int64_t v, int width);

}  // namespace ardel::stage::util::text
