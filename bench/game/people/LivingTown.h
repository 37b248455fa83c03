// The world the people benchmarks live their towns in: the built packs the
// walkers draw from (their pictures decoded by the program's codec, which is
// in force while the world lives), the map's save passes and town services,
// and the people answering the map. Ready() is false when the packs are not
// built; nothing else is installed then.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Service.h"
#include "framework/io/runtime/StageEngine.h"
#include "game/data/ChipModelData.h"
#include "game/map/Map.h"
#include "game/map/MapChip.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/PopUp.h"
#include "game/state/TownDriver.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/town_pixels/BuiltPacks.h"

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

// The source of new ids as the program had it, put back when a benchmark
// that makes its own ends: the runs after it make their ids as the
// program does.
struct KeptGuidSource {
  std::function<void(String&)> saved = game::Map::GuidSource();
  ~KeptGuidSource() { game::Map::GuidSource() = std::move(saved); }
};

// Places a building of `modelId` on base `pos` as the player does on the town
// screen: turned so that its door opens onto a cell one can walk (the first
// of the four turns, from the unturned one, whose front has such a cell),
// with the walkability grid made afresh. A building whose every turn faces
// a wall or open grass would never be reached, so none is placed: answers
// whether it was.
inline bool BuildFacingAWay(game::Map& map, const game::POS& pos, int32_t size, int32_t modelId) {
  const game::ChipModelData* model = game::ChipModelData::FindData(modelId);
  if (!model || !map.CheckLot(pos.X, pos.Y)) return false;
  const game::MapChip& base = map.GetChip(pos);
  const int32_t first = game::MapChipBase::GetDirect(0, 0);
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t direct = (first + k) % 4;
    if (map.GetFrontPosList(base, *model, direct, true).empty()) continue;
    const auto flipTurn = game::MapChipBase::GetFlipTurn(direct);
    map.Build(pos, size, modelId, false, flipTurn[0], flipTurn[1], false, true);
    return true;
  }
  return false;
}

// The visits the town's buildings have had this year.
inline int64_t YearlyVisits(const game::Map& map) {
  int64_t visits = 0;
  for (const auto& b : map.buildingList_) {
    if (b) visits += b->yearlyVisit_;
  }
  return visits;
}

// A shown frame of the town screen at normal speed: one logic pass, the
// frame's updates and the pop-up notices advancing (so that those gone make
// room for the next ones, as on the screen).
inline void LiveFrame(game::TownDriver& driver) {
  driver.Pass(true);
  driver.Frame();
  game::PopUp::UpdatePopUp();
}

}  // namespace ardel::bench
