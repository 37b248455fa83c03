// What happens when a group of prospective residents applies for an empty
// house. On the device the house shows its applicants and the player
// chooses through the house's move-in screen ("SubFormPreCitizenListSub",
// opened by a tap on the house), which the program installs: the group
// waits. Where no player chooses (a town that runs by itself, in the
// people's own tests) the default asks for that screen by name and accepts
// the first group at once, as the screen does when its first row is chosen,
// so the town grows.
#pragma once

#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "game/people/MoveIn.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class Map;
class MapBuilding;

class MoveInServices {
 public:
  virtual ~MoveInServices() = default;

  // A group has just been entered in `house`'s applicant list.
  virtual void OnApplied(Map& map, MapBuilding& house) {
    ARDEL_DEFAULT_SERVED();
    ScriptScreenServices::Get()->Push(PreCitizenListScreen());
    MoveIn::Accept(map, house, 0);
  }

  static std::shared_ptr<MoveInServices> Get() { return Service<MoveInServices>::Get(); }
};

}  // namespace ardel::game
