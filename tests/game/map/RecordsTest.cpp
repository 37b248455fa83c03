// Building records: their names, effect pop-ups and queued bonus notices,
// and the map's two save passes.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// The services_ member is constructed before SetUp runs and destroyed after the test body, so the
// services are already in place when LoadTypes fills the type tables. Each test gets its own
// fixture object and so starts from freshly loaded types.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  ScopedService<MapServices> services_;
};

// The number in a name is a running count within one model, in the order the buildings were built:
// the third shop is #3, while the hotel, built fourth on the map, is #1 of its own model.
TEST_F(RecordsTest, NamesCountTheBuildingsOfTheModel) {
  auto map = StartMap(Layout(6, 6));
  for (int32_t x = 0; x < 3; ++x) map->Build(POS(x, 0), 0, ids::SHOP, false, 0, 0, false, true);
  map->Build(POS(5, 5), 0, ids::HOTEL, false, 0, 0, false, true);
  EXPECT_EQ(map->FindBuilding(0, 0)->GetName().ToUtf8(), "#1");
  EXPECT_EQ(map->FindBuilding(2, 0)->GetName().ToUtf8(), "#3");
  EXPECT_EQ(map->FindBuilding(5, 5)->GetName().ToUtf8(), "#1");
  // The preview is set up by Init alone and never goes through Build, so it is not among the map's
  // buildings and its name carries the number 0.
  MapBuilding preview(true);
  preview.Init(std::make_shared<POS>(1, 1), Data::GetInstance().chipModelData().Slots()[0], map.get(), 0);
  EXPECT_EQ(preview.GetName().ToUtf8(), "#0");
}

TEST_F(RecordsTest, QueuedPopUpsFollowFiftyTicksApartAndLiveFortyFive) {
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  auto b = map->FindBuilding(3, 3);
  // No update runs between the three calls, so the waits are queued purely by position: 0 * 50, 1
  // * 50 and 2 * 50 ticks.
  for (int32_t i = 0; i < 3; ++i) {
    b->AddViewEffPopup(EffectPopUp::TYPE::BONUS, u"x", {0, 1, 2}, 0, false, MapChip::EFFECT::B_01_KOUKA_ARI);
  }
  ASSERT_EQ(b->effectPopUpList_.size(), 3u);
  EXPECT_EQ(b->effectPopUpList_[0]->wait_, 0);
  EXPECT_EQ(b->effectPopUpList_[1]->wait_, 50);
  EXPECT_EQ(b->effectPopUpList_[2]->wait_, 100);
  // The pop-ups are held by pointer because their positions in the list shift once the first is
  // removed; the pointers also keep the removed one readable.
  auto first = b->effectPopUpList_[0];
  auto second = b->effectPopUpList_[1];
  // Clearing the chip's effect first means the value checked after the update can only have been
  // written by that update.
  map->GetChip(3, 3).effect_ = -1;
  b->UpdateEffectPopup(*map);
  EXPECT_TRUE(first->isEffect_);
  EXPECT_EQ(map->GetChip(3, 3).effect_, MapChip::EFFECT::B_01_KOUKA_ARI);
  // The update above was tick 1, so this loop brings the count to 45. At frame 45 the first pop-up
  // is still in the list.
  for (int32_t t = 2; t <= 45; ++t) b->UpdateEffectPopup(*map);
  EXPECT_EQ(first->frame_, 45);
  EXPECT_EQ(b->effectPopUpList_.size(), 3u);
  // Tick 46 is the one that removes the first pop-up: it lives through 45 ticks and goes on the
  // next.
  b->UpdateEffectPopup(*map);
  EXPECT_EQ(b->effectPopUpList_.size(), 2u);
  EXPECT_EQ(b->effectPopUpList_[0], second);
  // The second starts once its 50 ticks of waiting have run out.
  EXPECT_EQ(second->wait_, 4);
  // Waiting runs down while an earlier pop-up is still showing: 46 updates have taken the second
  // from 50 to 4. Four more bring it to 0 at tick 50, so a short gap lies between the first one's
  // end and the second one's start.
  EXPECT_FALSE(second->isEffect_);
  for (int32_t t = 0; t < 4; ++t) b->UpdateEffectPopup(*map);
  EXPECT_TRUE(second->isEffect_);
}

