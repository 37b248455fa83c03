#include "framework/base/JString.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringEx.h"
#include "framework/base/TextEncoding.h"
#include "framework/base/Utf.h"

namespace ardel::java::lang {

namespace {

constexpr char16_t kShiftJis[] = u"Shift_JIS";

void CheckRange(int32_t length, int32_t off, int32_t count) {
  if (off < 0 || count < 0 || off > length - count) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

bool HasUtf8Mark(const ByteArray& bytes) {
  return bytes.Length() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA); }

}  // namespace

String JString::New() { return String::Empty(); }

String JString::New(const ByteArray& bytes) {
  int32_t skip = HasUtf8Mark(bytes) ? 3 : 0;
  return String(Utf8ToUtf16(bytes.data() + skip, static_cast<std::size_t>(bytes.Length() - skip)));
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len) {
  CheckRange(bytes.Length(), off, len);
  return String(Utf8ToUtf16(bytes.data() + off, static_cast<std::size_t>(len)));
}

String JString::New(const ByteArray& bytes, const String& enc) {
  if (StringEx::EqualsIgnoreCase(enc, kShiftJis)) return GetSJIS(bytes, 0, bytes.Length());
  int32_t skip = HasUtf8Mark(bytes) ? 3 : 0;
  return String(DecodeText(bytes.data() + skip, static_cast<std::size_t>(bytes.Length() - skip), enc));
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len, const String& enc) {
  if (StringEx::EqualsIgnoreCase(enc, kShiftJis)) return GetSJIS(bytes, off, len);
  CheckRange(bytes.Length(), off, len);
  return String(DecodeText(bytes.data() + off, static_cast<std::size_t>(len), enc));
}

String JString::New(const String& value) { return String(value.str()); }

String JString::ValueOf(bool b) { return b ? u"True" : u"False"; }

String JString::ValueOf(char16_t c) { return String(c); }

String JString::ValueOf(const Array<char16_t>& data) { return String(data.data(), static_cast<std::size_t>(data.Length())); }

String JString::ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count) {
  CheckRange(data.Length(), offset, count);
  return String(data.data() + offset, static_cast<std::size_t>(count));
}

String JString::ValueOf(int32_t i) { return FormatInt(i); }

String JString::ValueOf(int64_t l) { return FormatInt(l); }

String JString::ValueOf(float f) { return FormatFloat(f); }

String JString::ValueOf(double d) { return FormatDouble(d); }

String JString::ValueOf(const String& obj) { return obj.IsNull() ? String(u"null") : obj; }

String JString::GetSJIS(const ByteArray& sjis_bytes, int32_t offset, int32_t length) {
  CheckRange(sjis_bytes.Length(), offset, length);
  const uint8_t* b = sjis_bytes.data() + offset;
  std::u16string out;
  out.reserve(static_cast<std::size_t>(length));
  for (int32_t i = 0; i < length; ++i) {
    uint16_t code = b[i];
    if (IsLeadByte(b[i])) {
      if (i + 1 >= length) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
      }
      code = static_cast<uint16_t>(code * 256 + b[++i]);
    }
    out.push_back(static_cast<char16_t>(GetUnicode(code)));
  }
  return String(std::move(out));
}

uint16_t JString::GetUnicode(uint16_t sjis) {
  // The rows are ascending and do not overlap, so the only row that can hold
  // the code is the last one that starts at or before it.
  auto row = std::upper_bound(SJIS_UNICODE.begin(), SJIS_UNICODE.end(), sjis,
                              [](uint16_t code, const std::span<const uint16_t>& r) { return code < r[0]; });
  if (row == SJIS_UNICODE.begin()) return 0;
  --row;
  const std::span<const uint16_t>& r = *row;
  if (sjis > r[1]) return 0;
  return r[2 + (sjis - r[0])];
}

}  // namespace ardel::java::lang
