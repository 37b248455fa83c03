// The house screen on the town map tests' types: the arrangements by the
// number of residents (one, three, four; the vacancies as "空き"), a baby in
// a top slot, one house in the page list, the pages wrapping, a resident's
// screen asked for by the list (the profile, or the request list), the
// house's command pop-up on the left soft key, and the maker that a tap on
// an occupied house runs.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace house_test {

using House = SubFormHouseSub;

// The house screen noting the cells its row elements are drawn in.
class SeenHouse : public House {
 public:
  using House::House;
  std::vector<std::pair<int32_t, int32_t>> cells;  // uid, row
  int32_t CellsOf(int32_t uid) const {
    int32_t n = 0;
    for (const auto& c : cells) n += c.first == uid ? 1 : 0;
    return n;
  }

 protected:
  void OnDrawElement(Graphics& g, ElementState& e) override {
    House::OnDrawElement(g, e);
    if (CurrentRow() >= 0) cells.emplace_back(e.def->uid, CurrentRow());
  }
};

class HouseTest : public ConstructionRulesTest {
 protected:
  std::vector<std::shared_ptr<MapBuilding>> houses;
  int32_t made = 0;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    GameForm::current_ = town->town.get();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  // A resident named "家 <n>" at `age`.
  std::shared_ptr<Citizen> Resident(int32_t age) {
    auto c = std::make_shared<Citizen>();
    ++made;
    c->id_ = String::FromUtf8("resident-" + std::to_string(made));
    c->familyName_ = u"家";
    c->lastName_ = String::FromUtf8(std::to_string(made));
    c->age_ = age;
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 10 * (k + 1);
    }
    return c;
  }
  // Houses with these numbers of residents (babies where `babyAt` says).
  void Houses(std::initializer_list<int32_t> residents, int32_t babyAt = -1) {
    int32_t at = 0;
    for (int32_t n : residents) {
      const POS p = At(at++);
      map->Build(p, 2, ids::HOUSE, false, 1, 0, false, true);
      auto h = map->FindBuilding(p.X, p.Y);
      for (int32_t i = 0; i < n; ++i)
        h->AddCitizen(Resident(i == babyAt ? CitizenData::AGE::BABY : CitizenData::AGE::ADULT));
      houses.push_back(h);
    }
  }
  std::shared_ptr<House> OpenOn(size_t index) {
    auto s = Open<House>(map, House::OccupiedHouses(), houses[index]);
    Frame(*s);
    return s;
  }
  bool Drawn(LayoutScreen& s, int32_t uid) { return s.Elem(uid).shownThisFrame; }
  // The base cell of the i-th house built.
  static POS At(int32_t i) { return POS(2 + 3 * (i % 3), 3 + 4 * (i / 3)); }
};

// The pages run over the occupied houses of every map of the town, maps
// in order, starting on the tapped one.
TEST_F(HouseTest, ThePagesRunOverTheOccupiedHousesOfEveryMap) {
  Houses({1, 0, 2});
  auto second = StartMap(Layout(10, 10));
  second->Build(POS(2, 3), 2, ids::HOUSE, false, 1, 0, false, true);
  auto far = second->FindBuilding(2, 3);
  ASSERT_NE(far, nullptr);
  far->AddCitizen(Resident(CitizenData::AGE::ADULT));
  const auto pages = House::OccupiedHouses();
  EXPECT_EQ(pages, (std::vector<std::shared_ptr<MapBuilding>>{houses[0], houses[2], far}))
      << "the empty house left out, the second map's house last";
  auto s = Open<House>(map, pages, far);
  Frame(*s);
  EXPECT_EQ(s->maxPage_, 3);
  EXPECT_EQ(s->pageNum_, 2);
  Frame(*s, Mask(KeyID::RIGHT));
  Frame(*s);
  EXPECT_EQ(s->pageNum_, 0) << "round to the first map's first house";
}

