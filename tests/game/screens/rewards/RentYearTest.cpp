// The rent of a headless game year on the bundled data: the town driver's
// season end raises the bundled rent event, whose row opens the rent report
// over the town's occupied houses, and the money notice pays its total once.
#include <gtest/gtest.h>

#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"
#include "game/state/Event.h"
#include "game/state/TownDriver.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr int32_t kYear = 8 * 13 * 200;
constexpr int32_t kHouseModel = 1001;

struct Made {
  std::shared_ptr<SubFormGetRentMoneySub> report;
  std::shared_ptr<SubFormGetSub> notice;
  int64_t moneyBefore = 0, moneyAfter = 0;
};

class RentYearTest : public GameRunFixture {
 protected:
  ScopedService<ScriptScreenServices> screens_{std::make_shared<ScriptScreenServices>()};
  std::vector<Made> made_;

  void SetUp() override {
    GameRunFixture::SetUp();
    MapTownServices::Install();
    Service<MapServices>::Install(std::make_shared<PeopleMapServices>());
    saved_ = Map::GuidSource();
    ScreenRegistry::Clear();
    RegisterRewardScreens();
    // Every report and notice the year makes, in order, with the money
    // around each notice's making.
    auto report = ScreenRegistry::Find(String(u"SubFormGetRentMoneySub"));
    auto notice = ScreenRegistry::Find(String(u"SubFormGetSub"));
    ASSERT_TRUE(report && notice);
    ScreenRegistry::Register(String(u"SubFormGetRentMoneySub"), [this, report](const ScreenRequest& r) {
      auto form = report(r);
      made_.push_back({std::dynamic_pointer_cast<SubFormGetRentMoneySub>(form), nullptr});
      return form;
    });
    ScreenRegistry::Register(String(u"SubFormGetSub"), [this, notice](const ScreenRequest& r) {
      Made m;
      m.moneyBefore = AppData::GetInstance().GetMoney();
      auto form = notice(r);
      m.moneyAfter = AppData::GetInstance().GetMoney();
      m.notice = std::dynamic_pointer_cast<SubFormGetSub>(form);
      made_.push_back(m);
      return form;
    });
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    Map::GuidSource() = saved_;
    Service<MapServices>::Install(nullptr);
    Service<TownServices>::Install(nullptr);
    GameRunFixture::TearDown();
  }

  std::function<void(String&)> saved_;
};

TEST_F(RentYearTest, TheSeasonEndOpensTheReportOfTheOccupiedHousesAndPaysItsTotalOnce) {
  LibRandom::SetRandSeed(2026);
  int32_t guid = 0;
  Map::GuidSource() = [&guid](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid)); };
  AppData& app = NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  auto& people = *Service<MapServices>::Get();
  // Two houses with residents (two and one) and a vacant one.
  const POS houses[] = {POS(8, 16), POS(8, 19), POS(11, 16)};
  const int32_t residents[] = {2, 1, 0};
  for (int32_t h = 0; h < 3; ++h) {
    const POS& at = houses[h];
    map.Build(at, 2, kHouseModel, false, 0, 0, false, true);
    auto house = map.FindBuilding(at.X, at.Y);
    ASSERT_TRUE(house);
    // A land price the rent can be worked out from.
    house->addBonusValue_[ChipModel::BONUS::LAND_PRICE] = 70 + 10 * h;
    for (int32_t k = 0; k < residents[h]; ++k) {
      const String id = Map::GetNewCitizenId();
      auto c = people.NewCitizen(k, CitizenData::AGE::ADULT, id, String());
      map.AddNewCitizen(*house, c);
      map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k, id, CitizenData::AGE::ADULT, at, c,
                    nullptr);
    }
  }
  TownDriver driver;
  for (int32_t i = 0; app.GetYear() < 2 && i < 2 * kYear; ++i) {
    driver.Pass(true);
    driver.Frame();
  }
  ASSERT_EQ(app.GetYear(), 2);
  const Event* rent = app.FindEvent(EventData::ID::GET_RENT_MONEY);
  ASSERT_TRUE(rent);
  EXPECT_EQ(rent->execNum_, 1);

  std::vector<size_t> reports;
  for (size_t i = 0; i < made_.size(); ++i)
    if (made_[i].report) reports.push_back(i);
  ASSERT_EQ(reports.size(), 1u);
  const auto& report = *made_[reports[0]].report;
  // One row: the occupied houses of the type, the vacant one left out.
  ASSERT_EQ(report.buildingNumList_.Length(), 1);
  EXPECT_EQ(report.buildingNumList_[0], 2);
  EXPECT_EQ(report.citizenNum_, 3);
  const int32_t rate = report.landPriceRateList_[0];
  const int32_t sum = map.FindBuilding(8, 16)->GetBonus(ChipModel::BONUS::LAND_PRICE) +
                      map.FindBuilding(8, 19)->GetBonus(ChipModel::BONUS::LAND_PRICE);
  EXPECT_EQ(report.totalRentPrice_, RentIncome::Rent(rate, sum));
  ASSERT_GE(report.totalRentPrice_, 1);
  // The money notice right after it pays the total, and only it.
  ASSERT_LT(reports[0] + 1, made_.size());
  const Made& paid = made_[reports[0] + 1];
  ASSERT_TRUE(paid.notice);
  EXPECT_EQ(paid.notice->propertyType_, AppData::PROPERTY_TYPE::MONEY);
  EXPECT_EQ(paid.notice->value_, report.totalRentPrice_);
  EXPECT_EQ(paid.moneyAfter - paid.moneyBefore, report.totalRentPrice_);
  int32_t paidTotal = 0;
  for (const auto& m : made_)
    if (m.notice && m.notice->value_ == report.totalRentPrice_) ++paidTotal;
  EXPECT_EQ(paidTotal, 1);
}

}  // namespace
}  // namespace ardel::game::testing
