// The friend list's rules: the residents wishing to confess, taken once;
// a page's candidates by friendship, highest first (equal ones in the
// friend list's order), with the friendship both ways; a chosen candidate
// handed to the confession, and the report once it is played out.
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SidePaging.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"

namespace ardel::game {

// Keeps the residents wishing to confess in citizenList_, one per page, and turns the current
// page's candidates into the parallel arrays that the layout reads through the fields bound here.
// InitFriendList does that work, both on opening and from UpdatePage at each page change. Row i of
// the arrays, entry i of friendList_ and the id passed to OnSelectedScrollList all mean the same
// candidate, so the order must not change between them. A choice goes to
// Friendship::ExecutePropose, whose callback tells the opener and pops this form; done_ lets that
// happen once.
SubFormFriendList::SubFormFriendList() : LayoutScreen(layout::kSubFormFriendList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormFriendList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::windowTitle_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_GENERATION, &Self::citizenGeneration_},
      {CITIZEN_LEVEL, &Self::citizenLevelFrame_},
      {NAMES, &Self::citizenNameList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {TINTS, &Self::citizenTintList_},
      {GENERATIONS, &Self::citizenGenerationList_},
      {LEVELS, &Self::citizenLevelFrameList_},
      {FRIENDSHIPS, &Self::friendshipList_},
      {GAUGES, &Self::heartGaugeList_},
      {FRIENDSHIPS_BACK, &Self::friendshipListFromMyselfToFriend_},
      {GAUGES_BACK, &Self::heartGaugeListFromMyselfToFriend_},
      {GRAY_OUTS, &Self::isGrayOutList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormFriendList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // A names array that is still null counts as no rows. Four candidates fit without a scroll bar;
  // the fifth brings it up.
  const int32_t rows = citizenNameList_.IsNull() ? 0 : citizenNameList_.Length();
  list.SetEnableScrollBar(rows > SHOWN);
}

SubFormFriendListSub::SubFormFriendListSub(Citizen& citizen, std::function<void()> callback)
    : callback_(std::move(callback)) {
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    for (const CitizenRequest& r : Requests::GetRequestList(*c))
      if (r.type_ == CitizenRequest::TYPE::PROPOSE) {
        citizenList_.push_back(c);
        // One matching request is enough: going on would give a resident with two such requests
        // two pages.
        break;
      }
  }
  // The match is by address, so `citizen` must be the very object the map's list holds. The list
  // keeps the map's order: for the third of five residents pageNum_ becomes 2 and the title ends
  // in "3 / 5". A resident not found opens page 0.
  const auto at = std::find_if(citizenList_.begin(), citizenList_.end(),
                               [&](const std::shared_ptr<Citizen>& c) { return c.get() == &citizen; });
  pageNum_ = at == citizenList_.end() ? 0 : static_cast<int32_t>(at - citizenList_.begin());
  maxPage_ = static_cast<int32_t>(citizenList_.size());
  // Must be set before InitFriendList, which reads it along with pageNum_ and maxPage_ for the
  // title.
  isDispPageNumber_ = maxPage_ > 1;
  InitFriendList();
}

void SubFormFriendListSub::InitFriendList() {
  String title = LT(u"友達一覧");
  if (isDispPageNumber_) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == windowTitle_)) windowTitle_ = title;
  // Cleared before the page is checked, so a page without a resident ends with zero rows, not with
  // the last page's candidates.
  friendList_.clear();
  Citizen* r = pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(citizenList_.size())
                   ? citizenList_[static_cast<size_t>(pageNum_)].get()
                   : nullptr;
  using P = CitizenData::IMG_ID_PARTS;
  using AGE = CitizenData::AGE;
  if (r) {
    friendList_ = Friendship::GetProposeList(*r, false);
    std::stable_sort(friendList_.begin(), friendList_.end(),
                     [](const CitizenFriend* a, const CitizenFriend* b) { return a->friendship_ > b->friendship_; });
    citizenName_ = Resident::GetName(*r);
    if (r->data_) {
      r->data_->GetFigureImgIds(r->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
      citizenTop_ = CitizenData::FigureTint(r->id_, r->age_);
    }
    citizenGeneration_ = r->generationCount_;
    citizenLevelFrame_ = r->GetLevel();
  }
  const auto n = static_cast<int32_t>(friendList_.size());
  // The length of this array is the list's row count in the layout, so the other arrays are
  // rebuilt to the same n with it.
  citizenNameList_ = Array<String>(n);
  citizenBodyImgIdList_ = Array<int32_t>(n), citizenArmImgIdList_ = Array<int32_t>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenTintList_ = Array<int32_t>(n);
  citizenGenerationList_ = Array<int32_t>(n);
  citizenLevelFrameList_ = Array<int32_t>(n), friendshipList_ = Array<int32_t>(n);
  friendshipListFromMyselfToFriend_ = Array<int32_t>(n);
  heartGaugeList_ = Array<int32_t>(n), heartGaugeListFromMyselfToFriend_ = Array<int32_t>(n);
  isGrayOutList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const CitizenFriend& e = *friendList_[static_cast<size_t>(i)];
    if (e.data_) {
      citizenBodyImgIdList_[i] = e.data_->GetImgId(P::BODY, AGE::ADULT);
      citizenArmImgIdList_[i] = e.data_->GetImgId(P::ARM, AGE::ADULT);
    }
    if (auto f = Friendship::FriendCitizen(e)) {
      citizenHeadImgIdList_[i] = f->data_ ? f->data_->GetImgId(P::HEAD, f->age_) : -1;
      citizenTintList_[i] = CitizenData::FigureTint(f->id_, f->age_);
      citizenGenerationList_[i] = f->generationCount_;
      citizenLevelFrameList_[i] = f->GetLevel();
      citizenNameList_[i] = Resident::GetName(*f);
      // Looks up the friend's own entry for the page's resident, that is, the friendship in the
      // other direction; without such an entry it counts as 0.
      const CitizenFriend* back = r ? Friendship::GetFriend(*f, r->id_) : nullptr;
      friendshipListFromMyselfToFriend_[i] = back ? back->friendship_ : 0;
    } else {
      citizenHeadImgIdList_[i] = e.data_ ? e.data_->GetImgId(P::HEAD, AGE::ADULT) : -1;
      citizenNameList_[i] = u"???";
    }
    friendshipList_[i] = e.friendship_;
    // Only the gauge is limited: a friendship of 130 would fill the heart to 100 while the number
    // beside it reads 130.
    heartGaugeList_[i] = std::clamp(e.friendship_, 0, 100);
    heartGaugeListFromMyselfToFriend_[i] = std::clamp(friendshipListFromMyselfToFriend_[i], 0, 100);
  }
}

