// The records of resident kinds, hobbies and tourist levels.
#include "game/people/PeopleRecords.h"

#include <gtest/gtest.h>

#include "game/state/Loop.h"
#include "game/state/services/TownServices.h"
#include "tests/game/people/RulesFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using PeopleRecordsTest = RulesTest;

// The town screen shows map 2.
class OnMapTwo : public TownServices {
 public:
  int32_t CurrentMapId() override { return 2; }
};

TEST_F(PeopleRecordsTest, AHobbyIsTakenUpLessOftenTheMoreResidentsHaveItButNeverBelowItsFloor) {
  auto data = std::make_shared<HobbyData>();
  data->id_ = 7;
  // The three rates work as the floor, the start and the change for each resident with the hobby:
  // 40 with none, 40 - 2 * 10 = 20 with two. Five would give 40 - 50 = -10, so the floor of 5 is
  // returned.
  data->rate_ = Array<int32_t>{5, 40, -10};
  Hobby hobby;
  hobby.Init(data);
  EXPECT_EQ(hobby.GetFindRate(), 40);
  const char16_t* ids[] = {u"h0", u"h1", u"h2", u"h3", u"h4"};
  for (int32_t i = 0; i < 5; ++i) {
    auto c = Person(ids[i], CitizenData::GENDER::MAN);
    c->hobbyData_ = data;
    // The hobby is set just above, so at i == 1 two residents already have it.
    if (i == 1) {
      EXPECT_EQ(hobby.GetFindRate(), 20);
    }
  }
  EXPECT_EQ(hobby.GetFindRate(), 5);
}

TEST_F(PeopleRecordsTest, TakingUpAHobbyMarksItFoundAndTellsWhetherTheTownKnewIt) {
  auto data = std::make_shared<HobbyData>();
  data->id_ = 3;
  auto record = std::make_shared<Hobby>();
  record->Init(data);
  // AddHobby marks the record it finds in this list, so the record has to be there before the
  // first call.
  AppData::GetInstance().hobbyList_.push_back(record);
  auto a = Person(u"a", CitizenData::GENDER::MAN);
  auto b = Person(u"b", CitizenData::GENDER::WOMAN);
  // The result tells how the record stood before the call: the first resident gets false and sets
  // the mark, the second gets true.
  EXPECT_FALSE(Resident::AddHobby(*a, data));
  EXPECT_TRUE(record->isFind_);
  EXPECT_TRUE(Resident::AddHobby(*b, data));
  auto unknown = std::make_shared<HobbyData>();
  unknown->id_ = 4;
  // A hobby with no record in the list gives false as well, yet the resident still takes it up.
  EXPECT_FALSE(Resident::AddHobby(*b, unknown));
  EXPECT_EQ(b->hobbyData_, unknown);
}

TEST_F(PeopleRecordsTest, AKindSpawnsOnItsOwnMapOrAnywhereOnceCarriedOver) {
  ScopedService<TownServices> town(std::make_shared<OnMapTwo>());
  auto kind = Kind(5, CitizenData::GENDER::WOMAN);
  PreCitizen p;
  struct Case {
    int32_t mapId;
    int32_t spawn;
  };
  // The town is on map 2: -1 stands for no fixed map and passes, 2 matches, and 3 is turned away.
  for (const Case& k :
       {Case{-1, PreCitizen::SPAWN::FIRST}, Case{2, PreCitizen::SPAWN::FIRST}, Case{3, PreCitizen::SPAWN::NONE}}) {
    kind->mapId_ = k.mapId;
    p.Init(kind);
    EXPECT_EQ(p.IsPossibleSpawn(), k.spawn) << k.mapId;
  }
  // The kind of another map never unlocks here; carried over, it does.
  kind->termScript_ = Array<Array<int32_t>>(0);
  // The loop above leaves the kind on map 3. Its term script is empty, so it is the map that holds
  // the unlock back.
  p.UpdateUnlock();
  EXPECT_FALSE(p.isUnlock_);
  AppData::GetInstance().loop_ = std::make_shared<Loop>();
  // The list holds the kind's data, not its record. p is not initialised again, so the carried
  // kinds are looked up at the time of the call.
  AppData::GetInstance().loop_->citizenDataList_.push_back(kind);
  EXPECT_EQ(p.IsPossibleSpawn(), PreCitizen::SPAWN::SECOND);
  p.UpdateUnlock();
  EXPECT_TRUE(p.isUnlock_);
}

TEST_F(PeopleRecordsTest, SatisfactionStaysWithinTheKindsMaximum) {
  auto kind = Kind(5, CitizenData::GENDER::WOMAN);
  kind->satisfactionMax_ = 100;
  PreCitizen p;
  p.Init(kind);
  p.AddSatisfaction(95);
  EXPECT_FALSE(p.IsSatisfactionMax());
  // 95 + 10 would be 105 and is cut to 100; further down, 100 - 500 is cut to 0.
  p.AddSatisfaction(10);
  EXPECT_EQ(p.satisfaction_, 100);
  EXPECT_TRUE(p.IsSatisfactionMax());
  p.AddSatisfaction(-500);
  EXPECT_EQ(p.satisfaction_, 0);
}

TEST_F(PeopleRecordsTest, ANewResidentStartsAtItsKindsBestLevelButWithoutARecordAtItsDefault) {
  auto c = std::make_shared<Citizen>();
  auto kind = Data::GetInstance().citizenData().Slots().at(0);
  Resident::Init(*c, kind, CitizenData::AGE::ADULT, String(u"n1"), String(), nullptr, Array<String>(0));
  // No record of this kind is in preCitizenList_ yet, so the level falls back to 0.
  EXPECT_EQ(c->GetLevel(), 0);
  auto pre = std::make_shared<PreCitizen>();
  pre->Init(kind);
  pre->levelData_ = Data::GetInstance().citizenLevelData().Slots().at(2);
  // Init looks the record up in this list, so it must be added before the second Init for its
  // level, 2, to be taken.
  AppData::GetInstance().preCitizenList_.push_back(pre);
  Resident::Init(*c, kind, CitizenData::AGE::ADULT, String(u"n2"), String(), nullptr, Array<String>(0));
  EXPECT_EQ(c->GetLevel(), 2);
}

// A walker coming onto the map reads the prospective residents: the list
// read is made in one allocation whatever its length.
TEST_F(PeopleRecordsTest, TheProspectsAreReadInOneAllocation) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto& pre = AppData::GetInstance().preCitizenList_;
  const auto kept = pre;
  pre.clear();
  const auto kinds = Data::GetInstance().citizenData().Slots();
  for (int32_t i = 0; i < 40; ++i) {
    auto p = std::make_shared<PreCitizen>();
    // The index wraps round, so 40 records can be made from fewer kinds; at least one kind must be
    // loaded.
    p->Init(kinds.at(static_cast<size_t>(i) % kinds.size()));
    p->isFind_ = i % 3 == 0;
    pre.push_back(std::move(p));
  }
  PeopleMapServices services;
  // Counting starts once the list and the service are built, so only the read itself is measured.
  uint64_t before = ardel::testing::NewCount();
  const auto read = services.GetPreCitizens();
  EXPECT_LE(ardel::testing::NewCount() - before, 1u);
  ASSERT_EQ(read.size(), 40u);
  for (size_t i = 0; i < read.size(); ++i) {
    // The answers keep the order of the list, so entry i is compared with record i.
    EXPECT_EQ(read[i].citizenDataId, pre[i]->data_->id_) << i;
    EXPECT_EQ(read[i].isFind, i % 3 == 0) << i;
  }
  pre = kept;
}

}  // namespace
}  // namespace ardel::game::testing
