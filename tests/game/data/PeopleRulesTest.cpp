// The derived rules of the resident, motion, event and progression tables,
// with the worked values of their rules.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game {
namespace {

using testing::MemoryTables;

// Checks the rules computed from the loaded tables: lookups by id, picks by age, happiness or
// score, random names and texts, and formulas with worked values. The tables sit in a shared
// registry, so the fixture loads the bundled ones and sets a fixed seed before each test. Where a
// test needs other values it fills a record of its own or changes a copy, which leaves the
// registry as loaded. Loading tables from memory replaces the registry's contents, so bundled
// records have to be read before that step.
class PeopleRules : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::LoadBundled();
    LibRandom::SetRandSeed(7);
  }
};

TEST(CitizenTypes, PerTypeLookupOfResidentsTouristsAndOthers) {
  testing::LoadBundled();
  std::string text;
  // The rows are written with falling ids, so the lookup cannot lean on the order of the file.
  for (int32_t id : {2000, 1000, 1, 0}) {
    CitizenData c = CitizenData::GetData(id == 2000 ? 1000 : id);
    c.id_ = id;
    c.type_ = id / 1000;
    text += testing::ToLine(c) + "\n";
  }
  testing::LoadAndInit(MemoryTables().Set("Citizen.txt", text));
  EXPECT_EQ(CitizenData::GetData(1).id_, 1);
  // Comparing addresses shows that GetData returns the listed record itself. The list is id / 1000
  // and the place in it id % 1000, so 1000 is at [1][0].
  EXPECT_EQ(&CitizenData::GetData(1), CitizenData::typeDataList_()[0][1].get());
  EXPECT_EQ(&CitizenData::GetData(1000), CitizenData::typeDataList_()[1][0].get());
  EXPECT_EQ(&CitizenData::GetData(2000), CitizenData::typeDataList_()[2][0].get());
  // Type 0 holds only ids 0 and 1, and 3000 would belong to a type with no records.
  EXPECT_THROW(CitizenData::GetData(2), MasterDataException);
  EXPECT_THROW(CitizenData::GetData(3000), MasterDataException);
}

TEST_F(PeopleRules, PicturesAndPeriodsByAge) {
  const CitizenData& man = CitizenData::GetData(0);
  for (int32_t part = 0; part < 3; ++part) EXPECT_EQ(man.GetImgId(part, CitizenData::AGE::BABY), 671);
  EXPECT_EQ(man.GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT), 25);
  // An age outside the table gives -1 here and a period of 0 below, while a part out of range
  // throws.
  EXPECT_EQ(man.GetImgId(0, 4), -1);
  EXPECT_EQ(man.GetAgePeriod(CitizenData::AGE::ADULT), 40);
  EXPECT_EQ(man.GetAgePeriod(4), 0);
  EXPECT_THROW(man.GetImgId(3, CitizenData::AGE::CHILD), IndexOutOfRangeException);
  EXPECT_FALSE(man.HasDefaultName());
  EXPECT_TRUE(CitizenData::IsPossibleWork(CitizenData::AGE::AGED));
  EXPECT_FALSE(CitizenData::IsPossibleUseItem(CitizenData::AGE::BABY));
  EXPECT_EQ(man.GetDefalutLevelData().id_, 0);
  EXPECT_TRUE(CitizenLevelData::GetData(1).IsLevelMax());
  EXPECT_FALSE(CitizenLevelData::GetData(0).IsLevelMax());
}

// The verdict is the happiness in tenths of the maximum, rounded down: 95 of 100 is 9.5 tenths, so
// 9, and only a full 10 of 10 reaches 10. A maximum of 0 gives verdict 0 instead of a division by
// zero.
TEST_F(PeopleRules, VerdictsByHappinessTenth) {
  struct Case {
    int32_t happiness, max, verdict;
  };
  // Above the maximum: the table's last verdict; below nothing: the first.
  for (const Case& c : {Case{10, 10, 10}, Case{95, 100, 9}, Case{0, 100, 0}, Case{5, 0, 0}, Case{99, 100, 9},
                        Case{30, 10, 10}, Case{-5, 10, 0}}) {
    EXPECT_EQ(CitizenResultData::GetData(c.happiness, c.max).id_, c.verdict) << c.happiness << "/" << c.max;
  }
}