bool SubFormFriendListSub::Update() {
  // Read before the base update, which may itself change the page; the helper below needs the page
  // as it stood earlier.
  const int32_t before = PageNum();
  SubFormFriendList::Update();
  TurnPageBySideKeys(*this, before, IsTopForm() && GetState() == STATE::STAY);
  return true;
}

void SubFormFriendListSub::UpdatePage() {
  // The arrays are refilled first, so the base class's page change already finds the new page's
  // rows.
  InitFriendList();
  SubFormFriendList::UpdatePage();
}

bool SubFormFriendListSub::OnSelectedScrollList(int32_t id) {
  SubFormEx::OnSelectedScrollList(id);
  // The layout draws at least four cells, so with two candidates the ids 2 and 3 have no entry and
  // are turned away here.
  if (done_ || id < 0 || id >= static_cast<int32_t>(friendList_.size())) return false;
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(citizenList_.size())) return false;
  const std::shared_ptr<Citizen> r = citizenList_[static_cast<size_t>(pageNum_)];
  const String friendId = friendList_[static_cast<size_t>(id)]->citizenId_;
  // A weak pointer, so the waiting callback doesn't keep this form alive; if the form is gone by
  // then, the callback does nothing.
  std::weak_ptr<SubFormFriendListSub> self = std::static_pointer_cast<SubFormFriendListSub>(shared_from_this());
  Friendship::ExecutePropose(this, *r, friendId, [self] {
    auto list = self.lock();
    if (!list || list->done_) return;
    // Set before the opener is called, so a second report arriving meanwhile stops at the check
    // above.
    list->done_ = true;
    if (list->callback_) list->callback_();
    list->Pop(false);
  });
  return false;
}

}  // namespace ardel::game
