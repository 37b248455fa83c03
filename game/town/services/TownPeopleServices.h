// What the town screen's drawing asks of the walkers on the map: their
// records in the draw list and the drawing of those records. The people of
// the town are built beside the town screen; until they are joined to it the
// town draws no walkers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Service.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

class Map;
class DrawList;

class TownPeopleServices {
 public:
  virtual ~TownPeopleServices() = default;
  // Inserts a walker record (and a pet record) for each visible walker of
  // `map` on screen, the box of its position reaching into (0, 0, gameW,
  // gameH) shifted by (offX, offY); darkened outside the focus set.
  virtual void InsertWalkers(Map& map, DrawList& list, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH,
                             const std::vector<bool>* focusChips) {
    (void)map, (void)list, (void)offX, (void)offY, (void)gameW, (void)gameH, (void)focusChips;
  }

  static std::shared_ptr<TownPeopleServices> Get() { return Service<TownPeopleServices>::Get(); }
};

}  // namespace ardel::game