// A new resident's names are drawn without building a list of candidates
// each time (at most the name drawn is copied), as walkers come onto the map
// in the town's frames; the first draw takes the list's room at once.
TEST_F(PeopleRules, NamesAreDrawnWithoutMakingTheirCandidatesAgain) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  // Long tables give the bound below its force: a list grown by doubling to nine entries takes
  // rooms of 1, 2, 4, 8 and 16, five allocations where four are allowed for everything.
  ASSERT_GT(Data::GetInstance().lastNameData().Length(), 8);
  ASSERT_GT(Data::GetInstance().familyNameData().Length(), 8);
  // The first draws take the thread's room for each table's candidates at
  // once: a list each, and the names drawn.
  const uint64_t first = ardel::testing::NewCount();
  (void)FamilyNameData::GetRandomName(0);
  (void)LastNameData::GetRandomName(1);
  EXPECT_LE(ardel::testing::NewCount() - first, 4u);
  constexpr uint64_t kDraws = 10;
  std::vector<String> names;
  // Reserved before the count is read, so that the vector's own room is not charged to the draws.
  names.reserve(2 * kDraws);
  const uint64_t before = ardel::testing::NewCount();
  for (uint64_t i = 0; i < kDraws; ++i) {
    // Alternating 0 and 1 draws for both genders, so the room taken by the first draws must serve
    // either list.
    names.push_back(FamilyNameData::GetRandomName(static_cast<int32_t>(i % 2)));
    names.push_back(LastNameData::GetRandomName(static_cast<int32_t>(i % 2)));
  }
  EXPECT_LE(ardel::testing::NewCount() - before, 2 * kDraws);
  for (const String& n : names) EXPECT_FALSE(n.IsNullOrEmpty());
}

TEST_F(PeopleRules, NamesSchoolsHobbiesAndBalloons) {
  // The women's given names of the table; every draw is one of them, and
  // the names excluded are never drawn.
  std::set<std::u16string> women;
  std::vector<String> all, allBut;
  for (const auto& r : Data::GetInstance().lastNameData()) {
    // A gender of -1 marks a name that fits both, so it counts as a woman's name too.
    if (!r || (r->gender_ != 1 && r->gender_ != -1)) continue;
    women.insert(r->name_.str());
    all.push_back(r->name_);
    if (r->name_ != u"美波") allBut.push_back(r->name_);
  }
  // Without a name known to be outside the set, the check on the draws below could pass for a set
  // that held everything.
  ASSERT_TRUE(women.count(u"美波") && women.count(u"凪") && !women.count(u"海斗"));
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(women.count(LastNameData::GetRandomName(1).str())) << i;
  auto toArray = [](const std::vector<String>& v) {
    Array<String> a(static_cast<int32_t>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) a[static_cast<int32_t>(i)] = v[i];
    return a;
  };
  // With every candidate excluded the draw gives an empty text.
  EXPECT_EQ(LastNameData::GetRandomName(1, toArray(all)), u"");
  // One candidate is left, so the result is certain whatever the seed.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LastNameData::GetRandomName(1, toArray(allBut)), u"美波");
  EXPECT_FALSE(FamilyNameData::GetRandomName(0).IsNullOrEmpty());
  EXPECT_EQ(SchoolData::GetSchool(70)->id_, 1);
  EXPECT_EQ(SchoolData::GetSchool(10)->id_, 0);
  // No school fits -1, and this lookup answers with null where others throw.
  EXPECT_EQ(SchoolData::GetSchool(-1), nullptr);
  HobbyData h = HobbyData::GetData(0);
  // Both texts are empty, so the random pick between them cannot change the result.
  h.balloonList_ = Array<String>{u"", u""};
  EXPECT_EQ(h.GetBalloonText(), u"");
  // max(rate[1] + n x rate[2], rate[0]) = max(20 - 2n, 5).
  EXPECT_EQ(HobbyData::GetData(0).GetFindRate(0), 20);
  // 20 - 2 x 10 is 0, which the floor raises to 5.
  EXPECT_EQ(HobbyData::GetData(0).GetFindRate(10), 5);
  // -1 stands for no text and reads as empty, while an unknown id such as 99 throws.
  EXPECT_EQ(FukidashiData::GetRandText(-1), u"");
  EXPECT_EQ(FukidashiData::GetRandText(FukidashiData::ID::NoneWay), u"道がない…");
  EXPECT_THROW(FukidashiData::GetRandText(99), MasterDataException);
  const std::u16string house = CitizenPersonaliryData::GetData(0).GetHouseFukidashi().str();
  EXPECT_TRUE(house == u"いい家だね" || house == u"くつろげる");
  EXPECT_LT(CitizenPersonaliryData::GetRandData().id_, 2);
  EXPECT_EQ(CitizenPersonaliryData::GetData(0).GetOwnerDealBonusRatio(5), 0);
}

