// The build menu's rules: the lineup order, the special entries and their
// gates, the row fields by build type, the tab badges, the info strip and
// its toggle, the name search, and each decision handed to the town screen
// (the land-height choice and the road chooser pushed above the menu first).
#include <gtest/gtest.h>

#include <string>

#include "game/data/Define.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace build_menu_test {

using T = ChipModelData::TYPE;
// Ids the tests register through Listed and look up again with TypeRecord. The two small ones are
// used with T::ROAD, the rest with BUILDING_1x1.
constexpr int32_t CAFE = 3100, BAKERY = 3101, FLORIST = 3102, INN = 3103, STATION = 3104, ROAD2 = 1, ROAD3 = 5;

class BuildMenuRulesTest : public ConstructionRulesTest {
 protected:
  // The strip mode lives in a static, so it outlasts each menu. The toggle test leaves it on its
  // third mode, and without this reset a test run afterwards would open on that strip instead of
  // the first.
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    SubFormChipModelListSub::chipModelListBottomIndex_ = 0;
  }
  // Five one-cell shops for the tests that need ordinary rows. The third argument of Listed is the
  // tab: the florist goes to tab 1, the station to tab 3, the others to tab 0. The inn alone is a
  // stocked type, so its row depends on haveNum_ rather than on a price.
  void StartShops() {
    auto inn = Listed(INN, T::BUILDING_1x1, 0, u"宿屋");
    inn->isStocked_ = true;
    Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ"), Listed(BAKERY, T::BUILDING_1x1, 0, u"パン屋"),
           Listed(FLORIST, T::BUILDING_1x1, 1, u"花屋"), inn, Listed(STATION, T::BUILDING_1x1, 3, u"駅")});
  }
  static std::vector<std::string> Names(const SubFormChipModelListSub& s) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < s.chipModelNameList_.Length(); ++i) out.push_back(s.chipModelNameList_[i].ToUtf8());
    return out;
  }
  // Finds a row by its shown name, because special entries and the lineup order shift the indices
  // away from the order given to Start. Returns the first match, or -1 when no row has that name.
  static int32_t Row(const SubFormChipModelListSub& s, const char* name) {
    for (int32_t i = 0; i < s.chipModelNameList_.Length(); ++i)
      if (s.chipModelNameList_[i].ToUtf8() == name) return i;
    return -1;
  }
};

// The names come out as f, d, c, b, a, e. f and d are both new, yet f passes d although it is
// later in the list, because it also has stock. c follows with stock alone, then b, which may be
// bought. a and e are equal in every respect and keep their list order.
TEST_F(BuildMenuRulesTest, TheLineupPutsNewThenStockedThenBuyableTypesFirstAndKeepsTheListOrderOtherwise) {
  // name, new, stock, may be bought (stocked types only; others are always bought)
  struct Case {
    const char16_t* name;
    bool isNew;
    int32_t stock;
    bool buyable;
  };
  const Case cases[] = {{u"a", false, 0, false}, {u"b", false, 0, true},  {u"c", false, 2, false},
                        {u"d", true, 0, false},  {u"e", false, 0, false}, {u"f", true, 3, false}};
  std::vector<std::shared_ptr<ChipModelData>> types;
  for (int32_t i = 0; i < 6; ++i) {
    auto d = Listed(3200 + i, T::BUILDING_1x1, 0, cases[i].name);
    // Makes the buyable flag count. A type that is not stocked is always bought, so without this a
    // and e would rank level with b.
    d->isStocked_ = true;
    types.push_back(d);
  }
  Start(types);
  // The flags go onto the records after Start has made them and before the menu opens, since the
  // menu takes its row order from them.
  for (int32_t i = 0; i < 6; ++i) {
    auto m = TypeRecord(3200 + i);
    m->isNew_ = cases[i].isNew;
    m->haveNum_ = cases[i].stock;
    m->isPossibleBuildCost_ = cases[i].buyable;
  }
  auto s = Open<SubFormChipModelListSub>();
  EXPECT_EQ(Names(*s), (std::vector<std::string>{"f", "d", "c", "b", "a", "e"}));
}

