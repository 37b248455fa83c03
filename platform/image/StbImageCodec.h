// The picture codec of the desktop host: PNG decoding over libpng
// (PngDecoder.h), GIF and JPEG decoding over stb_image, PNG encoding over
// stb_image_write. Needs no graphics context.
//
// Decoding refuses pictures beyond MAX_DIMENSION on a side or MAX_PIXELS in
// all, reading only the file's header to tell, and runs the decoder under a
// memory budget proportional to the size the header declares, so hostile bytes
// (a tiny file claiming a huge picture, a compression bomb) end in
// ImageFormatException instead of an unbounded allocation.
#pragma once

#include <cstdint>

#include "framework/io/services/IImageCodec.h"

namespace ardel::platform {

class StbImageCodec : public stage::ui::IImageCodec {
 public:
  static constexpr int32_t MAX_DIMENSION = 16384;
  static constexpr int64_t MAX_PIXELS = int64_t{4096} * 4096;

  ByteArray EncodePng(const stage::ui::RgbaPixels& pixels) const override;
  void WritePng(const stage::ui::RgbaPixels& pixels, const String& path) const override;
  stage::ui::RgbaPixels Decode(const ByteArray& bytes) const override;
};

}  // namespace ardel::platform
