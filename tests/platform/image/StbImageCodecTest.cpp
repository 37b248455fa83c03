// The desktop picture codec: PNG round trips, GIF and JPEG decoding, PNG files
// on disk, and the refusal of damaged, hostile and oversized data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/image/StbImageCodec.h"
#include "tests/platform/image/ImageBytes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

using namespace ardel;
using ardel::imagebytes::Bytes;
using ardel::platform::StbImageCodec;
using ardel::stage::ui::ImageFormatException;
using ardel::stage::ui::RgbaPixels;

namespace {

ByteArray ToArray(const Bytes& bytes) { return ByteArray::FromVector(bytes); }

// The data holds exactly w * h * 4 bytes, so a caller that then changes one field gets pixels that
// break one rule only, as the encoding tests do.
RgbaPixels Blank(int32_t w, int32_t h) {
  RgbaPixels p;
  p.width = w;
  p.height = h;
  p.data = ByteArray(w * h * 4);
  return p;
}

// Every channel differs from pixel to pixel, alpha included (0 with colour too).
RgbaPixels Pattern(int32_t w, int32_t h) {
  // The products wrap at 256 through the casts. Pixel (3, 2) gets 133, 160, 134 and alpha 113.
  RgbaPixels p = Blank(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* px = p.data.data() + p.Offset(x, y);
      px[0] = static_cast<uint8_t>(x * 37 + y * 11);
      px[1] = static_cast<uint8_t>(x * 5 + y * 71 + 3);
      px[2] = static_cast<uint8_t>(x * y + 128);
      // Where x + y is a multiple of 3 the alpha is 0 but the colour stays, as in pixel (0, 0),
      // which is 0, 3, 128, 0. A round trip that cleared the colour of invisible pixels would
      // therefore be noticed.
      px[3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : x * 29 + y * 13);
    }
  }
  return p;
}

// Returns a copy of the four bytes in red, green, blue, alpha order, so that a failed comparison
// prints both pixels. Nothing here checks x and y against the picture; tests assert the size first
// where it could be wrong.
std::vector<uint8_t> PixelAt(const RgbaPixels& p, int32_t x, int32_t y) {
  const uint8_t* px = p.data.data() + p.Offset(x, y);
  return {px[0], px[1], px[2], px[3]};
}

// The sizes are compared first, because equal bytes could still belong to pictures of different
// shape. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSamePixels(const RgbaPixels& expected, const RgbaPixels& actual) {
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);
  EXPECT_TRUE(ElementsEqual(expected.data, actual.data));
}

// A JPEG of four 8 × 8 blocks of one colour each (quality 100, no subsampling).
Bytes QuadrantJpeg(const uint8_t (&colours)[4][3]) {
  std::vector<uint8_t> rgb(16 * 16 * 3);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Blocks are numbered left to right, then top to bottom: pixel (9, 3) falls in block 1 and
      // pixel (3, 9) in block 2.
      const int q = (y / 8) * 2 + x / 8;
      for (int c = 0; c < 3; ++c) rgb[(y * 16 + x) * 3 + c] = colours[q][c];
    }
  }
  Bytes out;
  // The writer hands over the file in pieces, so the callback has to append. It captures nothing,
  // since the writer takes a plain function pointer, and `out` reaches it through the context
  // argument.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, 16, 16, 3, rgb.data(), 100);
  return out;
}

// In the block order of QuadrantJpeg: top left, top right, bottom left, bottom right. The four
// colours differ widely, so a swapped block stands out from JPEG's rounding.
const uint8_t kQuadrants[4][3] = {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {240, 240, 240}};
// The position in this table is the GIF's colour index. The last entry has three different
// channels, so an exchange of channels shows.
const uint8_t kPalette[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {12, 34, 56}};

