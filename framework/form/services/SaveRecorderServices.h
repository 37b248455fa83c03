// What the form stack needs of the game's save recorder (game/state): the
// lock that each frame pass takes, and its forced release at the end of the
// pass (which also runs the saves reserved meanwhile). The save recorder
// installs itself with Service<SaveRecorderServices>::Install; while none is
// installed there is no save recorder and the pass takes no lock.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::form {

class SaveRecorderServices {
 public:
  virtual ~SaveRecorderServices() = default;
  // Re-entrant per thread: waits while another thread holds it.
  virtual void Lock() { ARDEL_DEFAULT_SERVED(); }
  // One hold less; `forced` releases every hold and runs the reserved saves.
  virtual void Unlock(bool forced) {
    ARDEL_DEFAULT_SERVED();
    (void)forced;
  }
};

}  // namespace ardel::stage::form
