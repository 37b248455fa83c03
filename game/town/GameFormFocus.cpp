// The camera focus other screens start on the town: a building's focus
// state, or following a walker from the main state with a resident's
// destinations and reach highlighted.
#include <algorithm>

#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Map.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/WalkerFocus.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// The event rows reach the town screen initialised last.
void InviteOnTownScreen(int32_t citizenId) {
  if (GameForm::current_ != nullptr) GameForm::current_->InviteByScript(citizenId);
}
void CameraChipOnTownScreen(int32_t chipModelId) {
  if (GameForm::current_ != nullptr) GameForm::current_->CameraChip(chipModelId);
}
bool CameraHumanEventOnTownScreen(int32_t kind) {
  return GameForm::current_ != nullptr && GameForm::current_->CameraHumanEvent(kind);
}
[[maybe_unused]] const bool kCameraLinked =
    (MapTownServices::invite_ = &InviteOnTownScreen, MapTownServices::cameraChip_ = &CameraChipOnTownScreen,
     MapTownServices::cameraHumanEvent_ = &CameraHumanEventOnTownScreen, true);

bool IsResidentWalker(const Psnger& p) { return p.type_ == CitizenData::TYPE::CITIZEN; }

bool MatchesKind(const Psnger& p, int32_t kind) {
  switch (kind) {
    case 0: {
      if (!IsResidentWalker(p)) return false;
      const auto c = p.citizen_.lock();
      return c && c->HasAura();
    }
    case 1:
      return IsResidentWalker(p) && p.age_ == CitizenData::AGE::BABY;
    case 2:
      return p.category_ == CitizenData::CATEGORY::PRE_CITIZEN && p.viewSatisfactionGauge_;
    case 3:
      return IsResidentWalker(p) && p.isRouteFailed_;
    default:
      return false;
  }
}

}  // namespace

void GameForm::InviteByScript(int32_t citizenId) {
  ChangeState(STATE_INVITE);
  CommonScreenServices::Get()->ChangeToTownForm();
  invitePreCitizen_ = PreCitizen::Get(citizenId);
}

void GameForm::CameraChip(int32_t chipModelId) {
  if (map_ == nullptr) return;
  for (const auto& b : map_->buildingList_) {
    if (!b || !b->modelData_ || b->modelData_->id_ != chipModelId) continue;
    StartFocusBuilding(*b);
    CommonScreenServices::Get()->ChangeToTownForm();
    return;
  }
}

bool GameForm::CameraHumanEvent(int32_t kind) {
  if (map_ == nullptr) return false;
  for (const auto& p : map_->psnger_) {
    if (!p || p->delete_ || !MatchesKind(*p, kind)) continue;
    if (kind == 2) {
      StartFocusPsnger(p);
    } else {
      ChangeState(STATE_FOCUS);
      InitFocusPos(p->crntX_, p->crntY_);
    }
    ResetOffscreen();
    return true;
  }
  return false;
}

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
