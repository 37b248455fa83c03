// Builds Seb file bytes for the tests from the format's tables: headers of
// both versions, layer headers, keys of both versions and chunks.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/base/Array.h"

namespace ardel::stage::ui::testing {

// One key as the tests think of it; version 1 writes only the fields the
// format carries for its texture id and blend.
struct Key {
  int32_t frame = 0;
  int32_t tex = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t u = 0;
  int32_t v = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t blend = 0;
  uint32_t argb = 0xFFFFFFFF;
  int32_t flags = 0;  // version 1: bit 0 mirror U, bit 1 mirror V
};

class SebBytes {
 public:
  SebBytes& U8(int32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  SebBytes& S16(int32_t v) { return U8(v >> 8).U8(v); }
  SebBytes& S32(int32_t v) { return S16(v >> 16).S16(v); }
  SebBytes& Text(const std::string& s) {
    for (char c : s) U8(static_cast<uint8_t>(c));
    return *this;
  }

  // Version 1 header: 0xFF, layer count, frame count.
  SebBytes& Header1(int32_t layers, int32_t frames) { return U8(0xFF).S16(layers).S16(frames); }
  // Version 0 header: the layer count in the first two bytes.
  SebBytes& Header0(int32_t layers, int32_t frames) { return S16(layers).S16(frames); }
  SebBytes& Layer1(int32_t keys) { return S16(keys); }
  SebBytes& Layer0(int32_t keys) { return S16(keys).S16(0); }

  SebBytes& Key1(const Key& k) {
    S16(k.frame).S16(k.tex).S16(k.x).S16(k.y).U8(k.blend);
    if ((k.tex >= -6 && k.tex <= -2) || (k.tex >= 0 && k.blend != 0)) {
      U8(static_cast<int32_t>(k.argb >> 24)).U8(static_cast<int32_t>(k.argb >> 16));
      U8(static_cast<int32_t>(k.argb >> 8)).U8(static_cast<int32_t>(k.argb));
    }
    if (k.tex >= 0 || k.tex == -8) S16(k.u).S16(k.v);
    S16(k.w).S16(k.h);
    if (k.tex >= 0) U8(k.flags);
    return *this;
  }
  // Version 0 key: ten 16-bit values, the last two the mirror (or colour) fields.
  SebBytes& Key0(int32_t frame, int32_t tex, int32_t u, int32_t v, int32_t w, int32_t h, int32_t x, int32_t y,
                 int32_t ru, int32_t rv) {
    for (int32_t value : {frame, tex, u, v, w, h, x, y, ru, rv}) S16(value);
    return *this;
  }
  // Whole version 1 layers, one key list each.
  SebBytes& Layers1(std::initializer_list<std::vector<Key>> layers) {
    for (const std::vector<Key>& keys : layers) {
      Layer1(static_cast<int32_t>(keys.size()));
      for (const Key& k : keys) Key1(k);
    }
    return *this;
  }
  // A "RECT" chunk.
  SebBytes& RectChunk(std::initializer_list<std::array<int32_t, 4>> rects) {
    S32(4 + 2 + 8 * static_cast<int32_t>(rects.size())).Text("RECT").S16(static_cast<int32_t>(rects.size()));
    for (const auto& r : rects) S16(r[0]).S16(r[1]).S16(r[2]).S16(r[3]);
    return *this;
  }

  ByteArray Bytes() const {
    ByteArray out(static_cast<int32_t>(bytes_.size()));
    for (std::size_t i = 0; i < bytes_.size(); ++i) out[static_cast<int32_t>(i)] = bytes_[i];
    return out;
  }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

// A version 1 Seb of `frames` frames from layers of keys.
inline ByteArray SebOf(int32_t frames, std::initializer_list<std::vector<Key>> layers) {
  SebBytes b;
  b.Header1(static_cast<int32_t>(layers.size()), frames);
  for (const std::vector<Key>& keys : layers) {
    b.Layer1(static_cast<int32_t>(keys.size()));
    for (const Key& k : keys) b.Key1(k);
  }
  return b.Bytes();
}

}  // namespace ardel::stage::ui::testing
