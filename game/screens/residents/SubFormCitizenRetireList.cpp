// The retired residents list: its fields, the residents ordered by
// happiness with each one's verdict (comment and trophy) and, on the
// year's list, the BEST marks against each kind's stored best trophy.
#include "game/screens/residents/SubFormCitizenRetireList.h"

#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Ties each field id used by the layout to a member. The arrays are still empty here; the derived
// constructor fills them afterwards.
SubFormCitizenRetireList::SubFormCitizenRetireList()
    : LayoutScreen(layout::kSubFormCitizenRetireList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCitizenRetireList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME_LIST, &Self::citizenNameList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_TINT_LIST, &Self::citizenTintList_},
      {CITIZEN_TEXT_LIST, &Self::citizenTextList_},
      {TROPHY_FRAME_LIST, &Self::trophyFrameList_},
      {VIEW_TROPHY_LIST, &Self::viewTrophyList_},
      {CITIZEN_HAPPINESS_LIST, &Self::citizenHappinessList_},
      {HAPPINESS_PERCENT_LIST, &Self::happinessPercentList_},
      {IS_HAPPINESS_MAX_LIST, &Self::isHappinessMaxList_},
      {CITIZEN_LEVEL_LIST, &Self::citizenLevelList_},
      {IS_HAPPINESS_BEST, &Self::isHappinesBest_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The order matters: drop nulls, sort, then fill the arrays, so that index i means the same
// resident in citizenList_ and in every array.
SubFormCitizenRetireListSub::SubFormCitizenRetireListSub(Citizens citizenList, bool viewBest)
    : citizenList_(std::move(citizenList)) {
  // The sort and the loop below dereference each entry, so nulls must go first.
  citizenList_.erase(std::remove(citizenList_.begin(), citizenList_.end(), nullptr), citizenList_.end());
  // The happiest first; equal happiness keeps the given order.
  std::stable_sort(citizenList_.begin(), citizenList_.end(),
                   [](const auto& a, const auto& b) { return a->happiness_ > b->happiness_; });
  // Taken after the removal; an empty list gives arrays of length zero and no rows.
  const auto n = static_cast<int32_t>(citizenList_.size());
  citizenNameList_ = Array<String>(n), citizenTextList_ = Array<String>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenTintList_ = Array<int32_t>(n), trophyFrameList_ = Array<int32_t>(n);
  citizenHappinessList_ = Array<int32_t>(n), citizenLevelList_ = Array<int32_t>(n);
  citizenHappinessGaugeList_ = Array<float>(n), happinessPercentList_ = Array<int32_t>(n);
  // A row left early by a continue below keeps its initial flags, so the code relies on Array
  // starting them as false.
  isHappinessMaxList_ = Array<bool>(n), isHappinesBest_ = Array<bool>(n), viewTrophyList_ = Array<bool>(n);
  const Data& data = Data::GetInstance();
  for (int32_t i = 0; i < n; ++i) {
    const Citizen& c = *citizenList_[static_cast<size_t>(i)];
    citizenNameList_[i] = Resident::GetName(c);
    // A resident without kind data gets -1 as head image.
    citizenHeadImgIdList_[i] = c.data_ ? c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_) : -1;
    citizenTintList_[i] = CitizenData::FigureTint(c.id_, c.age_);
    const int32_t max = Resident::GetHappinessMax(c);
    citizenHappinessList_[i] = c.happiness_;
    // A maximum of zero would divide by zero, so it gives an empty gauge. Happiness 45 of 60 gives
    // 0.75; anything above the maximum is held at 1.
    citizenHappinessGaugeList_[i] = max > 0 ? std::clamp(static_cast<float>(c.happiness_) / max, 0.0f, 1.0f) : 0.0f;
    // The cast cuts the fraction: 199 of 200 is 99.5 and becomes 99, so a gauge just short of full
    // does not read 100.
    happinessPercentList_[i] = static_cast<int32_t>(citizenHappinessGaugeList_[i] * 100.0f);
    isHappinessMaxList_[i] = max > 0 && c.happiness_ >= max;
    citizenLevelList_[i] = c.GetLevel();
    // The verdict; a table without it leaves the row without comment and trophy.
    const CitizenResultData* result = data.citizenResultData().Find(CitizenResultData::GetIndex(c.happiness_, max));
    if (!result) continue;
    citizenTextList_[i] = result->text_;
    const TrophyData* trophy = data.trophyData().Find(result->trophyId_);
    viewTrophyList_[i] = trophy != nullptr;
    trophyFrameList_[i] = trophy ? trophy->iconFrame_ : 0;
    // BEST compares within one kind, so a resident without kind data cannot have it.
    if (!viewBest || !c.data_) continue;
    for (const auto& p : AppData::GetInstance().preCitizenList_) {
      if (!p || !p->data_ || p->data_->id_ != c.data_->id_) continue;
      // Trophy ids serve as ranks: a stored 2 against a new 3 marks the row, 3 against 3 does not.
      // A kind with no stored entry or trophy gets no mark.
      isHappinesBest_[i] = p->trophyData_ && p->trophyData_->id_ < result->trophyId_;
      // Only the first stored entry of the kind counts.
      break;
    }
  }
}

}  // namespace ardel::game
