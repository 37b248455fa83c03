// What the town screen's drawing asks of the walkers on the map: their
// records in the draw list and the drawing of those records. The people of
// the town are built beside the town screen; until they are joined to it the
// town draws no walkers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/DefaultsServed.h"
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
    ARDEL_DEFAULT_SERVED();
    (void)map, (void)list, (void)offX, (void)offY, (void)gameW, (void)gameH, (void)focusChips;
  }

  // Draws the walker of a walker record (its id the walker's index in the
  // map's list, its x and y the pass's offset).
  virtual void DrawWalker(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)map, (void)record;
  }
  // What is drawn over the list: balloons, icons and pop-ups of the walkers
  // on screen (only while `top`, the town screen on top), then the birds on
  // screen, with the same offset and visible size as the insertion.
  virtual void DrawOverlays(stage::ui::Graphics& g, Map& map, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH,
                            bool top) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)map, (void)offX, (void)offY, (void)gameW, (void)gameH, (void)top;
  }

  // Draws the pet of a pet record (its id the index of the walker it walks
  // with) and the ship of a ship record (its id the harbour's index in the
  // map's building list), at the record's x and y.
  virtual void DrawPet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)map, (void)record;
  }
  virtual void DrawShip(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)map, (void)record;
  }
  // Draws the pet kept in a house of a house-pet record (its id the house's
  // base cell, x + 100 y), at the record's x and y.
  virtual void DrawHousePet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)map, (void)record;
  }

  static std::shared_ptr<TownPeopleServices> Get() { return Service<TownPeopleServices>::Get(); }
};

}  // namespace ardel::game