TEST_F(RecordsTest, BonusChangesOfOneKindMerge) {
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(4, 4), 2, ids::HOUSE, false, 0, 0, false, true);
  auto b = map->FindBuilding(4, 4);
  b->AddQueueBonus(0, 5, false);
  // This merges into the entry of type 0 made by the line before: 5 - 2 = 3. The good combination
  // flag stays set once either change carries it, so false followed by true gives true.
  b->AddQueueBonus(0, -2, true);
  b->AddQueueBonus(1, 3, false);
  b->AddQueueBonus(2, 9, false);  // the house has no comfort
  ASSERT_EQ(b->queueBonus_.size(), 2u);
  EXPECT_EQ(b->queueBonus_[0]->value_, 3);
  EXPECT_TRUE(b->queueBonus_[0]->hasGoodCombination_);
  EXPECT_EQ(b->queueBonus_[1]->type_, 1);
}

// The town is written, loaded into a fresh map and written again. Comparing the bytes covers
// whatever the passes save without naming the fields; state that is rebuilt rather than saved does
// not show there and is checked separately at the end.
TEST_F(RecordsTest, BothSavePassesRoundTripToTheSameBytes) {
  Layout l(8, 8);
  l.Cell(3, 3, ids::ROAD, ids::HOUSE, 1, 0, -1, 1);
  l.Cell(6, 6, ids::GRASS, ids::BIG, 0, 1, 2, 0);
  l.Cell(7, 0, ids::SEA);
  auto map = StartMap(l);
  // The true argument leaves this building under construction, a state the loaded map's chip at
  // (5, 1) must show again.
  map->Build(POS(5, 1), 1, ids::BIG, true, 0, 0, false, true);
  auto house = map->FindBuilding(3, 3);
  auto resident = std::make_shared<Citizen>();
  resident->id_ = u"r1";
  // The resident goes into the house's own list and not into the map's dictionaryCitizenList_. The
  // single entry expected there after loading therefore comes from the final pass walking the
  // houses.
  house->citizenList_.push_back(resident);
  auto walker = std::make_shared<Psnger>();
  walker->citizenId_ = u"r1";
  map->psnger_.push_back(walker);
  house->AddViewEffPopup(EffectPopUp::TYPE::BONUS, u"地価", {0, 3, 40}, 0, false, 203);
  map->backupHouseList_.push_back(std::make_shared<BackupHouse>());
  map->invite_ = std::make_shared<MapInvite>();
  map->invite_->Init(std::make_shared<POS>(2, 2));
  // Each pass writes a stream of its own, and each stream must be read by the matching load,
  // Deserialize first and FinalDeserialize after it.
  const auto first = Written([&](auto& os) { map->Serialize(os); });
  const auto firstFinal = Written([&](auto& os) { map->FinalSerialize(os); });
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(first));
  loaded->Deserialize(in);
  java::io::ByteArrayInputStream inFinal(ByteArray::FromVector(firstFinal));
  loaded->FinalDeserialize(inFinal);
  EXPECT_EQ(Written([&](auto& os) { loaded->Serialize(os); }), first);
  EXPECT_EQ(Written([&](auto& os) { loaded->FinalSerialize(os); }), firstFinal);
  // The final pass rebuilt what is not saved.
  EXPECT_TRUE(loaded->GetChip(5, 1).isConstructing());
  ASSERT_EQ(loaded->dictionaryCitizenList_.size(), 1u);
  // The cell (2, 2) is covered by the house based at (3, 3). cellToBuildings_ is indexed by y *
  // width + x, here 2 * 8 + 2 = 18 on the 8 wide map.
  EXPECT_EQ(loaded->cellToBuildings_[2 * 8 + 2], loaded->FindBuilding(3, 3));
  EXPECT_TRUE(loaded->GetChip(2, 2).basePos_->Equals(3, 3));
}

