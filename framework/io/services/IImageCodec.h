// The host's picture file codec: PNG encoding of pixels, and decoding of the
// picture files of the resource packs (PNG, GIF, JPEG) into pixels. The
// framework reaches it only through this interface; the platform implements it.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/io/services/RgbaPixels.h"

namespace ardel::stage::ui {

// Bytes that are not a picture the codec can decode: damaged or truncated
// data, an unknown or unsupported format, or a picture larger than the
// codec accepts.
ARDEL_EXCEPTION_KIND(ImageFormatException, IOException)

class IImageCodec {
 public:
  virtual ~IImageCodec() = default;

  // PNG file bytes of the pixels (8 bits per channel, with alpha). A malformed
  // `pixels` (see RgbaPixels::CheckShape) or one too large to encode is an
  // argument error.
  virtual ByteArray EncodePng(const RgbaPixels& pixels) const = 0;

  // Writes the PNG bytes of the pixels to the file at `path`. The file appears
  // under its name only once it is complete. A failed write is an I/O error.
  virtual void WritePng(const RgbaPixels& pixels, const String& path) const = 0;

  // The pixels of a picture file held in `bytes` (the first frame of an
  // animated GIF). Data that cannot be decoded raises ImageFormatException;
  // absent bytes are an argument error.
  virtual RgbaPixels Decode(const ByteArray& bytes) const = 0;
};

}  // namespace ardel::stage::ui
