// What the desktop dialog fallback asks of the editor's host: where its game
// view window lies on the desktop (x, y, width, height in desktop pixels).
// The desktop layer (platform/plugin) answers the host window's place when
// the program runs as the editor; without it the editor's window is not
// found and the fallback shows nothing.
#pragma once

#include <array>
#include <optional>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::native {

class EditorWindowServices {
 public:
  virtual ~EditorWindowServices() = default;
  virtual std::optional<std::array<float, 4>> GameViewRect() {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }
};

}  // namespace ardel::stage::native
