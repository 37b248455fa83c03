// The rebuild screen's rules on the town map tests' types: the candidates of
// a house in page order (possible, hints for sale, revealed), a possible
// candidate's conditions revealed for good, the hint bought, the rebuild in
// place keeping the residents and its report, and every refusal when the
// points fall short (the warning, the points-short toast, the points-short
// event, nothing paid), and the details key opening the building's screen.
#include <gtest/gtest.h>

#include "game/data/BuildingData.h"
#include "game/data/EventTables.h"
#include "game/data/Script.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/map/Building.h"
#include "game/map/Rebuilding.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace rebuilding_sub_test {

constexpr int32_t VILLA = 1002, TOWER = 4002;
using T = ChipModelData::TYPE;

class RebuildingSubTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<MapBuilding> house;
  std::vector<bool> reports;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto villa = Listed(VILLA, T::HOUSE, 0, u"別荘");
    villa->size_ = 2;
    auto tower = Listed(TOWER, T::BUILDING_2x2, 1, u"塔");
    tower->size_ = 1;
    Start({villa, tower});
    // Neither type rebuilt to has been found yet: their hints are for sale.
    TypeRecord(VILLA)->isFind_ = false;
    TypeRecord(TOWER)->isFind_ = false;
    map->Build(POS(3, 3), 2, ids::HOUSE, false, 1, 0, false, true);
    house = map->FindBuilding(3, 3);
    ASSERT_NE(house, nullptr);
    for (const char16_t* id : {u"a", u"b"}) {
      auto c = std::make_shared<Citizen>();
      c->id_ = id;
      map->AddNewCitizen(*house, c);
    }
    Points({100, 100, 100, 100});
    AppData::GetInstance().rebuildingList_.clear();
    Toast::Clear();
  }
  static void Points(std::vector<int32_t> values) {
    auto& list = AppData::GetInstance().pointList_;
    list.clear();
    for (int32_t v : values) {
      auto p = std::make_shared<Point>();
      p->value_ = v;
      list.push_back(p);
    }
  }
  static std::vector<int32_t> PointsNow() {
    std::vector<int32_t> out;
    for (const auto& p : AppData::GetInstance().pointList_) out.push_back(p->value_);
    return out;
  }
  // A recipe from the house; possible now unless it waits `period` periods.
  static std::shared_ptr<Rebuilding> Recipe(int32_t number, int32_t after, std::vector<int32_t> cost, int32_t period,
                                            int32_t hintRank = -1) {
    auto d = std::make_shared<RebuildingData>();
    d->number_ = number;
    d->beforeModelId_ = ids::HOUSE;
    d->afterModelId_ = after;
    d->cost_ = Array<int32_t>(static_cast<int32_t>(cost.size()));
    for (size_t i = 0; i < cost.size(); ++i) d->cost_[static_cast<int32_t>(i)] = cost[i];
    d->hintCost_ = Array<int32_t>{5, 5, 5, 5};
    d->cond_ = Array<int32_t>{0, 0, 0, 0, 0};
    d->period_ = period;
    d->hintTownRank_ = hintRank;
    auto r = std::make_shared<Rebuilding>();
    r->data_ = d;
    AppData::GetInstance().rebuildingList_.push_back(r);
    return r;
  }
  std::shared_ptr<SubFormRebuildingSub> Screen(bool includeHint = false) {
    return Open<SubFormRebuildingSub>(*map, house, includeHint, [this](bool change) { reports.push_back(change); });
  }
};

