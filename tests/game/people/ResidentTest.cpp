// A resident's rules: money, happiness, fatigue and sickness, the diary,
// parameters, chains, products and reach, growing up and the save form.
#include <gtest/gtest.h>

#include "game/people/PeopleRecords.h"

#include "framework/text/Language.h"
#include "framework/text/services/LanguageHostServices.h"

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/LibRandom.h"
#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/support/CountedNew.h"
#include "tests/support/ScopedEnglish.h"

namespace ardel::game::testing {
namespace {

using ResidentTest = PeopleTest;

std::shared_ptr<CitizenData> Kind() { return Data::GetInstance().citizenData().Slots().at(0); }

std::shared_ptr<Citizen> NewResident(int32_t level = 0) {
  auto c = std::make_shared<Citizen>();
  Kind()->ciizenLevel_ = level;
  Resident::Init(*c, Kind(), CitizenData::AGE::ADULT, String(u"00000000-0000-0000-0000-000000000001"), String(),
                 nullptr, Array<String>(0));
  return c;
}

TEST_F(ResidentTest, ANewResidentStartsWithTenPercentOfItsMoneyMaximum) {
  auto c = NewResident(0);
  // 9.5 rounds away from zero.
  EXPECT_EQ(c->money_, 10);
  EXPECT_EQ(c->condition_->max_, 100);
  ASSERT_EQ(c->param_.Length(), 4);
  EXPECT_EQ(NewResident(2)->param_[1]->value_, 20);
  EXPECT_EQ(Resident::GetName(*c, 0).ToUtf8(), "山田 花子");
  EXPECT_EQ(Resident::GetName(*c, 1).ToUtf8(), "花子 山田");
  EXPECT_EQ(Resident::GetName(*c, 6).ToUtf8(), "花子 山田");
  EXPECT_EQ(Resident::GetName(*c, 4).ToUtf8(), "山田 花子");
}

// An English device: the translator's pack "en-US".
// What the game writes of a resident by name follows the current language:
// a recruit's notice on a Japanese device puts the family name first, on an
// English one the given name.
TEST_F(ResidentTest, AResidentsNameInTheGamesRecordsFollowsTheCurrentLanguage) {
  auto c = NewResident(0);
  Map::Building shop;
  AppData& app = AppData::GetInstance();
  app.recruitList_.clear();
  PeopleRecords::AddRecruitNotice(*c, shop, true);
  ASSERT_EQ(app.recruitList_.size(), 1u);
  EXPECT_EQ(app.recruitList_[0]->citizenName_.ToUtf8(), "山田 花子");
  {
    const ardel::testing::ScopedEnglish english;
    PeopleRecords::AddRecruitNotice(*c, shop, true);
  }
  ASSERT_EQ(app.recruitList_.size(), 2u);
  EXPECT_EQ(app.recruitList_[1]->citizenName_.ToUtf8(), "花子 山田");
}

TEST_F(ResidentTest, MoneyStaysWithinZeroAndTheMaximumAndOnlyGainsCountForTheYear) {
  auto c = NewResident(1);
  struct Case {
    int32_t held, add, money, yearly;
  };
  const Case cases[] = {{30, -50, 0, 0}, {90, 25, 100, 25}, {10, 5, 15, 5}};
  for (const auto& k : cases) {
    c->money_ = k.held;
    c->yearlyMoney_ = 0;
    Resident::AddMoney(*c, k.add);
    EXPECT_EQ(c->money_, k.money) << k.held << " " << k.add;
    EXPECT_EQ(c->yearlyMoney_, k.yearly) << k.held << " " << k.add;
  }
}

TEST_F(ResidentTest, TemporaryHappinessKeepsTheChargedHappinessWithinItsBounds) {
  auto c = NewResident();
  c->happiness_ = 20;
  Resident::AddTmpHappiness(*c, -30);
  EXPECT_EQ(c->tmpHappiness_, -20);
  Resident::AddTmpHappiness(*c, 500);
  EXPECT_EQ(c->tmpHappiness_, 80);
  // Night without a diary entry costs 20; an entry avoids it; full happiness too.
  c->tmpHappiness_ = 0;
  Resident::ExecuteTimeZoneEvent(*c, AppData::TIME_ZONE::NIGHT);
  EXPECT_EQ(c->tmpHappiness_, -20);
  Resident::AddDiary(*c, 0, 0, String(u"x"));
  Resident::ExecuteTimeZoneEvent(*c, AppData::TIME_ZONE::NIGHT);
  EXPECT_EQ(c->tmpHappiness_, -20);
  c->happiness_ = 100;
  c->diaryCount_ = 0;
  c->tmpHappiness_ = 0;
  Resident::ExecuteTimeZoneEvent(*c, AppData::TIME_ZONE::NIGHT);
  EXPECT_EQ(c->tmpHappiness_, 0);
}

TEST_F(ResidentTest, FullFatigueAtThreeDayStartsMakesSickForTwo) {
  auto c = NewResident();
  c->condition_->value_ = c->condition_->max_;
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (int32_t day = 0; day < 5; ++day) {
    Resident::ExecuteDailyEvent(*c);
    seen.emplace_back(c->condition_->tiredPeriod_, c->condition_->sickPeriod_);
  }
  const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {2, 0}, {0, 2}, {0, 1}, {0, 0}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Resident::GetConditionId(*c->condition_), CitizenCondition::ID::TIRED);
  c->condition_->sickPeriod_ = 1;
  EXPECT_EQ(Resident::GetConditionId(*c->condition_), CitizenCondition::ID::SICK);
  EXPECT_TRUE(Resident::IsCondition(*c->condition_, CitizenCondition::ID::SICK));
  EXPECT_FALSE(Resident::IsCondition(*c->condition_, CitizenCondition::ID::TIRED));
  // Rest at 50 or less clears the count of days at full fatigue.
  Resident::ResetBadCondition(*c->condition_);
  c->condition_->tiredPeriod_ = 2;
  c->condition_->value_ = 50;
  Resident::ConditionAddValue(*c->condition_, -10);
  EXPECT_EQ(c->condition_->tiredPeriod_, 0);
  EXPECT_EQ(Resident::GetConditionId(*c->condition_), CitizenCondition::ID::NORMAL);
}

TEST_F(ResidentTest, TheDiaryKeepsAHundredEntries) {
  auto c = NewResident();
  for (int32_t i = 0; i < 101; ++i) Resident::AddDiary(*c, 2, i, nullptr, i);
  ASSERT_EQ(c->diaryList_.size(), 100u);
  EXPECT_EQ(c->diaryList_.front()->value_, 1);
  EXPECT_EQ(c->diaryCount_, 100);
  // The oldest entry, dropped, is made over into the next one, which saves
  // as a new entry in a new diary would.
  const CitizenDiary* oldest = c->diaryList_.front().get();
  Resident::AddDiary(*c, 4, 7, String(u"凪"));
  auto other = NewResident();
  Resident::AddDiary(*other, 4, 7, String(u"凪"));
  ASSERT_EQ(c->diaryList_.size(), 100u);
  EXPECT_EQ(c->diaryList_.back().get(), oldest);
  EXPECT_EQ(c->diaryList_.front()->value_, 2);
  const auto saved = [](const CitizenDiary& d) {
    java::io::ByteArrayOutputStream os;
    d.Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };
  EXPECT_EQ(saved(*c->diaryList_.back()), saved(*other->diaryList_.back()));
}

// A resident that comes to live in the town, or is loaded with it, writes
// its diary full and on past a hundred entries without allocating: the
// list's room and the entries it has yet to write are made as it comes. Its
// entries save as those of a resident that never came, written alike.
TEST_F(ResidentTest, AResidentComingOrLoadedWritesItsDiaryFullWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  const auto saved = [](const Citizen& c) {
    java::io::ByteArrayOutputStream os;
    for (const auto& d : c.diaryList_) d->Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };
  const String name(u"凪");
  // Entry i, in its three forms.
  const auto write = [&](Citizen& c, int32_t i) {
    if (i % 3 == 0) {
      Resident::AddDiary(c, 2, i, nullptr, i);
    } else if (i % 3 == 1) {
      Resident::AddDiary(c, 4, i, name);
    } else {
      Resident::AddDiary(c, 4, i, nullptr, CitizenData::AGE::ADULT, name);
    }
  };
  struct Case {
    const char* how;
    bool loaded;
    int32_t held;  // entries it has when it comes
  } cases[] = {{"moving in", false, 0}, {"loaded", true, 30}, {"loaded full", true, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    auto map = StartMap(PeopleLayout(4, 4).Cell(1, 1, pids::GRASS, pids::HOUSE));
    ASSERT_EQ(map->buildingList_.size(), 1u);
    auto c = NewResident();
    auto alike = NewResident();
    for (int32_t i = 0; i < k.held; ++i) {
      write(*c, i);
      write(*alike, i);
    }
    if (k.loaded) {
      map->buildingList_.front()->citizenList_.push_back(c);
      java::io::ByteArrayOutputStream os;
      map->FinalSerialize(os);
      java::io::ByteArrayInputStream in(os.ToByteArray());
      map->FinalDeserialize(in);
    } else {
      map->AddNewCitizen(*map->buildingList_.front(), c);
    }
    const uint64_t before = ardel::testing::NewCount();
    for (int32_t i = k.held; i < 130; ++i) write(*c, i);
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
    for (int32_t i = k.held; i < 130; ++i) write(*alike, i);
    ASSERT_EQ(c->diaryList_.size(), 100u);
    EXPECT_EQ(c->diaryList_.front()->addHappiness_, 30);
    EXPECT_EQ(c->diaryList_.back()->addHappiness_, 129);
    EXPECT_EQ(saved(*c), saved(*alike));
  }
}

// The blank entries readied for the residents coming lie in the diaries'
// blocks, many to a block: five residents ready their five hundred with a
// few allocations besides their own two lists, not one an entry; those of
// residents gone are the next ones' entries, with no block more.
TEST_F(ResidentTest, TheBlankDiaryEntriesOfResidentsComingAreMadeInBlocksAndReused) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  constexpr uint64_t kResidents = 5;
  const auto ready = [&] {
    std::vector<std::shared_ptr<Citizen>> town;
    for (uint64_t i = 0; i < kResidents; ++i) town.push_back(std::make_shared<Citizen>());
    const uint64_t before = ardel::testing::NewCount();
    for (auto& c : town) c->ReadyDiary();
    const uint64_t made = ardel::testing::NewCount() - before;
    for (const auto& c : town) EXPECT_EQ(c->spareDiary_.size(), static_cast<size_t>(Citizen::DIARY_LIST_MAX));
    return made;
  };
  const uint64_t blocks = (kResidents * Citizen::DIARY_LIST_MAX + BlockPoolAllocator<int>::BLOCK_SLOTS - 1) /
                          BlockPoolAllocator<int>::BLOCK_SLOTS;
  EXPECT_LE(ready(), 2 * kResidents + blocks);
  EXPECT_EQ(ready(), 2 * kResidents);
}

// A resident made from the records readied as the town opens (its blank
// record, parameter records and condition) is set up without allocating,
// draws what a new one draws and saves as a new one made from the same
// draws; the next one taken shares none of its records.
TEST_F(ResidentTest, AResidentMadeFromTheReadiedRecordsSavesAsANewOneWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  const auto saved = [](const Citizen& c) {
    java::io::ByteArrayOutputStream os;
    c.Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };
  const String id(u"00000000-0000-0000-0000-000000000002");
  Kind()->ciizenLevel_ = 1;
  LibRandom::SetRandSeed(9);
  auto fresh = std::make_shared<Citizen>();
  Resident::Init(*fresh, Kind(), CitizenData::AGE::ADULT, id, String(), nullptr, Array<String>());
  const int64_t after = LibRandom::Random(1000000);

  Resident::ReadySpares(2);
  LibRandom::SetRandSeed(9);
  const uint64_t before = ardel::testing::NewCount();
  auto c = Resident::NewCitizen();
  Resident::Init(*c, Kind(), CitizenData::AGE::ADULT, id, String(), nullptr, Array<String>());
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_EQ(LibRandom::Random(1000000), after) << "the same draws";
  EXPECT_EQ(saved(*c), saved(*fresh));

  auto other = Resident::NewCitizen();
  Resident::Init(*other, Kind(), CitizenData::AGE::ADULT, id, String(), nullptr, Array<String>());
  EXPECT_NE(other, c);
  EXPECT_NE(other->condition_, c->condition_);
  ASSERT_EQ(other->param_.Length(), c->param_.Length());
  for (int32_t i = 0; i < c->param_.Length(); ++i) EXPECT_NE(other->param_[i], c->param_[i]) << i;
}

TEST_F(ResidentTest, ParametersStopAtTheLevelMaximum) {
  auto c = NewResident();
  c->param_[0]->value_ = 990;
  Resident::AddParamValue(*c, 0, 20);
  EXPECT_EQ(c->param_[0]->value_, 999);
  Resident::AddParamValue(*c, 0, 20);
  EXPECT_EQ(c->param_[0]->value_, 999);
  c->param_[2]->value_ = 0;
  Resident::AddParamValue(*c, 2, 1, true, 2);
  EXPECT_EQ(c->param_[2]->value_, 7);
  // Through the map's services.
  PeopleMapServices services;
  services.AddCitizenParamValue(*c, 3, 80);
  EXPECT_EQ(c->param_[3]->value_, 50);
}

TEST_F(ResidentTest, ABabyGainsInEachParameterAQuarterOfItsParentsSumUpToTheLevelMaximum) {
  PeopleMapServices services;
  const auto parents = [](std::array<int32_t, 4> p0, std::array<int32_t, 4> p1) {
    std::array<std::shared_ptr<Citizen>, 2> out{NewResident(), NewResident()};
    for (int32_t i = 0; i < 4; ++i) {
      out[0]->param_[i]->value_ = p0[static_cast<size_t>(i)];
      out[1]->param_[i]->value_ = p1[static_cast<size_t>(i)];
    }
    return out;
  };
  const auto none = parents({0, 0, 0, 0}, {0, 0, 0, 0});
  const auto base = services.NewBaby(*none[0], *none[1], String(u"00000000-0000-0000-0000-00000000000a"));
  ASSERT_TRUE(base);
  // Sums 70, 2, 10 and 1998: gains 18, 1, 3 and 500, the last one stopping at the level maximum.
  const auto some = parents({30, 1, 10, 999}, {40, 1, 0, 999});
  const auto baby = services.NewBaby(*some[0], *some[1], String(u"00000000-0000-0000-0000-00000000000b"));
  ASSERT_TRUE(baby);
  EXPECT_EQ(baby->param_[0]->value_, base->param_[0]->value_ + 18);
  EXPECT_EQ(baby->param_[1]->value_, base->param_[1]->value_ + 1);
  EXPECT_EQ(baby->param_[2]->value_, base->param_[2]->value_ + 3);
  const int32_t max = Resident::GetParamValueMax(*baby, 3);
  ASSERT_LT(max, base->param_[3]->value_ + 500);
  EXPECT_EQ(baby->param_[3]->value_, max);
}

TEST_F(ResidentTest, TheChainCountFollowsTheSecondParameter) {
  auto c = NewResident();
  for (auto [value, chain] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {110, 1}, {111, 2}, {999, 10}}) {
    c->param_[1]->value_ = value;
    EXPECT_EQ(Resident::GetChainNum(*c), chain) << value;
  }
}

