// The departures of a headless year of the bundled data, through the town
// driver with every people service installed and the resident screens'
// makers: a child whose life fills at the end of the year's second month
// leaves then, with the departure scene made for it alone (the first month
// end makes none); an aged resident whose life is full leaves at the year's
// end, its scene made for it alone and the retired list after it; a young
// child and two grown-ups stay. Saved and loaded back, the retired list
// holds the aged resident, and the game's counters hold one season's
// departed children and one retiree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/LibRandom.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"
#include "game/state/TownDriver.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace departure_year {

constexpr int32_t kYear = 8 * 13 * 200;
constexpr int32_t kHouseModel = 1001;

class DepartureYearTest : public PeopleServicesFixture {
 protected:
  ScopedService<ScriptScreenServices> screens_{std::make_shared<ScriptScreenServices>()};
  // Each departure scene and retired list made, with the residents it
  // shows and the month it was made in.
  struct Made {
    std::string name;
    std::vector<String> shown;
    int32_t year = 0, month = 0;
  };
  std::vector<Made> made_;

  void SetUp() override {
    PeopleServicesFixture::SetUp();
    saved_ = Map::GuidSource();
    ScreenRegistry::Clear();
    RegisterResidentScreens();
    for (const char16_t* name : {u"SubFormLeaveCitizenEventSub", u"SubFormCitizenRetireListSub"}) {
      auto real = ScreenRegistry::Find(String(name));
      ASSERT_TRUE(real);
      ScreenRegistry::Register(String(name), [this, real, name](const ScreenRequest& r) {
        auto form = real(r);
        Made m{String(name).ToUtf8(), {}, AppData::GetInstance().GetYear(), AppData::GetInstance().GetMonth()};
        if (auto* leave = dynamic_cast<SubFormLeaveCitizenEventSub*>(form.get()))
          for (const auto& c : leave->citizenList_) m.shown.push_back(c->id_);
        if (auto* list = dynamic_cast<SubFormCitizenRetireListSub*>(form.get()))
          for (const auto& c : list->citizenList_) m.shown.push_back(c->id_);
        made_.push_back(m);
        return form;
      });
    }
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    Map::GuidSource() = saved_;
    PeopleServicesFixture::TearDown();
  }

  std::function<void(String&)> saved_;
  int32_t guid_ = 0;
};

TEST_F(DepartureYearTest, TheMonthAndYearEndsSeeOffTheResidentsTheRulesChooseAndTheRetiredAreSaved) {
  LibRandom::SetRandSeed(2026);
  Map::GuidSource() = [this](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid_)); };
  AppData& app = NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  auto& people = *Service<MapServices>::Get();
  const POS houses[] = {POS(8, 16), POS(8, 19)};
  // A household of two grown-ups and two children, and one aged resident.
  struct Who {
    int32_t house, age, lifeLeft;  // lifeLeft: months until its life is full (-1: far from it)
  };
  const Who who[] = {{0, CitizenData::AGE::ADULT, -1},
                     {0, CitizenData::AGE::ADULT, -1},
                     {0, CitizenData::AGE::CHILD, 2},
                     {0, CitizenData::AGE::CHILD, -1},
                     {1, CitizenData::AGE::AGED, 0}};
  for (const POS& at : houses) map.Build(at, 2, kHouseModel, false, 0, 0, false, true);
  std::vector<std::shared_ptr<Citizen>> residents;
  for (size_t k = 0; k < std::size(who); ++k) {
    const POS& at = houses[who[k].house];
    auto house = map.FindBuilding(at.X, at.Y);
    ASSERT_TRUE(house);
    const String id = Map::GetNewCitizenId();
    const int32_t kind = static_cast<int32_t>(k % 2);
    auto c = people.NewCitizen(kind, who[k].age, id, String());
    ASSERT_TRUE(c);
    const int32_t max = Resident::GetLifeMax(*c);
    ASSERT_GT(max, 3) << "an age stage of some months";
    c->life_ = who[k].lifeLeft < 0 ? 0 : max - who[k].lifeLeft;
    map.AddNewCitizen(*house, c);
    map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, kind, id, who[k].age, at, c, nullptr);
    residents.push_back(c);
  }
  const String child = residents[2]->id_, aged = residents[4]->id_;
  const int32_t startYear = app.GetYear();
  TownDriver driver;
  for (int32_t i = 0; app.GetYear() == startYear && i < 2 * kYear; ++i) {
    driver.Pass(true);
    driver.Frame();
  }
  ASSERT_EQ(app.GetYear(), startYear + 1) << "the year ended";
  struct Want {
    std::string name;
    std::vector<String> shown;
    int32_t year, month;
  };
  const int32_t secondMonthEnd = 2;  // made in the month the second month end begins
  const std::vector<Want> want{
      {"SubFormLeaveCitizenEventSub", {child}, startYear, secondMonthEnd},
      {"SubFormLeaveCitizenEventSub", {aged}, startYear + 1, 0},
      {"SubFormCitizenRetireListSub", {aged}, startYear + 1, 0},
  };
  ASSERT_EQ(made_.size(), want.size()) << "one scene at a month end, one scene and the list at the year end";
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made_[i].name, want[i].name);
    EXPECT_EQ(made_[i].shown, want[i].shown);
    EXPECT_EQ(made_[i].year, want[i].year);
    EXPECT_EQ(made_[i].month, want[i].month);
  }
  app.SaveGame(false, true);

  // The saved game, loaded as the game loads it.
  AppData& loaded = FreshState();
  ASSERT_TRUE(loaded.LoadGameOrBackup(0));
  std::vector<String> retired;
  for (const auto& c : loaded.retireCitizenList_)
    if (c) retired.push_back(c->id_);
  EXPECT_EQ(retired, std::vector<String>{aged}) << "the saved retired list";
  EXPECT_EQ(loaded.SaveI(AppData::SAVEI_RETIRE_NUM), 1);
  EXPECT_EQ(loaded.SaveI(AppData::SAVEI_LEAVE_CHILD_NUM), 1);
  for (const auto& c : Map::GetAllCitizenList()) {
    SCOPED_TRACE(c->id_.ToUtf8());
    const bool left = c->id_ == child || c->id_ == aged;
    EXPECT_EQ(c->isLeave_, left) << "only the leavers leave";
  }
  // The list made by the menu from the saved game shows the retiree.
  auto list = std::dynamic_pointer_cast<SubFormCitizenRetireListSub>(ScreenRegistry::Find(
      u"SubFormCitizenRetireListSub")(ScreenRequest{u"SubFormCitizenRetireListSub", {}, String()}));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->citizenList_.size(), 1u);
  EXPECT_EQ(list->citizenList_[0]->id_, aged);
}

}  // namespace departure_year
}  // namespace ardel::game::testing
