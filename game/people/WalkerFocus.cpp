// The followed resident's destinations and reach.
#include "game/people/WalkerFocus.h"

#include <algorithm>

#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/Resident.h"

namespace ardel::game {

namespace {

// Works out where a followed walker can go, starting from its house. Both public methods first
// turn the walker into a resident and then into a house, and give up if either is missing. The
// visit list filters the map's buildings by reach and then by route, while the chip list returns
// the reach itself as cells. A distance of -1 means no limit: the first method then skips the
// distance test and the second returns null.
std::shared_ptr<Citizen> WalkerFocus_ResidentOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

// The resident's house on the walker's map.
std::shared_ptr<MapBuilding> WalkerFocus_HouseOf(const Psnger& p) {
  auto house = p.GetMyHouse();
  if (!house) house = Map::GetHouse(p.citizenId_);
  // Callers dereference the position, the model and the walker's map without further tests, so a
  // house lacking one of them, or lying off that map, counts as none.
  if (!house || !house->pos_ || !house->modelData_ || !p.map_ || !p.map_->CheckLot(house->pos_->X, house->pos_->Y)) {
    return nullptr;
  }
  return house;
}

}  // namespace

std::vector<std::shared_ptr<MapBuilding>> WalkerFocus::GetPossibleVisitBuildingList(const Psnger& p) {
  std::vector<std::shared_ptr<MapBuilding>> list;
  auto c = WalkerFocus_ResidentOf(p);
  auto house = c ? WalkerFocus_HouseOf(p) : nullptr;
  if (!house) return list;
  Map& map = *p.map_;
  const POS& at = *house->pos_;
  const int32_t range = Resident::GetDistance(*c);
  std::vector<MapChip*> reach;
  if (range != -1) reach = map.GetAroundChipList(at, house->modelData_->size_, range, true);
  const StructPos front = map.GetFrontPos(at.X, at.Y, false);
  const bool sky = Resident::IsPossibleSky(*c);
  for (const auto& b : map.GetBuildingList(false)) {
    if (!b || !b->pos_ || !(b->IsBuilding() || b->IsPTransport())) continue;
    // One covered cell within reach is enough, so a large building counts even when only its edge
    // is near.
    if (range != -1 && std::none_of(reach.begin(), reach.end(),
                                    [&](const MapChip* cell) { return cell && b->CheckLot(cell->xi_, cell->yi_); })) {
      continue;
    }
    // The route search runs only for buildings that passed the distance test.
    if (!Action::GetRoute(map, front.X, front.Y, b->pos_->X, b->pos_->Y, sky, false)) continue;
    list.push_back(b);
  }
  return list;
}

std::shared_ptr<std::vector<POS>> WalkerFocus::GetFocusChipList(const Psnger& p) {
  auto c = WalkerFocus_ResidentOf(p);
  auto house = c ? WalkerFocus_HouseOf(p) : nullptr;
  if (!house) return nullptr;
  const int32_t range = Resident::GetDistance(*c);
  if (range == -1) return nullptr;
  auto cells = std::make_shared<std::vector<POS>>();
  for (const MapChip* cell : p.map_->GetAroundChipList(*house->pos_, house->modelData_->size_, range, false)) {
    if (cell) cells->emplace_back(cell->xi_, cell->yi_);
  }
  return cells;
}

}  // namespace ardel::game
