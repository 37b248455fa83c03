// JString: making texts. Decodes bytes as UTF-8 (skipping a UTF-8 byte-order
// mark), in a named encoding, or with the framework's own Shift_JIS decoder,
// and turns numbers, characters and objects into text (ValueOf).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/base/Array.h"
#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::util {
class Object;
}

namespace ardel::java::lang {

class JString {
 public:
  JString() = delete;

  // The empty text.
  static String New();
  // UTF-8 of the whole array; a leading EF BB BF (at least 3 bytes) is
  // skipped. Malformed sequences become U+FFFD, never an error.
  static String New(const ByteArray& bytes);
  // UTF-8 of `len` bytes from `off`; no mark is skipped.
  static String New(const ByteArray& bytes, int32_t off, int32_t len);
  // "Shift_JIS" (any letter case): the framework's decoder, no mark skipped.
  // Any other name: that encoding of the platform, after skipping a leading
  // EF BB BF as New(bytes) does.
  static String New(const ByteArray& bytes, const String& enc);
  // As above on `len` bytes from `off`; no mark is skipped.
  static String New(const ByteArray& bytes, int32_t off, int32_t len, const String& enc);
  // A copy of `value`.
  static String New(const String& value);

  // "True" or "False".
  static String ValueOf(bool b);
  static String ValueOf(char16_t c);
  static String ValueOf(const Array<char16_t>& data);
  static String ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count);
  // Decimal digits, "-" for negative values, no grouping.
  static String ValueOf(int32_t i);
  static String ValueOf(int64_t l);
  // The general number form; a whole value has no fractional part ("2").
  static String ValueOf(float f);
  static String ValueOf(double d);
  // "null" for an absent text, else the text.
  static String ValueOf(const String& obj);
  static String ValueOf(const char16_t* obj) { return ValueOf(String(obj)); }
  // "null" for an absent object, else the object's own text.
  static String ValueOf(const JObject* obj) { return obj ? obj->ToString() : String(u"null"); }
  // The same for an element of the untyped containers (Object::ToString);
  // only an Object itself, never a value converted to one.
  template <class O>
  requires std::same_as<O, java::util::Object>
  static String ValueOf(const O& obj) { return obj.ToString(); }
  template <class T>
  requires requires(const T& t) {
    { t.ToString() } -> std::convertible_to<String>;
  }
  static String ValueOf(const std::shared_ptr<T>& obj) { return obj ? String(obj->ToString()) : String(u"null"); }

  // The framework's Shift_JIS decoder over `length` bytes from `offset`: a
  // byte 0x81-0x9F or 0xE0-0xEA leads a two-byte code, every other byte is a
  // code of its own, and each code becomes one unit (GetUnicode). A lead
  // byte in the last position has no trail byte: IndexOutOfRangeException.
  static String GetSJIS(const ByteArray& sjis_bytes, int32_t offset, int32_t length);
  // The unit of one code in SJIS_UNICODE; 0 for a code it does not hold.
  static uint16_t GetUnicode(uint16_t sjis);

  // The code table of the decoder (Microsoft code page 932, generated into
  // SjisTable.cpp by tools/sjis_table/gen_sjis_table.py): ascending, non-overlapping
  // rows [first code, last code, value of the first code, ..., value of the
  // last code]; a double-byte code is lead * 256 + trail.
  static constexpr int32_t SJIS_ROWS = 104;
  static const std::array<std::span<const uint16_t>, SJIS_ROWS> SJIS_UNICODE;
};

}  // namespace ardel::java::lang