TEST_F(ResidentTest, VehiclesExtendTheReachByTheLargestAndOneWithoutLimitLiftsIt) {
  auto c = NewResident();
  EXPECT_EQ(Resident::GetDistance(*c), 20);
  Resident::AddProduct(*c, Product(pids::FAST), 1);
  Resident::AddProduct(*c, Product(pids::FASTER), 1);
  EXPECT_EQ(Resident::GetDistance(*c), 32);
  EXPECT_FALSE(Resident::IsPossibleSky(*c));
  // A child's vehicles do not count.
  c->age_ = CitizenData::AGE::CHILD;
  EXPECT_EQ(Resident::GetDistance(*c), 20);
  c->age_ = CitizenData::AGE::ADULT;
  Resident::AddProduct(*c, Product(pids::ANYWHERE), 1);
  EXPECT_EQ(Resident::GetDistance(*c), -1);
  Resident::AddProduct(*c, Product(pids::HELI), 1);
  EXPECT_TRUE(Resident::IsPossibleSky(*c));
}

TEST_F(ResidentTest, UsingALimitedProductRemovesTheLastAndAnUnlimitedOneStays) {
  auto c = NewResident();
  AppData::GetInstance().SetSaveI(AppData::SAVEI_USE_PRODUCT_COUNT, 0);
  Resident::AddProduct(*c, Product(pids::FOOD), 1);
  Resident::AddProduct(*c, Product(pids::PET), 1);
  Resident::AddProduct(*c, Product(pids::FOOD), -1);
  Resident::AddProduct(*c, Product(pids::PET), -1);
  ASSERT_EQ(c->productList_.size(), 1u);
  EXPECT_EQ(c->productList_[0]->data_->id_, pids::PET);
  EXPECT_EQ(c->productList_[0]->haveNum_, 1);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_USE_PRODUCT_COUNT), 2);
}

