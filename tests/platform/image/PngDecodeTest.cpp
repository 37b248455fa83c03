// PNG decoding of every kind of file: each gives the RGBA pixels that stb's
// PNG decoder (which the codec used before libpng) gives for it, and what
// libpng says about a file it dislikes stays out of the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/image/StbImageCodec.h"
#include "tests/platform/image/ImageBytes.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include "stb_image.h"
#pragma GCC diagnostic pop

namespace png_decode_test {

using namespace ardel;
using ardel::imagebytes::Bytes;
using ardel::platform::StbImageCodec;
using ardel::stage::ui::ImageFormatException;
using ardel::stage::ui::RgbaPixels;

// A kind of PNG: colour type, bit depth and whether a tRNS chunk gives a
// transparent colour (grey, RGB) or palette alphas.
struct PngKind {
  const char* name;
  uint8_t colourType;
  uint8_t depth;
  bool transparency;
};

const PngKind kKinds[] = {
    {"grey 1", 0, 1, false},          {"grey 2", 0, 2, false},          {"grey 4", 0, 4, false},
    {"grey 8", 0, 8, false},          {"grey 16", 0, 16, false},        {"grey 1 keyed", 0, 1, true},
    {"grey 2 keyed", 0, 2, true},     {"grey 4 keyed", 0, 4, true},     {"grey 8 keyed", 0, 8, true},
    {"grey 16 keyed", 0, 16, true},   {"grey alpha 8", 4, 8, false},    {"grey alpha 16", 4, 16, false},
    {"rgb 8", 2, 8, false},           {"rgb 16", 2, 16, false},         {"rgb 8 keyed", 2, 8, true},
    {"rgb 16 keyed", 2, 16, true},    {"rgba 8", 6, 8, false},          {"rgba 16", 6, 16, false},
    {"palette 1", 3, 1, false},       {"palette 2", 3, 2, false},       {"palette 4", 3, 4, false},
    {"palette 8", 3, 8, false},       {"palette 1 alphas", 3, 1, true}, {"palette 2 alphas", 3, 2, true},
    {"palette 4 alphas", 3, 4, true}, {"palette 8 alphas", 3, 8, true},
};

int Channels(const PngKind& kind) {
  switch (kind.colourType) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;
  }
}

uint32_t MaxSample(const PngKind& kind) { return (1u << kind.depth) - 1; }

// The transparent colour's sample of channel c.
uint32_t KeySample(const PngKind& kind, int c) {
  const uint32_t keys[3] = {0x1234, 0x5678, 0x9ABC};
  return kind.colourType == 0 ? MaxSample(kind) * 2 / 3 : keys[c] & MaxSample(kind);
}

// Sample c of pixel (x, y): mixed values, with every third pixel of a keyed
// kind the transparent colour (the clear palette entry 0) and, at 16 bits,
// the next one differing from it only in a low byte (transparent only if
// compared at full depth).
uint32_t Sample(const PngKind& kind, uint32_t x, uint32_t y, int c) {
  if (kind.transparency && kind.colourType == 3 && (x + 2 * y) % 3 == 0) return 0;
  const bool keyed = kind.transparency && kind.colourType != 3;
  if (keyed && (x + 2 * y) % 3 == 0) return KeySample(kind, c);
  if (keyed && kind.depth == 16 && (x + 2 * y) % 3 == 1) {
    return c == Channels(kind) - 1 ? KeySample(kind, c) ^ 1 : KeySample(kind, c);
  }
  const uint32_t mixed = (x * 2654435761u) ^ (y * 40503u) ^ (static_cast<uint32_t>(c) * 0x9E3779B9u);
  return (mixed ^ (mixed >> 13)) & MaxSample(kind);
}

// One row of pixels x0, x0 + dx, … (n of them) as the file stores them.
Bytes PackedRow(const PngKind& kind, uint32_t x0, uint32_t dx, uint32_t n, uint32_t y) {
  Bytes row;
  uint32_t bits = 0;
  int used = 0;
  for (uint32_t i = 0; i < n; ++i) {
    for (int c = 0; c < Channels(kind); ++c) {
      const uint32_t v = Sample(kind, x0 + i * dx, y, c);
      if (kind.depth == 16) {
        row.push_back(static_cast<uint8_t>(v >> 8));
        row.push_back(static_cast<uint8_t>(v));
      } else if (kind.depth == 8) {
        row.push_back(static_cast<uint8_t>(v));
      } else {
        bits = (bits << kind.depth) | v;
        used += kind.depth;
        if (used == 8) row.push_back(static_cast<uint8_t>(bits)), bits = 0, used = 0;
      }
    }
  }
  if (used > 0) row.push_back(static_cast<uint8_t>(bits << (8 - used)));
  return row;
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Appends `row` filtered by `type` (0 to 4) against the row before it.
void PutFiltered(Bytes& out, uint8_t type, const Bytes& row, const Bytes& prior, std::size_t bpp) {
  out.push_back(type);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0, b = prior[i], c = i >= bpp ? prior[i - bpp] : 0;
    const int predicted = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? Paeth(a, b, c) : 0;
    out.push_back(static_cast<uint8_t>(row[i] - predicted));
  }
}

