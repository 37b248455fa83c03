// Walkability: which cells can be stood on and left in which directions,
// the front cells of buildings, their entrances, reachability and opening
// hours.
#include <algorithm>

#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"

namespace ardel::game {

// Both the ground and whatever covers it must be walkable. The cover is found through the
// building's base cell, so every cell of a large building gives the same answer for it. Cells off
// the map answer false, which lets callers pass neighbours unchecked.
bool Map::IsWalkable(int32_t x, int32_t y) const {
  if (!CheckLot(x, y)) return false;
  const MapChip& c = GetChip(x, y);
  const ChipModelData* ground = c.GetModel();
  if (!ground || !ground->isWalkable_) return false;
  if (c.basePos_ && CheckLot(c.basePos_->X, c.basePos_->Y)) {
    const ChipModelData* t = GetChip(*c.basePos_).GetTopModel();
    if (t && !t->isWalkable_) return false;
  }
  return true;
}

// Works out the exits of one cell; the cell itself must lie on the map, as only its neighbours are
// checked. CENTER and the four exits are independent, so a cell that cannot be stood on may still
// have exits.
DirectWalkable Map::_isDirectWalkable(int32_t x, int32_t y) const {
  DirectWalkable r;
  const MapChip& c = GetChip(x, y);
  const int32_t L = c.layer_;
  const ChipModelData* T = c.GetTopModel();
  const ChipModelData* g = c.GetModel();
  if (c.basePos_ && CheckLot(c.basePos_->X, c.basePos_->Y)) {
    // CENTER takes the cover's answer in place of the ground's: a walkable cover on unwalkable
    // ground sets CENTER, although IsWalkable, which wants both, refuses that cell.
    if (const ChipModelData* cover = GetChip(*c.basePos_).GetTopModel()) g = cover;
  }
  r.CENTER = g && g->isWalkable_;
  const bool tSlope = T && T->isModelType(ChipModelData::TYPE::SLOPE);
  const int32_t D = c.GetDirect();
  const int32_t R = MapChipBase::GetReverseDirect(D);
  for (int32_t d = 0; d < 4; ++d) {
    const int32_t nx = x + DIRECT[static_cast<size_t>(d)][0], ny = y + DIRECT[static_cast<size_t>(d)][1];
    if (!CheckLot(nx, ny)) continue;
    const bool nSlope = isSlope(nx, ny);
    // A slope is let through even when IsWalkable refuses it; the rules below then decide by layer
    // and direction.
    if (!IsWalkable(nx, ny) && !nSlope) continue;
    const MapChip& n = GetChip(nx, ny);
    const int32_t Ln = n.layer_;
    const ChipModelData* Tn = n.GetTopModel();
    const int32_t diff = L > Ln ? L - Ln : Ln - L;
    const int32_t nDir = n.GetDirect();
    bool ok = false;
    // From uncovered ground, a flat neighbour must share the layer. A slope is entered on the same
    // layer when it faces against the step, or with one layer's difference when it faces along it.
    if (!T) {
      ok = (diff == 0 && !nSlope) || (diff == 0 && nSlope && nDir == MapChipBase::GetReverseDirect(d)) ||
           (diff == 1 && nSlope && nDir == d);
    } else if (tSlope) {
      // A slope is left only along its axis; a sideways step keeps ok false. Along D a flat
      // neighbour must be on the slope's layer, along R exactly one layer away.
      if (d == D) {
        ok = (diff == 0 && !nSlope) || (diff == 0 && nSlope && nDir == R) || (diff == 1 && nSlope && nDir == D);
      } else if (d == R) {
        ok = diff == 1 && (!nSlope || nDir == D);
      }
    } else {
      // From any other covered cell, a slope may be on the same layer or one below, whichever way
      // it faces: from layer 2 a slope on 1 passes, one on 3 does not.
      ok = ((!Tn || !Tn->isModelType(ChipModelData::TYPE::SLOPE)) && Ln == L) || (nSlope && (L == Ln || L - Ln == 1));
    }
    r.Set(d, ok);
  }
  return r;
}

// Rebuilds three stored results together: the exits of each cell, the front cells and the building
// on each cell. GetFrontPos and HasWay read these and not the live cells, so it must run again
// after ground, buildings or layers change.
void Map::InitDirectWalkableMap() {
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  WalkableGrid grid(h);
  for (int32_t y = 0; y < h; ++y) {
    grid[y] = Array<std::shared_ptr<DirectWalkable>>(w);
    for (int32_t x = 0; x < w; ++x) {
      grid[y][x] = std::make_shared<DirectWalkable>(_isDirectWalkable(x, y));
      MapChip& c = GetChip(x, y);
      c.frontPosList_.clear();
      if (const ChipModelData* t = c.GetTopModel()) c.frontPosList_ = GetFrontPosList(c, *t, c.GetDirect(), true);
    }
  }
  directWalkableList_ = std::move(grid);
  // Cells are stored row by row: on a map 10 wide, cell (3, 2) is entry 23. Entries stay null
  // where no building stands.
  cellToBuildings_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), nullptr);
  for (const auto& b : buildingList_) {
    for (MapChip* c : GetChipList(*b)) cellToBuildings_[static_cast<size_t>(c->yi_ * w + c->xi_)] = b;
  }
}

