// The world the people benchmarks live their towns in: the built packs the
// walkers draw from, the map's save passes and town services, and the people
// answering the map. Ready() is false when the packs are not built; nothing
// is installed then.
#pragma once

#include <memory>
#include <optional>

#include "tests/game/town_pixels/BuiltPacks.h"
#include "framework/base/Service.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/PopUp.h"
#include "game/state/TownDriver.h"

namespace ardel::bench {

class LivingTown {
 public:
  LivingTown() : packs_(testing::LoadWalkerPacks(ARDEL_GAME_DATA_DIR)) {
    if (!packs_) return;
    packScope_.emplace(packs_);
    game::InstallMapSavePasses();
    game::MapTownServices::Install();
    Service<game::MapServices>::Install(std::make_shared<game::PeopleMapServices>());
  }
  bool Ready() const { return packs_ != nullptr; }

 private:
  std::shared_ptr<testing::BuiltPacks> packs_;
  std::optional<ScopedService<game::LayoutResourceServices>> packScope_;
};

// A shown frame of the town screen at normal speed: one logic pass, the
// frame's updates and the pop-up notices advancing (so that those gone make
// room for the next ones, as on the screen).
inline void LiveFrame(game::TownDriver& driver) {
  driver.Pass(true);
  driver.Frame();
  game::PopUp::UpdatePopUp();
}

}  // namespace ardel::bench
