// All residents' requests: its fields bound, the town's requests sorted
// into the four tabs, a chosen row answered by the request's own screen,
// and the rows gathered again whenever the screen is on top again.
#include "game/screens/requests/SubFormAllCitizenRequestList.h"

#include <algorithm>

#include "framework/text/Language.h"
#include "game/data/CitizenTables.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/requests/RequestRow.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

// Ties each layout field id to the member that holds its data. A new field needs a row here and,
// if it is a per-row list, an allocation in InitAllCitizenRequestList. The second soft label is
// fixed; subclasses choose the left one.
SubFormAllCitizenRequestList::SubFormAllCitizenRequestList(SOFT leftSoft)
    : LayoutScreen(layout::kSubFormAllCitizenRequestList, SOFT::MODORU, leftSoft) {
  using Self = SubFormAllCitizenRequestList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME_LIST, &Self::citizenNameList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {CITIZEN_TOP_LIST, &Self::citizenTopList_},
      {CITIZEN_REQUEST_TEXT_LIST, &Self::citizenRequestTextList_},
      {VIEW_REQUEST_COST_LIST, &Self::viewRequestCostList_},
      {REQUEST_COST_LIST, &Self::requestCostList_},
      {REQUEST_COST_COLOR_LIST, &Self::requestCostColorList_},
      {IS_PROPOSE_LIST, &Self::isProposeList_},
      {IS_RECRUIT_LIST, &Self::isRecruitList_},
      {IS_TOWN_MEETING_LIST, &Self::isTownMeetingList_},
      {IS_CONTEST_LIST, &Self::isContestList_},
      {IS_GRAY_OUT_LIST, &Self::isGrayOutList_},
      {FRIEND_NAME_LIST, &Self::friendNameList_},
      {FRIEND_HEAD_IMG_ID_LIST, &Self::friendHeadImgIdList_},
      {FRIEND_GAUGE_PERCENT_LIST, &Self::friendGaugePercentList_},
      {RECRUIT_RESULT_TEXT_LIST, &Self::recruitResultTextList_},
      {TOWN_MEETING_RESULT_TEXT_LIST, &Self::townMeetingResultTextList_},
      {CONTEST_RANK_FRAME_LIST, &Self::contestRankFrameList_},
      {CONTEST_PARAM_ICON_FRAME_LIST1, &Self::contestParamIconFrameList1_},
      {CONTEST_MARK_ICON_FRAME_LIST1, &Self::contestMarkIconFrameList1_},
      {CONTEST_PARAM_ICON_FRAME_LIST2, &Self::contestParamIconFrameList2_},
      {CONTEST_MARK_ICON_FRAME_LIST2, &Self::contestMarkIconFrameList2_},
      {VIEW_TAB_NUM_LIST, &Self::viewTabNumList_},
      {TAB_NUM_LIST, &Self::tabNumList_},
      {IS_SELECT_TAB_LIST, &Self::isSelectTabList_},
      {TAB_NAMES, &Self::tabNames_},
      {IS_LIST_ZERO, &Self::isListZero_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormAllCitizenRequestList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The list may be null as well as empty, so the null test has to come before Length().
  const bool empty = citizenNameList_.IsNull() || citizenNameList_.Length() == 0;
  // A tab without rows leaves the key focus on the tab strip.
  if (empty) list.SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::TAB);
  // Exactly SHOWN rows fit without a scroll bar; it takes one more to enable it.
  list.SetEnableScrollBar(!empty && citizenNameList_.Length() > SHOWN);
}

// The left label has to be chosen in the base initialiser, before page_ is set, hence the test on
// the parameter. Only the post page offers the details key, and buildingArgs is what that key
// later passes to the building's screen.
SubFormAllCitizenRequestListSub::SubFormAllCitizenRequestListSub(PAGE page, std::vector<int64_t> buildingArgs)
    : SubFormAllCitizenRequestList(page == PAGE::POST ? SOFT::DETAILS : SOFT::NONE),
      page_(page),
      buildingArgs_(std::move(buildingArgs)) {
  fontSize_ = stage::util::Language::GetLanguage() == stage::util::Languages::Russian ? 6 : 7;
  InitAllCitizenRequestList();
}

