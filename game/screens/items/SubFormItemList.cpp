// The inventory: its fields bound, its tabs built from the items' counts
// and uses, and the routing of a chosen item to the screen that uses it.
#include "game/screens/items/SubFormItemList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/buildings/SubFormChipModelRename.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

constexpr int32_t TOAST_NONE_HELD = 9, TOAST_CANNOT_USE = 10, TOAST_RENAMED = 5;
constexpr int32_t EVENT_MSG_COMFORT = 4;
using CAT = ItemData::CATEGORY;

// No resident: the uses that do not depend on one (the town comfort, the
// items for all residents) answer as they are.
class NoCitizen final : public ItemCitizenTarget {
 public:
  // Questions answer zero or false and changes do nothing. The class holds no state, so one static
  // instance serves each place that needs it.
  int32_t GetParamValue(int32_t) const override { return 0; }
  int32_t GetParamMax(int32_t) const override { return 0; }
  bool NeedsCure() const override { return false; }
  int32_t GetFriendshipShortfall() const override { return 0; }
  int64_t GetMoneyMax() const override { return 0; }
  int64_t GetMoney() const override { return 0; }
  bool HasWorkplace() const override { return false; }
  bool IsPossibleUseItem() const override { return false; }
  void AddParamValue(int32_t, int32_t, int32_t) override {}
  void Cure() override {}
  void AddFriendshipWithSingleFriends(int32_t) override {}
  void AddMoney(int64_t) override {}
  void LeaveWorkplace() override {}
};

// No building type: only the town comfort and the rename answer.
class NoChipModel final : public ItemChipModelTarget {
 public:
  bool HasBonusKind(int32_t) const override { return false; }
  int32_t GetBonusValue(int32_t) const override { return 0; }
  int32_t GetBonusLimit(int32_t) const override { return 0; }
  bool TakesVisitPrice() const override { return false; }
  int32_t GetItemVisitPrice() const override { return 0; }
  int32_t GetItemVisitPriceMax() const override { return 0; }
  int32_t GetRankId() const override { return -1; }
};

// Comfort items raise a value of the whole town, not of a building or a resident, so the routing
// below tests for them before the other uses.
bool IsComfort(const Item& item) { return item.data_ && item.data_->IsCategory(CAT::BUILDING_COMFORTABLE_LIVING); }

}  // namespace

// The entries are never null and have data, which callers rely on. Found items with none left are
// included, so they stay listed, greyed out.
std::vector<std::shared_ptr<Item>> FoundItems() {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : AppData::GetInstance().itemList_)
    if (item && item->data_ && item->isFind_) out.push_back(item);
  return out;
}

