// The town's life on the map: houses and their residents, facilities'
// queues, prices and crops, arrivals and leaving, the two ticks and the
// calendar events, with the people answered by a small recording stand-in.
#include <gtest/gtest.h>

#include "framework/io/stream/InputStream.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "game/data/LibRandom.h"

#include <functional>
#include <map>
#include <set>

#include "game/map/MapTownServices.h"
#include "game/map/Rebuilding.h"
#include "game/state/Fever.h"
#include "game/state/Item.h"
#include "game/state/PopUp.h"
#include "game/state/TownDriver.h"
#include "game/state/TownRank.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/CountedNew.h"
#include "tests/support/ScopedEnglish.h"

namespace ardel::game::testing {
namespace {

namespace more {
// Model ids that SetUp registers beside the fixture's own `ids`. They have to stay distinct from
// those, since Build, the recipes and the checks on modelData_->id_ tell buildings apart by this
// number alone.
constexpr int32_t VACANT = 3004, TEMP = 3005, HALL = 3006, PLANT = 3007, PAID = 3008;
constexpr int32_t PORT = 10000, VILLA = 1002, SMALL_EMPTY = 1003, SMALL_HOUSE = 1004;
// Ids of the people's types, not of people. They are places in the table CitizenTable writes,
// where WOMAN is the one type given gender 1; TOURIST is also what WalkersOf looks for among the
// walkers.
constexpr int32_t MAN = 1, WOMAN = 2, TOURIST = 3, OTHER_TYPE = 4;
}  // namespace more

// The people: residents married or friends as the test says, phones that
// stay open, the prospective-resident list it is given.
class People : public RecordingMapServices {
 public:
  // Being married is just having an entry in `partners`. The partner need not live in town or name
  // this resident back, so a test can set up a one-sided or an absent partner.
  bool IsMarried(const Citizen& c) override { return partners.count(c.id_) != 0; }
  // Gives the absent text, not an empty one, for a resident without a partner.
  String GetMarriedPartnerId(const Citizen& c) override {
    auto it = partners.find(c.id_);
    return it == partners.end() ? String() : it->second;
  }
  bool HasProduct(const Citizen&, int32_t) override { return true; }
  // The callee is noted by the phone's address, because PhoneContains reads only the caller from
  // the phone itself. Entries are not taken out again; a phone later made at the same address
  // overwrites the old entry.
  std::shared_ptr<Phone> NewPhone(const Citizen& caller, const Citizen& callee) override {
    auto p = MapServices::NewPhone(caller, callee);
    callees[p.get()] = callee.id_;
    return p;
  }
  // With no call ever over, phones pile up in the map's phoneList_, so its size counts the calls
  // placed so far and their people stay engaged.
  bool IsPhoneOver(const Phone&) override { return false; }
  // The caller is matched through the phone's first caller entry, the callee through the note
  // NewPhone made. A phone that NewPhone did not make can match by its caller alone.
  bool PhoneContains(const Phone& p, const String& id) override {
    auto it = callees.find(&p);
    return (!p.callerList_.empty() && p.callerList_[0]->citizenId_ == id) || (it != callees.end() && it->second == id);
  }
  // Counts the question and answers no, so that an open wedding hall stays idle and its next look
  // can be timed by the count.
  bool IsPossibleMarried(const Citizen&) override {
    ++marryChecks;
    return false;
  }
  void PushNewBaby(const ArenaList<std::shared_ptr<Citizen>>&) override { ++babyScreens; }
  // Records who was asked and marks that one resident as handled, nobody else. Two single
  // residents of one house therefore both turn up in `proposers`, in the order they were asked.
  bool ProposeInHouse(MapBuilding&, Citizen& c, std::vector<String>& handled) override {
    proposers.push_back(c.id_);
    handled.push_back(c.id_);
    return true;
  }
  void PushTargetComplete(const std::shared_ptr<ChipModel>&, int32_t, int32_t) override { ++targetScreens; }
  void PushAllTargetComplete(const std::shared_ptr<ChipModel>&) override { ++allTargetScreens; }
  void PushNewFriends(const std::vector<std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>>& p) override {
    friendPairs += static_cast<int32_t>(p.size());
  }
  // Both forms answer from `pre`. The reading form assigns into the caller's list and so reuses
  // the room that list has, while the returned copy needs new room whenever `pre` is not empty;
  // the test of the dropped arrival counts such allocations.
  std::vector<PreCitizenEntry> GetPreCitizens() override { return pre; }
  void ReadPreCitizens(std::vector<PreCitizenEntry>& out) override { out.assign(pre.begin(), pre.end()); }

  // Resident's id to partner's id, one direction an entry: a couple needs two entries, as in {p0,
  // p1} and {p1, p0}.
  std::map<String, String> partners;
  std::vector<String> proposers;
  std::map<const Phone*, String> callees;
  std::vector<PreCitizenEntry> pre;
  int32_t marryChecks = 0, babyScreens = 0, friendPairs = 0, targetScreens = 0, allTargetScreens = 0;
};

// The size is how many cells the building reaches left of and above its base cell: 0 is a single
// cell, 1 is 2x2, 2 is 3x3. The tests pass the same number to Build and Destroy, so the two have
// to agree.
std::shared_ptr<ChipModelData> Custom(int32_t id, int32_t type, int32_t size, int32_t category) {
  auto d = Type(id, type, size);
  d->category_ = category;
  return d;
}

// One line for each id from 0 to 4, so that the `more` constants find their row both by id and as
// a place in Slots().
std::string CitizenTable() {
  std::string s;
  for (int32_t id = 0; id <= 4; ++id) {
    CitizenData c;
    c.id_ = id;
    c.gender_ = id == more::WOMAN ? 1 : 0;
    s += ToLine(c) + "\n";
  }
  return s;
}

// Four rows by id: the number, the limit, the chain and a zero, each value written twice in its
// inner array. SetUp passes 2, 3 and 4, and the 3 is the limit of walking tourists that the
// arrival tests count up to.
std::string TouristTable(int32_t num, int32_t max, int32_t chain) {
  std::string s;
  const int32_t values[] = {num, max, chain, 0};
  for (int32_t id = 0; id < 4; ++id) {
    TouristData t;
    t.id_ = id;
    t.value_ = Array<Array<int32_t>>{Array<int32_t>{values[id], values[id]}};
    t.modelIdList_ = Array<int32_t>(0);
    s += ToLine(t) + "\n";
  }
  return s;
}

// Gives each test a town of 12 by 12 cells with tables written out here, People as the map's
// services and countable ids. The helpers below only place buildings and people; what happens to
// them comes from the ticks and events a test calls.
class TownLifeTest : public ::testing::Test {
 protected:
  // The order matters: the tables are loaded before the recipes and the owned item are made from
  // them, the recording services are in place before the map starts, and the id source is replaced
  // last. Types changed after LoadTypes would need to be changed in the loaded data instead.
  void SetUp() override {
    using T = ChipModelData::TYPE;
    using C = ChipModelData::CATEGORY;
    auto house = Custom(ids::HOUSE, T::HOUSE, 2, -1);
    house->isAreaBonusReceive_ = true;
    house->bootAreaBonus_ = Array<int32_t>{0, 0, 0};
    house->buildingRankDataId_ = 0;
    // Three people fill a house, so a couple has room for exactly one child, and the birth test
    // sees the count of mornings stop once the child is there.
    house->visitMax_ = 3;
    auto shop = Custom(ids::SHOP, T::BUILDING_1x1, 0, -1);
    // Two seats. With the seat turning by one for each newcomer, the first visitor sits at 1, the
    // second at 0 and a third is refused, unless a test raises the limit.
    shop->visitMax_ = 2;
    shop->workerMax_ = 2;
    shop->buildingRankDataId_ = 0;
    // The first number holds at level 1 and the second at level 5. The levels between are spread
    // evenly, 100 apart for the salary and 10 apart for the price.
    shop->salary_ = Array<int32_t>{100, 500};
    shop->visitPrice_ = Array<int32_t>{10, 50};
    // Two targets, both of level 1 in the table below, which a newly placed shop already meets at
    // its first check. One receipt therefore shows two target screens.
    shop->buildingTargetList_ = Array<int32_t>{0, 1};
    shop->buildingTargetResultList_ = Array<int32_t>{0, 0};
    auto vacant = Custom(more::VACANT, T::BUILDING_1x1, 0, C::VACANT);
    auto temp = Custom(more::TEMP, T::BUILDING_1x1, 0, -1);
    auto hall = Custom(more::HALL, T::BUILDING_1x1, 0, C::WEDDING_HALL);
    auto plant = Custom(more::PLANT, T::BUILDING_1x1, 0, C::PLANT_ZONE);
    plant->name_ = u"畑";
    auto paid = Custom(more::PAID, T::BUILDING_1x1, 0, -1);
    paid->hasCost_ = true;
    paid->buildingRankDataId_ = 0;
    // Construction takes time for this type, so one built with the construction flag set is still
    // unfinished when the month's upkeep is taken.
    paid->constructTimeInterval_ = 5;
    auto port = Custom(more::PORT, T::PUBLIC_TRANSPORT, 1, C::HARBOR);
    auto villa = Custom(more::VILLA, T::HOUSE, 2, -1);
    villa->visitMax_ = 3;
    // A house of one cell and the empty house that is built into it.
    auto smallEmpty = Custom(more::SMALL_EMPTY, T::HOUSE, 0, C::EMPTY_HOUSE);
    // Links the empty house to the house built into it. The link is what lets a one-cell house
    // that is left empty turn into an empty house of its own size.
    smallEmpty->rebuildingModelId_ = more::SMALL_HOUSE;
    auto smallHouse = Custom(more::SMALL_HOUSE, T::HOUSE, 0, -1);
    // The item given at the top level is named by its id; it has to be the id of the one item
    // loaded and owned below.
    shop->lvUpBonus_ = 7;
    BuildingRankData rank;
    rank.id_ = 0;
    rank.levelDataId_ = 5;
    rank.addBonusList_ = Array<int32_t>{0, 0, 0};
    rank.value_ = Array<int32_t>{500, 500, 500};
    rank.cost_ = 70;
    rank.buildingTargetReward_ = 500;
    std::string targets;
    for (int32_t i = 0; i < 2; ++i) {
      BuildingTargetData t;
      t.id_ = i;
      t.level_ = 1;
      targets += ToLine(t) + "\n";
    }
    TownRankData townRank;
    townRank.id_ = 0;
    townRank.citizenMax_ = citizenMax_;
    townRank.weatherList_ = Array<bool>{true, false, true, false};
    TownRankData next = townRank;
    next.id_ = 1;
    // What a vacant plot turns into and for how many days: the TEMP building stands for 3 days
    // before the plot comes back.
    VacantData v;
    v.id_ = 0;
    v.chipModelId_ = more::TEMP;
    v.periodMax_ = 3;
    SeasonData season;
    // Weathers 1 and 3 weigh the same and the others nothing. The rank above allows just the other
    // two, so a test that wants a draw to succeed has to change the rank's list first.
    season.weatherRate_ = Array<int32_t>{0, 50, 0, 50};
    std::string seasons, weathers;
    for (int32_t i = 0; i < 4; ++i) {
      season.id_ = i;
      seasons += ToLine(season) + "\n";
      WeatherData w;
      w.id_ = i;
      w.useProductRate_ = Array<int32_t>(0);
      weathers += ToLine(w) + "\n";
    }
    // Writes one rebuilding recipe. Recipe 1 is the one with hintTownRank_ 0, the others have -1,
    // so it alone is set up to be offered as a hint before its conditions are met.
    const auto recipe = [](int32_t id, int32_t before, int32_t after, int32_t cost, int32_t period, int32_t ground,
                           int32_t range) {
      RebuildingData r;
      r.id_ = id;
      r.beforeModelId_ = before;
      r.afterModelId_ = after;
      r.cost_ = Array<int32_t>{cost};
      r.once_ = false;
      r.cond_ = Array<int32_t>{0, 0, 0, 0, 0};
      r.period_ = period;
      r.range_ = range;
      r.condModelId_ = ground;
      r.condModelIdList_ = Array<int32_t>(0);
      r.hintTownRank_ = id == 1 ? 0 : -1;
      r.hintCost_ = Array<int32_t>(0);
      return ToLine(r) + "\n";
    };
    // The first recipe asks for no money, time or ground, so a lived-in ids::HOUSE can turn into a
    // VILLA at a tick's check. The second needs a period of 60 and costs 100; the third needs a
    // road within 2 cells. Tests pick them out of rebuildingList_ by this order.
    const std::string recipes = recipe(0, ids::HOUSE, more::VILLA, 0, 0, -1, 0) +
                                recipe(1, ids::SHOP, more::TEMP, 100, 60, -1, 0) +
                                recipe(2, ids::HOTEL, more::TEMP, 100, 0, ids::ROAD, 2);
    // The table holds this single row, yet it is read back as Slots()[7]: the slots go by id, not
    // by line.
    ItemData item;
    item.id_ = 7;
    LoadTypes({house, shop, vacant, temp, hall, plant, paid, port, villa, smallEmpty, smallHouse}, "",
              TouristTable(2, 3, 4), 500, 5,
              {{"BuildingRank.txt", ToLine(rank) + "\n"},
               {"TownRank.txt", ToLine(townRank) + "\n" + ToLine(next) + "\n"},
               {"Vacant.txt", ToLine(v) + "\n"},
               {"Citizen.txt", CitizenTable()},
               {"Season.txt", seasons},
               {"Weather.txt", weathers},
               {"BuildingTarget.txt", targets},
               {"Rebuilding.txt", recipes},
               {"Item.txt", ToLine(item) + "\n"}});
    Rebuilding::InitList();
    // The player's list holds this one item, so tests read how many were given from
    // itemList_[0]->haveNum_.
    auto owned = std::make_shared<Item>();
    owned->Init(Data::GetInstance().itemData().Slots()[7]);
    AppData::GetInstance().itemList_.push_back(owned);
    AppData& app = AppData::GetInstance();
    app.fever_ = std::make_shared<Fever>();
    // Hour 0 keeps the evening's calls (hour 10) and the proposals (hour 11) out of the tests that
    // do not set the hour themselves.
    app.SetSaveI(AppData::SAVEI_HOUR, 0);
    people_ = std::make_shared<People>();
    scope_ = std::make_unique<ScopedService<MapServices>>(people_);
    map_ = StartMap(Layout(12, 12));
    // Ids come out as id-1, id-2 and so on, without a clash and without drawing from the random
    // generator. Tests of the real ids put `saved_` back first.
    Map::GuidSource() = [this](String& id) { id = String::FromUtf8("id-" + std::to_string(++guid_)); };
  }
  // The source set in SetUp captures this fixture and outlives it, so it has to be replaced before
  // the fixture goes; a later id request would otherwise call into a destroyed object.
  void TearDown() override { Map::GuidSource() = saved_; }

