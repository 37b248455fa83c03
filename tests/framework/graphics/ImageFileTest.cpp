// Header readers on well-formed, truncated and garbage bytes, the GIF colour
// table walk and the palette overwrite, which never writes past the bytes.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/ImageFile.h"

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::ui::ImageFile;

namespace {

// Builds small image headers byte by byte and checks what ImageFile reads from them: format, size,
// alpha type and the place of a GIF's colour table. Further tests overwrite palette bytes in place
// and check two small helpers, for powers of two and for option file names. The builders write
// just the header fields the readers look at, so the images are not decodable. Cut and damaged
// variants check that a reader falls back to a neutral answer.
ByteArray Bytes(std::vector<uint8_t> v) { return ByteArray::FromVector(v); }

// Gives 24 bytes: the signature, the IHDR length and type, then width and height. It stops there,
// without the rest of the chunk or its checksum.
std::vector<uint8_t> Png(uint32_t w, uint32_t h) {
  std::vector<uint8_t> v{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t x : {w, h}) {
    // PNG stores numbers with the high byte first, so the shifts run from 24 down to 0.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
  }
  return v;
}

// A GIF header of `w` × `h` with flags byte 10, then `rest` from offset 13.
std::vector<uint8_t> Gif(uint8_t flags, std::vector<uint8_t> rest = {}, uint16_t w = 3, uint16_t h = 2) {
  // GIF stores width and height with the low byte first, the reverse of PNG. The two zeros after
  // the flags complete the 13-byte header.
  std::vector<uint8_t> v{'G',
                         'I',
                         'F',
                         '8',
                         '9',
                         'a',
                         static_cast<uint8_t>(w),
                         static_cast<uint8_t>(w >> 8),
                         static_cast<uint8_t>(h),
                         static_cast<uint8_t>(h >> 8),
                         flags,
                         0,
                         0};
  v.insert(v.end(), rest.begin(), rest.end());
  return v;
}

}  // namespace

TEST(ImageFileTest, FormatsSizesAndAlphaTypesOfHeaders) {
  std::vector<uint8_t> pngBadEnd = Png(1, 1);
  pngBadEnd[7] = 0x0B;
  // An FFE0 segment of length 4, which counts its own two length bytes, must be stepped over to
  // reach the FFC0 frame. There the height, 33, comes before the width, 1 × 256 + 44 = 300.
  const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 33, 1, 44};
  // Holds the same frame data under marker C2. The reader does not take a size from it, so 0 × 0
  // is expected.
  const std::vector<uint8_t> progressive{0xFF, 0xD8, 0xFF, 0xC2, 0, 11, 8, 0, 33, 1, 44, 0, 0};
  const std::vector<uint8_t> pastEnd{0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 1, 2};  // a segment running past the end
  std::vector<uint8_t> png9 = Png(5, 6);
  // Nine bytes keep the whole signature but lose the size fields, so the format is still known
  // while the size is 0 × 0.
  png9.resize(9);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char16_t* format;  // none: absent
    // The alpha type follows the format: 1 for GIF, 0 for JPEG, and -1 for PNG as well as for
    // bytes that are not recognised.
    int32_t width, height, alphaType;
  } cases[] = {
      {"gif", Gif(0), u"gif", 3, 2, 1},
      {"png", Png(300, 70000), u"png", 300, 70000, -1},
      {"png with a wrong last signature byte", pngBadEnd, nullptr, 0, 0, -1},
      {"two bytes 89 50", {0x89, 0x50}, nullptr, 0, 0, -1},
      {"exactly FF D8", {0xFF, 0xD8}, u"jpg", 0, 0, 0},
      {"jpeg with a baseline frame", jpeg, u"jpg", 300, 33, 0},
      {"progressive jpeg only", progressive, u"jpg", 0, 0, 0},
      {"jpeg segment past the end", pastEnd, u"jpg", 0, 0, 0},
      {"nine-byte png", png9, u"png", 0, 0, -1},
      {"three-byte gif", {'G', 'I', 'F'}, u"gif", 0, 0, 1},
      {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr, 0, 0, -1},
      {"empty", {}, nullptr, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ByteArray b = Bytes(c.bytes);
    const String format = ImageFile::GetFileFormat(b);
    if (c.format)
      EXPECT_EQ(format, String(c.format));
    else
      EXPECT_TRUE(format.IsNull());
    const Array<int32_t>& size = ImageFile::GetAreaSize(b);
    EXPECT_EQ(size[0], c.width);
    EXPECT_EQ(size[1], c.height);
    EXPECT_EQ(ImageFile::GetAlphaType(b), c.alphaType);
  }
  // A null array must be answered like an empty one, without being read.
  EXPECT_TRUE(ImageFile::GetFileFormat(ByteArray()).IsNull());
  EXPECT_EQ(ImageFile::GetAreaSize(ByteArray())[0], 0);
}

