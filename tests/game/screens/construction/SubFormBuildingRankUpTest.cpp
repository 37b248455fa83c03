// The building rank-up screen: the badges from the type's rank, the window
// and ribbon along the timeline, the old badge giving way to the new one,
// the confetti, plate and sparkle on frame 38, no closing before frame 39,
// the jingle once and the rank-up sound once, and the building's scale.
#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace building_rank_up_test {

constexpr int32_t CAFE = 3000;

class RankSound : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  std::vector<int32_t> effects;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
  void PlaySe(int32_t se, int32_t volume, int32_t delay) override {
    FakeSound::PlaySe(se, volume, delay);
    effects.push_back(se);
  }
};

class RankUpTest : public GameScreenTest {
 protected:
  std::shared_ptr<RankSound> rank = std::make_shared<RankSound>();
  ScopedService<GameSoundServices> rankScope{rank};
  std::shared_ptr<ChipModel> cafe;
  std::shared_ptr<BuildingRankData> rankRecord = std::make_shared<BuildingRankData>();

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    cafe = ChipModel::GetInstance(CAFE);
    cafe->rankData_ = rankRecord;
    rankRecord->id_ = 2;
  }
};

TEST_F(RankUpTest, TheBadgesShowTheRankBeforeAndTheRankNow) {
  struct Case {
    int32_t rank, prev, next;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 2, 3}, {6, 5, 6}, {7, 6, 6}, {12, 6, 6}};
  for (const auto& c : cases) {
    rankRecord->id_ = c.rank;
    auto s = SubForm::Create<SubFormBuildingRankUpSub>(*cafe);
    EXPECT_EQ(s->prevRankFrame_, c.prev) << c.rank;
    EXPECT_EQ(s->nextRankFrame_, c.next) << c.rank;
  }
  auto s = SubForm::Create<SubFormBuildingRankUpSub>(*cafe);
  EXPECT_EQ(s->buildingName_, cafe->data_->name_);
  EXPECT_EQ(s->buildingSebId_, cafe->data_->GetPrevSebId());
}

// The old badge's spin runs from the badge's own count, which starts at 32
// (the element's height, before any drawing) and rises by one each time the
// badge is drawn: its width is sin(count pi / 7), one turn in 14 drawings.
TEST_F(RankUpTest, TheBadgeSpinsFromACountStartingAt32) {
  constexpr double kPi = 3.14159265358979323846;
  auto fresh = SubForm::Create<SubFormBuildingRankUpSub>(*cafe);
  EXPECT_EQ(fresh->Elem(29).frameAmplitude, 32);
  auto s = Open<SubFormBuildingRankUpSub>(*cafe);
  int32_t draws = 0, last = -1;
  for (int32_t i = 0; i < 40 && draws < 16; ++i) {
    Frame(*s);
    const auto& badge = s->Elem(29);
    if (!badge.shownThisFrame || badge.frameAmplitude == last) continue;
    if (last >= 0) {
      EXPECT_EQ(badge.frameAmplitude, last + 1);
    }
    last = badge.frameAmplitude;
    ++draws;
    EXPECT_NEAR(s->lastBadgeWidth_, std::sin(badge.frameAmplitude * kPi / 7), 1e-4) << draws;
  }
  EXPECT_GE(draws, 14);
}

TEST_F(RankUpTest, TheTimelineSlidesTheWindowInAndSwapsTheBadgesOnFrame38) {
  auto s = Open<SubFormBuildingRankUpSub>(*cafe);
  struct Case {
    int32_t frame;
    bool windowSliding;  // window 3 still right of its place
    std::vector<int32_t> shown, hidden;
  } cases[] = {
      {0, true, {3, 5, 32, 10, 21, 11, 23, 29, 27}, {35, 8, 25, 37, 26}},
      {10, true, {29, 27}, {35, 25, 26}},
      {25, false, {29, 26}, {35, 25, 37}},
      {38, false, {35, 25, 4, 37, 27, 26}, {29}},
      {39, false, {35, 25, 4, 37}, {29}},
  };
  int32_t restX = 0;
  s->SetCurrentTimeLineFrameId(25);
  DrawList(*s);
  restX = s->Elem(3).x;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    const auto shown = Shown(*s);
    for (int32_t uid : c.shown) EXPECT_TRUE(Has(shown, uid)) << uid;
    for (int32_t uid : c.hidden) EXPECT_FALSE(Has(shown, uid)) << uid;
    EXPECT_EQ(s->Elem(3).x > restX, c.windowSliding) << s->Elem(3).x;
  }
  // The ribbon grows from 36 to 197 pixels.
  s->SetCurrentTimeLineFrameId(0);
  DrawList(*s);
  EXPECT_EQ(s->Elem(27).drawn.width, 36);
  s->SetCurrentTimeLineFrameId(38);
  DrawList(*s);
  EXPECT_EQ(s->Elem(27).drawn.width, 197);
  EXPECT_EQ(s->Elem(37).drawn.scale, 120);
}

TEST_F(RankUpTest, OnlyFrame39ClosesAndTheSoundsPlayOnce) {
  auto s = Open<SubFormBuildingRankUpSub>(*cafe);
  int32_t areasBefore = -1;
  for (int32_t i = 0; i < 120 && s->CurrentTimeLineFrame() < 39; ++i) {
    Frame(*s);
    if (s->CurrentTimeLineFrame() == 38) {
      areasBefore = static_cast<int32_t>(KeyAreas().size());
      EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SELECT));
    }
  }
  ASSERT_EQ(s->CurrentTimeLineFrame(), 39);
  EXPECT_EQ(areasBefore, 0);
  for (int32_t i = 0; i < 5; ++i) Frame(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 39);
  // From frame 39 the whole screen sends the back key.
  Frame(*s);
  const auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 2u);
  for (const auto& a : areas) EXPECT_EQ(a->value, 0x10016);
  EXPECT_TRUE(s->OnTouch(SubFormEx::KeyID::SELECT));
  ASSERT_EQ(rank->jingles.size(), 1u);
  EXPECT_EQ(rank->jingles[0], (std::array<int32_t, 3>{20, 0, 20}));
  EXPECT_EQ(std::count(rank->effects.begin(), rank->effects.end(), 56), 1);
}

TEST_F(RankUpTest, TheBuildingIsScaledBySize) {
  const int32_t kept = cafe->data_->size_;
  struct Case {
    int32_t size, scale;
  } cases[] = {{0, 100}, {1, 93}, {2, 62}, {3, 46}};
  for (const auto& c : cases) {
    cafe->data_->size_ = c.size;
    auto s = Open<SubFormBuildingRankUpSub>(*cafe);
    DrawList(*s);
    EXPECT_EQ(s->Elem(32).drawn.scale, c.scale) << c.size;
  }
  cafe->data_->size_ = kept;
}

}  // namespace building_rank_up_test
