// One resident's requests: the page's resident gathered into the window
// (figure, name, balloon) and its requests into rows by the request lists'
// shared row rules; a chosen row answered by the request's own screen,
// after which the list closes and reports; the details button leads to the
// resident's information screen.
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SidePaging.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "framework/text/Language.h"
#include "game/data/CitizenTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/requests/RequestRow.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

// The table ties each field id of the layout to a member, so the code below only fills members and
// never touches a row. The gauge's image and raw value are not bound; the layout gets the
// percentage. DETAILS is the default left key that OnTouch tests for.
SubFormCitizenRequestList::SubFormCitizenRequestList()
    : LayoutScreen(layout::kSubFormCitizenRequestList, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormCitizenRequestList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::windowTitle_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {IS_BABY, &Self::isBaby_},
      {IS_NOT_BABY, &Self::isNotBaby_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {IS_ASKING, &Self::isAsking_},
      {REQUEST_TEXT_LIST, &Self::requestTextList_},
      {VIEW_REQUEST_COST_LIST, &Self::viewRequestCostList_},
      {REQUEST_COST_LIST, &Self::requestCostList_},
      {REQUEST_COST_COLOR_LIST, &Self::requestCostColorList_},
      {VIEW_PROPOSE_LIST, &Self::viewProposeList_},
      {VIEW_RECRUIT_LIST, &Self::viewRecruitList_},
      {VIEW_TOWN_MEETING_LIST, &Self::viewTownMeetingList_},
      {VIEW_CONTEST_LIST, &Self::viewContestList_},
      {IS_GRAY_OUT_LIST, &Self::isGrayOutList_},
      {FRIEND_NAME, &Self::friendName_},
      {FRIEND_HEAD, &Self::friendHeadImgId_},
      {FRIEND_GAUGE_PERCENT, &Self::friendGaugePercent_},
      {RECRUIT_RESULT_TEXT, &Self::recruitResultText_},
      {TOWN_MEETING_RESULT_TEXT, &Self::townMeetingResultText_},
      {CONTEST_RANK_FRAME, &Self::contestRankFrame_},
      {CONTEST_ICON_FRAME0, &Self::contestIconFrame0_},
      {CONTEST_ICON_FRAME1, &Self::contestIconFrame1_},
      {CONTEST_MARK_ICON_FRAME0, &Self::contestMarkIconFrame0_},
      {CONTEST_MARK_ICON_FRAME1, &Self::contestMarkIconFrame1_},
      {VIEW_ITEM_BTN, &Self::viewItemBtn_},
      {ITEM_NUM, &Self::itemNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The index is ignored, so any list made for this screen gets the same rule.
void SubFormCitizenRequestList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The array is null until InitRequestList has run once, and a null array counts as no rows.
  const int32_t rows = requestTextList_.IsNull() ? 0 : requestTextList_.Length();
  // Exactly SHOWN rows still fit, so the bar comes with the next one.
  list.SetEnableScrollBar(rows > SHOWN);
}

// The order matters: InitRequestList comes last because it reads the page number, the page count
// and the item list set before it.
SubFormCitizenRequestListSub::SubFormCitizenRequestListSub(std::vector<std::shared_ptr<Citizen>> citizenList,
                                                           std::shared_ptr<Citizen> citizen, callback cb)
    : callback_(std::move(cb)), citizenList_(std::move(citizenList)) {
  // Nulls go first, so pages count real residents only and a null `citizen` cannot be found in the
  // list.
  std::erase(citizenList_, nullptr);
  // This compares pointers, not ids: another object for the same resident would not match.
  auto at = std::find(citizenList_.begin(), citizenList_.end(), citizen);
  // A resident missing from the list is put in front and becomes page 0. Inserting invalidates the
  // old iterators, hence the new value for `at`.
  if (at == citizenList_.end() && citizen) at = citizenList_.insert(citizenList_.begin(), citizen);
  // The end is reached here only with a null `citizen`; the first page is shown then. The third of
  // five residents gives page 2, titled 3 / 5.
  pageNum_ = at == citizenList_.end() ? 0 : static_cast<int32_t>(at - citizenList_.begin());
  maxPage_ = static_cast<int32_t>(citizenList_.size());
  isDispPageNumber_ = maxPage_ > 1;
  fontSize_ = stage::util::Language::GetLanguage() == stage::util::Languages::Russian ? 6 : 7;
  itemList_ = SubFormItemListSub::ResidentItems();
  InitRequestList();
}

// The pointer is borrowed from citizenList_, and is null when the list is empty. Callers must test
// it.
Citizen* SubFormCitizenRequestListSub::Current() const {
  return pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(citizenList_.size())
             ? citizenList_[static_cast<size_t>(pageNum_)].get()
             : nullptr;
}

// Runs at construction and again on every UpdatePage, so it must rebuild each value that depends
// on the page. Without a resident the name and figure keep their last values, but the rows become
// empty.
void SubFormCitizenRequestListSub::InitRequestList() {
  String title = LT(u"住民からの相談");
  if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == windowTitle_)) windowTitle_ = title;
  Citizen* r = Current();
  requestList_.clear();
  if (r) {
    citizenName_ = Resident::GetName(*r);
    isBaby_ = r->age_ == CitizenData::AGE::BABY;
    if (r->data_) {
      r->data_->GetFigureImgIds(r->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
      citizenTop_ = CitizenData::FigureTint(r->id_, r->age_);
    }
    requestList_ = Requests::GetRequestList(*r);
  }
  viewItemBtn_ = r && CitizenData::IsPossibleUseItem(r->age_);
  // Counts the kinds of item held, not the pieces: three of one item and one of another give 2.
  itemNum_ = static_cast<int32_t>(
      std::count_if(itemList_.begin(), itemList_.end(), [](const auto& item) { return item && item->haveNum_ > 0; }));
  isNotBaby_ = !isBaby_;
  const auto n = static_cast<int32_t>(requestList_.size());
  isListZero_ = n == 0;
  isAsking_ = !isListZero_ && !isBaby_;
  // All row arrays get the same length and order as requestList_, because the row id chosen in the
  // list is used as an index into it.
  requestTextList_ = Array<String>(n), requestCostList_ = Array<String>(n);
  viewRequestCostList_ = Array<bool>(n), viewProposeList_ = Array<bool>(n), viewRecruitList_ = Array<bool>(n);
  viewTownMeetingList_ = Array<bool>(n), viewContestList_ = Array<bool>(n), isGrayOutList_ = Array<bool>(n);
  requestCostColorList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    // `r` is not null here: without a resident n is 0 and the loop does not run.
    const RequestRow row = GatherRequestRow(*r, requestList_[static_cast<size_t>(i)]);
    requestTextList_[i] = row.text;
    viewRequestCostList_[i] = row.viewCost;
    requestCostList_[i] = row.cost;
    requestCostColorList_[i] = row.costColor;
    viewProposeList_[i] = row.propose;
    viewRecruitList_[i] = row.recruit;
    viewTownMeetingList_[i] = row.townMeeting;
    viewContestList_[i] = row.contest;
    isGrayOutList_[i] = row.grayOut;
    // The kind's block values; a confession without a candidate keeps the
    // previous candidate's.
    if (row.hasCandidate) {
      // These are single members, not one per row, so with several such rows the last one's values
      // are shown in all. The same holds for the recruit, meeting and contest values below.
      friendName_ = row.friendName;
      friendHeadImgId_ = row.friendHeadImgId;
      friendGaugeImgId_ = row.friendGaugeImgId;
      friendGaugeValue_ = row.friendGaugeValue;
      // The cast drops the fraction, so 0.456 shows as 45; the clamp keeps the gauge within 0 to
      // 100.
      friendGaugePercent_ = std::clamp(static_cast<int32_t>(row.friendGaugeValue * 100.0f), 0, 100);
    }
    if (row.recruit) recruitResultText_ = row.recruitResultText;
    if (row.townMeeting) townMeetingResultText_ = row.townMeetingResultText;
    if (row.contest) {
      contestRankFrame_ = row.contestRankFrame;
      contestIconFrame0_ = row.contestIconFrame0, contestMarkIconFrame0_ = row.contestMarkIconFrame0;
      contestIconFrame1_ = row.contestIconFrame1, contestMarkIconFrame1_ = row.contestMarkIconFrame1;
    }
  }
}

