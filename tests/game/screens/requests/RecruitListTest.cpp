// The job recruiting list on the bundled tables: the shops ordered by
// salary with the ones already tried last (equal ones as the request gave
// them), the tried shop refused with the warning and the toast and no
// question, and a shop chosen asking its question, whose yes starts the
// interview: the shop is marked tried, the job given on a pass (the list
// then closes) and the opener told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace recruit_list_test {

// One adult, "r1", looks for work at shops made by Shop(). The shops are handed to the list
// directly and are not placed on the map.
class RecruitListTest : public GameScreenTest {
 protected:
  ScopedService<ScriptScreenServices> scriptScope{std::make_shared<ScriptScreenServices>()};
  ScopedService<PeopleScreenServices> peopleScope{std::make_shared<PeopleScreenServices>()};
  std::shared_ptr<Map> map;
  std::shared_ptr<Citizen> citizen;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    auto& points = AppData::GetInstance().pointList_;
    points.clear();
    for (int i = 0; i < 4; ++i) points.push_back(std::make_shared<Point>());
    Toast::Clear();
    citizen = std::make_shared<Citizen>();
    citizen->id_ = u"r1";
    citizen->age_ = CitizenData::AGE::ADULT;
    citizen->data_ = Data::GetInstance().citizenData().Slots().front();
    map->dictionaryCitizenList_.emplace_back(citizen->id_, citizen);
  }
  // Makes a shop with its own copy of the model, so setting the salary does not change the bundled
  // row or another shop. The last row of that name is used, or a blank model if there is none.
  static std::shared_ptr<MapBuilding> Shop(const char16_t* name, int32_t salary) {
    // The bundled café with its own salary.
    std::shared_ptr<ChipModelData> cafe;
    for (const auto& d : Data::GetInstance().chipModelData().Slots())
      if (d && d->name_ == String(u"喫茶店")) cafe = d;
    auto model = cafe ? std::make_shared<ChipModelData>(*cafe) : std::make_shared<ChipModelData>();
    // Both entries hold the same salary, so it makes no difference to the tests which of them is
    // read.
    model->salary_ = Array<int32_t>{salary, salary};
    model->workerMax_ = 2;
    auto b = std::make_shared<MapBuilding>();
    b->name_ = name;
    b->modelData_ = model;
    return b;
  }
  static std::vector<std::string> Names(const SubFormRecruitListSub& s) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < s.buildingNameList_.Length(); ++i) out.push_back(s.buildingNameList_[i].ToUtf8());
    return out;
  }
};

// Having been tried weighs more than salary: with 5, 9 and 5 and b tried, the order is a, c, b.
// Once b's history is cleared it is b, a, c.
TEST_F(RecruitListTest, ShopsByBestSalaryTheTriedOnesLastAndATriedShopRefused) {
  auto a = Shop(u"a", 5), b = Shop(u"b", 9), c = Shop(u"c", 5);
  b->AddRecruitHistory(citizen->id_);
  auto list = Open<SubFormRecruitListSub>(*citizen, std::vector<std::shared_ptr<MapBuilding>>{a, b, c}, nullptr);
  EXPECT_EQ(Names(*list), (std::vector<std::string>{"a", "c", "b"})) << "equal salaries as given, the tried one last";
  EXPECT_TRUE(list->isGrayOutList_[2]);
  EXPECT_EQ(list->successRateList_[2], SubFormRecruitListSub::GetSuccessRatio(*b, *citizen, false))
      << "a tried shop still shows its rate";
  // The last argument decides whether a past try counts: with true a tried shop's rate is 0, with
  // false it is the rate the list shows.
  EXPECT_EQ(SubFormRecruitListSub::GetSuccessRatio(*b, *citizen, true), 0) << "the request lists' rate";
  // Row 2 is b by the order shown, not the third shop handed in.
  EXPECT_FALSE(list->OnSelectedScrollList(2));
  EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
  EXPECT_TRUE(common->pushed.empty()) << "no question";
  // The list keeps its rows until UpdatePage sorts them again, so clearing the history is not
  // enough by itself.
  b->recuruitHistory_.clear();
  list->UpdatePage();
  EXPECT_EQ(Names(*list), (std::vector<std::string>{"b", "a", "c"})) << "the best salary first once untried";
}

TEST_F(RecruitListTest, AConfirmedShopIsInterviewedAndMarkedAndTheOpenerTold) {
  auto a = Shop(u"a", 5);
  int told = 0;
  auto list = Open<SubFormRecruitListSub>(*citizen, std::vector<std::shared_ptr<MapBuilding>>{a}, [&] { ++told; });
  EXPECT_FALSE(list->OnSelectedScrollList(0));
  ASSERT_EQ(common->pushed.size(), 1u);
  auto question = std::dynamic_pointer_cast<SubFormDialogSub>(common->pushed.front());
  ASSERT_NE(question, nullptr);
  // The yes is given by calling the question's callback. By the time it returns, the interview has
  // been decided and the opener told.
  question->callback_(SubFormDialogSub::PUSH::YES);
  EXPECT_EQ(told, 1);
  // The shop is marked on a pass and on a failure alike, so this is checked before the outcome is
  // looked at.
  EXPECT_EQ(a->recuruitHistory_, std::vector<String>{citizen->id_}) << "marked tried";
  // The test does not fix the interview's outcome. It reads it from the resident's workplace and
  // accepts either, as long as the list closes on a pass and stays open with the shop shaded on a
  // failure.
  const bool passed = citizen->workBuilding_.lock() == a;
  EXPECT_EQ(passed, Closing(*list)) << "a pass closes the list, a failure keeps it open";
  if (!passed) {
    EXPECT_TRUE(list->isGrayOutList_[0]);
  }
}

}  // namespace recruit_list_test