// A PNG of `kind`, w × h, its rows filtered by every filter in turn.
Bytes MakePng(const PngKind& kind, uint32_t w, uint32_t h, bool interlaced) {
  const uint32_t adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  const uint32_t whole[1][4] = {{0, 0, 1, 1}};
  const std::size_t bpp = std::max<std::size_t>(1, static_cast<std::size_t>(kind.depth * Channels(kind) / 8));
  Bytes raw;
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const uint32_t* p = interlaced ? adam7[pass] : whole[0];
    if (p[0] >= w || p[1] >= h) continue;
    const uint32_t pw = (w - p[0] + p[2] - 1) / p[2];
    Bytes prior(PackedRow(kind, 0, 1, pw, 0).size(), 0);
    for (uint32_t y = p[1], row = 0; y < h; y += p[3], ++row) {
      const Bytes packed = PackedRow(kind, p[0], p[2], pw, y);
      PutFiltered(raw, static_cast<uint8_t>((row + static_cast<uint32_t>(pass)) % 5), packed, prior, bpp);
      prior = packed;
    }
  }

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  imagebytes::PutBe32(header, w);
  imagebytes::PutBe32(header, h);
  header.insert(header.end(), {kind.depth, kind.colourType, 0, 0, static_cast<uint8_t>(interlaced ? 1 : 0)});
  imagebytes::PngChunk(png, "IHDR", header);
  if (kind.colourType == 3) {
    Bytes palette, alphas;
    for (uint32_t i = 0; i <= MaxSample(kind); ++i) {
      palette.insert(palette.end(),
                     {static_cast<uint8_t>(i * 71 + 5), static_cast<uint8_t>(i * 13), static_cast<uint8_t>(~i * 29)});
    }
    for (uint32_t i = 0; i < std::max(1u, (MaxSample(kind) + 1) / 2); ++i)
      alphas.push_back(static_cast<uint8_t>(i * 97));
    imagebytes::PngChunk(png, "PLTE", palette);
    if (kind.transparency) imagebytes::PngChunk(png, "tRNS", alphas);
  } else if (kind.transparency) {
    Bytes key;
    for (int c = 0; c < Channels(kind); ++c) {
      key.push_back(static_cast<uint8_t>(KeySample(kind, c) >> 8));
      key.push_back(static_cast<uint8_t>(KeySample(kind, c)));
    }
    imagebytes::PngChunk(png, "tRNS", key);
  }
  imagebytes::PngChunk(png, "IDAT", imagebytes::ZlibStored(raw));
  imagebytes::PngChunk(png, "IEND", {});
  return png;
}

// What stb's PNG decoder makes of `png`, as 8-bit RGBA.
RgbaPixels StbDecode(const Bytes& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
  RgbaPixels result;
  if (!pixels) return result;
  result.width = w;
  result.height = h;
  result.data = ByteArray::FromRange(pixels, pixels + w * h * 4);
  stbi_image_free(pixels);
  return result;
}

// The first pixel where `actual` differs from `expected`, or "" when none does.
std::string FirstDifference(const RgbaPixels& expected, const RgbaPixels& actual) {
  for (int32_t y = 0; y < expected.height; ++y) {
    for (int32_t x = 0; x < expected.width; ++x) {
      const uint8_t* e = expected.data.data() + expected.Offset(x, y);
      const uint8_t* a = actual.data.data() + actual.Offset(x, y);
      if (std::equal(e, e + 4, a)) continue;
      auto rgba = [](const uint8_t* p) {
        return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " " +
               std::to_string(p[3]);
      };
      return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " + rgba(a) + " instead of " + rgba(e);
    }
  }
  return "";
}

TEST(PngDecodeTest, EveryKindOfPngGivesTheSamePixelsAsStb) {
  const StbImageCodec codec;
  const uint32_t sizes[][2] = {{13, 11}, {1, 1}, {3, 2}};
  for (const PngKind& kind : kKinds) {
    for (const bool interlaced : {false, true}) {
      for (const auto& size : sizes) {
        SCOPED_TRACE(std::string(kind.name) + (interlaced ? ", interlaced, " : ", ") + std::to_string(size[0]) + " x " +
                     std::to_string(size[1]));
        const Bytes png = MakePng(kind, size[0], size[1], interlaced);
        const RgbaPixels expected = StbDecode(png);
        ASSERT_EQ(expected.width, static_cast<int32_t>(size[0])) << stbi_failure_reason();
        if (kind.transparency && size[0] * size[1] > 100) {
          // The transparency is really exercised: some pixels clear, some not.
          bool clear = false, opaque = false;
          for (int32_t i = 3; i < expected.data.Length(); i += 4) {
            clear = clear || expected.data[i] == 0;
            opaque = opaque || expected.data[i] == 255;
          }
          ASSERT_TRUE(clear && opaque);
        }
        const RgbaPixels actual = codec.Decode(ByteArray::FromVector(png));
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        EXPECT_EQ(FirstDifference(expected, actual), "");
      }
    }
  }
}