TEST_F(RecordsTest, FinalLoadDropsWorkersAndFriendsWhoAreGone) {
  auto map = StartMap(Layout(6, 6));
  map->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  map->Build(POS(4, 4), 0, ids::SHOP, false, 0, 0, false, true);
  auto resident = std::make_shared<Citizen>();
  resident->id_ = u"r1";
  // The resident names themselves as a friend, which is enough for the entry to survive: the load
  // asks whether the id belongs to a resident. The missing id stands first, so the survivor has to
  // move up to index 0.
  resident->friendList_ = Friends({u"gone", u"r1"});
  map->FindBuilding(2, 2)->citizenList_.push_back(resident);
  map->FindBuilding(4, 4)->workerList_ = {u"gone", u"r1"};
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(Written([&](auto& os) { map->Serialize(os); })));
  loaded->Deserialize(in);
  java::io::ByteArrayInputStream inFinal(ByteArray::FromVector(Written([&](auto& os) { map->FinalSerialize(os); })));
  loaded->FinalDeserialize(inFinal);
  auto shop = loaded->FindBuilding(4, 4);
  EXPECT_EQ(shop->workerList_, std::vector<String>{u"r1"});
  auto c = loaded->dictionaryCitizenList_.at(0).second;
  ASSERT_EQ(c->friendList_.size(), 1u);
  EXPECT_EQ(c->friendList_[0]->citizenId_, String(u"r1"));
  // workBuilding_ was never set on the saved resident. The final load derives it from the shop's
  // workerList_, and it is a weak reference, hence the lock.
  EXPECT_EQ(c->workBuilding_.lock(), shop);
}

