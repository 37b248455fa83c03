// A new game on the bundled tables with the first map of the bundled map
// layouts, as the town benchmarks start from.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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
    std::ifstream in(std::string(ARDEL_GAME_MAPS) + "/" + r->fileName_.ToUtf8(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto map = std::make_shared<game::Map>();
    app.mapList_.push_back(map);
    map->Init(r, ss.str());
    break;
  }
  return app;
}

}  // namespace ardel::bench
