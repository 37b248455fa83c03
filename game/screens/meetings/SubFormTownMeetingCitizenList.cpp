// The town meeting participants' fields class: its fields bound to the
// layout.
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"
#include <algorithm>
#include <string>
#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/state/TownMeeting.h"

namespace ardel::game {

// Fills the parallel arrays behind the participants' list once, when the screen is built. The base
// constructor binds the members to the layout's field ids, the ability arrays as runs of four; the
// Sub constructor then sizes and fills them, with index i meaning the same row in each per-row
// array. Requests decides attendance, proposer and agreement, while abilities are compared here
// with the topic's paramList_.
SubFormTownMeetingCitizenList::SubFormTownMeetingCitizenList() : LayoutScreen(layout::kSubFormTownMeetingCitizenList) {
  using Self = SubFormTownMeetingCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME_LIST, &Self::citizenNameList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_TINT_LIST, &Self::citizenTintList_},
      {IS_EXIST_LIST, &Self::isExistList_},
      {IS_CITIZEN_ABSENCE_LIST, &Self::isCitizenAbsenceList_},
      {IS_CITIZEN_AGREE_LIST, &Self::isCitizenAgreeList_},
      {IS_CITIZEN_LEADER_LIST, &Self::isCitizenLeaderList_},
      {VIEW_AURA_LIST, &Self::viewAuraList_},
      {IS_BORDER_LINE_LIST, &Self::isBorderLineList_},
      {DEBUG_TEXT_LIST, &Self::debugTextList_},
      {IS_PARAM_ACTIVE_LIST, &Self::isParamActiveList_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {AGREE_NUM, &Self::agreeNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, 4> kRuns[] = {
      {PARAM1_AGREE, &Self::citizenParamAgreeList_},
      {VIEW_PARAM1, &Self::viewParamValueList_},
      {PARAM1_VALUE, &Self::paramValueList_},
  };
  // clang-format on
  BindFields(*this, kRuns);
}

// The town meeting participants' rules.
SubFormTownMeetingCitizenListSub::SubFormTownMeetingCitizenListSub(
    const std::shared_ptr<TownMeeting>& townMeeting, const std::vector<std::shared_ptr<Citizen>>& citizenList) {
  // Null entries are dropped, so row i follows citizens_ and not the list passed in, and the row
  // loop can dereference each entry.
  for (const auto& c : citizenList)
    if (c) citizens_.push_back(c);
  const TownMeetingData* d = townMeeting ? townMeeting->data_.get() : nullptr;
  // A missing topic or a negative count becomes 0, which gives no placeholder rows and no line.
  needCitizenNum_ = d ? std::max(d->needCitizenNum_, 0) : 0;
  const int32_t listed = static_cast<int32_t>(citizens_.size());
  // With 3 listed and 5 needed there are 5 rows, and rows 3 and 4 keep isExistList_ false as
  // placeholders; with 8 listed and 5 needed there are 8 rows and no placeholder.
  const int32_t n = std::max(listed, needCitizenNum_);
  int32_t need[4] = {0, 0, 0, 0};
  isParamActiveList_ = Array<bool>(4);
  for (int32_t k = 0; k < 4; ++k) {
    // A null or short paramList_ reads as 0, and 0 means the topic does not need that ability.
    need[k] = d && !d->paramList_.IsNull() && k < d->paramList_.Length() ? d->paramList_[k] : 0;
    isParamActiveList_[k] = need[k] != 0;
  }
  citizenNameList_ = Array<String>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenTintList_ = Array<int32_t>(n);
  isExistList_ = Array<bool>(n);
  isCitizenAbsenceList_ = Array<bool>(n);
  isCitizenAgreeList_ = Array<bool>(n);
  isCitizenLeaderList_ = Array<bool>(n);
  viewAuraList_ = Array<bool>(n);
  for (int32_t k = 0; k < 4; ++k) {
    citizenParamAgreeList_[k] = Array<bool>(n);
    viewParamValueList_[k] = Array<bool>(n);
    paramValueList_[k] = Array<int32_t>(n);
    paramNumImgIdList_[k] = Array<int32_t>(n);
  }
  isBorderLineList_ = Array<bool>(n);
  debugTextList_ = Array<String>(n);
  // The row at the needed count carries the line while the list falls short.
  if (listed < needCitizenNum_ && needCitizenNum_ > 0) isBorderLineList_[needCitizenNum_ - 1] = true;
  agreeNum_ = 0;
  for (int32_t i = 0; i < listed; ++i) {
    const Citizen& c = *citizens_[static_cast<size_t>(i)];
    isExistList_[i] = true;
    citizenNameList_[i] = Resident::GetName(c);
    citizenHeadImgIdList_[i] = c.data_ ? c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_) : -1;
    citizenTintList_[i] = CitizenData::FigureTint(c.id_, c.age_);
    const bool absent = !Requests::IsPossibleJoinTownMeeting(c);
    isCitizenAbsenceList_[i] = absent;
    const bool leader = townMeeting && Requests::IsRequestTownMeeting(c, *townMeeting);
    isCitizenLeaderList_[i] = leader;
    viewAuraList_[i] = !absent && c.HasAura();
    // An absent resident never counts as agreeing, so agreeNum_ covers only those able to take
    // part.
    isCitizenAgreeList_[i] = !absent && townMeeting && Requests::IsTownMeetingAgree(c, *townMeeting);
    if (isCitizenAgreeList_[i]) ++agreeNum_;
    // The proposer's row skips the abilities because its tag takes the place of those columns.
    for (int32_t k = 0; k < 4 && !leader; ++k) {
      if (need[k] == 0) continue;
      const CitizenParam* p = c.GetParam(k);
      const int32_t v = p ? p->value_ : 0;
      // Meeting the need exactly is enough: for a need of 30, a value of 30 sets the mark and 29
      // is shown as a number. Each needed ability sets one of the two flags, so mark and number
      // never share a cell.
      if (v < need[k]) {
        viewParamValueList_[k][i] = true;
        paramValueList_[k][i] = v;
        paramNumImgIdList_[k][i] = 12;
      } else {
        citizenParamAgreeList_[k][i] = true;
      }
    }
    const int32_t rate = d ? Requests::GetTownMeetingAgreeRate(c, *d) : 0;
    debugTextList_[i] = String(String::FromUtf8("[debug]" + std::to_string(rate) + "%").OrEmpty());
  }
}

// Nothing here works the rows out again, so a resident who changes while the screen is open keeps
// the row made at construction. The result is true whatever the base returns.
bool SubFormTownMeetingCitizenListSub::Update() {
  // The debug overlay is never on in this build.
  viewDebugText_ = false;
  SubFormTownMeetingCitizenList::Update();
  return true;
}

}  // namespace ardel::game
