// The item development: the developable items fixed at opening, each page's
// figures for its school (the item under development first, its costs
// covered by "開発中"), the refusals (a busy school, points short), the
// confirmation and the payment, and the details key.
#include "game/screens/items/SubFormItemDevelopList.h"

#include <algorithm>
#include <utility>

#include "framework/base/NumberText.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Building.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/AppSounds.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
// A null cost list, or one shorter than the kinds asked for, costs nothing for the rest: with the
// costs {30, 5}, kinds 2 and 3 answer 0. Only the upper end of k is checked, so k must not be
// negative.
int32_t CostOf(const Item& item, int32_t k) {
  const Array<int32_t>& costs = item.data_->developCostList_;
  return !costs.IsNull() && k < costs.Length() ? costs[k] : 0;
}
}  // namespace

// The run rows name only the first id of each group of four. The ids COST_1 to COST_4, and
// likewise the two other groups, must therefore stay consecutive and in the order of the point
// kinds in FIELD.
SubFormItemDevelopList::SubFormItemDevelopList()
    : LayoutScreen(layout::kSubFormItemDevelopList, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormItemDevelopList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {NAMES, &Self::nameList_},
      {ICONS, &Self::iconFrameList_},
      {IS_NEW, &Self::isNewList_},
      {IS_DEVELOPING, &Self::isDevelopingList_},
      {POINTS, &Self::pointList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, KINDS> kRuns[] = {
      {COST_1, &Self::cost_},
      {VIEW_COST_1, &Self::viewCost_},
      {COST_IMG_1, &Self::costImgId_},
  };
  // clang-format on
  BindFields(*this, kRuns);
}

void SubFormItemDevelopList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The window shows six rows, so six items get no bar and seven do.
  list.SetEnableScrollBar(!nameList_.IsNull() && nameList_.Length() > SHOWN);
}

SubFormItemDevelopListSub::SubFormItemDevelopListSub(Schools schools, const std::shared_ptr<MapBuilding>& school,
                                                     callback cb)
    : buildingList_(std::move(schools)), callback_(std::move(cb)) {
  pageNum_ = 0;
  // Without schools there is still one page, titled "1 / 1".
  maxPage_ = 1;
  if (!buildingList_.empty()) {
    maxPage_ = static_cast<int32_t>(buildingList_.size());
    const auto at = std::find(buildingList_.begin(), buildingList_.end(), school);
    // A school that is not in the list leaves page 0 on screen. The third of five schools gives
    // pageNum_ 2, shown as "3 / 5".
    if (at != buildingList_.end()) pageNum_ = static_cast<int32_t>(at - buildingList_.begin());
  }
  const AppData& app = AppData::GetInstance();
  // The terms are checked only here, so turning pages never adds or removes an item. Entries
  // without data are dropped too, which lets the other methods read data_ unchecked.
  for (const auto& item : app.itemList_) {
    if (!item || !item->data_ || !item->data_->isPossibleDevelop_) continue;
    if (!app.CheckTerm(item->data_->developTermScript_, true, false, 0)) continue;
    itemList_.push_back(item);
  }
  // Comes last, as it reads the page number and the item list set above.
  InitItemDevelopList();
}