bool SubFormCitizenRequestListSub::Update() {
  // Taken before the base update, so the helper receives the page as it stood when this update
  // began. It is also told whether this form is on top and at rest, so that side keys meant for a
  // screen above do not turn this page.
  const int32_t before = PageNum();
  SubFormCitizenRequestList::Update();
  TurnPageBySideKeys(*this, before, IsTopForm() && GetState() == STATE::STAY);
  return true;
}

void SubFormCitizenRequestListSub::UpdatePage() {
  // Gather first: the base then refreshes the page from the new arrays, not from those of the
  // resident before.
  InitRequestList();
  SubFormCitizenRequestList::UpdatePage();
}

bool SubFormCitizenRequestListSub::OnSelectedScrollList(int32_t id) {
  SubFormEx::OnSelectedScrollList(id);
  Citizen* r = Current();
  if (done_ || !r || id < 0 || id >= static_cast<int32_t>(requestList_.size())) return false;
  // A copy, not a reference: InitRequestList clears requestList_, which may happen before the
  // request is finished.
  const CitizenRequest q = requestList_[static_cast<size_t>(id)];
  // The answer may come after this form has gone, so the callback holds a weak pointer and does
  // nothing if the lock fails. shared_from_this needs a form already owned by a shared_ptr.
  std::weak_ptr<SubFormCitizenRequestListSub> self =
      std::static_pointer_cast<SubFormCitizenRequestListSub>(shared_from_this());
  // The list closes only when this callback runs; until then done_ stays false and a row can be
  // chosen again. done_ is set before Pop and the report, so a second answer cannot report twice.
  Requests::ExecuteRequest(*r, q, this, [self] {
    auto list = self.lock();
    if (!list || list->done_) return;
    list->done_ = true;
    list->Pop(false);
    if (list->callback_) list->callback_();
  });
  return false;
}

