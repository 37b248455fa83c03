// The Seb reader over any bytes, then every frame's sprites, rectangles and
// the whole rectangle of what it read.
#include <vector>

#include "framework/graphics/seb/Seb.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tools/sprites/SebWriter.h"

namespace fuzz_seb_read {

using ardel::ByteArray;
using ardel::stage::ui::Seb;
using namespace ardel::tools::sprites;

ByteArray Written(const SebFile& file) { return ByteArray::FromVector(WriteSeb(file)); }

ardel::fuzz::Seeds Seeds() {
  SebFile walk{.frames = 12};
  SebLayer body, shadow;
  // The keys fall on frames 0, 3, 6 and 9, so the frames between have no key of their own. At
  // frame 9, u is 36 and x is 1, which takes x from negative to positive along the walk.
  for (int32_t f = 0; f < 12; f += 3)
    body.keys.push_back(SebKey{.frame = f, .tex = 0, .u = 4 * f, .v = 8, .w = 16, .h = 24, .x = f - 8, .y = -24});
  shadow.keys.push_back(
      SebKey{.frame = 0, .tex = -2, .w = 20, .h = 6, .x = -10, .y = -3, .blend = 1, .argb = 0x80000000});
  shadow.keys.push_back(SebKey{.frame = 6, .tex = -1});
  walk.layers = {body, shadow};
  SebFile wide{.frames = 3};
  // The tex and w of 300 and the x of -200 do not fit in one byte, so this seed carries values the
  // walk lacks.
  wide.layers.push_back(
      SebLayer{{SebKey{.frame = 0, .tex = 300, .u = 400, .v = 2, .w = 300, .h = 9, .x = -200, .mirrorU = true},
                SebKey{.frame = 2, .tex = 1, .w = 1, .h = 1, .blend = 2, .argb = 0x40FF0000}}});
  ByteArray withRects = Written(walk);
  std::vector<uint8_t> bytes(withRects.begin(), withRects.end());
  const uint8_t rect[] = {0, 0, 0, 14, 'R', 'E', 'C', 'T', 0, 1, 0, 1, 0, 2, 0, 3, 0, 4};
  bytes.insert(bytes.end(), rect, rect + sizeof rect);
  return {Written(walk), Written(wide), Written(SebFile{}), ByteArray::FromVector(bytes)};
}

void One(const ByteArray& input) {
  Seb seb(input);
  const int32_t frames = seb.GetMaxFrame();
  // The frame count comes from the input, so the cap of 64 bounds the work. A count of zero or
  // less skips the loop, yet the whole rectangles below are still asked for.
  for (int32_t f = 0; f < frames && f < 64; ++f) {
    seb.GetBRect(f);
    seb.GetPixelRect(f);
    for (const int32_t* sprite : seb.GetSprites(f)) (void)sprite;
  }
  seb.GetBRect();
  seb.GetPixelRect();
}

}  // namespace fuzz_seb_read

ARDEL_FUZZ_TARGET(seb_read, fuzz_seb_read::Seeds, fuzz_seb_read::One);
