// How the library pack's routines put sprites and pictures on the screen:
// one Seb frame (one layer or all, -1), and a part of a picture scaled into
// a box. The drawing layer's Seb and picture drawing installs itself here;
// the built-in painter draws nothing.
#pragma once

#include <cstdint>

#include "framework/base/Service.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::R::Library {

class ArdellibPainter {
 public:
  virtual ~ArdellibPainter() = default;
  virtual void DrawSeb(stage::ui::Graphics& g, stage::ui::Seb& seb, int32_t frame, int32_t layer, float x, float y) {
    (void)g, (void)seb, (void)frame, (void)layer, (void)x, (void)y;
  }
  virtual void DrawImage(stage::ui::Graphics& g, stage::ui::Image& image, int32_t sx, int32_t sy, int32_t sw,
                         int32_t sh, float dx, float dy, float dw, float dh) {
    (void)g, (void)image, (void)sx, (void)sy, (void)sw, (void)sh, (void)dx, (void)dy, (void)dw, (void)dh;
  }
};

}  // namespace ardel::R::Library
