// The host's fingers and mouse as a test sets them: what the shell's pointer
// input reads in its next pass. Installed for one test with ScopedService.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/app/services/PointerHostServices.h"

namespace ardel::testing {

class ScriptedPointers : public stage::ui::PointerHostServices {
 public:
  std::vector<stage::ui::HostTouch> touches;
  stage::ui::HostMouse mouse;
  std::vector<stage::ui::HostTouch> Touches() override { return touches; }
  int32_t TouchCount() override { return static_cast<int32_t>(touches.size()); }
  stage::ui::HostMouse Mouse() override { return mouse; }
};

}  // namespace ardel::testing
