// The main menu's table, its unlock and seen bits and the entries' actions.
#include "game/state/Menu.h"

#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/Mission.h"
#include "game/state/Shop.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {

// Holds the main menu as one static table and answers from it which entries show, which carry a
// new mark and what each one does. Two bit sets in the game save drive this: the unlock bits,
// indexed by FLAG, and the seen bits, indexed by TYPE. IsView reads the first, IsNew the second
// together with the live shop, mission, medal and building lists. Execute looks an entry up by
// type and runs its action, which for most entries pushes a named screen through this helper.
Menu::FormRef Open(const char16_t* name, std::vector<int64_t> args = {}) {
  return ScriptScreenServices::Get()->Push(ScreenRequest{String(name), std::move(args), String()});
}

// Shifts in unsigned arithmetic and keeps the low five bits of n, so any input is defined: 12
// gives 4096. It also means -1 selects bit 31, so callers must filter out NONE first. Values of 32
// and up would share bits with lower ones.
int32_t Bit(int32_t n) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(n) & 31u)); }

}  // namespace

const std::vector<Menu::Item>& Menu::LIST() {
  static const std::vector<Item> list = [] {
    auto entry = [](int32_t type, int32_t flag, method m) { return Item{type, String::Empty(), flag, std::move(m)}; };
    auto opens = [](const char16_t* name, std::vector<int64_t> args = {}) {
      // Captures by copy, because the action runs long after the builder's arguments are gone.
      return [name, args] { return Open(name, args); };
    };
    // Row order is only the display order. The saves depend on the TYPE and FLAG numbers, so rows
    // may move but those numbers must not change.
    return std::vector<Item>{
        entry(TYPE::BUILD, FLAG::NONE, opens(u"SubFormChipModelListSub")),
        entry(TYPE::TOWN_RANK, FLAG::TOWN_RANK, [] { return GetRankUpForm(); }),
        entry(TYPE::MEDAL, FLAG::NONE, opens(u"SubFormMedalListSub")),
        entry(TYPE::MISSION, FLAG::MISSION, opens(u"SubFormMissionTopSub")),
        entry(TYPE::SHOP, FLAG::SHOP, opens(u"SubFormShopSub")),
        entry(TYPE::STOCK_PRICE, FLAG::STOCK_PRICE, opens(u"SubFormStockPriceListSub")),
        entry(TYPE::CITIZEN_REQUEST_LIST, FLAG::CITIZEN_REQUEST_LIST, opens(u"SubFormAllCitizenRequestListSub", {0})),
        entry(TYPE::TOWN_INFO, FLAG::NONE, opens(u"SubFormTownInfoSub")),
        entry(TYPE::CITIZEN_LIST, FLAG::NONE, opens(u"SubFormCitizenListSub")),
        entry(TYPE::BUILDING_LIST, FLAG::NONE, opens(u"SubFormBuildingTypeListSub")),
        entry(TYPE::ITEM_LIST, FLAG::NONE, opens(u"SubFormItemListSub")),
        entry(TYPE::RETIRE_LIST, FLAG::RETIRE_LIST, opens(u"SubFormCitizenRetireListSub")),
        entry(TYPE::TOURIST_INFO, FLAG::NONE, opens(u"SubFormTouristInfoSub")),
        entry(TYPE::PRECITIZEN_BOOK, FLAG::NONE, opens(u"SubFormPreCitizenBookSub")),
        entry(TYPE::REBUILDING_LIST, FLAG::REBUILDING_LIST, opens(u"SubFormRebuildingListSub")),
        entry(TYPE::MATCHING_LIST, FLAG::NONE, opens(u"SubFormMatchingListSub")),
        entry(TYPE::ARDELPLAZA, FLAG::NONE, [] { return OpenArdelPlaza(); }),
        entry(TYPE::SETTINGS, FLAG::NONE, opens(u"SettingSub")),
        entry(TYPE::MANUAL, FLAG::NONE, opens(u"SubFormManualSub")),
        entry(TYPE::HIGH_SCORE, FLAG::HIGH_SCORE, opens(u"SubFormHighScoreSub", {1, -1, -1})),
        entry(TYPE::TERMINATE_GAME, FLAG::NONE, [] { return Terminate(); }),
        entry(TYPE::SAVE, FLAG::NONE, opens(u"SubFormDialogSaveSub")),
    };
  }();
  return list;
}

void Menu::Init() {
  for (const Item& item : LIST()) {
    // Entries still locked are left unmarked, so they show as new once they are unlocked.
    if (IsView(item)) DeleteNew(item.type_);
  }
}

bool Menu::IsView(const Item& item) {
  if (item.type_ == TYPE::ARDELPLAZA) return true;
  // With all three build checks false, the second return gives true and the quit entry shows.
  if (item.type_ == TYPE::TERMINATE_GAME) {
    if (isPlayOnCS()) return isPlayOnSteam();
    return isPlayOnSteam() || !isPlayOnPs4();
  }
  return item.flag_ == FLAG::NONE || IsUnlock(item.flag_);
}