  // Makes the person only. Nobody lives in town, or is found by Map::GetCitizen, until a house
  // takes them in through AddNewCitizen.
  std::shared_ptr<Citizen> Resident(int32_t type, const std::string& id, int32_t age = CitizenData::AGE::ADULT) {
    auto c = people_->NewCitizen(type, age, String::FromUtf8(id), u"");
    return c;
  }
  // The house is 3x3 with (x, y) as its lower right cell: one at (4, 4) covers 2 to 4 on both
  // axes, one at (8, 8) covers 6 to 8. Bases therefore have to be at least 2 and houses 3 cells
  // apart.
  std::shared_ptr<Map::Building> House(int32_t x, int32_t y, std::vector<std::shared_ptr<Citizen>> residents) {
    map_->Build(POS(x, y), 2, ids::HOUSE, false, 0, 0, false, true);
    auto h = map_->FindBuilding(x, y);
    for (auto& c : residents) map_->AddNewCitizen(*h, c);
    return h;
  }
  // The size has to be the type's own size; the default suits the one-cell types, while the port
  // and ids::BIG are placed with 1.
  std::shared_ptr<Map::Building> At(int32_t x, int32_t y, int32_t model, int32_t size = 0) {
    map_->Build(POS(x, y), size, model, false, 0, 0, false, true);
    return map_->FindBuilding(x, y);
  }
  // Two houses of a man and a woman each ("c0" … "c3"), at the hour of the
  // evening's calls.
  std::pair<std::shared_ptr<Map::Building>, std::shared_ptr<Map::Building>> EveningCouples() {
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 10);
    return {House(2, 2, {Resident(more::MAN, "c0"), Resident(more::WOMAN, "c1")}),
            House(8, 8, {Resident(more::MAN, "c2"), Resident(more::WOMAN, "c3")})};
  }
  // The allocations of one tick at which the calls fall due; the interval
  // restarts with it.
  uint64_t CallsTickAllocations() {
    const uint64_t before = ardel::testing::NewCount();
    map_->Update();
    const uint64_t made = ardel::testing::NewCount() - before;
    // Shows that the calls really came due in the tick just counted. A tick in which the interval
    // was still running would also allocate nothing and prove nothing.
    EXPECT_EQ(map_->phoneInterval_, 80);
    return made;
  }
  // An entry is found by default, so it can be drawn for an arrival. `kind` has to be
  // CitizenData::TYPE::TOURIST for a tourist; the type id alone does not make it one.
  MapServices::PreCitizenEntry Pre(int32_t type, bool satisfied, bool lived = false, int32_t kind = 0) {
    MapServices::PreCitizenEntry e;
    e.citizenDataId = type;
    e.type = kind;
    e.gender = type == more::WOMAN ? 1 : 0;
    e.isFind = true;
    e.isSatisfactionMax = satisfied;
    e.isLiving = lived;
    return e;
  }
  // Counts by the type's id as the services tell it, so tourists and would-be residents on the
  // same map are told apart.
  int32_t WalkersOf(int32_t dataId) {
    int32_t n = 0;
    for (const auto& w : map_->psnger_) n += people_->PsngerDataId(*w) == dataId ? 1 : 0;
    return n;
  }

  // Read once, by SetUp, as it writes the rank table. Setting it in a test's body comes too late;
  // the test of the resident limit changes the loaded row instead.
  int32_t citizenMax_ = 99;
  int32_t guid_ = 0;
  // Taken while the fixture is constructed, before SetUp puts its own source in, so it holds the
  // program's source.
  std::function<void(String&)> saved_ = Map::GuidSource();
  // Members are destroyed in reverse order: the fixture lets go of the map first, while its
  // services are still installed, then the scope ends, then the people go.
  std::shared_ptr<People> people_;
  std::unique_ptr<ScopedService<MapServices>> scope_;
  std::shared_ptr<Map> map_;
};

// ---- Houses ----

TEST_F(TownLifeTest, LivingBonusRoundsComfortUpToTenthsAndTruncatesTheProduct) {
  struct Case {
    int32_t comfort, landPrice, bonus;
  } cases[] = {{55, 40, 10 + 25}, {0, 100, 10}, {100, 0, 13}, {1, 0, 10}, {91, 7, 10 + 10}};
  // All five cases fit 10 plus (land price + 3) times the comfort's tenths, cut off. Comfort 55
  // rounds up to 6 tenths, and 43 * 0.6 = 25.8 gives 25; comfort 1 counts as one tenth, and 3 *
  // 0.1 = 0.3 gives 0. Rounding the comfort down or the product up would break one of them.
  auto house = House(4, 4, {});
  const Citizen c;
  for (const Case& k : cases) {
    // The land price goes in first and the comfort third, the other way round from the fields of
    // Case.
    house->addBonusValue_ = BonusValues{k.landPrice, 0, k.comfort};
    EXPECT_EQ(house->GetLivingBonus(c), k.bonus) << "C " << k.comfort << " L " << k.landPrice;
  }
}

TEST_F(TownLifeTest, ACoupleAtHomeWithRoomHasAChildOnTheFifthMorning) {
  auto p0 = Resident(more::MAN, "p0");
  auto p1 = Resident(more::WOMAN, "p1");
  p0->generationCount_ = 3;
  p1->generationCount_ = 5;
  // Both directions are needed, since the services answer for one resident at a time.
  people_->partners = {{u"p0", u"p1"}, {u"p1", u"p0"}};
  auto house = House(4, 4, {p0, p1});
  // The count of mornings goes up by one with each event and nothing else happens until the fifth,
  // which gives the birth and sets the count back to 0.
  for (int32_t morning = 1; morning <= 4; ++morning) {
    house->ExecuteHouseTimeZoneEvent(*map_);
    EXPECT_EQ(house->citizenList_.size(), 2u);
    EXPECT_EQ(house->babyPeriod_, morning);
  }
  house->ExecuteHouseTimeZoneEvent(*map_);
  ASSERT_EQ(house->citizenList_.size(), 3u);
  const auto& child = house->citizenList_[2];
  // One more than the higher of the parents' generations, 3 and 5. The town's best generation
  // below follows the child's.
  EXPECT_EQ(child->generationCount_, 6);
  EXPECT_TRUE(child->IsAge(CitizenData::AGE::BABY));
  EXPECT_EQ(house->babyPeriod_, 0);
  EXPECT_EQ(people_->babyScreens, 1);
  EXPECT_EQ(Map::GetCitizen(child->id_), child);
  EXPECT_EQ(map_->psnger_.size(), 1u);
  AppData& app = AppData::GetInstance();
  EXPECT_EQ(app.SaveI(AppData::SAVEI_BORN_BABY_NUM), 1);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION), 6);
  // Now full: the count stays at 0.
  for (int32_t i = 0; i < 6; ++i) house->ExecuteHouseTimeZoneEvent(*map_);
  EXPECT_EQ(house->babyPeriod_, 0);
  EXPECT_EQ(house->citizenList_.size(), 3u);
}

// The residents' events walk them through storage the house made as they
// moved in: a house's first events after that allocate nothing.
TEST_F(TownLifeTest, AHousesFirstEventsAfterItsResidentsMovedInAllocateNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  // The town's services have seen each event once.
  auto first = House(8, 8, {Resident(more::MAN, "f0")});
  first->ExecuteHouseTimeZoneEvent(*map_);
  first->ExecuteHouseMonthlyEvent();
  auto house = House(4, 4, {Resident(more::MAN, "m0"), Resident(more::WOMAN, "w0"), Resident(more::MAN, "m1")});
  const uint64_t before = ardel::testing::NewCount();
  house->ExecuteHouseTimeZoneEvent(*map_);
  house->ExecuteHouseMonthlyEvent();
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  // The storage is handed back empty after the events; what stays is its room, which is why the
  // next event needs none.
  EXPECT_TRUE(house->eventResidents_.empty());
}

