// The building choice for an item: the candidate types by the item's
// category with the value column's header, the rows' figures, marks and
// target icons, the refusals, the routes of a chosen type (the count
// picker, the building item use, a rename item's list of buildings) and
// the steps after each use.
#include "game/screens/items/SubFormItemBuildingList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
using CHOICE_CAT = ItemData::CATEGORY;
// No item held: the inventory's row of the toast table ("アイテムを持っていません").
constexpr int32_t kChoiceToastNoneHeld = 9, kChoiceToastCannotUse = 10;
// The constructor's filter, the column header and the value text all branch on this test, so a
// category added here changes all three. Each of them then works with the item's GetBonusType.
bool IsBonusCategory(int32_t c) {
  return c == CHOICE_CAT::BUILDING_LAND_PRICE || c == CHOICE_CAT::BUILDING_POPULAR ||
         c == CHOICE_CAT::BUILDING_COMFORTABLE_LIVING;
}
}  // namespace

// Ties the layout's FIELD numbers to the members the derived class fills. A row in kRuns gives the
// first number of a run of TARGETS consecutive ones, so VIEW_TARGET_3 reads
// viewTargetRewardList_[2]. The VIEW_TARGET and TARGET_FRAME numbers must therefore stay
// consecutive in the enum and as many as TARGETS.
SubFormItemBuildingList::SubFormItemBuildingList()
    : LayoutScreen(layout::kSubFormItemBuildingList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormItemBuildingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {IS_LIST_ZERO, &Self::isListZero_},
      {ITEM_NAME, &Self::itemName_},
      {ITEM_ICON, &Self::itemIconFrame_},
      {ITEM_HAVE_NUM, &Self::itemHaveNum_},
      {ITEM_TYPE_NAME, &Self::itemTypeName_},
      {VIEW_COIN, &Self::viewCoin_},
      {NAMES, &Self::buildingNameList_},
      {VALUES, &Self::buildingValueList_},
      {IS_GRAY_OUT, &Self::isGrayOut_},
      {VIEW_RANK, &Self::viewBuildingRankList_},
      {RANK_FRAMES, &Self::buildingRankFrameList_},
      {VIEW_LEVEL, &Self::viewLevelList_},
      {LEVELS, &Self::buildingLevelList_},
      {IS_LEVEL_LOCK, &Self::isLevelLockList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, TARGETS> kRuns[] = {
      {VIEW_TARGET_1, &Self::viewTargetRewardList_},
      {TARGET_FRAME_1, &Self::targetRewardFrameList_},
  };
  // clang-format on
  BindFields(*this, kRuns);
}

void SubFormItemBuildingList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  const bool empty = buildingNameList_.IsNull() || buildingNameList_.Length() == 0;
  // The focus mode is set on the first build and on every build without rows; a later build with
  // rows leaves the mode as it is.
  if (!listBuilt_ || empty) list.SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::LIST);
  listBuilt_ = true;
  // Seven types fit without a bar and an eighth brings it. Testing empty first also keeps Length
  // from being asked of a null array.
  list.SetEnableScrollBar(!empty && buildingNameList_.Length() > SHOWN);
}

// True claims the element with nothing painted, false leaves it to the usual drawing. The layout
// puts both coins at the same spot, so without this the still one would be drawn along with the
// spinning one.
bool SubFormItemBuildingList::OnDrawOwn(Graphics& g, ElementState& e) {
  (void)g;
  // Drawn as nothing on the selected row, where the spinning coin shows.
  return e.def->uid == COIN_UID && IsRowSelected();
}

