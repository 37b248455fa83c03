// The wedding screens' makers by class name.
#include "game/screens/weddings/WeddingScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "game/data/CitizenTables.h"

#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/screens/weddings/SubFormWeddingTop.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The building at the request's (x, y) of map index args[2] (the first
// map when absent), with its map.
std::pair<std::shared_ptr<Map>, std::shared_ptr<MapBuilding>> BuildingOf(const ScreenRequest& r) {
  if (r.args.size() < 2) return {};
  const auto& maps = Map::MapList();
  std::shared_ptr<Map> map;
  if (r.args.size() > 2 && r.args[2] >= 0 && r.args[2] < static_cast<int64_t>(maps.size())) {
    map = maps[static_cast<size_t>(r.args[2])];
  } else if (!maps.empty()) {
    map = maps.front();
  }
  if (!map || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX || r.args[1] < INT32_MIN || r.args[1] > INT32_MAX)
    return {};
  return {map, map->FindBuilding(static_cast<int32_t>(r.args[0]), static_cast<int32_t>(r.args[1]))};
}

ScreenRegistry::FormRef MakeWeddingInfo(const ScreenRequest& r) {
  auto [map, hall] = BuildingOf(r);
  if (!map || !hall || !hall->IsWeddingHall()) return nullptr;
  return SubForm::Create<SubFormWeddingInfoSub>(map, WeddingHallsOf(*map), hall);
}

// The residents named by the request's text, tab-separated ids; the ids
// not found in the town are left out.
std::vector<std::shared_ptr<Citizen>> CitizensOf(const ScreenRequest& r) {
  std::vector<std::shared_ptr<Citizen>> out;
  const std::u16string& text = r.text.OrEmpty();
  size_t from = 0;
  while (from <= text.size()) {
    const size_t tab = text.find(u'\t', from);
    const std::u16string id = text.substr(from, tab == std::u16string::npos ? std::u16string::npos : tab - from);
    if (!id.empty()) {
      if (auto c = Map::GetCitizen(String(id))) out.push_back(c);
    }
    if (tab == std::u16string::npos) break;
    from = tab + 1;
  }
  return out;
}

ScreenRegistry::FormRef MakeMarryEvent(const ScreenRequest& r) {
  const auto couple = CitizensOf(r);
  if (couple.size() != 2) return nullptr;
  return SubForm::Create<SubFormMarryEventSub>(*couple[0], *couple[1]);
}

// The answer is the family name and 0 or 1 for whose house is kept.
ScreenRegistry::FormRef MakeMarry(const ScreenRequest& r) {
  const auto couple = CitizensOf(r);
  if (couple.size() != 2) return nullptr;
  auto answer = r.answer;
  const String secondId = couple[1]->id_;
  return SubForm::Create<SubFormMarrySub>(couple[0], couple[1],
                                          [answer, secondId](const String& familyName, Citizen& keeper) {
                                            if (answer) answer({keeper.id_ == secondId ? 1 : 0}, familyName);
                                          });
}

// The house's residents, the newborn among them; none without a baby and
// two grown-ups.
ScreenRegistry::FormRef MakeNewBaby(const ScreenRequest& r) {
  auto citizens = CitizensOf(r);
  int32_t babies = 0, grown = 0;
  for (const auto& c : citizens) (c->IsAge(CitizenData::AGE::BABY) ? babies : grown) += 1;
  if (babies < 1 || grown < 2) return nullptr;
  return SubForm::Create<SubFormNewBabySub>(std::move(citizens));
}

// The couples who may book a wedding at the town's halls; the couple
// chosen goes back as the answer's text, the man's and the partner's ids
// tab-separated.
ScreenRegistry::FormRef MakeCoupleList(const ScreenRequest& r) {
  const auto& maps = Map::MapList();
  if (maps.empty() || !maps.front()) return nullptr;
  auto answer = r.answer;
  return SubForm::Create<SubFormCoupleListSub>(maps.front()->GetPossibleMarryCoupleList(),
                                               [answer](const SubFormCoupleListSub::Couple& couple) {
                                                 if (answer && couple.first && couple.second)
                                                   answer({}, couple.first->id_ + u"\t" + couple.second->id_);
                                               });
}

// The preparation notice of the two residents the text names.
ScreenRegistry::FormRef MakeWedding(const ScreenRequest& r) {
  const auto couple = CitizensOf(r);
  if (couple.size() != 2) return nullptr;
  return SubForm::Create<SubFormWeddingSub>(*couple[0], *couple[1]);
}

// The consultation of the two residents the text names; its result (0 the
// wedding held) goes back as the answer's first number.
ScreenRegistry::FormRef MakeWeddingTop(const ScreenRequest& r) {
  const auto couple = CitizensOf(r);
  if (couple.size() != 2) return nullptr;
  auto answer = r.answer;
  return SubForm::Create<SubFormWeddingTopSub>(couple[0], couple[1], [answer](int32_t result) {
    if (answer) answer({result}, String());
  });
}

}  // namespace

void RegisterWeddingScreens() {
  ScreenRegistry::Register(String(u"SubFormWeddingInfoSub"), MakeWeddingInfo);
  ScreenRegistry::Register(String(u"SubFormMarryEventSub"), MakeMarryEvent);
  ScreenRegistry::Register(String(u"SubFormMarrySub"), MakeMarry);
  ScreenRegistry::Register(String(u"SubFormNewBabySub"), MakeNewBaby);
  ScreenRegistry::Register(String(u"SubFormCoupleListSub"), MakeCoupleList);
  ScreenRegistry::Register(String(u"SubFormWeddingSub"), MakeWedding);
  ScreenRegistry::Register(String(u"SubFormWeddingTopSub"), MakeWeddingTop);
}

}  // namespace ardel::game