TEST_F(TownLifeTest, AClashingIdPutsTheBirthOffToTheNextMorning) {
  auto p0 = Resident(more::MAN, "p0");
  auto p1 = Resident(more::WOMAN, "p1");
  people_->partners = {{u"p0", u"p1"}, {u"p1", u"p0"}};
  auto house = House(4, 4, {p0, p1});
  // A walking tourist is enough to take an id: new ids are checked against the walkers on the map,
  // not only against the residents.
  map_->AddPsnger(0, -1, more::TOURIST, u"taken", 2, POS(0, 0), nullptr, nullptr);
  for (int32_t i = 0; i < 4; ++i) house->ExecuteHouseTimeZoneEvent(*map_);
  Map::GuidSource() = [](String& id) { id = String(u"taken"); };
  EXPECT_TRUE(Map::GetNewCitizenId().IsNullOrEmpty());
  // This is the fifth morning. No id could be had, so the child is not born and the count stands
  // at 4 rather than starting over; the very next morning is a fifth one again.
  house->ExecuteHouseTimeZoneEvent(*map_);
  EXPECT_EQ(house->citizenList_.size(), 2u);
  EXPECT_EQ(house->babyPeriod_, 4);
  Map::GuidSource() = [](String& id) { id = String(u"fresh"); };
  house->ExecuteHouseTimeZoneEvent(*map_);
  EXPECT_EQ(house->citizenList_.size(), 3u);
}

TEST_F(TownLifeTest, NewPersonIdsAreGuidsDrawnFromTheSeededGenerator) {
  Map::GuidSource() = saved_;  // the program's own source
  LibRandom::SetRandSeed(42);
  const String first = Map::GetNewCitizenId();
  // Reseeding repeats the id, and asking once more without reseeding gives another. An id request
  // thus moves the shared generator on, and adding or dropping one changes the draws that follow
  // it.
  LibRandom::SetRandSeed(42);
  EXPECT_EQ(Map::GetNewCitizenId().ToUtf8(), first.ToUtf8()) << "the same seed names the same resident";
  EXPECT_NE(Map::GetNewCitizenId().ToUtf8(), first.ToUtf8());
  const std::string text = first.ToUtf8();
  ASSERT_EQ(text.size(), 36u);
  // The usual GUID form of 36 characters, with dashes after 8, 4, 4 and 4 digits. The version
  // digit is the first of the third group, at place 14.
  for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[dash], '-') << dash;
  EXPECT_EQ(text[14], '4') << "a version-4 GUID";
}

// An id written into a text keeps that text's room: the same GUID as a fresh
// one from the same seed, whatever the text held before.
TEST_F(TownLifeTest, AnIdWrittenIntoAUsedTextIsTheGuidAFreshOneGets) {
  Map::GuidSource() = saved_;  // the program's own source
  LibRandom::SetRandSeed(42);
  const String fresh = Map::GetNewCitizenId();
  const std::u16string longer(50, u'x');
  for (const String& held : {String(), String::Empty(), String(u"x"), String(longer), fresh}) {
    String id = held;
    // 36 is the length of a GUID. A text that already held that many characters has to keep its
    // address; for the shorter, the empty and the absent text only the id written is checked.
    const bool roomy = !held.IsNull() && held.Length() >= 36;
    // The address is asked of a text that exists; the absent one is kept out of data().
    const char16_t* room = id.IsNull() ? nullptr : id.data();
    LibRandom::SetRandSeed(42);
    ASSERT_TRUE(Map::GetNewCitizenId(id)) << held;
    EXPECT_EQ(id, fresh) << "held " << held;
    if (roomy) {
      EXPECT_EQ(id.data(), room) << "held " << held << ": the text keeps its room";
    }
  }
  // A clash empties the text and keeps its room.
  map_->AddPsnger(0, -1, more::TOURIST, fresh, 2, POS(0, 0), nullptr, nullptr);
  String id(longer);
  const char16_t* room = id.data();
  LibRandom::SetRandSeed(42);
  // The writing form tells of the clash by its result and leaves an empty text in the old room, so
  // a caller that reuses one text does not lose the room through a failed try.
  EXPECT_FALSE(Map::GetNewCitizenId(id));
  EXPECT_EQ(id, String::Empty());
  EXPECT_EQ(id.data(), room);
  LibRandom::SetRandSeed(42);
  EXPECT_TRUE(Map::GetNewCitizenId().IsNull()) << "the returning form gives the absent text on a clash";
}

// Arrivals at a transport building are named in the map's one kept text:
// the walkers that come get the same ids and save the same bytes whatever
// that text held, and one dropped at the walkers' limit leaves its room.
TEST_F(TownLifeTest, ArrivalsNamedInTheKeptTextGetTheIdsAndBytesOfFreshOnes) {
  Map::GuidSource() = saved_;
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_TOURIST, 1);
  people_->pre = {Pre(more::TOURIST, false, false, CitizenData::TYPE::TOURIST)};
  struct Run {
    std::vector<String> ids;
    std::vector<uint8_t> bytes;
  };
  // Clears the walkers, sets the kept text and reseeds, so two runs can differ in nothing but what
  // arrivalId_ held before. Leaving walkers in place would use up the limit and could make the
  // same ids clash.
  const auto arrive = [&](const String& held) {
    map_->psnger_.clear();
    map_->arrivalId_ = held;
    LibRandom::SetRandSeed(7);
    // The level's limit is 3 walking tourists: the 4th and 5th are dropped.
    for (int32_t i = 0; i < 5; ++i) map_->CreateTourist(POS(0, 0), CitizenData::TYPE::TOURIST);
    Run run;
    for (const auto& w : map_->psnger_) run.ids.push_back(w->citizenId_);
    // The walkers' saved bytes are compared as well as their ids, so any trace of the old text
    // that reaches a save shows up.
    run.bytes = Written([&](auto& os) {
      for (const auto& w : map_->psnger_) w->Serialize(os);
    });
    return run;
  };
  LibRandom::SetRandSeed(7);
  const String first = Map::GetNewCitizenId();
  const Run fresh = arrive(String());
  ASSERT_EQ(fresh.ids.size(), 3u);
  EXPECT_EQ(fresh.ids[0], first) << "the first arrival draws the first GUID";
  EXPECT_EQ(std::set<String>(fresh.ids.begin(), fresh.ids.end()).size(), 3u);
  // Texts longer than an id, exactly as long and shorter. The middle one is an id of the earlier
  // run, which is free again because the walkers are cleared first.
  for (const String& held : {String(std::u16string(60, u'z')), fresh.ids[2], String(u"t")}) {
    const Run kept = arrive(held);
    EXPECT_EQ(kept.ids, fresh.ids) << "held " << held;
    EXPECT_EQ(kept.bytes, fresh.bytes) << "held " << held;
  }
  const char16_t* room = map_->arrivalId_.data();
  // The map stands at its limit of 3, so this arrival is dropped, but its id is still made before
  // that and has to land in the room already there.
  map_->CreateTourist(POS(0, 0), CitizenData::TYPE::TOURIST);
  EXPECT_EQ(map_->psnger_.size(), 3u);
  EXPECT_EQ(map_->arrivalId_.data(), room) << "a dropped arrival's id is made in the kept room";
}

// On a map readied as the town opens, an arrival dropped at the walkers'
// limit allocates nothing: its id is drawn into the kept text's room and
// the lists it reads are kept ones. The walkers that came are those of an
// unreadied map.
TEST_F(TownLifeTest, AnArrivalDroppedAtTheLimitOnAReadiedMapAllocatesNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  Map::GuidSource() = saved_;
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_TOURIST, 1);
  people_->pre = {Pre(more::TOURIST, false, false, CitizenData::TYPE::TOURIST)};
  map_->ReadyArrivalRoom();
  LibRandom::SetRandSeed(7);
  // Fills the limit outside the count. The tick measured next is thus a pure refusal, not an
  // arrival that needs a new walker.
  for (int32_t i = 0; i < 3; ++i) map_->CreateTourist(POS(0, 0), CitizenData::TYPE::TOURIST);
  ASSERT_EQ(map_->psnger_.size(), 3u);
  std::vector<String> ids;
  for (const auto& w : map_->psnger_) ids.push_back(w->citizenId_);
  const uint64_t before = ardel::testing::NewCount();
  map_->CreateTourist(POS(0, 0), CitizenData::TYPE::TOURIST);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_EQ(map_->psnger_.size(), 3u);

  // The second half undoes what readying did to the kept text and draws from the same seed, so
  // that the readied and the plain way can be compared id by id.
  map_->psnger_.clear();
  map_->arrivalId_ = String();
  LibRandom::SetRandSeed(7);
  for (int32_t i = 0; i < 3; ++i) map_->CreateTourist(POS(0, 0), CitizenData::TYPE::TOURIST);
  ASSERT_EQ(map_->psnger_.size(), 3u);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(map_->psnger_[i]->citizenId_, ids[i]) << i;
}

TEST_F(TownLifeTest, APartnerLivingElsewhereNeverCountsTowardsABirth) {
  auto p0 = Resident(more::MAN, "p0");
  auto p1 = Resident(more::WOMAN, "p1");
  auto lodger = Resident(more::OTHER_TYPE, "x");
  // Both residents of the house name p1, who lives in the other one. Having a partner is not
  // enough; the partner has to be at the same address. Eight mornings are more than the five a
  // birth takes, so a count that merely ran late would show.
  people_->partners = {{u"p0", u"p1"}, {u"p1", u"p0"}, {u"x", u"p1"}};
  auto house = House(4, 4, {p0, lodger});
  House(8, 8, {p1});
  for (int32_t i = 0; i < 8; ++i) house->ExecuteHouseTimeZoneEvent(*map_);
  EXPECT_EQ(house->babyPeriod_, 0);
  EXPECT_EQ(house->citizenList_.size(), 2u);
}

TEST_F(TownLifeTest, AtElevenAMarriedFirstResidentEndsTheProposalPass) {
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 11);
  auto married = Resident(more::MAN, "m");
  auto single = Resident(more::WOMAN, "s");
  // The partner "x" is nobody in town: being married alone ends the pass. Since the married one is
  // listed first, the single one after it is not asked at all.
  people_->partners = {{u"m", u"x"}};
  auto first = House(4, 4, {married, single});
  first->ExecuteHouseHourlyEvent(*map_);
  EXPECT_TRUE(people_->proposers.empty());
  auto second = House(8, 8, {Resident(more::WOMAN, "a"), Resident(more::MAN, "b")});
  second->ExecuteHouseHourlyEvent(*map_);
  EXPECT_EQ(people_->proposers, (std::vector<String>{u"a", u"b"}));
  // The same house at another hour: the list of those asked stays at two, so the pass belongs to
  // hour 11.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 10);
  second->ExecuteHouseHourlyEvent(*map_);
  EXPECT_EQ(people_->proposers.size(), 2u);
}

TEST_F(TownLifeTest, MembersAtHomeAreListedOnceInTheOrderTheyCameAndOneLeavingKeepsTheOthersOrder) {
  auto house = House(4, 4, {});
  for (const char16_t* id : {u"a", u"b", u"c", u"b"}) house->AddStaying(id);
  // The second "b" is left out and does not move the first.
  EXPECT_EQ(house->stayCitizenIdList_, (std::vector<String>{u"a", u"b", u"c"}));
  house->RemoveStaying(u"a");
  // Taking out an id that is not listed changes nothing.
  house->RemoveStaying(u"x");
  house->AddStaying(u"00000000-0000-0000-0000-00000000000d");
  // "a" was at home before, but comes back at the end of the list, not at its old place. The list
  // goes b, c, then the long id, then a, and loses c last.
  house->AddStaying(u"a");
  house->RemoveStaying(u"c");
  EXPECT_EQ(house->stayCitizenIdList_, (std::vector<String>{u"b", u"00000000-0000-0000-0000-00000000000d", u"a"}));
}

