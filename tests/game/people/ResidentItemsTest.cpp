// Items used on the town's real residents: how many of an item a resident
// can take (its parameters, health and money as they stand), what using
// them changes on the resident, and the all-resident items measured over the
// town's residents through the services the program's start-up installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/people/PeopleSetup.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/state/Item.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

using CAT = ItemData::CATEGORY;

class ResidentItemsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    InstallPeopleServices();
  }
  void TearDown() override {
    Service<TownServices>::Install(nullptr);
    Service<SavePassServices>::Install(nullptr);
    Service<StateServices>::Install(nullptr);
    RulesTest::TearDown();
  }
  static std::shared_ptr<Item> MakeItem(int32_t category, int32_t value, int32_t held) {
    auto d = std::make_shared<ItemData>();
    d->id_ = 0;
    d->category_ = category;
    d->value_ = value;
    d->haveNum_ = held;
    auto item = std::make_shared<Item>();
    item->Init(d);
    return item;
  }
  static void SetParam(Citizen& c, int32_t id, int32_t value) { c.GetParam(id)->value_ = value; }
};

TEST_F(ResidentItemsTest, AResidentTakesWhatItLacksAndUsingTheItemsChangesIt) {
  struct Case {
    const char* name;
    int32_t category, value, held;
    std::function<void(Citizen&)> before;
    int32_t useful;
    std::function<void(const Citizen&)> after;
  };
  // clang-format off
  const Case cases[] = {
      {"parameter 4 at 25 of 50, items of 10", CAT::CITIZEN_PARAM_4, 10, 7, [](Citizen& c) { SetParam(c, 3, 25); }, 3,
       [](const Citizen& c) { EXPECT_EQ(c.GetParam(3)->value_, 50); }},
      {"the same with two held (the personality adds its own per item)", CAT::CITIZEN_PARAM_4, 10, 2,
       [](Citizen& c) { SetParam(c, 3, 25); }, 2,
       [](const Citizen& c) {
         const int32_t add = c.citizenPersonalityData_ ? c.citizenPersonalityData_->addParamList_[3] : 0;
         EXPECT_EQ(c.GetParam(3)->value_, std::min(45 + 2 * add, Resident::GetParamValueMax(c, 3)));
       }},
      {"a cure for a sick resident", CAT::CITIZEN_CURE, 1, 3, [](Citizen& c) { c.condition_->sickPeriod_ = 4; }, 1,
       [](const Citizen& c) { EXPECT_EQ(c.condition_->sickPeriod_, 0); }},
      {"a cure for a healthy one", CAT::CITIZEN_CURE, 1, 3, [](Citizen&) {}, 0, nullptr},
      {"money 80 of 95, items of 10", CAT::CITIZEN_MONEY, 10, 9, [](Citizen& c) { c.money_ = 80; }, 2,
       [](const Citizen& c) { EXPECT_EQ(c.money_, 95); }},
      {"a resident without a workplace", CAT::CITIZEN_FIRED, 1, 3, [](Citizen&) {}, 0, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto r = Person(u"r", 0);
    ASSERT_TRUE(r->condition_ && r->GetParam(3)) << c.name;
    c.before(*r);
    auto item = MakeItem(c.category, c.value, c.held);
    const int32_t useful = Requests::GetPossibleUseItemNum(*item, *r);
    EXPECT_EQ(useful, c.useful) << c.name;
    if (useful < 1) continue;
    auto target = Requests::ItemTarget(*r);
    EXPECT_TRUE(item->Use(*target, useful)) << c.name;
    EXPECT_EQ(item->haveNum_, c.held - useful) << c.name;
    c.after(*r);
  }
}

TEST_F(ResidentItemsTest, AnAllResidentItemIsMeasuredByTheResidentWhoLacksMostLeavingBabiesOut) {
  auto nearly = Person(u"a", 0);
  auto behind = Person(u"b", 1);
  auto baby = Person(u"c", 0, CitizenData::AGE::BABY);
  SetParam(*nearly, 0, 990);
  SetParam(*behind, 0, 960);
  SetParam(*baby, 0, 0);
  auto item = MakeItem(CAT::ALL_CITIZEN_PARAM_1, 10, 9);
  EXPECT_EQ(Requests::GetPossibleUseItemNum(*item, *nearly), 4);
  // Used, it raises every resident who may take items.
  Requests::UsePublicItem(nullptr, item, 4, nullptr);
  EXPECT_EQ(nearly->GetParam(0)->value_, 999);
  EXPECT_EQ(behind->GetParam(0)->value_, 999);
  EXPECT_EQ(baby->GetParam(0)->value_, 0);
  EXPECT_EQ(item->haveNum_, 5);
  EXPECT_EQ(Requests::GetPossibleUseItemNum(*item, *nearly), 0);
}

// The views of every resident are made over from one call to the next:
// each call sees the town's residents as they are then, one gone and one
// come included, and an item used through them lands on those residents.
TEST_F(ResidentItemsTest, TheAllResidentViewsFollowTheResidentsFromCallToCall) {
  auto first = Person(u"a", 0);
  SetParam(*first, 0, 990);
  auto item = MakeItem(CAT::ALL_CITIZEN_PARAM_1, 10, 20);
  auto& services = *StateServices::Get();
  const ItemCitizenTarget* firstView = services.GetAllCitizens().at(0);
  EXPECT_EQ(Requests::GetPossibleUseItemNum(*item, *first), 1);
  auto second = Person(u"b", 1);
  SetParam(*second, 0, 960);
  EXPECT_EQ(Requests::GetPossibleUseItemNum(*item, *first), 4) << "the resident who came lacks most";
  // The first leaves the town: its view is made over for the one left.
  auto& residents = map_->dictionaryCitizenList_;
  residents.erase(residents.begin());
  const auto& views = services.GetAllCitizens();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0], firstView) << "the view is made over";
  EXPECT_EQ(views[0]->GetParamValue(0), 960);
  SetParam(*first, 0, 0);
  EXPECT_EQ(Requests::GetPossibleUseItemNum(*item, *second), 4) << "the one gone counts no more";
  Requests::UsePublicItem(nullptr, item, 4, nullptr);
  EXPECT_EQ(second->GetParam(0)->value_, 999);
  EXPECT_EQ(first->GetParam(0)->value_, 0);
}

}  // namespace
}  // namespace ardel::game::testing
