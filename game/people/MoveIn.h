// A group of applicants moving into an empty house: the house gets its
// lived-in model and starts building it, the group's records become its
// residents (a pair as partners and a married couple), the town is paid the
// living bonus, the other groups are sent away, and each newcomer's walker
// turns into a resident walker that heads for its new home.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace ardel::game {

class Map;
class MapBuilding;
class Citizen;

class MoveIn {
 public:
  MoveIn() = delete;

  struct LIVING_BONUS_TYPE {
    enum : int32_t { MONEY = 0, PTS = 1 };
  };
  struct LivingBonus {
    int32_t type_ = LIVING_BONUS_TYPE::MONEY;
    int32_t value_ = 0;
  };

  // The living bonus group `index` of `house` would bring; money 0 when
  // there is no such group.
  static LivingBonus GetLivingBonus(MapBuilding& house, int32_t index);
  // Moves group `index` of `house` in; false (nothing changed) when the
  // house has no such group.
  static bool Accept(Map& map, MapBuilding& house, int32_t index);

  // The screens of a move-in the player chose: `announce` shows a
  // newcomer's announcement and runs `arrived` when the player closes it
  // (the newcomer's notice, first words and walk home); `reward` pays the
  // living bonus through its notice.
  struct Screens {
    std::function<void(const std::shared_ptr<Citizen>& member, std::function<void()> arrived)> announce;
    std::function<void(int32_t propertyType, int64_t amount)> reward;
  };
  // Moves group `index` of `house` in with those screens; false (nothing
  // changed) when the house has no such group or the group's lead walker is
  // not on the map. The map is held until the last newcomer has arrived.
  static bool Accept(const std::shared_ptr<Map>& map, MapBuilding& house, int32_t index, const Screens& screens);

 private:
  static bool AcceptWith(Map& map, const std::shared_ptr<Map>& held, MapBuilding& house, int32_t index,
                         const Screens* screens);
};

}  // namespace ardel::game
