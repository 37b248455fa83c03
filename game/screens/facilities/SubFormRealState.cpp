// The real-estate office's fields class (its fields bound to the table)
// and its rules: the backup households gathered once, a chosen household
// handed to the town screen's house-restoring state, and the office's
// building information on the left soft key.
#include "game/screens/facilities/SubFormRealState.h"

#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/main/AppUtil.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/town/GameForm.h"

namespace ardel::game {

// ---- The fields class ----

SubFormRealState::SubFormRealState() : LayoutScreen(layout::kSubFormRealState, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormRealState;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MODEL_SEB_LIST, &Self::modelSebIdList_},
      {MODEL_IMG_LIST, &Self::modelImgIdList_},
      {FAMILY_NAME_LIST, &Self::familyNameList_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {REMAIN, &Self::remainNum_},
      {STOCK_MAX, &Self::stockMax_},
  };
  // Each row gives slot 0's field id, the member array and the step to the next slot's id.
  // SLOT_BASE is 6 and SLOT_FIELDS is 6, so SEB is field 8 for slot 0, 14 for slot 1 and 20 for
  // slot 2, as SlotField computes. A new SLOT_FIELD entry needs a row here too.
  static constexpr FieldRunRow<Self, SLOTS> kSlots[] = {
      {SlotField(0, VIEW), &Self::view_, SLOT_FIELDS},
      {SlotField(0, BABY), &Self::baby_, SLOT_FIELDS},
      {SlotField(0, SEB), &Self::seb_, SLOT_FIELDS},
      {SlotField(0, HEAD), &Self::head_, SLOT_FIELDS},
      {SlotField(0, ARM), &Self::arm_, SLOT_FIELDS},
      {SlotField(0, BODY), &Self::body_, SLOT_FIELDS},
  };
  // clang-format on
  BindFields(*this, kFields);
  BindFields(*this, kSlots);
}

bool SubFormRealState::Update() { return LayoutScreen::Update(); }

// ---- The rules ----

namespace {
const ArenaList<std::shared_ptr<BackupHouse>>& NoHouseholds() {
  // Static because Households() hands out a reference; a local list would be gone by the time the
  // caller read it.
  static const ArenaList<std::shared_ptr<BackupHouse>> none;
  return none;
}
}  // namespace

SubFormRealStateSub::SubFormRealStateSub(std::shared_ptr<MapBuilding> building, std::shared_ptr<Map> map)
    : building_(std::move(building)), map_(std::move(map)) {
  const auto& households = Households();
  const int32_t n = static_cast<int32_t>(households.size());
  modelSebIdList_ = Array<int32_t>(n), modelImgIdList_ = Array<int32_t>(n);
  familyNameList_ = Array<String>(n);
  // Slot first, household second: view_[1][4] belongs to the second resident of the fifth
  // household.
  for (int32_t k = 0; k < SLOTS; ++k) {
    const auto i = static_cast<size_t>(k);
    view_[i] = Array<bool>(n), baby_[i] = Array<bool>(n);
    seb_[i] = Array<int32_t>(n), head_[i] = Array<int32_t>(n), arm_[i] = Array<int32_t>(n);
    body_[i] = Array<int32_t>(n);
  }
  isListZero_ = n == 0;
  for (int32_t i = 0; i < n; ++i) {
    const auto& h = households[static_cast<size_t>(i)];
    // A null household keeps its blank row instead of being skipped, so row i stays entry i of the
    // list, which is how OnSelectedScrollList looks it up.
    if (h == nullptr) continue;
    if (h->modelData_ != nullptr) {
      modelSebIdList_[i] = h->modelData_->GetPrevSebId();
      modelImgIdList_[i] = h->modelData_->GetImageId();
    }
    // The name comes from the first resident alone; if that entry is missing, the row's name is
    // left unset even when others live there.
    if (!h->citizenList_.empty() && h->citizenList_[0] != nullptr) familyNameList_[i] = h->citizenList_[0]->familyName_;
    // Bounded by both limits: five residents fill slots 0 to 2, two residents fill slots 0 and 1
    // and leave slot 2 untouched.
    for (int32_t k = 0; k < SLOTS && k < static_cast<int32_t>(h->citizenList_.size()); ++k)
      if (h->citizenList_[static_cast<size_t>(k)] != nullptr)
        InitCitizen(*h->citizenList_[static_cast<size_t>(k)], i, k);
  }
  stockMax_ = REAL_STATE_STOCK_MAX;
  // Counts list entries, null ones included, so it matches the number of rows.
  remainNum_ = n;
  UpdatePage();
}

// Returns the map's own list, not a copy, so later changes to it show through the reference.
const ArenaList<std::shared_ptr<BackupHouse>>& SubFormRealStateSub::Households() const {
  return map_ != nullptr ? map_->backupHouseList_ : NoHouseholds();
}

// Does no range checks: slot must be below SLOTS and index below the household count the arrays
// were sized with. The constructor's loops ensure both.
void SubFormRealStateSub::InitCitizen(const Citizen& citizen, int32_t index, int32_t slot) {
  const auto k = static_cast<size_t>(slot);
  view_[k][index] = true;
  baby_[k][index] = citizen.IsAge(CitizenData::AGE::BABY);
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  // -1 stands in when the wait motion is missing. A citizen without data still gets a visible
  // slot, with the part images left unset.
  seb_[k][index] = wait != nullptr ? wait->GetSebId(citizen.age_) : -1;
  if (citizen.data_ != nullptr) {
    head_[k][index] = citizen.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, citizen.age_);
    arm_[k][index] = citizen.data_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, citizen.age_);
    body_[k][index] = citizen.data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, citizen.age_);
  }
}

bool SubFormRealStateSub::Update() {
  SubFormRealState::Update();
  return true;
}

// A household chosen: the town screen places its house again. The state
// change clears the town's household, so it comes first.
bool SubFormRealStateSub::OnSelectedScrollList(int32_t id) {
  const auto& households = Households();
  GameForm* town = GameForm::current_;
  if (town != nullptr && id >= 0 && id < static_cast<int32_t>(households.size()) &&
      households[static_cast<size_t>(id)]) {
    // A shared_ptr copy, not a reference into the list, so the household stays alive whatever the
    // calls below do to the list.
    const std::shared_ptr<BackupHouse> chosen = households[static_cast<size_t>(id)];
    town->ChangeState(GameForm::STATE_RESTORE_HOUSE);
    town->bkHouse_ = chosen;
    AppUtil::ChangeCurrentForm(town->shared_from_this());
    // The form change may already have finished this screen; the check avoids popping it twice.
    if (!IsFinished()) Pop(false);
  }
  SubFormRealState::OnSelectedScrollList(id);
  return false;
}

// The details key: the office's building information takes this screen's
// place.
bool SubFormRealStateSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT1 && building_ != nullptr && !IsOpenEffect() && building_->GetChipModel() != nullptr) {
    auto info = SubForm::Create<SubFormBuildingInfoSub>(building_, nullptr);
    // The form has to be created before it can be asked; without a facility it is dropped and this
    // screen stays.
    if (info->HasFacility()) {
      Push(info);
      Pop(false);
    }
  }
  // Reached for every key, including after the screen has been replaced above.
  SubFormRealState::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