bool Menu::IsUnlock(int32_t flag) { return (apdat_().SaveI(AppData::SAVEI_MENU_UNLOCK_FLAG) & Bit(flag)) != 0; }

void Menu::Unlock(int32_t flag) {
  AppData& app = apdat_();
  // Or-ing keeps the other bits: SHOP (2) and then MISSION (4) give 4 | 16 = 20.
  app.SetSaveI(AppData::SAVEI_MENU_UNLOCK_FLAG, app.SaveI(AppData::SAVEI_MENU_UNLOCK_FLAG) | Bit(flag));
}

void Menu::AllUnlock() {
  for (const Item& item : LIST()) {
    // Without this test, NONE would set bit 31. Flags that no row uses, such as OWNER_LIST, are
    // not touched.
    if (item.flag_ != FLAG::NONE) Unlock(item.flag_);
  }
}

void Menu::DeleteNew(int32_t type) {
  AppData& app = apdat_();
  // The saved bit means seen, so removing the new mark sets it.
  app.SetSaveI(AppData::SAVEI_MENU_NEW_FLAG, app.SaveI(AppData::SAVEI_MENU_NEW_FLAG) | Bit(type));
}

bool Menu::IsNew(int32_t type) {
  // An entry never marked seen is new whatever it contains. Afterwards only the four types below
  // can become new again, through their contents.
  if ((apdat_().SaveI(AppData::SAVEI_MENU_NEW_FLAG) & Bit(type)) == 0) return true;
  switch (type) {
    case TYPE::BUILD:
      return TownServices::Get()->HasNewChipModel();
    case TYPE::SHOP:
      // The shops of Shop::GetShopList, read in place.
      for (const auto& s : apdat_().shopList_) {
        if (s && !s->IsSoldOut() && s->isNew_) return true;
      }
      return false;
    case TYPE::MISSION:
      // With every town hall busy no mission could be started, so new ones raise no mark.
      if (Mission::IsMissionMax()) return false;
      for (const auto& m : apdat_().missionList_) {
        if (m && m->IsOffered() && m->isNew_) return true;
      }
      return false;
    case TYPE::MEDAL:
      for (const auto& m : apdat_().medalList_) {
        // Needs a reward that can be collected now, not merely a medal not yet looked at.
        if (m && m->data_ && !m->data_->isDummy_ && m->isNew_ && m->IsPossibleReceiveReward() && m->CheckTerm())
          return true;
      }
      return false;
    default:
      return false;
  }
}

int32_t Menu::GetNewCount() {
  int32_t n = 0;
  for (const Item& item : LIST()) n += IsView(item) && IsNew(item.type_) ? 1 : 0;
  return n;
}

std::vector<const Menu::Item*> Menu::GetNewList() {
  std::vector<const Item*> out;
  for (const Item& item : LIST()) {
    // The pointers lead into the static table and stay valid while the program runs.
    if (IsView(item) && IsNew(item.type_)) out.push_back(&item);
  }
  return out;
}

Menu::FormRef Menu::Execute(int32_t type) {
  for (const Item& item : LIST()) {
    // The check matters because calling an empty std::function throws. Types without a row, such
    // as DUMMY, fall through to nullptr.
    if (item.type_ == type) return item.method_ ? item.method_() : nullptr;
  }
  return nullptr;
}

Menu::FormRef Menu::OpenArdelPlaza() {
  if (stage::Config::URL_SITE.IsNullOrEmpty()) return SubForm::MakeDialog(MyFormBase::LT(noSiteText_));
  surface::ScreenHostServices::Get()->OpenBrowser(stage::Config::URL_SITE);
  return nullptr;
}

// The yes/no dialog asking "ゲームを終了します"; its YES ends the game by
// finishing every form, NO leaves everything as it was.
Menu::FormRef Menu::Terminate() {
  ScreenRequest ask{String(u"SubFormDialogSub"), {}, LT(String(u"ゲームを終了します"), String())};
  ask.answer = [](const std::vector<int64_t>& numbers, const String&) {
    // YES arrives as 0 in the first number. An empty answer counts as a refusal, so the game goes
    // on.
    if (numbers.empty() || numbers.front() != 0) return;
    if (auto forms = stage::form::FormManagerBase::GetInstance()) forms->RemoveAllForms();
  };
  return ScriptScreenServices::Get()->Push(ask);
}

Menu::FormRef Menu::GetRankUpForm() {
  if (apdat_().SaveI(AppData::SAVEI_UNLOCK_ACHIEVEMENT) == 1) return Open(u"SubFormAchievementSub");
  return Open(u"SubFormTownRankSub", {1});
}

}  // namespace ardel::game
