// What the people need of the town screen and the resources above them: the
// frame counts of the town pack's animations, sounds played at a map point,
// and the drawing of people. The defaults answer off the device: animations
// of no frames, no sound, nothing drawn.
#pragma once

#include "framework/base/DefaultsServed.h"

#include <cstdint>

namespace ardel::game {

class PeopleServices {
 public:
  virtual ~PeopleServices() = default;

  // Frames of animation `sebId` of the town's resource pack (0 for none).
  virtual int32_t GetGameSebMaxFrame(int32_t sebId) {
    ARDEL_DEFAULT_SERVED();
    (void)sebId;
    return 0;
  }
  // Frames of the sparkle over a walker.
  virtual int32_t GetSparkleFrameCount() {
    ARDEL_DEFAULT_SERVED();
    return 1;
  }
  // Sound `se` at map point (x, y) when it is on screen, at `volumeScale`
  // (-1: the sound's own volume), after `delay` frames.
  virtual void PlaySeInScreen(int32_t x, int32_t y, int32_t se, int32_t volumeScale, int32_t delay) {
    ARDEL_DEFAULT_SERVED();
    (void)x;
    (void)y;
    (void)se;
    (void)volumeScale;
    (void)delay;
  }
};

}  // namespace ardel::game
