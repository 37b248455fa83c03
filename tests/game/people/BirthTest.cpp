// A child born in a house of the bundled town, read back from the saved
// game: what it takes of its parents (kind, level, personality, vehicles, a
// name of its own) and what its parents keep of the day (joy and a diary
// entry).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "game/data/LibRandom.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {
namespace birth {

constexpr int32_t kHouseModel = 1001;
// The bundled kinds: 0 a man, 1 a woman.
constexpr int32_t kMan = 0, kWoman = 1;

struct Family {
  std::shared_ptr<Citizen> father, mother, child;
};

class BirthTest : public PeopleServicesFixture {
 protected:
  void SetUp() override {
    PeopleServicesFixture::SetUp();
    saved_ = Map::GuidSource();
    Map::GuidSource() = [this](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid_)); };
  }
  void TearDown() override {
    Map::GuidSource() = saved_;
    PeopleServicesFixture::TearDown();
  }

  // A married man and woman in a house of the bundled town, made ready by
  // `prepare`; five mornings at home, then the game saved and loaded. The
  // family as the save keeps it (no child when none was born).
  Family BornAndLoaded(int32_t seed, const std::function<void(Citizen& father, Citizen& mother)>& prepare) {
    LibRandom::SetRandSeed(seed);
    AppData& app = NewGameOnBundledMap();
    Map& map = *app.mapList_.front();
    map.Build(POS(8, 16), 2, kHouseModel, false, 0, 0, false, true);
    auto house = map.FindBuilding(8, 16);
    if (!house) {
      ADD_FAILURE() << "no house";
      return {};
    }
    auto& people = *Service<MapServices>::Get();
    std::shared_ptr<Citizen> pair[2];
    for (int32_t kind : {kMan, kWoman}) {
      pair[kind] = people.NewCitizen(kind, CitizenData::AGE::ADULT, Map::GetNewCitizenId(), String());
      map.AddNewCitizen(*house, pair[kind]);
    }
    Friendship::PairAsCouple(*pair[0], *pair[1]);
    Friendship::Married(*pair[0], *pair[1]);
    Friendship::Married(*pair[1], *pair[0]);
    prepare(*pair[0], *pair[1]);
    const String fatherId = pair[0]->id_, motherId = pair[1]->id_;
    app.SetSaveI(AppData::SAVEI_HOUR, 0);
    EXPECT_TRUE(app.IsTimeZone(AppData::TIME_ZONE::MORNING));
    for (int32_t morning = 0; morning < 5; ++morning) house->ExecuteHouseTimeZoneEvent(map);
    app.SaveGame(false, true);
    AppData& loaded = FreshState();
    EXPECT_TRUE(loaded.LoadGameOrBackup(0));
    Family f{Map::GetCitizen(fatherId), Map::GetCitizen(motherId), nullptr};
    for (const auto& c : Map::GetAllCitizenList()) {
      if (c->IsAge(CitizenData::AGE::BABY)) f.child = c;
    }
    EXPECT_TRUE(f.father && f.mother);
    return f;
  }

 private:
  std::function<void(String&)> saved_;
  int32_t guid_ = 0;
};

// The table's record of `id`, shared.
template <class Table>
auto Row(const Table& table, int32_t id) {
  for (const auto& r : table.Slots()) {
    if (r && r->id_ == id) return r;
  }
  return decltype(table.Slots().front()){};
}

int32_t HaveNum(const Citizen& c, int32_t productId) {
  int32_t n = 0;
  for (const auto& p : c.productList_) n += p && p->data_ && p->data_->id_ == productId ? p->haveNum_ : 0;
  return n;
}