TEST_F(RebuildingSubTest, PossibleFirstThenHintsForSaleAndThePossibleOneStaysRevealed) {
  auto hintA = Recipe(1, VILLA, {1, 1, 1, 1}, 999, 0);
  auto possible = Recipe(2, VILLA, {1, 0, 0, 0}, 0);
  auto hintB = Recipe(3, TOWER, {1, 1, 1, 1}, 999, 0);
  auto unlisted = Recipe(4, VILLA, {1, 1, 1, 1}, 999, -1);
  auto s = Screen();
  ASSERT_EQ(s->rebuildingList_.size(), 3u);
  EXPECT_EQ(s->rebuildingList_[0], possible);
  EXPECT_EQ(s->rebuildingList_[1], hintA);
  EXPECT_EQ(s->rebuildingList_[2], hintB);
  EXPECT_TRUE(possible->isPossibleViewCond_);
  EXPECT_FALSE(hintA->isPossibleViewCond_);
  // The pages: the rebuild button, then the hint cover and its price.
  struct Case {
    int32_t page;
    bool rebuild, hint;
    std::vector<int32_t> costs;
  } cases[] = {{0, true, false, {1, 0, 0, 0}}, {1, false, true, {5, 5, 5, 5}}, {2, false, true, {5, 5, 5, 5}}};
  for (const auto& c : cases) {
    s->pageNum_ = c.page;
    s->UpdatePage();
    EXPECT_EQ(s->viewRebuildBtn_, c.rebuild) << c.page;
    EXPECT_EQ(s->viewHintBtn_, c.hint) << c.page;
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(s->rebuildingCostList_[i], c.costs[static_cast<size_t>(i)]) << c.page;
  }
  // A revealed candidate joins only with the hints (command pop-up).
  unlisted->isPossibleViewCond_ = true;
  EXPECT_EQ(Screen(false)->rebuildingList_.size(), 3u);
  auto withHints = Screen(true);
  ASSERT_EQ(withHints->rebuildingList_.size(), 4u);
  EXPECT_EQ(withHints->rebuildingList_[3], unlisted);
  withHints->pageNum_ = 3;
  withHints->UpdatePage();
  EXPECT_FALSE(withHints->viewRebuildBtn_);
  EXPECT_FALSE(withHints->viewHintBtn_);
  EXPECT_FALSE(withHints->viewRebuildingCost_);
}

TEST_F(RebuildingSubTest, EveryCurrencyShortOnlyWarnsWithThePointsShortToast) {
  Recipe(1, VILLA, {200, 200, 200, 200}, 0);
  auto s = Screen();
  ASSERT_TRUE(s->viewRebuildBtn_);
  // The button is dim and takes no touch; its digits are red.
  EXPECT_FALSE(s->rebuildBtnValid_);
  EXPECT_EQ(s->rebuildBtnBright_, 128);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(s->rebuildingCostImgIdList_[i], 12);
  Frame(*s);
  for (const auto& a : KeyAreas()) EXPECT_NE(a->value & 0xFFFF, 1) << "the rebuild button took a touch area";
  // A press that arrives all the same changes nothing but raises the
  // points-short event (here one that adds 100 to the money).
  {
    auto d = std::make_shared<EventData>();
    d->id_ = Point::EVENT_POINT_SHORT;
    d->name_ = String(u"points short");
    d->termScript = Array<Array<int32_t>>::FromVector({});
    d->execScript = Array<Array<int32_t>>::FromVector({Array<int32_t>::FromVector({Script::Type::Money, 100})});
    auto e = std::make_shared<Event>();
    e->Init(d);
    AppData::GetInstance().eventList_ = {e};
    AppData::GetInstance().delayEvents_.clear();
  }
  AppData::GetInstance().SetMoney(0);
  const auto before = PointsNow();
  sound->se.clear();
  s->OnClick(SubFormRebuilding::KEY_REBUILD);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 100);
  EXPECT_EQ(AppData::GetInstance().eventList_[0]->execNum_, 1);
  EXPECT_EQ(PointsNow(), before);
  EXPECT_EQ(sound->se, std::vector<int32_t>{AppData::SeWarn});
  EXPECT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(house->modelData_->id_, ids::HOUSE);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(Closing(*s));
}

TEST_F(RebuildingSubTest, ARebuildInPlaceChangesTheModelKeepsTheResidentsPaysAndReports) {
  Recipe(1, VILLA, {10, 0, 0, 3}, 0);
  const auto flip = map->GetChip(3, 3).flip_;
  auto s = Screen();
  ASSERT_TRUE(s->rebuildBtnValid_);
  Frame(*s);
  sound->se.clear();
  s->OnClick(SubFormRebuilding::KEY_REBUILD);
  auto rebuilt = map->FindBuilding(3, 3);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->modelData_->id_, VILLA);
  ASSERT_EQ(rebuilt->citizenList_.size(), 2u);
  EXPECT_EQ(rebuilt->citizenList_[0]->id_, String(u"a"));
  EXPECT_EQ(map->GetChip(3, 3).flip_, flip);
  EXPECT_EQ(PointsNow(), (std::vector<int32_t>{90, 100, 100, 97}));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(sound->Count(49), 1);
  EXPECT_TRUE(Closing(*s));
}