// With false, the grid has the map's size but every step allowed. With true, its cells are the
// stored objects themselves, so writing through them would change the map's own results.
WalkableGrid Map::GetDirectWalkableList(bool checkWalkable) const {
  if (checkWalkable) return directWalkableList_;
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  WalkableGrid grid(h);
  for (int32_t y = 0; y < h; ++y) {
    grid[y] = Array<std::shared_ptr<DirectWalkable>>(w);
    for (int32_t x = 0; x < w; ++x) {
      grid[y][x] = std::make_shared<DirectWalkable>();
      grid[y][x]->SetAllTrue();
    }
  }
  return grid;
}

std::vector<StructPos> Map::GetFrontPosList(const MapChip& chip, bool checkWalkable) const {
  const ChipModelData* t = chip.GetTopModel();
  if (!t) return {};
  return GetFrontPosList(chip, *t, chip.GetDirect(), checkWalkable);
}

// A harbor's front is taken on the side opposite to its direction. The map and the cell are kept
// as pointers, so both must outlive this object.
Map::FrontPosCells::FrontPosCells(const Map& map, const MapChip& chip, const ChipModelData& model, int32_t direct,
                                  bool checkWalkable)
    : map_(&map),
      chip_(&chip),
      size_(model.size_),
      direct_(model.IsModelCategory(ChipModelData::CATEGORY::HARBOR) ? MapChipBase::GetReverseDirect(direct) : direct),
      checkWalkable_(checkWalkable) {}

// The base cell is the corner with the highest X and Y, and size_ is the side length less one. For
// base (10, 10) and size 1, BACK_LEFT gives (8, 10) and (8, 9), FRONT_RIGHT (11, 10) and (11, 9).
StructPos Map::FrontPosCells::At(int32_t i) const {
  const int32_t s = size_, X = chip_->xi_, Y = chip_->yi_;
  switch (direct_) {
    case MapChipBase::DIRECT::BACK_LEFT:
      return {X - s - 1, Y - i};
    case MapChipBase::DIRECT::FRONT_RIGHT:
      return {X + 1, Y - i};
    case MapChipBase::DIRECT::BACK_RIGHT:
      return {X - i, Y - s - 1};
    default:
      return {X - i, Y + 1};
  }
}

int32_t Map::FrontPosCells::Next(int32_t i) const {
  // The bound is inclusive because a side has size_ + 1 cells; size_ + 1 as a result therefore
  // means the end.
  for (; i <= size_; ++i) {
    if (!checkWalkable_) return i;
    const StructPos p = At(i);
    if (map_->CheckFrontPos(*chip_, p.X, p.Y)) return i;
  }
  return size_ + 1;
}

std::vector<StructPos> Map::GetFrontPosList(const MapChip& chip, const ChipModelData& model, int32_t direct,
                                            bool checkWalkable) const {
  std::vector<StructPos> out;
  for (const StructPos& p : EnumerateFrontPos(chip, model, direct, checkWalkable)) out.push_back(p);
  return out;
}

