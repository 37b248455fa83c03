// The town's couples as the map answers them on the people's rules: the
// engaged and married pairs (the man first), and those whose wedding is
// under way and who may marry now, which the wedding screens and the
// wedding hall's mark count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

class CoupleListTest : public RulesTest {
 protected:
  // A street of three one-cell houses (1, 0), (3, 0) and (5, 0) and a
  // shop at (7, 0) that may be made a wedding hall.
  void Town() {
    AppData::GetInstance().mapList_.clear();
    PeopleLayout l(9, 2);
    for (int32_t x = 0; x < 9; ++x) l.Cell(x, 1, pids::ROAD);
    for (int32_t x : {1, 3, 5}) l.Cell(x, 0, pids::GRASS, pids::HOUSE);
    l.Cell(7, 0, pids::GRASS, pids::SHOP);
    map_ = StartMap(l);
  }
  std::shared_ptr<MapBuilding> House(int32_t i) { return map_->FindBuilding(1 + 2 * i, 0); }
  // A resident of that gender living in house `house` (-1: none).
  std::shared_ptr<Citizen> Lives(const char16_t* id, int32_t gender, int32_t house,
                                 int32_t age = CitizenData::AGE::ADULT) {
    auto c = Person(id, gender, age);
    if (house >= 0) House(house)->citizenList_.push_back(c);
    return c;
  }
  // Engaged to each other for `period` periods; `wedding` marks the
  // wedding under way on both sides.
  static void Engage(Citizen& a, Citizen& b, int32_t period, bool wedding) {
    Befriend(a, 80, b, 80);
    for (auto [me, them] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      Friendship::SetPartner(*me, them->id_);
      CitizenFriend* f = Friendship::GetPartner(*me);
      f->partnerPeriod_ = period;
      f->isExecuteMarryEvent_ = wedding;
    }
  }
  static void Marry(Citizen& a, Citizen& b) {
    Engage(a, b, Define::CITIZEN_PARTNER_PERIOD_MARRIED, false);
    Friendship::Married(a, b);
    Friendship::Married(b, a);
  }
  static std::vector<std::u16string> Names(const std::vector<Map::Couple>& couples) {
    std::vector<std::u16string> names;
    for (const auto& [a, b] : couples) names.push_back(a->id_.str() + u"+" + b->id_.str());
    return names;
  }
};

// Families of every kind: an engaged pair whose woman comes first, a married
// pair with a child, a single man and woman who are only friends, a man
// engaged to a woman who has left the town, and a child.
TEST_F(CoupleListTest, CouplesAreTheEngagedAndMarriedPairsWithTheManFirst) {
  Town();
  using G = CitizenData::GENDER;
  auto hana = Lives(u"hana", G::WOMAN, 0);
  auto taro = Lives(u"taro", G::MAN, 1);
  Engage(*taro, *hana, 0, false);
  auto kenta = Lives(u"kenta", G::MAN, 2);
  auto mai = Lives(u"mai", G::WOMAN, 2);
  Marry(*kenta, *mai);
  Lives(u"kid", G::MAN, 2, CitizenData::AGE::CHILD);
  auto sho = Lives(u"sho", G::MAN, 0);
  auto yuki = Lives(u"yuki", G::WOMAN, 1);
  Befriend(*sho, 50, *yuki, 50);
  auto jiro = Lives(u"jiro", G::MAN, 1);
  auto gone = std::make_shared<Citizen>();
  Resident::Init(*gone, Kind(G::WOMAN, G::WOMAN), CitizenData::AGE::ADULT, String(u"gone"), String(), nullptr,
                 Array<String>(0));
  Engage(*jiro, *gone, 5, true);

  EXPECT_EQ(Names(map_->GetCoupleList()), (std::vector<std::u16string>{u"taro+hana", u"kenta+mai"}));
  // Asked of a second map, the list is the same: it is the town's.
  auto second = StartMap(PeopleLayout(3, 3));
  EXPECT_EQ(Names(second->GetCoupleList()), Names(map_->GetCoupleList()));
  EXPECT_EQ(Names(Map::GetAllCoupleList()),
            (std::vector<std::u16string>{u"taro+hana", u"kenta+mai", u"taro+hana", u"kenta+mai"}));
  // Nobody's wedding is under way.
  EXPECT_TRUE(map_->GetPossibleMarryCoupleList().empty());
}

