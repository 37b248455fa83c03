// The placement buttons of the town screen (decide, start, rotate), the
// orientation of the placed type with the slope's fitting directions, and
// the combination partners of the placed type.
#include <algorithm>

#include "framework/form/surface/TouchEvent.h"
#include "game/data/Data.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using stage::surface::TouchEvent;

void PlacePlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

}  // namespace

int32_t GameForm::TouchEvent_Start(int32_t type) {
  if (type == TouchEvent::TYPE_CLICK) TouchEvent_Start();
  return 0;
}

int32_t GameForm::TouchEvent_Decide(int32_t type) {
  // Anything but a click is ignored, and so is a click that comes while no map is loaded; the
  // return value is 0 on every path.
  if (type != TouchEvent::TYPE_CLICK || map_ == nullptr) return 0;
  const bool inside = map_->CheckLot(curCelPos_.X, curCelPos_.Y);
  const bool fit = IsSelectedFit();
  // The fit test holds back a decide when no range is started, and in STATE_REPLACE even when one
  // is. In the other states a started range goes on to the switch although the cursor does not
  // fit.
  if (buildStartPos_ == nullptr || state_ == STATE_REPLACE) {
    if (!fit) return 0;
  }
  // A copy, so the handlers given it keep the clicked cell even if curCelPos_ changes while they
  // run.
  const POS cell = curCelPos_;
  switch (state_) {
    case STATE_BUILD:
      // A build is the one case passed on from outside the grid without a started range being
      // asked for: it gets a null position instead of being skipped.
      TouchEvent_Build(inside ? &curCelPos_ : nullptr);
      break;
    case STATE_DESTROY:
      TouchEvent_Destroy();
      break;
    case STATE_REPLACE:
      if (inside) TouchEvent_Replace(cell, map_->GetChip(cell));
      break;
    case STATE_CHANGE_LAYER:
      if (inside) {
        TouchEvent_ChangeLayer(cell, map_->GetChip(cell));
      } else if (buildStartPos_ != nullptr) {
        // A started range decides even with the cursor off the grid.
        TouchEvent_ChangeLayer(cell, map_->GetChip(*buildStartPos_));
      }
      break;
    case STATE_INVITE:
      if (inside) TouchEvent_Invite(cell);
      break;
    case STATE_RESTORE_HOUSE:
      if (inside) TouchEvent_RestoreHouse(cell);
      break;
    default:
      break;
  }
  return 0;
}

int32_t GameForm::TouchEvent_Rotate(int32_t type) {
  if (type != TouchEvent::TYPE_CLICK) return 0;
  const int32_t d = MapChipBase::GetDirect(buildFlip_, buildTurn_);
  const auto list = GetSlopeDirect(-1, -1);
  // For a type that is no slope GetSlopeDirect gives four false flags, not nullopt, so the type is
  // asked for too; otherwise CheckDirect would find nothing and the button would do nothing.
  if (!list.has_value() || !IsSlopeType()) {
    // ChangeDirect reverses its argument before it looks up flip and turn, so the next direction
    // is handed over already reversed. The modulo takes 3 back to 0.
    ChangeDirect(MapChipBase::GetReverseDirect((d + 1) % 4), true);
  } else {
    CheckDirect(*list, MapChipBase::GetReverseDirect(d));
  }
  return 0;
}

bool GameForm::IsSlopeType() const {
  return buildChipModel_ != nullptr && buildChipModel_->type_ == ChipModelData::TYPE::SLOPE;
}