TEST_F(PeopleRules, GroupColumnsOfMinusOneMatch) {
  CitizenPersonaliryData p;
  StringArrayStream s(std::string_view("0\tname\t-1\t1\t-1\t-1\t-1\t0\t0\t0\t10\t-1\t-1\t\t\t\t\t-1"));
  p.Read(s);
  // A -1 in the group column is stored as MAX_ID.
  EXPECT_EQ(p.group_, EnumData::PersonalityGroup::MAX_ID);
  ProposeMotionData m = ProposeMotionData::GetData(0);
  m.groupRate_ = 150;
  EXPECT_EQ(m.group_, EnumData::PersonalityGroup::MAX_ID);
  // Both sides hold MAX_ID here, so they match and the rate of 150 applies. MAX_ID is not a
  // wildcard: a resident of another group, or none at all, gets the plain 100.
  EXPECT_EQ(m.GetPersonalityRate(&p), 150);
  EXPECT_EQ(m.GetPersonalityRate(&CitizenPersonaliryData::GetData(0)), 100);
  EXPECT_EQ(m.GetPersonalityRate(nullptr), 100);
  EXPECT_EQ(OwnerData::GetData(0).citizenPersonalityGroup_, EnumData::PersonalityGroup::MAX_ID);
}

TEST_F(PeopleRules, MotionsAndTheirSprites) {
  MotionData m = MotionData::GetData(MotionData::ID::WAIT);
  m.childSeb_ = 30;
  m.adultSeb_ = 40;
  m.agedSeb_ = -1;
  // A baby takes the adult sprite, not the child's; an aged sprite of -1 falls back to the adult
  // one as well.
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::BABY), 40);
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::CHILD), 30);
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::AGED), 40);
  m.dir_ = MotionData::DIR::WAY_2;
  // With two directions the sprite moves on by the direction's remainder by 2, so 3 gives 40 + 1
  // and 2 gives 40. With four it moves on by the direction itself, 40 + 3.
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::ADULT, 3), 41);
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::ADULT, 2), 40);
  m.dir_ = MotionData::DIR::WAY_4;
  EXPECT_EQ(m.GetSebId(CitizenData::AGE::ADULT, 3), 43);
  // A looping motion wraps, 7 % 3 = 1. A length of -1 holds frame 0, and a length of 0 leaves the
  // count as it is.
  EXPECT_EQ(m.GetFrame(7, 3), 1);
  EXPECT_EQ(m.GetFrame(7, -1), 0);
  EXPECT_EQ(m.GetFrame(7, 0), 7);
  m.isRoop_ = false;
  // Without the loop the motion stops on its last frame, 3 - 1 = 2.
  EXPECT_EQ(m.GetFrame(7, 3), 2);
  EXPECT_EQ(m.GetImdId(1, CitizenData::GENDER::WOMAN), 15);
  EXPECT_EQ(MotionData::GetHouseMotion(), (std::vector<int32_t>{4, 23, 24}));
  EXPECT_EQ(MotionData::GetParkMotion(), (std::vector<int32_t>{13, 19}));
  EXPECT_THROW(MotionData::GetData(28), MasterDataException);
  testing::LoadAndInit(MemoryTables());
  // The list follows the tables now loaded; nothing from the bundled ones may linger.
  EXPECT_TRUE(MotionData::GetHouseMotion().empty());
}