// The candidates are chosen and sorted only here. InitBuildingList later rereads their figures but
// not the selection, so after a rank-up the rows keep their places until the screen is opened
// anew.
SubFormItemBuildingListSub::SubFormItemBuildingListSub(std::shared_ptr<Item> item, callback cb)
    : item_(std::move(item)), callback_(std::move(cb)) {
  // Without an item the category falls back to OTHER, which passes none of the category filters
  // below and keeps the later item_ accesses in the bonus branches from being reached.
  const int32_t c = item_ && item_->data_ ? item_->data_->category_ : CHOICE_CAT::OTHER;
  const int32_t b = item_ ? item_->GetBonusType() : -1;
  for (const auto& m : AppData::GetInstance().chipModelList_) {
    if (!m || !m->data_ || !m->isFind_ || !m->data_->isPossibleUseItem_ || m->data_->isHouse()) continue;
    if (IsBonusCategory(c) && !(m->IsReceiveBonus() && m->HasBonus(b))) continue;
    if (c == CHOICE_CAT::BUILDING_VISIT_PRICE && !m->data_->HasVisitPrice()) continue;
    if (c == CHOICE_CAT::BUILDING_RANK_UP && !m->HasRank()) continue;
    if (c == CHOICE_CAT::RENAME && !Map::HasBuilding(m->data_->id_)) continue;
    chipModelList_.push_back(m);
  }
  // The range test guards the index into TYPE_NAME; outside 0 to 2 the header keeps its single
  // space.
  if (IsBonusCategory(c) && b >= 0 && b < 3) {
    itemTypeName_ = String(AreaBonusData::TYPE_NAME[static_cast<size_t>(b)]);
  } else if (c == CHOICE_CAT::BUILDING_VISIT_PRICE) {
    itemTypeName_ = String(u"利用料金");
    viewCoin_ = true;
  } else if (c == CHOICE_CAT::BUILDING_RANK_UP) {
    itemTypeName_ = String(u"ランク");
    // Level-limited types first, then by rank, highest first.
    std::stable_sort(chipModelList_.begin(), chipModelList_.end(), [](const auto& x, const auto& y) {
      // Limited types with ranks 1 and 3 and free ones with ranks 5 and 2 come out as 3, 1, 5, 2.
      // Equal types keep the order of the game's list because the sort is stable.
      const bool lx = x->IsLevelLimited(), ly = y->IsLevelLimited();
      if (lx != ly) return lx;
      return x->GetRankId() > y->GetRankId();
    });
  }
  InitBuildingList();
}

// Rebuilds all row arrays in step with chipModelList_: index i means the same type in each of
// them, and OnSelectedScrollList relies on that to turn a row into a type. Runs at construction
// and again after each use.
void SubFormItemBuildingListSub::InitBuildingList() {
  const auto n = static_cast<int32_t>(chipModelList_.size());
  isListZero_ = n == 0;
  if (item_ && item_->data_) {
    itemName_ = item_->data_->name_;
    itemIconFrame_ = item_->data_->icon_;
    itemHaveNum_ = item_->haveNum_;
  }
  buildingNameList_ = Array<String>(n);
  buildingValueList_ = Array<String>(n);
  isGrayOut_ = Array<bool>(n);
  viewBuildingRankList_ = Array<bool>(n);
  viewLevelList_ = Array<bool>(n);
  isLevelLockList_ = Array<bool>(n);
  buildingRankFrameList_ = Array<int32_t>(n);
  buildingLevelList_ = Array<int32_t>(n);
  for (int32_t t = 0; t < TARGETS; ++t) {
    viewTargetRewardList_[t] = Array<bool>(n);
    targetRewardFrameList_[t] = Array<int32_t>(n);
  }
  const int32_t c = item_ && item_->data_ ? item_->data_->category_ : CHOICE_CAT::OTHER;
  const auto& results = Data::GetInstance().buildingTargetResultData();
  for (int32_t i = 0; i < n; ++i) {
    const ChipModel& m = *chipModelList_[static_cast<size_t>(i)];
    buildingNameList_[i] = m.GetName();
    // A rename item greys no row; for the others the item itself decides per type, and a missing
    // item greys everything.
    isGrayOut_[i] = c != CHOICE_CAT::RENAME && (!item_ || !item_->IsPossibleUseChipModelItem(m));
    if (m.GetLevelData()) buildingLevelList_[i] = m.GetLevel();
    const Array<int32_t>& targets = m.data_->buildingTargetResultList_;
    // A type with seven targets shows the first five, as the layout has TARGETS icon columns.
    const int32_t shown = targets.IsNull() ? 0 : std::min(targets.Length(), static_cast<int32_t>(TARGETS));
    for (int32_t t = 0; t < shown; ++t) {
      // A finished target leaves its column blank instead of moving the others up: with the second
      // of three done, icons stand in columns one and three.
      if (m.IsTargetDone(t)) continue;
      viewTargetRewardList_[t][i] = true;
      if (const BuildingTargetResultData* r = results.TryAt(targets[t])) targetRewardFrameList_[t][i] = r->iconFrame_;
    }
    buildingValueList_[i] = String(u" ");
    if (IsBonusCategory(c)) {
      const int32_t b = item_->GetBonusType();
      const int32_t v = m.GetBonus(b);
      // Bonus type 0 is written as money, the others as a bare number.
      buildingValueList_[i] = b == 0 ? YEN(v) : String::FromUtf8(std::to_string(v));
    } else if (c == CHOICE_CAT::BUILDING_VISIT_PRICE) {
      buildingValueList_[i] = YEN(m.GetVisitPriceDetail().ActualPrice);
    } else if (c == CHOICE_CAT::BUILDING_RANK_UP) {
      viewBuildingRankList_[i] = true;
      // A negative rank id would be no valid frame, so it is raised to 0.
      buildingRankFrameList_[i] = std::max(m.GetRankId(), 0);
      viewLevelList_[i] = m.data_->hasLevel_;
      isLevelLockList_[i] = m.IsLevelLimited();
    }
  }
}