TEST_F(TownLifeTest, AnExitLineEntryLetGoOfIsSavedAsANewOneForTheNextResidentOut) {
  // Compares the saved bytes, not chosen fields, so any field that Serialize writes and that kept
  // its old value makes the test fail.
  const auto entries = [](const MapBuilding& h) {
    return Written([&](auto& os) {
      for (const auto& q : h.exitQueueList_) q->Serialize(os);
    });
  };
  auto fresh = House(8, 8, {});
  fresh->AddExitQueue(u"00000000-0000-0000-0000-00000000000b", 5);
  auto house = House(4, 4, {});
  house->AddExitQueue(u"00000000-0000-0000-0000-00000000000a", 3);
  {
    // The reference lives in a block of its own because the entry is let go of right after it;
    // past that point it must not be touched.
    MapQueue& used = *house->exitQueueList_.front();
    used.citizenType_ = 1;
    used.index_ = 2;
    used.isReady_ = true;
    used.state_ = MapQueue::STATE::PROPOSE_ANSWER_FAILED;
  }
  house->RemoveExitQueue(u"00000000-0000-0000-0000-00000000000a");
  ASSERT_TRUE(house->exitQueueList_.empty());
  house->AddExitQueue(u"00000000-0000-0000-0000-00000000000b", 5);
  EXPECT_EQ(entries(*house), entries(*fresh));
}

TEST_F(TownLifeTest, AChildGainsAQuarterOfItsParentsSumRoundedHalfAway) {
  // The quarters are 17.5, 0, 0.25, 0.5, 1.5 and 2.5. The sums 2 and 10 settle the rule: rounding
  // halves to the even number would give 0 and 2 instead of 1 and 3.
  struct Case {
    int32_t sum, gain;
  } cases[] = {{70, 18}, {0, 0}, {1, 0}, {2, 1}, {6, 2}, {10, 3}};
  for (const Case& k : cases) EXPECT_EQ(MapBuilding::GetChildParamGain(k.sum), k.gain) << k.sum;
}

// ---- Facilities ----

TEST_F(TownLifeTest, AParkTakesASecondVisitorOnlyWithADate) {
  auto park = At(2, 2, ids::PARK);
  // With a limit of 0 the seats do not decide who gets in. One visitor is taken, a second once
  // there is a reservation, and a third is refused even then. The reservation here is c's, yet it
  // lets b in.
  ASSERT_EQ(park->VisitMax(), 0);
  auto first = park->AddVisitQueue(u"a", 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index_, 0);  // no seats: seat 0
  EXPECT_EQ(park->AddVisitQueue(u"b", 0), nullptr);
  EXPECT_TRUE(park->AddReserveQueue(u"c", 0));
  EXPECT_TRUE(park->AddVisitQueue(u"b", 0));
  EXPECT_EQ(park->AddVisitQueue(u"d", 0), nullptr);
}

TEST_F(TownLifeTest, AVisitEntryLetGoOfIsSavedAsANewOneForTheNextVisitor) {
  const auto entries = [](const MapBuilding& b) {
    return Written([&](auto& os) {
      for (const auto& q : b.visitQueueList_) q->Serialize(os);
    });
  };
  const String first = u"00000000-0000-0000-0000-00000000000a", next = u"00000000-0000-0000-0000-00000000000b";
  // A new entry in the second seat: the first visitor's entry still held
  // elsewhere when it goes, so it cannot be kept.
  auto fresh = At(6, 6, ids::SHOP);
  {
    // This visitor takes the first turn of the seats, as `first` does in the shops below, so that
    // `next` is the second newcomer everywhere and the saved entries can match.
    auto held = fresh->AddVisitQueue(u"00000000-0000-0000-0000-00000000000z", 0);
    fresh->RemoveCitizen(u"00000000-0000-0000-0000-00000000000z");
    fresh->AddVisitQueue(next, 1);
  }
  // The first visitor's entry, used and let go of, is made over into the
  // next one, whichever way it went.
  struct Case {
    const char* how;
    void (*letGo)(MapBuilding&, const String&);
  } cases[] = {
      {"day's reset", [](MapBuilding& b, const String&) { b.DailyReset(); }},
      {"resident gone", [](MapBuilding& b, const String& id) { b.RemoveCitizen(id); }},
      {"left the queue", [](MapBuilding& b, const String& id) { b.LeaveQueue(b.visitQueueList_, id); }},
  };
  int32_t x = 2;
  for (const Case& k : cases) {
    auto shop = At(x, 2, ids::SHOP);
    ASSERT_TRUE(shop) << k.how;
    x += 2;
    auto used = shop->AddVisitQueue(first, 0);
    used->isReady_ = true;
    used->wait_ = 9;
    const MapQueue* kept = used.get();
    // The test's own hold has to go before the entry is let go of: an entry somebody else still
    // holds cannot be made over, and the address check below would fail.
    used = nullptr;
    k.letGo(*shop, first);
    ASSERT_TRUE(shop->visitQueueList_.empty()) << k.how;
    shop->AddVisitQueue(next, 1);
    ASSERT_EQ(shop->visitQueueList_.size(), 1u) << k.how;
    // The same object with the bytes of a new one: the address shows it was reused, the bytes that
    // the ready mark, the wait and the old id are gone.
    EXPECT_EQ(shop->visitQueueList_.front().get(), kept) << k.how;
    EXPECT_EQ(entries(*shop), entries(*fresh)) << k.how;
  }
}

TEST_F(TownLifeTest, TheWaitingLineKeepsItsOrderAndAnIdGoneIsWrittenOverByTheNext) {
  auto shop = At(2, 2, ids::SHOP);
  for (const char16_t* id : {u"00000000-0000-0000-0000-00000000000a", u"b", u"c"}) shop->AddWaiting(id);
  shop->RemoveWaiting(u"00000000-0000-0000-0000-00000000000a");
  shop->RemoveWaiting(u"x");
  shop->AddWaiting(u"00000000-0000-0000-0000-00000000000d");
  shop->AddWaiting(u"b");  // a walker is in the line once a place it took
  EXPECT_EQ(shop->waitingList_, (std::vector<String>{u"b", u"c", u"00000000-0000-0000-0000-00000000000d", u"b"}));
  // Takes out both places "b" had in the line. The line was b, c, the long id, b, and what is left
  // keeps its order.
  shop->RemoveWaiting(u"b");
  EXPECT_EQ(shop->waitingList_, (std::vector<String>{u"c", u"00000000-0000-0000-0000-00000000000d"}));
  // The day's reset empties the line; the next day's line, written over
  // the ids kept, is the line a new building would have.
  shop->DailyReset();
  EXPECT_TRUE(shop->waitingList_.empty());
  auto fresh = At(6, 6, ids::SHOP);
  for (auto* b : {shop.get(), fresh.get()}) {
    b->AddWaiting(u"00000000-0000-0000-0000-00000000000e");
    b->AddWaiting(u"f");
  }
  EXPECT_EQ(shop->waitingList_, fresh->waitingList_);
}

TEST_F(TownLifeTest, AnEmptiedWaitingLineKeepsItsIdsRoomForTheNextDaysLine) {
  // Emptied by itself, or with the rest of the building when it is reset.
  const std::pair<const char*, std::function<void(MapBuilding&)>> empties[] = {
      {"ClearWaiting", [](MapBuilding& b) { b.ClearWaiting(); }},
      {"Reset", [](MapBuilding& b) { b.Reset(b.pos_); }},
  };
  for (const auto& [name, empty] : empties) {
    auto shop = At(2, 2, ids::SHOP);
    shop->AddWaiting(u"00000000-0000-0000-0000-00000000000a");
    shop->AddWaiting(u"00000000-0000-0000-0000-00000000000b");
    const char16_t* room = shop->waitingList_.back().data();
    empty(*shop);
    EXPECT_TRUE(shop->waitingList_.empty()) << name;
    // Room of the id's size taken meanwhile would be the id's own, had it
    // been let go of.
    const std::u16string between(36, u'x');
    // The last id let go of is the first written over.
    shop->AddWaiting(u"00000000-0000-0000-0000-00000000000c");
    ASSERT_EQ(shop->waitingList_, (std::vector<String>{u"00000000-0000-0000-0000-00000000000c"})) << name;
    EXPECT_EQ(shop->waitingList_.back().data(), room) << name;
    EXPECT_NE(between.data(), room) << name;
  }
}

// A town readied as it opens has room for the ids of the walkers leaving a
// line, so that the first to leave one in its frames, and the next to join
// it, allocate nothing.
TEST_F(TownLifeTest, ALineOfAReadiedTownKeepsTheIdsOfTheFirstLeavingItWithoutAllocating) {
  auto shop = At(2, 2, ids::SHOP);
  ASSERT_TRUE(shop && shop->modelData_);
  // A shop whose line holds up to three.
  shop->modelData_ = std::make_shared<ChipModelData>(*shop->modelData_);
  shop->modelData_->visitWaitingMax_ = 3;
  for (const char16_t* id : {u"00000000-0000-0000-0000-00000000000a", u"00000000-0000-0000-0000-00000000000b"}) {
    shop->AddWaiting(id);
  }
  map_->ReadyPeopleRoom();
  // The ids are made before the count starts, so that the texts of the test itself are not counted
  // against the building.
  const String a = u"00000000-0000-0000-0000-00000000000a", b = u"00000000-0000-0000-0000-00000000000b";
  const String c = u"00000000-0000-0000-0000-00000000000c";
  const String d = u"00000000-0000-0000-0000-00000000000d", e = u"00000000-0000-0000-0000-00000000000e";
  const uint64_t before = ardel::testing::NewCount();
  // Two leave, c and d join, d leaves and e joins. That uses the room of the first two ids and
  // then that of d, which has just been given back.
  shop->RemoveWaiting(a);
  shop->RemoveWaiting(b);
  for (const String* id : {&c, &d}) shop->AddWaiting(*id);
  shop->RemoveWaiting(d);
  shop->AddWaiting(e);
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(shop->waitingList_, (std::vector<String>{c, e}));
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

// A town readied as it opens has room for a day's visitors of a building and
// their ids, and keeps the ids from day to day: a day's visitors, the one
// after the day's end and the next day's, allocate nothing.
TEST_F(TownLifeTest, TheVisitorsOfAReadiedTownsDaysAreNotedWithoutAllocating) {
  auto shop = At(2, 2, ids::SHOP);
  ASSERT_TRUE(shop && shop->modelData_);
  // The building gets its own copy of the type's data before the limit is changed, so whatever
  // else points to that data keeps the old one.
  shop->modelData_ = std::make_shared<ChipModelData>(*shop->modelData_);
  shop->modelData_->visitMax_ = 3;
  std::vector<String> visitors;
  // As many visitors as MapBuilding::SPARE_VISIT_IDS_MAX names. The ids are 35 characters and a
  // letter, as long as real ones, so each needs the room a real id needs.
  for (char16_t k = u'a'; k < u'a' + MapBuilding::SPARE_VISIT_IDS_MAX; ++k) {
    visitors.push_back(String(u"00000000-0000-0000-0000-00000000000") + String(std::u16string(1, k)));
  }
  // One visitor is already noted when the town is readied. The first day's loop notes the same one
  // again, which must not list it twice.
  shop->AddVititHistory(visitors[0]);
  map_->ReadyPeopleRoom();
  // The second round runs on the ids the day's reset put aside, the first on the room made by
  // readying.
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    const uint64_t before = ardel::testing::NewCount();
    for (const String& id : visitors) shop->AddVititHistory(id);
    shop->AddVititHistory(visitors[1]);  // already noted today
    const uint64_t made = ardel::testing::NewCount() - before;
    EXPECT_EQ(std::vector<String>(shop->visitHistory_.begin(), shop->visitHistory_.end()), visitors);
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(made, 0u);
    }
    shop->DailyReset();
    EXPECT_TRUE(shop->visitHistory_.empty());
  }
}