TEST_F(PeopleRules, EventsMessagesScreensAndItems) {
  EXPECT_EQ(EventMsgData::GetData(0).GetArgs(u"caller"), u"caller");
  EventMsgData msg = EventMsgData::GetData(0);
  msg.args_ = u"own";
  EXPECT_EQ(msg.GetArgs(u"caller"), u"own");
  SubFormData screen;
  // The name ends in a carriage return, which the comparison must ignore.
  screen.name_ = u"SubFormBuildMenuSub\r";
  EXPECT_TRUE(screen.IsScreen(u"SubFormBuildMenuSub"));
  ItemData item;
  for (int32_t t : {ItemData::TYPE::SEEDS, ItemData::TYPE::OTHER}) {
    item.type_ = t;
    EXPECT_FALSE(item.IsCitizenItem());
    EXPECT_FALSE(item.IsPossibleUse());
  }
  item.type_ = ItemData::TYPE::BUILDING_AND_CITIZEN;
  EXPECT_TRUE(item.IsCitizenItem() && item.IsBuildingItem() && item.IsPossibleUse());
  item.category_ = ItemData::CATEGORY::ALL_CITIZEN_PARAM_4;
  EXPECT_TRUE(item.IsAllCitizenItem());
  EXPECT_FALSE(ItemData::GetData(0).IsFoundAtStart());
  EXPECT_TRUE(ItemData::GetData(1).IsFoundAtStart());
  // The manual: the closing page last, chapters split at <np>.
  const auto& manual = Data::GetInstance().manualData();
  EXPECT_EQ(manual.Length(), 8);
  EXPECT_EQ(manual[0].GetPages().size(), 3u);
  EXPECT_EQ(EventData::GetData(27).execScript.Length(), 4);
  EXPECT_EQ(AchievementData::GetData(AchievementData::ID::CITIZEN_GENERATION).GetGenerationRate(2), 66);
  EXPECT_EQ(AchievementData::GetData(0).GetIntro(), u"建物を20種類そろえよう");
}