// Nullopt means that nothing is being placed, four false flags that no direction fits here, and a
// true flag at d that the slope may rise towards DIRECT[d]. Passing -1 for both coordinates asks
// about the cursor's cell.
std::optional<std::array<bool, 4>> GameForm::GetSlopeDirect(int32_t xi, int32_t yi) const {
  if (!(state_ == STATE_BUILD || (state_ == STATE_REPLACE && buildStartPos_ != nullptr))) return std::nullopt;
  if (buildChipModel_ == nullptr || map_ == nullptr) return std::nullopt;
  std::array<bool, 4> out{};
  if (!IsSlopeType()) return out;
  if (xi == -1 && yi == -1) xi = curCelPos_.X, yi = curCelPos_.Y;
  if (!map_->CheckLot(xi, yi)) return out;
  const int32_t layer = map_->GetChip(xi, yi).layer_;
  for (size_t d = 0; d < 4; ++d) {
    const int32_t dx = MapBase::DIRECT[d][0], dy = MapBase::DIRECT[d][1];
    const int32_t fx = xi + dx, fy = yi + dy, bx = xi - dx, by = yi - dy;
    // Both neighbours along the axis must lie in the open area, so a slope cannot point out of it
    // or have its foot outside.
    if (!map_->IsArea(fx, fy) || !map_->IsArea(bx, by)) continue;
    const int32_t up = map_->GetChip(fx, fy).layer_, back = map_->GetChip(bx, by).layer_;
    // The cell ahead must be exactly one layer higher and the one behind level or one lower. From
    // layer 2, ahead 3 with behind 2 or 1 fits; ahead 4 or behind 3 does not.
    out[d] = up == layer + 1 && (back == layer || back == layer - 1);
  }
  return out;
}

// Turns the slope by itself once for each newly entered cell, without a sound. directPos_
// remembers the cell even if nothing fitted, so a turn the player makes there is not undone until
// the cursor moves on.
void GameForm::CheckSlopeDirect(const POS* pos) {
  if (pos == nullptr || pos->Equals(directPos_)) return;
  if (const auto list = GetSlopeDirect(pos->X, pos->Y)) {
    for (int32_t d = 0; d < 4; ++d) {
      if ((*list)[static_cast<size_t>(d)]) {
        ChangeDirect(d, false);
        break;
      }
    }
  }
  directPos_ = *pos;
}

bool GameForm::CheckDirect(const std::array<bool, 4>& list, int32_t direct) {
  // The search starts one past the given direction and tests that direction last: from 3 the order
  // is 0, 1, 2, 3. If it alone fits it is chosen again, with the sound and a true result.
  for (int32_t i = 1; i <= 4; ++i) {
    const int32_t d = (direct + i) % 4;
    if (list[static_cast<size_t>(d)]) {
      ChangeDirect(d, true);
      return true;
    }
  }
  return false;
}

void GameForm::ChangeDirect(int32_t direct, bool playSe) {
  if (playSe) PlacePlaySe(SeRotate);
  // The mask keeps the index within 0 to 3, whatever direction comes in.
  const auto& ft = MapChipBase::DIRECT_LIST[static_cast<size_t>(MapChipBase::GetReverseDirect(direct) & 3)];
  buildFlip_ = ft[0];
  buildTurn_ = ft[1];
}

void GameForm::SetBuildChip(std::shared_ptr<ChipModel> chipModel, const POS* excludePos) {
  buildModel_ = std::move(chipModel);
  // A raw pointer into the data held by buildModel_, so the two must be replaced together.
  buildChipModel_ = buildModel_ && buildModel_->data_ ? buildModel_->data_.get() : nullptr;
  // Cleared before the early return, so that a null type or one without combinations does not keep
  // the partners of the type chosen before.
  buildingToCombinations_.clear();
  matchingNum_ = 0;
  if (buildChipModel_ == nullptr || map_ == nullptr || buildChipModel_->combinationList_.IsNull()) return;
  const auto& combinations = Data::GetInstance().combinationData();
  for (const auto& b : map_->GetBuildingList(false)) {
    if (b == nullptr || b->modelData_ == nullptr || b->pos_ == nullptr) continue;
    if (excludePos != nullptr && b->pos_->Equals(*excludePos)) continue;
    for (int32_t i = 0; i < buildChipModel_->combinationList_.Length(); ++i) {
      const int32_t id = buildChipModel_->combinationList_[i];
      const CombinationData* c = combinations.Find(id);
      if (c != nullptr && c->group_ == b->modelData_->group_) {
        buildingToCombinations_.emplace_back(b, id);
        // One entry per building, for the first listed combination whose group matches: if ids 4
        // and 9 both match, only 4 is kept.
        break;
      }
    }
  }
}

}  // namespace ardel::game
