// The item sale: the offer (the items held with a sale price), the rows
// and the four totals (summed in 64 bits, shown within the int range), a
// row's count through the count picker, the sale, and leaving after a
// confirmation.
#include "game/screens/items/SubFormPurchaseItemList.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"

namespace ardel::game {

// Sells held items for points: rows are chosen one by one, then sold together.
// InitPurchaseItemList collects the offer and starts new counts, while _initPurchaseItemList only
// derives the shown arrays and totals from the offer and the current counts. The count picker's
// answer changes selectedNumList_ and runs the second; Sell takes the items, credits the totals
// and runs the first through UpdatePage. itemList_, selectedNumList_ and the shown arrays share
// one row index, so they must be rebuilt together.
SubFormPurchaseItemList::SubFormPurchaseItemList()
    : LayoutScreen(layout::kSubFormPurchaseItemList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormPurchaseItemList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {ICONS, &Self::itemIconFrameList_},
      {NAMES, &Self::itemNameList_},
      {HAVE_NUMS, &Self::itemHaveNumList_},
      {SELECT_NUMS, &Self::itemSelectNumList_},
      {VIEW_SELECT, &Self::viewItemSelectNumList_},
      {POINT_FRAMES, &Self::itemPurchasePointFrameList_},
      {POINT_VALUES, &Self::itemPurchasePointValueList_},
      {TOTALS, &Self::totalPointList_},
      {IS_LIST_ZERO, &Self::isListZero_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormPurchaseItemList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The null test comes first because the names have no array until the derived constructor has
  // filled them.
  list.SetEnableScrollBar(!itemNameList_.IsNull() && itemNameList_.Length() > SHOWN);
}

SubFormPurchaseItemListSub::SubFormPurchaseItemListSub() { InitPurchaseItemList(); }

bool SubFormPurchaseItemListSub::Init() {
  const bool r = SubFormPurchaseItemList::Init();
  // Set after the base Init so that the return key does not close the screen by itself; OnTouch
  // asks for confirmation first.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormPurchaseItemListSub::Update() {
  SubFormPurchaseItemList::Update();
  return true;
}

// Drops every chosen count, so it suits the opening and the time after a sale, but not a refresh
// in the middle of choosing.
void SubFormPurchaseItemListSub::InitPurchaseItemList() {
  itemList_.clear();
  for (const auto& item : AppData::GetInstance().itemList_) {
    // A sale kind outside the four point kinds is not offered.
    if (!item || !item->data_ || item->haveNum_ <= 0) continue;
    // The range check on this kind also protects _initPurchaseItemList, which uses it unchecked as
    // an index into the totals.
    const int32_t kind = item->data_->purchasePointId_;
    if (kind < 0 || kind >= POINT_KINDS) continue;
    itemList_.push_back(item);
  }
  selectedNumList_ = Array<int32_t>(static_cast<int32_t>(itemList_.size()));
  _initPurchaseItemList();
}

// Keeps the chosen counts, so it can run after each pick. It must run after any change to
// selectedNumList_, because Sell credits the totals computed here.
void SubFormPurchaseItemListSub::_initPurchaseItemList() {
  const auto n = static_cast<int32_t>(itemList_.size());
  isListZero_ = n == 0;
  itemIconFrameList_ = Array<int32_t>(n);
  itemNameList_ = Array<String>(n);
  itemHaveNumList_ = Array<int32_t>(n);
  itemSelectNumList_ = Array<int32_t>(n);
  viewItemSelectNumList_ = Array<bool>(n);
  itemPurchasePointFrameList_ = Array<int32_t>(n);
  itemPurchasePointValueList_ = Array<int32_t>(n);
  int64_t totals[POINT_KINDS] = {0, 0, 0, 0};
  for (int32_t i = 0; i < n; ++i) {
    const Item& item = *itemList_[static_cast<size_t>(i)];
    const ItemData& d = *item.data_;
    const int32_t chosen = selectedNumList_[i];
    itemIconFrameList_[i] = d.icon_;
    itemNameList_[i] = d.name_;
    itemSelectNumList_[i] = chosen;
    viewItemSelectNumList_[i] = chosen > 0;
    // Shows what would be left: with 10 held and 3 chosen the row reads 7 and 3. The item itself
    // changes only in Sell.
    itemHaveNumList_[i] = item.haveNum_ - chosen;
    itemPurchasePointFrameList_[i] = d.purchasePointId_;
    itemPurchasePointValueList_[i] = d.purchasePointValue_;
    // Choosing 3 of an item worth 5 points of kind 2 adds 15 to totals[2]. The cast comes before
    // the product so that it cannot overflow an int.
    totals[d.purchasePointId_] += static_cast<int64_t>(d.purchasePointValue_) * chosen;
  }
  totalPointList_ = Array<int32_t>(POINT_KINDS);
  for (int32_t p = 0; p < POINT_KINDS; ++p)
    totalPointList_[p] = static_cast<int32_t>(std::clamp<int64_t>(totals[p], 0, INT32_MAX));
}

void SubFormPurchaseItemListSub::UpdatePage() {
  // The offer is refilled before the scroll list is set up again, so that the list is built from
  // the new rows.
  InitPurchaseItemList();
  InitScrollList(-1, -1, -1);
  SubFormPurchaseItemList::UpdatePage();
}

bool SubFormPurchaseItemListSub::OnSelectedScrollList(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(itemList_.size())) return false;
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  const auto item = itemList_[static_cast<size_t>(row)];
  // The picker's callback holds the screen weakly: it does not keep a closed screen alive, and an
  // answer that comes after that is ignored.
  std::weak_ptr<SubFormPurchaseItemListSub> self =
      std::static_pointer_cast<SubFormPurchaseItemListSub>(shared_from_this());
  CommonScreenServices::Get()->PushAbove(
      *this, SubForm::Create<SubFormPurchaseItemSelectSub>(
                 item, selectedNumList_[row], item->haveNum_, SubFormPurchaseItemSelectSub::Mode::Purchase,
                 [self, item](int32_t count) {
                   auto screen = self.lock();
                   if (!screen) return;
                   // The row of the item now (the list is rebuilt only by a sale).
                   for (size_t i = 0; i < screen->itemList_.size(); ++i) {
                     if (screen->itemList_[i] != item) continue;
                     // Limited by the number held when the answer arrives, which may differ from
                     // the one given to the picker.
                     screen->selectedNumList_[static_cast<int32_t>(i)] = std::clamp(count, 0, item->haveNum_);
                     screen->_initPurchaseItemList();
                   }
                 }));
  SubFormPurchaseItemList::OnSelectedScrollList(row);
  return false;
}

// Takes the chosen items, then credits the points, and rebuilds the page last, since the rebuild
// clears both the counts and the totals.
void SubFormPurchaseItemListSub::Sell() {
  bool sold = false;
  for (size_t i = 0; i < itemList_.size(); ++i) {
    const int32_t c = selectedNumList_[static_cast<int32_t>(i)];
    if (c == 0) continue;
    itemList_[i]->AddHaveNum(-c);
    sold = true;
  }
  const auto& points = AppData::GetInstance().pointList_;
  // Bounded by both the four kinds and the stored points; a missing point or a zero total is
  // passed over.
  for (int32_t p = 0; p < POINT_KINDS && p < static_cast<int32_t>(points.size()); ++p)
    if (points[static_cast<size_t>(p)] && totalPointList_[p] != 0)
      points[static_cast<size_t>(p)]->AddValue(totalPointList_[p]);
  ScreenHost::PlaySe(AppData::SePayMoney);
  if (sold) Toast::Add(TOAST_SOLD, this);
  // Items sold down to 0 drop out of the offer here, and the counts start anew.
  UpdatePage();
}

bool SubFormPurchaseItemListSub::OnClick(KeyID keyId) {
  if (keyId == KEY_SELL) Sell();
  return SubFormPurchaseItemList::OnClick(keyId);
}

bool SubFormPurchaseItemListSub::OnTouch(KeyID keyId) {
  // SOFT::MAX in softId2_ means that no key was set there, so the default one applies.
  const SOFT right = softId2_ == SOFT::MAX ? defaultSoftId2_ : softId2_;
  if (keyId == KeyID::SOFT2 && right == SOFT::MODORU) {
    ScreenHost::PlaySe(AppData::SeWarn);
    std::weak_ptr<SubFormPurchaseItemListSub> self =
        std::static_pointer_cast<SubFormPurchaseItemListSub>(shared_from_this());
    // Only YES closes the screen; with another answer it stays open with its chosen counts
    // untouched.
    CommonScreenServices::Get()->PushAbove(
        *this, SubForm::Create<SubFormDialogSub>(DIALOG_LEAVE, String::Empty(), [self](SubFormDialogSub::PUSH answer) {
          auto screen = self.lock();
          if (screen && answer == SubFormDialogSub::PUSH::YES) screen->Pop(false);
        }));
  }
  // The base still receives the touch after the dialog is pushed; the flag cleared in Init is what
  // keeps it from closing the screen.
  SubFormPurchaseItemList::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
