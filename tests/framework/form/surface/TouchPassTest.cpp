// The touch pass of a surface: the events of presses, moves and releases in
// their exact order, clicks within 15 pixels, grid, cell and merged cell
// drags, pinches, cancellation, queued input and a failing handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/base/Exceptions.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;
using ME = MotionEvent;

namespace {

// Runs each test against one rectangle of id 1 that covers x and y from 100 to 200. A test changes
// the option or value field and then calls rig.Register(), since the callback reads both fields
// anew each time it runs.
class TouchPassTest : public ::testing::Test {
 protected:
  SurfaceRig rig;
  TouchOption::Ref option;
  int32_t value = 0;
  void SetUp() override {
    TouchOption::ReleasePool();
    rig.registration = [this] { rig.S().AddTouchComponent(1, 100, 100, 100, 100, value, option); };
    rig.Register();
  }
};

}  // namespace

// Traces one finger through two presses. The first is released 8 pixels from where it began and
// clicks. The second leaves the rectangle, which ends the press with LEAVE and LOST; on its return
// the finger only touches, so it gives MOVE instead of DRAG, and its release brings neither CLICK
// nor LOST.
TEST_F(TouchPassTest, NineFrameSequence) {
  struct Frame {
    std::vector<MotionEvent> input;
    const char* delivered;
  };
  // clang-format off
  const Frame frames[] = {
      {{Touch(ME::ACTION_DOWN, 120, 120)}, "ENTER ON DOWN"},
      {{Touch(ME::ACTION_MOVE, 125, 120)}, "DRAG ON"},
      {{}, "ON"},
      {{Touch(ME::ACTION_UP, 128, 120)}, "CLICK UP LEAVE LOST"},
      {{Touch(ME::ACTION_DOWN, 150, 150)}, "ENTER ON DOWN"},
      {{Touch(ME::ACTION_MOVE, 300, 150)}, "LEAVE LOST"},
      {{Touch(ME::ACTION_MOVE, 160, 150)}, "ENTER ON"},
      {{Touch(ME::ACTION_MOVE, 162, 150)}, "MOVE ON"},
      {{Touch(ME::ACTION_UP, 162, 150)}, "UP LEAVE"},
  };
  // clang-format on
  int32_t n = 0;
  for (const Frame& f : frames) {
    ++n;
    rig.S().got.clear();
    // The order matters: input is delivered first, DoEvents turns it into events against the
    // rectangles registered so far, and Register then sets up those for the next frame.
    for (const MotionEvent& e : f.input) rig.manager.DeliverTouchEvent(e);
    rig.manager.DoEvents();
    rig.Register();
    EXPECT_EQ(rig.S().Types(), f.delivered) << "frame " << n;
    if (n == 2) {
      // A drag reports its distance from the press point: 125 - 120 = 5.
      EXPECT_EQ(rig.S().got[0].dx, 5);
    }
    if (n == 3) {
      // The resting finger's ON carries the previous record's position.
      ASSERT_EQ(rig.S().got.size(), 1u);
      EXPECT_EQ(rig.S().got[0].x, 125);
    }
  }
}

// The straight-line distance must be below 15. An offset of (12, 9) is exactly 15 and gives a
// DRAG, while (10, 11) is about 14.9 and clicks, although its two parts add up to the same 21.
TEST_F(TouchPassTest, ReleaseDistanceDecidesClick) {
  struct Case {
    float dx, dy;
    const char* delivered;
  } cases[] = {{12, 9, "DRAG UP LEAVE LOST"},
               {10, 11, "CLICK UP LEAVE LOST"},
               {15, 0, "DRAG UP LEAVE LOST"},
               {14, 0, "CLICK UP LEAVE LOST"}};
  for (const Case& c : cases) {
    rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
    rig.Step({Touch(ME::ACTION_UP, 120 + c.dx, 120 + c.dy)});
    EXPECT_EQ(rig.S().Types(), c.delivered) << c.dx << "," << c.dy;
  }
}

