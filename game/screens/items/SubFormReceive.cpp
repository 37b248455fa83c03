// The found items: the rows filled once from the waiting records, the
// jingle on the second update, and the collecting by a tap or the right
// soft key (the runtime's own closing by that key switched off).
#include "game/screens/items/SubFormReceive.h"

#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Rebuilding.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"

namespace ardel::game {

// The constructor of the derived screen turns the records in AppData's treasureList_ into four
// parallel arrays, which the fields bound here hand to the layout, so index i means the same
// record in each. The right soft key's touch then runs Collect, which adds the counts to the held
// items and empties that shared list, and pops the screen. The arrays are not touched by Collect,
// so the rows keep their contents while the screen closes.
SubFormReceive::SubFormReceive() : LayoutScreen(layout::kSubFormReceive, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormReceive;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAMES, &Self::itemNameList_},
      {NUMS, &Self::itemNumList_},
      {ICONS, &Self::itemIconFrameList_},
      {LOCATIONS, &Self::locationNameList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormReceive::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // Eight rows fit, so 8 records leave the bar disabled and 9 enable it. The null test covers a
  // screen whose arrays were never filled.
  list.SetEnableScrollBar(!itemNameList_.IsNull() && itemNameList_.Length() > SHOWN);
}

SubFormReceiveSub::SubFormReceiveSub() : treasureList_(AppData::GetInstance().treasureList_) {
  const auto n = static_cast<int32_t>(treasureList_.size());
  itemNameList_ = Array<String>(n);
  itemNumList_ = Array<int32_t>(n);
  itemIconFrameList_ = Array<int32_t>(n);
  locationNameList_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) {
    const auto& t = treasureList_[static_cast<size_t>(i)];
    // A null record still takes its row, with a count of 0, so row and record indexes stay equal.
    itemNumList_[i] = t ? t->num_ : 0;
    if (t && t->itemData_) {
      itemNameList_[i] = t->itemData_->name_;
      itemIconFrameList_[i] = t->itemData_->icon_;
    }
    auto model = t && t->modelData_ ? ChipModel::GetInstance(t->modelData_->id_) : nullptr;
    locationNameList_[i] = model && model->data_ ? LT(u"<0>から取得", model->data_->name_) : LT(u" ");
  }
}

bool SubFormReceiveSub::Init() {
  const bool r = SubFormReceive::Init();
  // Closing is left to OnTouch, which must collect before it pops.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormReceiveSub::Update() {
  if (update_ == 1)
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleReceive, 0, 20);
  SubFormReceive::Update();
  return true;
}

bool SubFormReceiveSub::OnSelectedScrollList(int32_t id) {
  SubFormReceive::OnSelectedScrollList(id);
  return false;
}

// The first item with the same id takes the count. Two records of one item, of 2 and 3, add 5 in
// two calls.
void SubFormReceiveSub::Collect() {
  auto& items = AppData::GetInstance().itemList_;
  for (const auto& t : treasureList_) {
    if (!t || !t->itemData_) continue;
    for (const auto& item : items) {
      if (item && item->data_ && item->data_->id_ == t->itemData_->id_) {
        item->AddHaveNum(t->num_);
        break;
      }
    }
  }
  treasureList_.clear();
}

bool SubFormReceiveSub::OnTouch(KeyID keyId) {
  const SOFT right = softId2_ == SOFT::MAX ? defaultSoftId2_ : softId2_;
  if (keyId == KeyID::SOFT2 && right == SOFT::MODORU && !collected_) {
    // Set before the work, so a second touch during the closing neither collects nor pops again.
    collected_ = true;
    Collect();
    Pop(false);
  }
  SubFormReceive::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
