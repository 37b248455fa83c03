// The town information's figures and actions: the top list's ranks, the
// standing line, the information rows with their badges, the residents'
// chart, the pages turned by the arrows, the tier-list button and the
// choosing of a building, which moves the town view to it.
#include <gtest/gtest.h>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/standing/SubFormTownInfo.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace town_info_test {

// Fixture for a 12 by 12 map that the town view and the tests share. The screen takes its figures
// from that map and from the AppData singleton, so a test first fills these through the helpers
// and then opens the screen; after a change of data it opens the screen again.
class TownInfoTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    LoadTypes({}, "", "", 5000);
    // A model that already has an image keeps it; the four-entry array goes just to those whose
    // image is null.
    for (const auto& m : AppData::GetInstance().chipModelList_)
      if (m->data_->img_.IsNull()) m->data_->img_ = Array<int32_t>{10, -1, -1, -1};
    map = StartMap(Layout(12, 12));
    // The town view holds the very same map object, so a building put on `map` is on the town's
    // map too. A test that starts another map has to hand it over again.
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    // The flag is written through the const reference into the shared type table, so it holds for
    // shops built later as well.
    const_cast<ChipModelData&>(ChipModelData::GetData(ids::SHOP)).isEntryRanking_ = true;
    AppData& app = AppData::GetInstance();
    // AppData outlives a single test, so tiers, hobbies and candidates left by an earlier one
    // would be counted here.
    app.ranking_ = nullptr;
    app.rankingList_.clear();
    app.hobbyList_.clear();
    app.preCitizenList_.clear();
  }
  void TearDown() override {
    // The empty maker replaces the one a test may have registered, whose lambda refers to a local
    // list that is gone by now.
    ScreenRegistry::Register(u"SubFormRankingListSub", {});
    ConstructionRulesTest::TearDown();
  }
  // Finished shops along row 1 with these land prices (the type gives 100).
  void Shops(std::initializer_list<int32_t> prices) {
    // Shops stand side by side from x 0, so the 12 columns of the map set the limit of twelve
    // prices.
    int32_t x = 0;
    for (int32_t price : prices) {
      map->Build(POS(x, 1), 0, ids::SHOP, false, 0, 0, false, true);
      auto b = map->FindBuilding(x, 1);
      // The bonus is the difference to the type's 100: a price of 900 needs a bonus of 800.
      b->addBonusValue_ = BonusValues{price - 100, 0, 0};
      b->name_ = String(u"shop ") + FormatInt(x);
      x += 1;
    }
  }
  void Resident(const char16_t* id, int32_t gender, int32_t age) {
    auto data = std::make_shared<CitizenData>();
    data->gender_ = gender;
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    c->data_ = data;
    c->age_ = age;
    map->dictionaryCitizenList_.emplace_back(id, c);
  }
  // The tier is appended to the global list and also returned, so the caller can make the same
  // object the current one. A `best` of -1 means no place reached yet. It is set after Init, so it
  // is the value that stands.
  static std::shared_ptr<Ranking> Tier(int32_t id, const char16_t* name, int32_t best) {
    auto d = std::make_shared<RankingData>();
    d->id_ = id;
    d->name_ = name;
    auto r = std::make_shared<Ranking>();
    r->Init(d);
    r->bestRank_ = best;
    AppData::GetInstance().rankingList_.push_back(r);
    return r;
  }
};

