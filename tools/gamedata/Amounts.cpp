// The amounts of a whole game's content, and their check on the loaded
// registry. `asked` is what a game of several years needs; `required` is
// what the checks hold the data set to today: the amounts the data set has
// reached, raised as records are added, up to `asked` (the interim floor
// keeps a reached amount from falling back).
#include <set>
#include <string>

#include "game/data/Data.h"
#include "tools/gamedata/GameDataTool.h"

namespace ardel::tools::gamedata {

using namespace ardel::game;

namespace {

const Data& D() { return Data::GetInstance(); }

template <class T, class P>
int CountIf(const MasterTable<T>& t, P pred) {
  int n = 0;
  for (const auto& r : t) n += r && pred(*r);
  return n;
}
template <class T>
int Records(const MasterTable<T>& t) {
  return CountIf(t, [](const T&) { return true; });
}
int ChipsOfType(int32_t type) {
  return CountIf(D().chipModelData(), [&](const ChipModelData& c) { return c.type_ == type; });
}
int Facilities() {
  return CountIf(D().chipModelData(), [](const ChipModelData& c) {
    return c.type_ >= ChipModelData::TYPE::BUILDING_1x1 && c.type_ <= ChipModelData::TYPE::BUILDING_4x4;
  });
}
int HouseSizes() {
  std::set<int32_t> sizes;
  for (const auto& c : D().chipModelData()) {
    if (c && c->type_ == ChipModelData::TYPE::HOUSE && c->category_ != ChipModelData::CATEGORY::EMPTY_HOUSE)
      sizes.insert(c->size_);
  }
  return static_cast<int>(sizes.size());
}
int FacilitySizes() {
  std::set<int32_t> sizes;
  for (const auto& c : D().chipModelData()) {
    if (c && c->type_ >= ChipModelData::TYPE::BUILDING_1x1 && c->type_ <= ChipModelData::TYPE::BUILDING_4x4)
      sizes.insert(c->type_);
  }
  return static_cast<int>(sizes.size());
}
// The facilities the screens name by category: park, wedding hall, school,
// town hall, tree nursery, real-estate office, hotel, harbour.
int NamedFacilities() {
  using C = ChipModelData::CATEGORY;
  int n = 0;
  for (int32_t cat :
       {C::PARK, C::WEDDING_HALL, C::SCHOOL, C::YAKUBA, C::PLANT_ZONE, C::REAL_ESTATE, C::HOTEL, C::HARBOR}) {
    n += CountIf(D().chipModelData(), [&](const ChipModelData& c) {
           return c.category_ == cat && c.type_ != ChipModelData::TYPE::ROAD;
         }) > 0;
  }
  return n;
}
int GivenNames(int32_t gender) {
  return CountIf(D().lastNameData(), [&](const LastNameData& r) { return r.gender_ == gender || r.gender_ == -1; });
}
int ItemUseKinds() {
  std::set<int32_t> kinds;
  for (const auto& r : D().itemData()) {
    if (r) kinds.insert(r->type_);
  }
  return static_cast<int>(kinds.size());
}
int MissionTabsFilled() {
  return CountIf(D().missionTabData(), [](const MissionTabData& tab) {
    return CountIf(D().missionData(), [&](const MissionData& m) { return m.tab_ == tab.id_; }) > 0;
  });
}

// Whether a building type is one the build menu offers once found.
bool Offered(int32_t id) {
  const ChipModelData* c = D().chipModelData().Find(id);
  return c != nullptr && c->isOnLineup_;
}
// The tourist guide's slots (the first five facilities of each kind) that
// name a type the build menu offers.
int TouristGuideSlots() {
  int n = 0;
  for (const auto& t : D().touristData()) {
    if (!t) continue;
    for (int32_t j = 0; j < t->modelIdList_.Length() && j < 5; ++j) n += Offered(t->modelIdList_[j]);
  }
  return n;
}
// The pairings of the combination list whose two types the build menu offers.
int OfferedPairings() {
  return CountIf(D().matchingData(), [](const MatchingData& m) {
    return m.modelIdList_.Length() >= 2 && Offered(m.modelIdList_[0]) && Offered(m.modelIdList_[1]);
  });
}

}  // namespace

const std::vector<Amount>& Amounts() {
  // clang-format off
  static const std::vector<Amount> amounts = {
      {"ChipModel", "building types", 60, 60, [] { return Records(D().chipModelData()); }},
      {"ChipModel", "house sizes", 4, 4, HouseSizes},
      {"ChipModel", "facilities", 24, 24, Facilities},
      {"ChipModel", "facility sizes", 4, 4, FacilitySizes},
      {"ChipModel", "named facilities (park, wedding hall, school, town hall, tree nursery, real-estate office, hotel, harbour)", 8, 8, NamedFacilities},
      {"ChipModel", "nature objects", 8, 8, [] { return ChipsOfType(ChipModelData::TYPE::NATURE); }},
      {"ChipModel", "decorations", 10, 10, [] { return ChipsOfType(ChipModelData::TYPE::DECORATION); }},
      {"Citizen", "resident kinds", 24, 24, [] { return static_cast<int>(D().citizenTypes()[CitizenData::TYPE::CITIZEN].size()); }},
      {"FamilyName", "family names", 40, 40, [] { return Records(D().familyNameData()); }},
      {"LastName", "given names of men", 60, 60, [] { return GivenNames(0); }},
      {"LastName", "given names of women", 60, 60, [] { return GivenNames(1); }},
      {"Hobby", "hobbies", 12, 12, [] { return Records(D().hobbyData()); }},
      {"CitizenPersonaliry", "personalities", 8, 8, [] { return Records(D().citizenPersonaliryData()); }},
      {"Item", "items", 40, 40, [] { return Records(D().itemData()); }},
      {"Item", "item use kinds", 5, 5, ItemUseKinds},
      {"Shop", "goods on sale", 20, 20, [] { return Records(D().shopData()); }},
      {"Mission", "missions", 24, 24, [] { return Records(D().missionData()); }},
      {"MissionTab", "mission tabs with missions", 4, 4, MissionTabsFilled},
      {"Medal", "medals", 30, 30, [] { return Records(D().medalData()); }},
      {"Owner", "owners", 6, 6, [] { return Records(D().ownerData()); }},
      {"Contest", "contests", 5, 5, [] { return Records(D().contestData()); }},
      {"TownMeeting", "meeting topics", 6, 6, [] { return Records(D().townMeetingData()); }},
      {"News", "news", 20, 20, [] { return Records(D().newsData()); }},
      {"Ranking", "ranking tiers", 5, 5, [] { return Records(D().rankingData()); }},
      {"TownRank", "town ranks", 5, 5, [] { return Records(D().townRankData()); }},
      {"Combination", "combinations", 12, 12, [] { return Records(D().combinationData()); }},
      {"Tourist", "tourist guide slots naming a building type of the build menu", 20, 20, TouristGuideSlots},
      {"Matching", "pairings of building types of the build menu", 18, 18, OfferedPairings},
      {"Citizen", "tourist kinds", 6, 6, [] { return static_cast<int>(D().citizenTypes()[CitizenData::TYPE::TOURIST].size()); }},
      {"Vehicle", "vehicles", 6, 6, [] { return Records(D().vehicleData()); }},
      {"Pet", "pets", 6, 6, [] { return Records(D().petData()); }},
      {"Seeds", "seeds", 4, 4, [] { return Records(D().seedsData()); }},
  };
  // clang-format on
  return amounts;
}

Problems CheckAmounts() {
  Problems problems;
  for (const Amount& a : Amounts()) {
    const int n = a.count();
    if (n < a.required) {
      problems.push_back(std::string(a.table) + ".toml: " + std::to_string(n) + " " + a.what + ", at least " +
                         std::to_string(a.required) + " required (" + std::to_string(a.asked) + " asked)");
    }
  }
  return problems;
}

}  // namespace ardel::tools::gamedata