TEST_F(RebuildingSubTest, BuyingAHintRevealsItPaysAndStaysOnThePage) {
  auto r = Recipe(1, TOWER, {1, 1, 1, 1}, 999, 0);
  auto s = Screen();
  ASSERT_TRUE(s->viewHintBtn_);
  s->OnClick(SubFormRebuilding::KEY_HINT);
  EXPECT_TRUE(r->isPossibleViewCond_);
  EXPECT_EQ(PointsNow(), (std::vector<int32_t>{95, 95, 95, 95}));
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_EQ(sound->Count(49), 1);
  // Still not possible: no button and no cost row.
  EXPECT_FALSE(s->viewHintBtn_);
  EXPECT_FALSE(s->viewRebuildBtn_);
  EXPECT_FALSE(Closing(*s));
  // A hint for a type already found costs nothing.
  auto found = Recipe(2, VILLA, {1, 1, 1, 1}, 999, 0);
  TypeRecord(VILLA)->isFind_ = true;
  auto again = Screen();
  ASSERT_EQ(again->rebuildingList_.size(), 2u);
  EXPECT_EQ(again->rebuildingList_[0], found);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(again->rebuildingCostList_[i], 0);
}

TEST_F(RebuildingSubTest, TheDetailsKeyOpensTheBuildingsOwnScreenAndReportsAChange) {
  Recipe(1, VILLA, {1, 0, 0, 0}, 0);
  std::vector<ScreenRequest> made;
  ScreenRegistry::Register(u"SubFormHouseSub", [&made](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    made.push_back(r);
    return SubForm::Create<RecordingScreen>();
  });
  struct Case {
    const char* what;
    bool modelForm;
    size_t opened;
  } cases[] = {{"the building form", false, 1}, {"the model form has no details key", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    made.clear();
    reports.clear();
    auto s = c.modelForm
                 ? Open<SubFormRebuildingSub>(*map, TypeRecord(ids::HOUSE), AppData::GetInstance().rebuildingList_,
                                              [this](bool change) { reports.push_back(change); })
                 : Screen();
    sound->se.clear();
    host->shownLabels[0] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::DETAILS);
    Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT1);
    ASSERT_EQ(made.size(), c.opened);
    if (c.opened == 0) {
      EXPECT_TRUE(reports.empty());
      EXPECT_FALSE(Closing(*s));
      continue;
    }
    EXPECT_EQ(made[0].args, (std::vector<int64_t>{3, 3, 0}));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(sound->Count(8), 1);
    EXPECT_TRUE(Closing(*s));
  }
  ScreenRegistry::Register(u"SubFormHouseSub", {});
}

// Left and right turn the candidates, wrapping, as the page arrows do: a
// keyboard player has no other way to the later ones.
TEST_F(RebuildingSubTest, LeftAndRightTurnTheCandidatesWrapping) {
  Recipe(1, VILLA, {1, 0, 0, 0}, 0);
  Recipe(2, TOWER, {1, 1, 1, 1}, 999, 0);
  Recipe(3, VILLA, {2, 0, 0, 0}, 0);
  auto s = Screen();
  ExpectArrowsTurnThePages(*s, {{KeyID::RIGHT, {"建替え 2 / 3", "別荘"}},
                                {KeyID::RIGHT, {"建替え 3 / 3", "塔", "ヒントを購入"}},
                                {KeyID::RIGHT, {"建替え 1 / 3", "別荘"}},
                                {KeyID::LEFT, {"建替え 3 / 3", "塔"}},
                                {KeyID::LEFT, {"建替え 2 / 3", "別荘"}}});
}

}  // namespace rebuilding_sub_test