TEST_F(TownInfoTest, EqualLandPricesShareARankAndTheListHoldsTenAtMost) {
  // Equal prices share a rank and use up the places behind it: 900, 700, 700, 700, 200 gives 1, 2,
  // 2, 2, 5. Of twelve prices the last two, 400 and 300, fall off the list.
  struct Case {
    std::initializer_list<int32_t> prices;
    std::vector<int32_t> ranks;
  } cases[] = {
      {{900, 700, 700, 700, 200}, {1, 2, 2, 2, 5}},
      {{500, 500, 300}, {1, 1, 3}},
      {{300}, {1}},
      {{1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prices.size());
    // Each case needs an empty map, or the shops of the case before would be ranked too.
    AppData::GetInstance().mapList_.clear();
    map = StartMap(Layout(12, 12));
    town->town->map_ = map;
    Shops(c.prices);
    auto s = Open<SubFormTownInfoSub>();
    // A hard stop, because the loop below uses this count to index the expected ranks and would
    // run past their end if it were larger.
    ASSERT_EQ(s->rankingNum_, static_cast<int32_t>(c.ranks.size()));
    EXPECT_EQ(s->isRankingEmpty_, c.ranks.empty());
    for (int32_t i = 0; i < s->rankingNum_; ++i) {
      EXPECT_EQ(s->rankingRankList_[i], c.ranks[static_cast<size_t>(i)]) << i;
      // The prices of each case are written in falling order, so input i is also row i of the
      // list.
      EXPECT_EQ(s->rankingPriceList_[i], std::data(c.prices)[i]) << i;
      EXPECT_EQ(s->rankingPriceTextList_[i], MyFormBase::LT(u"<0>万", MyFormBase::Comma(std::data(c.prices)[i])));
    }
  }
}

TEST_F(TownInfoTest, TheStandingLineReadsTheCurrentTierOrTheOneBelow) {
  // With -1 in the current tier the line falls back to the tier below; with -1 in both it says
  // that there is no place.
  struct Case {
    int32_t currentBest, belowBest;
    const char16_t* expected;
  } cases[] = {
      {3, 2, u"上級 / 3位"},
      {-1, 2, u"初級 / 2位"},
      {-1, -1, u"圏外"},
  };
  for (const Case& c : cases) {
    AppData& app = AppData::GetInstance();
    app.rankingList_.clear();
    // The lower tier goes into the list first, with id 0, so that it lies directly below the
    // current one.
    Tier(0, u"初級", c.belowBest);
    app.ranking_ = Tier(1, u"上級", c.currentBest);
    auto s = Open<SubFormTownInfoSub>();
    // The expected line is put together through LT, as the screen's text is translated; the
    // literal in the case serves as the failure message.
    const String expected = c.currentBest == -1 && c.belowBest == -1
                                ? MyFormBase::LT(u"圏外")
                                : String(c.currentBest != -1 ? u"上級" : u"初級") + u" / " +
                                      MyFormBase::LT(u"<0>位", c.currentBest != -1 ? c.currentBest : c.belowBest);
    EXPECT_EQ(s->rankingText_, expected) << String(c.expected).ToUtf8();
  }
}

TEST_F(TownInfoTest, TheChartScalesTheLargestGroupToEightyPixelsAndTheBadgesShowAtTheirLimits) {
  // Four men and two baby girls: the largest group, 4, gets 80 pixels, so the group of 2 gets 2 /
  // 4 * 80 = 40.
  for (const char16_t* id : {u"a", u"b", u"c", u"d"}) Resident(id, CitizenData::GENDER::MAN, CitizenData::AGE::ADULT);
  Resident(u"e", CitizenData::GENDER::WOMAN, CitizenData::AGE::BABY);
  Resident(u"f", CitizenData::GENDER::WOMAN, CitizenData::AGE::BABY);
  auto s = Open<SubFormTownInfoSub>();
  // Slots 0 to 3 are the men, with negative lengths, and 4 to 7 the women, with positive ones.
  // Adult men are slot 1, baby girls slot 7.
  const float bars[8] = {0, -80, 0, 0, 0, 0, 0, 40};
  const int32_t nums[8] = {0, 4, 0, 0, 0, 0, 0, 2};
  for (int32_t slot = 0; slot < 8; ++slot) {
    EXPECT_FLOAT_EQ(s->generationGaugeList_[static_cast<size_t>(slot)], bars[slot]) << slot;
    EXPECT_EQ(s->generationNumList_[slot], nums[slot]) << slot;
  }
  EXPECT_EQ(s->infoValueTextList_[SubFormTownInfoSub::ID::ALL_CITIZEN_NUM],
            MyFormBase::LT(u"男性 <0>人 / 女性 <1>人", String(u"4\t2")));
  // No hobby at all: 0/0 with the badge; one of two found: none.
  EXPECT_EQ(s->infoValueTextList_[SubFormTownInfoSub::ID::FOUND_HOBBY_NUM], String(u"0/0"));
  EXPECT_TRUE(s->isMaxList_[SubFormTownInfoSub::ID::FOUND_HOBBY_NUM]);
  for (bool found : {true, false}) {
    auto h = std::make_shared<Hobby>();
    h->isFind_ = found;
    AppData::GetInstance().hobbyList_.push_back(h);
  }
  // Opened anew, since the form above was made before the two hobbies existed.
  s = Open<SubFormTownInfoSub>();
  EXPECT_EQ(s->infoValueTextList_[SubFormTownInfoSub::ID::FOUND_HOBBY_NUM], String(u"1/2"));
  EXPECT_FALSE(s->isMaxList_[SubFormTownInfoSub::ID::FOUND_HOBBY_NUM]);
  // The men's bar is drawn leftwards from x 108 of the chart, the women's rightwards.
  s->pageNum_ = 2;
  // The page number was set by hand, so the page has to be refreshed before it is drawn.
  s->UpdatePage();
  DrawList(*s);
  const auto& men = s->Elem(196);
  const auto& women = s->Elem(195);
  ASSERT_TRUE(men.shownThisFrame);
  EXPECT_EQ(men.drawn.width, 80);
  // The men's bar ends where element 178 begins, and the women's starts one pixel further right.
  EXPECT_EQ(men.x + 80, s->Elem(178).x);
  EXPECT_EQ(women.drawn.width, 40);
  EXPECT_EQ(women.x, s->Elem(178).x + 1);
}

TEST_F(TownInfoTest, TheArrowsTurnThePagesRoundAndEachShowsItsGroup) {
  Shops({500});
  auto s = Open<SubFormTownInfoSub>();
  struct Step {
    // A key of -1 presses nothing and checks the page the screen opens on. The last two steps go
    // round both ends, from 3 to 1 and back to 3.
    int32_t key, page, group;
    const char16_t* title;
  } steps[] = {
      {-1, 0, 93, u" 1 / 3"},
      {SubFormTownInfo::KEY_PAGE_RIGHT, 1, 95, u" 2 / 3"},
      {SubFormTownInfo::KEY_PAGE_RIGHT, 2, 174, u" 3 / 3"},
      {SubFormTownInfo::KEY_PAGE_RIGHT, 0, 93, u" 1 / 3"},
      {SubFormTownInfo::KEY_PAGE_LEFT, 2, 174, u" 3 / 3"},
  };
  for (const Step& st : steps) {
    if (st.key >= 0) {
      // The key is a bit number, so it is shifted into a mask. It is held for one frame and
      // released for two before the page is looked at.
      Frame(*s, 1 << st.key);
      for (int i = 0; i < 2; ++i) Frame(*s, 0);
    }
    DrawList(*s);
    EXPECT_EQ(s->pageNum_, st.page);
    const auto shown = Shown(*s);
    for (int32_t group : {93, 95, 174}) EXPECT_EQ(Has(shown, group), group == st.group) << st.page << " " << group;
    EXPECT_EQ(s->title_, MyFormBase::LT(u"タウン情報") + String(st.title));
  }
}

TEST_F(TownInfoTest, TheButtonOpensTheTierListAndABuildingMovesTheTownThere) {
  Shops({800, 600});
  std::vector<ScreenRequest> asked;
  // Records the request and returns no form, so the test sees what was asked without opening the
  // list.
  ScreenRegistry::Register(u"SubFormRankingListSub", [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    asked.push_back(r);
    return nullptr;
  });
  auto s = Open<SubFormTownInfoSub>();
  EXPECT_FALSE(s->OnTouch(static_cast<KeyID>(SubFormTownInfo::KEY_RANKING_LIST)));
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(asked[0].args.size(), 1u);
  EXPECT_EQ(asked[0].args[0], -1) << "the browse mode";
  EXPECT_EQ(sound->se.back(), 8);

  // Row 1 is the second shop, the one at 600. The same town object must become current, exactly
  // once, and go into its focus state.
  EXPECT_FALSE(s->OnSelectedScrollList(1));
  ASSERT_EQ(town->madeCurrent.size(), 1u);
  EXPECT_EQ(town->madeCurrent[0], town->town);
  EXPECT_EQ(town->town->state_, GameForm::STATE_FOCUS);
  ASSERT_NE(town->town->focusPos_, nullptr);
}

}  // namespace town_info_test