// The unlock values open an entry at 1; in the third case destroy is 2 and its entry is gone,
// leaving replace, slope and analytics. The remaining entries close up without changing their
// relative order.
TEST_F(BuildMenuRulesTest, TheSpecialEntriesHeadTheFirstTabInTheirOrderEachWhileItsGateHolds) {
  struct Case {
    int32_t destroy, replace, layer, analytics;
    bool road, slope;
    std::vector<std::string> head;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 0, false, false, {}},
      {1, 1, 1, 1, true, true, {"撤去", "配置換え", "土地の高さ", "道", "坂", "分布図"}},
      {2, 1, 0, 1, false, true, {"配置換え", "坂", "分布図"}},
      {0, 0, 1, 0, true, false, {"土地の高さ", "道"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto road = Listed(ROAD3, T::ROAD, 0, u"石畳");
    road->shape_ = ChipModelData::SHAPE::PLANE;
    Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ"), road});
    TypeRecord(ROAD3)->isFind_ = c.road;
    TypeRecord(ids::SLOPE)->isFind_ = c.slope;
    // Held true in every case, so isFind_ is the slope flag that varies with the expected result.
    TypeRecord(ids::SLOPE)->data_->isOnLineup_ = true;
    AppData& app = AppData::GetInstance();
    // Every gate is written on each pass, closed ones included, so no case depends on what the one
    // before it saved.
    app.SetSaveI(AppData::SAVEI_UNLOCK_DESTROY, c.destroy);
    app.SetSaveI(AppData::SAVEI_UNLOCK_REPLACE, c.replace);
    app.SetSaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER, c.layer);
    app.SetSaveI(AppData::SAVEI_UNLOCK_ANALYTICS, c.analytics);
    auto s = Open<SubFormChipModelListSub>();
    std::vector<std::string> want = c.head;
    want.push_back("カフェ");  // roads and slopes never appear as building rows
    EXPECT_EQ(Names(*s), want) << c.destroy << c.replace << c.layer << c.analytics << c.road << c.slope;
  }
}

TEST_F(BuildMenuRulesTest, RowsShowStockPriceOrDarknessByBuildTypeAndTheTabsCountTheirNewEntries) {
  StartShops();
  auto cafe = TypeRecord(CAFE), inn = TypeRecord(INN), florist = TypeRecord(FLORIST);
  cafe->buildCount_ = 0;
  inn->haveNum_ = 4;
  florist->isNew_ = true;
  TypeRecord(BAKERY)->data_->isUnlimited_ = true;
  auto s = Open<SubFormChipModelListSub>();
  // name, stock shown, stock, price shown, price, unlimited, possible
  struct Want {
    const char* name;
    bool viewStock;
    int32_t stock;
    bool viewCost;
    int32_t cost;
    bool unlimited, possible;
  };
  // The inn leads because it has stock. The price is filled in even where it is hidden, so cost is
  // 100 on each row and the view flag alone tells whether it shows.
  const Want first[] = {{"宿屋", true, 4, false, 100, false, true},
                        {"カフェ", false, 0, true, 100, false, true},
                        {"パン屋", false, 0, false, 100, true, true}};
  for (const Want& w : first) {
    const int32_t r = Row(*s, w.name);
    ASSERT_GE(r, 0) << w.name;
    EXPECT_EQ(s->viewHaveNumList_[r], w.viewStock) << w.name;
    EXPECT_EQ(s->haveNumList_[r], w.stock) << w.name;
    EXPECT_EQ(s->viewChipModelBuildCostList_[r], w.viewCost) << w.name;
    EXPECT_EQ(s->chipModelBuildCostList_[r], w.cost) << w.name;
    EXPECT_EQ(s->isUnlimitedList_[r], w.unlimited) << w.name;
    EXPECT_EQ(s->isPossibleList_[r], w.possible) << w.name;
  }
  // The florist is the one new type and sits on tab 1, which gives 0, 1, 0, 0. A tab with a count
  // of zero hides its badge.
  EXPECT_EQ(std::vector<int32_t>({s->tabNum_[0], s->tabNum_[1], s->tabNum_[2], s->tabNum_[3]}),
            std::vector<int32_t>({0, 1, 0, 0}));
  EXPECT_TRUE(s->viewTabNum_[1]);
  EXPECT_FALSE(s->viewTabNum_[0]);
  // The stock used up and the type not for sale: darkened (switching tabs
  // refreshes the rows).
  inn->haveNum_ = 0;
  s->SwitchTab(0);
  // Looked up again after the refresh, since losing its stock also costs the inn its place at the
  // head of the list.
  const int32_t r = Row(*s, "宿屋");
  EXPECT_FALSE(s->isPossibleList_[r]);
  EXPECT_FALSE(s->viewHaveNumList_[r]);
  // Deciding it leaves the town as it was and the menu open.
  town->town->state_ = GameForm::STATE_MAIN;
  // An accepted decision returns false as well, so the refusal shows in the unchanged state and in
  // madeCurrent staying empty.
  EXPECT_FALSE(s->OnSelectedScrollList(r));
  EXPECT_EQ(town->town->state_, GameForm::STATE_MAIN);
  EXPECT_TRUE(town->madeCurrent.empty());
  // The other tabs list their own types.
  s->OnSelectedTab0(3);
  EXPECT_EQ(Names(*s), std::vector<std::string>{"駅"});
  EXPECT_TRUE(s->isSelectTabList_[3]);
}

