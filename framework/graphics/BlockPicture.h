// The tables of a block-optimised picture, read from its option file: the
// picture is drawn from parts of pictures of its pack, either as a grid of
// equal blocks (block form) or as a list of source rectangles (sprite form),
// each cell made of up to Pass() parts. A part is seven values (REF, X, Y,
// SRCX, SRCY, SRCW, SRCH); REF -1 is the picture itself.
//
// Option file, big-endian. Block form: block width, block height (unsigned
// bytes, neither 0), blocks across, blocks down (signed bytes), then per block
// a part count byte and 7 16-bit values per part. Sprite form: 0xFF, the
// rectangle count, then per rectangle a part count byte, U, V, W, H (unsigned
// bytes) and the parts. Truncated or damaged files raise IOException.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"

namespace ardel::java::io {
class InputStream;
}  // namespace ardel::java::io

namespace ardel::stage::ui {

class Image;

class BlockPicture {
 public:
  static constexpr int32_t OPT_REF = 0, OPT_X = 1, OPT_Y = 2, OPT_SRCX = 3, OPT_SRCY = 4, OPT_SRCW = 5, OPT_SRCH = 6,
                           OPT_END = 7;
  static constexpr int32_t OPTSEB_U = 0, OPTSEB_V = 1, OPTSEB_W = 2, OPTSEB_H = 3, OPTSEB_END = 4;

  // One part ready to draw: picture `picture`'s source rectangle into the
  // destination edges.
  struct PartDraw {
    Image* picture = nullptr;
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  // Reads an option file; `images` is the pack's picture list that REF
  // indexes (may be nullptr: only REF -1 parts draw).
  void Read(java::io::InputStream& stream, const std::vector<std::shared_ptr<Image>>* images);

  int32_t Pass() const { return pass_; }
  int32_t WidthNum() const { return widthNum_; }
  int32_t HeightNum() const { return heightNum_; }
  int32_t BlockWidth() const { return blockWidth_; }
  int32_t BlockHeight() const { return blockHeight_; }
  bool SpriteForm() const { return blockWidth_ < 0; }
  // The compact access table (empty when the full one is kept) and the full one.
  const std::vector<int8_t>& CompactAccess() const { return access_; }
  const std::vector<uint16_t>& FullAccess() const { return accessL_; }
  int32_t BytePartCount() const { return static_cast<int32_t>(bytes_.size() / OPT_END); }
  int32_t ShortPartCount() const { return static_cast<int32_t>(shorts_.size() / OPT_END); }

  // Lookups; each answers a shared array that the next call overwrites.
  const int32_t* GetOptimize(int32_t bx, int32_t by, int32_t passIndex) const;
  const int32_t* GetOptimize(int8_t access) const;
  const int32_t* GetOptimize(int16_t access) const;
  const int32_t* GetOptimize(int32_t type, int32_t index) const;
  const int32_t* GetOptimizeSeb(int32_t index) const;
  int32_t SebCount() const { return static_cast<int32_t>(seb_.size() / OPTSEB_END); }

  // The parts that draw source (sx, sy, swidth, sheight) of picture `self`
  // into (dx, dy, width, height), in order; parts whose picture is missing
  // (REF outside the list, empty slot) are skipped. `standardWidth` and
  // `standardHeight` are the picture's standard resolution (0: none).
  void PlaceParts(Image* self, float dx, float dy, float width, float height, float sx, float sy, float swidth,
                  float sheight, int32_t standardWidth, int32_t standardHeight,
                  const std::function<void(const PartDraw&)>& draw) const;

 private:
  const int32_t* EntryPart(int32_t cell, int32_t k) const;
  void Place(Image* self, const int32_t* part, float dx, float dy, float width, float height, float swidth,
             float sheight, float ox, float oy, float kx, float ky,
             const std::function<void(const PartDraw&)>& draw) const;

  std::vector<int8_t> bytes_;
  std::vector<int16_t> shorts_;
  std::vector<int8_t> access_;
  std::vector<uint16_t> accessL_;
  std::vector<uint8_t> seb_;
  std::vector<int16_t> sebEx_;
  const std::vector<std::shared_ptr<Image>>* images_ = nullptr;
  int32_t widthNum_ = 0, heightNum_ = 0, pass_ = 0;
  int16_t blockWidth_ = 0, blockHeight_ = 0;
  mutable std::array<int32_t, OPT_END> part_{};
  mutable std::array<int32_t, OPTSEB_END> rect_{};
};

}  // namespace ardel::stage::ui