// A town readied as it opens has room for the people of its houses and its
// lines: residents coming home and going out, their exit-line entries, a
// viewing of an empty house and walkers joining a line allocate nothing in
// its frames, and an entry made over is written as a new one.
TEST_F(TownLifeTest, TheHousesAndLinesOfAReadiedTownTakeTheirPeopleWithoutAllocating) {
  auto house = House(4, 4, {});
  auto shop = At(8, 2, ids::SHOP);
  ASSERT_TRUE(shop && shop->modelData_);
  shop->modelData_ = std::make_shared<ChipModelData>(*shop->modelData_);
  shop->modelData_->visitWaitingMax_ = 3;
  map_->ReadyPeopleRoom();
  std::vector<String> ids;
  for (char16_t k = u'a'; k <= u'f'; ++k) {
    ids.push_back(String(u"00000000-0000-0000-0000-00000000000") + String(std::u16string(1, k)));
  }
  const String &a = ids[0], &b = ids[1], &c = ids[2], &d = ids[3];
  const auto written = [](const MapQueue& q) { return Written([&](auto& os) { q.Serialize(os); }); };
  const MapQueue freshViewing(c, 2, 0);
  std::vector<Array<std::shared_ptr<Citizen>>> households;
  // Room for the three households is made here, so that the pushes in the counted step do not
  // allocate on the test's own account.
  households.reserve(3);
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"coming home and going out",
       [&] {
         house->AddStaying(a);
         house->AddStaying(b);
         house->RemoveStaying(a);
         house->AddStaying(c);
         house->RemoveStaying(b);
       }},
      {"the exit line",
       [&] {
         house->AddExitQueue(a, 0);
         house->AddExitQueue(b, 1);
         // Three ticks are enough for both entries, given 0 and 1, to leave the line. The entry
         // for d can then be made from one that has been used.
         for (int tick = 0; tick < 3; ++tick) house->UpdateHouse(*map_);
         house->AddExitQueue(d, 2);
       }},
      {"viewings",
       [&] {
         for (const String* who : {&a, &b}) {
           house->queue_ = house->NewQueueEntry(*who, 1, 3);
           // Leaves marks on the entry before it is let go of. The viewing for c, made afterwards,
           // has to be written like `freshViewing`, with none of them.
           house->queue_->isReady_ = true, house->queue_->state_ = 1, house->queue_->wait_ = 4;
           house->LeaveViewing(*who);
         }
         house->queue_ = house->NewQueueEntry(c, 2, 0);
       }},
      {"joining a line",
       [&] {
         for (const String* who : {&a, &b, &c}) shop->AddWaiting(*who);
       }},
      {"households applying",
       [&] {
         // The households are kept in the vector, so all three are in use at once and have to be
         // separate arrays; handing one out twice would show in the SameAs check below.
         for (int32_t count : {1, 2, 1}) households.push_back(map_->NewHousehold(count));
       }},
      {"the day's viewers noted",
       [&] {
         // The second visit of a is not noted again: the history ends as a, b.
         for (const String* who : {&a, &b, &a}) house->NoteViewer(*who);
       }},
  };
  for (const auto& [what, step] : steps) {
    const uint64_t before = ardel::testing::NewCount();
    step();
    const uint64_t made = ardel::testing::NewCount() - before;
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(made, 0u) << what;
    }
  }
  EXPECT_EQ(house->stayCitizenIdList_, (std::vector<String>{c}));
  EXPECT_EQ(std::vector<String>(house->preCitizenHistoryList_.begin(), house->preCitizenHistoryList_.end()),
            (std::vector<String>{a, b}));
  ASSERT_EQ(households.size(), 3u);
  for (size_t i = 0; i < households.size(); ++i) {
    ASSERT_EQ(households[i].Length(), i == 1 ? 2 : 1);
    // Comparing each with the next, going round, covers the three pairs there are.
    EXPECT_FALSE(households[i].SameAs(households[(i + 1) % 3]));
    for (const auto& c : households[i]) EXPECT_EQ(c, nullptr);
  }
  ASSERT_EQ(house->exitQueueList_.size(), 1u);
  EXPECT_EQ(house->exitQueueList_.front()->citizenId_, d);
  ASSERT_TRUE(house->queue_);
  EXPECT_EQ(written(*house->queue_), written(freshViewing));
  EXPECT_EQ(shop->waitingList_, (std::vector<String>{a, b, c}));
}

// Visitors join ('+') and leave ('-') a three-seat shop's visit queue. The
// seat turns by one with each newcomer; a seat still held is passed over for
// the next free one, so the seats held are always distinct, and with no seat
// held in the way they are the plain turn.
TEST_F(TownLifeTest, ASeatStillHeldIsPassedOverAndOtherwiseTheSeatTurns) {
  struct Case {
    const char* steps;           // pairs: '+' or '-' and the visitor
    std::vector<int32_t> seats;  // the seat of each newcomer in turn
    bool plain;                  // no seat held in the way: the plain turn
  };
  // clang-format off
  const Case cases[] = {
      {"+a+b+c-a+d-b+e", {1, 2, 0, 1, 2}, true},
      {"+a-a+b-b+c+d", {1, 2, 0, 1}, true},
      {"+a+b-b+c+d", {1, 2, 0, 2}, false},        // d passes over a's seat 1
      {"+a+b+c-c+d", {1, 2, 0, 0}, false},        // d passes over 1 and 2
      {"+a+b-b+c+d-a+e", {1, 2, 0, 2, 1}, false}, // e passes over c's seat 0
      {"+a+b+c-b-c+d+e", {1, 2, 0, 2, 0}, false}, // d passes over a's seat 1
  };
  // clang-format on
  for (const Case& k : cases) {
    auto shop = At(2, 2, ids::SHOP);
    shop->modelData_->visitMax_ = 3;
    std::vector<int32_t> seats;
    int32_t turn = 0;
    // The turn moves on when somebody joins, not when somebody leaves: in "+a-a+b" seat 1 is free
    // again, yet b gets seat 2.
    for (const char* s = k.steps; *s; s += 2) {
      const String id(std::u16string(1, static_cast<char16_t>(s[1])));
      if (*s == '-') {
        shop->LeaveQueue(shop->visitQueueList_, id);
        continue;
      }
      auto q = shop->AddVisitQueue(id, 0);
      ASSERT_TRUE(q) << k.steps;
      seats.push_back(q->index_);
      // Counts the plain turn beside the shop: 1, 2, 0, 1 and so on. It is compared only in the
      // cases where no held seat stands in the way.
      turn = (turn + 1) % 3;
      if (k.plain) {
        EXPECT_EQ(q->index_, turn) << k.steps;
      }
      // The seats of everyone now in the queue, gathered anew after each newcomer; an insert that
      // fails means two visitors share a seat.
      std::set<int32_t> held;
      for (const auto& e : shop->visitQueueList_) {
        EXPECT_TRUE(held.insert(e->index_).second) << k.steps;
      }
    }
    EXPECT_EQ(seats, k.seats) << k.steps;
    // The next case uses the same cell, so nobody may be left sitting from this one.
    shop->ClearQueue(shop->visitQueueList_);
  }
}

// Walkers leaving a building's queues, their entries kept for the next ones,
// allocate nothing, however many come and go.
TEST_F(TownLifeTest, LeavingAQueueAllocatesNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto shop = At(2, 2, ids::SHOP);
  shop->modelData_->visitMax_ = 3;
  const String a(u"a"), b(u"b"), c(u"c");
  for (const String* id : {&a, &b, &c}) ASSERT_TRUE(shop->AddVisitQueue(*id, 0));
  ASSERT_TRUE(shop->AddReserveQueue(a, 0));
  const uint64_t before = ardel::testing::NewCount();
  // They leave in another order than they came, so an entry is taken from the middle, the front
  // and the end of the queue.
  for (const String* id : {&b, &a, &c}) shop->LeaveQueue(shop->visitQueueList_, *id);
  shop->LeaveQueue(shop->reserveQueueList_, a);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_TRUE(shop->visitQueueList_.empty());
  EXPECT_TRUE(shop->reserveQueueList_.empty());
  // The entries come back as the next ones, each with its own id.
  for (const String* id : {&c, &b}) ASSERT_TRUE(shop->AddVisitQueue(*id, 0));
  // Still counted from before the first one left, so this covers the leaving and the coming back
  // together. A third newcomer would go beyond what is shown here.
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_EQ(shop->visitQueueList_[0]->citizenId_, c);
  EXPECT_EQ(shop->visitQueueList_[1]->citizenId_, b);
}

// The reserve queue passes over its own seats only: a pair reserved for a
// date takes the same places again in the visit queue, and a reservation
// given up leaves its seat to the next one.
TEST_F(TownLifeTest, AReservedPairKeepsItsPlacesInTheVisitQueue) {
  auto shop = At(2, 2, ids::SHOP);
  shop->AddReserveQueue(u"a", 0);
  shop->AddReserveQueue(u"b", 0);
  EXPECT_EQ(shop->reserveQueueList_[0]->index_, 1);
  EXPECT_EQ(shop->reserveQueueList_[1]->index_, 0);
  EXPECT_EQ(shop->AddVisitQueue(u"a", 0)->index_, 1);
  EXPECT_EQ(shop->AddVisitQueue(u"b", 0)->index_, 0);
  // a still holds seat 1. The next turn would be that seat, so c passes over it and gets 0, the
  // one b gave up.
  shop->LeaveQueue(shop->reserveQueueList_, u"b");
  shop->AddReserveQueue(u"c", 0);
  EXPECT_EQ(shop->reserveQueueList_[1]->index_, 0);
}

TEST_F(TownLifeTest, SeatsGoRoundAndHistoriesDedupVisitsButNotShifts) {
  auto shop = At(2, 2, ids::SHOP);
  EXPECT_EQ(shop->AddVisitQueue(u"a", 0)->index_, 1);
  EXPECT_EQ(shop->AddVisitQueue(u"b", 0)->index_, 0);
  // Both seats are taken, and a refusal is a null entry, which callers have to check before
  // reading the seat.
  EXPECT_EQ(shop->AddVisitQueue(u"c", 0), nullptr);
  // A visitor counts once a day, while a worker is listed for each shift, so the same id may stand
  // in workHistory_ twice.
  shop->AddVititHistory(u"a");
  shop->AddVititHistory(u"a");
  shop->AddWorkHistory(u"w");
  shop->AddWorkHistory(u"w");
  EXPECT_EQ(shop->visitHistory_.size(), 1u);
  EXPECT_EQ(shop->workHistory_.size(), 2u);
}

TEST_F(TownLifeTest, SalaryAndPriceFollowTheTypeLevelFromFirstToTop) {
  // Between level 1 and level 5 the values run in a straight line. At level 3 the salary is 100 +
  // 400 * 2 / 4 = 300; at level 2 the price is 10 + 40 * 1 / 4 = 20.
  auto shop = At(2, 2, ids::SHOP);
  auto model = shop->GetChipModel();
  struct Case {
    int32_t level, salary, price;
  } cases[] = {{1, 100, 10}, {3, 300, 30}, {5, 500, 50}, {2, 200, 20}};
  // Looks the level up by its id rather than by its place in the slots; a slot may be empty. An
  // unknown id gives null.
  const auto level = [](int32_t id) {
    for (const auto& l : Data::GetInstance().buildingLevelData().Slots()) {
      if (l && l->id_ == id) return l;
    }
    return std::shared_ptr<BuildingLevelData>();
  };
  // The cases end with level 2, and the check with staff after the loop builds on the type being
  // left at that level.
  for (const Case& k : cases) {
    model->SetLevel(level(k.level));
    EXPECT_EQ(shop->GetSalary(), k.salary) << "level " << k.level;
    EXPECT_EQ(shop->GetVisitPrice(), k.price) << "level " << k.level;
  }
  // With staff the price gains half the base price (level 2: 20).
  shop->AddWorkerList(u"w");
  EXPECT_EQ(shop->GetVisitPrice(), 20 + 10);
}

