// Header readers of GIF, PNG and JPEG bytes and the GIF palette overwrite.
#include "framework/graphics/ImageFile.h"

#include <algorithm>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

// Tells GIF, PNG and JPEG bytes apart by their first bytes and reads size and colour table
// straight from the header. The readers ask FormatOf for the kind, then compare offsets with the
// length before they index, so short input ends in zeros or an absent array. OverwritePaletteData
// relies on GetPaletteInfo to find the table and clips the count before it copies in place. The
// option-name and power-of-two helpers stand alone.
const uint8_t kPngRest[7] = {0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

enum class Kind { None, Gif, Png, Jpg };

Kind FormatOf(const ByteArray& data) {
  if (data.IsNull()) return Kind::None;
  const int32_t n = data.Length();
  const uint8_t* b = data.data();
  if (n >= 3 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return Kind::Gif;
  // More than 7 bytes must be there, because the comparison reads b[1] to b[7].
  if (n > 7 && b[0] == 0x89) return std::equal(kPngRest, kPngRest + 7, b + 1) ? Kind::Png : Kind::None;
  if (n >= 2 && b[0] == 0xFF && b[1] == 0xD8) return Kind::Jpg;
  return Kind::None;
}

int32_t Big16(const uint8_t* b) { return b[0] << 8 | b[1]; }
int32_t Little16(const uint8_t* b) { return b[1] << 8 | b[0]; }
int32_t Big32(const uint8_t* b) {
  // The bytes are widened to unsigned first, since shifting a byte of 0x80 or more left by 24
  // would overflow a signed int.
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
                              static_cast<uint32_t>(b[2]) << 8 | b[3]);
}

}  // namespace

String ImageFile::GetFileFormat(const ByteArray& data) {
  switch (FormatOf(data)) {
    case Kind::Gif:
      return u"gif";
    case Kind::Png:
      return u"png";
    case Kind::Jpg:
      return u"jpg";
    case Kind::None:
      break;
  }
  return String();
}

const Array<int32_t>& ImageFile::GetAreaSize(const ByteArray& data) {
  thread_local Array<int32_t> result(2);
  result[0] = 0;
  result[1] = 0;
  const Kind kind = FormatOf(data);
  const int64_t n = data.IsNull() ? 0 : data.Length();
  const uint8_t* b = data.IsNull() ? nullptr : data.data();
  if (kind == Kind::Gif && n >= 10) {
    result[0] = Little16(b + 6);
    result[1] = Little16(b + 8);
  } else if (kind == Kind::Png && n >= 24) {
    result[0] = Big32(b + 16);
    result[1] = Big32(b + 20);
  } else if (kind == Kind::Jpg) {
    int64_t p = 2;
    while (p + 1 < n) {
      if (b[p] == 0xFF && b[p + 1] == 0xC0) {
        if (p + 8 < n) {
          // The frame header stores the height before the width, after the marker (2 bytes), the
          // length (2) and the sample precision (1).
          result[1] = Big16(b + p + 5);
          result[0] = Big16(b + p + 7);
        }
        break;
      }
      if (p + 3 >= n) break;
      // A segment's length counts its own two bytes but not the marker, so a length of 16 moves p
      // on by 18.
      p += 2 + Big16(b + p + 2);
    }
  }
  return result;
}

Array<int32_t> ImageFile::GetPaletteInfo(const ByteArray& data) {
  const Kind kind = FormatOf(data);
  if (kind == Kind::Png && Config::DEBUG) util::Log::Print(u"getPaletteInfo:PNGは対応していません");
  if (kind != Kind::Gif) return Array<int32_t>();
  const int64_t n = data.Length();
  const uint8_t* b = data.data();
  if (n < 11) return Array<int32_t>();
  thread_local Array<int32_t> result(2);
  if (b[10] & 0x80) {
    result[0] = 13;
    // The low three bits hold the exponent less one: 7 gives 1 << 8, 256 colours.
    result[1] = 1 << ((b[10] & 7) + 1);
    return result;
  }
  int64_t p = 13;
  while (p < n && b[p] == 0x21) {
    if (p + 2 >= n) return Array<int32_t>();
    // Passes introducer, label, size byte and the data that size announces; a graphic control
    // block (size 4) takes 7 bytes here and its closing zero below.
    p += 3 + b[p + 2];
    if (p < n && b[p] == 0) ++p;
  }
  if (p + 9 < n && b[p] == 0x2C && (b[p + 9] & 0x80)) {
    result[0] = static_cast<int32_t>(p + 10);
    result[1] = 1 << ((b[p + 9] & 7) + 1);
    return result;
  }
  return Array<int32_t>();
}

ByteArray ImageFile::OverwritePaletteData(const ByteArray& image, const ByteArray& palette) {
  if (image.IsNull() || palette.IsNull()) return image;
  return OverwritePaletteData(image, palette, 0, 0, palette.Length() / 3);
}

ByteArray ImageFile::OverwritePaletteData(const ByteArray& image, const ByteArray& palette, int32_t imageOffset,
                                          int32_t paletteOffset, int32_t colors) {
  if (image.IsNull() || palette.IsNull() || imageOffset < 0 || paletteOffset < 0 || colors <= 0) return image;
  const Array<int32_t> info = GetPaletteInfo(image);
  if (info.IsNull()) return image;
  const int64_t tableOffset = info[0], tableColors = info[1];
  const int64_t start = tableOffset + 3 * static_cast<int64_t>(imageOffset);
  int64_t count = colors;
  // Offsets past the end make a limit zero or negative, and the image then comes back unchanged.
  // With a 256-colour palette, a 32-colour table and imageOffset 16, at most 16 colours are
  // copied.
  count = std::min<int64_t>(count, palette.Length() / 3 - static_cast<int64_t>(paletteOffset));
  count = std::min<int64_t>(count, tableColors - imageOffset);
  // The table a header announces may run past the bytes; never write beyond them.
  count = std::min<int64_t>(count, (image.Length() - start) / 3);
  if (count <= 0) return image;
  std::copy_n(palette.data() + 3 * static_cast<int64_t>(paletteOffset), 3 * count, image.data() + start);
  return image;
}

int32_t ImageFile::GetAlphaType(const ByteArray& data) {
  switch (FormatOf(data)) {
    case Kind::Gif:
      return 1;
    case Kind::Jpg:
      return 0;
    default:
      return -1;
  }
}

String ImageFile::GetOptionFile(const String& file) {
  if (file.IsNull()) return String();
  std::u16string_view v = file.view();
  // The comma is cut first, or the last dot would be that of the second name: "a.gif,b.pal" gives
  // "a.opt".
  if (std::size_t comma = v.find(u','); comma != std::u16string_view::npos) v = v.substr(0, comma);
  if (std::size_t dot = v.rfind(u'.'); dot != std::u16string_view::npos) v = v.substr(0, dot);
  return String(std::u16string(v) + u".opt");
}

int32_t ImageFile::GetPowerOf2Value(int32_t value) {
  if (value <= 1) return value;
  // 64 bits let p reach 2^31 for values above 2^30 without overflow; the result is then held to
  // INT32_MAX.
  int64_t p = 1;
  while (p < value) p <<= 1;
  return static_cast<int32_t>(std::min<int64_t>(p, INT32_MAX));
}

}  // namespace ardel::stage::ui
