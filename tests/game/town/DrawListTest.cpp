// The town's draw list: the fixed-point depth, the pool's growth, the depth
// each record hands the mesh batcher before it is drawn (also when its kind
// is masked out) and the move to the front-most depth at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "game/town/DrawList.h"

namespace ardel::game {
namespace {

using stage::ui::Graphics;

TEST(DrawListDepth, MapDepthsBecomeFixedPointTruncatedTowardZeroAndSaturate) {
  struct Case {
    float depth;
    int32_t fixed;
  };
  // clang-format off
  const Case cases[] = {
      {12.5f, 2500}, {-1.0f, -199}, {0.0f, 0}, {252.0f - 3.0f - 1.0f, 49600},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int32_t>::min()},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DrawList::FixedDepth(c.depth), c.fixed) << c.depth;
}

TEST(DrawListPool, The257thInsertGrowsThePoolBy20AndKeepsEveryRecord) {
  DrawList list;
  EXPECT_EQ(list.Capacity(), 256);
  for (int32_t i = 0; i < 257; ++i) {
    list.InsertGameObject(DrawList::GOBJTYPE_GAME, i, static_cast<float>(i), 1, 2, i, -i, i % 2 == 0, 3, false);
  }
  EXPECT_EQ(list.Capacity(), 276);
  EXPECT_EQ(list.Count(), 257);
  for (int32_t i = 0; i < 257; ++i) {
    ASSERT_EQ(list.At(i)[DrawList::GOBJP_ID], i);
    EXPECT_EQ(list.At(i)[DrawList::GOBJP_Y], -i);
    EXPECT_EQ(list.At(i)[DrawList::GOBJP_DEPTH], i * 200);
    EXPECT_EQ(list.At(i)[DrawList::GOBJP_RENDER], i % 2 == 0 ? 1 : 0);
  }
  // A clear keeps the records for reuse: the pool never shrinks.
  list.ClearZSortObjects();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 276);
}

class DrawListDrawTest : public ::testing::Test {
 protected:
  float BatcherDepth() { return 750000.0f - g_.CurrentMeshManager().CurrentDepth; }
  Graphics g_;
  DrawList list_;
};

TEST_F(DrawListDrawTest, EachRecordIsDrawnAtItsOwnDepthInInsertionOrder) {
  std::vector<std::pair<int32_t, float>> drawn;
  list_.drawers_[DrawList::GOBJTYPE_PSNGER] = [&](Graphics&, const DrawList::Record& r) {
    drawn.emplace_back(r[DrawList::GOBJP_ID], BatcherDepth());
  };
  // A walker behind a building is inserted after it: the depth, not the order, puts it behind.
  list_.InsertGameObject(DrawList::GOBJTYPE_PSNGER, 0, 100.0f, -1, -1, 0, 0, false, -1, false);
  list_.InsertGameObject(DrawList::GOBJTYPE_PSNGER, 1, 50.0f, -1, -1, 0, 0, false, -1, false);
  list_.DrawZSortObjects(g_, false, DrawList::GOBJTYPEBITS_ALL);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], (std::pair<int32_t, float>{0, 20000.0f}));
  EXPECT_EQ(drawn[1], (std::pair<int32_t, float>{1, 10000.0f}));
  // Afterwards the batcher stands at the front-most depth of the list.
  EXPECT_EQ(BatcherDepth(), 20000.0f);
}

TEST_F(DrawListDrawTest, AMaskedRecordStillSetsTheDepthAndIsNotDrawn) {
  int32_t drawn = 0;
  list_.drawers_[DrawList::GOBJTYPE_PSNGER] = [&](Graphics&, const DrawList::Record&) { ++drawn; };
  list_.InsertGameObject(DrawList::GOBJTYPE_PSNGER, 0, 5.0f, -1, -1, 0, 0, false, -1, false);
  list_.InsertGameObject(99, 0, 300.0f, -1, -1, 0, 0, false, -1, false);
  list_.DrawZSortObjects(g_, false, DrawList::GOBJTYPEBITS_ALL & ~(1 << DrawList::GOBJTYPE_PSNGER));
  EXPECT_EQ(drawn, 0);
  // Both records moved the batcher: the front-most is the unknown kind's 300.
  EXPECT_EQ(BatcherDepth(), 60000.0f);
}

TEST_F(DrawListDrawTest, AnEmptyListStillMovesTheBatcherToItsFrontMostDepth) {
  auto& mesh = g_.CurrentMeshManager();
  mesh.SetDepth(400.0f, false);
  mesh.SetDepth(10.0f, false);
  list_.DrawZSortObjects(g_, true, DrawList::GOBJTYPEBITS_ALL);
  EXPECT_EQ(BatcherDepth(), 400.0f);
}

TEST_F(DrawListDrawTest, TintedRecordsUseTheEveningRowInTheEveningAndTheNightRowOtherwise) {
  std::vector<int32_t> blends;
  list_.drawers_[DrawList::GOBJTYPE_PET] = [&](Graphics& g, const DrawList::Record&) {
    blends.push_back(g.GetBlendMode());
  };
  list_.InsertGameObject(DrawList::GOBJTYPE_PET, 0, 1.0f, -1, -1, 0, 0, false, -1, true);
  list_.InsertGameObject(DrawList::GOBJTYPE_PET, 1, 1.0f, -1, -1, 0, 0, false, -1, false);
  list_.DrawZSortObjects(g_, false, DrawList::GOBJTYPEBITS_ALL);
  ASSERT_EQ(blends.size(), 2u);
  EXPECT_EQ(blends[0], Graphics::BLEND_LIGHT);
  EXPECT_EQ(blends[1], Graphics::BLEND_NONE);
  EXPECT_EQ(g_.GetBlendMode(), Graphics::BLEND_NONE);
}

}  // namespace
}  // namespace ardel::game
