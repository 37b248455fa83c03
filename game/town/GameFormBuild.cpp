// The town screen's placement: which cells can take part, whether a
// footprint fits, the range from the start cell, and the decide of the build
// state: roads laid cell by cell, trees planted from stock, buildings put on
// one footprint after the checks of the building limit, the build type and
// the money.
#include <algorithm>

#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using SHAPE = ChipModelData::SHAPE;
using TYPE = ChipModelData::TYPE;
using CATEGORY = ChipModelData::CATEGORY;

void PlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

bool Contains(const std::vector<POS>& list, int32_t x, int32_t y) {
  return std::any_of(list.begin(), list.end(), [&](const POS& p) { return p.X == x && p.Y == y; });
}

}  // namespace

// Forgets the whole placement at once, so that no chip, start cell, range or picked-up building
// from an earlier one carries over into the next. The state and the cell under the cursor are left
// alone.
void GameForm::InitBuild() {
  buildChipModel_ = nullptr;
  buildModel_ = nullptr;
  buildFlip_ = buildTurn_ = 0;
  buildStartPos_ = nullptr;
  buildPosList_.clear();
  directPos_ = POS{-1, -1};
  rebuildingData_ = nullptr;
  changeLayerMode_ = CHANGE_LAYER_MODE::NONE;
  buildingToCombinations_.clear();
  matchingNum_ = 0;
  bkHouse_ = nullptr;
  replaceType_ = REPLACE_TYPE::NORMAL;
}

// The chip is set before the count because the count is taken from buildChipModel_. UpdatePanels
// later hands matchingNum_ to the info panel as preMatchingNum.
void GameForm::StartBuild(std::shared_ptr<ChipModel> chipModel) {
  SetBuildChip(std::move(chipModel), nullptr);
  if (buildChipModel_ != nullptr) matchingNum_ = GetPreMatchingNum(*buildChipModel_);
}

// True means the cell cannot take part in the current state. The order of the tests matters: the
// state's own exceptions return first, and only a cell that none of them settles is judged by its
// ground's isPossibleReplace_ at the end. The main state takes any cell of the area that has
// ground.
bool GameForm::IsCancel(const MapChip& chip) const {
  const ChipModelData* ground = chip.GetModel();
  if (ground == nullptr || map_ == nullptr || !map_->IsArea(chip.xi_, chip.yi_)) return true;
  if (state_ == STATE_MAIN) return false;
  const bool sea = ground->IsModelCategory(CATEGORY::SEA);
  if (state_ == STATE_REPLACE) {
    // A start cell means a building has been picked up and a target is being sought: a harbour may
    // go on sea but not on raised land. Without one, the cell must carry a building, and an
    // existing harbour is accepted before the ground test, which could otherwise turn it down.
    if (buildStartPos_ != nullptr && buildChipModel_ != nullptr) {
      if (buildChipModel_->IsModelCategory(CATEGORY::HARBOR)) {
        if (sea) return false;
        if (chip.layer_ > 0) return true;
      }
    } else {
      if (chip.basePos_ == nullptr) return true;
      const ChipModelData* top = map_->GetChip(*chip.basePos_).GetTopModel();
      if (top != nullptr && top->IsModelCategory(CATEGORY::HARBOR)) return false;
    }
  }
  if (state_ == STATE_BUILD && buildChipModel_ != nullptr) {
    // Once a range of ground chips is begun, each cell with ground in the area passes, so the drag
    // can sweep over cells that will not change. TouchEvent_Build sorts those out later.
    if (buildChipModel_->shape_ == SHAPE::PLANE && buildStartPos_ != nullptr) return false;
    if (buildChipModel_->IsModelCategory(CATEGORY::HARBOR)) {
      if (sea) return false;
      if (chip.layer_ > 0) return true;
    }
  }
  // For slopes the directions decide alone: the cell is refused when there is no list or when not
  // one direction in it is open, and the ground test below is not reached.
  if (state_ == STATE_BUILD && IsSlopeType()) {
    const auto list = GetSlopeDirect(chip.xi_, chip.yi_);
    return !list.has_value() || std::none_of(list->begin(), list->end(), [](bool b) { return b; });
  }
  // Only the first cell of a height change has to pass CheckLot. With a start cell set, the rest
  // of the range is accepted here.
  if (state_ == STATE_CHANGE_LAYER) return buildStartPos_ == nullptr && !map_->CheckLot(chip.xi_, chip.yi_);
  return !ground->isPossibleReplace_;
}