// Three road types are new, but they share one menu entry. The tab therefore counts 1, while the
// entry's kind number is 2.
TEST_F(BuildMenuRulesTest, TheRoadEntryCountsItsKindsAndOneNewBadgeHoweverManyRoadTypesAreNew) {
  auto a = Listed(ROAD2, T::ROAD, 0, u"道A"), b = Listed(ROAD3, T::ROAD, 0, u"道B");
  auto c = Listed(6, T::ROAD, 0, u"道C");
  c->isOnLineup_ = false;
  Start({a, b, c, Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  TypeRecord(ROAD2)->isNew_ = TypeRecord(ROAD3)->isNew_ = TypeRecord(6)->isNew_ = true;
  auto s = Open<SubFormChipModelListSub>();
  const int32_t r = Row(*s, "道");
  ASSERT_EQ(r, 0);
  EXPECT_TRUE(s->isNewList_[r]);
  EXPECT_TRUE(s->viewKindNumList_[r]);
  EXPECT_EQ(s->kindNum_[r], 2);  // the type off the lineup does not count
  EXPECT_EQ(s->tabNum_[0], 1);
  // The chooser lists every found road type, on the lineup or not.
  s->OnSelectedScrollList(r);
  ASSERT_EQ(common->pushed.size(), 1u);
  auto chooser = std::dynamic_pointer_cast<SubFormBuildingRoadSub>(common->pushed[0]);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->chipModelList_.size(), 3u);
  EXPECT_TRUE(town->madeCurrent.empty());  // the menu stays open below the chooser
  // Its choice puts the town into the build state with that type.
  chooser->callback_(TypeRecord(ROAD3));
  EXPECT_EQ(town->town->state_, GameForm::STATE_BUILD);
  // Compares pointers: the town must hold the shared record itself, not an equal copy.
  EXPECT_EQ(town->town->buildModel_, TypeRecord(ROAD3));
  ASSERT_EQ(town->madeCurrent.size(), 1u);
  EXPECT_EQ(town->madeCurrent[0], town->town);
}

TEST_F(BuildMenuRulesTest, DecisionsPutTheTownIntoTheirStateAndMakeItTheTopForm) {
  struct Case {
    const char* entry;
    int32_t state;
  };
  const Case cases[] = {{"撤去", GameForm::STATE_DESTROY},
                        {"配置換え", GameForm::STATE_REPLACE},
                        {"分布図", GameForm::STATE_ANALYTICS},
                        {"カフェ", GameForm::STATE_BUILD}};
  for (const Case& c : cases) {
    StartShops();
    AppData& app = AppData::GetInstance();
    app.SetSaveI(AppData::SAVEI_UNLOCK_DESTROY, 1);
    app.SetSaveI(AppData::SAVEI_UNLOCK_REPLACE, 1);
    app.SetSaveI(AppData::SAVEI_UNLOCK_ANALYTICS, 1);
    // Cleared on each pass so that the count of one below belongs to this decision alone.
    town->madeCurrent.clear();
    auto s = Open<SubFormChipModelListSub>();
    // Set after the menu has opened, so the state checked below can come only from the decision
    // and not from the previous pass.
    town->town->state_ = GameForm::STATE_MAIN;
    EXPECT_FALSE(s->OnSelectedScrollList(Row(*s, c.entry))) << c.entry;
    EXPECT_EQ(town->town->state_, c.state) << c.entry;
    EXPECT_EQ(app.SaveI(AppData::SAVEI_GAME_STATE), c.state) << c.entry;
    ASSERT_EQ(town->madeCurrent.size(), 1u) << c.entry;
  }
  // Relies on the cafe being the last case, as it is the one that chooses a type to build.
  EXPECT_EQ(town->town->buildModel_, TypeRecord(CAFE));
}

TEST_F(BuildMenuRulesTest, TheLandHeightChoiceIsPushedAboveTheMenuAndItsModeReachesTheTown) {
  StartShops();
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER, 1);
  auto s = Open<SubFormChipModelListSub>();
  s->OnSelectedScrollList(Row(*s, "土地の高さ"));
  ASSERT_EQ(common->pushed.size(), 1u);
  auto choice = std::dynamic_pointer_cast<SubFormChangeLayerSelectSub>(common->pushed[0]);
  ASSERT_NE(choice, nullptr);
  // Pushing the choice does not yet bring the town to the top; that happens when the choice
  // reports its mode through callback_.
  EXPECT_TRUE(town->madeCurrent.empty());
  choice->callback_(GameForm::CHANGE_LAYER_MODE::DOWN);
  EXPECT_EQ(town->town->state_, GameForm::STATE_CHANGE_LAYER);
  EXPECT_EQ(town->town->changeLayerMode_, GameForm::CHANGE_LAYER_MODE::DOWN);
  EXPECT_EQ(town->madeCurrent.size(), 1u);
}

