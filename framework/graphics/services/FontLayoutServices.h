// What fonts and the drawing context ask of the rich-text layout
// (framework/text): whether automatic layout is on, the width of a marked-up
// text as the layout sets it, emptying the layout's cache when the default
// font changes, drawing a text laid out, its switches for pictographs and
// controller-button glyphs, and a text without its colour tags. The layout
// installs its answers with Service<FontLayoutServices>::Install; until then
// automatic layout is off, so texts are measured plainly.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Font;
class Graphics;
class TextFormatServices;

class FontLayoutServices {
 public:
  virtual ~FontLayoutServices() = default;
  // Whether texts with markup go through the layout (the drawing context's
  // automatic-layout setting in force).
  virtual bool AutoTextLayout() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The laid-out width of `text` in `font`; `formatSize` is the text format's
  // font size (-1: none). Off device: NaN, meaning "measure plainly".
  virtual float StringWidthF(const Font& /*font*/, int32_t /*formatSize*/, const String& /*text*/) {
    ARDEL_DEFAULT_SERVED();
    return __builtin_nanf("");
  }
  virtual void ClearCache() { ARDEL_DEFAULT_SERVED(); }
  // Draws `text` laid out at (x, y) by the anchor in the context's current
  // font, in `color`, with the format `lf` (may be null); false when there is
  // no layout (the caller then draws the text as one plain line).
  virtual bool Draw(const TextFormatServices* /*lf*/, Graphics& /*g*/, const String& /*text*/, float /*x*/, float /*y*/,
                    int32_t /*color*/, int32_t /*anchor*/) {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Lays `text` out in the box (x, y, width, lineHeight) with the line
  // spacing and anchor, in `color`; answers the laid-out width, or NaN when
  // there is no layout (the caller then draws one plain line).
  virtual float DrawBox(Graphics& /*g*/, const String& /*text*/, float /*x*/, float /*y*/, float /*width*/,
                        int32_t /*lineHeight*/, int32_t /*color*/, int32_t /*lineSpacing*/, int32_t /*anchor*/) {
    ARDEL_DEFAULT_SERVED();
    return __builtin_nanf("");
  }
  // While off, pictographs or controller-button glyphs are not drawn.
  virtual bool PictographVisible() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  virtual void SetPictographVisible(bool /*visible*/) { ARDEL_DEFAULT_SERVED(); }
  virtual bool ButtonVisible() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  virtual void SetButtonVisible(bool /*visible*/) { ARDEL_DEFAULT_SERVED(); }
  // The text without its colour tags: `text` itself when it has none (off
  // device: always), else the text without them written into `store`.
  virtual const String& RemoveColorTag(const String& text, String& store) {
    ARDEL_DEFAULT_SERVED();
    (void)store;
    return text;
  }
};

}  // namespace ardel::stage::ui