// Tests the footprint whose highest X and Y lie on the given cell; it stretches towards lower
// coordinates. All its cells must be on the lot, pass IsCancel and lie at the same height as the
// given one.
bool GameForm::IsOut(const MapChip& chip) const {
  if (IsCancel(chip)) return true;
  // The size is one less than the side of the footprint. Size 1 at cell (5, 5) tests the four
  // cells (5, 5), (4, 5), (5, 4) and (4, 4); size 0 tests only the cell itself.
  int32_t size = 0;
  if (buildChipModel_ != nullptr && ((state_ == STATE_BUILD && buildChipModel_->shape_ == SHAPE::SOLID) ||
                                     (state_ == STATE_REPLACE && buildStartPos_ != nullptr))) {
    size = buildChipModel_->size_;
  }
  int32_t layer = chip.layer_;
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      const int32_t x = chip.xi_ - j, y = chip.yi_ - i;
      // The lot test has to come before GetChip, as the footprint can reach past the map's edge
      // even when the given cell is on it.
      if (!map_->CheckLot(x, y)) return true;
      const MapChip& c = map_->GetChip(x, y);
      if (IsCancel(c) || c.layer_ != layer) return true;
      layer = c.layer_;
    }
  }
  return false;
}

// Lists the rectangle between the start cell and the cursor's cell, walking away from the start.
// From (5, 5) to (3, 6) the order is (5, 5), (4, 5), (3, 5), (5, 6), (4, 6), (3, 6). The order
// counts, because planting uses up the stock from the front of this list.
std::vector<POS> GameForm::GetBuildPosList() const {
  std::vector<POS> out;
  if (state_ == STATE_REPLACE || buildStartPos_ == nullptr || map_ == nullptr) return out;
  const POS cur = map_->GetCurCellLocation();
  const int32_t sy = buildStartPos_->Y, sx = buildStartPos_->X;
  const int32_t stepY = cur.Y >= sy ? 1 : -1, stepX = cur.X >= sx ? 1 : -1;
  // Neither loop has an end condition: each leaves only after the cursor's row or column has been
  // handled. So both corners are included, and a start equal to the cursor still gives one cell.
  for (int32_t y = sy;; y += stepY) {
    for (int32_t x = sx;; x += stepX) {
      if (map_->IsArea(x, y) && map_->GetChip(x, y).GetModel() != nullptr) {
        const MapChip& c = map_->GetChip(x, y);
        // Outside the build state a building is taken whole: touching one of its cells adds its
        // full footprint, even the part beyond the rectangle. Contains keeps a building that is
        // met several times from being listed more than once.
        if (state_ != STATE_BUILD && c.basePos_ != nullptr) {
          const ChipModelData* top = map_->GetChip(*c.basePos_).GetTopModel();
          const int32_t size = top != nullptr ? top->size_ : 0;
          for (int32_t i = 0; i <= size; ++i) {
            for (int32_t j = 0; j <= size; ++j) {
              const int32_t fx = c.basePos_->X - j, fy = c.basePos_->Y - i;
              if (map_->CheckLot(fx, fy) && !Contains(out, fx, fy)) out.push_back(POS{fx, fy});
            }
          }
        } else if (!Contains(out, x, y)) {
          out.push_back(POS{x, y});
        }
      }
      if (x == cur.X) break;
    }
    if (y == cur.Y) break;
  }
  return out;
}

void GameForm::TouchEvent_Start() {
  PlaySe(SeBuildStart);
  if (map_ == nullptr || !map_->CheckLot(curCelPos_.X, curCelPos_.Y)) return;
  // The start cell is set only while there is none, so a further call does not move a range
  // already begun.
  if (!IsOut(map_->GetChip(curCelPos_)) && buildStartPos_ == nullptr)
    buildStartPos_ = std::make_shared<POS>(curCelPos_);
}