TEST_F(ResidentTest, GrowingOldCountsEachTime) {
  auto c = NewResident();
  AppData::GetInstance().SetSaveI(AppData::SAVEI_AGING_NUM, 0);
  c->life_ = 5;
  Resident::Grow(*c);
  EXPECT_EQ(c->age_, CitizenData::AGE::AGED);
  EXPECT_EQ(c->life_, 0);
  Resident::Grow(*c);
  EXPECT_EQ(c->age_, CitizenData::AGE::AGED);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_AGING_NUM), 2);
  // Seasons add months up to the stage's period; a child earns pocket money.
  c->age_ = CitizenData::AGE::CHILD;
  c->money_ = 0;
  for (int32_t i = 0; i < 6; ++i) Resident::ExecuteMonthlyEvent(*c);
  EXPECT_EQ(c->life_, 4);
  EXPECT_TRUE(Resident::IsLifeMax(*c));
  EXPECT_EQ(c->money_, 30);
}

TEST_F(ResidentTest, AResidentWithANestedPartnerSavesAndLoadsWhole) {
  auto c = NewResident();
  c->tmpPartnerCitizen_ = NewResident(2);
  c->tmpPartnerCitizen_->id_ = String(u"partner");
  auto f = std::make_shared<Citizen::Friend>();
  f->citizenId_ = String(u"partner");
  f->friendship_ = 40;
  c->friendList_.push_back(f);
  Resident::AddDiary(*c, 1, 3, String(u"店"));
  java::io::ByteArrayOutputStream os;
  c->Serialize(os);
  const ByteArray bytes = os.ToByteArray();
  Citizen loaded;
  java::io::ByteArrayInputStream in(bytes);
  loaded.Deserialize(in);
  java::io::ByteArrayOutputStream again;
  loaded.Serialize(again);
  const ByteArray second = again.ToByteArray();
  EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(loaded.tmpPartnerCitizen_);
  EXPECT_EQ(loaded.tmpPartnerCitizen_->GetLevel(), 2);
  EXPECT_EQ(loaded.friendList_[0]->friendship_, 40);
}

TEST_F(ResidentTest, ResetKeepsOnlyTheSpouse) {
  auto c = NewResident();
  for (bool partner : {false, true}) {
    auto f = std::make_shared<Citizen::Friend>();
    f->isPartner_ = partner;
    c->friendList_.push_back(f);
  }
  Resident::Reset(*c);
  EXPECT_TRUE(c->friendList_.empty());
  for (bool partner : {false, true}) {
    auto f = std::make_shared<Citizen::Friend>();
    f->isPartner_ = partner;
    c->friendList_.push_back(f);
  }
  auto g = std::make_shared<Citizen::Generation>();
  g->type_ = Citizen::Generation::TYPE::PARTNER;
  c->generationList_.push_back(g);
  Resident::Reset(*c);
  ASSERT_EQ(c->friendList_.size(), 1u);
  EXPECT_TRUE(c->friendList_[0]->isPartner_);
}

}  // namespace
}  // namespace ardel::game::testing
