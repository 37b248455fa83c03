// The ranking tier list: the tiers highest first, reached ones with their
// names and results, unreached ones faded with the lock, the contested one
// tagged; and after a won tier, the crowning sound, the jingle and the tag
// moving to the next tier, or staying on the highest one.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/OwnerTables.h"
#include "game/screens/standing/SubFormRankingList.h"
#include "game/state/Records.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace ranking_list_test {

// Keeps each jingle's number in the order played and drops the other two arguments, so a test can
// tell jingles from the sound effects FakeSound counts.
class JingleSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  void PlayJingle(int32_t jingle, int32_t, int32_t) override { jingles.push_back(jingle); }
};

class RankingListTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  // Must stay declared after jingle: members are initialised in declaration order, and this one is
  // built from that pointer.
  ScopedService<GameSoundServices> jingleScope{jingle};
  // Tiers 0 .. count - 1, the player's records for the first three.
  void Tiers(int32_t count, int32_t current) {
    std::string table;
    for (int32_t i = 0; i < count; ++i) {
      RankingData d;
      // The id equals the row's position in the table, so the slot read below for i is the tier
      // the tests know as i.
      d.id_ = i;
      d.name_ = String(u"リーグ") + String::FromUtf8(std::to_string(i));
      d.landPrice_ = Array<int32_t>{500, 100};
      d.rewardValue_ = Array<int32_t>{1000, 100};
      d.num_ = 3;
      table += ToLine(d) + "\n";
    }
    LoadTypes({}, "", "", 500, 1, {{"Ranking.txt", table}});
    AppData& app = AppData::GetInstance();
    // The list outlives a call, and the win test calls this once per case: without the clear, the
    // second case would add its three tiers to the first three.
    app.rankingList_.clear();
    for (int32_t i = 0; i < count; ++i) {
      auto r = std::make_shared<Ranking>();
      r->Init(Data::GetInstance().rankingData().Slot(i));
      app.rankingList_.push_back(r);
      // The contested tier is the same object as its list entry, so a result written through
      // either is seen through both. A current outside 0 to count - 1 matches no tier and leaves
      // ranking_ as it was.
      if (i == current) app.ranking_ = r;
    }
  }
};

TEST_F(RankingListTest, BrowsingShowsEveryTierHighestFirstWithItsState) {
  Tiers(6, 2);
  AppData& app = AppData::GetInstance();
  app.rankingList_[0]->winYear_ = 4;  // won in year 4
  app.rankingList_[1]->bestRank_ = 3;
  // -5 is no tier's id, which gives plain browsing; the win test passes a won tier's id instead.
  auto s = Open<SubFormRankingListSub>(-5);
  EXPECT_EQ(s->type_, SubFormRankingListSub::TYPE::Browse);
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormRankingList::TimeLineEventId::browse);
  // The last column is the figure kept for the row: the winning year 4 for tier 0, the best rank 3
  // for tier 1, -1 for the contested tier without a result, 0 for the unreached ones.
  struct Row {
    int32_t id;
    bool found, active, win, best;
    int32_t bright, shown;
  } rows[] = {{5, false, false, false, false, 128, 0}, {4, false, false, false, false, 128, 0},
              {3, false, false, false, false, 128, 0}, {2, true, true, false, false, 255, -1},
              {1, true, false, false, true, 255, 3},   {0, true, false, true, false, 255, 4}};
  ASSERT_EQ(s->rankingNameList_.Length(), 6);
  for (int32_t i = 0; i < 6; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(s->rankings_[static_cast<size_t>(i)]->data_->id_, r.id);
    EXPECT_EQ(s->isFoundList_[i], r.found);
    EXPECT_EQ(s->viewActiveList_[i], r.active);
    EXPECT_EQ(s->viewWinList_[i], r.win);
    EXPECT_EQ(s->viewBestRankList_[i], r.best);
    EXPECT_EQ(s->brightList_[i], r.bright);
    EXPECT_EQ(s->bestRankList_[i], r.shown);
  }
  EXPECT_TRUE(s->List()->IsScrollEnable()) << "six rows scroll";
  for (int i = 0; i < 6; ++i) Frame(*s, 0);
  DrawList(*s);
  auto asked = [&](const char* picture) {
    return std::count(resources->asked.begin(), resources->asked.end(), std::string(picture));
  };
  EXPECT_EQ(asked("GAME 38"), 3) << "the lock of each unreached tier";
  EXPECT_EQ(asked("WINDOW 44"), 1) << "the contested tier's background";
  EXPECT_FALSE(s->Elem(15).drawn.visible) << "no crowning while browsing";
}

TEST_F(RankingListTest, AfterAWinTheTagMovesToTheNextTierOrStaysOnTheHighest) {
  struct Case {
    int32_t won;
    bool next;
  } cases[] = {{0, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    Tiers(3, c.won);
    AppData::GetInstance().rankingList_[static_cast<size_t>(c.won)]->winYear_ = 1;
    // One recorder serves both cases, so the first case's sounds would otherwise be counted in the
    // second.
    jingle->jingles.clear();
    jingle->se.clear();
    auto s = Open<SubFormRankingListSub>(c.won);
    EXPECT_EQ(s->type_, SubFormRankingListSub::TYPE::RankUp);
    // Three tiers, highest first: tier 0 is in row 2 with the next tier in row 1, and tier 2 is in
    // row 0 with no row above it, so wonRow - 1 is read only when there is a next tier.
    const int32_t wonRow = 2 - c.won;
    EXPECT_TRUE(s->viewPrevList_[wonRow]);
    int32_t frames = 0;
    bool crowned = false;
    // The limit of 200 ends the loop even if the timeline never reaches browsing.
    while (s->GetTimeLineEventId() != SubFormRankingList::TimeLineEventId::browse && frames < 200) {
      DrawList(*s);
      crowned = crowned || s->Elem(15).drawn.visible;
      Frame(*s, 0);
      ++frames;
    }
    EXPECT_TRUE(crowned) << "the won tier's row is crowned first";
    // The loop's last step was a frame, not a draw, so the list is drawn again before the
    // element's visibility is read.
    DrawList(*s);
    EXPECT_FALSE(s->Elem(15).drawn.visible) << "and the crown goes at frame 34";
    EXPECT_EQ(jingle->Count(AppData::SeKiran), 1);
    EXPECT_EQ(jingle->jingles.size(), c.next ? 1u : 0u);
    EXPECT_EQ(s->viewActiveList_[wonRow], !c.next);
    if (c.next) {
      EXPECT_TRUE(s->viewActiveList_[wonRow - 1]) << "the next tier is contested";
      EXPECT_FALSE(s->viewNormalList_[wonRow - 1]) << "the next tier shows what was revealed";
    }
  }
}

}  // namespace ranking_list_test