SubFormItemList::SubFormItemList() : LayoutScreen(layout::kSubFormItemList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormItemList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {ITEM_NAMES, &Self::itemNameList_},
      {ITEM_HAVE_NUM, &Self::itemHaveNum_},
      {ICONS, &Self::iconList_},
      {IS_GRAY_OUT, &Self::isGrayOut_},
      {IS_SELECT_TAB, &Self::isSelectTabList_},
      {TAB_HAVE_NUM, &Self::tabHaveNumList_},
      {VIEW_TAB_HAVE_NUM, &Self::viewTabHaveNumList_},
      {INTRO, &Self::intro_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {TAB_NAMES, &Self::tabNames_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormItemList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // A null array and one of length 0 both count as empty.
  const bool empty = itemNameList_.IsNull() || itemNameList_.Length() == 0;
  // The pad starts on the tabs; a rebuild with rows keeps the old mode.
  if (!listBuilt_ || empty) list.SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::TAB);
  listBuilt_ = true;
  list.SetEnableScrollBar(!empty && itemNameList_.Length() > SHOWN);
}

SubFormItemListSub::SubFormItemListSub() : allItemList_(FoundItems()) {
  // The rows come before the intro, which reads itemList_ for the selected row.
  InitItemList();
  InitIntro();
}

// Opened for one resident: the caller gives the items, and the screen starts on the residents' tab
// instead of the default one.
SubFormItemListSub::SubFormItemListSub(std::shared_ptr<Citizen> citizen, std::vector<ItemRef> itemList, callback cb)
    : callback_(std::move(cb)),
      allItemList_(std::move(itemList)),
      citizen_(std::move(citizen)),
      type_(TYPE::CITIZEN),
      tab_(CITIZEN) {
  std::erase(allItemList_, nullptr);
  InitItemList();
  InitIntro();
}

// Opened for one building. The items passed in are not used; the rows come from the found items.
SubFormItemListSub::SubFormItemListSub(std::shared_ptr<MapBuilding> building, std::vector<ItemRef> itemList,
                                       callback cb)
    : callback_(std::move(cb)), building_(std::move(building)), type_(TYPE::CHIPMODEL) {
  (void)itemList;
  if (building_) chipModel_ = building_->GetChipModel();
  allItemList_ = FoundItems();
  // A house takes comfort items only. Any other building type keeps all found items, and the
  // unusable ones are greyed out.
  if (chipModel_ && chipModel_->data_ && chipModel_->data_->isModelType(ChipModelData::TYPE::HOUSE))
    std::erase_if(allItemList_, [](const ItemRef& i) { return !IsComfort(*i); });
  InitItemList();
  InitIntro();
}

// Tabs may overlap: an item is tested for each tab on its own, and the remaining tab, ALL, takes
// everything.
bool SubFormItemListSub::BelongsTo(const Item& item, int32_t tab) const {
  const ItemData& d = *item.data_;
  switch (tab) {
    case BUILDING:
      return d.IsBuildingItem();
    case CITIZEN:
      return d.IsCitizenItem();
    case PLANT:
      return d.IsType(ItemData::TYPE::SEEDS);
    default:
      return true;
  }
}

// Asks whether the item has a use for what the screen was opened for: the resident, the building
// type, or, with neither, by the item's own data alone.
bool SubFormItemListSub::UsableHere(const Item& item) const {
  switch (type_) {
    case TYPE::CITIZEN: {
      if (!citizen_) return false;
      return Requests::GetPossibleUseItemNum(item, *citizen_) > 0;
    }
    case TYPE::CHIPMODEL: {
      // Stands in when the building has no type, so the item can still be asked.
      static const NoChipModel none;
      return item.IsPossibleUseChipModelItem(chipModel_ ? static_cast<const ItemChipModelTarget&>(*chipModel_) : none);
    }
    default:
      return item.data_->IsPossibleUse();
  }
}

bool SubFormItemListSub::IsGrayOut(const Item& item) const {
  // Holding none greys the row whatever the use. The remaining tests then only concern items that
  // are held.
  if (item.haveNum_ <= 0) return true;
  // With a resident or a building at hand, its answer is final; the tests below are for the plain
  // inventory.
  if (type_ != TYPE::NONE) return !UsableHere(item);
  if (!item.data_->IsPossibleUse()) return true;
  // The comfort use needs no building, so the empty target gives the real answer.
  if (IsComfort(item)) {
    static const NoChipModel none;
    return !item.IsPossibleUseChipModelItem(none);
  }
  // Items for all residents can be judged without choosing one. Items for a single resident are
  // not tested further here, as the resident is chosen later in ExecuteCitizenItem.
  if (item.data_->IsAllCitizenItem()) {
    static const NoCitizen none;
    return !item.IsPossibleUseCitizenItem(none);
  }
  return false;
}

// Fills all tabs on every call, not only the open one, because each tab shows its own badge. The
// rows are then taken from the open tab.
void SubFormItemListSub::InitItemList() {
  // Forces the next InitIntro to make the text again, even when the same row number is selected,
  // since that row may now be another item.
  introFor_ = INTRO_UNSET;
  std::vector<ItemRef> tabs[MAX];
  for (int32_t t = 0; t < MAX; ++t) {
    for (const auto& item : allItemList_)
      if (item && item->data_ && BelongsTo(*item, t)) tabs[t].push_back(item);
    // Two keys, true first; ties keep the offered order.
    auto keys = [this](const Item& i) {
      const bool held = i.haveNum_ > 0, usable = UsableHere(i);
      // The plain inventory puts usability first, the other two put holding first. Take A, usable
      // with none held, and B, unusable with 3 held: the plain inventory lists A before B, a
      // resident's list B before A.
      return type_ == TYPE::NONE ? std::pair{usable, held} : std::pair{held, usable};
    };
    // Pairs compare by the first key, then by the second, and true is greater than false, so ">"
    // puts true first.
    std::stable_sort(tabs[t].begin(), tabs[t].end(),
                     [&](const ItemRef& a, const ItemRef& b) { return keys(*a) > keys(*b); });
    int32_t badge = 0;
    // The badge counts kinds of item, not pieces: five of one item add 1. Outside the plain
    // inventory an item must also be usable here to count.
    for (const auto& item : tabs[t])
      if (item->haveNum_ > 0 && (type_ == TYPE::NONE || UsableHere(*item))) ++badge;
    tabHaveNumList_[t] = badge;
    // The ALL tab keeps its number but never shows it, and a badge of 0 is hidden.
    viewTabHaveNumList_[t] = t != ALL && badge > 0;
    isSelectTabList_[t] = t == tab_;
  }
  // The clamp keeps the index inside the array for whatever tab_ holds.
  itemList_ = tabs[std::clamp(tab_, 0, MAX - 1)];
  const auto n = static_cast<int32_t>(itemList_.size());
  isListZero_ = n == 0;
  itemNameList_ = Array<String>(n);
  itemHaveNum_ = Array<int32_t>(n);
  iconList_ = Array<int32_t>(n);
  isGrayOut_ = Array<bool>(n);
  // Row i of every array describes itemList_[i]; OnSelectedScrollList relies on this to turn a row
  // back into its item.
  for (int32_t i = 0; i < n; ++i) {
    const Item& item = *itemList_[static_cast<size_t>(i)];
    itemNameList_[i] = item.data_->name_;
    itemHaveNum_[i] = item.haveNum_;
    iconList_[i] = item.data_->icon_;
    isGrayOut_[i] = IsGrayOut(item);
  }
}

// The text under the list: the selected item's own, or, with no selection, whom or what the items
// are used on.
void SubFormItemListSub::InitIntro() {
  const ScrollList* list = List();
  // Before the list exists there is no selection, so the constructors get the text for -1.
  const int32_t selected = list ? list->GetSelectId(true) : -1;
  // Made again only when the selection or the rows changed.
  if (selected == introFor_) return;
  introFor_ = selected;
  if (selected < 0) {
    if (type_ == TYPE::CITIZEN && citizen_) {
      intro_ = Resident::GetName(*citizen_) + u"にアイテムを使用する";
    } else if (type_ == TYPE::CHIPMODEL && chipModel_ && chipModel_->data_) {
      intro_ = chipModel_->data_->name_ + u"にアイテムを使用する";
    } else {
      intro_ = String(u" ");
    }
  } else if (selected < static_cast<int32_t>(itemList_.size())) {
    intro_ = itemList_[static_cast<size_t>(selected)]->data_->intro_;
  } else {
    intro_ = String(u" ");
  }
}

// The order matters: the rows are filled, the scroll list is rebuilt from them, and the intro then
// reads the selection of the new list.
void SubFormItemListSub::ChangeTab(int32_t tab) {
  if (tab < 0 || tab >= MAX) return;
  tab_ = tab;
  InitItemList();
  InitScrollList(-1, -1, -1);
  InitIntro();
}

// Run after an item was used. Unlike ChangeTab it also tells the opener, last, when the counts
// shown here are already up to date.
void SubFormItemListSub::Reload() {
  InitItemList();
  InitScrollList(-1, -1, -1);
  InitIntro();
  if (callback_) callback_();
}

// The returned function is handed to other screens and may be called late, so it holds this one
// weakly and does nothing once it is gone.
std::function<void()> SubFormItemListSub::ReloadLater() {
  std::weak_ptr<SubFormItemListSub> self = std::static_pointer_cast<SubFormItemListSub>(shared_from_this());
  return [self] {
    if (auto screen = self.lock()) screen->Reload();
  };
}

bool SubFormItemListSub::Update() {
  // Run on each update to follow the selection; it returns at once while nothing changed.
  InitIntro();
  SubFormItemList::Update();
  return true;
}

void SubFormItemListSub::Draw(Graphics& g) {
  // Hidden as soon as another screen lies on it, not once that one is open.
  if (!IsTopForm()) return;
  SubFormItemList::Draw(g);
}

void SubFormItemListSub::OnSelectedTab0(int32_t tab) {
  SubFormItemList::OnSelectedTab0(tab);
  // The base handles the tab first, then the rows are rebuilt for it.
  ChangeTab(tab);
}

// Puts the answer into the request and opens the screen above this one. False means that no screen
// was opened.
bool SubFormItemListSub::PushNamed(ScreenRequest r,
                                   std::function<void(const std::vector<int64_t>&, const String&)> answer) {
  r.answer = std::move(answer);
  return ScreenRegistry::PushAbove(*this, r) != nullptr;
}

// Calls use with a count from 1 to n, or not at all. With n = 0 nothing happens, with n = 1 use
// runs at once, and with n = 5 the picker opens first.
void SubFormItemListSub::AskCount(const ItemRef& item, int32_t n, std::function<void(int32_t)> use) {
  if (n < 1) return;
  if (n == 1) {
    use(1);
    return;
  }
  // The count picker answers the count chosen; backing out answers none.
  const int64_t id = item->data_ ? item->data_->id_ : -1;
  PushNamed(ItemCountScreen(id, n), [use, n](const std::vector<int64_t>& numbers, const String&) {
    // A copy runs: the answer may drop this callback, and the use
    // with it, while the use runs.
    const std::function<void(int32_t)> run = use;
    // The answer is checked while still 64 bits wide, so narrowing it cannot change it. With n = 5
    // an answer of 0 or 6 is dropped, as is an empty one.
    if (!numbers.empty() && numbers[0] >= 1 && numbers[0] <= n) run(static_cast<int32_t>(numbers[0]));
  });
}

bool SubFormItemListSub::OnSelectedScrollList(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(itemList_.size())) return false;
  const ItemRef item = itemList_[static_cast<size_t>(row)];
  // Comes before the grey test: an item with none held is grey as well and would otherwise get the
  // wrong message.
  if (item->haveNum_ <= 0) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_NONE_HELD, this);
    return false;
  }
  // Uses the answer stored when the rows were built, so a row is refused exactly when it is drawn
  // grey.
  if (row < isGrayOut_.Length() && isGrayOut_[row]) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_CANNOT_USE, this);
    return false;
  }
  if (type_ == TYPE::CITIZEN) {
    if (IsComfort(*item)) {
      ExecuteComfortableLivingUp(item);
    } else if (citizen_) {
      // Reloads through the callback, once the request code calls it, and not right after this
      // line.
      Requests::UseItem(this, *citizen_, item, ReloadLater());
    }
    return false;
  }
  if (type_ == TYPE::CHIPMODEL) {
    if (IsComfort(*item)) {
      ExecuteComfortableLivingUp(item);
    } else if (item->data_->IsCategory(CAT::RENAME)) {
      // The item is held strongly by the answer and the screen weakly, so the item is still valid
      // when the rename screen closes.
      std::weak_ptr<SubFormItemListSub> self = std::static_pointer_cast<SubFormItemListSub>(shared_from_this());
      if (!building_) return false;
      CommonScreenServices::Get()->PushAbove(
          *this, SubForm::Create<SubFormChipModelRenameSub>(building_, [self, item](bool changed) {
            auto screen = self.lock();
            // Leaving the rename screen without a change uses up no item.
            if (!screen || !changed) return;
            item->AddHaveNum(-1);
            Toast::Add(TOAST_RENAMED, screen.get());
            screen->Reload();
          }));
    } else {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      if (!chipModel_) return false;
      // The building type sets how many can be used at once. Fewer than 1 makes AskCount do
      // nothing.
      const int32_t n = item->GetPossibleUseItemNum(*chipModel_);
      std::weak_ptr<SubFormItemListSub> self = std::static_pointer_cast<SubFormItemListSub>(shared_from_this());
      AskCount(item, n, [self, item](int32_t count) {
        if (auto screen = self.lock()) screen->ExecuteBuildingItem(item, count);
      });
    }
    return false;
  }
  // The plain inventory goes by the open tab. Seeds have no use from here, so the PLANT tab falls
  // to the default and does nothing.
  switch (tab_) {
    case ALL:
      // An item that counts as both kinds goes to the buildings, as that test comes first.
      if (item->data_->IsBuildingItem()) {
        ExecuteBuildingItem(item);
      } else if (item->data_->IsCitizenItem()) {
        ExecuteCitizenItem(item);
      }
      break;
    case CITIZEN:
      ExecuteCitizenItem(item);
      break;
    case BUILDING:
      ExecuteBuildingItem(item);
      break;
    default:
      break;
  }
  return false;
}