TEST_F(TownLifeTest, ARipeCropTakesNoProgressAndShowsOneNotice) {
  auto plant = At(2, 2, more::PLANT);
  // The crop needs a progress of 3. Adding 2 stays below it; adding 5 makes it ripe, and the
  // progress is cut to 3, not 7. Once ripe, further progress neither counts nor brings another
  // notice.
  plant->SetPlant(plant->modelData_, 3);
  auto& notices = AppData::GetInstance().popUpList_;
  const size_t before = notices.size();
  plant->AddPlantProgress(2);
  EXPECT_EQ(notices.size(), before);
  plant->AddPlantProgress(5);
  EXPECT_EQ(plant->plantProgress_, 3);
  EXPECT_EQ(notices.size(), before + 1);
  plant->AddPlantProgress(1);
  EXPECT_EQ(plant->plantProgress_, 3);
  EXPECT_EQ(notices.size(), before + 1);
}

TEST_F(TownLifeTest, TheAllTargetsRewardComesOnceWhateverTheNumberOfBuildings) {
  auto a = At(2, 2, ids::SHOP);
  auto b = At(6, 6, ids::SHOP);
  AppData& app = AppData::GetInstance();
  // Starting from nothing, the balance is the sum of the rewards paid.
  app.SetMoney(0);
  map_->Update2();
  EXPECT_TRUE(a->isPossibleReceiveTargetReward_);
  EXPECT_TRUE(b->isPossibleReceiveTargetReward_);
  // Targets belong to the type, not to the building. Receiving at one shop settles both targets
  // for the other as well, whose mark is cleared and whose own call then does nothing; the 500 is
  // paid once.
  EXPECT_TRUE(a->ExecuteReceiveTarget(*map_));
  EXPECT_EQ(people_->targetScreens, 2);
  EXPECT_EQ(people_->allTargetScreens, 1);
  EXPECT_EQ(app.GetMoney(), 500);
  EXPECT_FALSE(b->isPossibleReceiveTargetReward_);
  EXPECT_FALSE(b->ExecuteReceiveTarget(*map_));
  EXPECT_EQ(people_->allTargetScreens, 1);
  EXPECT_EQ(app.GetMoney(), 500);
}

// ---- Rebuilding and treasures ----

TEST_F(TownLifeTest, AFreeRebuildHappensAtTheNextCheckAndKeepsTheResidents) {
  auto house = House(4, 4, {Resident(more::MAN, "a")});
  map_->Update();
  // The cell is looked up again, so that the checks are about what stands there after the rebuild,
  // whether or not it is still the object `house` points to.
  auto now = map_->FindBuilding(4, 4);
  EXPECT_EQ(now->modelData_->id_, more::VILLA);
  EXPECT_EQ(now->citizenList_.size(), 1u);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_REBUILDING_NUM), 1);
  EXPECT_EQ(AppData::GetInstance().rebuildingList_[0]->rebuildCount_, 1);
}

TEST_F(TownLifeTest, ARebuildCountsTowardsTheTownRanksBuildCountCondition) {
  ScopedService<TownServices> town(std::make_shared<MapTownServices>());
  auto cond = std::make_shared<TownRankCondData>();
  cond->type_ = TownRankCondData::TYPE::BUILD_COUNT;
  TownRank rank;
  rank.condList_.push_back(std::make_shared<TownRankCond>());
  rank.condList_[0]->data_ = cond;
  // Read before the test builds anything, and the condition is set to one more. The test so does
  // not depend on how many buildings the town was started with.
  const int64_t before = ChipModel::GetTotalBuildCount();
  cond->value_ = static_cast<int32_t>(before) + 1;
  rank.Update();
  EXPECT_FALSE(rank.condList_[0]->isComplete_);
  // The free rebuild of the next check builds one more.
  House(4, 4, {Resident(more::MAN, "a")});
  map_->Update();
  // Placing the house and its rebuild raise the total by one between them, not by two.
  EXPECT_EQ(TownRank::GetRankUpCondValue(*cond), before + 1);
  // The condition is looked at only at intervals. One update more than the interval makes sure
  // that a look falls inside the loop, wherever the count stood.
  for (int32_t i = 0; i <= TownRank::CHECK_INTERVAL; ++i) rank.Update();
  EXPECT_TRUE(rank.condList_[0]->isComplete_);
}

TEST_F(TownLifeTest, AYoungBuildingIsNotPossibleButItsHintIsOffered) {
  auto shop = At(2, 2, ids::SHOP);
  // Half of the 60 the recipe asks for. Without hints the list is empty; with them the recipe is
  // listed, its second value telling that it cannot be done yet. Exactly 60 is enough.
  shop->period_ = 30;
  const RebuildingData& r = *AppData::GetInstance().rebuildingList_[1]->data_;
  EXPECT_FALSE(map_->IsPossibleRebuilding(*shop, r));
  EXPECT_TRUE(map_->GetRebuildingList(shop.get(), *shop->modelData_, false).empty());
  const auto hinted = map_->GetRebuildingList(shop.get(), *shop->modelData_, true);
  ASSERT_EQ(hinted.size(), 1u);
  EXPECT_FALSE(hinted[0].second);
  shop->period_ = 60;
  EXPECT_TRUE(map_->IsPossibleRebuilding(*shop, r));
}

TEST_F(TownLifeTest, AGroundConditionLooksForThatGroundWithinTheRange) {
  auto hotel = At(5, 5, ids::HOTEL);
  const RebuildingData& r = *AppData::GetInstance().rebuildingList_[2]->data_;
  auto result = map_->CheckRebuildingAround(*hotel, r);
  EXPECT_FALSE(result.result_);
  // The result names the ground asked for even when it was not found, with false beside it.
  EXPECT_FALSE(result.list_.at(ids::ROAD));
  map_->GetChip(5, 8).modelID_ = ids::ROAD;  // three cells away
  EXPECT_FALSE(map_->CheckRebuildingAround(*hotel, r).result_);
  // Two cells from the hotel, the last distance that recipe 2's range still covers.
  map_->GetChip(5, 7).modelID_ = ids::ROAD;
  result = map_->CheckRebuildingAround(*hotel, r);
  EXPECT_TRUE(result.result_);
  EXPECT_TRUE(result.list_.at(ids::ROAD));
}

// A listed neighbour counts when it stands on a cell within the range,
// wherever its base cell is: a 2x2 building covers the cells left of and
// above its base.
TEST_F(TownLifeTest, ANeighbourConditionSeesTheBuildingsStandingOnTheCellsInRange) {
  struct Case {
    const char* what;
    int32_t baseX;
    bool found;
  } cases[] = {
      {"base inside the range", 7, true},
      {"base outside, two cells inside", 8, true},
      {"wholly outside", 9, false},
  };
  // The range of 2 around the hotel at 5 covers the columns 3 to 7. ids::BIG stands on its base
  // column and the one left of it: base 8 covers 7 and 8 and is seen, base 9 covers 8 and 9 and is
  // not.
  RebuildingData r;
  r.range_ = 2;
  // No ground is asked for, so the result depends on the listed neighbour alone.
  r.condModelId_ = -1;
  r.condModelIdList_ = Array<int32_t>{ids::BIG};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hotel = At(5, 5, ids::HOTEL);
    auto big = At(c.baseX, 5, ids::BIG, 1);
    ASSERT_TRUE(hotel && big);
    const auto result = map_->CheckRebuildingAround(*hotel, r);
    EXPECT_EQ(result.result_, c.found);
    EXPECT_EQ(result.list_.at(ids::BIG), c.found);
    // Both are taken away with the sizes they were built with. A neighbour left over from one case
    // would stand in the way of the next or be found in its place.
    map_->Destroy(POS(c.baseX, 5), 1, false);
    map_->Destroy(POS(5, 5), 0, false);
  }
}

TEST_F(TownLifeTest, TheThousandthRebuildLeavesTheCounterAt999) {
  auto shop = At(2, 2, ids::SHOP);
  const RebuildingData& r = *AppData::GetInstance().rebuildingList_[1]->data_;
  // One below the top, so the first rebuild reaches 999 and the second shows that the counter
  // stays there.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_REBUILDING_NUM, 998);
  map_->Rebuilding(r, POS(2, 2), 0, ids::SHOP, 0, 0, POS(2, 2), 0);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_REBUILDING_NUM), 999);
  map_->Rebuilding(r, POS(2, 2), 0, ids::SHOP, 0, 0, POS(2, 2), 0);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_REBUILDING_NUM), 999);
  EXPECT_EQ(map_->FindBuilding(2, 2)->rebuildingFrame_, 120);
}

TEST_F(TownLifeTest, TheFifthLevelItemIsCountedWhenItsPopUpStartsAndWaitsAsATreasureToo) {
  auto shop = At(2, 2, ids::SHOP);
  auto model = shop->GetChipModel();
  for (const auto& l : Data::GetInstance().buildingLevelData().Slots()) {
    if (l && l->id_ == 5) model->SetLevel(l);
  }
  AppData& app = AppData::GetInstance();
  shop->AddViewEffPopup(EffectPopUp::TYPE::LEVEL_UP, u"", {}, 3, false, MapChip::EFFECT::A_04_LV_UP);
  // The pop-up was given a 3 and starts on the third update. Neither the item nor the treasure may
  // come before that, so the gift goes with what the player sees.
  for (int32_t i = 0; i < 2; ++i) shop->UpdateEffectPopup(*map_);
  EXPECT_EQ(app.itemList_[0]->haveNum_, 0);
  EXPECT_TRUE(app.treasureList_.empty());
  shop->UpdateEffectPopup(*map_);
  // Two in all: one now, one more when the treasure is received.
  EXPECT_EQ(app.itemList_[0]->haveNum_, 1);
  ASSERT_EQ(app.treasureList_.size(), 1u);
  EXPECT_EQ(app.treasureList_[0]->num_, 1);
  EXPECT_EQ(app.treasureList_[0]->itemData_->id_, 7);
}

// ---- Population ----

TEST_F(TownLifeTest, AtTheResidentLimitOnlyTouristsStillCome) {
  // Tourists have to be unlocked, or the one at the end of the test would be held back for another
  // reason than the limit.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_TOURIST, 1);
  people_->pre = {Pre(more::MAN, false), Pre(more::TOURIST, false, false, CitizenData::TYPE::TOURIST)};
  // An empty house is there throughout, so the refusal below comes from the limit and not from a
  // lack of homes.
  House(4, 4, {});
  EXPECT_TRUE(map_->AddPreCitizen(u"n1", POS(0, 0)));
  EXPECT_EQ(WalkersOf(more::MAN), 1);
  // Rank 0 allows as many residents as live in town now.
  const_cast<TownRankData*>(TownRank::GetTownRankData())->citizenMax_ = 1;
  // One resident now lives in town, which equals the limit of 1; reaching the limit is enough to
  // turn the next one away.
  House(8, 8, {Resident(more::MAN, "r")});
  EXPECT_FALSE(map_->AddPreCitizen(u"n2", POS(0, 0)));
  EXPECT_EQ(WalkersOf(more::MAN), 1);
  map_->AddTourist(u"t1", POS(0, 0));
  EXPECT_EQ(WalkersOf(more::TOURIST), 1);
}