// Owns a directory for the length of a test: the constructor creates it and the destructor removes
// it with whatever it then holds. The process id keeps parallel test runs apart, and the counter
// keeps apart several instances within one run.
class TempDir {
 public:
  TempDir()
      : path_(std::filesystem::temp_directory_path() /
              ("ardel-codec-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// Reads through stream buffer iterators, which do not skip whitespace bytes as formatted input
// would. A file that cannot be opened gives an empty result, which then fails the caller's
// comparison.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The filtered rows of an Adam7-interlaced picture, every pixel `pixel`.
Bytes Adam7(uint32_t w, uint32_t h, const std::vector<uint8_t>& pixel) {
  // Column and row of the first pixel of each of the seven passes; `step` holds the distances
  // between pixels and between rows in the same order.
  const uint32_t start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
  const uint32_t step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
  Bytes raw;
  for (int pass = 0; pass < 7; ++pass) {
    // Rounds up the number of columns that the pass touches: for w = 300 the first pass has 307 /
    // 8 = 38 and the second 303 / 8 = 37. With w = 1 the second pass gives (1 - 4 + 7) / 8 = 0;
    // the unsigned subtraction wraps, but the additions bring it back. This needs w and h of at
    // least 1.
    const uint32_t pw = (w - start[pass][0] + step[pass][0] - 1) / step[pass][0];
    const uint32_t ph = (h - start[pass][1] + step[pass][1] - 1) / step[pass][1];
    // A pass without pixels has no rows in the file at all, so not even a filter byte may be
    // written for it.
    if (pw == 0 || ph == 0) continue;
    for (uint32_t y = 0; y < ph; ++y) {
      // Each row starts with its filter type; 0 means that the pixel bytes follow unchanged.
      raw.push_back(0);
      for (uint32_t x = 0; x < pw; ++x) raw.insert(raw.end(), pixel.begin(), pixel.end());
    }
  }
  return raw;
}

}  // namespace

TEST(StbImageCodecTest, PngRoundTripKeepsEveryPixel) {
  const StbImageCodec codec;
  const int32_t sizes[][2] = {{1, 1}, {3, 2}, {2, 3}, {17, 5}, {64, 64}};
  // Unequal sides in both directions, 3 x 2 and 2 x 3, reveal an exchange of width and height that
  // square pictures would hide.
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
    const RgbaPixels original = Pattern(size[0], size[1]);
    const ByteArray png = codec.EncodePng(original);
    ASSERT_GE(png.Length(), 8);
    EXPECT_EQ(png[1], 'P');
    ExpectSamePixels(original, codec.Decode(png));
  }
}

TEST(StbImageCodecTest, EncodingRejectsMalformedPixels) {
  const StbImageCodec codec;
  RgbaPixels absent = Blank(2, 2);
  // A default ByteArray counts as null, unlike ByteArray(0), which is present but empty; hence the
  // null error here.
  absent.data = ByteArray();
  EXPECT_THROW(codec.EncodePng(absent), ArgumentNullException);
  RgbaPixels noWidth = Blank(1, 1);
  noWidth.width = 0;
  EXPECT_THROW(codec.EncodePng(noWidth), ArgumentOutOfRangeException);
  RgbaPixels negative = Blank(1, 1);
  negative.height = -1;
  EXPECT_THROW(codec.EncodePng(negative), ArgumentOutOfRangeException);
  RgbaPixels shortData = Blank(3, 3);
  // The data still has the 36 bytes of 3 x 3, while 3 x 4 needs 48.
  shortData.height = 4;
  EXPECT_THROW(codec.EncodePng(shortData), ArgumentException);
  // The data length fits this size, so it is the side limit that has to refuse it.
  EXPECT_THROW(codec.EncodePng(Blank(StbImageCodec::MAX_DIMENSION + 1, 1)), ArgumentOutOfRangeException);
}

TEST(StbImageCodecTest, DecodesGifFirstFrameWithTransparency) {
  const StbImageCodec codec;
  // 3 × 2: top row 1 2 3, bottom row 0 0 1; index 0 is transparent.
  const RgbaPixels p = codec.Decode(ToArray(imagebytes::Gif(3, 2, kPalette, {1, 2, 3, 0, 0, 1}, 0)));
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(PixelAt(p, 0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(p, 1, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(p, 2, 0), (std::vector<uint8_t>{12, 34, 56, 255}));
  // Only the alpha is checked, which leaves the colour of a transparent pixel open.
  EXPECT_EQ(PixelAt(p, 0, 1)[3], 0);
  EXPECT_EQ(PixelAt(p, 2, 1), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(StbImageCodecTest, DecodesJpegTopRowFirst) {
  const StbImageCodec codec;
  const RgbaPixels p = codec.Decode(ToArray(QuadrantJpeg(kQuadrants)));
  ASSERT_EQ(p.width, 16);
  ASSERT_EQ(p.height, 16);
  // Listed in the order of kQuadrants, one corner from each block. A decoder that returned the
  // bottom row first would put the blue of block 2 at (0, 0), where red is expected.
  const int32_t corners[4][2] = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
  for (int q = 0; q < 4; ++q) {
    const std::vector<uint8_t> px = PixelAt(p, corners[q][0], corners[q][1]);
    // JPEG is lossy even at quality 100, so each channel may be off by up to 6.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(px[c], kQuadrants[q][c], 6) << "quadrant " << q << " channel " << c;
    EXPECT_EQ(px[3], 255);
  }
}

TEST(StbImageCodecTest, DecodesProgressiveJpeg) {
  const StbImageCodec codec;
  const RgbaPixels p = codec.Decode(ToArray(imagebytes::ProgressiveJpeg()));
  ASSERT_EQ(p.width, 16);
  ASSERT_EQ(p.height, 16);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(PixelAt(p, 7, 7)[c], 128, 16);
  EXPECT_EQ(PixelAt(p, 7, 7)[3], 255);
}

TEST(StbImageCodecTest, DecodesPngOfOtherKindsToRgba) {
  const StbImageCodec codec;
  // 2 × 1 grey, 8 bits: values 0x10 and 0xF0.
  const RgbaPixels grey =
      codec.Decode(ToArray(imagebytes::Png(2, 1, 8, 0, 0, imagebytes::ZlibStored({0, 0x10, 0xF0}))));
  EXPECT_EQ(PixelAt(grey, 0, 0), (std::vector<uint8_t>{0x10, 0x10, 0x10, 255}));
  EXPECT_EQ(PixelAt(grey, 1, 0), (std::vector<uint8_t>{0xF0, 0xF0, 0xF0, 255}));

  // 16-bit RGBA pictures, interlaced: the heaviest kind the decoder meets.
  const std::vector<uint8_t> pixel = {0xAB, 0xCD, 0x12, 0x34, 0x80, 0, 0xFF, 0xFF};
  const RgbaPixels deep =
      codec.Decode(ToArray(imagebytes::Png(300, 200, 16, 6, 1, imagebytes::ZlibStored(Adam7(300, 200, pixel)))));
  ASSERT_EQ(deep.width, 300);
  ASSERT_EQ(deep.height, 200);
  // Samples are stored high byte first, and the 8-bit result equals the high byte: 0xABCD becomes
  // 0xAB. Row 199 is odd, so this pixel belongs to the last pass and is the last one stored; an
  // error in the size of an earlier pass would shift it.
  EXPECT_EQ(PixelAt(deep, 299, 199), (std::vector<uint8_t>{0xAB, 0x12, 0x80, 0xFF}));
  // Large and highly compressed, so that the decoder's memory budget is not
  // widened by the file's own size.
  const std::size_t rawSize = Adam7(2048, 1024, std::vector<uint8_t>(8, 0)).size();
  // The rows take 2048 * 1024 * 8 bytes plus 1920 filter bytes, 16779136 in all. Since Adam7
  // writes filter 0 throughout, a run of zeros of that length is a valid picture.
  const RgbaPixels large = codec.Decode(ToArray(imagebytes::Png(2048, 1024, 16, 6, 1, imagebytes::ZlibZeros(rawSize))));
  EXPECT_EQ(large.width, 2048);
  EXPECT_EQ(large.height, 1024);
}

TEST(StbImageCodecTest, RefusesPicturesBeyondTheLimitsFromTheirHeader) {
  const StbImageCodec codec;
  // Tiny files whose headers claim far more pixels than they hold.
  const uint32_t sizes[][2] = {{100000, 100000}, {StbImageCodec::MAX_DIMENSION + 1, 1}, {4097, 4096}, {0, 5}};
  // The cases are an area of 10^10 pixels, which does not fit in 32 bits, one side just over its
  // limit, an area 4096 pixels over 4096 x 4096, and a width of zero.
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
    EXPECT_THROW(codec.Decode(ToArray(imagebytes::Png(size[0], size[1], 8, 6, 0, imagebytes::ZlibZeros(64)))),
                 ImageFormatException);
  }
  try {
    codec.Decode(ToArray(imagebytes::Png(4097, 4096, 8, 6, 0, imagebytes::ZlibZeros(64))));
  } catch (const ImageFormatException& e) {
    // The message has to name the refused size. The loop above already requires the exception
    // itself, so this block only looks at its text.
    EXPECT_NE(e.Message().ToUtf8().find("4097 x 4096"), std::string::npos) << e.Message().ToUtf8();
  }
  Bytes wideGif = imagebytes::Gif(1, 1, kPalette, {1});
  // A GIF stores its screen width low byte first, right after the six-byte signature. Only these
  // two bytes change, so the refusal has to come from the screen width.
  wideGif[6] = 0xFF;  // logical screen 65535 wide
  wideGif[7] = 0xFF;
  EXPECT_THROW(codec.Decode(ToArray(wideGif)), ImageFormatException);
}

TEST(StbImageCodecTest, DecodesTheLargestAcceptedPicture) {
  const StbImageCodec codec;
  // 4096 × 4096 grey (MAX_PIXELS), all rows of filter 0 and zero pixels.
  const std::size_t raw = 4096u * (4096u + 1u);
  // Each of the 4096 rows is one filter byte and 4096 samples, which makes 16781312 bytes. One
  // byte fewer would leave the last row incomplete.
  const RgbaPixels p = codec.Decode(ToArray(imagebytes::Png(4096, 4096, 8, 0, 0, imagebytes::ZlibZeros(raw))));
  ASSERT_EQ(p.width, 4096);
  ASSERT_EQ(p.height, 4096);
  // The very last pixel, bytes 67108860 to 67108863 of the result, shows that the whole area was
  // filled.
  EXPECT_EQ(PixelAt(p, 4095, 4095), (std::vector<uint8_t>{0, 0, 0, 255}));
}

TEST(StbImageCodecTest, CompressionBombEndsInErrorNotInAHugeAllocation) {
  const StbImageCodec codec;
  // A 1 × 1 picture whose pixel data inflates to 256 MiB.
  const Bytes bomb = imagebytes::Png(1, 1, 8, 6, 0, imagebytes::ZlibZeros(std::size_t{256} << 20));
  // Guards the test's own premise: the file must be small compared with what it inflates to, here
  // more than 128 to 1.
  ASSERT_LT(bomb.size(), std::size_t{2} << 20);
  EXPECT_THROW(codec.Decode(ToArray(bomb)), ImageFormatException);
}

TEST(StbImageCodecTest, DamagedBytesGiveTheFormatError) {
  const StbImageCodec codec;
  // A null array is a caller's mistake and gives the argument error; an empty one is bad file
  // content and gives the format error.
  EXPECT_THROW(codec.Decode(ByteArray()), ArgumentNullException);
  EXPECT_THROW(codec.Decode(ByteArray(0)), ImageFormatException);

  const Bytes png = [&] {
    const ByteArray a = codec.EncodePng(Pattern(5, 4));
    return Bytes(a.begin(), a.end());
  }();
  // The cuts follow the PNG layout: 8 signature bytes, then a header chunk of 4 + 4 + 13 + 4 = 25
  // bytes, which ends at 33. Taking 20 bytes off the end removes the 12-byte end chunk and 8 bytes
  // before it.
  const std::vector<Bytes> damaged = {
      {'h', 'e', 'l', 'l', 'o'},
      Bytes(png.begin(), png.begin() + 8),                         // signature only
      Bytes(png.begin(), png.begin() + 33),                        // header, no data
      Bytes(png.begin(), png.end() - 20),                          // data cut short
      imagebytes::Png(4, 4, 8, 6, 0, {0x78, 0x01, 0xFF, 0xFF}),    // broken deflate stream
      imagebytes::Png(4, 4, 8, 6, 0, imagebytes::ZlibZeros(10)),   // too few pixels
      imagebytes::Png(4, 4, 7, 6, 0, imagebytes::ZlibZeros(100)),  // impossible bit depth
      Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},             // GIF cut in its header
      Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x00},                         // JPEG cut in its frame header
      Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // a format we do not decode
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_THROW(codec.Decode(ToArray(damaged[i])), ImageFormatException);
  }
  // Every cut before the end marker's checksum loses something the picture needs.
  for (std::size_t cut = 0; cut < png.size() - 4; ++cut) {
    SCOPED_TRACE("PNG cut at " + std::to_string(cut));
    EXPECT_THROW(codec.Decode(ToArray(Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(cut)))),
                 ImageFormatException);
  }
}

Bytes FromHex(const std::string& hex) {
  Bytes out;
  // Reads two digits per byte, so "89" gives 0x89. A single digit left over at the end is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(StbImageCodecTest, AnEmptyDataChunkIsSkipped) {
  const StbImageCodec codec;
  // A 5 x 3 RGBA header, then an IDAT of length 0 and nothing more: the
  // decoder once copied 0 bytes into its absent data buffer here (a
  // sanitizer build stopped); now it is the format error.
  const Bytes cut = FromHex("89504e470d0a1a0a0000000d49484452000000050000000308060000002836c5f80000000049444154");
  EXPECT_THROW(codec.Decode(ToArray(cut)), ImageFormatException);

  // Empty IDAT chunks before, between and after the data change nothing.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  imagebytes::PutBe32(header, 2);
  imagebytes::PutBe32(header, 1);
  header.insert(header.end(), {8, 0, 0, 0, 0});
  imagebytes::PngChunk(png, "IHDR", header);
  const Bytes zlib = imagebytes::ZlibStored({0, 0x10, 0xF0});
  imagebytes::PngChunk(png, "IDAT", {});
  // The compressed stream is split after four bytes, with an empty chunk in the gap, so the
  // decoder has to carry its inflate state from one data chunk to the next.
  imagebytes::PngChunk(png, "IDAT", Bytes(zlib.begin(), zlib.begin() + 4));
  imagebytes::PngChunk(png, "IDAT", {});
  imagebytes::PngChunk(png, "IDAT", Bytes(zlib.begin() + 4, zlib.end()));
  imagebytes::PngChunk(png, "IDAT", {});
  imagebytes::PngChunk(png, "IEND", {});
  const RgbaPixels grey = codec.Decode(ToArray(png));
  EXPECT_EQ(PixelAt(grey, 0, 0), (std::vector<uint8_t>{0x10, 0x10, 0x10, 255}));
  EXPECT_EQ(PixelAt(grey, 1, 0), (std::vector<uint8_t>{0xF0, 0xF0, 0xF0, 255}));

  // Only empty data chunks: no data.
  EXPECT_THROW(codec.Decode(ToArray(imagebytes::Png(2, 1, 8, 0, 0, {}))), ImageFormatException);
}

// Offset of the first JPEG marker `code` (after its 0xFF).
std::size_t FindMarker(const Bytes& jpeg, uint8_t code) {
  // Stopping one byte early keeps jpeg[i + 1] within the array, also for empty input, where i + 1
  // < size avoids the wrap that size - 1 would have.
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i + 1;
  }
  // ASSERT macros need a function that returns void, so the failure is recorded without stopping.
  // The 0 returned lets the caller carry on, with the test already marked as failed.
  ADD_FAILURE() << "no marker " << int(code);
  return 0;
}