TEST_F(BuildMenuRulesTest, ATypesAdviceShowsOverTheTownOnItsFirstChoiceOnlyAndMinusOneShowsNone) {
  StartShops();
  TypeRecord(CAFE)->data_->advice_ = u"カフェは道のそばに";
  auto s = Open<SubFormChipModelListSub>();
  s->OnSelectedScrollList(Row(*s, "カフェ"));
  s->OnSelectedScrollList(Row(*s, "カフェ"));
  ASSERT_EQ(town->talks.size(), 1u);
  EXPECT_EQ(town->talks[0].ToUtf8(), "カフェは道のそばに");
  s->OnSelectedScrollList(Row(*s, "パン屋"));
  EXPECT_EQ(town->talks.size(), 1u);
  // The flag is set even though no talk was shown, so it records that the type was chosen, not
  // that advice appeared.
  EXPECT_TRUE(TypeRecord(BAKERY)->isExecuteAdvice_);
}

// Four clicks lead through the modes and back to the first, which the fifth table entry checks.
// Two more stop on the land-price strip, and the second menu must open there.
TEST_F(BuildMenuRulesTest, TheToggleCyclesTheStripModesAndTheNextOpeningStartsOnTheLastOne) {
  StartShops();
  TypeRecord(CAFE)->buildCount_ = 0;
  auto s = Open<SubFormChipModelListSub>();
  // The strip describes the selected row, so the cafe is selected before its texts are read.
  s->List()->SetSelectedId(Row(*s, "カフェ"));
  // mode label, strip box drawn, its text element
  struct Want {
    const char* label;
    int32_t box;
  };
  const Want modes[] = {{"説明", 100}, {"ランク", 149}, {"地価", 205}, {"影響", 212}, {"説明", 100}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s->toggleBtnText_.ToUtf8(), modes[i].label) << i;
    Frame(*s);
    DrawList(*s);
    const auto shown = Shown(*s);
    // Checks all four boxes each time, so a strip left over from the previous mode fails too.
    for (int32_t box : {100, 149, 205, 212}) EXPECT_EQ(Has(shown, box), box == modes[i].box) << i << " " << box;
    if (i < 4) s->OnClick(SubFormEx::KeyID::_6);
  }
  EXPECT_EQ(s->chipModelIntro_.ToUtf8(), "intro カフェ");
  s->OnClick(SubFormEx::KeyID::_6);
  s->OnClick(SubFormEx::KeyID::_6);
  Frame(*s);
  EXPECT_EQ(s->bottom3Text_.ToUtf8(), "地価 0万 / 人気 0 / 維持費 0万");
  // The open menu picks this up on its next frame. The land price and popularity gain the
  // open-ended mark, the upkeep does not.
  TypeRecord(CAFE)->data_->isAreaBonusReceive_ = true;
  Frame(*s);
  EXPECT_EQ(s->bottom3Text_.ToUtf8(), "地価 0万～ / 人気 0～ / 維持費 0万");
  auto again = Open<SubFormChipModelListSub>();
  EXPECT_EQ(again->toggleBtnText_.ToUtf8(), "地価");
}