TEST_F(TownLifeTest, TouristsStopAtTheLevelsLimitTripledInAFever) {
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_TOURIST, 1);
  people_->pre = {Pre(more::TOURIST, false, false, CitizenData::TYPE::TOURIST)};
  for (int32_t i = 0; i < 5; ++i) map_->AddTourist(String::FromUtf8("t" + std::to_string(i)), POS(0, 0));
  EXPECT_EQ(WalkersOf(more::TOURIST), 3);
  AppData::GetInstance().fever_->isActive_ = true;
  // Three are already walking and the fever's limit is 3 * 3 = 9, so six of these ten come and
  // four are turned away.
  for (int32_t i = 0; i < 10; ++i) map_->AddTourist(String::FromUtf8("f" + std::to_string(i)), POS(0, 0));
  EXPECT_EQ(WalkersOf(more::TOURIST), 9);
}

TEST_F(TownLifeTest, AnUnsatisfiedTypeMakesEveryArrivalSuchAVisitor) {
  // One type is satisfied, one is not, and one is satisfied and already lives in town. Only the
  // unsatisfied one may come; twenty arrivals in a row make a lucky draw among the three very
  // unlikely.
  people_->pre = {Pre(more::WOMAN, true), Pre(more::MAN, false), Pre(more::OTHER_TYPE, true, true)};
  House(4, 4, {});
  for (int32_t i = 0; i < 20; ++i) ASSERT_TRUE(map_->AddPreCitizen(String::FromUtf8(std::to_string(i)), POS(0, 0)));
  EXPECT_EQ(WalkersOf(more::MAN), 20);
}

TEST_F(TownLifeTest, AHouseWithEightApplicantGroupsIsNotFree) {
  people_->pre = {Pre(more::WOMAN, true)};
  auto house = House(4, 4, {});
  // Empty groups count too: it is the number of groups that fills the house's list, not the people
  // in them. Eight close it, seven leave room.
  for (int32_t i = 0; i < 8; ++i) house->preCitizenList_.push_back(Array<std::shared_ptr<Citizen>>(0));
  EXPECT_FALSE(map_->AddPreCitizen(u"a", POS(0, 0)));
  house->preCitizenList_.pop_back();
  EXPECT_TRUE(map_->AddPreCitizen(u"b", POS(0, 0)));
  EXPECT_EQ(WalkersOf(more::WOMAN), 1);
}

TEST_F(TownLifeTest, GreetingWithNoLimitStillPairsTheFirstMan) {
  auto m1 = Resident(more::MAN, "m1");
  auto m2 = Resident(more::MAN, "m2");
  auto w1 = Resident(more::WOMAN, "w1");
  auto w2 = Resident(more::WOMAN, "w2");
  House(4, 4, {m1, w1});
  House(8, 8, {m2, w2});
  // A limit of 0 does not mean that nobody greets: one pair is still made. Friendship is noted on
  // both sides, so the men's lists and the women's lists each grow by one entry in all.
  Map::AllCitizenGenderGreeting(0);
  EXPECT_EQ(people_->friendPairs, 1);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_FRIEND_NUM), 1);
  EXPECT_EQ(m1->friendList_.size() + m2->friendList_.size(), 1u);
  EXPECT_EQ(w1->friendList_.size() + w2->friendList_.size(), 1u);
  // The man with the fewest friends goes first; a woman who is already his
  // friend is passed over.
  Map::AllCitizenGenderGreeting(5);
  EXPECT_EQ(people_->friendPairs, 2);
  EXPECT_EQ(FriendIds(*m2), std::vector<String>{u"w2"});
}

TEST_F(TownLifeTest, AReturningResidentBringsAPartnerOnlyOnItsFirstReturn) {
  people_->pre = {Pre(more::WOMAN, true, true)};
  House(4, 4, {});
  auto r = Resident(more::MAN, "r");
  r->generationCount_ = 2;
  r->isPossibleReturn_ = true;
  // People in this list may return as arrivals; `r` is the only one, so the arrivals below can be
  // checked on him.
  map_->nextPreCitizenList_.push_back(r);
  // Later returns (not marked as having left) never bring anyone.
  for (int32_t i = 0; i < 300; ++i) {
    // Each try starts with an empty map, so that the arrival before it, under the same id, is out
    // of the way.
    map_->psnger_.clear();
    ASSERT_TRUE(map_->AddPreCitizen(u"x", POS(0, 0)));
  }
  EXPECT_EQ(r->tmpPartnerCitizen_, nullptr);
  int32_t tries = 0;
  // Whether a partner comes is left to chance, so it is tried until one does; the bound only ends
  // the loop if none ever comes, and the check after it then fails.
  while (!r->tmpPartnerCitizen_ && tries < 5000) {
    // Has to be set again for each try: returning clears the mark, and a resident without it
    // counts as a later return, which brings nobody.
    r->isLeave_ = true;
    map_->psnger_.clear();
    ASSERT_TRUE(map_->AddPreCitizen(u"x", POS(0, 0)));
    ++tries;
  }
  ASSERT_NE(r->tmpPartnerCitizen_, nullptr);
  // The opposite of the man's gender 0; in CitizenTable only WOMAN has 1.
  EXPECT_EQ(r->tmpPartnerCitizen_->GetGender(), 1);
  EXPECT_FALSE(r->isLeave_);
  EXPECT_GE(r->appearCount_, 1);
}

TEST_F(TownLifeTest, LeavingTownClearsEveryTraceAndEmptiesTheHouse) {
  auto a = Resident(more::MAN, "a");
  auto b = Resident(more::WOMAN, "b");
  a->friendList_ = Friends({u"b"});
  b->friendList_ = Friends({u"a"});
  auto house = House(4, 4, {a});
  House(8, 8, {b});
  auto shop = At(1, 1, ids::SHOP);
  shop->AddWorkerList(u"a");
  shop->AddVisitQueue(u"a", 0);
  // The test keeps its own hold on `a`, so GetCitizen giving null means the town no longer lists
  // the resident, not that the object is gone.
  map_->LeaveTown(*house, a, true);
  EXPECT_EQ(Map::GetCitizen(u"a"), nullptr);
  EXPECT_TRUE(b->friendList_.empty());
  EXPECT_TRUE(a->friendList_.empty());
  EXPECT_TRUE(shop->workerList_.empty());
  EXPECT_TRUE(shop->visitQueueList_.empty());
  EXPECT_EQ(a->houseModelDataIdWhenLeft_, ids::HOUSE);
  // Looked up on the map and not through `house`, because a house left without residents is
  // replaced by the empty one.
  EXPECT_EQ(map_->FindBuilding(4, 4)->modelData_->id_, ids::EMPTY_HOUSE);
}

// The departure's notice names the resident in the language shown: in
// English by the text table's lines for each part, the given name first;
// in Japanese the two parts run together as they always have.
TEST_F(TownLifeTest, TheDepartureNoticeNamesTheResidentInTheLanguageShown) {
  const auto leave = [this](const char* id) {
    auto c = Resident(more::MAN, id);
    // The given name is the one in lastName_. Japanese puts familyName_ before it; in English it
    // comes first.
    c->familyName_ = u"高橋";
    c->lastName_ = u"陽斗";
    map_->LeaveTown(*House(4, 4, {c}), c, true);
    const auto& notices = AppData::GetInstance().popUpList_;
    return notices.empty() ? std::string() : notices.back()->arg_.ToUtf8();
  };
  EXPECT_EQ(leave("j"), "高橋陽斗");
  {
    const ardel::testing::ScopedEnglish english;
    const ScopedService<stage::util::LanguageServices> translator{std::make_shared<stage::util::TranslatorServices>()};
    // The table is set while the translator is installed. Both are bound to this block, so the
    // language and the service go back to what they were when it ends.
    stage::util::Language::SetTextTable({{u"高橋", u"Takahashi"}, {u"陽斗", u"Haruto"}});
    EXPECT_EQ(leave("e"), "Haruto Takahashi");
  }
}

// A one-cell house left empty becomes the one-cell empty house, and the
// neighbours' homes around it stand with their residents (the first empty
// house, of three cells a side, once covered them).
TEST_F(TownLifeTest, ASmallHouseLeftEmptyBecomesTheSmallEmptyHouseAndItsNeighboursStay) {
  map_->Build(POS(4, 4), 0, more::SMALL_HOUSE, false, 0, 0, false, true);
  auto left = map_->FindBuilding(4, 4);
  map_->AddNewCitizen(*left, Resident(more::MAN, "a"));
  // A building of size 2 on (4, 4) would cover 2 to 4 on both axes, and so the homes at (3, 4) and
  // (4, 3). Those two tell a wrongly sized empty house from the right one.
  const std::vector<POS> around = {POS(3, 4), POS(5, 4), POS(4, 3), POS(4, 5)};
  for (size_t i = 0; i < around.size(); ++i) {
    map_->Build(around[i], 0, more::SMALL_HOUSE, false, 0, 0, false, true);
    map_->AddNewCitizen(*map_->FindBuilding(around[i].X, around[i].Y), Resident(more::WOMAN, "n" + std::to_string(i)));
  }
  // The only resident leaves, which is what turns the house into an empty one.
  map_->LeaveHouse(*left, u"a");
  ASSERT_NE(map_->FindBuilding(4, 4), nullptr);
  EXPECT_EQ(map_->FindBuilding(4, 4)->modelData_->id_, more::SMALL_EMPTY);
  for (size_t i = 0; i < around.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << around[i].X << "," << around[i].Y);
    const auto home = map_->FindBuilding(around[i].X, around[i].Y);
    ASSERT_NE(home, nullptr) << "the neighbour's home was replaced";
    EXPECT_EQ(home->modelData_->id_, more::SMALL_HOUSE);
    EXPECT_EQ(home->citizenList_.size(), 1u);
    EXPECT_NE(Map::GetCitizen(String::FromUtf8("n" + std::to_string(i))), nullptr);
  }
}

// ---- Ticks and calendar ----

TEST_F(TownLifeTest, OutsideTheMainStateTheTownStandsWhileFramesRun) {
  MapTownServices::Install();
  auto shop = At(2, 2, ids::SHOP);
  // Cleared so that it can be seen being set again: a frame does that, passes outside the main
  // state do not.
  shop->isPopUp_ = false;
  TownDriver driver;
  for (int32_t i = 0; i < 5; ++i) driver.Pass(false);
  EXPECT_TRUE(map_->birdList_.empty());
  driver.Frame();
  EXPECT_TRUE(shop->isPopUp_);
  // The first pass in the main state runs the town's tick, which lets a bird fly; the five passes
  // before it left the list empty.
  driver.Pass(true);
  EXPECT_EQ(map_->birdList_.size(), 1u);
  // Installed by hand and not through a scope, so it has to be taken out by hand too. The checks
  // in between are of the kind that go on after a failure, so this line is reached.
  Service<TownServices>::Install(nullptr);
}

TEST_F(TownLifeTest, AHarbourGetsItsShipBeforeArrivalsComeEverySixTicks) {
  auto port = At(5, 5, more::PORT, 1);
  ASSERT_TRUE(map_->IsOpen(*port));
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_TOURIST, 1);
  people_->pre = {Pre(more::TOURIST, false, false, CitizenData::TYPE::TOURIST)};
  port->touristList_ = {1, 1, 1};
  // The first tick only moors the ship; all three tourists are still waiting after it.
  map_->Update();
  ASSERT_NE(port->ship_, nullptr);
  EXPECT_EQ(port->touristList_.size(), 3u);
  std::vector<int32_t> released;
  for (int32_t t = 2; t <= 14; ++t) {
    const size_t before = port->touristList_.size();
    map_->Update();
    if (port->touristList_.size() < before) released.push_back(t);
  }
  // The first one comes on the tick after the ship, the others six ticks apart.
  EXPECT_EQ(released, (std::vector<int32_t>{2, 8, 14}));
  EXPECT_EQ(WalkersOf(more::TOURIST), 3);
  port->touristList_ = {1, 1};
  // With the wait at 0 the next tick lets one come at once. In a fever two ticks pass without an
  // arrival and the one after brings the next, so the interval is three ticks instead of six.
  port->touristAddTime_ = 0;
  AppData::GetInstance().fever_->isActive_ = true;
  map_->Update();
  EXPECT_EQ(port->touristList_.size(), 1u);
  map_->Update();
  map_->Update();
  EXPECT_EQ(port->touristList_.size(), 1u);
  map_->Update();
  EXPECT_EQ(port->touristList_.size(), 0u);
}

