// Where the screen context's text lines go: one GUI label per line, in GUI
// coordinates, with its engine font, pixel size, style and colour. The
// platform's text renderer installs itself with Service<GuiLabelServices>::Install
// and draws the labels through the back end; until then labels are dropped.
// Labels are given relative to the open GUI group, which also clips them.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

struct GuiLabel {
  float x = 0, y = 0, width = 0, height = 0;  // the line starts at (x, y), unclipped
  String text;
  int32_t font = -1;  // engine font
  int32_t size = 0;
  int32_t style = 0;
  std::array<float, 4> color{};  // r, g, b, a
};

class GuiLabelServices {
 public:
  virtual ~GuiLabelServices() = default;
  virtual void DrawLabel(const GuiLabel& /*label*/) { ARDEL_DEFAULT_SERVED(); }
  // A GUI group: labels drawn until its end are placed relative to the
  // group's corner (screen pixels, top-left origin) and clipped to it.
  virtual void BeginGroup(float /*x*/, float /*y*/, float /*width*/, float /*height*/) { ARDEL_DEFAULT_SERVED(); }
  virtual void EndGroup() { ARDEL_DEFAULT_SERVED(); }
  // A batch: nothing else is drawn until its end, so the labels drawn in it
  // may reach the target together at the end, in their order, one draw per
  // texture they use.
  virtual void BeginBatch() { ARDEL_DEFAULT_SERVED(); }
  virtual void EndBatch() { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::ui