// Two men engaged to each other are one couple, listed once at the first
// of them, as a man and a woman are.
TEST_F(CoupleListTest, TwoMenEngagedToEachOtherAreListedOnce) {
  Town();
  using G = CitizenData::GENDER;
  auto ken = Lives(u"ken", G::MAN, 0);
  auto ryo = Lives(u"ryo", G::MAN, 1);
  Engage(*ken, *ryo, Define::CITIZEN_PARTNER_PERIOD_MARRIED, true);
  EXPECT_EQ(Names(map_->GetCoupleList()), (std::vector<std::u16string>{u"ken+ryo"}));
  EXPECT_EQ(map_->GetPossibleMarryCoupleList().size(), 1u);
}

// Who may marry now: both sides have the wedding under way, both were
// engaged long enough, not both houses are full (no house counts as full),
// and neither holds a place at a wedding hall of this map.
TEST_F(CoupleListTest, TheCouplesThatMayMarryNow) {
  struct Case {
    const char* name;
    std::function<void(Citizen& man, Citizen& woman)> setUp;
    size_t couples;
  };
  const auto fill = [this](int32_t house) {
    static int32_t n = 0;
    while (!House(house)->IsCitizenFull()) {
      const std::u16string id = u"fill" + std::u16string(1, static_cast<char16_t>(u'a' + n++ % 26));
      House(house)->citizenList_.push_back(Person(id.c_str(), CitizenData::GENDER::MAN, CitizenData::AGE::AGED));
    }
  };
  const auto hall = [](Map& map, const Citizen& who) {
    auto shop = map.FindBuilding(7, 0);
    auto m = std::make_shared<ChipModelData>(*shop->modelData_);
    m->category_ = ChipModelData::CATEGORY::WEDDING_HALL;
    shop->modelData_ = m;
    shop->reserveQueueList_.push_back(std::make_shared<MapQueue>(who.id_, 0, 0));
  };
  const int32_t ready = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
  // clang-format off
  const Case cases[] = {
      {"a wedding under way", [&](Citizen& a, Citizen& b) { Engage(a, b, ready, true); }, 1},
      {"engaged, no wedding", [&](Citizen& a, Citizen& b) { Engage(a, b, ready, false); }, 0},
      {"only her side's wedding",
       [&](Citizen& a, Citizen& b) {
         Engage(a, b, ready, true);
         Friendship::GetPartner(a)->isExecuteMarryEvent_ = false;
       },
       0},
      {"engaged one period too short",
       [&](Citizen& a, Citizen& b) { Engage(a, b, ready - 1, true); }, 0},
      {"already married",
       [&](Citizen& a, Citizen& b) {
         Marry(a, b);
         Friendship::GetPartner(a)->isExecuteMarryEvent_ = true;
         Friendship::GetPartner(b)->isExecuteMarryEvent_ = true;
       },
       0},
      {"his house full, hers with room",
       [&](Citizen& a, Citizen& b) {
         Engage(a, b, ready, true);
         fill(0);
       },
       1},
      {"both houses full",
       [&](Citizen& a, Citizen& b) {
         Engage(a, b, ready, true);
         fill(0);
         fill(1);
       },
       0},
      {"he has no house, hers is full",
       [&](Citizen& a, Citizen& b) {
         Engage(a, b, ready, true);
         auto& list = House(0)->citizenList_;
         list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &a; }),
                    list.end());
         fill(1);
       },
       0},
      {"she holds a place at this map's wedding hall",
       [&](Citizen& a, Citizen& b) {
         Engage(a, b, ready, true);
         hall(*map_, b);
       },
       0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Town();
    auto man = Lives(u"taro", CitizenData::GENDER::MAN, 0);
    auto woman = Lives(u"hana", CitizenData::GENDER::WOMAN, 1);
    c.setUp(*man, *woman);
    const auto couples = map_->GetPossibleMarryCoupleList();
    ASSERT_EQ(couples.size(), c.couples);
    if (c.couples == 1) {
      EXPECT_EQ(Names(couples), (std::vector<std::u16string>{u"taro+hana"}));
    }
  }
}

}  // namespace
}  // namespace ardel::game::testing
