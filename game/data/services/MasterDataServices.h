// What the master records ask of the game state above them: the current
// season (the game month), which the seasonal pictures follow, and the frame
// count of a sprite of the people's resource pack, which motions read. The
// game state installs its own answers; until then the season is 0 and no
// sprite has frames.
#pragma once

#include "framework/base/DefaultsServed.h"

#include <cstdint>

namespace ardel::game {

class MasterDataServices {
 public:
  virtual ~MasterDataServices() = default;
  // The game month, 0..3.
  virtual int32_t GetSeason() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The frame count of sprite `sebId` of the people's pack (-1 and 0 occur
  // in packs; without a pack 0).
  virtual int32_t GetHumanSebMaxFrame(int32_t /*sebId*/) {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
};

}  // namespace ardel::game