// A worker whom two buildings name works at the first of them, which keeps
// them; the other drops them. Friends that are residents of another house
// stay.
TEST_F(RecordsTest, FinalLoadKeepsAWorkerAtTheFirstBuildingThatNamesThem) {
  auto map = StartMap(Layout(8, 8));
  map->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  map->Build(POS(6, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  map->Build(POS(4, 4), 0, ids::SHOP, false, 0, 0, false, true);
  map->Build(POS(6, 6), 0, ids::SHOP, false, 0, 0, false, true);
  // Resident a lives in the house at (2, 2) and b in the one at (6, 2). Each names the other and
  // an id nobody has, so one friend apiece should remain.
  for (auto [x, id, other] : {std::tuple{2, u"a", u"b"}, std::tuple{6, u"b", u"a"}}) {
    auto resident = std::make_shared<Citizen>();
    resident->id_ = id;
    resident->friendList_ = Friends({other, u"gone"});
    map->FindBuilding(x, 2)->citizenList_.push_back(resident);
  }
  map->FindBuilding(4, 4)->workerList_ = {u"b", u"a"};
  // Both names are dropped from this shop, for different reasons: a already works at the shop at
  // (4, 4), and c is no resident at all. That empties the list, while the first shop keeps both of
  // its workers in their saved order, b before a.
  map->FindBuilding(6, 6)->workerList_ = {u"a", u"c"};
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(Written([&](auto& os) { map->Serialize(os); })));
  loaded->Deserialize(in);
  java::io::ByteArrayInputStream inFinal(ByteArray::FromVector(Written([&](auto& os) { map->FinalSerialize(os); })));
  loaded->FinalDeserialize(inFinal);
  const auto first = loaded->FindBuilding(4, 4), second = loaded->FindBuilding(6, 6);
  EXPECT_EQ(first->workerList_, (std::vector<String>{u"b", u"a"}));
  EXPECT_TRUE(second->workerList_.empty());
  ASSERT_EQ(loaded->dictionaryCitizenList_.size(), 2u);
  for (const auto& [id, c] : loaded->dictionaryCitizenList_) {
    EXPECT_EQ(c->workBuilding_.lock(), first) << id.ToUtf8();
    ASSERT_EQ(c->friendList_.size(), 1u) << id.ToUtf8();
    EXPECT_NE(c->friendList_[0]->citizenId_, id);
  }
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

TEST(TownQueriesTest, LockedBuildingsCountOnlyForResidentsAndTheBuildingMax) {
  LoadTypes();
  ScopedService<MapServices> services;
  Layout l(8, 8);
  // These nine cells, 5 to 7 on both axes, are the ones a house based at (7, 7) stands on, so the
  // whole house lies on locked ground.
  for (int32_t y = 5; y < 8; ++y) {
    for (int32_t x = 5; x < 8; ++x) l.Cell(x, y, ids::GRASS, -1, 0, 0, 0);
  }
  auto map = StartMap(l);
  map->Build(POS(7, 7), 2, ids::HOUSE, false, 0, 0, false, true);  // locked
  map->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  map->Build(POS(4, 0), 0, ids::SHOP, true, 0, 0, false, true);
  map->FindBuilding(4, 0)->monthlySales_ = 5;
  std::vector<std::shared_ptr<Citizen>> people;
  for (const char16_t* id : {u"a", u"b", u"c", u"d"}) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    people.push_back(c);
  }
  // a, b, c are all friends; d names a but a does not name d.
  people[0]->friendList_ = Friends({u"b", u"c"});
  people[1]->friendList_ = Friends({u"a", u"c"});
  people[2]->friendList_ = Friends({u"a", u"b"});
  people[3]->friendList_ = Friends({u"a"});
  map->FindBuilding(7, 7)->citizenList_ = {people[3]};
  map->FindBuilding(2, 2)->citizenList_ = {people[0], people[1], people[2]};
  // The dictionary is filled by hand with a and d only, while the houses hold four residents.
  // GetCitizen answers from the dictionary, whereas the 4 from GetCitizens can only come from the
  // houses' lists, the locked one included.
  map->dictionaryCitizenList_ = {{u"a", people[0]}, {u"d", people[3]}};
  // The 3 matches the mutual pairs a-b, a-c and b-c; d's one-sided naming of a adds nothing.
  EXPECT_EQ(Map::GetFriendNum(), 3);
  EXPECT_EQ(Map::GetCitizen(u"d"), people[3]);
  // Resident d is known to GetCitizen, yet has no house here because the house they live in is
  // locked.
  EXPECT_FALSE(Map::GetHouse(u"d"));
  EXPECT_EQ(Map::GetHouse(u"a"), map->FindBuilding(2, 2));
  EXPECT_EQ(map->GetCitizens().size(), 4u);
  // The unlocked house and the shop are listed, the shop even though it was built with the
  // construction flag.
  EXPECT_EQ(Map::GetAllBuildingList(false).size(), 2u);
  EXPECT_EQ(Map::GetMonthlySales(), 5);
  EXPECT_EQ(Map::GetMonthlySales(ChipModelData::GetData(ids::SHOP)), 5);
  EXPECT_EQ(map->GetBuildingNum(), 1);
  map->mapData_ = std::make_shared<MapData>();
  // With a maximum of 3 the limit is reached only if the locked house counts along with the two
  // unlocked buildings.
  map->mapData_->buildingMax_ = 3;
  EXPECT_TRUE(map->isBuildingMax());
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// Every map's residents, each once in map and arrival order, without those
// who left; the town list follows the same walk.
TEST(TownQueriesTest, EachResidentOfEveryMapIsSeenOnceAndNoneWhoLeft) {
  LoadTypes();
  ScopedService<MapServices> services;
  auto first = StartMap(Layout(6, 6));
  auto second = StartMap(Layout(6, 6));
  first->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  second->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  std::vector<std::shared_ptr<Citizen>> people;
  for (const char16_t* id : {u"a", u"b", u"c", u"d"}) {
    people.push_back(std::make_shared<Citizen>());
    people.back()->id_ = id;
  }
  first->AddNewCitizen(*first->FindBuilding(2, 2), people[0]);
  first->AddNewCitizen(*first->FindBuilding(2, 2), people[1]);
  second->AddNewCitizen(*second->FindBuilding(2, 2), people[2]);
  second->AddNewCitizen(*second->FindBuilding(2, 2), people[3]);
  // One map loses its first arrival and the other its last, so removal is tried at both ends of a
  // list. What remains is b then c, the first map's resident before the second's.
  first->LeaveCitizen(*people[0]);
  second->LeaveCitizen(*people[3]);
  std::vector<std::shared_ptr<Citizen>> seen;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { seen.push_back(c); });
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<Citizen>>{people[1], people[2]}));
  EXPECT_EQ(Map::GetAllCitizenList(), seen);
  EXPECT_EQ(Map::GetAllCitizenCount(), 2);
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// Map::GetCitizen answers what a walk of the maps' resident lists from their
// start answers (the first entry of the id in the first map holding it),
// after every kind of change of a list, made through the map or on the list
// itself, each change following look-ups that built the index.
TEST(CitizenLookupTest, AnswersTheFirstEntryOfTheIdAfterEveryChangeOfTheLists) {
  LoadTypes();
  ScopedService<MapServices> services;
  auto map = StartMap(Layout(6, 6));
  // This map is never initialised; only its resident list is used. It comes after the started map
  // in mapList_, so an id held by both would be answered from the first.
  auto second = std::make_shared<Map>();
  AppData::GetInstance().mapList_.push_back(second);
  std::vector<std::shared_ptr<Citizen>> people;
  // Entries 0 and 3 are different residents sharing the id a, so comparing pointers shows which of
  // two duplicate entries was answered.
  for (const char16_t* id : {u"a", u"b", u"c", u"a", u"e", u"f"}) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    people.push_back(c);
  }
  // The answer of a walk from the start.
  const auto walk = [&](const String& id) -> std::shared_ptr<Citizen> {
    for (const auto& m : AppData::GetInstance().mapList_) {
      // std::as_const makes the walk use the list's const iterators, so it cannot pass for one of
      // the in-place changes made through begin() and [] below.
      for (const auto& [key, c] : std::as_const(m->dictionaryCitizenList_)) {
        if (key == id) return c;
      }
    }
    return nullptr;
  };
  // Nobody has the id x, so a null answer is checked after each change too.
  const std::vector<String> ids = {u"a", u"b", u"c", u"e", u"f", u"x"};
  using Change = std::function<void(CitizenDictionary&, CitizenDictionary&)>;
  // clang-format off
  const std::vector<std::pair<const char*, Change>> changes = {
      {"appended", [&](CitizenDictionary& l, CitizenDictionary&) { l.emplace_back(u"a", people[0]); }},
      {"appended, same id", [&](CitizenDictionary& l, CitizenDictionary&) { l.emplace_back(u"a", people[3]); }},
      {"pushed", [&](CitizenDictionary& l, CitizenDictionary&) { l.push_back({u"b", people[1]}); }},
      {"on the second map", [&](CitizenDictionary&, CitizenDictionary& o) { o.emplace_back(u"c", people[2]); }},
      {"first erased", [&](CitizenDictionary& l, CitizenDictionary&) { l.erase(l.begin()); }},
      {"erased by id", [&](CitizenDictionary& l, CitizenDictionary&) {
         // The list goes from {a, b} to {a}. That a is people[3], because the step before erased
         // the entry of people[0].
         l.EraseIf([](const auto& e) { return e.first == u"b"; });
       }},
      {"assigned", [&](CitizenDictionary& l, CitizenDictionary&) { l = {{u"e", people[4]}, {u"f", people[5]}}; }},
      {"an entry replaced in place, same length",
       [&](CitizenDictionary& l, CitizenDictionary&) { l.begin()->second = people[1]; }},
      {"an id changed in place", [&](CitizenDictionary& l, CitizenDictionary&) { l[1].first = u"b"; }},
      {"erased and appended, same length", [&](CitizenDictionary& l, CitizenDictionary&) {
         // The list {e, b} becomes {b, a}: two entries before and two after, so its length alone
         // would not reveal the change.
         l.erase(l.begin());
         l.emplace_back(u"a", people[0]);
       }},
      {"cleared", [&](CitizenDictionary& l, CitizenDictionary&) { l.clear(); }},
      {"the second map's moved to the first", [&](CitizenDictionary& l, CitizenDictionary& o) {
         // Resident c was found through the second map until now and must be found through the
         // first afterwards, with the second list empty.
         l = o;
         o.clear();
       }},
  };
  // clang-format on
  for (const auto& [what, change] : changes) {
    // The changes build on one another, each starting from the lists the previous one left.
    // Looking up all the ids beforehand matters: without an index from before the change, an
    // outdated answer could not show.
    for (const String& id : ids) (void)Map::GetCitizen(id);  // the index built
    change(map->dictionaryCitizenList_, second->dictionaryCitizenList_);
    for (const String& id : ids) {
      EXPECT_EQ(Map::GetCitizen(id), walk(id)) << what << ": " << id.ToUtf8();
    }
  }
  // A resident who came through the map is found; one who left is not.
  map->dictionaryCitizenList_.clear();
  map->Build(POS(2, 2), 2, ids::HOUSE, false, 0, 0, false, true);
  auto house = map->FindBuilding(2, 2);
  ASSERT_TRUE(house);
  map->AddNewCitizen(*house, people[4]);
  EXPECT_EQ(Map::GetCitizen(u"e"), people[4]);
  // A resident already on the map is refused. The refused call leaves no second entry behind, as
  // the single LeaveCitizen below is enough to make the look-up return null.
  EXPECT_THROW(map->AddNewCitizen(*house, people[4]), InvalidOperationException);
  map->LeaveCitizen(*people[4]);
  EXPECT_EQ(Map::GetCitizen(u"e"), nullptr);
}

}  // namespace
}  // namespace ardel::game::testing
