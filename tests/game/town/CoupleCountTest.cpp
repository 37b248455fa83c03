// Who the wedding hall's couple count counts (the map's couples who may
// marry now, on the people's rules): partners whose wedding is under way,
// engaged long enough, neither married, with room in one of their houses,
// and not already holding a reservation at a wedding hall.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/Define.h"
#include "game/people/PeopleMapServices.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// Runs a table of couples through GameForm::GetPossibleMarryCoupleNum, with a fresh map for each
// case. The helpers build two houses, settle one resident in each and link the pair with mirrored
// friend records; a case's setUp then varies the condition it is about. At and Resident write to
// whatever map_ holds at that moment, so the map has to be in place before either is called.
class CoupleCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes();
    ChipModelData::FindData(ids::HOUSE)->visitMax_ = 3;  // room for a family
    map_ = StartMap(Layout(12, 12));
  }
  // Takes the footprint size from the type's own data and ends the construction at once, so a case
  // works with a finished building. The result is looked up by cell.
  std::shared_ptr<MapBuilding> At(int32_t x, int32_t y, int32_t id) {
    const int32_t size = ChipModelData::FindData(id)->size_;
    map_->Build(POS(x, y), size, id, false, 0, 0, false, true);
    map_->GetChip(x, y).StopConstruct();
    return map_->FindBuilding(x, y);
  }
  // A man, or a woman when `woman`.
  std::shared_ptr<Citizen> Resident(MapBuilding& house, const char16_t* id, bool woman = false) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    auto kind = std::make_shared<CitizenData>();
    kind->gender_ = woman ? CitizenData::GENDER::WOMAN : CitizenData::GENDER::MAN;
    c->data_ = kind;
    house.citizenList_.push_back(c);
    // Friend records name the partner by id only, so a resident is entered under its id here as
    // well as in the house's list.
    map_->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  static void Partners(Citizen& a, Citizen& b, bool wedding) {
    // Runs twice with the roles swapped, so each partner gets a separate record that a case can
    // change on one side alone.
    for (auto [me, them] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      auto f = std::make_shared<CitizenFriend>();
      f->citizenId_ = them->id_;
      f->isPartner_ = true;
      // Exactly on the threshold: the first case expects this period to be long enough, and a
      // later one expects one less to be too short.
      f->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
      f->isExecuteMarryEvent_ = wedding;
      me->friendList_.push_back(f);
    }
  }
  ScopedService<MapServices> scope_{std::make_shared<PeopleMapServices>()};
  std::shared_ptr<Map> map_;
};

TEST_F(CoupleCountTest, OnlyCouplesWhoseWeddingIsUnderWayAndNotYetReservedCount) {
  struct Case {
    const char* name;
    std::function<void(Citizen&, Citizen&, MapBuilding& home, MapBuilding& other)> setUp;
    int32_t couples;
  };
  // clang-format off
  const Case cases[] = {
      {"a wedding under way", [](Citizen& a, Citizen& b, MapBuilding&, MapBuilding&) { Partners(a, b, true); }, 1},
      {"partners without a wedding", [](Citizen& a, Citizen& b, MapBuilding&, MapBuilding&) { Partners(a, b, false); },
       0},
      {"only one side's wedding",
       [](Citizen& a, Citizen& b, MapBuilding&, MapBuilding&) {
         Partners(a, b, true);
         // The other partner's record keeps its flag, so the 0 shows that one flagged side is not
         // enough.
         b.friendList_.front()->isExecuteMarryEvent_ = false;
       },
       0},
      {"already reserved at a wedding hall",
       [this](Citizen& a, Citizen& b, MapBuilding&, MapBuilding&) {
         Partners(a, b, true);
         auto hall = At(2, 10, ids::SHOP);
         // The data is copied before its category changes, so other holders of the shop type don't
         // turn into wedding halls.
         auto m = std::make_shared<ChipModelData>(*hall->modelData_);
         m->category_ = ChipModelData::CATEGORY::WEDDING_HALL;
         hall->modelData_ = m;
         auto q = std::make_shared<MapQueue>();
         // Only one partner is named in the queue, and that already rules the couple out.
         q->citizenId_ = b.id_;
         hall->reserveQueueList_.push_back(q);
       },
       0},
      {"both houses full",
       [this](Citizen& a, Citizen& b, MapBuilding& home, MapBuilding& other) {
         Partners(a, b, true);
         for (auto* house : {&home, &other}) {
           while (!house->IsCitizenFull()) Resident(*house, house == &home ? u"fill-1" : u"fill-2");
         }
       },
       0},
      {"engaged a period too short",
       [](Citizen& a, Citizen& b, MapBuilding&, MapBuilding&) {
         Partners(a, b, true);
         a.friendList_.front()->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED - 1;
       },
       0},
      {"her house full, his with room",
       [this](Citizen& a, Citizen& b, MapBuilding&, MapBuilding& other) {
         // The man's house keeps its free place; one house with room is enough.
         Partners(a, b, true);
         while (!other.IsCitizenFull()) Resident(other, u"fill-2");
       },
       1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the map from SetUp, so residents, halls and reservations of the previous case
    // cannot be counted in this one.
    map_ = StartMap(Layout(12, 12));
    AppData::GetInstance().mapList_ = {map_};
    auto home = At(4, 4, ids::HOUSE);
    auto other = At(8, 8, ids::HOUSE);
    auto a = Resident(*home, u"a");
    auto b = Resident(*other, u"b", true);
    c.setUp(*a, *b, *home, *other);
    EXPECT_EQ(GameForm::GetPossibleMarryCoupleNum(*map_), c.couples);
  }
}

}  // namespace
}  // namespace ardel::game::testing
