// The camera focus other screens start on the town: a building's focus
// state, or following a walker from the main state with a resident's
// destinations and reach highlighted.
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
  if (psnger->crntPos_ != nullptr) {
    InitFocusChip(psnger->crntPos_->X, psnger->crntPos_->Y);
    keepStateAfterFocus_ = true;
  }
}

}  // namespace ardel::game