TEST(StbImageCodecTest, HostileJpegTablesGiveTheFormatError) {
  const StbImageCodec codec;
  const Bytes good = QuadrantJpeg(kQuadrants);

  // A Huffman table claiming more than 256 codes.
  Bytes oversized = good;
  const std::size_t dht = FindMarker(oversized, 0xC4);
  // After the marker code come two length bytes and the table's class and number, so the sixteen
  // counts per code length begin at +4. Setting each to 0x20 claims 16 * 32 = 512 codes.
  for (std::size_t i = 0; i < 16; ++i) oversized[dht + 4 + i] = 0x20;
  EXPECT_THROW(codec.Decode(ToArray(oversized)), ImageFormatException);

  // A scan that uses Huffman tables that the file never defines.
  Bytes undefined = good;
  const std::size_t sos = FindMarker(undefined, 0xDA);
  // Two length bytes and the component count follow the marker code, then pairs of component id
  // and table choice; the choices lie at +5, +7 and +9. 0x23 selects DC table 2 and AC table 3.
  for (int c = 0; c < 3; ++c) undefined[sos + 5 + 2 * c] = 0x23;
  EXPECT_THROW(codec.Decode(ToArray(undefined)), ImageFormatException);
}

// Random damage to valid files of each format: every result is either the
// format error or a well-formed picture.
TEST(StbImageCodecTest, RandomDamageNeverBreaksTheDecoder) {
  const StbImageCodec codec;
  const ByteArray png = codec.EncodePng(Pattern(9, 7));
  const std::vector<Bytes> samples = {
      Bytes(png.begin(), png.end()),
      imagebytes::Gif(4, 3, kPalette, {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2}, 3),
      QuadrantJpeg(kQuadrants),
      imagebytes::ProgressiveJpeg(),
  };
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced. It must
  // not be 0, because the shifts and XORs below would then yield 0 for ever.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (const Bytes& sample : samples) {
    for (int round = 0; round < 400; ++round) {
      Bytes mutant = sample;
      const int changes = 1 + static_cast<int>(next() % 4);
      // The value is drawn before the position, since C++17 evaluates the right side of an
      // assignment first. Changing that order would change the mutants that the seed produces.
      for (int c = 0; c < changes; ++c) mutant[next() % mutant.size()] = static_cast<uint8_t>(next());
      // Every fourth round also shortens the file, to between 1 byte and its full length, so it
      // never becomes empty.
      if (round % 4 == 3) mutant.resize(next() % mutant.size() + 1);
      // Only the format error is accepted; an exception of another type leaves the test body and
      // fails the test.
      try {
        const RgbaPixels p = codec.Decode(ToArray(mutant));
        ASSERT_GE(p.width, 1);
        ASSERT_GE(p.height, 1);
        ASSERT_EQ(p.data.Length(), p.width * p.height * 4);
      } catch (const ImageFormatException&) {
      }
    }
  }
}

