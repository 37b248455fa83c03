/*
 * Runs PassFinder over small grids of step costs and checks the cells, the cost and the failures
 * it reports. A grid goes in through Init, and a Search overload then returns the route from start
 * to goal, or nullptr when no goal can be reached, with the cost passed back by reference. Grids
 * are indexed row first, as g[y][x], and a negative value is a wall. CostOf and ExpectWalkable
 * recompute cost and validity from the returned route alone, so they check the search
 * independently.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/graph/PassFinder.h"
#include "framework/base/type/Dir.h"

using namespace ardel;
using ardel::stage::graph::PassFinder;
using ardel::stage::graph::PassNode;
using ardel::stage::type::Dir;
using ardel::stage::type::Location;
using ardel::stage::type::Rect;

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Each row gets an array of its own, so a test can change one cell or replace a whole row without
// touching the others.
Array<Array<int32_t>> Grid(int32_t width, int32_t height, int32_t value = 1) {
  Array<Array<int32_t>> g(height);
  for (int32_t y = 0; y < height; ++y) {
    g[y] = Array<int32_t>(width);
    for (int32_t x = 0; x < width; ++x) g[y][x] = value;
  }
  return g;
}

// Reduces a route to plain coordinate pairs for comparison. The height is dropped from the result,
// so it is checked here to be 0 for every cell.
Cells CellsOf(const Array<Location>& route) {
  Cells c;
  for (const Location& l : route) {
    EXPECT_EQ(l.Hi, 0);
    EXPECT_FALSE(l.IsEmpty());
    c.emplace_back(l.Xi, l.Yi);
  }
  return c;
}

// The cost of a route as the search counts it: each step's cell value, one
// more for each turn, and the first step's penalty against priorityDir.
int32_t CostOf(const Array<Array<int32_t>>& g, const Array<Location>& route, int32_t priorityDir) {
  // The loop starts at 1 because the cell the route starts on is not charged. A route of one cell
  // therefore costs 0.
  int32_t cost = 0;
  for (int32_t i = 1; i < route.Length(); ++i) {
    const int32_t dx = route[i].Xi - route[i - 1].Xi;
    const int32_t dy = route[i].Yi - route[i - 1].Yi;
    int32_t k = g[route[i].Yi][route[i].Xi];
    if (i >= 2) {
      // A turn is a step whose offset differs from that of the step before, which takes three
      // cells to see; hence the i >= 2 condition.
      if (dx != route[i - 1].Xi - route[i - 2].Xi || dy != route[i - 1].Yi - route[i - 2].Yi) k += 1;
    } else if (priorityDir != -1) {
      const int32_t d = Dir::GetDirect(route[0], route[1], true);
      // Directions of equal parity are taken to share an axis, so a different one of the same
      // parity is the reverse and costs 2. A sideways first step costs 1.
      if (d != priorityDir) k += (d % 2 == priorityDir % 2) ? 2 : 1;
    }
    cost += k;
  }
  return cost;
}

// The offsets in x and y must add up to exactly 1, which rules out diagonal steps, jumps and
// staying in place.
void ExpectWalkable(const Array<Array<int32_t>>& g, const Array<Location>& route) {
  for (int32_t i = 0; i < route.Length(); ++i) {
    EXPECT_GE(g[route[i].Yi][route[i].Xi], 0) << "step " << i;
    if (i > 0) {
      EXPECT_EQ(std::abs(route[i].Xi - route[i - 1].Xi) + std::abs(route[i].Yi - route[i - 1].Yi), 1) << "step " << i;
    }
  }
}

}  // namespace

TEST(PassFinderTest, SearchBeforeInitFails) {
  PassFinder finder;
  // Any value other than -1 works here: the check at the end shows that cost is overwritten even
  // though the call throws.
  int32_t cost = 5;
  try {
    finder.Search(0, 0, 1, 1, cost, -1);
    FAIL() << "no failure";
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"グラフが設定されていません"));
  }
  EXPECT_EQ(cost, -1);
}

TEST(PassFinderTest, StartOnAGoal) {
  PassFinder finder;
  finder.Init(Grid(3, 3));
  int32_t cost = -5;
  // Start and goal differ in height (7 and 0) and still count as the same cell. With no step
  // taken, the preferred direction adds nothing.
  Array<Location> route = finder.Search(Location(1, 1, 7), Location(1, 1, 0), cost, Dir::UP);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(CellsOf(route), (Cells{{1, 1}}));
  EXPECT_EQ(cost, 0);
}

// Exact routes are expected, so these cases also pin how ties are broken. On the 3 x 3 grid both
// ways round the edge cost 5, four steps and one turn, and without a preference the search goes
// down first. Preferring RIGHT raises the downward start to 6. Between the two goals, both at cost
// 2, preferring LEFT raises the right one to 4.
TEST(PassFinderTest, TurnsAndThePreferredDirection) {
  struct Case {
    int32_t width, height, sx, sy;
    std::vector<Location> goals;
    int32_t priorityDir;
    Cells expected;
  } cases[] = {
      {3, 3, 0, 0, {Location(2, 2, 0)}, -1, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {3, 3, 0, 0, {Location(2, 2, 0)}, Dir::RIGHT, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
      {5, 5, 2, 2, {Location(0, 2, 0), Location(4, 2, 0)}, -1, {{2, 2}, {3, 2}, {4, 2}}},
      {5, 5, 2, 2, {Location(0, 2, 0), Location(4, 2, 0)}, Dir::LEFT, {{2, 2}, {1, 2}, {0, 2}}},
  };
  for (const Case& c : cases) {
    PassFinder finder;
    Array<Array<int32_t>> g = Grid(c.width, c.height);
    finder.Init(g);
    int32_t cost = 0;
    Array<Location> route = finder.Search(c.sx, c.sy, c.goals, cost, c.priorityDir);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(CellsOf(route), c.expected) << "priorityDir " << c.priorityDir;
    EXPECT_EQ(cost, CostOf(g, route, c.priorityDir));
  }
}

TEST(PassFinderTest, EveryGoalFormFindsTheSameRoute) {
  PassFinder finder;
  finder.Init(Grid(3, 3));
  const Cells expected = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  int32_t cost = 0;
  EXPECT_EQ(CellsOf(finder.Search(0, 0, 2, 2, Dir::RIGHT)), expected);
  EXPECT_EQ(CellsOf(finder.Search(Location(0, 0, 0), Location(2, 2, 0), Dir::RIGHT)), expected);
  EXPECT_EQ(CellsOf(finder.Search(0, 0, Rect(2, 2, 1, 1), Dir::RIGHT)), expected);
  EXPECT_EQ(CellsOf(finder.Search(Location(0, 0, 0), Rect(2, 2, 1, 1), cost, Dir::RIGHT)), expected);
  EXPECT_EQ(cost, 5);  // four steps of 1 and one turn
  EXPECT_EQ(CellsOf(finder.Search(0, 0, std::vector<Location>{Location(2, 2, 0)}, Dir::RIGHT)), expected);
}

TEST(PassFinderTest, ARectangleGoalIsReachedAtItsNearestCell) {
  PassFinder finder;
  finder.Init(Grid(6, 6));
  int32_t cost = 0;
  // The rectangle covers x 3 to 5 and y 0 to 2. Its nearest cell is (3, 2), three columns and
  // three rows away, so the route has six steps and one turn.
  Array<Location> route = finder.Search(0, 5, Rect(3, 0, 3, 3), cost, Dir::UP);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(CellsOf(route), (Cells{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));
  // The rectangle and the list of its cells search alike.
  std::vector<Location> cells;
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 3; x < 6; ++x) cells.emplace_back(x, y, 0);
  }
  EXPECT_EQ(CellsOf(finder.Search(0, 5, cells, Dir::UP)), CellsOf(route));
}

TEST(PassFinderTest, UnreachableGoals) {
  PassFinder finder;
  // Four walls are enough to close the cell off because routes never step diagonally.
  Array<Array<int32_t>> g = Grid(5, 5);
  // (3, 3) walled in.
  g[2][3] = -1;
  g[4][3] = -1;
  g[3][2] = -1;
  g[3][4] = -1;
  finder.Init(g);
  int32_t cost = 9;
  EXPECT_EQ(finder.Search(0, 0, 3, 3, cost, -1), nullptr);
  EXPECT_EQ(cost, -1);
  // Set again so that the -1 left by the previous search cannot satisfy the next check.
  cost = 9;
  // A rectangle of width 0 covers no cell, so it behaves like the empty goal list below.
  EXPECT_EQ(finder.Search(0, 0, Rect(1, 1, 0, 2), cost, -1), nullptr);
  EXPECT_EQ(cost, -1);
  EXPECT_EQ(finder.Search(0, 0, std::vector<Location>{}, cost, -1), nullptr);
  // A goal inside the node grid's margin but outside the grid.
  EXPECT_EQ(finder.Search(0, 0, 7, 1, cost, -1), nullptr);
}

TEST(PassFinderTest, StepCostsChooseTheCheaperWay) {
  // A band of expensive cells with a gap at the far end.
  PassFinder finder;
  Array<Array<int32_t>> g = Grid(7, 3);
  // Only (6, 1) stays cheap in the middle row. Straight down costs 50 + 1 = 51, while the detour
  // takes 14 steps and two turns, 16 in all, and passes the gap at index 7.
  for (int32_t x = 0; x < 6; ++x) g[1][x] = 50;
  finder.Init(g);
  int32_t cost = 0;
  Array<Location> route = finder.Search(0, 0, 0, 2, cost, -1);
  ASSERT_NE(route, nullptr);
  ExpectWalkable(g, route);
  EXPECT_EQ(CellsOf(route).at(7), (std::pair<int32_t, int32_t>{6, 1}));
  EXPECT_EQ(cost, CostOf(g, route, -1));
  EXPECT_LT(cost, 50);
}

TEST(PassFinderTest, ALargeSearchOutgrowsTheFirstQueue) {
  // Flooding a 150 x 150 grid toward a walled-in corner keeps far more than
  // QUEUE_SIZE nodes queued at once.
  constexpr int32_t kSize = 150;
  Array<Array<int32_t>> g = Grid(kSize, kSize);
  // These are the only two neighbours of the corner inside the grid, so the search has to exhaust
  // all other cells before it can give up.
  g[kSize - 1][kSize - 2] = -1;
  g[kSize - 2][kSize - 1] = -1;
  PassFinder finder;
  finder.Init(g);
  int32_t cost = 0;
  EXPECT_EQ(finder.Search(kSize / 2, kSize / 2, kSize - 1, kSize - 1, cost, -1), nullptr);
  EXPECT_EQ(cost, -1);

  // A wall with its only gap at the far end.
  g[kSize - 1][kSize - 2] = 1;
  // The grid is edited without a second Init, so the finder has to read the caller's rows at
  // search time. With an earlier copy the route would run straight through the new wall and
  // ExpectWalkable would fail.
  g[kSize - 2][kSize - 1] = 1;
  for (int32_t y = 0; y < kSize - 5; ++y) g[y][kSize / 2] = -1;
  Array<Location> route = finder.Search(kSize / 2 - 20, 10, kSize / 2 + 20, 10, cost, -1);
  ASSERT_NE(route, nullptr);
  ExpectWalkable(g, route);
  EXPECT_EQ(route[0], Location(kSize / 2 - 20, 10, 0));
  EXPECT_EQ(route[route.Length() - 1], Location(kSize / 2 + 20, 10, 0));
  EXPECT_EQ(cost, CostOf(g, route, -1));
  // The wall fills rows 0 to 144, so a route from row 10 goes down at least 135 rows, across 40
  // columns and up 135 again: 310 steps, or 311 cells.
  EXPECT_GE(route.Length(), 2 * (kSize - 5 - 10) + 40);
}

// Searches alternate between a large and a small grid, so costs or flags left by one must not
// affect the next, and the large grid must still fit after the small one.
TEST(PassFinderTest, ASecondFinderOnTheSameThreadReusesTheNodes) {
  PassFinder big, small;
  big.Init(Grid(40, 40));
  small.Init(Grid(3, 3));
  ASSERT_NE(big.Search(0, 0, 39, 39, -1), nullptr);
  EXPECT_EQ(CellsOf(small.Search(0, 0, 2, 2, Dir::RIGHT)), (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
  ASSERT_NE(big.Search(39, 39, 0, 0, -1), nullptr);
}

TEST(PassFinderTest, BadGridsAndCells) {
  PassFinder finder;
  finder.Init(Array<Array<int32_t>>(0));
  EXPECT_THROW(finder.Search(0, 0, 0, 0, -1), IndexOutOfRangeException);

  finder.Init(Grid(3, 3));
  EXPECT_THROW(finder.Search(-1, 0, 2, 2, -1), IndexOutOfRangeException);
  // A goal this far out throws, whereas (7, 1) on the 5 x 5 grid above merely gives nullptr.
  EXPECT_THROW(finder.Search(0, 0, 0, 1000000, -1), IndexOutOfRangeException);
  // Each side fits in an int32_t, but the number of cells, 4 x 10^18, does not.
  EXPECT_THROW(finder.Search(0, 0, Rect(0, 0, 2000000000, 2000000000), -1), IndexOutOfRangeException);

  Array<Array<int32_t>> ragged = Grid(3, 3);
  // Init accepts the short row; the failure appears only once Search runs.
  ragged[1] = Array<int32_t>(1);
  finder.Init(ragged);
  EXPECT_THROW(finder.Search(0, 0, 2, 2, -1), IndexOutOfRangeException);

  // Step costs whose sum leaves the int range.
  Array<Array<int32_t>> dear = Grid(3, 1, 2000000000);
  finder.Init(dear);
  // Each step cost fits in an int32_t, but the two steps to the goal add up to 4000000000, above
  // the limit of 2147483647.
  EXPECT_THROW(finder.Search(0, 0, 2, 0, -1), OverflowException);

  finder.Init(Grid(1, PassFinder::MAX_GRID_SIZE + 1));
  EXPECT_THROW(finder.Search(0, 0, 0, 1, -1), ArgumentOutOfRangeException);
}

TEST(PassNodeTest, FlagsAndClone) {
  PassNode blank;
  EXPECT_EQ(blank.Cost, 0);
  EXPECT_EQ(blank.From, nullptr);
  PassNode n(3, 4);
  // A node built from coordinates starts at the int32_t maximum, so any lower cost found later
  // replaces it; a default node starts at 0.
  EXPECT_EQ(n.Cost, 2147483647);
  EXPECT_EQ(n.Hcost, 2147483647);
  EXPECT_EQ(n.Xi, 3);
  EXPECT_EQ(n.Yi, 4);
  // Two flags are set and two left clear, which shows that each query tests its own bit and that a
  // goal is not also taken for a goal group.
  n.Flag = PassNode::FLAG_FIX | PassNode::FLAG_GOAL;
  EXPECT_TRUE(n.IsFix());
  EXPECT_FALSE(n.IsQueue());
  EXPECT_TRUE(n.IsGoal());
  EXPECT_FALSE(n.IsGoalGroup());
  n.From = &blank;
  PassNode c = n.Clone();
  // The copy is shallow: From still points at the same node, which must outlive both.
  EXPECT_EQ(c.From, &blank);
  EXPECT_EQ(c.Flag, n.Flag);
  EXPECT_EQ(c.Xi, 3);
}