// Carries out the placement in one of three ways: ground chips over the range, trees and
// decorations from stock over the range, or one building at the cursor. A refusal returns before
// the start cell is cleared, so the range survives it.
void GameForm::TouchEvent_Build(const POS* cursorPos) {
  if (buildModel_ == nullptr || buildChipModel_ == nullptr || map_ == nullptr) return;
  Map& map = *map_;
  AppData& app = AppData::GetInstance();
  ChipModel& model = *buildModel_;
  const ChipModelData& type = *buildChipModel_;
  const auto refuse = [this](int32_t toast) {
    PlaySe(SeWarn);
    Toast::Add(toast, this);
  };
  // With a start cell the range is the dragged rectangle and cursorPos adds nothing to it. Without
  // one it is the cursor's cell alone, or empty when that is null too.
  std::vector<POS> range = buildStartPos_ != nullptr ? GetBuildPosList() : std::vector<POS>{};
  if (buildStartPos_ == nullptr && cursorPos != nullptr) range.push_back(*cursorPos);

  if (type.shape_ == SHAPE::PLANE) {
    std::vector<POS> cells;
    for (const POS& p : range) {
      const MapChip& c = map.GetChip(p);
      const ChipModelData* ground = c.GetModel();
      // Cells that already have this ground drop out before the cost is reckoned, so only real
      // changes are paid for. Cells under a building with a locked floor of its own are passed
      // over as well.
      if (ground == nullptr || ground->id_ == type.id_ || !ground->isPossibleReplace_) continue;
      if (c.basePos_ != nullptr) {
        const ChipModelData* top = map.GetChip(*c.basePos_).GetTopModel();
        if (top != nullptr && top->floorModel_ != -1 && top->isFloorLock_) continue;
      }
      cells.push_back(p);
    }
    const int32_t buildType = model.GetBuildType();
    if (buildType == ChipModel::BUILD_TYPE::BUILD_COST) {
      // The sum is taken for all cells before the first is laid, so the road is paid for whole or
      // not begun. With 8 cells in range, 2 of them already this road, and a cost of 50, the price
      // is 6 * 50 = 300. The 64-bit product keeps a large range from overflowing.
      const int64_t cost = static_cast<int64_t>(model.GetBuildCost()) * static_cast<int64_t>(cells.size());
      if (cost > 0 && app.GetMoney() < cost) return refuse(TOAST_NO_MONEY);
      if (cost > 0) app.AddMoney(-cost, false);
    } else if (buildType == ChipModel::BUILD_TYPE::NONE) {
      return refuse(TOAST_CANNOT_BUILD);
    }
    for (const POS& p : cells) {
      MapChip& c = map.GetChip(p);
      map.SetModelId(c, type);
      if (model.haveNum_ > 0) model.AddHaveNum(-1);
      // A building on the laid cell or on one of its four side neighbours is marked for a bonus
      // update; diagonal cells are not looked at. The building is found through basePos_, so
      // touching any cell of its footprint is enough.
      static constexpr int32_t kAround[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : kAround) {
        const int32_t x = p.X + d[0], y = p.Y + d[1];
        if (!map.CheckLot(x, y)) continue;
        const MapChip& n = map.GetChip(x, y);
        if (n.basePos_ == nullptr) continue;
        if (auto b = map.FindBuilding(n.basePos_->X, n.basePos_->Y)) b->isBonusUpdate_ = true;
      }
    }
    // The walking map is renewed once after the last cell, not for each one. When nothing was
    // laid, the cursor's cell only shows an effect, and the range is closed all the same.
    if (!cells.empty()) {
      map.InitDirectWalkableMap();
    } else if (cursorPos != nullptr && map.CheckLot(cursorPos->X, cursorPos->Y)) {
      map.GetChip(*cursorPos).StartEffect(MapChip::EFFECT::A_00_SECCHI);
    }
    PlaySe(SeBuildPlane);
    buildStartPos_ = nullptr;
    buildPosList_.clear();
    return;
  }

  // The building limit is tested after the ground chips have returned, so roads can still be laid
  // in a town that has reached it.
  if (map.isBuildingMax()) return refuse(TOAST_BUILDING_MAX);
  if (type.isModelType(TYPE::NATURE) || type.isModelType(TYPE::DECORATION)) {
    std::vector<POS> candidates;
    for (const POS& p : range) {
      const MapChip& c = map.GetChip(p);
      const ChipModelData* top = c.GetTopModel();
      const ChipModelData* ground = c.GetModel();
      if ((top != nullptr && top->id_ == type.id_) || ground == nullptr || !ground->isPossibleReplace_) continue;
      candidates.push_back(p);
    }
    // With nothing to plant the range is dropped quietly, without a sound or a toast.
    if (candidates.empty()) {
      buildStartPos_ = nullptr;
      buildPosList_.clear();
      return;
    }
    std::vector<POS> planting;
    bool occupied = false;
    const int32_t stock = model.haveNum_;
    for (const POS& p : candidates) {
      // Running out of stock shortens the planting but does not cancel it. With a stock of 3 and 5
      // candidates, the first three are kept, the fourth brings the warning once, and the three
      // still go on to be planted.
      if (static_cast<int32_t>(planting.size()) >= stock) {
        refuse(TOAST_CANNOT_BUILD);
        break;
      }
      planting.push_back(p);
      occupied = occupied || !map.GetBuildingList(p, type.size_).empty();
    }
    if (!occupied) return _buildNature(planting, model);
    // One question covers the whole list if any of its footprints meets a building. The list is
    // captured by value because it is local to this call. A no plants nothing and leaves the range
    // as it is.
    if (confirmBuild_) {
      confirmBuild_([this, planting, &model](bool yes) {
        if (yes) _buildNature(planting, model);
      });
    }
    return;
  }

  // A building goes on the cursor's cell alone; a dragged range plays no part from here on. Money
  // and build type are tested before the question about buildings in the way, so a refused type
  // never asks it.
  if (cursorPos == nullptr) return;
  const int32_t cost = model.GetBuildCost();
  const int32_t buildType = model.GetBuildType();
  if (buildType == ChipModel::BUILD_TYPE::BUILD_COST && app.GetMoney() < cost) return refuse(TOAST_NO_MONEY);
  if (buildType == ChipModel::BUILD_TYPE::NONE) return refuse(TOAST_CANNOT_BUILD);
  const POS pos = *cursorPos;
  if (map.GetBuildingList(pos, type.size_).empty()) {
    _build(pos, type.size_, model, cost, buildFlip_, buildTurn_, true);
  } else if (confirmBuild_) {
    confirmBuild_([this, pos, cost, &model](bool yes) {
      if (yes) _build(pos, model.data_->size_, model, cost, buildFlip_, buildTurn_, true);
    });
  }
}