TEST_F(BirthTest, TheChildGetsEachOfItsParentsVehiclesOnceAndBothParentsRejoiceInTheirDiaries) {
  const Family f = BornAndLoaded(7, [](Citizen& father, Citizen& mother) {
    Resident::AddProduct(father, Product(100), 1);
    Resident::AddProduct(father, Product(101), 1);
    Resident::AddProduct(mother, Product(101), 1);
    Resident::AddProduct(mother, Product(102), 1);
    // Food is no vehicle and stays with its owner.
    Resident::AddProduct(mother, Product(200), 1);
  });
  ASSERT_TRUE(f.child);
  for (int32_t vehicle : {100, 101, 102}) EXPECT_EQ(HaveNum(*f.child, vehicle), 1) << vehicle;
  EXPECT_EQ(HaveNum(*f.child, 200), 0);
  EXPECT_EQ(f.child->productList_.size(), 3u);
  EXPECT_EQ(HaveNum(*f.father, 101) + HaveNum(*f.mother, 101), 2) << "the parents keep their own";
  for (const auto& parent : {f.father, f.mother}) {
    EXPECT_EQ(parent->tmpHappiness_, 100) << parent->id_.ToUtf8();
    ASSERT_FALSE(parent->diaryList_.empty());
    const CitizenDiary& entry = *parent->diaryList_.back();
    ASSERT_TRUE(entry.data_);
    EXPECT_EQ(entry.data_->id_, CitizenDiaryData::ID::NEW_BABY);
    EXPECT_EQ(entry.addHappiness_, 100);
    EXPECT_EQ(entry.name_.ToUtf8(), f.child->lastName_.ToUtf8());
  }
  EXPECT_EQ(f.child->familyName_.ToUtf8(), f.father->familyName_.ToUtf8());
}

TEST_F(BirthTest, KindWithItsLevelAndPersonalityComeFromParentsDrawnSeparately) {
  const auto& levels = Data::GetInstance().citizenLevelData();
  const auto& natures = Data::GetInstance().citizenPersonaliryData();
  std::set<std::pair<bool, bool>> seen;  // (kind of the father, personality of the father)
  for (int32_t seed = 1; seed <= 12; ++seed) {
    const Family f = BornAndLoaded(seed, [&](Citizen& father, Citizen& mother) {
      father.levelData_ = Row(levels, 1);
      mother.levelData_ = Row(levels, 0);
      father.citizenPersonalityData_ = Row(natures, 0);
      mother.citizenPersonalityData_ = Row(natures, 1);
    });
    ASSERT_TRUE(f.child) << seed;
    ASSERT_TRUE(f.child->data_ && f.child->levelData_ && f.child->citizenPersonalityData_);
    const bool fathersKind = f.child->data_->id_ == kMan;
    EXPECT_TRUE(fathersKind || f.child->data_->id_ == kWoman);
    EXPECT_EQ(f.child->GetLevel(), fathersKind ? 1 : 0) << "the level goes with the kind, seed " << seed;
    const int32_t nature = f.child->citizenPersonalityData_->id_;
    EXPECT_TRUE(nature == 0 || nature == 1);
    seen.emplace(fathersKind, nature == 0);
  }
  EXPECT_EQ(seen.size(), 4u) << "each of the two draws goes either way, whatever the other gave";
}

TEST_F(BirthTest, TheChildsGivenNameIsNeitherParents) {
  // With both parents holding two of a gender's three names, a child of that
  // gender has the third: the pools are narrowed to the first three names of
  // each gender (the others set to no gender) for the test.
  // (The game's data is loaded by each new game, so the pools are narrowed
  // as the parents are made ready, and set back at the end.)
  std::vector<std::pair<std::shared_ptr<LastNameData>, int32_t>> narrowed;
  const auto narrow = [&] {
    for (const auto& r : Data::GetInstance().lastNameData().Slots()) {
      if (r && r->id_ >= 6 && r->gender_ != 2) narrowed.emplace_back(r, std::exchange(r->gender_, 2));
    }
  };
  struct Restore {
    std::vector<std::pair<std::shared_ptr<LastNameData>, int32_t>>& list;
    ~Restore() {
      for (auto& [r, g] : list) r->gender_ = g;
    }
  } restore{narrowed};
  struct Case {
    const char* father;
    const char* mother;
    int32_t kind;
    const char* name;
  } cases[] = {{"海斗", "陽太", kMan, "蒼"}, {"凪", "汐里", kWoman, "美波"}};
  for (const Case& k : cases) {
    bool born = false;
    for (int32_t seed = 1; seed <= 12 && !born; ++seed) {
      const Family f = BornAndLoaded(seed, [&](Citizen& father, Citizen& mother) {
        narrow();
        ASSERT_FALSE(narrowed.empty());
        father.lastName_ = String::FromUtf8(k.father);
        mother.lastName_ = String::FromUtf8(k.mother);
      });
      ASSERT_TRUE(f.child && f.child->data_);
      if (f.child->data_->id_ != k.kind) continue;
      born = true;
      EXPECT_EQ(f.child->lastName_.ToUtf8(), k.name) << k.father << " " << k.mother;
    }
    EXPECT_TRUE(born) << "no child of kind " << k.kind;
  }
}

}  // namespace birth
}  // namespace
}  // namespace ardel::game::testing
