// What the shell's desktop buttons need of the form framework's own
// screens: opening the achievement management screen. The screen installs
// its opener; the built-in services open nothing.
#pragma once

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class LibraryScreenServices {
 public:
  virtual ~LibraryScreenServices() = default;
  // Pushes the achievement management screen on the application's manager.
  virtual void PushAchievementScreen() {}
};

}  // namespace ardel::stage::ui
