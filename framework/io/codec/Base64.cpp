#include "framework/io/codec/Base64.h"

#include <openssl/evp.h>

#include <string>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

// The 6-bit value of an alphabet character, -1 for any other unit.
int SextetOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

// Whether `text` is a canonical Base64 text (see the header); `padding`
// receives the number of "=" at its end.
bool IsCanonical(std::u16string_view text, int& padding) {
  padding = 0;
  if (text.size() % 4 != 0) return false;
  if (!text.empty() && text.back() == u'=') padding = text[text.size() - 2] == u'=' ? 2 : 1;
  const std::size_t dataChars = text.size() - static_cast<std::size_t>(padding);
  for (std::size_t i = 0; i < dataChars; ++i) {
    if (SextetOf(text[i]) < 0) return false;
  }
  if (padding > 0) {
    // The last data character carries 4 (one "=" short: 2) unused low bits.
    const int last = SextetOf(text[dataChars - 1]);
    const int unusedMask = padding == 2 ? 0x0F : 0x03;
    if ((last & unusedMask) != 0) return false;
  }
  return true;
}

}  // namespace

String Base64::Encode(const ByteArray& bytes) {
  if (bytes.IsNull()) throw ArgumentNullException("Base64.Encode: the bytes are absent");
  const int32_t n = bytes.Length();
  if (n == 0) return String::Empty();
  // Four characters per started group of three bytes, and a closing NUL.
  std::string out(static_cast<std::size_t>((n + 2) / 3) * 4 + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), n);
  out.resize(static_cast<std::size_t>(written));
  return String(std::u16string(out.begin(), out.end()));
}

String Base64::Encode(const String& str) {
  if (str.IsNull()) throw ArgumentNullException("Base64.Encode: the text is absent");
  const std::string utf8 = str.ToUtf8();
  return Encode(ByteArray::FromRange(utf8.begin(), utf8.end()));
}

ByteArray Base64::Decode(const String& str) {
  if (str.IsNull()) return ByteArray();
  const std::u16string_view text = str.view();
  int padding = 0;
  if (!IsCanonical(text, padding)) return ByteArray();
  if (text.empty()) return ByteArray(0);
  // Only ASCII characters remain, so narrowing keeps them as they are.
  const std::string ascii(text.begin(), text.end());
  std::string out(ascii.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(ascii.data()),
                                      static_cast<int>(ascii.size()));
  // The block decoder counts the padded positions as bytes.
  if (decoded < padding) return ByteArray();
  return ByteArray::FromRange(out.begin(), out.begin() + (decoded - padding));
}

ByteArray Base64::Decode(const ByteArray& bytes) {
  if (bytes.IsNull()) return ByteArray();
  return Decode(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::size_t>(bytes.Length()))));
}

}  // namespace ardel::stage::util
