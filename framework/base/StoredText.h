// The reading of a stored text as this program wrote it: UTF-8 that reads
// back unchanged, a U+FFFD in it included, beside the detection of
// StringUtil::GetString that the older Shift_JIS form relies on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel {

// Whether `bytes` are well-formed UTF-8: every sequence one that the UTF-8
// decoder (Utf.h) reads without a U+FFFD of its own (a well-formed U+FFFD,
// EF BF BD, is one).
bool IsWellFormedUtf8(const uint8_t* bytes, std::size_t length) noexcept;

namespace stage::util {

// Bytes that are well-formed UTF-8 (a leading byte order mark skipped)
// decode as UTF-8 even when they hold U+FFFD, which StringUtil::GetString
// reads as Shift_JIS; any other bytes (texts of the older Shift_JIS form,
// damaged ones, none) as GetString decodes them.
String GetStoredString(const ByteArray& bytes);
String GetStoredString(const uint8_t* bytes, int32_t length);

}  // namespace stage::util
}  // namespace ardel
