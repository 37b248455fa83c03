// Where the screen context's text lines go: one GUI label per line, in GUI
// coordinates, with its engine font, pixel size, style and colour, drawn in
// a GUI group (the clip region in target pixels: the label's position is
// relative to the group's corner and nothing shows outside it). The
// platform's text renderer installs itself with Service<GuiLabelServices>::Install
// and draws the labels through the back end; until then labels are dropped.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

struct GuiLabel {
  float x = 0, y = 0, width = 0, height = 0;  // the line starts at (x, y) inside the group
  String text;
  int32_t font = -1;  // engine font
  int32_t size = 0;
  int32_t style = 0;
  std::array<float, 4> color{};  // r, g, b, a
  // The group: left, top, right, bottom in target pixels; none: no group.
  bool grouped = false;
  std::array<int32_t, 4> group{};
};

class GuiLabelServices {
 public:
  virtual ~GuiLabelServices() = default;
  virtual void DrawLabel(const GuiLabel& /*label*/) {}
};

}  // namespace ardel::stage::ui
