// What can be read of picture file bytes without decoding them: the format
// (GIF, PNG, JPEG) by its magic, the size from the header, the colour table
// of a GIF and the likely alpha type; and the palette overwrite of a GIF's
// colour table. Every reader checks the length of the bytes before it reads:
// truncated or damaged headers answer none or [0, 0].
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class ImageFile {
 public:
  // "gif", "png", "jpg", or absent.
  static String GetFileFormat(const ByteArray& data);
  // [width, height]; [0, 0] for anything else. The array is the calling
  // thread's and is overwritten by its next call.
  static const Array<int32_t>& GetAreaSize(const ByteArray& data);
  // [offset of the colour table in the bytes, number of colours], or absent.
  // Shared per thread like GetAreaSize.
  static Array<int32_t> GetPaletteInfo(const ByteArray& data);
  // Replaces colours of the GIF colour table in `image` with colours of
  // `palette` (3 bytes each), in place, and answers `image`. The count is
  // limited to what the palette holds from `paletteOffset` on, to what the
  // table holds from `imageOffset` on, and to the bytes of `image`.
  static ByteArray OverwritePaletteData(const ByteArray& image, const ByteArray& palette);
  static ByteArray OverwritePaletteData(const ByteArray& image, const ByteArray& palette, int32_t imageOffset,
                                        int32_t paletteOffset, int32_t colors);
  // 1 for GIF, 0 for JPEG, -1 otherwise.
  static int32_t GetAlphaType(const ByteArray& data);
  // The ".opt" name of a file entry: the text before the first ",", cut
  // before its last "." and followed by ".opt".
  static String GetOptionFile(const String& file);
  // The smallest power of two not below `value`; `value` itself at 1 or less.
  static int32_t GetPowerOf2Value(int32_t value);
};

}  // namespace ardel::stage::ui
