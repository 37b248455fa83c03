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

SubFormAllCitizenRequestList::SubFormAllCitizenRequestList(SOFT leftSoft)
    : LayoutScreen(layout::kSubFormAllCitizenRequestList, SOFT::MODORU, leftSoft) {
  Bind(CITIZEN_NAME_LIST, citizenNameList_);
  Bind(CITIZEN_HEAD_IMG_ID_LIST, citizenHeadImgIdList_);
  Bind(CITIZEN_ARM_IMG_ID_LIST, citizenArmImgIdList_);
  Bind(CITIZEN_BODY_IMG_ID_LIST, citizenBodyImgIdList_);
  Bind(CITIZEN_REQUEST_TEXT_LIST, citizenRequestTextList_);
  Bind(VIEW_REQUEST_COST_LIST, viewRequestCostList_);
  Bind(REQUEST_COST_LIST, requestCostList_);
  Bind(REQUEST_COST_COLOR_LIST, requestCostColorList_);
  Bind(IS_PROPOSE_LIST, isProposeList_);
  Bind(IS_RECRUIT_LIST, isRecruitList_);
  Bind(IS_TOWN_MEETING_LIST, isTownMeetingList_);
  Bind(IS_CONTEST_LIST, isContestList_);
  Bind(IS_GRAY_OUT_LIST, isGrayOutList_);
  Bind(FRIEND_NAME_LIST, friendNameList_);
  Bind(FRIEND_HEAD_IMG_ID_LIST, friendHeadImgIdList_);
  Bind(FRIEND_GAUGE_PERCENT_LIST, friendGaugePercentList_);
  Bind(RECRUIT_RESULT_TEXT_LIST, recruitResultTextList_);
  Bind(TOWN_MEETING_RESULT_TEXT_LIST, townMeetingResultTextList_);
  Bind(CONTEST_RANK_FRAME_LIST, contestRankFrameList_);
  Bind(CONTEST_PARAM_ICON_FRAME_LIST1, contestParamIconFrameList1_);
  Bind(CONTEST_MARK_ICON_FRAME_LIST1, contestMarkIconFrameList1_);
  Bind(CONTEST_PARAM_ICON_FRAME_LIST2, contestParamIconFrameList2_);
  Bind(CONTEST_MARK_ICON_FRAME_LIST2, contestMarkIconFrameList2_);
  Bind(VIEW_TAB_NUM_LIST, viewTabNumList_);
  Bind(TAB_NUM_LIST, tabNumList_);
  Bind(IS_SELECT_TAB_LIST, isSelectTabList_);
  Bind(TAB_NAMES, tabNames_);
  Bind(IS_LIST_ZERO, isListZero_);
}

void SubFormAllCitizenRequestList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  const bool empty = citizenNameList_.IsNull() || citizenNameList_.Length() == 0;
  // A tab without rows leaves the key focus on the tab strip.
  if (empty) list.SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::TAB);
  list.SetEnableScrollBar(!empty && citizenNameList_.Length() > SHOWN);
}

SubFormAllCitizenRequestListSub::SubFormAllCitizenRequestListSub(PAGE page, std::vector<int64_t> buildingArgs)
    : SubFormAllCitizenRequestList(page == PAGE::POST ? SOFT::DETAILS : SOFT::NONE),
      page_(page),
      buildingArgs_(std::move(buildingArgs)) {
  fontSize_ = stage::util::Language::GetLanguage() == stage::util::Languages::Russian ? 6 : 7;
  InitAllCitizenRequestList();
}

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

void SubFormAllCitizenRequestListSub::InitAllCitizenRequestList() {
  allCitizenRequestList_ = Requests::GetAllRequestList();
  for (int32_t t = 0; t < MAX; ++t) {
    auto& pairs = citizenRequestList_[t];
    pairs.clear();
    for (const auto& p : allCitizenRequestList_)
      if (p.first && p.second.type_ == TypeOfTab(t)) pairs.push_back(p);
    tabNumList_[t] = static_cast<int32_t>(pairs.size());
    viewTabNumList_[t] = !pairs.empty();
    isSelectTabList_[t] = t == tab_;
  }
  const auto& rows = citizenRequestList_[std::clamp(tab_, 0, MAX - 1)];
  const auto n = static_cast<int32_t>(rows.size());
  isListZero_ = n == 0;
  citizenNameList_ = Array<String>(n), citizenRequestTextList_ = Array<String>(n);
  requestCostList_ = Array<String>(n), friendNameList_ = Array<String>(n);
  recruitResultTextList_ = Array<String>(n), townMeetingResultTextList_ = Array<String>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenArmImgIdList_ = Array<int32_t>(n);
  citizenBodyImgIdList_ = Array<int32_t>(n), requestCostColorList_ = Array<int32_t>(n);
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
    if (c.data_) {
      citizenHeadImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_);
      citizenArmImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, c.age_);
      citizenBodyImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, c.age_);
    }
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
    isUpdate_ = false;
    UpdatePage();
  }
  SubFormAllCitizenRequestList::Draw(g);
}

void SubFormAllCitizenRequestListSub::OnSelectedTab0(int32_t tab) {
  SubFormAllCitizenRequestList::OnSelectedTab0(tab);
  tab_ = std::clamp(tab, 0, MAX - 1);
  UpdatePage();
}

bool SubFormAllCitizenRequestListSub::OnSelectedScrollList(int32_t id) {
  SubFormEx::OnSelectedScrollList(id);
  const auto& rows = citizenRequestList_[std::clamp(tab_, 0, MAX - 1)];
  if (id < 0 || id >= static_cast<int32_t>(rows.size())) return false;
  const Pair pair = rows[static_cast<size_t>(id)];
  std::weak_ptr<SubFormAllCitizenRequestListSub> self =
      std::static_pointer_cast<SubFormAllCitizenRequestListSub>(shared_from_this());
  Requests::ExecuteRequest(*pair.first, pair.second, this, [self] {
    if (auto screen = self.lock()) screen->UpdatePage();
  });
  return false;
}

bool SubFormAllCitizenRequestListSub::OnTouch(KeyID keyId) {
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::DETAILS && page_ == PAGE::POST) {
    // The mail box's information screen takes this one's place.
    const ScreenRequest request = BuildingInfoScreen(buildingArgs_);
    if (const ScreenRegistry::Maker maker = ScreenRegistry::Find(request.name)) {
      if (auto form = maker(request)) {
        ScreenHost::PlaySe(AppData::SeClickAndOpen);
        CommonScreenServices::Get()->PushAbove(*this, form);
        Pop(false);
      }
    }
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
