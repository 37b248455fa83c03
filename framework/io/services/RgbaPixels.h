// A picture as plain pixels, the form in which pictures cross between the
// framework and the host: width × height pixels of four bytes (red, green,
// blue, alpha, each 0 to 255, alpha not premultiplied), the top row first and
// each row from left to right.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"

namespace ardel::stage::ui {

struct RgbaPixels {
  int32_t width = 0;
  int32_t height = 0;
  ByteArray data;  // width * height * 4 bytes

  static constexpr int32_t BYTES_PER_PIXEL = 4;

  // Byte offset of pixel (x, y), y counted from the top.
  int64_t Offset(int32_t x, int32_t y) const { return (static_cast<int64_t>(y) * width + x) * BYTES_PER_PIXEL; }

  // Fails with an argument error unless the size is positive and `data` holds
  // exactly width * height pixels.
  void CheckShape() const {
    if (data.IsNull()) throw ArgumentNullException("pixel data is null");
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("picture size must be positive");
    if (static_cast<int64_t>(width) * height * BYTES_PER_PIXEL != data.Length()) {
      throw ArgumentException("pixel data does not match the picture size");
    }
  }
};

}  // namespace ardel::stage::ui