bool SubFormItemBuildingListSub::Update() {
  SubFormItemBuildingList::Update();
  return true;
}

// The callback holds the screen weakly, so a use that ends after this screen is gone does nothing
// and the callback does not keep the screen alive.
std::function<void()> SubFormItemBuildingListSub::AfterUseLater() {
  std::weak_ptr<SubFormItemBuildingListSub> self =
      std::static_pointer_cast<SubFormItemBuildingListSub>(shared_from_this());
  return [self] {
    if (auto screen = self.lock()) screen->AfterUse();
  };
}

void SubFormItemBuildingListSub::AfterUse() {
  // Runs a local copy, so the function stays alive even if callback_ is replaced during the call.
  // The opener is told before the rows are reread, and the closing test comes last.
  if (const callback run = callback_) run();
  InitBuildingList();
  if (item_ && item_->haveNum_ <= 0) Pop(false);
}

void SubFormItemBuildingListSub::ExecuteUseItem(const std::shared_ptr<ChipModel>& chipModel, int32_t itemNum) {
  CommonScreenServices::Get()->PushAbove(
      *this, SubForm::Create<SubFormUseItemBuildingSub>(item_, chipModel, itemNum, AfterUseLater()));
}

// Checks run from general to particular: an item with none left gives its own toast even on a grey
// row. The result is false on every path, whether or not a screen was pushed.
bool SubFormItemBuildingListSub::OnSelectedScrollList(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(chipModelList_.size()) || !item_ || !item_->data_) return false;
  const auto model = chipModelList_[static_cast<size_t>(row)];
  if (item_->haveNum_ <= 0) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(kChoiceToastNoneHeld, this);
    return false;
  }
  if (row < isGrayOut_.Length() && isGrayOut_[row]) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(kChoiceToastCannotUse, this);
    return false;
  }
  // Renaming concerns a single building, not a type, so this branch lists the type's buildings and
  // leaves before any count is worked out.
  if (item_->data_->IsCategory(CHOICE_CAT::RENAME)) {
    SubFormBuildingDetailListSub::Buildings buildings;
    for (const auto& b : Map::GetAllBuildingList(false))
      if (b && b->modelData_ && b->modelData_->id_ == model->data_->id_) buildings.push_back(b);
    if (buildings.empty()) {
      Toast::Add(kChoiceToastCannotUse, this);
      return false;
    }
    CommonScreenServices::Get()->PushAbove(
        *this,
        SubForm::Create<SubFormBuildingDetailListSub>(
            std::vector<SubFormBuildingDetailListSub::Buildings>{std::move(buildings)}, 0, item_, AfterUseLater()));
    return false;
  }
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  // The usable number picks the route: 0 ends here, 1 goes straight to the use, and 4 opens the
  // picker with a range of 1 to 4.
  const int32_t n = item_->GetPossibleUseItemNum(*model);
  if (n < 1) return false;
  if (n == 1) {
    ExecuteUseItem(model, 1);
    return false;
  }
  // The picker's callback holds the screen weakly but the type strongly, so the count applies to
  // the type chosen here whatever the rows show by then.
  std::weak_ptr<SubFormItemBuildingListSub> self =
      std::static_pointer_cast<SubFormItemBuildingListSub>(shared_from_this());
  CommonScreenServices::Get()->PushAbove(
      *this, SubForm::Create<SubFormPurchaseItemSelectSub>(item_, 1, n, SubFormPurchaseItemSelectSub::Mode::Use,
                                                           [self, model](int32_t count) {
                                                             if (auto screen = self.lock())
                                                               screen->ExecuteUseItem(model, count);
                                                           }));
  return false;
}

}  // namespace ardel::game
