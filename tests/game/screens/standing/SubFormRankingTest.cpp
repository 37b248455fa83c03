// The land-price ranking's rules: the rivals of the tier around the town's
// three best buildings, ranked with the town first on equal land prices;
// the result, the best rank kept; the rivals drawn from the seeded
// generator only; the drum counted down to each entry; the reward by rank,
// paid into the money; a win's move to the next tier; the residents who
// walk across the introduction; and the ground under each building
// picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/standing/SubFormRanking.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace ranking_test {

class RankingTest : public ConstructionRulesTest {
 protected:
  // Tiers of `rivals` entrants from 500 down to 100, rewards 1000 .. 100.
  void Start(int32_t tiers, int32_t rivals) {
    std::string table;
    for (int32_t i = 0; i < tiers; ++i) {
      RankingData d;
      d.id_ = i;
      d.name_ = u"リーグ";
      d.landPrice_ = Array<int32_t>{500, 100};
      d.rewardValue_ = Array<int32_t>{1000, 100};
      d.num_ = rivals;
      table += ToLine(d) + "\n";
    }
    LoadTypes({}, "", "", 5000, 1, {{"Ranking.txt", table}});
    for (const auto& m : AppData::GetInstance().chipModelList_)
      if (m->data_->img_.IsNull()) m->data_->img_ = Array<int32_t>{10, -1, -1, -1};
    const_cast<ChipModelData&>(ChipModelData::GetData(ids::SHOP)).isEntryRanking_ = true;
    map = StartMap(Layout(12, 12));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    AppData& app = AppData::GetInstance();
    app.rankingList_.clear();
    for (int32_t i = 0; i < tiers; ++i) {
      auto r = std::make_shared<Ranking>();
      r->Init(Data::GetInstance().rankingData().FindPtr(i));
      app.rankingList_.push_back(r);
    }
    app.ranking_ = std::make_shared<Ranking>();
    app.ranking_->Init(Data::GetInstance().rankingData().FindPtr(0));
  }
  // Residents of the given ages, of a record without pictures.
  void Residents(const std::vector<int32_t>& ages) {
    map->dictionaryCitizenList_.clear();
    auto record = std::make_shared<CitizenData>();
    int32_t n = 0;
    for (int32_t age : ages) {
      auto c = std::make_shared<Citizen>();
      c->id_ = String(u"w") + String(std::u16string(1, static_cast<char16_t>(u'a' + n++)));
      c->age_ = age;
      c->data_ = record;
      map->dictionaryCitizenList_.emplace_back(c->id_, c);
    }
  }
  void Shops(std::initializer_list<int32_t> prices) {
    int32_t x = 0;
    for (int32_t price : prices) {
      map->Build(POS(x, 1), 0, ids::SHOP, false, 0, 0, false, true);
      map->FindBuilding(x, 1)->addBonusValue_ = BonusValues{price - 100, 0, 0};
      x += 1;
    }
  }
};

TEST_F(RankingTest, TheTownsEntriesRankAmongTheRivalsAndDecideTheResult) {
  struct Case {
    const char* what;
    int32_t rivals;
    std::initializer_list<int32_t> prices;
    std::vector<int32_t> ranks;
    bool win;
    int32_t money;
  } cases[] = {
      {"a tie with the top rival ranks the town first", 3, {500, 50}, {1, 5}, true, 1000},
      {"equal town entries keep their order above a rival of that price", 3, {100, 100}, {3, 4}, false, 550},
      {"fewer than three buildings: one entry", 2, {300}, {2}, false, 550},
      {"three entries of four, the best first", 1, {900, 700, 600, 20}, {1, 2, 3}, true, 1000},
      {"no rivals: a win", 0, {10}, {1}, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(1, c.rivals);
    Shops(c.prices);
    auto s = Open<SubFormRankingSub>();
    ASSERT_EQ(s->entryNum_, static_cast<int32_t>(c.ranks.size()));
    for (size_t k = 0; k < c.ranks.size(); ++k) {
      EXPECT_EQ(s->rankList_[k], c.ranks[k]) << k;
      EXPECT_EQ(s->buildingRankList_[static_cast<int32_t>(k)], MyFormBase::LT(u"<0>位", c.ranks[k]));
    }
    EXPECT_EQ(s->result_ == SubFormRankingSub::RESULT::WIN, c.win);
    EXPECT_EQ(s->RewardMoney(), c.money);
    EXPECT_EQ(AppData::GetInstance().ranking_->bestRank_, c.ranks[0]) << "a first best rank is kept";
    EXPECT_EQ(AppData::GetInstance().rankingList_[0]->bestRank_, c.ranks[0]);
    EXPECT_TRUE(s->isBestRank_);
  }
}

TEST_F(RankingTest, TheRivalsComeFromTheSeededGeneratorAndTheDrumStartsBelowTheLastEntry) {
  auto run = [&] {
    Start(1, 150);
    Shops({120});
    LibRandom::SetRandSeed(1234);
    auto s = Open<SubFormRankingSub>();
    std::vector<int32_t> prices;
    for (const auto& r : s->rankingList_) prices.push_back(r.landPrice_);
    prices.push_back(s->countDownPosition_);
    return prices;
  };
  const auto first = run(), second = run();
  EXPECT_EQ(first, second) << "two runs from one seed, the same field";
  Start(1, 150);
  Shops({120});
  auto s = Open<SubFormRankingSub>();
  const int32_t last = s->rankList_[0];
  EXPECT_GE(s->countDownPosition_, 100 * std::min(151, last + 70));
  EXPECT_LE(s->countDownPosition_, 100 * std::min(151, last + 100));
  // With few entrants the drum starts one place below the last.
  Start(1, 49);
  Shops({120});
  s = Open<SubFormRankingSub>();
  EXPECT_EQ(s->countDownPosition_, 100 * 50);
}

// The drum ticks on each step that brings a rank number past the centre,
// and only then: from 290 to 270 it is silent, from 210 to 190 it ticks.
TEST_F(RankingTest, TheDrumTicksWhenARankPassesTheCentre) {
  Start(1, 150);
  Shops({120, 110});
  auto s = Open<SubFormRankingSub>();
  int32_t ticks = 0, silentSteps = 0, frames = 0;
  while (!Closing(*s) && frames < 3000) {
    const int32_t before = s->countDownPosition_;
    const int32_t heard = sound->Count(AppData::SeRankingCount);
    const bool counting = s->GetTimeLineEventId() == SubFormRankingSub::countdown;
    Frame(*s, !counting && frames % 4 == 0 ? RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::_0) : 0);
    ++frames;
    const int32_t after = s->countDownPosition_;
    if (!counting || after == before) continue;
    const bool crossed = before / 100 > after / 100;
    SCOPED_TRACE(std::to_string(before) + " -> " + std::to_string(after));
    EXPECT_EQ(sound->Count(AppData::SeRankingCount) - heard, crossed ? 1 : 0);
    ticks += crossed;
    silentSteps += !crossed;
  }
  EXPECT_TRUE(Closing(*s));
  EXPECT_GT(ticks, 0);
  EXPECT_GT(silentSteps, 0) << "the slow steps near an entry cross no rank";
}

