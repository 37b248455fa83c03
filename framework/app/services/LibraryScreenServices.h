// What the shell needs of the form framework's own screens and the game's:
// opening the achievement management screen (the desktop buttons), the
// restart notice (the game over of consoles) and the game's support screen
// (the controller's hold on the title). The form framework installs its
// openers, the game its support screen; the built-in services open nothing.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class LibraryScreenServices {
 public:
  virtual ~LibraryScreenServices() = default;
  // Pushes the achievement management screen on the application's manager.
  virtual void PushAchievementScreen() { ARDEL_DEFAULT_SERVED(); }
  // Pushes the restart notice (the game-over screen); false when none was.
  virtual bool PushGameoverScreen() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Pushes the game's support screen; false when the game has none.
  virtual bool PushSupportScreen() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
};

}  // namespace ardel::stage::ui