TEST_F(TouchPassTest, OneFrameTapAndPressWithMove) {
  // Press and release in one frame click even though they lie 40 pixels apart on each axis, so the
  // distance limit does not apply here. ENTER and ON are left out as well.
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120), Touch(ME::ACTION_UP, 160, 160)});
  EXPECT_EQ(rig.S().Types(), "DOWN CLICK UP LEAVE LOST");
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120), Touch(ME::ACTION_MOVE, 130, 125)});
  EXPECT_EQ(rig.S().Types(), "ENTER ON DOWN DRAG");
  // The size is asserted first, because got[3] would read past the end if an event were missing.
  ASSERT_EQ(rig.S().got.size(), 4u);
  EXPECT_EQ(rig.S().got[3].dx, 10);
  EXPECT_EQ(rig.S().got[3].dy, 5);
  // The press point is now the moved position.
  rig.Step({Touch(ME::ACTION_MOVE, 131, 125)});
  EXPECT_EQ(rig.S().Types(), "DRAG ON");
  EXPECT_EQ(rig.S().got[0].dx, 1);
}

TEST_F(TouchPassTest, VerticalGridDragStepsAndMovesItsBase) {
  option = TouchOption::Drag(0.0f, 20.0f);
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 110)});
  rig.Step({Touch(ME::ACTION_MOVE, 120, 155)});
  ASSERT_EQ(rig.S().Types(), "GRID_DRAG ON");
  // The grid has no horizontal step, so dx stays 0. Vertically the finger moved 155 - 110 = 45
  // pixels, which is two whole steps of 20.
  EXPECT_EQ(rig.S().got[0].dx, 0);
  EXPECT_EQ(rig.S().got[0].dy, 2);
  rig.Step({Touch(ME::ACTION_MOVE, 120, 156)});
  // One pixel further is less than a step from the moved grid base, so a plain drag follows. Its
  // distance still counts from the press: 156 - 110 = 46.
  ASSERT_EQ(rig.S().Types(), "DRAG ON");
  EXPECT_EQ(rig.S().got[0].dy, 46);
}

TEST_F(TouchPassTest, NanLimitsLeaveTheGridUnclamped) {
  // A value names a list type, but without arguments no limits are read.
  value = 0x10000;
  option = TouchOption::Drag(0.0f, 20.0f);
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 100)});
  rig.Step({Touch(ME::ACTION_MOVE, 120, 199)});
  ASSERT_EQ(rig.S().Types(), "GRID_DRAG ON");
  // 99 pixels over steps of 20 is 4.95, and the fraction is cut off, not rounded.
  EXPECT_EQ(rig.S().got[0].dy, 4);
}

// In a cell drag dx holds the index of the cell under the finger, not a distance. With 4 columns
// over 100 pixels a cell is 25 wide, so x 199 gives 99 / 25 = 3. A finger left of the area gives
// cell 0. With 10 columns and three cells merged from cell 2, x 145 is in cell 4 and reports 2,
// and x 155 is in cell 5 and reports 5 - 2 = 3.
TEST_F(TouchPassTest, CellDragsAndMergeRule) {
  struct Case {
    std::vector<int32_t> cells;
    float x;
    const char* types;
    int32_t dx;
  } cases[] = {
      {{100, 100, 100, 50, 4, 1}, 199, "CELL_DRAG ON", 3},
      {{140, 100, 100, 50, 4, 1}, 100, "CELL_DRAG ON", 0},
      // Five cells of 10 from x 100, cells 2..4 merged into 2.
      {{100, 100, 100, 50, 10, 1, 2, 3}, 135, "CELL_DRAG ON", 2},
      {{100, 100, 100, 50, 10, 1, 2, 3}, 145, "CELL_DRAG ON", 2},
      {{100, 100, 100, 50, 10, 1, 2, 3}, 155, "CELL_DRAG ON", 3},
      {{100, 100, 100, 50, 10, 1, 2, 3}, 115, "CELL_DRAG ON", 1},
      // Fewer than six entries: a plain drag.
      {{100, 100, 100, 50, 4}, 150, "DRAG ON", 30},
  };
  for (const Case& c : cases) {
    option = TouchOption::Create();
    option->dragCell = Array<int32_t>::FromVector(c.cells);
    rig.Register();
    rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
    rig.Step({Touch(ME::ACTION_MOVE, c.x, 121)});
    EXPECT_EQ(rig.S().Types(), c.types) << c.x;
    ASSERT_FALSE(rig.S().got.empty());
    EXPECT_EQ(rig.S().got[0].dx, c.dx) << c.x;
    // The release ends this case's press, so the next case starts with a fresh one.
    rig.Step({Touch(ME::ACTION_UP, c.x, 121)});
  }
}

