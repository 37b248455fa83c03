// The main menu's rules over the menu template: visibility, NEW marks and
// count badges once at opening, the chosen entry's screen, the save key and
// the site button.
#include "game/hud/MenuSub.h"

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/Sound.h"
#include "game/main/FormManager.h"
#include "game/map/Rebuilding.h"
#include "game/people/Requests.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/TownRank.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {

using B = RuDoviRediro::MENU_BUTTON_ID;
using T = Menu::TYPE;

// One row ties a button to its menu-table type. Both lookups below scan the same rows in opposite
// directions and take the first match, so a button or type listed twice would only be found at its
// first row.
struct Pair {
  B button;
  int32_t type;
};
// clang-format off
constexpr Pair kTypes[] = {
    {B::BUILD, T::BUILD},
    {B::TOWN_RANK, T::TOWN_RANK},
    {B::MISSION, T::MISSION},
    {B::REQUEST, T::CITIZEN_REQUEST_LIST},
    {B::ITEM_LIST, T::ITEM_LIST},
    {B::SHOP, T::SHOP},
    {B::STOCK_PRICE, T::STOCK_PRICE},
    {B::MEDAL, T::MEDAL},
    {B::TOURIST_INFO, T::TOURIST_INFO},
    {B::TOWN_INFO, T::TOWN_INFO},
    {B::PRECITIZEN_BOOK, T::PRECITIZEN_BOOK},
    {B::CITIZEN_LIST, T::CITIZEN_LIST},
    {B::RETIRE_LIST, T::RETIRE_LIST},
    {B::BUILDING_LIST, T::BUILDING_LIST},
    {B::REBUILDING_LIST, T::REBUILDING_LIST},
    {B::MATCHING_LIST, T::MATCHING_LIST},
    {B::ARDELPLAZA, T::ARDELPLAZA},
    {B::SETTINGS, T::SETTINGS},
    {B::MANUAL, T::MANUAL},
    {B::HIGH_SCORE, T::HIGH_SCORE},
    {B::TERMINATE_GAME, T::TERMINATE_GAME},
};
// clang-format on

const Menu::Item* EntryOf(int32_t type) {
  for (const Menu::Item& item : Menu::LIST())
    if (item.type_ == type) return &item;
  // The constructor skips a type the menu table does not hold, leaving its button as the template
  // set it.
  return nullptr;
}

bool TownRankUpPossible() {
  // Without a town rank object the answer is false, so neither the button nor its group gets a
  // badge.
  const auto& rank = AppData::GetInstance().townRank_;
  return rank && rank->IsPossibleRankUp();
}

}  // namespace

int32_t MenuSub::GetMenuType(BUTTON_ID buttonId) {
  for (const Pair& p : kTypes)
    if (p.button == buttonId) return p.type;
  return T::NONE;
}

MenuSub::BUTTON_ID MenuSub::GetButtonId(int32_t menuType) {
  for (const Pair& p : kTypes)
    if (p.type == menuType) return p.button;
  return B::NONE;
}

// The list cases add a bool per entry, so each entry that passes its test counts as 1; where an
// entry may be null, the test checks that first.
int32_t MenuSub::CountOf(int32_t menuType) {
  AppData& app = AppData::GetInstance();
  int32_t n = 0;
  switch (menuType) {
    case T::STOCK_PRICE:
      for (const auto& o : app.ownerList_) n += o && o->isFind_ && o->isNew_;
      return n;
    case T::TOWN_RANK:
      return TownRankUpPossible() ? 1 : 0;
    case T::ITEM_LIST:
      for (const auto& i : app.itemList_) n += i && i->isFind_ && i->haveNum_ > 0;
      return n;
    case T::MISSION:
      // At the mission maximum the badge is dropped, whatever the list still holds.
      return Mission::IsMissionMax() ? 0 : static_cast<int32_t>(Mission::GetMissionList().size());
    case T::MEDAL:
      for (const Medal* m : Medal::GetMedalList()) n += m->IsPossibleReceiveReward() && m->CheckTerm();
      return n;
    case T::REBUILDING_LIST:
      // Counts the entries whose hint can be bought and whose view condition is not yet met.
      for (const auto& r : app.rebuildingList_) n += r && r->IsPossiblePurchaseHint() && !r->isPossibleViewCond_;
      return n;
    case T::CITIZEN_REQUEST_LIST:
      return static_cast<int32_t>(Requests::GetAllRequestList().size());
    default:
      return 0;
  }
}