TEST_F(PeopleRules, RanksMeetingsCampaignsLeaguesAndOwnerEvents) {
  // The result is dropped on purpose: the same call throws at the end of this test, once the
  // tables are replaced, so an answer kept from here would show.
  YearlyScoreRankData::GetRankData(0);
  EXPECT_EQ(YearlyScoreRankData::GetRankData(-5).id_, 0);
  EXPECT_EQ(YearlyScoreRankData::GetRankData(1000).id_, 1);
  EXPECT_EQ(YearlyScoreRankData::GetRankData(4999).id_, 1);
  // The low 32 bits of this score are all zero, so cutting it to 32 bits would turn it into 0 and
  // miss the top rank.
  EXPECT_EQ(YearlyScoreRankData::GetRankData(1LL << 40).id_, 2);

  TownMeetingData meeting;
  meeting.needAgreeNum_ = 5;
  meeting.carryRate_ = 10;
  // 3 x 10 / 5 = 6.
  EXPECT_EQ(meeting.GetCarryMomentum(3), 6);
  EXPECT_EQ(meeting.GetCarryMomentum(0), 0);
  TownRevitalizationData campaign;
  campaign.period_ = 2;
  // A day has 13 hours (Define::TIME_HOUR_MAX), so a period of 2 lasts 26.
  EXPECT_EQ(campaign.GetPeriodHours(), 26);

  OwnerEventData e1, e33;
  e1.id_ = 1;
  e33.id_ = 33;
  // The bit is the id modulo 32: 33 shares bit 1 with id 1.
  EXPECT_EQ(e1.GetExecuteBit(), e33.GetExecuteBit());
  EXPECT_TRUE(e33.IsExecuted(1u << 1));

  RankingData league;
  league.landPrice_ = Array<int32_t>{500, 100};
  league.rewardValue_ = Array<int32_t>{1000, 100};
  league.num_ = 1;
  // A single rival takes the first price and two take both ends; further ones are drawn between
  // the ends.
  EXPECT_EQ(league.GetRivalLandPrices(), (std::vector<int32_t>{500}));
  league.num_ = 2;
  EXPECT_EQ(league.GetRivalLandPrices(), (std::vector<int32_t>{500, 100}));
  league.num_ = 3;
  for (int i = 0; i < 20; ++i) {
    const auto prices = league.GetRivalLandPrices();
    // The draw is random, so it is repeated; both ends are excluded.
    EXPECT_GT(prices[1], 100);
    EXPECT_LT(prices[1], 500);
  }
  EXPECT_EQ(league.GetReward(0, 4), 1000);
  EXPECT_EQ(league.GetReward(3, 4), 100);
  // The reward falls evenly from first to last place: 1000 - 900 x 1 / 3 = 700.
  EXPECT_EQ(league.GetReward(1, 4), 700);
  // A lone entrant counts as last, and the step over 1 - 1 places is never divided.
  EXPECT_EQ(league.GetReward(0, 1), 100);

  EXPECT_EQ(OwnerData::GetData(0).GetInitialBaseStockPrice(), 100);
  EXPECT_TRUE(TownRankData::GetData(0).IsWeather(WeatherData::ID::RAINY));
  EXPECT_FALSE(TownRankData::GetData(0).IsWeather(WeatherData::ID::SNOW));
  EXPECT_EQ(YearlyScoreData::GetData(YearlyScoreData::ID::CITIZEN_NUM).GetPoints(3), 3);
  // A loss earns no points, and takes none away.
  EXPECT_EQ(YearlyScoreData::GetData(YearlyScoreData::ID::SALES).GetPoints(-50), 0);
  // The table's length is the first id past its end.
  EXPECT_THROW(OwnerPartnershipData::GetData(Data::GetInstance().ownerPartnershipData().Length()), MasterDataException);
  EXPECT_THROW(TownRankCondData::GetData(Data::GetInstance().townRankCondData().Length()), MasterDataException);
  testing::LoadAndInit(MemoryTables());
  EXPECT_THROW(YearlyScoreRankData::GetRankData(0), MasterDataException);
}

TEST_F(PeopleRules, BehaviourStepsSkipUnknownIds) {
  BehaviorScriptData b;
  // After the id come one list, three steps in it, and three numbers for each step: 1 0 0, 99 5 5
  // and 0 60 0.
  StringArrayStream s(std::string_view("0\t1\t3\t3\t1\t0\t0\t3\t99\t5\t5\t3\t0\t60\t0"));
  b.Read(s);
  const auto steps = b.GetSteps(0);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0][0], BehaviorData::ID::ENTER);
  // The step with the unknown id 99 is gone, so 0 60 0 has moved up to index 1.
  EXPECT_EQ(steps[1][1], 60);
  EXPECT_EQ(BehaviorScriptData::GetData(0).GetSteps(3).size(), 5u);
}

}  // namespace
}  // namespace ardel::game
