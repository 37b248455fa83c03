// Touch events: reset and their text.
#include "framework/form/surface/TouchEvent.h"

#include <string>

#include "framework/base/IdentityHash.h"

namespace ardel::stage::surface {

// Blanks a touch event for its next use and renders one as text. The reset type 0 equals
// TYPE_DOWN, so a new type has to be set before a reused event means anything.
void TouchEvent::Init() {
  type = x = y = dx = dy = pinch = 0;
  speedX = speedY = 0;
  component = nullptr;
  // Pinch arrays already allocated are zeroed in place and kept for the next use.
  if (pinchPointBegin_) *pinchPointBegin_ = PinchPoints{};
  if (pinchPointNow_) *pinchPointNow_ = PinchPoints{};
}

int32_t TouchEvent::GetHashCode() const { return IdentityHash(this); }

String TouchEvent::ToString() const {
  static constexpr const char* names[] = {"TYPE_DOWN",      "TYPE_UP",        "TYPE_ENTER", "TYPE_LEAVE",
                                          "TYPE_MOVE",      "TYPE_CLICK",     "TYPE_LOST",  "TYPE_DRAG",
                                          "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
  if (!component) return u"ardel.stage.surface.TouchEvent:component=";
  std::string name;
  // The table covers types 0 to 10 and TYPE_ON is matched apart, so type 4 reads TYPE_MOVE and
  // type 12 reads NONE[12].
  if (type >= 0 && type <= TYPE_CANCEL) {
    name = names[type];
  } else if (type == TYPE_ON) {
    name = "TYPE_ON";
  } else {
    name = "NONE[" + std::to_string(type) + "]";
  }
  return String::FromUtf8("TouchEvent:" + name + " (" + std::to_string(component->id) + "," +
                          std::to_string(component->value) + ")");
}

}  // namespace ardel::stage::surface
