// A new game on the bundled tables with the first map of the bundled map
// layouts, as the town benchmarks start from.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/game/data/BundledTables.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"

namespace ardel::bench {

inline game::AppData& NewGameOnBundledMap() {
  LoadBundledTables();
  game::AppData& app = game::AppData::Create();
  app.NewGame(0, false);
  for (const auto& r : game::Data::GetInstance().mapData().Slots()) {
    if (!r) continue;
    std::ifstream in(std::filesystem::path(ARDEL_GAME_MAPS) / r->fileName_.ToUtf8(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto map = std::make_shared<game::Map>();
    app.mapList_.push_back(map);
    map->Init(r, ss.str());
    break;
  }
  return app;
}

// Empty when no cell of the map is under two buildings' footprints, else
// the first such cell: the benchmarks check the towns they build before they
// time them.
inline std::string OverlappingBuildings(const game::Map& map) {
  const int32_t w = map.GetWidthNum(), h = map.GetHeightNum();
  std::vector<int32_t> under(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (const auto& b : map.buildingList_) {
    for (const game::MapChip* c : map.GetChipList(*b)) {
      if (++under[static_cast<size_t>(c->yi_ * w + c->xi_)] > 1) {
        return "two buildings stand on cell " + std::to_string(c->xi_) + "," + std::to_string(c->yi_);
      }
    }
  }
  return {};
}

}  // namespace ardel::bench