// A ship that sailed off (its last step let it go) is dropped by the
// harbour, which moors a new one.
TEST_F(TownLifeTest, AHarbourShipThatSailedOffIsLetGoAndANewOneMoored) {
  auto port = At(5, 5, more::PORT, 1);
  ASSERT_TRUE(map_->IsOpen(*port));
  port->ship_ = std::make_shared<Ship>();
  port->ship_->delete_ = true;
  // Holding the old ship keeps its address in use. Without that a new ship could be made at the
  // same address and the comparison below would mean nothing.
  const std::shared_ptr<Ship> gone = port->ship_;
  map_->Update();
  EXPECT_NE(port->ship_, gone);
  ASSERT_NE(port->ship_, nullptr);
  EXPECT_FALSE(port->ship_->delete_);
}

TEST_F(TownLifeTest, OneEveningCallPerEightyTickPass) {
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 10);
  std::vector<std::shared_ptr<Citizen>> people;
  for (int32_t i = 0; i < 4; ++i) people.push_back(Resident(more::MAN, "c" + std::to_string(i)));
  // The friends live in different houses, c0 with c1 and c2 with c3, so two calls are possible
  // from the start and it is the interval that holds the second one back.
  people[0]->friendList_ = Friends({u"c1"});
  people[1]->friendList_ = Friends({u"c0"});
  people[2]->friendList_ = Friends({u"c3"});
  people[3]->friendList_ = Friends({u"c2"});
  auto h1 = House(2, 2, {people[0], people[2]});
  auto h2 = House(8, 8, {people[1], people[3]});
  h1->stayCitizenIdList_ = {u"c0", u"c2"};
  h2->stayCitizenIdList_ = {u"c1", u"c3"};
  map_->Update();
  EXPECT_EQ(map_->phoneList_.size(), 1u);
  EXPECT_EQ(map_->phoneInterval_, 80);
  // These 80 ticks count the interval down to 0 without a call; the tick after them places the
  // second one. The first phone is still in the list because People lets no call end.
  for (int32_t i = 0; i < 80; ++i) map_->Update();
  EXPECT_EQ(map_->phoneList_.size(), 1u);
  map_->Update();
  EXPECT_EQ(map_->phoneList_.size(), 2u);
}

// The evening's calls order the residents at home in room for every
// resident: more of them home than on any evening before takes none.
TEST_F(TownLifeTest, MoreResidentsAtHomeThanBeforeAreOrderedForTheCallsWithoutAllocating) {
  auto [h1, h2] = EveningCouples();
  h1->stayCitizenIdList_ = {u"c0"};
  // Two evenings' ticks with one at home (the second meets the birds the
  // first let fly, as a steady town's do).
  for (int tick = 0; tick < 2; ++tick) map_->Update();
  h1->stayCitizenIdList_ = {u"c0", u"c1"};
  h2->stayCitizenIdList_ = {u"c2", u"c3"};
  // Makes the calls due at the very next tick, which is the one counted. Nobody was made friends
  // here, so what is counted is the ordering and not a new phone.
  map_->phoneInterval_ = 0;
  const uint64_t made = CallsTickAllocations();
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

TEST_F(TownLifeTest, TheFirstEveningCallsOfAReadiedTownOrderItsResidentsWithoutAllocating) {
  auto [h1, h2] = EveningCouples();
  h1->stayCitizenIdList_ = {u"c0", u"c1"};
  h2->stayCitizenIdList_ = {u"c2"};
  map_->ReadyPeopleRoom();
  // A tick before the calls are due (the birds the first lets fly are met
  // by the second, as in a steady town).
  map_->phoneInterval_ = 1;
  map_->Update();
  // The next tick is the one at which the calls are due; had this tick already run them, the count
  // below would miss the first evening.
  ASSERT_EQ(map_->phoneInterval_, 0);
  const uint64_t made = CallsTickAllocations();
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

TEST_F(TownLifeTest, AnIdleOpenWeddingHallLooksEvery601Ticks) {
  At(2, 2, more::HALL);
  House(6, 6, {Resident(more::MAN, "a")});
  map_->Update();
  EXPECT_EQ(people_->marryChecks, 1);
  // A look that finds no couple makes the hall wait for 600 ticks; the next look comes on the
  // 601st. With a single resident, one look is one question to the services.
  for (int32_t i = 0; i < 600; ++i) map_->Update();
  EXPECT_EQ(people_->marryChecks, 1);
  map_->Update();
  EXPECT_EQ(people_->marryChecks, 2);
}

TEST_F(TownLifeTest, AVacantPlotTurnsAtItsNinetyNinthDayAndComesBack) {
  At(3, 3, more::VACANT);
  // Ninety-eight days change nothing; the next one makes the turn.
  for (int32_t day = 1; day <= 98; ++day) map_->_executeDailyEvent();
  EXPECT_EQ(map_->FindBuilding(3, 3)->modelData_->id_, more::VACANT);
  map_->_executeDailyEvent();
  auto temp = map_->FindBuilding(3, 3);
  ASSERT_EQ(temp->modelData_->id_, more::TEMP);
  // The building that stands in for the plot remembers what it replaced, which is how the plot can
  // come back after the 3 days of the Vacant table.
  EXPECT_EQ(temp->baseModelData_->id_, more::VACANT);
  EXPECT_EQ(temp->vacantPeriodMax_, 3);
  for (int32_t day = 0; day < 3; ++day) map_->_executeDailyEvent();
  auto back = map_->FindBuilding(3, 3);
  EXPECT_EQ(back->modelData_->id_, more::VACANT);
  EXPECT_EQ(back->vacantPeriodMax_, 99);
  // The count of days starts over when the plot is back, again with 98 quiet days before the turn.
  for (int32_t day = 0; day < 98; ++day) map_->_executeDailyEvent();
  EXPECT_EQ(map_->FindBuilding(3, 3)->modelData_->id_, more::VACANT);
  map_->_executeDailyEvent();
  EXPECT_EQ(map_->FindBuilding(3, 3)->modelData_->id_, more::TEMP);
}

TEST_F(TownLifeTest, UpkeepIsPaidOnlyForFinishedBuildingsInTheOpenArea) {
  auto done = At(1, 1, more::PAID);
  map_->Build(POS(3, 3), 0, more::PAID, true, 0, 0, false, true);  // under construction
  ASSERT_TRUE(map_->IsConstructing(*map_->FindBuilding(3, 3)));
  AppData& app = AppData::GetInstance();
  app.SetMoney(1000);
  Map::ExecuteMonthlyEvent();
  // The upkeep of 70 is taken from the money once, for the finished building, although both note
  // -70 in their own monthly sales.
  EXPECT_EQ(app.GetMoney(), 1000 - 70);
  EXPECT_EQ(map_->FindBuilding(3, 3)->monthlySales_, -70);
  EXPECT_EQ(done->monthlySales_, -70);
}

TEST_F(TownLifeTest, TheMonthsWeatherIsDrawnAmongTheRanksAllowedAndStaysWithoutOne) {
  for (int32_t i = 0; i < 30; ++i) {
    map_->InitWeather();
    ASSERT_TRUE(map_->weatherData_);
    // Weights allow 1 and 3, the rank 0 and 2: nothing is allowed and weighs.
    EXPECT_EQ(map_->weatherData_->id_, WeatherData::ID::SUNNY);
  }
  const_cast<TownRankData*>(TownRank::GetTownRankData())->weatherList_ = Array<bool>{false, true, false, true};
  std::set<int32_t> seen;
  // The two weathers left weigh the same, so missing one of them in 60 draws is practically
  // impossible.
  for (int32_t i = 0; i < 60; ++i) {
    map_->InitWeather();
    seen.insert(map_->weatherData_->id_);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 3}));
}

TEST_F(TownLifeTest, SeasonAndYearEndsSendGrownChildrenAwayAndRetireOldResidentsIntoAListOfThirty) {
  // Periods: 8 months a child, 10 old.
  auto kind = std::make_shared<CitizenData>(*Data::GetInstance().citizenData().Slots()[more::MAN]);
  kind->childPeriod_ = 8;
  kind->agedPeriod_ = 10;
  const auto make = [&](const char* id, int32_t age, int32_t life) {
    auto c = Resident(more::MAN, id, age);
    // The copied type with the short periods replaces the person's own, so the periods in the
    // loaded table stay as they are.
    c->data_ = kind;
    c->life_ = life;
    return c;
  };
  // Reaching the period is enough: a child goes at 8 but not at 7, an old resident at 10 but not
  // at 9. The adult's 99 counts for neither, since the age group is looked at as well.
  auto grown = make("grown", CitizenData::AGE::CHILD, 8);
  auto young = make("young", CitizenData::AGE::CHILD, 7);
  auto adult = make("adult", CitizenData::AGE::ADULT, 99);
  auto old = make("old", CitizenData::AGE::AGED, 10);
  auto fit = make("fit", CitizenData::AGE::AGED, 9);
  House(4, 4, {grown, young, adult});
  House(8, 4, {old, fit});
  AppData& app = AppData::GetInstance();
  for (int32_t i = 0; i < AppData::RETIRE_CITIZEN_MAX; ++i)
    app.retireCitizenList_.push_back(std::make_shared<Citizen>());
  // The list is full, so adding one drops the oldest. The entry now second has to be at the front
  // afterwards, and the new one at the back.
  const auto first = app.retireCitizenList_[1];
  auto screens = std::make_shared<ScriptScreenServices>();
  ScopedService<ScriptScreenServices> screenScope(screens);
  MapTownServices town;

  EXPECT_EQ(town.LeaveGrownChildren(), 1);
  EXPECT_TRUE(grown->isLeave_);
  EXPECT_FALSE(young->isLeave_ || adult->isLeave_ || old->isLeave_);
  const TownServices::Retirement retired = town.RetireAgedCitizens();
  EXPECT_EQ(retired.count, 1);
  EXPECT_TRUE(old->isLeave_);
  EXPECT_FALSE(fit->isLeave_);
  ASSERT_EQ(app.retireCitizenList_.size(), static_cast<size_t>(AppData::RETIRE_CITIZEN_MAX));
  EXPECT_EQ(app.retireCitizenList_.front(), first);
  EXPECT_EQ(app.retireCitizenList_.back(), old);
  std::vector<std::string> names;
  for (const auto& r : screens->requested) names.push_back(r.name.ToUtf8());
  // The first screen is for the grown child. The retirement asks for two: the leaving of the
  // resident and then the list of the retired.
  EXPECT_EQ(names, (std::vector<std::string>{"SubFormLeaveCitizenEventSub", "SubFormLeaveCitizenEventSub",
                                             "SubFormCitizenRetireListSub"}));
  // Nobody left to go: no screen.
  screens->requested.clear();
  // The two are made adults rather than taken out of town, so neither rule finds anyone and no
  // screen is asked for.
  grown->age_ = CitizenData::AGE::ADULT;
  old->age_ = CitizenData::AGE::ADULT;
  EXPECT_EQ(town.LeaveGrownChildren(), 0);
  EXPECT_EQ(town.RetireAgedCitizens().count, 0);
  EXPECT_TRUE(screens->requested.empty());
}

}  // namespace
}  // namespace ardel::game::testing