Bytes GreyPng(const std::vector<std::pair<const char*, Bytes>>& chunksBeforeData) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  imagebytes::PutBe32(header, 2);
  imagebytes::PutBe32(header, 1);
  header.insert(header.end(), {8, 0, 0, 0, 0});
  imagebytes::PngChunk(png, "IHDR", header);
  for (const auto& [type, data] : chunksBeforeData) imagebytes::PngChunk(png, type, data);
  imagebytes::PngChunk(png, "IDAT", imagebytes::ZlibStored({0, 0x10, 0xF0}));
  imagebytes::PngChunk(png, "IEND", {});
  return png;
}

TEST(PngDecodeTest, WhatLibpngSaysAboutAFileStaysQuiet) {
  const StbImageCodec codec;
  // A text chunk whose checksum is wrong: it is skipped, and the picture shows.
  Bytes badText = GreyPng({{"tEXt", {'a', 0, 'b'}}});
  badText[33 + 4 + 4 + 3] ^= 0xFF;
  // A data chunk whose checksum is wrong, and one cut short.
  Bytes badData = GreyPng({});
  badData[badData.size() - 12 - 1] ^= 0xFF;
  const Bytes cut(badData.begin(), badData.end() - 14);

  ::testing::internal::CaptureStderr();
  const RgbaPixels shown = codec.Decode(ByteArray::FromVector(badText));
  std::vector<std::string> messages;
  for (const Bytes& damaged : {badData, cut}) {
    try {
      codec.Decode(ByteArray::FromVector(damaged));
      messages.push_back("decoded");
    } catch (const ImageFormatException& e) {
      messages.push_back(e.Message().ToUtf8());
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  ASSERT_EQ(shown.width, 2);
  EXPECT_EQ(shown.data[4], 0xF0);
  for (const std::string& message : messages) {
    EXPECT_EQ(message.rfind("image data could not be decoded: ", 0), 0u) << message;
  }
}

TEST(PngDecodeTest, APaletteIndexBeyondThePaletteShowsBlack) {
  const StbImageCodec codec;
  // Two palette entries, one alpha; the pixels name entries 1, 5, 200 and 255.
  // stb read the entries beyond the palette from memory that the file never
  // filled, so such pixels showed whatever lay there.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  imagebytes::PutBe32(header, 4);
  imagebytes::PutBe32(header, 1);
  header.insert(header.end(), {8, 3, 0, 0, 0});
  imagebytes::PngChunk(png, "IHDR", header);
  imagebytes::PngChunk(png, "PLTE", {10, 20, 30, 40, 50, 60});
  imagebytes::PngChunk(png, "tRNS", {128});
  imagebytes::PngChunk(png, "IDAT", imagebytes::ZlibStored({0, 1, 5, 200, 255}));
  imagebytes::PngChunk(png, "IEND", {});
  const RgbaPixels p = codec.Decode(ByteArray::FromVector(png));
  const Bytes black = {0, 0, 0, 255};
  ASSERT_EQ(p.width, 4);
  EXPECT_EQ(Bytes(p.data.begin(), p.data.begin() + 4), (Bytes{40, 50, 60, 255}));
  for (int32_t x = 1; x < 4; ++x) {
    EXPECT_EQ(Bytes(p.data.begin() + x * 4, p.data.begin() + x * 4 + 4), black) << "pixel " << x;
  }
}

TEST(PngDecodeTest, ACompressionBombIsRefusedBeforeItIsInflated) {
  const StbImageCodec codec;
  // A 1 x 1 picture whose data inflates to 64 MiB: libpng would inflate it
  // all after the one row before calling it too much.
  const Bytes bomb = imagebytes::Png(1, 1, 8, 6, 0, imagebytes::ZlibZeros(std::size_t{64} << 20));
  try {
    codec.Decode(ByteArray::FromVector(bomb));
    ADD_FAILURE() << "decoded";
  } catch (const ImageFormatException& e) {
    EXPECT_NE(e.Message().ToUtf8().find("more picture data than its rows hold"), std::string::npos)
        << e.Message().ToUtf8();
  }
}

}  // namespace png_decode_test

#undef STB_IMAGE_IMPLEMENTATION
#undef STB_IMAGE_STATIC
#undef STBI_ONLY_PNG
#undef STBI_NO_STDIO