TEST_F(TouchPassTest, PinchReplacesTheFramesDrag) {
  rig.Step({Touch(ME::ACTION_DOWN, 120, 150)});
  rig.Step({Touch2(ME::ACTION_POINTER_2_DOWN, 120, 150, 150, 150)});
  rig.Step({Touch2(ME::ACTION_MOVE, 120, 150, 180, 150)});
  std::string types = rig.S().Types();
  // The search also catches GRID_DRAG and CELL_DRAG, since both names contain DRAG.
  EXPECT_EQ(types.find("DRAG"), std::string::npos) << types;
  ASSERT_FALSE(rig.S().got.empty());
  EXPECT_EQ(TypeName(rig.S().got[0].type), std::string("PINCH"));
  // The value is the change in finger distance: from 150 - 120 = 30 to 180 - 120 = 60.
  EXPECT_EQ(rig.S().got[0].pinch, 30);
  // The rectangle still counts as touched.
  EXPECT_TRUE(rig.S().CheckTouch(1));
}

// At 50 percent the screen point (60, 75) is (120, 150) in game pixels and so hits the rectangle.
// The fingers move from 20 to 30 screen pixels apart, and that change of 10 counts as 20 game
// pixels.
TEST_F(TouchPassTest, PinchAtHalfScaleCountsGamePixels) {
  rig.S().SetScaleRatio(50);
  rig.Step({Touch(ME::ACTION_DOWN, 60, 75)});
  rig.Step({Touch2(ME::ACTION_POINTER_2_DOWN, 60, 75, 80, 75)});
  rig.Step({Touch2(ME::ACTION_MOVE, 60, 75, 90, 75)});
  ASSERT_FALSE(rig.S().got.empty());
  EXPECT_EQ(rig.S().got[0].pinch, 20);
}

// The fingers spread from 30 to 70 pixels apart, which would pinch with pointers 0 and 1, but here
// the second finger has id 2.
TEST_F(TouchPassTest, OnlyPointersZeroAndOnePinch) {
  auto ids02 = [](int32_t action, float x2) {
    return MotionEvent(action, Array<int32_t>{0, 2}, Array<float>{120, 150, x2, 150}, Array<float>(), false);
  };
  rig.Step({Touch(ME::ACTION_DOWN, 120, 150)});
  rig.Step({ids02(ME::ACTION_POINTER_DOWN | 1024, 150)});
  rig.Step({ids02(ME::ACTION_MOVE, 190)});
  EXPECT_EQ(rig.S().Types().find("PINCH"), std::string::npos) << rig.S().Types();
}

