// Birds crossing the town: a bird starts on one edge of the map, flies
// straight to the opposite edge, calls once on screen if it is a calling
// bird, fades out at the far edge and is dropped once fully transparent.
#pragma once

#include "game/forms/layout/Res.h"
#include "game/map/services/People.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::game {

class BirdFlight {
 public:
  BirdFlight() = delete;

  static constexpr int32_t CALL_COUNT = 21;
  // A new bird on `map`: its picture, whether it calls, its direction and
  // its start and target cells.
  static void Init(Bird& bird, Map& map);
  // One logic frame: the fade, the flight, the call, the end.
  static void Update(Bird& bird);
  // The bird's animation for its direction with its picture, at its point
  // shifted by (x, y).
  static void Draw(stage::ui::Graphics& g, const Bird& bird, int32_t x, int32_t y);
  // Reads and decodes the birds' pictures, so that the first bird to fly
  // over reads nothing from the pack.
  static void ReadyPictures();
};

}  // namespace ardel::game
