// The grid's geometry: pixel points to cells, the cells around a footprint,
// the quarter turn and the camera's scroll range.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class MapGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  ScopedService<MapServices> services_;
};

TEST_F(MapGeometryTest, CellCentresMapBackToTheirCellsAndHalvingsTruncateTowardZero) {
  auto map = StartMap(Layout(12, 9));
  for (int32_t y = 0; y < 9; ++y) {
    for (int32_t x = 0; x < 12; ++x) {
      const auto c = map->GetCellCenter(x, y);
      const POS p = map->GetCellLocation(c[0], c[1]);
      EXPECT_TRUE(p.Equals(x, y)) << x << "," << y << " gave " << p.X << "," << p.Y;
    }
  }
  EXPECT_TRUE(map->GetCellLocation(-10, 12).Equals(0, 1));
  EXPECT_TRUE(map->GetCellLocation(100, -5).Equals(1, -2));
}

TEST_F(MapGeometryTest, AroundListSkipsTheFootprintAndLockedCells) {
  Layout l(4, 4);
  auto map = StartMap(l);
  auto cells = map->GetAroundChipList(POS(0, 0), 0, 1, true);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(std::pair(cells[0]->xi_, cells[0]->yi_), std::pair(1, 0));
  EXPECT_EQ(std::pair(cells[1]->xi_, cells[1]->yi_), std::pair(0, 1));
  EXPECT_EQ(std::pair(cells[2]->xi_, cells[2]->yi_), std::pair(1, 1));
  map->GetChip(1, 1).location_ = 0;
  EXPECT_EQ(map->GetAroundChipList(POS(0, 0), 0, 1, true).size(), 2u);
  EXPECT_EQ(map->GetAroundChipList(POS(0, 0), 0, 1, false).size(), 3u);
}

TEST_F(MapGeometryTest, FourQuarterTurnsAreTheIdentity) {
  Layout l(6, 6);
  l.Cell(3, 2, ids::ROAD, ids::BIG, 1, 0, -1, 2);
  l.Cell(5, 5, ids::GRASS, ids::HUGE, 0, 1);
  l.Cell(0, 5, ids::SEA, ids::SHOP, 1, 1, 4, 1);
  auto map = StartMap(l);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_ROTATE_IDX, 2);
  // What a cell is, as the rules read it: ground, top model, the facing of a
  // base cell, lock, layer and the base of the building covering it.
  auto snapshot = [&] {
    std::vector<std::array<int32_t, 9>> cells;
    for (int32_t y = 0; y < 6; ++y) {
      for (int32_t x = 0; x < 6; ++x) {
        const MapChip& c = map->GetChip(x, y);
        const bool base = c.topModelID_ != -1;
        cells.push_back({c.xi_ * 100 + c.yi_, c.drawX_, c.drawY_, c.modelID_, c.topModelID_, base ? c.GetDirect() : -1,
                         c.location_ * 10 + c.layer_, c.basePos_ ? c.basePos_->X : -1,
                         c.basePos_ ? c.basePos_->Y : -1});
      }
    }
    for (const auto& b : map->buildingList_) cells.push_back({b->pos_->X, b->pos_->Y, b->modelData_->id_});
    return cells;
  };
  const auto before = snapshot();
  map->Rotate();
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_ROTATE_IDX), 3);
  // After one turn the 2x2 at (3, 2) has its base at (height-1-2+1, 3).
  EXPECT_EQ(map->GetChip(4, 3).topModelID_, ids::BIG);
  EXPECT_TRUE(map->FindBuilding(4, 3));
  EXPECT_EQ(map->GetChip(3, 3).basePos_->X, 4);
  map->Rotate();
  map->Rotate();
  map->Rotate();
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_ROTATE_IDX), 2);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MapGeometryTest, RotatingANonSquareGridIsRefused) {
  auto map = StartMap(Layout(5, 4));
  EXPECT_THROW(map->Rotate(), InvalidOperationException);
  EXPECT_EQ(map->GetWidthNum(), 5);
}

// The town tick walks every cell: a balloon counts down and a spent one is
// left with the empty text (an absent one too), and a grid with a short row
// (a damaged save) fails at the missing cell, the cells before it ticked.
TEST_F(MapGeometryTest, TheTownTickCountsEveryBalloonDownAndAShortRowFailsAtItsMissingCell) {
  auto map = StartMap(Layout(5, 3));
  map->GetChip(0, 0).SetFuki(u"a", 2);
  map->GetChip(4, 2).SetFuki(u"b", 1);
  map->GetChip(2, 1).fuki_ = String();
  map->GetChip(3, 1).fukiTime_ = -4;
  // Each cell's text (null for an absent one) and time after each tick.
  auto balloons = [&] {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 5; ++x) {
        const MapChip& c = map->GetChip(x, y);
        out.emplace_back(c.fuki_.IsNull() ? u"null" : c.fuki_.OrEmpty(), c.fukiTime_);
      }
    }
    return out;
  };
  std::vector<std::pair<std::u16string, int32_t>> want(15, {u"", 0});
  want[0] = {u"a", 1};
  want[14] = {u"b", 0};
  map->UpdateChips();
  EXPECT_EQ(balloons(), want);
  want[0] = {u"a", 0};
  want[14] = {u"", 0};
  map->UpdateChips();
  EXPECT_EQ(balloons(), want);

  for (int32_t x = 0; x < 5; ++x) map->GetChip(x, 2).SetFuki(u"c", 3);
  map->GetChip(0, 0).SetFuki(u"d", 3);
  Array<std::shared_ptr<MapChip>> shortRow(4);
  for (int32_t x = 0; x < 4; ++x) shortRow[x] = map->mapchips_[1][x];
  shortRow[0]->SetFuki(u"e", 3);
  map->mapchips_[1] = shortRow;
  EXPECT_THROW(map->UpdateChips(), IndexOutOfRangeException);
  EXPECT_EQ(map->GetChip(0, 0).fukiTime_, 2);
  EXPECT_EQ(map->GetChip(0, 1).fukiTime_, 2);
  for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(map->GetChip(x, 2).fukiTime_, 3) << x;
}

class FullScreenServices : public MapServices {
 public:
  bool IsFullScreen() override { return true; }
};

TEST_F(MapGeometryTest, ViewPaddingFollowsTheLayout) {
  auto map = StartMap(Layout(4, 4));
  // Portrait: 500 at the sides, 1000 above and below.
  const MapChip& l = map->GetChip(0, 3);
  EXPECT_EQ(map->viewX_, l.drawX_ - 500);
  EXPECT_EQ(map->viewY_, map->GetChip(0, 0).GetDrawY() - 1000 - 24);
  const int32_t portraitW = map->viewW_, portraitH = map->viewH_;
  ScopedService<MapServices> wide(std::make_shared<FullScreenServices>());
  map->Setup();
  EXPECT_EQ(map->viewX_, l.drawX_ - 1000);
  EXPECT_EQ(map->viewY_, map->GetChip(0, 0).GetDrawY() - 500 - 24);
  EXPECT_EQ(map->viewW_, portraitW + 1000);
  EXPECT_EQ(map->viewH_, portraitH - 1000);
}

}  // namespace
}  // namespace ardel::game::testing