TEST_F(HouseTest, TheArrangementFollowsTheNumberOfResidents) {
  struct Case {
    int32_t residents;
    bool alone;
    int32_t topSlots, rows;
    bool bar;
  };
  for (const Case& c : {Case{1, true, 0, 1, false}, Case{2, false, 2, 3, false}, Case{3, false, 3, 3, false},
                        Case{4, false, 3, 4, true}}) {
    SCOPED_TRACE(c.residents);
    houses.clear();
    map = StartMap(Layout(10, 10));
    town->town->map_ = map;
    Houses({c.residents});
    auto s = Open<SeenHouse>(map, House::OccupiedHouses(), houses[0]);
    Frame(*s);
    s->cells.clear();
    Frame(*s);
    EXPECT_EQ(s->isLivingAlone_, c.alone);
    EXPECT_EQ(s->citizenNameList_.Length(), c.residents);
    EXPECT_EQ(s->citizenNameList_[0].ToUtf8(), std::string("家 ") + std::to_string(made - c.residents + 1));
    // The list of the arrangement is drawn, the other is not.
    EXPECT_EQ(Drawn(*s, House::UID_LIST), !c.alone);
    EXPECT_EQ(Drawn(*s, House::UID_ALONE_LIST), c.alone);
    // The top slots: a figure box for each of the first three, none alone.
    int32_t boxes = 0;
    for (int32_t i = 0; i < 3; ++i) boxes += Drawn(*s, 40 + i) ? 1 : 0;
    EXPECT_EQ(boxes, c.topSlots);
    // The one-resident panel with its labelled parameters.
    EXPECT_EQ(Drawn(*s, 120), c.alone);
    EXPECT_EQ(Drawn(*s, 141), c.alone) << "the one resident's figure";
    // Rows walked: at least the rows shown; past the residents, vacancies.
    auto* list = s->ListOf(c.alone ? 1 : 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rows, c.residents);
    EXPECT_EQ(s->List(c.alone ? 1 : 0)->IsDrawScrollBar(), c.bar);
    // Names in the residents' rows, "空き" in the rows past them.
    EXPECT_EQ(s->CellsOf(c.alone ? 101 : 81), std::min(c.residents, 3)) << "the rows seen";
    EXPECT_EQ(s->CellsOf(91), c.alone ? 0 : std::max(0, 3 - c.residents));
    EXPECT_EQ(s->CellsOf(110), c.alone ? 1 : 0) << "\"詳細\" in the one resident's row";
    s->Final(true);
  }
}

TEST_F(HouseTest, ABabyInATopSlotShowsTheBabysFigureAndItsParameterColumn) {
  Houses({3}, 1);
  auto s = OpenOn(0);
  EXPECT_FALSE(s->isBabyList_[0]);
  EXPECT_TRUE(s->isBabyList_[1]);
  EXPECT_FALSE(s->isBabyList_[2]);
  EXPECT_TRUE(Drawn(*s, 440)) << "slot 0 stands";
  EXPECT_FALSE(Drawn(*s, 441)) << "slot 1 is a baby: no standing figure";
  EXPECT_TRUE(Drawn(*s, 444)) << "the baby's figure";
  EXPECT_TRUE(Drawn(*s, 31)) << "its parameter column as for anyone";
  EXPECT_EQ(s->citizenParam3List_[1], 30);
}