TEST(StbImageCodecTest, DecodesOnSeveralThreadsAtOnce) {
  const StbImageCodec codec;
  const RgbaPixels original = Pattern(33, 17);
  const ByteArray png = codec.EncodePng(original);
  const ByteArray bomb = ToArray(imagebytes::Png(1, 1, 8, 6, 0, imagebytes::ZlibZeros(std::size_t{32} << 20)));
  // One counter per thread: each thread writes only its own element, so no lock is needed.
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value because the loop changes it while the thread runs. The rest is
    // captured by reference and has to outlive the threads, which the joins below ensure.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        // Good and refused pictures alternate, so an error raised in one thread overlaps with
        // decoding in the others and must not disturb it.
        if (!ElementsEqual(codec.Decode(png).data, original.data)) ++failures[t];
        try {
          codec.Decode(bomb);
          ++failures[t];
        } catch (const ImageFormatException&) {
        }
      }
    });
  }
  // The counters may be read only after the joins, which also make the threads' writes visible
  // here.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(StbImageCodecTest, WritePngWritesTheEncodedFile) {
  const StbImageCodec codec;
  TempDir dir;
  const std::filesystem::path file = dir.path() / "shot.png";
  const RgbaPixels first = Pattern(6, 3);
  codec.WritePng(first, String::FromUtf8(file.string()));
  const ByteArray expected = codec.EncodePng(first);
  // Compares the bytes and not just the pixels, which relies on EncodePng giving the same output
  // for the same picture.
  EXPECT_EQ(ReadFile(file), Bytes(expected.begin(), expected.end()));

  // Writing again replaces the file, and no temporary file stays behind.
  const RgbaPixels second = Pattern(2, 2);
  codec.WritePng(second, String::FromUtf8(file.string()));
  ExpectSamePixels(second, codec.Decode(ToArray(ReadFile(file))));
  // Counts the directory's entries; 1 means that only shot.png is there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(StbImageCodecTest, WritePngFailuresAreErrors) {
  const StbImageCodec codec;
  TempDir dir;
  const RgbaPixels p = Pattern(2, 2);
  EXPECT_THROW(codec.WritePng(p, String()), ArgumentNullException);
  EXPECT_THROW(codec.WritePng(p, String::Empty()), ArgumentException);
  // The parent directory does not exist, and WritePng is expected to report that rather than
  // create it.
  EXPECT_THROW(codec.WritePng(p, String::FromUtf8((dir.path() / "missing" / "a.png").string())), IOException);
  std::filesystem::create_directories(dir.path() / "folder");
  EXPECT_THROW(codec.WritePng(p, String::FromUtf8((dir.path() / "folder").string())), IOException);
  // The one entry is "folder" itself: the failed writes left no partial file beside it and did not
  // create "missing".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}
