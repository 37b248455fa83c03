// The codec's PNG decoder, over libpng: every kind of PNG (grey, grey and
// alpha, RGB, RGBA, palette; 1 to 16 bits; interlaced or not; a transparent
// colour or palette alphas) becomes 8-bit RGBA, top row first, 16-bit samples
// by their high byte.
#pragma once

#include "framework/io/services/IImageCodec.h"

namespace ardel::platform {

// Whether `bytes` begin with the PNG signature.
bool HasPngSignature(const ByteArray& bytes);

// Decodes a PNG file (non-null and non-empty `bytes`). Refuses a picture
// beyond the codec's limits from its header and runs libpng under the
// codec's memory budget; damaged or hostile bytes end in ImageFormatException.
stage::ui::RgbaPixels DecodePng(const ByteArray& bytes);

}  // namespace ardel::platform
