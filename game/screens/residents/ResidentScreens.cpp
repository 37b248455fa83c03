// The resident screens' makers by class name.
#include "game/screens/residents/ResidentScreens.h"

#include <memory>
#include <vector>

#include "framework/io/runtime/Log.h"
#include "game/forms/SubForm.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/map/Map.h"
#include "game/screens/residents/SubFormCitizenDiaryList.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRankUp.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace residents {

// The item whose record id is `id`, or none.
std::shared_ptr<Item> ItemOf(int64_t id) {
  for (const auto& item : AppData::GetInstance().itemList_)
    if (item && item->data_ && item->data_->id_ == id) return item;
  return nullptr;
}

// The residents named by the request's text, tab-separated ids, in order:
// those of the town, else those of the retired list; the others are left out.
std::vector<std::shared_ptr<Citizen>> CitizensOf(const ScreenRequest& r) {
  std::vector<std::shared_ptr<Citizen>> out;
  for (const String& id : ResidentIds(r.text)) {
    if (id.IsNullOrEmpty()) continue;
    if (auto c = Map::GetCitizen(id)) {
      out.push_back(c);
    } else {
      for (const auto& retired : AppData::GetInstance().retireCitizenList_)
        if (retired && retired->id_ == id) out.push_back(retired);
    }
  }
  return out;
}

// Nothing opens for a resident the town does not hold: the log says which
// screen was asked for, the id and the screen on top that asked.
ScreenRegistry::FormRef NoResident(const ScreenRequest& r, const String& id) {
  String asker(u"the town");
  const auto top = surface::ScreenHostServices::Get()->TopForm();
  if (const auto* screen = dynamic_cast<const SubFormEx*>(top.get())) asker = screen->subFormName_;
  stage::util::Log::HostLog(r.name + String(u": no resident with the id \"") + id + String(u"\" (asked for by ") +
                            asker + String(u")"));
  return nullptr;
}

}  // namespace residents

void RegisterResidentScreens() {
  // The roster: with no arguments every resident of the town, for browsing
  // (the menu); with an item's record id as the first argument the target
  // picker of that item over the residents whose ids the text lists (tab
  // separated, in order), telling the opener through its answer after every
  // page update. An item id the game does not hold opens nothing.
  ScreenRegistry::Register(u"SubFormCitizenListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.empty()) return SubForm::Create<SubFormCitizenListSub>(Map::GetAllCitizenList(), nullptr, nullptr);
    auto item = residents::ItemOf(r.args[0]);
    if (!item || !item->data_) return nullptr;
    auto citizens = residents::CitizensOf(r);
    SubFormCitizenListSub::callback told;
    if (r.answer) told = [answer = r.answer] { answer({}, String()); };
    return SubForm::Create<SubFormCitizenListSub>(std::move(citizens), std::move(item), std::move(told));
  });
  // The retired residents: with no arguments the stored list (the menu);
  // with a first argument of 1 the residents whose ids the text lists, their
  // BEST marks shown (the year's end).
  ScreenRegistry::Register(u"SubFormCitizenRetireListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.empty())
      return SubForm::Create<SubFormCitizenRetireListSub>(AppData::GetInstance().retireCitizenList_, false);
    return SubForm::Create<SubFormCitizenRetireListSub>(residents::CitizensOf(r), r.args[0] == 1);
  });
  // The information of the resident whose id comes first in the text (tab
  // separated), stepping through the residents of the town whose ids follow
  // (none after it: that resident alone). A resident the town does not
  // hold opens nothing.
  ScreenRegistry::Register(u"SubFormCitizenInfoSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const std::vector<String> ids = ResidentIds(r.text);
    const String& id = ids.front();
    auto citizen = Map::GetCitizen(id);
    if (!citizen) return residents::NoResident(r, id);
    std::vector<std::shared_ptr<Citizen>> list;
    for (size_t i = 1; i < ids.size(); ++i)
      if (!ids[i].IsNullOrEmpty())
        if (auto c = Map::GetCitizen(ids[i])) list.push_back(c);
    if (ids.size() == 1) list.push_back(citizen);
    return SubForm::Create<SubFormCitizenInfoSub>(ScreenHost::Get()->TownMap(), std::move(list), citizen);
  });
  // The whole diary of the resident whose id the text holds.
  ScreenRegistry::Register(u"SubFormCitizenDiaryListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto citizen = Map::GetCitizen(r.text);
    if (!citizen) return residents::NoResident(r, r.text);
    return SubForm::Create<SubFormCitizenDiaryListSub>(citizen->diaryList_);
  });
  // The rank-up of the resident whose id the text holds (its level already
  // raised), asked for by the contest after a win.
  ScreenRegistry::Register(u"SubFormCitizenRankUpSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto citizen = Map::GetCitizen(r.text);
    if (!citizen) return residents::NoResident(r, r.text);
    return SubForm::Create<SubFormCitizenRankUpSub>(std::move(citizen));
  });
  // The renaming of the resident whose id the text holds; it answers the
  // request's notice (whether a name was entered) when the player decides.
  // The move-in announcement, the birth notice and the rename item reach
  // it through PeopleScreenServices::PushRename. A resident the town does
  // not hold opens nothing.
  ScreenRegistry::Register(u"SubFormCitizenRenameSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto citizen = Map::GetCitizen(r.text);
    if (!citizen) return residents::NoResident(r, r.text);
    return SubForm::Create<SubFormCitizenRenameSub>(std::move(citizen), r.notice);
  });
  // The departure of the residents whose ids the text lists (the month's
  // grown children, the year's retirees); none for a list of nobody.
  ScreenRegistry::Register(u"SubFormLeaveCitizenEventSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto leavers = residents::CitizensOf(r);
    if (leavers.empty()) return nullptr;
    return SubForm::Create<SubFormLeaveCitizenEventSub>(std::move(leavers), nullptr);
  });
}

ScreenRequest ResidentInfoScreen(const String& citizenIds) {
  return ScreenRequest{u"SubFormCitizenInfoSub", {}, citizenIds};
}

ScreenRequest ResidentDiaryScreen(const String& citizenId) {
  return ScreenRequest{u"SubFormCitizenDiaryListSub", {}, citizenId};
}

ScreenRequest ResidentListForItemScreen(int64_t itemId, const String& citizenIds) {
  return ScreenRequest{u"SubFormCitizenListSub", {itemId}, citizenIds};
}

ScreenRequest ResidentRankUpScreen(const String& citizenId) {
  return ScreenRequest{u"SubFormCitizenRankUpSub", {}, citizenId};
}

}  // namespace ardel::game
