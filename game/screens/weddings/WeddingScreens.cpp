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
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/screens/weddings/SubFormWeddingTop.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

ScreenRegistry::FormRef MakeWeddingInfo(const ScreenRequest& r) {
  auto [map, hall] = ScreenHost::Get()->TappedBuilding(r);
  if (!map || !hall || !hall->IsWeddingHall()) return nullptr;
  return SubForm::Create<SubFormWeddingInfoSub>(map, WeddingHallsOf(*map), hall);
}

// The residents named by the request's text, tab-separated ids; the ids
// not found in the town are left out.
std::vector<std::shared_ptr<Citizen>> CitizensOf(const ScreenRequest& r) {
  std::vector<std::shared_ptr<Citizen>> out;
  for (const String& id : ResidentIds(r.text))
    if (!id.IsNullOrEmpty())
      if (auto c = Map::GetCitizen(id)) out.push_back(c);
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
  const auto map = ScreenHost::Get()->TownMap();
  if (!map) return nullptr;
  auto answer = r.answer;
  return SubForm::Create<SubFormCoupleListSub>(map->GetPossibleMarryCoupleList(),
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
