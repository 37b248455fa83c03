// Builders of picture files for tests: PNG chunks with their checksums, zlib
// streams (stored blocks, or long runs of zeros that decompress to far more
// than they take), and small GIFs. Each writes the format from its rules, so
// tests can make exactly the damaged or extreme files they need.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ardel::imagebytes {

using Bytes = std::vector<uint8_t>;

inline uint32_t Crc32(const uint8_t* data, std::size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

inline void PutBe32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void PutLe16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PngChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// A PNG file: signature, IHDR, one IDAT holding `zlib`, IEND.
inline Bytes Png(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colourType, uint8_t interlace,
                 const Bytes& zlib) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, width);
  PutBe32(header, height);
  header.insert(header.end(), {bitDepth, colourType, 0, 0, interlace});
  PngChunk(out, "IHDR", header);
  PngChunk(out, "IDAT", zlib);
  PngChunk(out, "IEND", {});
  return out;
}

inline uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// A zlib stream of `data` in stored (uncompressed) blocks.
inline Bytes ZlibStored(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, data.size() - pos);
    out.push_back(pos + n == data.size() ? 1 : 0);
    PutLe16(out, static_cast<uint32_t>(n));
    PutLe16(out, static_cast<uint32_t>(~n & 0xFFFF));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
               data.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < data.size());
  PutBe32(out, Adler32(data));
  return out;
}

// A zlib stream that inflates to `count` zero bytes (count >= 1): one fixed
// Huffman block of a literal zero, then copies of 258 bytes at distance 1.
inline Bytes ZlibZeros(std::size_t count) {
  Bytes out = {0x78, 0x01};
  uint32_t bits = 0;
  int used = 0;
  auto put = [&](uint32_t value, int n) {  // LSB first
    for (int i = 0; i < n; ++i) {
      bits |= ((value >> i) & 1u) << used;
      if (++used == 8) {
        out.push_back(static_cast<uint8_t>(bits));
        bits = 0;
        used = 0;
      }
    }
  };
  auto code = [&](uint32_t value, int n) {  // Huffman codes go most significant bit first
    for (int i = n - 1; i >= 0; --i) put((value >> i) & 1u, 1);
  };
  put(1, 1);      // final block
  put(1, 2);      // fixed Huffman codes
  code(0x30, 8);  // literal 0
  std::size_t left = count - 1;
  for (; left >= 258; left -= 258) {
    code(0xC5, 8);  // length 258
    code(0, 5);     // distance 1
  }
  for (; left > 0; --left) code(0x30, 8);
  code(0, 7);  // end of block
  if (used > 0) out.push_back(static_cast<uint8_t>(bits));
  // Adler-32 of `count` zeros.
  const uint32_t a = 1, b = static_cast<uint32_t>(count % 65521);
  PutBe32(out, (b << 16) | a);
  return out;
}

// A GIF of palette indices 0 to 3 (`indices` row by row, top row first), with
// palette index `transparent` transparent when it is 0 to 3.
inline Bytes Gif(uint32_t width, uint32_t height, const uint8_t (&palette)[4][3], const std::vector<uint8_t>& indices,
                 int transparent = -1) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  PutLe16(out, width);
  PutLe16(out, height);
  out.insert(out.end(), {0xF1, 0, 0});  // global table of 4 colours
  for (const auto& rgb : palette) out.insert(out.end(), rgb, rgb + 3);
  if (transparent >= 0) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<uint8_t>(transparent), 0});
  out.push_back(0x2C);
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, width);
  PutLe16(out, height);
  out.push_back(0);
  // LZW with a clear code before every pixel keeps every code 3 bits wide.
  out.push_back(2);
  Bytes codes;
  uint32_t bits = 0;
  int used = 0;
  auto put = [&](uint32_t value) {
    bits |= value << used;
    used += 3;
    while (used >= 8) {
      codes.push_back(static_cast<uint8_t>(bits));
      bits >>= 8;
      used -= 8;
    }
  };
  for (uint8_t index : indices) {
    put(4);
    put(index);
  }
  put(5);
  if (used > 0) codes.push_back(static_cast<uint8_t>(bits));
  for (std::size_t pos = 0; pos < codes.size(); pos += 255) {
    const std::size_t n = std::min<std::size_t>(255, codes.size() - pos);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(pos),
               codes.begin() + static_cast<std::ptrdiff_t>(pos + n));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

// A 16 × 16 progressive JPEG of three components: first and refining scans
// of the DC and of one component's AC coefficients, with one-bit Huffman
// codes (every coefficient tiny, so the picture is about mid grey).
inline Bytes ProgressiveJpeg() {
  Bytes out = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  out.insert(out.end(), 64, 1);
  // clang-format off
  const Bytes rest = {
      0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x00, 0x03, 0x11, 0x00,
      // DC table 0: one code of length 1 for category 0.
      0xFF, 0xC4, 0x00, 0x14, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,
      // AC table 0: four codes of length 2: end of block, a 1-bit value, an end-of-block run, 16 zeros.
      0xFF, 0xC4, 0x00, 0x17, 0x10, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x10, 0xF0,
      // DC first scan (low bit held back), then its refinement.
      0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x0F,
      0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x10, 0xA5, 0xAF,
      // AC first scan of component 1 (one coefficient a block), then its refinement.
      0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x01, 0x63, 0x18, 0xCF,
      0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x10, 0x00, 0x0F,
      0xFF, 0xD9};
  // clang-format on
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace ardel::imagebytes
