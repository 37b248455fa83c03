// What a tapped building hands over before its screen opens: the growth
// targets its type has reached, a plant zone's ripe crop, a school's
// finished item.
#pragma once

namespace ardel::game {

class Map;
class MapBuilding;

class MapOpen {
 public:
  MapOpen() = delete;

  // A facility first receives the growth targets its type has reached.
  // Then a plant zone with a ripe crop is harvested (the crop's reward
  // screen of four, the plot emptied), or a school whose development is
  // complete hands over the item (its reward screen of one, the
  // development cleared). True when a crop or an item was taken: the
  // building's own screen does not open then.
  static bool TakeOnTap(const Map& map, MapBuilding& building);
};

}  // namespace ardel::game