TEST_F(HouseTest, PagesWrapAndOneHouseHasNoArrows) {
  struct Case {
    std::vector<int32_t> residents;
    size_t first;
    std::vector<std::pair<KeyID, int32_t>> steps;
    const char* title;
  };
  const std::vector<Case> cases = {
      {{1}, 0, {{KeyID::LEFT, 0}, {KeyID::RIGHT, 0}}, "住宅 1 / 1"},
      {{1, 0, 2, 3}, 1, {{KeyID::RIGHT, 2}, {KeyID::RIGHT, 0}, {KeyID::LEFT, 2}}, "住宅 2 / 3"},
  };
  for (const Case& c : cases) {
    houses.clear();
    // The town of this case alone (the pages run over every map).
    AppData::GetInstance().mapList_.clear();
    map = StartMap(Layout(10, 10));
    town->town->map_ = map;
    int32_t at = 0;
    for (int32_t n : c.residents) {
      const POS p = At(at++);
      map->Build(p, 2, ids::HOUSE, false, 1, 0, false, true);
      auto h = map->FindBuilding(p.X, p.Y);
      for (int32_t i = 0; i < n; ++i) h->AddCitizen(Resident(CitizenData::AGE::ADULT));
      if (n > 0) houses.push_back(h);
    }
    auto s = OpenOn(c.first);
    EXPECT_EQ(s->Title().ToUtf8(), c.title) << "the empty house is not among the pages";
    EXPECT_EQ(s->maxPage_, static_cast<int32_t>(houses.size()));
    for (const auto& [key, page] : c.steps) {
      Frame(*s, Mask(key));
      Frame(*s);
      EXPECT_EQ(s->pageNum_, page);
      EXPECT_EQ(s->livingNum_, static_cast<int32_t>(houses[static_cast<size_t>(page)]->citizenList_.size()));
    }
    s->Final(true);
  }
}

TEST_F(HouseTest, ChoosingAResidentAsksForTheProfileOrTheRequestListAndTheHouseStays) {
  Houses({3});
  std::vector<ScreenRequest> asked;
  for (const char16_t* name : {u"SubFormCitizenInfoSub", u"SubFormCitizenRequestListSub"})
    ScreenRegistry::Register(name, [&asked](const ScreenRequest& r) -> ScreenRegistry::FormRef {
      asked.push_back(r);
      return nullptr;
    });
  auto s = OpenOn(0);
  EXPECT_FALSE(s->OnSelectedScrollList(1)) << "the house screen stays open";
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].name.ToUtf8(), "SubFormCitizenInfoSub");
  EXPECT_EQ(asked[0].text.ToUtf8().rfind(houses[0]->citizenList_[1]->id_.ToUtf8(), 0), 0u) << "the chosen first";
  EXPECT_EQ(sound->se, std::vector<int32_t>{8}) << "the opening sound";
  // A resident with a request: the request list.
  s->hasRequestList_[2] = true;
  EXPECT_FALSE(s->OnSelectedScrollList(2));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].name.ToUtf8(), "SubFormCitizenRequestListSub");
  EXPECT_FALSE(Closing(*s));
}

TEST_F(HouseTest, TheLeftSoftKeyOpensTheHousesCommandPopUp) {
  Houses({2});
  auto s = OpenOn(0);
  const size_t before = common->pushed.size();
  s->OnTouch(KeyID::SOFT1);
  ASSERT_EQ(common->pushed.size(), before + 1);
  auto popUp = std::dynamic_pointer_cast<SubFormCommandSub>(common->pushed.back());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->building_, houses[0]);
  EXPECT_EQ(s->commandSub_, popUp);
}

TEST_F(HouseTest, ATapOnAnOccupiedHouseMakesTheScreenAndAnEmptyOneDoesNot) {
  RegisterFacilityScreens();
  Houses({2, 0});
  const auto maker = ScreenRegistry::Find(u"SubFormHouseSub");
  ASSERT_TRUE(maker);
  auto made = maker(ScreenRequest{u"SubFormHouseSub", {At(0).X, At(0).Y, -1}, String()});
  auto house = std::dynamic_pointer_cast<House>(made);
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->maxPage_, 1);
  EXPECT_EQ(house->livingNum_, 2);
  EXPECT_EQ(maker(ScreenRequest{u"SubFormHouseSub", {At(1).X, At(1).Y, -1}, String()}), nullptr);
}

}  // namespace house_test
