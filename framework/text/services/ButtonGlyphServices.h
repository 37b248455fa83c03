// What the text layout needs of the framework's library pack (framework/form):
// drawing a controller-button glyph inside a text. The library pack installs
// its drawing with Service<ButtonGlyphServices>::Install; until then button
// glyphs take their place in the text but draw nothing.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Graphics;

class ButtonGlyphServices {
 public:
  virtual ~ButtonGlyphServices() = default;
  // Draws the glyph of `frame` and `layer` at (x, y) in the context's
  // current matrix, forced and also without a pad attached, with the pad
  // buttons' automatic cancel off while it draws.
  virtual void DrawButton(Graphics& /*g*/, int32_t /*frame*/, int32_t /*layer*/, float /*x*/, float /*y*/) {
    ARDEL_DEFAULT_SERVED();
  }
};

}  // namespace ardel::stage::ui
