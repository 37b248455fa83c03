// The map and the building a tap on the town asks a screen for: the
// request's (x, y) in args 0 and 1, and the map's index in args 2 (the
// current town's map when absent or out of range).
#pragma once

#include <memory>

#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/town/GameForm.h"

namespace ardel::game {

struct Tapped {
  std::shared_ptr<Map> map;               // none: no map to look in
  std::shared_ptr<MapBuilding> building;  // none: nothing stands at the cell
};

inline Tapped TappedBuilding(const ScreenRequest& r) {
  Tapped t;
  if (r.args.size() < 2) return t;
  const auto& maps = AppData::GetInstance().mapList_;
  if (r.args.size() > 2 && r.args[2] >= 0 && r.args[2] < static_cast<int64_t>(maps.size())) {
    t.map = maps[static_cast<size_t>(r.args[2])];
  } else if (GameForm::current_ != nullptr) {
    t.map = GameForm::current_->map_;
  }
  if (t.map) t.building = t.map->FindBuilding(static_cast<int32_t>(r.args[0]), static_cast<int32_t>(r.args[1]));
  return t;
}

}  // namespace ardel::game
