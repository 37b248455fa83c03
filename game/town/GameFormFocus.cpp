// The camera focus other screens start on the town: a building's focus
// state, or following a walker from the main state with a resident's
// destinations and reach highlighted.
#include <algorithm>

#include "game/map/Map.h"
#include "game/people/WalkerFocus.h"
#include "game/town/GameForm.h"

namespace ardel::game {

void GameForm::StartFocusBuilding(const MapBuilding& building) {
  ChangeState(STATE_FOCUS);
  if (building.pos_ != nullptr) InitFocusChip(building.pos_->X, building.pos_->Y);
  // A building off the map has nothing to glide to.
  if (focusPos_ == nullptr) ChangeState(STATE_MAIN);
}

void GameForm::StartFocusPsnger(const std::shared_ptr<Psnger>& psnger) {
  ChangeState(STATE_MAIN);
  if (psnger == nullptr) return;
  isFocusPsnger_ = true;
  focusPsnger_ = psnger;
  // A resident's destinations and reach are highlighted while it is followed.
  if (psnger->type_ == CitizenData::TYPE::CITIZEN) {
    focusBuildingList_ = WalkerFocus::GetPossibleVisitBuildingList(*psnger);
    hasFocusBuildingList_ = true;
    focusChipList_ = WalkerFocus::GetFocusChipList(*psnger);
  }
  InitFocusPsnger(psnger);
}

void GameForm::InitFocusPsnger(const std::shared_ptr<Psnger>& psnger) {
  isFocusPsnger_ = true;
  focusPsnger_ = psnger;
  isFocus_ = true;
  focusWait_ = 0;
  if (psnger != nullptr) InitFocusSpeed(psnger->crntX_, psnger->crntY_ - psnger->highY_);
}

void GameForm::UpdateFollowing() {
  if (!isFocusPsnger_) return;
  const bool inTown = focusPsnger_ != nullptr && map_ != nullptr &&
                      std::find(map_->psnger_.begin(), map_->psnger_.end(), focusPsnger_) != map_->psnger_.end();
  if (!inTown) {
    // The walker is no longer among the town's walkers.
    FocusReset();
    return;
  }
  // The camera follows the walker's head.
  const int32_t x = focusPsnger_->crntX_, y = focusPsnger_->crntY_ - focusPsnger_->highY_;
  if (focusWait_ > 0) {
    --focusWait_;
    if (focusWait_ == 0) InitFocusSpeed(x, y);
  }
  if (focusWait_ != 0) return;
  if (!isFocus_) InitFocusSpeed(x, y);
  if (Focus(x, y, focusSpeed_)) isFocus_ = false;
}

bool GameForm::ProcessBackKey() {
  // The back key first stops following a walker; otherwise the framework
  // handles it.
  if (isFocusPsnger_ && !isFocus_) {
    FocusReset();
    return true;
  }
  return false;
}

}  // namespace ardel::game