// The confession tab is the default, so an index outside the named tabs also maps to PROPOSE.
int32_t SubFormAllCitizenRequestListSub::TypeOfTab(int32_t tab) {
  switch (tab) {
    case RECRUIT:
      return CitizenRequest::TYPE::RECRUIT;
    case CONTEST:
      return CitizenRequest::TYPE::CONTEST;
    case TOWN_MEETING:
      return CitizenRequest::TYPE::TOWN_MEETING;
    default:
      return CitizenRequest::TYPE::PROPOSE;
  }
}

// Gathers the whole town's requests once and splits them by type. All tabs get their counts, but
// row data is built just for the open tab. For example, with three confessions and one job
// request, the tab numbers are 3 and 1, and on the job tab every list has length 1. It can be
// called again at will, since it replaces what the previous call left.
void SubFormAllCitizenRequestListSub::InitAllCitizenRequestList() {
  allCitizenRequestList_ = Requests::GetAllRequestList();
  for (int32_t t = 0; t < MAX; ++t) {
    auto& pairs = citizenRequestList_[t];
    pairs.clear();
    // Pairs without a resident are left out here, which is what allows the row loop to dereference
    // first without a test. They are missing from the tab's count as well.
    for (const auto& p : allCitizenRequestList_)
      if (p.first && p.second.type_ == TypeOfTab(t)) pairs.push_back(p);
    tabNumList_[t] = static_cast<int32_t>(pairs.size());
    viewTabNumList_[t] = !pairs.empty();
    isSelectTabList_[t] = t == tab_;
  }
  // tab_ is clamped before it is used as an index into the four lists.
  const auto& rows = citizenRequestList_[std::clamp(tab_, 0, MAX - 1)];
  const auto n = static_cast<int32_t>(rows.size());
  isListZero_ = n == 0;
  // Every list gets the same length n, and index i means the same resident's row in all of them. A
  // list left out here would keep the length of the previous gathering and be indexed wrongly
  // below.
  citizenNameList_ = Array<String>(n), citizenRequestTextList_ = Array<String>(n);
  requestCostList_ = Array<String>(n), friendNameList_ = Array<String>(n);
  recruitResultTextList_ = Array<String>(n), townMeetingResultTextList_ = Array<String>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenArmImgIdList_ = Array<int32_t>(n);
  citizenBodyImgIdList_ = Array<int32_t>(n), requestCostColorList_ = Array<int32_t>(n);
  citizenTopList_ = Array<int32_t>(n);
  friendHeadImgIdList_ = Array<int32_t>(n), friendGaugePercentList_ = Array<int32_t>(n);
  contestRankFrameList_ = Array<int32_t>(n);
  contestParamIconFrameList1_ = Array<int32_t>(n), contestMarkIconFrameList1_ = Array<int32_t>(n);
  contestParamIconFrameList2_ = Array<int32_t>(n), contestMarkIconFrameList2_ = Array<int32_t>(n);
  viewRequestCostList_ = Array<bool>(n), isProposeList_ = Array<bool>(n), isRecruitList_ = Array<bool>(n);
  isTownMeetingList_ = Array<bool>(n), isContestList_ = Array<bool>(n), isGrayOutList_ = Array<bool>(n);
  friendGaugeValueList_ = Array<float>(n);
  for (int32_t i = 0; i < n; ++i) {
    Citizen& c = *rows[static_cast<size_t>(i)].first;
    const CitizenRequest& q = rows[static_cast<size_t>(i)].second;
    citizenNameList_[i] = Resident::GetName(c);
    // A resident without data keeps the image and tint entries as the fresh arrays hold them.
    if (c.data_) {
      citizenHeadImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_);
      citizenArmImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, c.age_);
      citizenBodyImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, c.age_);
      citizenTopList_[i] = CitizenData::FigureTint(c.id_, c.age_);
    }
    // The kind-specific parts come from the shared gatherer; the lists below only spread one
    // RequestRow over the columns.
    const RequestRow row = GatherRequestRow(c, q);
    citizenRequestTextList_[i] = row.text;
    viewRequestCostList_[i] = row.viewCost;
    requestCostList_[i] = row.cost;
    requestCostColorList_[i] = row.costColor;
    // A confession request always has a candidate here.
    isProposeList_[i] = q.type_ == CitizenRequest::TYPE::PROPOSE;
    isRecruitList_[i] = row.recruit;
    isTownMeetingList_[i] = row.townMeeting;
    isContestList_[i] = row.contest;
    isGrayOutList_[i] = row.grayOut;
    friendNameList_[i] = row.friendName;
    friendHeadImgIdList_[i] = row.friendHeadImgId;
    friendGaugeValueList_[i] = row.friendGaugeValue;
    // The layout takes whole percent: 0.75 becomes 75, and values outside 0 to 100 are cut to the
    // nearest end.
    friendGaugePercentList_[i] = std::clamp(static_cast<int32_t>(row.friendGaugeValue * 100.0f), 0, 100);
    recruitResultTextList_[i] = row.recruitResultText;
    townMeetingResultTextList_[i] = row.townMeetingResultText;
    contestRankFrameList_[i] = row.contestRankFrame;
    contestParamIconFrameList1_[i] = row.contestIconFrame0;
    contestMarkIconFrameList1_[i] = row.contestMarkIconFrame0;
    contestParamIconFrameList2_[i] = row.contestIconFrame1;
    contestMarkIconFrameList2_[i] = row.contestMarkIconFrame1;
  }
}