TEST_F(RankingTest, AWinPaysTheRewardAndMovesTheTownToTheNextTier) {
  Start(2, 3);
  Shops({800});
  std::vector<String> opened;
  for (const char16_t* name : {u"SubFormRankingListSub", u"SubFormEventMsgSub"})
    ScreenRegistry::Register(name, [&opened](const ScreenRequest& r) -> ScreenRegistry::FormRef {
      opened.push_back(r.name);
      return nullptr;
    });
  // The reward notice as the program makes it (it credits the money).
  RegisterRewardScreens();
  AppData& app = AppData::GetInstance();
  app.SetMoney(0);
  auto s = Open<SubFormRankingSub>();
  ASSERT_EQ(s->result_, SubFormRankingSub::RESULT::WIN);
  // Played by taps through to the end; the drum runs by itself.
  int32_t frames = 0;
  while (!Closing(*s) && frames < 2000) {
    Frame(*s, frames % 4 == 0 ? RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::_0) : 0);
    ++frames;
  }
  EXPECT_TRUE(Closing(*s)) << "the ranking ends";
  EXPECT_EQ(app.GetMoney(), 1000) << "first place's reward";
  EXPECT_EQ(app.rankingList_[0]->winYear_, app.GetYear());
  ASSERT_NE(app.ranking_->data_, nullptr);
  EXPECT_EQ(app.ranking_->data_->id_, 1) << "the next tier";
  EXPECT_EQ(app.ranking_->bestRank_, -1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], String(u"SubFormRankingListSub"));
  EXPECT_EQ(opened[1], String(u"SubFormEventMsgSub"));
  for (const char16_t* name : {u"SubFormRankingListSub", u"SubFormEventMsgSub"}) ScreenRegistry::Register(name, {});
  ScreenRegistry::Clear();
}

// A tap that decides a row of the ranking (its entries are for show) closes
// it before its end at no point of the count: the reward is paid only at
// the end.
TEST_F(RankingTest, ADecidedRowClosesNotTheRanking) {
  struct Case {
    int32_t frames, row;
  } cases[] = {{0, 0}, {5, 1}, {120, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames * 10 + c.row);
    Start(1, 4);
    Shops({900, 700, 600});
    auto s = Open<SubFormRankingSub>();
    for (int32_t i = 0; i < c.frames; ++i) Frame(*s);
    EXPECT_FALSE(s->OnSelectedScrollListOrTab(c.row));
    Frame(*s);
    EXPECT_FALSE(Closing(*s));
  }
}