TEST(ImageFileTest, GifColourTables) {
  // Global table flag with 256 colours.
  Array<int32_t> global = ImageFile::GetPaletteInfo(Bytes(Gif(0xF7)));
  ASSERT_FALSE(global.IsNull());
  EXPECT_EQ(global[0], 13);
  // The flags 0xF7 have the top bit set, which announces a global table, and 7 in the low three
  // bits, which makes 2 to the power 7 + 1 = 256 colours. The table starts right after the header,
  // at 13.
  EXPECT_EQ(global[1], 256);
  // No global table: a graphic-control extension, then a descriptor with a local table of 4 colours.
  const std::vector<uint8_t> rest{0x21, 0xF9, 0x04, 1, 2, 3, 4, 0x00, 0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x81};
  Array<int32_t> local = ImageFile::GetPaletteInfo(Bytes(Gif(0x00, rest)));
  ASSERT_FALSE(local.IsNull());
  // The extension takes 8 bytes and the image descriptor 10, so the local table starts at 31. Its
  // flags 0x81 hold 1 in the low bits, giving 4 colours.
  EXPECT_EQ(local[0], 13 + 8 + 10);
  EXPECT_EQ(local[1], 4);
  // Truncated walks and other formats answer none.
  EXPECT_TRUE(ImageFile::GetPaletteInfo(Bytes(Gif(0x00, {0x21, 0xF9}))).IsNull());
  // The block announces 255 bytes that are not there, so the walk has to stop at the end of the
  // data.
  EXPECT_TRUE(ImageFile::GetPaletteInfo(Bytes(Gif(0x00, {0x21, 0xF9, 0xFF}))).IsNull());
  EXPECT_TRUE(ImageFile::GetPaletteInfo(Bytes({'G', 'I', 'F', '8'})).IsNull());
  EXPECT_TRUE(ImageFile::GetPaletteInfo(Bytes(Png(1, 1))).IsNull());
}

TEST(ImageFileTest, PaletteOverwriteReplacesTheFirstColoursOnly) {
  std::vector<uint8_t> gif = Gif(0xF7);
  gif.resize(13 + 256 * 3, 0xAA);
  ByteArray image = Bytes(gif);
  // Ten colours of three bytes with the values 1 to 30, so a byte found in the image tells which
  // palette byte it came from.
  std::vector<uint8_t> pal(30);
  for (int i = 0; i < 30; ++i) pal[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
  const ByteArray out = ImageFile::OverwritePaletteData(image, Bytes(pal));
  // The result shares the image's buffer: the palette is written in place, and the caller's array
  // is changed too.
  EXPECT_EQ(out.data(), image.data());
  EXPECT_EQ(image[13], 1);
  EXPECT_EQ(image[13 + 29], 30);
  EXPECT_EQ(image[13 + 30], 0xAA);
  // Offsets: palette colour 2 onwards into table colour 255 (only one fits in the table).
  ImageFile::OverwritePaletteData(image, Bytes(pal), 255, 2, 5);
  // Palette colour 2 starts at byte 6, whose value is 7. Table colour 255 is the last, so its
  // bytes 7, 8 and 9 fill the final three bytes and the other colours asked for are dropped.
  EXPECT_EQ(image[13 + 255 * 3], 7);
  EXPECT_EQ(image[13 + 255 * 3 + 2], 9);
}

TEST(ImageFileTest, PaletteOverwriteOfATruncatedGifStaysInsideTheBytes) {
  // The header announces 256 colours, but only 4 bytes of table follow.
  std::vector<uint8_t> gif = Gif(0xF7, {9, 9, 9, 9});
  ByteArray image = Bytes(gif);
  const std::vector<uint8_t> pal(30, 5);
  ImageFile::OverwritePaletteData(image, Bytes(pal));
  // 13 header bytes and 4 of the table: room for one whole colour. The array must not grow to the
  // announced 256.
  EXPECT_EQ(image.Length(), 17);
  EXPECT_EQ(image[13], 5);
  EXPECT_EQ(image[15], 5);
  EXPECT_EQ(image[16], 9);  // the last byte is no whole colour and stays
  EXPECT_EQ(ImageFile::OverwritePaletteData(ByteArray(), Bytes(pal)).IsNull(), true);
  // A negative start in the table must not throw or disturb the last byte.
  ImageFile::OverwritePaletteData(image, Bytes(pal), -1, 0, 3);
  EXPECT_EQ(image[16], 9);
}

TEST(ImageFileTest, PowersOfTwoAndOptionFileNames) {
  // Zero and negative values come back unchanged, exact powers stay as they are, and others go up
  // to the next power, such as 65 to 128.
  const int32_t cases[][2] = {{0, 0}, {1, 1}, {3, 4}, {64, 64}, {65, 128}, {-5, -5}};
  for (const auto& c : cases) EXPECT_EQ(ImageFile::GetPowerOf2Value(c[0]), c[1]) << c[0];
  // What follows the last dot is replaced, including the ",q10", while the earlier dot in the name
  // stays. A name without a dot just gets the ending added.
  EXPECT_EQ(ImageFile::GetOptionFile(u"a/b.c.png,q10"), String(u"a/b.c.opt"));
  EXPECT_EQ(ImageFile::GetOptionFile(u"plain"), String(u"plain.opt"));
}