// The rows are gathered first, because setting up the list relies on their number, as
// OnCreateScrollList does for the scroll bar and the key focus.
void SubFormAllCitizenRequestListSub::UpdatePage() {
  InitAllCitizenRequestList();
  InitScrollList(-1, -1, -1);
}

void SubFormAllCitizenRequestListSub::Draw(Graphics& g) {
  // Covered: nothing drawn, and the first frame on top again gathers anew
  // (answers given above and changes made elsewhere show at once).
  if (!IsTopForm()) {
    isUpdate_ = true;
    return;
  }
  if (isUpdate_) {
    // The flag is cleared so that the screen gathers once per return to the top and not on every
    // frame.
    isUpdate_ = false;
    UpdatePage();
  }
  SubFormAllCitizenRequestList::Draw(g);
}

// Changing the tab gathers everything anew, so the numbers on the other tabs are refreshed along
// with the rows. tab_ must be set before UpdatePage, which reads it to pick the rows.
void SubFormAllCitizenRequestListSub::OnSelectedTab0(int32_t tab) {
  SubFormAllCitizenRequestList::OnSelectedTab0(tab);
  tab_ = std::clamp(tab, 0, MAX - 1);
  UpdatePage();
}

bool SubFormAllCitizenRequestListSub::OnSelectedScrollList(int32_t id) {
  SubFormEx::OnSelectedScrollList(id);
  const auto& rows = citizenRequestList_[std::clamp(tab_, 0, MAX - 1)];
  // Also turns away a choice made on an empty tab, where no id is valid.
  if (id < 0 || id >= static_cast<int32_t>(rows.size())) return false;
  // A copy, not a reference: the callback below may run UpdatePage, which clears and refills this
  // list, and a reference into it would then dangle.
  const Pair pair = rows[static_cast<size_t>(id)];
  // The callback may run after this screen has closed, so it holds a weak reference and does
  // nothing once the screen is gone. A shared one would keep the screen alive for as long as the
  // callback exists. shared_from_this also requires the screen to be owned by a shared_ptr.
  std::weak_ptr<SubFormAllCitizenRequestListSub> self =
      std::static_pointer_cast<SubFormAllCitizenRequestListSub>(shared_from_this());
  Requests::ExecuteRequest(*pair.first, pair.second, this, [self] {
    if (auto screen = self.lock()) screen->UpdatePage();
  });
  return false;
}

bool SubFormAllCitizenRequestListSub::OnTouch(KeyID keyId) {
  // SOFT::MAX in softId1_ means that no label has been set over the default, so the default one
  // counts.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::DETAILS && page_ == PAGE::POST) {
    // The mail box's information screen takes this one's place.
    if (auto form = ScreenRegistry::Make(BuildingInfoScreen(buildingArgs_))) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      // The new form is placed relative to this screen, so it is pushed before this one is popped.
      CommonScreenServices::Get()->PushAbove(*this, form);
      Pop(false);
    }
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