// Half the residents who may walk (no babies), four at most and none for
// one, cross the introduction's band from beyond one end to beyond the
// other, each resident in turn; how they walk draws nothing from the
// town's generator, so the rivals and the drum are those of a town without
// walkers.
TEST_F(RankingTest, HalfTheResidentsWhoMayWalkCrossTheIntroductionFourAtMost) {
  using AGE = CitizenData::AGE;
  struct Case {
    std::vector<int32_t> ages;
    size_t walkers;
  } cases[] = {
      {{}, 0},
      {{AGE::ADULT}, 0},
      {{AGE::ADULT, AGE::BABY, AGE::BABY}, 0},
      {{AGE::ADULT, AGE::CHILD, AGE::BABY, AGE::AGED, AGE::ADULT}, 2},
      {std::vector<int32_t>(12, AGE::ADULT), 4},
  };
  Start(1, 150);
  Shops({120});
  LibRandom::SetRandSeed(99);
  auto alone = Open<SubFormRankingSub>();
  const int32_t nextAlone = LibRandom::Random(1000000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ages.size());
    Start(1, 150);
    Shops({120});
    Residents(c.ages);
    LibRandom::SetRandSeed(99);
    auto s = Open<SubFormRankingSub>();
    EXPECT_EQ(LibRandom::Random(1000000), nextAlone) << "the town's generator is where it was";
    EXPECT_EQ(s->countDownPosition_, alone->countDownPosition_);
    ASSERT_EQ(s->rankingList_.size(), alone->rankingList_.size());
    for (size_t i = 0; i < s->rankingList_.size(); ++i)
      EXPECT_EQ(s->rankingList_[i].landPrice_, alone->rankingList_[i].landPrice_) << i;
    ASSERT_EQ(s->charas_.size(), c.walkers);
    for (const auto& r : s->citizens_) EXPECT_NE(r->age_, AGE::BABY);
    if (c.walkers == 0) continue;
    // On the first talk page (no tap) the walkers go on walking: each walk
    // runs from 10 beyond one end of the band to 10 beyond the other.
    const int32_t half = SubFormRanking::CITIZENS_WIDTH / 2 + 10;
    int32_t walks = 0;
    for (int32_t f = 0; f < 600; ++f) {
      for (const auto& w : s->charas_) {
        EXPECT_GE(w.posX_, -half);
        EXPECT_LE(w.posX_, half);
        EXPECT_GE(w.posY_, 0);
        EXPECT_LT(w.posY_, SubFormRanking::CITIZENS_HEIGHT);
        EXPECT_TRUE(w.citizen_ != nullptr);
        EXPECT_TRUE(w.sign_ == 1 || w.sign_ == -1);
      }
      Frame(*s);
      walks = s->citizenIndex_;
    }
    EXPECT_EQ(s->CurrentTimeLineFrame(), 0);
    EXPECT_GT(walks, static_cast<int32_t>(c.walkers)) << "new walks began after the first ones";
  }
}

// The ground under each building picture: a list cell's at the cell's
// entry and 70 %, a countdown bar's at its entry and 75 %, the pop-up's at
// the best entry and the pop-up's scale, each at the picture's point.
TEST_F(RankingTest, EachBuildingPictureIsDrawnOnItsEntrysGround) {
  struct Grounds : SubFormRankingSub {
    std::vector<std::string> drawn;  // "<hook> <uid> <id> <scale %>"
    void OnDrawBackTopGround(const ModelDrawData& d) override { Note("top", d); }
    void OnDrawBackCountDownGround(const ModelDrawData& d) override { Note("bar", d); }
    void OnDrawBackGround(const ModelDrawData& d) override {
      if (d.uid == 91) Note("popup", d);
      SubFormRankingSub::OnDrawBackGround(d);
    }
    void Note(const char* hook, const ModelDrawData& d) {
      drawn.push_back(std::string(hook) + " " + std::to_string(d.uid) + " " + std::to_string(d.id) + " " +
                      std::to_string(static_cast<int32_t>(std::lround(d.scale * 100))));
    }
  };
  Start(1, 3);
  Shops({900, 700, 600});
  auto s = Open<Grounds>();
  for (int32_t k = 0; k < 3; ++k) EXPECT_NE(s->groundModels_[k], nullptr) << k;
  auto seen = [&](const std::string& line) {
    return std::find(s->drawn.begin(), s->drawn.end(), line) != s->drawn.end();
  };
  // The list's cells (timeline frame 1).
  s->GotoTimeLineFrame(SubFormRanking::p2, false, false);
  s->drawn.clear();
  DrawList(*s);
  EXPECT_TRUE(seen("top 71 0 70") && seen("top 71 1 70") && seen("top 71 2 70")) << s->drawn.size();
  // Both countdown bars, shown.
  s->GotoTimeLineFrame(SubFormRanking::popup_short, false, false);
  s->viewPopupShortList_[1] = s->viewPopupShortList_[2] = true;
  s->popupShortPosList_[1] = -40, s->popupShortPosList_[2] = 40;
  s->drawn.clear();
  DrawList(*s);
  EXPECT_TRUE(seen("bar 187 1 75") && seen("bar 197 2 75"));
  // The pop-up.
  s->GotoTimeLineFrame(SubFormRanking::popup_fixed, false, false);
  s->drawn.clear();
  DrawList(*s);
  EXPECT_TRUE(seen("popup 91 -1 " + std::to_string(static_cast<int32_t>(std::lround(s->buildingScale_ * 100)))));
}

}  // namespace ranking_test
