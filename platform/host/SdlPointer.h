// The host's touches and mouse from SDL events: finger events (normalised
// positions scaled by the window size) gathered into the touch list that
// the shell reads on its next pointer event, and the mouse buttons and
// position. SDL counts y downward; the host's touches and mouse count it
// upward, so y is flipped here, once. Mouse events that SDL makes from
// touches are left out.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "framework/app/services/PointerHostServices.h"

namespace ardel::platform {

class SdlPointer : public stage::ui::PointerHostServices {
 public:
  // Whether a finger event must wait until the touches gathered so far
  // were handed over (its finger already changed phase since then).
  bool NeedsFlush(const SDL_TouchFingerEvent& e) const;
  // Takes one finger event in a window of the given size.
  void Finger(uint32_t type, const SDL_TouchFingerEvent& e, int32_t width, int32_t height);
  // Whether some touch changed since the last hand-over.
  bool Pending() const { return pending_; }
  // After a hand-over: began and moved touches rest, ended ones go.
  void Advance();
  // Takes a mouse event (button or motion) in a window of the given height.
  void MouseEvent(const SDL_Event& e, int32_t height);

  std::vector<stage::ui::HostTouch> Touches() override { return touches_; }
  int32_t TouchCount() override { return static_cast<int32_t>(touches_.size()); }
  stage::ui::HostMouse Mouse() override { return mouse_; }

 private:
  struct Timing {
    int64_t finger;
    uint32_t lastMs;
  };
  std::vector<stage::ui::HostTouch> touches_;
  std::vector<Timing> timing_;
  bool pending_ = false;
  stage::ui::HostMouse mouse_;
};

}  // namespace ardel::platform
