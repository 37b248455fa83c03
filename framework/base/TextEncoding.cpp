/*
 * Converts between bytes and UTF-16 units under a named encoding. Both directions first ask
 * IsUtf8Name, which sends UTF-8 to the framework's codec; other names open an ICU converter that
 * lives for that one call. The ICU paths fill an output buffer in a loop and double it when the
 * converter reports it full.
 */
#include "framework/base/TextEncoding.h"

#include <unicode/ucnv.h>

#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"

namespace ardel {

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const noexcept { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The ASCII form of an encoding name, or empty when it cannot be a name.
std::string NameBytes(const String& enc) {
  if (enc.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'name')");
  std::string name;
  for (char16_t c : enc.str()) {
    // A zero unit would end the C string early, so a longer name could match an encoding named by
    // its first part.
    if (c == 0 || c > 0x7E) return std::string();
    name.push_back(static_cast<char>(c));
  }
  return name;
}

Converter Open(const String& enc) {
  std::string name = NameBytes(enc);
  UErrorCode status = U_ZERO_ERROR;
  // An empty name would open ICU's default converter: refuse it instead.
  UConverter* c = name.empty() ? nullptr : ucnv_open(name.c_str(), &status);
  if (c == nullptr || U_FAILURE(status)) {
    if (c) ucnv_close(c);
    throw ArgumentException("'" + enc.ToUtf8() + "' is not a supported encoding name.");
  }
  return Converter(c);
}

}  // namespace

bool IsUtf8Name(const String& enc) {
  std::string name = NameBytes(enc);
  return !name.empty() && ucnv_compareNames(name.c_str(), "UTF-8") == 0;
}

std::u16string DecodeText(const uint8_t* bytes, std::size_t length, const String& enc) {
  // The UTF-8 test also rejects an absent name, before Open is reached. An empty name passes it as
  // false and is refused by Open.
  if (IsUtf8Name(enc)) return Utf8ToUtf16(bytes, length);
  Converter c = Open(enc);
  std::u16string out(length + 16, u'\0');
  const char* source = reinterpret_cast<const char*>(bytes);
  const char* sourceEnd = source + length;
  std::size_t used = 0;
  for (;;) {
    UChar* start = reinterpret_cast<UChar*>(out.data());
    UChar* target = start + used;
    // Status starts afresh on each round because ICU calls return at once when handed a failure
    // code.
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(c.get(), &target, start + out.size(), &source, sourceEnd, nullptr, true, &status);
    used = static_cast<std::size_t>(target - start);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      // Resizing may move the buffer, so start and target are worked out again from used. The
      // converter has advanced source and holds any pending output, so the next call carries on
      // where this one stopped.
      out.resize(out.size() * 2);
      continue;
    }
    if (U_FAILURE(status)) throw ArgumentException("the bytes could not be decoded as " + enc.ToUtf8());
    break;
  }
  out.resize(used);
  return out;
}

ByteArray EncodeText(std::u16string_view units, const String& enc) {
  if (IsUtf8Name(enc)) {
    std::string utf8 = Utf16ToUtf8(units);
    return ByteArray::FromRange(utf8.begin(), utf8.end());
  }
  Converter c = Open(enc);
  // Room for the largest output per unit plus 16 spare bytes: 10 units at 2 bytes each give 36.
  std::vector<char> out(units.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(c.get())) + 16);
  const UChar* source = reinterpret_cast<const UChar*>(units.data());
  const UChar* sourceEnd = source + units.size();
  std::size_t used = 0;
  for (;;) {
    char* target = out.data() + used;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(c.get(), &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &status);
    used = static_cast<std::size_t>(target - out.data());
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    if (U_FAILURE(status)) throw ArgumentException("the text could not be encoded as " + enc.ToUtf8());
    break;
  }
  return ByteArray::FromRange(out.data(), out.data() + used);
}

}  // namespace ardel
