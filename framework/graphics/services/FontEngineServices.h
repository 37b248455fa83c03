// What the drawing layer asks of the platform's font engine: opening a font
// by its data name ("Fonts/default", "Fonts/default-ja", ...), measuring a
// shaped text and rendering it into a coverage bitmap. Sizes are logical
// pixels; the engine turns them into device pixels with its display dpi
// (96 dpi = one device pixel per logical pixel). The platform installs its
// engine with Service<FontEngineServices>::Install; until then the off-device
// answer knows no font: every load fails and every width is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

// Vertical metrics of a font at one size, in logical pixels.
struct FontLineMetrics {
  float ascent = 0;   // above the baseline
  float descent = 0;  // below the baseline (positive)
  float height() const { return ascent + descent; }
};

// A rendered text: 8-bit coverage, one byte per device pixel, rows top down.
// The text's pen starts at (0, baselineY) in the bitmap.
struct FontBitmap {
  int32_t width = 0;
  int32_t height = 0;
  int32_t baselineY = 0;
  std::vector<uint8_t> coverage;
  uint8_t At(int32_t x, int32_t y) const {
    return coverage[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

class FontEngineServices {
 public:
  // The font sizes texts may ask for (logical pixels); a text's own size
  // tags are clamped to it.
  static constexpr int32_t MAX_SIZE = 512;
  // The most device pixels one rendered bitmap may have: a larger text
  // renders as an empty bitmap.
  static constexpr int64_t MAX_BITMAP_PIXELS = 4096 * 4096;

  virtual ~FontEngineServices() = default;
  // The font for `dataName`, or -1 when no font is known by that name.
  virtual int32_t LoadFont(std::string_view /*dataName*/) {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  // The name the font was loaded by (empty for an unknown id).
  virtual std::string FontName(int32_t /*fontId*/) {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The advance width of `text` shaped in the font at `size` logical pixels
  // and style (0 plain, 1 bold, 2 italic).
  virtual float MeasureWidth(int32_t /*fontId*/, const String& /*text*/, float /*size*/, int32_t /*style*/) {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Makes room for shaping texts of up to `units` UTF-16 units, so that
  // measuring one the engine has not measured before takes no room but its
  // kept width's.
  virtual void ReadyShaping(size_t /*units*/) { ARDEL_DEFAULT_SERVED(); }
  virtual FontLineMetrics LineMetrics(int32_t /*fontId*/, float /*size*/) {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The text rendered at `size` logical pixels (an empty bitmap off device).
  virtual FontBitmap Render(int32_t /*fontId*/, const String& /*text*/, float /*size*/, int32_t /*style*/) {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // Display dots per inch the engine sizes with (default 96).
  virtual float Dpi() {
    ARDEL_DEFAULT_SERVED();
    return 96;
  }
  virtual void SetDpi(float /*dpi*/) { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::ui