// For the plain inventory, where no building is chosen yet: the pushed list lets the player choose
// one. The version with a count serves a screen opened for a building.
void SubFormItemListSub::ExecuteBuildingItem(const ItemRef& item) {
  if (IsComfort(*item)) {
    ExecuteComfortableLivingUp(item);
    return;
  }
  const int64_t id = item->data_ ? item->data_->id_ : -1;
  auto reload = ReloadLater();
  // The answer's contents are ignored; whatever it says, the list is made again.
  PushNamed(ItemBuildingListScreen(id), [reload](const std::vector<int64_t>&, const String&) { reload(); });
}

void SubFormItemListSub::ExecuteBuildingItem(const ItemRef& item, int32_t itemNum) {
  // The building item use screen acts on the building type of our building.
  const int64_t id = item->data_ ? item->data_->id_ : -1;
  // -1 stands for a building without a type or without data.
  const int64_t model = chipModel_ && chipModel_->data_ ? chipModel_->data_->id_ : -1;
  auto reload = ReloadLater();
  PushNamed(UseItemOnBuildingScreen(id, itemNum, model),
            [reload](const std::vector<int64_t>&, const String&) { reload(); });
}

void SubFormItemListSub::ExecuteCitizenItem(const ItemRef& item) {
  if (item->data_->IsAllCitizenItem()) {
    ScreenHost::PlaySe(AppData::SeClickAndOpen);
    static const NoCitizen none;
    // No resident is chosen for these items, so the empty target is asked how many can be used.
    const int32_t n = item->GetPossibleUseItemNum(none);
    std::weak_ptr<SubFormItemListSub> self = std::static_pointer_cast<SubFormItemListSub>(shared_from_this());
    AskCount(item, n, [self, item](int32_t count) {
      if (auto screen = self.lock()) Requests::UsePublicItem(screen.get(), item, count, screen->ReloadLater());
    });
    return;
  }
  // The residents who could use it now, in the town's order; the list
  // opens also when there is none.
  std::vector<String> ids;
  // The age is tested first, then whether this item has any use for the resident.
  for (const auto& c : Map::GetAllCitizenList())
    if (c && CitizenData::IsPossibleUseItem(c->age_) && Requests::GetPossibleUseItemNum(*item, *c) > 0)
      ids.push_back(c->id_);
  const int64_t id = item->data_ ? item->data_->id_ : -1;
  auto reload = ReloadLater();
  PushNamed(ResidentListForItemScreen(id, ResidentIdText(ids)),
            [reload](const std::vector<int64_t>&, const String&) { reload(); });
}