bool Map::CheckFrontPos(const MapChip& baseChip, int32_t frontXi, int32_t frontYi) const {
  if (!IsWalkable(frontXi, frontYi)) return false;
  const MapChip& f = GetChip(frontXi, frontYi);
  if (f.layer_ == baseChip.layer_) return true;
  // A slope one layer below also serves as a front: a building on layer 2 accepts a slope on 1 but
  // not one on 3.
  return isSlope(frontXi, frontYi) && baseChip.layer_ == f.layer_ + 1;
}

bool Map::CheckFrontPosHarbor(const MapChip& baseChip, int32_t frontXi, int32_t frontYi) const {
  if (!CheckLot(frontXi, frontYi)) return false;
  const MapChip& f = GetChip(frontXi, frontYi);
  const ChipModelData* ground = f.GetModel();
  return ground && ground->IsModelCategory(ChipModelData::CATEGORY::SEA) && !isSlope(frontXi, frontYi) &&
         f.layer_ == baseChip.layer_;
}

StructPos Map::GetFrontPos(int32_t posX, int32_t posY, bool checkConstruct) const {
  if (!CheckLot(posX, posY)) return {-1, -1};
  const MapChip& c = GetChip(posX, posY);
  if (checkConstruct && c.isConstructing()) return {-1, -1};
  if (c.frontPosList_.empty()) return {-1, -1};
  const ChipModelData* t = c.GetTopModel();
  if (t && t->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) {
    // Offsets to the middle of a three-cell front, indexed by direction, so they fit size 2 only.
    // Entry 1 turns base (10, 10) into (11, 9), between (11, 10) and (11, 8). If that cell is not
    // in the list, the first front cell is used.
    static constexpr std::array<std::array<int32_t, 2>, 4> kMiddle = {{{-1, -3}, {1, -1}, {-1, 1}, {-3, -1}}};
    const auto& o = kMiddle[static_cast<size_t>(c.GetDirect())];
    const StructPos want{posX + o[0], posY + o[1]};
    if (std::find(c.frontPosList_.begin(), c.frontPosList_.end(), want) != c.frontPosList_.end()) return want;
  }
  return c.frontPosList_.front();
}

bool Map::HasWay(const Building& building) const {
  if (!building.pos_ || !CheckLot(building.pos_->X, building.pos_->Y)) return false;
  const MapChip& c = GetChip(*building.pos_);
  if (building.modelData_ && building.modelData_->isModelType(ChipModelData::TYPE::SLOPE)) {
    // A slope has no front to look for; one open end along its axis is enough.
    const DirectWalkable& r = IsDirectWalkable(c.xi_, c.yi_);
    const int32_t d = c.GetDirect();
    if (d == MapChipBase::DIRECT::FRONT_LEFT || d == MapChipBase::DIRECT::BACK_RIGHT)
      return r.FRONT_LEFT || r.BACK_RIGHT;
    return r.FRONT_RIGHT || r.BACK_LEFT;
  }
  return !c.frontPosList_.empty();
}

bool Map::IsOpen(const Building& building) const {
  const ChipModelData* m = building.modelData_.get();
  if (!m) return false;
  const AppData& app = apdat_();
  const bool fever = app.fever_ && app.fever_->IsFever();
  const bool holiday = app.isHoliday();
  // Fever lifts the weekday and weekend limits, but none of the checks after this one. A
  // weekday-only building is shut on a holiday unless fever is on.
  const bool dayOk = !m->IsPossibleVisit() || fever || m->IsVisitType(ChipModelData::ACTION_VISIT_TYPE::BOTH) ||
                     (m->IsVisitType(ChipModelData::ACTION_VISIT_TYPE::ONLY_WEEKDAY) && !holiday) ||
                     (m->IsVisitType(ChipModelData::ACTION_VISIT_TYPE::ONLY_WEEKEND) && holiday);
  if (!dayOk) return false;
  if (IsConstructing(building)) return false;
  // Hotels skip the activity hours, yet they still need to be finished and reachable.
  if (!m->IsModelCategory(ChipModelData::CATEGORY::HOTEL) && !app.IsActivityTime()) return false;
  return HasWay(building);
}

}  // namespace ardel::game
