// Font texture replies drawn by the program's font engine.
#include "platform/plugin/DesktopFontTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/graphics/Font.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::platform {

namespace {

using stage::util::StreamUtil;

// The font engine in force and a font of it, looked up afresh by each Make and Size call, so a
// changed engine or default font takes effect at the next call. `font` stays negative when nothing
// loads, and both callers test it before using the engine.
struct Engine {
  std::shared_ptr<stage::ui::FontEngineServices> engine = Service<stage::ui::FontEngineServices>::Get();
  int32_t font = -1;
  Engine() {
    font = stage::ui::Font::GetDefaultGUIFont();
    // (A font id of another engine than the one in force is no font.)
    if (font >= 0 && engine->FontName(font).empty()) font = -1;
    if (font < 0) font = engine->LoadFont("Fonts/default-ja");
    if (font < 0) font = engine->LoadFont("Fonts/default");
  }
  // A device pixel size as the engine's logical size.
  float Logical(int32_t size) const { return static_cast<float>(size) * 96.0f / std::max(1.0f, engine->Dpi()); }
};

}  // namespace

ByteArray DesktopFontTexture::Make(const String& text, int32_t color, int32_t size, int32_t outlineWidth) {
  Engine e;
  if (e.font < 0 || size <= 0) return ByteArray();
  const stage::ui::FontBitmap bmp = e.engine->Render(e.font, text, e.Logical(size), 0);
  if (bmp.width <= 0 || bmp.height <= 0) return ByteArray();
  const int32_t margin = std::max(0, outlineWidth);
  // The margin is added on both sides: a 40 by 20 bitmap with an outline of 2 makes a 44 by 24
  // picture.
  const int32_t w = bmp.width + 2 * margin, h = bmp.height + 2 * margin;
  const uint32_t argb = static_cast<uint32_t>(color);
  const uint32_t alpha = argb >> 24, rgb = argb & 0xFFFFFFu;
  // The coverage of the text and of its outline (the text's coverage
  // spread over a disc of the outline's radius), in the picture's frame.
  auto text_at = [&](int32_t x, int32_t y) -> int32_t {
    // From picture to bitmap coordinates. Outside the bitmap the coverage is 0, so the outline's
    // disc may reach past the edges without a check of its own.
    x -= margin, y -= margin;
    if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height) return 0;
    return bmp.At(x, y);
  };
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, w);
  StreamUtil::WriteInt(out, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const int32_t t = text_at(x, y);
      if (margin == 0) {
        // Adding 127 rounds to nearest: coverage 3 at alpha 220 is 660 / 255, about 2.59, and
        // becomes 3 where plain division gives 2.
        const uint32_t a = (static_cast<uint32_t>(t) * alpha + 127) / 255;
        StreamUtil::WriteInt(out, static_cast<int32_t>(a << 24 | rgb));
        continue;
      }
      int32_t o = 0;
      // Full coverage cannot grow any more, so the remaining rows are skipped.
      for (int32_t dy = -margin; dy <= margin && o < 255; ++dy) {
        for (int32_t dx = -margin; dx <= margin; ++dx) {
          // Keeps the disc out of the square: at margin 2 the offset (2, 0) counts, but (2, 1) has
          // 5 > 4 and does not.
          if (dx * dx + dy * dy > margin * margin) continue;
          o = std::max(o, text_at(x + dx, y + dy));
        }
      }
      // The text over its black outline.
      const float ta = static_cast<float>(t) / 255.0f, oa = static_cast<float>(o) / 255.0f;
      const float a = ta + oa * (1.0f - ta);
      uint32_t pixel = 0;
      if (a > 0) {
        auto channel = [&](uint32_t shift) {
          // The outline is black and adds nothing to the colour, so only the text's share remains.
          // Dividing by `a` keeps the pixel unpremultiplied: channel 200 with `ta` 0.5 over a full
          // outline (`a` 1) gives 100.
          const float c = static_cast<float>((rgb >> shift) & 0xFF) * ta / a;
          return static_cast<uint32_t>(std::lround(c)) << shift;
        };
        const uint32_t pa = static_cast<uint32_t>(std::lround(a * static_cast<float>(alpha)));
        pixel = pa << 24 | channel(16) | channel(8) | channel(0);
      }
      StreamUtil::WriteInt(out, static_cast<int32_t>(pixel));
    }
  }
  return out.ToByteArray();
}

ByteArray DesktopFontTexture::Size(const String& text, int32_t size) {
  Engine e;
  java::io::ByteArrayOutputStream out;
  float width = 0, height = 0;
  if (e.font >= 0 && size > 0) {
    const float logical = e.Logical(size);
    // The inverse of Logical: at 144 dpi a size of 24 is measured as 16, and the factor 1.5 brings
    // the result back to device pixels.
    const float toDevice = std::max(1.0f, e.engine->Dpi()) / 96.0f;
    width = e.engine->MeasureWidth(e.font, text, logical, 0) * toDevice;
    height = e.engine->LineMetrics(e.font, logical).height() * toDevice;
  }
  // Written in every case, so without a font or a positive size the reply is two zeros, not an
  // empty array.
  StreamUtil::WriteFloat(out, width);
  StreamUtil::WriteFloat(out, height);
  return out.ToByteArray();
}

}  // namespace ardel::platform