// The highest comfort the town can reach: the third value of the last building rank. With a last
// rank of {10, 20, 30} it is 30. A missing rank or a shorter list gives 0.
int64_t SubFormItemListSub::ComfortCap() {
  const auto& ranks = Data::GetInstance().buildingRankData();
  if (ranks.Empty() || !ranks.Slot(ranks.Length() - 1)) return 0;
  const Array<int32_t>& caps = ranks.Last().value_;
  if (caps.IsNull() || caps.Length() < 3) return 0;
  return caps[2];
}

// The found items that make sense on a resident's screen. Comfort items are among them because
// OnSelectedScrollList handles them there too.
std::vector<SubFormItemListSub::ItemRef> SubFormItemListSub::ResidentItems() {
  std::vector<ItemRef> out;
  for (const auto& item : AppData::GetInstance().itemList_) {
    if (!item || !item->data_ || !item->isFind_) continue;
    if (item->data_->IsCitizenItem() || IsComfort(*item)) out.push_back(item);
  }
  return out;
}

void SubFormItemListSub::ExecuteComfortableLivingUp(const ItemRef& item) {
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  static const NoChipModel none;
  // Comfort belongs to the town, so the empty building type is enough to learn how many can be
  // used.
  const int32_t n = item->GetPossibleUseItemNum(none);
  std::weak_ptr<SubFormItemListSub> self = std::static_pointer_cast<SubFormItemListSub>(shared_from_this());
  AskCount(item, n, [self, item](int32_t count) {
    if (auto screen = self.lock()) screen->_executeComfortableLivingUp(item, count);
  });
}

// Applies the use after the count is known. The saved comfort and the item count both change
// before Reload, which works out the grey rows from them.
void SubFormItemListSub::_executeComfortableLivingUp(const ItemRef& item, int32_t itemNum) {
  if (!item->data_ || itemNum < 1) return;
  // Widened before multiplying, so a large count cannot overflow: 3 items of value 20 give 60.
  const int64_t v = static_cast<int64_t>(itemNum) * item->data_->value_;
  // The message first, so that it lies over the rebuilt list.
  PushNamed(EventMessageScreen(EVENT_MSG_COMFORT, String::FromUtf8(std::to_string(v))), nullptr);
  AppData& app = AppData::GetInstance();
  const int64_t now = app.SaveI(AppData::SAVEI_COMFORTABLE_LIVING);
  // The sum is cut at the cap: 90 plus 60 with a cap of 100 saves 100. The comparison is done in
  // 64 bits and narrowed only afterwards.
  app.SetSaveI(AppData::SAVEI_COMFORTABLE_LIVING, static_cast<int32_t>(std::min(now + v, ComfortCap())));
  item->AddHaveNum(-itemNum);
  Reload();
}

}  // namespace ardel::game
