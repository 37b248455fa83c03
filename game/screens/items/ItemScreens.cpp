// The item screens' makers by class name.
#include "game/screens/items/ItemScreens.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/io/runtime/Log.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/screens/items/SubFormShop.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The main menu's inventory (no numbers, no text), the inventory for the
// resident whose id is the text (a resident's screens), or the inventory
// for the building at the cell (x, y) of map args[2] (a facility's
// information); its answer (no numbers) after every use made from it, so
// that the opener shows the figures again.
ScreenRegistry::FormRef MakeItemList(const ScreenRequest& r) {
  auto answer = r.answer;
  SubFormItemListSub::callback cb;
  if (answer) cb = [answer] { answer({}, String()); };
  if (r.args.size() < 2) {
    if (r.text.IsNullOrEmpty()) return SubForm::Create<SubFormItemListSub>();
    auto citizen = Map::GetCitizen(r.text);
    if (!citizen) {
      stage::util::Log::HostLog(String(u"ItemList: no resident of the id asked for"));
      return nullptr;
    }
    return SubForm::Create<SubFormItemListSub>(std::move(citizen), SubFormItemListSub::ResidentItems(), std::move(cb));
  }
  const Tapped at = ScreenHost::Get()->TappedBuilding(r);
  if (!at.building) {
    stage::util::Log::HostLog(String(u"ItemList: no building at the cell asked for"));
    return nullptr;
  }
  return SubForm::Create<SubFormItemListSub>(at.building, std::vector<std::shared_ptr<Item>>{}, std::move(cb));
}

// The main menu's and the scripts' shop.
ScreenRegistry::FormRef MakeShop(const ScreenRequest& r) {
  (void)r;
  return SubForm::Create<SubFormShopSub>();
}

// The item of a master id among the game's items, or none.
std::shared_ptr<Item> ItemById(int64_t id) {
  for (const auto& item : AppData::GetInstance().itemList_)
    if (item && item->data_ && item->data_->id_ == id) return item;
  return nullptr;
}

// The building type of a master id among the game's types, or none.
std::shared_ptr<ChipModel> ChipModelById(int64_t id) {
  for (const auto& m : AppData::GetInstance().chipModelList_)
    if (m && m->data_ && m->data_->id_ == id) return m;
  return nullptr;
}

// The building item use: args the item's id, the count used and the
// building type's id; its answer (no numbers) as the effect is applied.
ScreenRegistry::FormRef MakeUseItemBuilding(const ScreenRequest& r) {
  if (r.args.size() < 3) return nullptr;
  auto item = ItemById(r.args[0]);
  auto model = ChipModelById(r.args[2]);
  if (!item || !model || !model->HasRank()) {
    stage::util::Log::HostLog(String(u"UseItemBuilding: no such item, or a building type without a rank"));
    return nullptr;
  }
  auto answer = r.answer;
  SubFormUseItemBuildingSub::callback cb;
  if (answer) cb = [answer] { answer({}, String()); };
  const auto count = static_cast<int32_t>(std::clamp<int64_t>(r.args[1], 1, INT32_MAX));
  return SubForm::Create<SubFormUseItemBuildingSub>(item, model, count, std::move(cb));
}

// The resident item use: args the item's id, the count used and the mode
// (0 one resident, 1 one resident with its single friends, 2 every
// resident concerned, the items already applied); the text the resident's
// id, or in mode 2 the residents' ids tab separated. Its answer (no
// numbers) as the items act.
ScreenRegistry::FormRef MakeUseItemCitizen(const ScreenRequest& r) {
  if (r.args.size() < 3) return nullptr;
  auto item = ItemById(r.args[0]);
  if (!item || !item->data_) {
    stage::util::Log::HostLog(String(u"UseItemCitizen: no such item"));
    return nullptr;
  }
  auto answer = r.answer;
  SubFormUseItemCitizenSub::callback cb;
  if (answer) cb = [answer] { answer({}, String()); };
  const auto count = static_cast<int32_t>(std::clamp<int64_t>(r.args[1], 1, INT32_MAX));
  if (r.args[2] == 2) {
    std::vector<std::shared_ptr<Citizen>> citizens;
    for (const String& id : ResidentIds(r.text))
      if (!id.IsNullOrEmpty())
        if (auto c = Map::GetCitizen(id)) citizens.push_back(c);
    return SubForm::Create<SubFormUseItemCitizenSub>(item, citizens, count, std::move(cb));
  }
  auto citizen = Map::GetCitizen(r.text);
  if (!citizen) {
    stage::util::Log::HostLog(String(u"UseItemCitizen: no such resident"));
    return nullptr;
  }
  if (r.args[2] == 1) {
    const auto friends = Friendship::GetSingleFriendList(*citizen);
    return SubForm::Create<SubFormUseItemCitizenSub>(item, citizen, count, &friends, std::move(cb));
  }
  return SubForm::Create<SubFormUseItemCitizenSub>(item, citizen, count, nullptr, std::move(cb));
}