TEST_F(TouchPassTest, ThroughAndSameId) {
  TouchOption::Ref top;
  int32_t topId = 2;
  // The lambda holds references, so assigning top and registering again changes the upper
  // rectangle's option.
  rig.registration = [&] {
    rig.S().AddTouchComponent(1, 100, 100, 100, 100, 0, nullptr);
    rig.S().AddTouchComponent(topId, 100, 100, 100, 100, 0, top);
  };
  top = TouchOption::Create(TouchOption::FLAG_THROUGH);
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  int32_t ids = 0;
  // Sets one bit per id seen: ids 1 and 2 give 2 + 4 = 6, so the press reached both rectangles.
  for (const auto& e : rig.S().got) ids |= 1 << e.id;
  EXPECT_EQ(ids, 6);
  rig.Step({Touch(ME::ACTION_UP, 120, 120)});

  top = nullptr;
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  // Without the through flag the rectangle registered last keeps the press to itself.
  for (const auto& e : rig.S().got) EXPECT_EQ(e.id, 2);
  rig.Step({Touch(ME::ACTION_UP, 120, 120)});

  // A press on id 4, dragged over a same-id rectangle of id 5 lower down.
  TouchOption::Ref same;
  rig.registration = [&] {
    rig.S().AddTouchComponent(4, 100, 100, 50, 50, 0, nullptr);
    rig.S().AddTouchComponent(5, 150, 100, 50, 50, 0, same);
    rig.S().AddTouchComponent(6, 0, 0, 1000, 1000, 0, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
  };
  same = TouchOption::Create(TouchOption::FLAG_SAME_ID);
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  rig.Step({Touch(ME::ACTION_MOVE, 170, 120)});
  // The press began on id 4, so rectangle 5 stays silent when the finger reaches it at x 170. It
  // does not block the finger either: the low-priority rectangle 6 behind it still gets events.
  for (const auto& e : rig.S().got) EXPECT_NE(e.id, 5) << TypeName(e.type);
  bool behind = false;
  for (const auto& e : rig.S().got) behind = behind || e.id == 6;
  EXPECT_TRUE(behind);
}

TEST_F(TouchPassTest, RectangleGoneWhileTouchedIsCancelledOnce) {
  // The finger came in moving: the rectangle is touched, not pressed.
  rig.Step({Touch(ME::ACTION_MOVE, 120, 120)});
  // With no callback, the next Register leaves the surface without rectangles while the touch is
  // still going on.
  rig.registration = nullptr;
  rig.Register();
  rig.Step({});
  EXPECT_EQ(rig.S().Types(), "CANCEL");
  EXPECT_TRUE(rig.S().StartTouchList().empty());
  EXPECT_TRUE(rig.S().LastTouchList().empty());
  rig.Step({});
  EXPECT_EQ(rig.S().Types(), "");

  // A pressed rectangle (in both lists) is cancelled once too.
  rig.registration = [this] { rig.S().AddTouchComponent(1, 100, 100, 100, 100, value, option); };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  rig.registration = nullptr;
  rig.Register();
  rig.Step({});
  // A pressed rectangle stands in the start list and the last list, yet it must give one CANCEL
  // and not one for each list.
  EXPECT_EQ(rig.S().Types(), "CANCEL");
}

TEST_F(TouchPassTest, InputDuringThePassIsTheNextFramesInput) {
  rig.S().onEvent = [this](TouchEvent& e) {
    // The release arrives while the pass is still handing out events, so it is held back. The
    // first pass ends with DOWN, and the next one handles the release without new input.
    if (e.type == TouchEvent::TYPE_DOWN) rig.manager.DeliverTouchEvent(Touch(ME::ACTION_UP, 121, 121));
  };
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  EXPECT_EQ(rig.S().Types(), "ENTER ON DOWN");
  rig.S().onEvent = nullptr;
  rig.Step({});
  EXPECT_EQ(rig.S().Types(), "CLICK UP LEAVE LOST");
}

TEST_F(TouchPassTest, FailingHandlerStillEndsThePass) {
  rig.S().onEvent = [](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_DOWN) throw InvalidOperationException("handler failed");
  };
  rig.S().got.clear();
  // The steps are done by hand so that the exception can be caught around DoEvents alone and
  // Register still runs after it.
  rig.manager.DeliverTouchEvent(Touch(ME::ACTION_DOWN, 120, 120));
  EXPECT_THROW(rig.manager.DoEvents(), InvalidOperationException);
  rig.Register();
  rig.S().onEvent = nullptr;
  // Input after the failure is recorded, not queued for ever, and the touch goes on.
  rig.Step({Touch(ME::ACTION_UP, 122, 120)});
  EXPECT_EQ(rig.S().Types(), "CLICK UP LEAVE LOST");
}

TEST_F(TouchPassTest, ClearDropsTwoPasses) {
  rig.Step({Touch(ME::ACTION_DOWN, 120, 120)});
  rig.S().ClearTouchEvent();
  rig.Step({Touch(ME::ACTION_MOVE, 121, 120)});
  // The first pass after the clear still gives the DRAG but no ON, and it empties the touch list.
  // The second gives nothing. Only after leaving for x 300 and coming back does the finger enter
  // again, now without a press.
  EXPECT_EQ(rig.S().Types(), "DRAG");
  EXPECT_TRUE(rig.S().LastTouchList().empty());
  rig.Step({Touch(ME::ACTION_MOVE, 122, 120)});
  EXPECT_EQ(rig.S().Types(), "");
  rig.Step({Touch(ME::ACTION_MOVE, 300, 120)});
  rig.Step({Touch(ME::ACTION_MOVE, 123, 120)});
  EXPECT_EQ(rig.S().Types(), "ENTER ON");

  // A pad surface keeps its touches.
  rig.S().name = "GamePadSurface";
  rig.S().ClearTouchEvent();
  rig.Step({Touch(ME::ACTION_MOVE, 124, 120)});
  EXPECT_EQ(rig.S().Types(), "MOVE ON");
  rig.S().name = "RecordingSurface";
}

TEST_F(TouchPassTest, EventWithoutPositionsIsRecordedAtTheOrigin) {
  // The rectangle is moved to the origin, because an event without positions counts as a touch at
  // (0, 0) and would miss the fixture's area.
  rig.registration = [this] { rig.S().AddTouchComponent(1, 0, 0, 10, 10); };
  rig.Register();
  rig.Step({MotionEvent(ME::ACTION_DOWN, Array<int32_t>{0, 1}, Array<float>(), Array<float>{1}, false)});
  EXPECT_EQ(rig.S().Types(), "ENTER ON DOWN");
}
