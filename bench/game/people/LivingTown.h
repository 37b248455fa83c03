// The world the people benchmarks live their towns in: the built packs the
// walkers draw from (their pictures decoded by the program's codec, which is
// in force while the world lives), the map's save passes and town services,
// and the people answering the map. Ready() is false when the packs are not
// built; nothing else is installed then.
#pragma once

#include <memory>
#include <optional>

#include "tests/game/town_pixels/BuiltPacks.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/StageEngine.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/PopUp.h"
#include "game/state/TownDriver.h"
#include "platform/image/StbImageCodec.h"

namespace ardel::bench {

class LivingTown {
 public:
  LivingTown()
      : engine_(std::make_shared<stage::util::StageEngine>(nullptr, std::make_shared<platform::StbImageCodec>())),
        packs_(testing::LoadWalkerPacks(ARDEL_GAME_DATA_DIR)) {
    if (!packs_) return;
    packScope_.emplace(packs_);
    game::InstallMapSavePasses();
    game::MapTownServices::Install();
    Service<game::MapServices>::Install(std::make_shared<game::PeopleMapServices>());
  }
  bool Ready() const { return packs_ != nullptr; }

 private:
  ScopedService<stage::util::StageEngine> engine_;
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
