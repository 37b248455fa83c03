#include "framework/io/codec/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

// The 6-bit value of an alphabet character, -1 for any other unit.
constexpr int SextetOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

// The 6-bit value of a unit by table: -1 outside the alphabet.
constexpr std::array<int8_t, 128> MakeSextets() {
  std::array<int8_t, 128> t{};
  for (int c = 0; c < 128; ++c) t[static_cast<std::size_t>(c)] = static_cast<int8_t>(SextetOf(static_cast<char16_t>(c)));
  return t;
}
constexpr std::array<int8_t, 128> kSextets = MakeSextets();

// A unit's sextet already at its place in a group of four (`slot` 0 is the
// first character): the group is the OR of its four entries. A unit outside
// the alphabet sets bits above the group's 24, so one test checks all four.
constexpr std::array<uint32_t, 256> MakeShifted(int slot) {
  std::array<uint32_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const int v = SextetOf(static_cast<char16_t>(c));
    t[static_cast<std::size_t>(c)] = v < 0 ? 0x01000000u : static_cast<uint32_t>(v) << (18 - 6 * slot);
  }
  return t;
}
constexpr std::array<uint32_t, 256> kShifted0 = MakeShifted(0), kShifted1 = MakeShifted(1), kShifted2 = MakeShifted(2),
                                    kShifted3 = MakeShifted(3);

// The group of four units at `c`, or a value above 0xFFFFFF when one of them
// is outside the alphabet.
inline uint32_t GroupOf(const char16_t* c) {
  if ((c[0] | c[1] | c[2] | c[3]) > 0xFF) return 0x01000000u;
  return kShifted0[c[0]] | kShifted1[c[1]] | kShifted2[c[2]] | kShifted3[c[3]];
}

inline int32_t SextetValue(char16_t c) { return c < 128 ? kSextets[c] : -1; }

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
  // One pass that checks the canonical form (see the header) and decodes it.
  const std::size_t n = text.size();
  if (n % 4 != 0) return ByteArray();
  if (n == 0) return ByteArray(0);
  const int padding = text[n - 1] != u'=' ? 0 : (text[n - 2] == u'=' ? 2 : 1);
  const std::size_t dataChars = n - static_cast<std::size_t>(padding);
  const std::size_t quads = dataChars / 4;
  if ((n / 4) * 3 - static_cast<std::size_t>(padding) > static_cast<std::size_t>(INT32_MAX)) return ByteArray();
  // Every byte is written below before the array is handed out; a text that
  // fails answers a fresh absent array instead.
  ByteArray out = ByteArray::ForOverwrite(static_cast<int32_t>((n / 4) * 3 - static_cast<std::size_t>(padding)));
  uint8_t* o = out.data();
  const char16_t* c = text.data();
  // Every group but the last has a byte of room after its three: it is
  // stored as four bytes at once (the fourth is the next group's first).
  std::size_t q = 0;
  for (; q + 1 < quads; ++q, c += 4, o += 3) {
    const uint32_t v = GroupOf(c);
    if (v > 0xFFFFFF) return ByteArray();
    uint32_t bytes = v << 8;  // the three bytes first in memory order
    if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap32(bytes);
    std::memcpy(o, &bytes, 4);
  }
  for (; q < quads; ++q, c += 4, o += 3) {
    const uint32_t v = GroupOf(c);
    if (v > 0xFFFFFF) return ByteArray();
    o[0] = static_cast<uint8_t>(v >> 16);
    o[1] = static_cast<uint8_t>(v >> 8);
    o[2] = static_cast<uint8_t>(v);
  }
  if (padding > 0) {
    // The last group: two data characters (one byte, 4 unused low bits) or
    // three (two bytes, 2 unused low bits); the unused bits must be 0.
    const int32_t a = SextetValue(c[0]);
    const int32_t b = SextetValue(c[1]);
    const int32_t d = padding == 1 ? SextetValue(c[2]) : 0;
    if ((a | b | d) < 0) return ByteArray();
    if (padding == 2) {
      if ((b & 0x0F) != 0) return ByteArray();
      o[0] = static_cast<uint8_t>(a << 2 | b >> 4);
    } else {
      if ((d & 0x03) != 0) return ByteArray();
      o[0] = static_cast<uint8_t>(a << 2 | b >> 4);
      o[1] = static_cast<uint8_t>((b & 0x0F) << 4 | d >> 2);
    }
  }
  return out;
}

ByteArray Base64::Decode(const ByteArray& bytes) {
  if (bytes.IsNull()) return ByteArray();
  return Decode(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::size_t>(bytes.Length()))));
}

}  // namespace ardel::stage::util
