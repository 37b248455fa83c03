// The synthetic towns of the map benchmarks: a new game's building-type
// records on the bundled tables, a grass grid with a road on every fourth
// row and column, and cafes placed on the cells between the roads.
#pragma once

#include <memory>
#include <string>

#include "bench/game/data/BundledTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"

namespace ardel::bench {

inline constexpr int32_t GRASS = 0, ROAD = 1, CAFE = 3000, FLOWER_BED = 8000;

// A fresh game state with one record per building type of the bundled tables.
inline game::AppData& NewGameWithTypes() {
  LoadBundledTables();
  game::AppData& app = game::AppData::Create();
  for (const auto& p : game::Data::GetInstance().chipModelData().Slots()) {
    if (!p) continue;
    auto m = std::make_shared<game::ChipModel>();
    m->Init(p);
    app.chipModelList_.push_back(m);
  }
  return app;
}

// The layout text of an n x n grass grid with a road on every fourth row and column.
inline std::string RoadNetwork(int32_t n) {
  std::string text = std::to_string(n) + "\t" + std::to_string(n) + "\n";
  for (int32_t y = 0; y < n; ++y) {
    for (int32_t x = 0; x < n; ++x) {
      text += std::to_string(x % 4 == 0 || y % 4 == 0 ? ROAD : GRASS);
      text += "\t-1,-1\t0\t0\t-1\t0\n";
    }
  }
  return text;
}

// Up to `count` cafes on every other cell between the roads of an n x n network.
inline void PlaceCafes(game::Map& map, int32_t n, int32_t count) {
  int32_t placed = 0;
  for (int32_t y = 1; y < n && placed < count; ++y) {
    for (int32_t x = 1; x < n && placed < count; ++x) {
      if (x % 4 == 0 || y % 4 == 0 || (x + y) % 2 == 0) continue;
      map.Build(game::POS(x, y), 0, CAFE, false, 0, 0, false, false);
      ++placed;
    }
  }
}

// A new game at `hour` whose current map is the 64 x 64 road network with
// 300 cafes, its bonuses reckoned; the generator is then seeded with 7.
inline std::shared_ptr<game::Map> CafeTown(int32_t hour) {
  game::AppData& app = NewGameWithTypes();
  app.fever_ = std::make_shared<game::Fever>();
  app.SetSaveI(game::AppData::SAVEI_HOUR, hour);
  auto map = std::make_shared<game::Map>();
  app.mapList_.push_back(map);
  map->Init(nullptr, RoadNetwork(64));
  PlaceCafes(*map, 64, 300);
  map->FinalSetTopModelId(false);
  map->RecomputeAllBonuses();
  game::LibRandom::SetRandSeed(7);
  return map;
}

}  // namespace ardel::bench