// The building choice for an item: args the item's id; its answer (no
// numbers) after every use made from it.
ScreenRegistry::FormRef MakeItemBuildingList(const ScreenRequest& r) {
  auto item = r.args.empty() ? nullptr : ItemById(r.args[0]);
  if (!item) return nullptr;
  auto answer = r.answer;
  SubFormItemBuildingListSub::callback cb;
  if (answer) cb = [answer] { answer({}, String()); };
  return SubForm::Create<SubFormItemBuildingListSub>(item, std::move(cb));
}

// The count picker: args the item's id, the start count, the maximum and
// the mode (0 selling, 1 using); it answers the count in numbers[0].
ScreenRegistry::FormRef MakeCountPicker(const ScreenRequest& r) {
  if (r.args.size() < 3) return nullptr;
  const auto mode = r.args.size() > 3 && r.args[3] == 1 ? SubFormPurchaseItemSelectSub::Mode::Use
                                                        : SubFormPurchaseItemSelectSub::Mode::Purchase;
  auto answer = r.answer;
  SubFormPurchaseItemSelectSub::callback cb;
  if (answer) cb = [answer](int32_t value) { answer({value}, String()); };
  auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX)); };
  return SubForm::Create<SubFormPurchaseItemSelectSub>(ItemById(r.args[0]), clamp(r.args[1]), clamp(r.args[2]), mode,
                                                       std::move(cb));
}

// The item development for the school at the cell (x, y) of map args[2]:
// every school of the town a page, the tapped one shown first; the chosen
// item's development starts at the school on screen once it is paid.
ScreenRegistry::FormRef MakeItemDevelopList(const ScreenRequest& r) {
  const Tapped at = ScreenHost::Get()->TappedBuilding(r);
  if (!at.building) {
    stage::util::Log::HostLog(String(u"ItemDevelopList: no school at the cell asked for"));
    return nullptr;
  }
  SubFormItemDevelopListSub::Schools schools;
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b && b->modelData_ && b->modelData_->IsModelCategory(ChipModelData::CATEGORY::SCHOOL)) schools.push_back(b);
  if (std::find(schools.begin(), schools.end(), at.building) == schools.end())
    schools.insert(schools.begin(), at.building);
  auto start = [](const std::shared_ptr<Item>& item, const std::shared_ptr<MapBuilding>& school) {
    if (!item || !item->data_ || !school) return;
    auto develop = std::make_shared<Item::Develop>();
    develop->Init(item->data_, item->data_->developProgressMax_);
    school->itemDevelop_ = develop;
  };
  return SubForm::Create<SubFormItemDevelopListSub>(std::move(schools), at.building, std::move(start));
}

}  // namespace

void RegisterItemScreens() {
  ScreenRegistry::Register(String(u"SubFormItemListSub"), MakeItemList);
  ScreenRegistry::Register(String(u"SubFormShopSub"), MakeShop);
  ScreenRegistry::Register(String(u"SubFormPurchaseItemSelectSub"), MakeCountPicker);
  ScreenRegistry::Register(String(u"SubFormUseItemBuildingSub"), MakeUseItemBuilding);
  ScreenRegistry::Register(String(u"SubFormItemBuildingListSub"), MakeItemBuildingList);
  ScreenRegistry::Register(String(u"SubFormUseItemCitizenSub"), MakeUseItemCitizen);
  // The item development, opened by a tap on a school.
  ScreenRegistry::Register(String(u"SubFormItemDevelopListSub"), MakeItemDevelopList);
  // The point sale, opened by the scripts' point sale action.
  ScreenRegistry::Register(String(u"SubFormPtsPurchaseSub"), [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormPtsPurchaseSub>();
  });
  // The found items, opened by the top bar's treasure icon.
  ScreenRegistry::Register(String(u"SubFormReceiveSub"), [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormReceiveSub>();
  });
  // The item sale, opened by the scripts' sale action.
  ScreenRegistry::Register(String(u"SubFormPurchaseItemListSub"), [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormPurchaseItemListSub>();
  });
}

ScreenRequest ItemListForBuildingScreen(int64_t x, int64_t y, int64_t mapIndex) {
  return ScreenRequest{u"SubFormItemListSub", {x, y, mapIndex}, String()};
}

ScreenRequest ItemListForResidentScreen(const String& citizenId) {
  return ScreenRequest{u"SubFormItemListSub", {}, citizenId};
}

ScreenRequest ItemCountScreen(int64_t itemId, int64_t most) {
  return ScreenRequest{u"SubFormPurchaseItemSelectSub", {itemId, 1, most, 1}, String()};
}

ScreenRequest ItemBuildingListScreen(int64_t itemId) {
  return ScreenRequest{u"SubFormItemBuildingListSub", {itemId}, String()};
}

ScreenRequest UseItemOnBuildingScreen(int64_t itemId, int64_t count, int64_t chipModelId) {
  return ScreenRequest{u"SubFormUseItemBuildingSub", {itemId, count, chipModelId}, String()};
}

}  // namespace ardel::game