// Places one chip and settles its price: one from stock if there is any, otherwise money unless
// the chip is unlimited. With a stock of 2 and a price of 500 the stock falls to 1 and no money
// moves. Nothing is checked here, so callers must have tested money and limits before.
void GameForm::_build(const POS& pos, int32_t size, ChipModel& chipModel, int32_t price, int32_t flip, int32_t turn,
                      bool isFinalize) {
  PlaySe(SeBuild);
  map_->Build(pos, size, chipModel.data_->id_, true, flip, turn, true, isFinalize);
  if (chipModel.haveNum_ > 0) {
    chipModel.AddHaveNum(-1);
  } else if (!chipModel.data_->isUnlimited_) {
    AppData::GetInstance().AddMoney(-static_cast<int64_t>(price), false);
  }
  chipModel.isNew_ = false;
  chipModel.AddBuildCount();
  ResetOffscreen();
}

// Each tree is placed with price 0, as the list was already cut to the stock, and without
// finalizing. FinalSetTopModelId then runs once for the lot. An empty list only clears the range.
void GameForm::_buildNature(const std::vector<POS>& list, ChipModel& chipModel) {
  for (const POS& p : list) _build(p, chipModel.data_->size_, chipModel, 0, buildFlip_, buildTurn_, false);
  if (!list.empty()) map_->FinalSetTopModelId(true);
  buildStartPos_ = nullptr;
  buildPosList_.clear();
}

}  // namespace ardel::game
