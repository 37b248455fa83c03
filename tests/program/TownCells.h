// Cells of the town a whole-program test clicks on: a cell's centre in the
// window's pixels, and a building of a chosen type set on a free lot that
// lies well inside the view, beside a road (as a player would have placed
// it there before the run continues).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/town/GameForm.h"
#include "platform/host/SdlHost.h"
#include "tests/program/PushedInput.h"

namespace ardel::testing::pushed {

// The centre of cell `p` in the window's pixels (a raised cell drawn
// higher by its layer's height).
inline std::pair<int32_t, int32_t> CellCentre(platform::SdlHost& host, const POS& p) {
  const GameForm* town = GameForm::current_;
  const auto pixels = host.Device()->ReadScreen();
  const MapChip& c = town->map_->GetChip(p.X, p.Y);
  return {(c.GetCenterX() - town->camX_) * pixels.width / town->GetGameWidth(),
          (c.GetCenterY() - c.GetDrawZ() - town->camY_) * pixels.height / town->GetGameHeight()};
}

// The middle of the footprint of `size` whose base cell is `p`, in the
// window's pixels.
inline std::pair<int32_t, int32_t> LotCentre(platform::SdlHost& host, const POS& p, int32_t size) {
  const auto a = CellCentre(host, p), b = CellCentre(host, POS(p.X - size, p.Y - size));
  return {(a.first + b.first) / 2, (a.second + b.second) / 2};
}

// Whether the footprint of `size` whose base cell is (x, y) is bare grass.
inline bool BareFootprint(const Map& map, int32_t x, int32_t y, int32_t size) {
  for (int32_t i = 0; i <= size; ++i)
    for (int32_t j = 0; j <= size; ++j) {
      const int32_t cx = x - j, cy = y - i;
      if (!map.IsArea(cx, cy) || map.FindBuilding(cx, cy)) return false;
      const MapChip& chip = map.GetChip(cx, cy);
      if (chip.modelID_ != 0 || chip.topModelID_ != -1 || chip.layer_ != 0) return false;
    }
  return true;
}

// The bare lots for `size` in the town's view (below the status panel),
// nearest the middle first, whose base cell's centre lies at least `away`
// pixels from `other`.
inline std::vector<POS> BareLotsInView(platform::SdlHost& host, int32_t size,
                                       std::pair<int32_t, int32_t> other = {-999, -999}, int32_t away = 0) {
  const Map& map = *GameForm::current_->map_;
  const auto pixels = host.Device()->ReadScreen();
  const int32_t mx = pixels.width / 2, my = pixels.height * 9 / 16;
  std::vector<std::pair<int32_t, POS>> found;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      if (!BareFootprint(map, x, y, size)) continue;
      const auto [px, py] = CellCentre(host, POS(x, y));
      if (px < 120 || px > pixels.width - 120 || py < 170 || py > pixels.height - 90) continue;
      if (std::abs(px - other.first) + std::abs(py - other.second) < away) continue;
      found.emplace_back(std::abs(px - mx) + std::abs(py - my), POS(x, y));
    }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<POS> lots;
  for (const auto& f : found) lots.push_back(f.second);
  return lots;
}

// A building of `modelId` (of `size`) set on the bare lot beside a road
// nearest the middle of the view; none when no lot fits.
inline std::optional<POS> BuildInView(platform::SdlHost& host, int32_t modelId, int32_t size) {
  Map& map = *GameForm::current_->map_;
  for (const POS& lot : BareLotsInView(host, size)) {
    map.Build(lot, size, modelId, false, 0, 0, false, true);
    auto b = map.FindBuilding(lot.X, lot.Y);
    if (b && map.HasWay(*b)) return lot;
    map.Destroy(lot, size, true);
  }
  return std::nullopt;
}

}  // namespace ardel::testing::pushed
