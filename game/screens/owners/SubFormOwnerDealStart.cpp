// The walk to the deal's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealStart.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Plays the walk to the deal, with the resident walking or standing as the timeline raises its
// walk and wait events. The rules' constructor copies the pictures, tint and name into the bound
// fields once; after that the rules change only citizenSebId_, through SetMotion. Update starts
// the drumroll and OnFinish stops it.
SubFormOwnerDealStart::SubFormOwnerDealStart() : LayoutScreen(layout::kSubFormOwnerDealStart, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealStart;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_CITIZEN, &Self::viewCitizen_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_NAME, &Self::citizenName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The walk to the deal's rules.
SubFormOwnerDealStartSub::SubFormOwnerDealStartSub(std::shared_ptr<Citizen> citizen) : citizen_(std::move(citizen)) {
  // The argument has been moved from, so the body reads citizen_. With no resident viewCitizen_ is
  // not set and the other fields keep their defaults.
  if (!citizen_) return;
  viewCitizen_ = true;
  SetMotion(MotionData::ID::WALK);
  if (citizen_->data_) {
    citizen_->data_->GetFigureImgIds(citizen_->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
  }
  citizenTop_ = CitizenData::FigureTint(citizen_->id_, citizen_->age_);
  citizenName_ = Resident::GetName(*citizen_);
}

void SubFormOwnerDealStartSub::SetMotion(int32_t motionId) {
  // The sprite depends on age as well as motion, so it is looked up again at each change.
  if (citizen_) citizenSebId_ = MotionData::GetData(motionId).GetSebId(citizen_->age_);
}

bool SubFormOwnerDealStartSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::SeDrumroll, 0, 20);
  }
  SubFormOwnerDealStart::Update();
  return true;
}

// Without a resident the events change nothing (the guide stands in).
void SubFormOwnerDealStartSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == wait) SetMotion(MotionData::ID::WAIT);
  if (eventId == walk) SetMotion(MotionData::ID::WALK);
}

// The skip counts only while the right caption reads "次へ" (frame 28 on).
bool SubFormOwnerDealStartSub::OnTouch(KeyID keyId) {
  // Before the caption shows, these keys go to the base like others, and its answer is dropped:
  // false is returned whatever it says.
  const bool closes =
      (keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::NEXT;
  if (closes) {
    ScreenHost::PlaySe(AppData::SeClickHigh);
    return true;
  }
  SubFormOwnerDealStart::OnTouch(keyId);
  return false;
}

void SubFormOwnerDealStartSub::OnFinish() {
  // A skip can close the screen while the drumroll still plays, so it is cut here.
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormOwnerDealStart::OnFinish();
}

}  // namespace ardel::game