// The inventory for the page's resident on top; after each use made from
// it the resident's requests are gathered again and the list follows them.
void SubFormCitizenRequestListSub::UseItem() {
  Citizen* r = Current();
  if (!r) return;
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  // Current() was not null, so pageNum_ is a valid index here. The item list gets shared ownership
  // of the resident, not the borrowed pointer.
  std::shared_ptr<Citizen> citizen = citizenList_[static_cast<size_t>(pageNum_)];
  std::weak_ptr<SubFormCitizenRequestListSub> self =
      std::static_pointer_cast<SubFormCitizenRequestListSub>(shared_from_this());
  // done_ stays false, since using an item does not close this list.
  CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormItemListSub>(citizen, itemList_, [self] {
    if (auto list = self.lock()) list->UpdatePage();
  }));
}

bool SubFormCitizenRequestListSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_3 && viewItemBtn_ && !done_) UseItem();
  // SOFT::MAX means that no label has replaced the default, so the default decides what the left
  // key does.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::DETAILS && !done_) {
    if (Citizen* r = Current()) {
      // The resident's information over all residents takes this place.
      done_ = true;
      // The opener is told here because this way out does not pass through the callback of
      // ExecuteRequest; done_, set just before, keeps the two from both reporting.
      if (callback_) callback_();
      // The page's resident comes first; the map's residents follow in the map's order, without
      // leaving that one out.
      std::vector<String> ids = {r->id_};
      for (const auto& c : Map::GetAllCitizenList())
        if (c != nullptr) ids.push_back(c->id_);
      ScreenRegistry::MakeAndPush(ResidentInfoScreen(ResidentIdText(ids)));
      Pop(false);
    }
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