TEST_F(BuildMenuRulesTest, TheNameSearchIgnoresCaseAndWidthAndKanaTypeOnlyInJapanese) {
  struct Case {
    const char16_t *name, *text;
    bool jp, found;
  };
  // The half-width ﾊﾟ is two characters and must still match the single パ. Hiragana finds katakana
  // only with jp set, a kanji is not found by its reading, and an empty text matches any name.
  const Case cases[] = {
      {u"Cafe Mer", u"cafe", false, true}, {u"Ｃａｆｅ", u"caf", false, true},   {u"ｶﾌｪ", u"カフェ", false, true},
      {u"カフェ", u"かふぇ", true, true},  {u"カフェ", u"かふぇ", false, false}, {u"パン屋", u"ﾊﾟﾝ", false, true},
      {u"パン屋", u"ぱん", true, true},    {u"駅", u"えき", true, false},        {u"駅", u"", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SubFormChipModelListSub::NameContains(c.name, c.text, c.jp), c.found)
        << String(c.name).ToUtf8() << " / " << String(c.text).ToUtf8() << " jp " << c.jp;
  }
}

TEST_F(BuildMenuRulesTest, ASearchResultLeavesOutRoadsAndItsEndBringsBackTheLineup) {
  // The road's name contains the searched word, so its absence from the result shows that roads
  // are left out, not that the text failed to match.
  auto road = Listed(ROAD3, T::ROAD, 0, u"カフェ通り");
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ"), Listed(BAKERY, T::BUILDING_1x1, 0, u"パン屋"), road});
  auto s = Open<SubFormChipModelListSub>();
  s->OnClick(SubFormEx::KeyID::_5);
  ASSERT_TRUE(town->sort);
  // Calls the callback the menu gave the town: 2 carries a search text, and 0 below ends the
  // search.
  town->sort(2, u"カフェ");
  EXPECT_EQ(Names(*s), std::vector<std::string>{"カフェ"});
  town->sort(2, u"なし");
  EXPECT_TRUE(Names(*s).empty());
  EXPECT_TRUE(s->isListZero_);
  town->sort(0, u"");
  // The road returns as the general entry 道 at the head, not under its own name.
  EXPECT_EQ(Names(*s), (std::vector<std::string>{"道", "カフェ", "パン屋"}));
}

}  // namespace build_menu_test
