// The face of a text format as the drawing context uses it: a per-call
// override for languages other than Japanese of the font size (-1: none), and
// rules that rewrite a position and an anchor. The text layout's format
// (framework/text) derives from it; the defaults change nothing.
#pragma once

#include "framework/base/DefaultsServed.h"

#include <cstdint>

namespace ardel::stage::ui {

class TextFormatServices {
 public:
  virtual ~TextFormatServices() = default;
  // The format's font size, a preset index or a pixel height (-1: none).
  virtual int32_t FontSize() const {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  virtual float GetX(float x) const {
    ARDEL_DEFAULT_SERVED();
    return x;
  }
  virtual float GetY(float y) const {
    ARDEL_DEFAULT_SERVED();
    return y;
  }
  // The format's anchor bits in place of the given ones.
  virtual int32_t GetAnchor(int32_t anchor) const {
    ARDEL_DEFAULT_SERVED();
    return anchor;
  }
};

}  // namespace ardel::stage::ui