// Null is a normal answer: without schools page 0 is already past the end, and callers must test
// for it.
std::shared_ptr<MapBuilding> SubFormItemDevelopListSub::ShownSchool() const {
  if (pageNum_ < 0 || static_cast<size_t>(pageNum_) >= buildingList_.size()) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

// Rebuilds the title, the points and every row from pageNum_. It runs at opening and again on each
// page change.
void SubFormItemDevelopListSub::InitItemDevelopList() {
  title_ = LT(u"アイテム開発") + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  const auto& points = AppData::GetInstance().pointList_;
  // A copy of the points held, taken as the page is built; both the cost pictures and the refusal
  // compare with it. A kind without an entry counts as 0.
  for (int32_t k = 0; k < KINDS; ++k)
    pointList_[k] = static_cast<size_t>(k) < points.size() && points[static_cast<size_t>(k)]
                        ? points[static_cast<size_t>(k)]->value_
                        : 0;
  const auto school = ShownSchool();
  const Item::Develop* develop = school ? school->itemDevelop_.get() : nullptr;
  // Stays -1 when the school develops nothing or the development has no data.
  const int32_t developing = develop && develop->data_ ? develop->data_->id_ : -1;
  // Brings the item under development to the front and keeps the order of the others: A B C D with
  // C under development becomes C A B D. The list itself is reordered, so a row number is only
  // good for the page built last.
  if (develop)
    std::stable_partition(itemList_.begin(), itemList_.end(),
                          [developing](const auto& item) { return item->data_->id_ == developing; });
  const auto n = static_cast<int32_t>(itemList_.size());
  // All row arrays get the same length, and index i in each of them means itemList_[i].
  nameList_ = Array<String>(n);
  iconFrameList_ = Array<int32_t>(n);
  isNewList_ = Array<bool>(n);
  isDevelopingList_ = Array<bool>(n);
  for (int32_t k = 0; k < KINDS; ++k) {
    cost_[k] = Array<int32_t>(n);
    viewCost_[k] = Array<bool>(n);
    costImgId_[k] = Array<int32_t>(n);
  }
  for (int32_t i = 0; i < n; ++i) {
    const Item& item = *itemList_[static_cast<size_t>(i)];
    nameList_[i] = item.data_->name_;
    iconFrameList_[i] = item.data_->icon_;
    isNewList_[i] = !item.isFind_;
    isDevelopingList_[i] = develop && item.data_->id_ == developing;
    for (int32_t k = 0; k < KINDS; ++k) {
      const int32_t c = CostOf(item, k);
      cost_[k][i] = c;
      viewCost_[k][i] = c >= 1;
      // Holding exactly the cost is enough: with 30 points a cost of 30 gets picture 11, a cost of
      // 31 picture 12. A cost below 1 sets no picture, as the layout hides that number.
      if (c >= 1) costImgId_[k][i] = pointList_[k] >= c ? COST_IMG_ENOUGH : COST_IMG_SHORT;
    }
  }
}

bool SubFormItemDevelopListSub::Update() {
  TurnPageByLeftRight();
  SubFormItemDevelopList::Update();
  return true;
}

void SubFormItemDevelopListSub::UpdatePage() {
  // The fields are refilled before the base handles the page change, so that it finds the new
  // page's rows.
  InitItemDevelopList();
  LayoutScreen::UpdatePage();
}

// Nothing is paid here. A row that passes the checks only opens the confirmation, and Confirm does
// the rest.
bool SubFormItemDevelopListSub::OnSelectedScrollList(int32_t id) {
  const auto school = ShownSchool();
  if (!school || id < 0 || id >= static_cast<int32_t>(itemList_.size())) return false;
  const Item& item = *itemList_[static_cast<size_t>(id)];
  // One development a school at a time; this comes before the points.
  if (school->itemDevelop_) {
    Toast::Add(TOAST_BUSY, this);
    return false;
  }
  const Array<int32_t>& costs = item.data_->developCostList_;
  for (int32_t k = 0; !costs.IsNull() && k < costs.Length(); ++k) {
    // A cost beyond the four kinds is compared with 0, so a positive one there refuses the item.
    if ((k < KINDS ? pointList_[k] : 0) < costs[k]) {
      Point::ExecuteUsePointError(this);
      return false;
    }
  }
  ScreenHost::PlaySe(Res::RES_SND::SE_CLICK_LOW);
  // The dialog's answer holds the screen weakly: it does not keep the screen alive, and an answer
  // that comes after the screen is gone does nothing.
  std::weak_ptr<SubFormItemDevelopListSub> self =
      std::static_pointer_cast<SubFormItemDevelopListSub>(shared_from_this());
  CommonScreenServices::Get()->PushAbove(
      *this,
      SubForm::Create<SubFormDialogSub>(DIALOG_CONFIRM, String::Empty(), [self, id](SubFormDialogSub::PUSH answer) {
        if (auto screen = self.lock()) screen->Confirm(answer == SubFormDialogSub::PUSH::YES, id);
      }));
  SubFormItemDevelopList::OnSelectedScrollList(id);
  return false;
}

void SubFormItemDevelopListSub::Confirm(bool yes, int32_t row) {
  // The row is checked again, as the answer comes later than the choice.
  if (!yes || row < 0 || row >= static_cast<int32_t>(itemList_.size())) return;
  const auto item = itemList_[static_cast<size_t>(row)];
  // The development goes to the school on screen, the one the checks
  // above looked at (not necessarily the school tapped to open this).
  const auto school = ShownSchool();
  const auto& points = AppData::GetInstance().pointList_;
  const Array<int32_t>& costs = item->data_->developCostList_;
  // Costs {30, 0, 5, 0} take 30 from kind 0 and 5 from kind 2. A kind without a point entry is
  // passed over.
  for (int32_t k = 0; !costs.IsNull() && k < costs.Length(); ++k)
    if (static_cast<size_t>(k) < points.size() && points[static_cast<size_t>(k)])
      points[static_cast<size_t>(k)]->AddValue(-costs[k]);
  // Runs after the payment, so the opener already sees the reduced points. A copy is called, which
  // stays valid even if callback_ is changed during the call.
  if (const callback run = callback_) run(item, school);
  ScreenHost::PlaySe(Res::RES_SND::SE_DECIDE);
  Pop(false);
}

bool SubFormItemDevelopListSub::OnTouch(KeyID keyId) {
  // SOFT::MAX means that no key was set over the default one, so the default decides.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::DETAILS) {
    if (const auto school = ShownSchool()) {
      // The information goes above first and this screen is popped after it, so the information
      // takes its place. Without a school the key only reaches the base.
      CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormBuildingInfoSub>(school, nullptr));
      Pop(false);
    }
  }
  SubFormItemDevelopList::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
