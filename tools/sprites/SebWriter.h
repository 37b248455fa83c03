// Writing Seb files: sprite sets of layers, each layer a list of keyed
// sprite records, in the format's version 1 (the reader is
// framework/graphics/seb). Only what a key needs for its texture id and
// blend is written, as the format asks.
#pragma once

#include <cstdint>
#include <vector>

namespace ardel::tools::sprites {

// One key of a layer: from `frame` on, the layer shows this sprite (the
// frames up to the next key move its position toward the next key's).
struct SebKey {
  int32_t frame = 0;
  // Picture number in the pack; -1 nothing, -2 a filled rectangle.
  int32_t tex = -1;
  int32_t u = 0, v = 0, w = 0, h = 0;
  // Offset of the sprite from the draw point.
  int32_t x = 0, y = 0;
  int32_t blend = 0;
  uint32_t argb = 0xFFFFFFFF;
  bool mirrorU = false, mirrorV = false;
};

struct SebLayer {
  std::vector<SebKey> keys{};
};

struct SebFile {
  int32_t frames = 0;
  std::vector<SebLayer> layers{};
};

// The file bytes. Fails with std::invalid_argument when a count or value
// does not fit the format (16-bit fields, keys out of frame order).
std::vector<uint8_t> WriteSeb(const SebFile& seb);

}  // namespace ardel::tools::sprites
