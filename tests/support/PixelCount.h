// Counting the pixels of a captured picture whose colour a test looks for.
#pragma once

#include <cstdint>

#include "framework/io/services/RgbaPixels.h"

namespace ardel::testing {

// The number of pixels of [x0, x1) x [y0, y1) for which `is(r, g, b)` holds.
template <class Pred>
inline int32_t PixelsWhere(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Pred is) {
  int32_t n = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const auto i = static_cast<int32_t>(p.Offset(x, y));
      n += is(static_cast<int32_t>(static_cast<uint8_t>(p.data[i])),
              static_cast<int32_t>(static_cast<uint8_t>(p.data[i + 1])),
              static_cast<int32_t>(static_cast<uint8_t>(p.data[i + 2])))
               ? 1
               : 0;
    }
  return n;
}

// The same over a box of game pixels, drawn at `k` picture pixels a game pixel.
template <class Pred>
inline int32_t PixelsIn(const stage::ui::RgbaPixels& p, int32_t k, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        Pred is) {
  return PixelsWhere(p, x0 * k, y0 * k, x1 * k, y1 * k, is);
}

}  // namespace ardel::testing