MenuSub::MenuSub() {
  // Ids without a table type, such as the groups, are skipped here; a button id above 25 would
  // need a higher bound to be set up.
  for (int32_t id = 0; id <= 25; ++id) {
    const auto button = static_cast<BUTTON_ID>(id);
    const int32_t type = GetMenuType(button);
    if (type == T::NONE) continue;
    const Menu::Item* entry = EntryOf(type);
    if (!entry) continue;
    SetVisible(button, Menu::IsView(*entry));
    if (Menu::IsNew(type)) SetShowNew(button, true);
    const int32_t count = CountOf(type);
    // With nothing waiting, SetNum is not called at all.
    if (count > 0) SetNum(button, count);
  }
  // Comes after the loop so that it overrides whatever the menu table decided for the build
  // button.
  SetVisible(B::BUILD, true);
  // Must precede the group pass below, which copies the mark up to the button's group.
  if (TownServices::Get()->HasNewChipModel()) SetShowNew(B::BUILD, true);

  // A group shows NEW when one of its visible buttons does; before that, a
  // visible rank-up button with rank-up possible gives it the badge.
  for (B group : {B::MAIN_1, B::MAIN_4, B::MAIN_2, B::MAIN_3}) {
    ButtonList* children = GetChildren(group);
    bool isNew = false;
    if (children) {
      for (const auto& child : *children) {
        // A hidden button must not mark its group, or the player would open it and find nothing
        // new.
        if (!child || !child->IsVisible) continue;
        if (child->IsShowNew) {
          isNew = true;
          break;
        }
        if (child->ButtonId() == B::TOWN_RANK && TownRankUpPossible()) SetNum(group, 1);
      }
    }
    SetShowNew(group, isNew);
  }
}

// Groups and unknown ids have no type and are left alone, with the menu still open. Both paths
// return false.
bool MenuSub::OnSelected(BUTTON_ID buttonId) {
  const int32_t type = GetMenuType(buttonId);
  if (type == T::NONE) return false;
  // "ゲーム終了" asks the game's one quit question, the one Escape asks,
  // whose keys start on "いいえ".
  const Menu::FormRef screen =
      type == T::TERMINATE_GAME ? Menu::FormRef(FormManager::MakeQuitDialog()) : Menu::Execute(type);
  // An entry that yields no screen plays no sound and pushes nothing, yet its NEW mark is still
  // cleared and the menu still closes.
  if (screen) {
    RuDoviRediro::Sound::PlaySe(AppData::SeOpenMenu);
    // The screen is placed relative to this menu, so it is pushed before Pop takes the menu away.
    CommonScreenServices::Get()->PushAbove(*this, screen);
  }
  Menu::DeleteNew(type);
  Pop(false);
  return false;
}

bool MenuSub::OnTouch(KeyID keyId) {
  // A null result from the site call means there is no message to show.
  if (keyId == KeyID::SOFT3) {
    // The menu stays open; the message why no site opens lies above it.
    if (auto message = Menu::OpenArdelPlaza()) CommonScreenServices::Get()->PushAbove(*this, message);
  } else if (keyId == KeyID::SOFT1) {
    RuDoviRediro::Sound::PlaySe(AppData::SeOpenMenu);
    // Same order as in OnSelected: the save dialog goes above the menu first, then the menu closes
    // beneath it.
    CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormDialogSaveSub>());
    Pop(false);
  }
  // The template receives every key, including the two already acted on here, and its answer is
  // the one returned.
  return MenuEx::OnTouch(keyId);
}

}  // namespace ardel::game
