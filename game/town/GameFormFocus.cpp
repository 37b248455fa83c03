// The camera focus other screens start on the town: a building's focus
// state, or following a walker from the main state.
#include "game/map/Map.h"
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
  if (psnger->crntPos_ != nullptr) {
    InitFocusChip(psnger->crntPos_->X, psnger->crntPos_->Y);
    keepStateAfterFocus_ = true;
  }
}

}  // namespace ardel::game
