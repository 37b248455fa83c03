// The Seb file writer.
#include "tools/sprites/SebWriter.h"

#include <stdexcept>
#include <string>

namespace ardel::tools::sprites {

namespace {

// Builds the bytes of a Seb file in one pass: a header, then each layer's key count followed by
// its keys. Values go out through U8 and S16, high byte first, and one that does not fit throws,
// so the caller never gets a partial file.
void U8(std::vector<uint8_t>& out, int32_t v) { out.push_back(static_cast<uint8_t>(v)); }

void S16(std::vector<uint8_t>& out, int32_t v, const char* what) {
  if (v < -32768 || v > 32767)
    throw std::invalid_argument(std::string("Seb: ") + what + " " + std::to_string(v) + " does not fit 16 bits");
  U8(out, v >> 8);
  U8(out, v);
}

}  // namespace

std::vector<uint8_t> WriteSeb(const SebFile& seb) {
  std::vector<uint8_t> out;
  U8(out, 0xFF);  // version 1
  S16(out, static_cast<int32_t>(seb.layers.size()), "layer count");
  S16(out, seb.frames, "frame count");
  if (seb.frames < 0) throw std::invalid_argument("Seb: negative frame count");
  for (const SebLayer& layer : seb.layers) {
    S16(out, static_cast<int32_t>(layer.keys.size()), "key count");
    // Lets the first key start at frame 0 while refusing negative frames.
    int32_t previous = -1;
    for (const SebKey& k : layer.keys) {
      if (k.frame <= previous) throw std::invalid_argument("Seb: keys of a layer must have rising frames");
      if (k.blend < 0 || k.blend > 255) throw std::invalid_argument("Seb: blend out of range");
      previous = k.frame;
      S16(out, k.frame, "frame");
      S16(out, k.tex, "texture id");
      S16(out, k.x, "x");
      S16(out, k.y, "y");
      U8(out, k.blend);
      // No length or flag marks the optional fields. A reader has to derive them from `tex` and
      // `blend` by these same conditions, so a change here changes the format.
      if ((k.tex >= -6 && k.tex <= -2) || (k.tex >= 0 && k.blend != 0)) {
        for (int sh = 24; sh >= 0; sh -= 8) U8(out, static_cast<int32_t>(k.argb >> sh));
      }
      if (k.tex >= 0 || k.tex == -8) {
        S16(out, k.u, "u");
        S16(out, k.v, "v");
      }
      S16(out, k.w, "width");
      S16(out, k.h, "height");
      if (k.tex >= 0) U8(out, (k.mirrorU ? 1 : 0) | (k.mirrorV ? 2 : 0));
    }
  }
  return out;
}

}  // namespace ardel::tools::sprites
