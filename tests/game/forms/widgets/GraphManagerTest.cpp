// The graph: the maximum taken from the values, the scale marks in both
// orientations, the column keys with wrap, the finger's bob, the bars drawn,
// and the set-ups that would divide by zero.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/KeyFocus.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"

namespace graph_manager_test {

using namespace ardel;
using namespace ardel::RuDoviRediro;
using Place = MyGraphData::SCALE_TEXT_PLACE;
using Disp = MyGraphData::DISP_TYPE;
using Mark = GraphManager::Mark;

namespace {

// The plot is 100 x 100, so values from 0 to 100 map to one pixel each and five columns are 20
// wide. Fill colours 3 and 4 are the background and the highlight, which the drawing test looks
// for.
GraphManager MakeGraph(int32_t columns = 5) {
  return GraphManager(3, 100, 100, 1, 2, 3, 4, columns, true, false, 0, 5, false, 6, 0, 10, 0);
}

// A maxValue of -1 means the maximum is taken later by SetValues. The trailing 8 and 6 are the
// bars' colour and width.
MyGraphData Series(int32_t minValue, int32_t maxValue, bool topHigh, int32_t scale = 30) {
  return MyGraphData(Place::左, Disp::棒グラフ, minValue, maxValue, topHigh, scale, true, 7, 8, 6);
}

TEST(GraphManager, MaximumMinusOneTakesTheLargestValue) {
  auto s = Series(0, -1, true);
  s.SetValues(Array<int32_t>{3, 9, 4});
  EXPECT_EQ(s.MaxValue, 9);
  // The minimum of -10 allows negative values, and the largest one, 0, must still replace the -1
  // marker.
  auto none = Series(-10, -1, true);
  none.SetValues(Array<int32_t>{-3, 0, -4});
  EXPECT_EQ(none.MaxValue, 0);
  EXPECT_EQ(s.GetValue(1), 9);
  // An index past the end gives 0 and does not throw.
  EXPECT_EQ(s.GetValue(7), 0);
  s.SetValues(Array<float>{1.5f, 2.5f, 3.5f, 4.5f});
  EXPECT_EQ(s.GetValue(3), 4.5f);  // no integer value there
}

TEST(GraphManager, ScaleMarksWalkAwayFromTheFirstMark) {
  auto graph = MakeGraph();
  // Each mark is a value and its y. With the high end on top the walk starts at 100 and goes on to
  // the multiples of 30 below it, 90, 60 and 30, then closes with the minimum. The other way round
  // it starts at 0 and closes with 100.
  EXPECT_EQ(graph.ScaleMarks(Series(0, 100, true)),
            (std::vector<Mark>{{100, 0}, {90, 10}, {60, 40}, {30, 70}, {0, 100}}));
  EXPECT_EQ(graph.ScaleMarks(Series(0, 100, false)),
            (std::vector<Mark>{{0, 0}, {30, 30}, {60, 60}, {90, 90}, {100, 100}}));
  EXPECT_EQ(graph.ScaleMarks(Series(-50, 50, true, 50)), (std::vector<Mark>{{50, 0}, {0, 50}, {-50, 100}}));
}

TEST(GraphManager, ScalesTooFineForThePlotShowOnlyTheirEnds) {
  auto graph = MakeGraph();
  // The range of 4,000,000,000 does not fit in 32 bits, and a step of 1 would ask for that many
  // marks on 100 pixels.
  EXPECT_EQ(graph.ScaleMarks(Series(-2000000000, 2000000000, true, 1)),
            (std::vector<Mark>{{2000000000, 0}, {-2000000000, 100}}));
}

TEST(GraphManager, LeftAndRightWrapOverTheColumnsUpAndDownGiveTheKeysBack) {
  auto graph = MakeGraph(5);
  KeyFocus focus;
  EXPECT_EQ(graph.OnClick(Key::ID::LEFT), -1);  // no focus yet
  graph.SetKeyFocus(&focus);
  // The first Update after the focus is handed over selects column 0 and returns true; the next
  // has nothing to change.
  EXPECT_TRUE(graph.Update());
  EXPECT_EQ(graph.SelectingId, 0);
  EXPECT_FALSE(graph.Update());
  EXPECT_EQ(graph.OnClick(Key::ID::LEFT), 4);
  EXPECT_EQ(graph.OnClick(Key::ID::RIGHT), 0);
  EXPECT_EQ(graph.OnClick(Key::ID::SELECT), -1);
  // UP also clears the selection and the focus pointer, so the graph stops taking keys.
  EXPECT_EQ(graph.OnClick(Key::ID::UP), -1);
  EXPECT_EQ(graph.SelectingId, -1);
  EXPECT_EQ(graph.GetKeyFocus(), nullptr);
}

TEST(GraphManager, FingerBobsFourPixelsOnceEveryTwelveFrames) {
  // The finger rests around 50 - 10 = 40 and swings 4 pixels each way: 36 at the start of a cycle,
  // 44 halfway and 40 at a quarter.
  for (int32_t c : {0, 12, 24}) EXPECT_FLOAT_EQ(GraphManager::FingerY(50, 10, c), 36) << c;
  for (int32_t c : {6, 18}) EXPECT_FLOAT_EQ(GraphManager::FingerY(50, 10, c), 44) << c;
  EXPECT_NEAR(GraphManager::FingerY(50, 10, 3), 40, 1e-4);
}

TEST(GraphManager, BarsAndSelectionAreDrawnOverTheBackground) {
  auto graph = MakeGraph(5);
  auto s = std::make_shared<MyGraphData>(Series(0, 100, true));
  s->SetValues(Array<int32_t>{50, 0, 100, 20, 10});
  graph.AddData(s);
  graph.SelectingId = 2;
  stage::ui::testing::ProbeGraphics g;
  EXPECT_EQ(graph.Draw(g, 0, 0, 0, 0, 0, nullptr), -1);
  // Background, four bars (the empty column has none), the highlight last.
  std::vector<stage::ui::testing::Fill> bars;
  for (const auto& f : g.fills)
    if (f.color == 8) bars.push_back(f);
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(g.fills.front().color, 3);
  // Column 0 has its middle at 10, and half the bar's width of 6 is taken off. A value of 50 fills
  // the lower half, from y 50.
  EXPECT_EQ(bars[0].x, 10 - 3);
  EXPECT_EQ(bars[0].y, 50);
  EXPECT_EQ(bars[0].h, 50);
  EXPECT_EQ(bars[0].w, 6);
  // Column 1 is empty and leaves no bar, so the second bar belongs to column 2, whose middle is
  // 50.
  EXPECT_EQ(bars[1].x, 50 - 3);
  EXPECT_EQ(bars[1].y, 0);  // column 2 at the maximum
  EXPECT_EQ(g.fills.back().color, 4);
  EXPECT_EQ(g.fills.back().x, 40);
  EXPECT_EQ(g.fills.back().w, 20);
}

TEST(GraphManager, SetUpsThatWouldDivideByZeroAreRefused) {
  EXPECT_THROW(Series(5, 5, true), ArgumentException);
  EXPECT_THROW(Series(0, 100, true, 0), ArgumentException);
  // A maximum taken from values that equals the minimum draws no columns.
  auto graph = MakeGraph(5);
  // The constructor accepts this pair because -1 is only the marker. The range becomes zero later,
  // when SetValues finds 0 as the largest value.
  auto s = std::make_shared<MyGraphData>(Series(0, -1, true));
  s->SetValues(Array<int32_t>{0, -1, 0});
  ASSERT_EQ(s->MaxValue, s->MinValue);
  s->ScaleValue = 0;  // changed after construction: no intermediate marks
  graph.AddData(s);
  // Set on the public fields after construction, so Draw itself has to cope with a graph of no
  // columns.
  graph.GraphHorizontalNum = 0;
  graph.SplitLineNum = -1;
  graph.IsVisibleSplitLine = true;
  stage::ui::testing::ProbeGraphics g;
  EXPECT_EQ(graph.Draw(g, 0, 0, 0, 0, 0, nullptr), -1);
  // Both ends are still listed, although they have the same value here.
  EXPECT_EQ(graph.ScaleMarks(*s).size(), 2u);
}

}  // namespace

}  // namespace graph_manager_test
