// The slot cache, the level counter and the list cursor.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/io/stream/ByteListOutputStream.h"
#include "framework/io/stream/InputStream.h"
#include "game/data/lib/ext/CacheArray.h"
#include "game/data/lib/ext/LvupObject.h"
#include "game/data/lib/ext/ScrollList.h"

namespace ardel::ext {
namespace {

TEST(CacheArrayTest, RemovedSlotsAreCompactedAndReused) {
  util::CacheArray<int32_t> a;
  a.Add(7), a.Add(8), a.Add(9);
  a.RemoveElementAt(1);
  ASSERT_EQ(a.Size(), 2);
  EXPECT_EQ(a.Slots(), (std::vector<int32_t>{7, 9, 0})) << "the third moves to slot 1, slot 2 empties";
  a.Add(4);
  EXPECT_EQ(a.Slots(), (std::vector<int32_t>{7, 9, 4})) << "adding reuses slot 2";
  EXPECT_EQ(a.SlotCount(), 3);
  a.RemoveElement(7);
  EXPECT_EQ(a.Slots(), (std::vector<int32_t>{9, 4, 0}));
  EXPECT_EQ(a.FirstElement(), 9);
  try {
    a.ElementAt(2);
    FAIL() << "a slot past the entries in use";
  } catch (const IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), u"array out ");
  }
  a.RemoveAllElements();
  EXPECT_EQ(a.Size(), 0);
  EXPECT_EQ(a.SlotCount(), 3) << "the slots stay";
  EXPECT_EQ(a.ToVector().Size(), 3);
}

TEST(LvupObjectTest, LevelsFollowTheThresholds) {
  ui::LvupObject lv;
  lv.SetLvMax([] { return 3; });
  lv.SetLvExp([](int32_t level) { return int64_t{level} * 100; });
  EXPECT_EQ(lv.AddExp(50), 0);
  EXPECT_EQ(lv.GetNextExp(), 50);
  EXPECT_EQ(lv.GetNextExpRatio(), 50);
  EXPECT_EQ(lv.AddExp(170), 2) << "220 experience is past the thresholds of levels 1 and 2";
  EXPECT_EQ(lv.Lv(), 3);
  EXPECT_TRUE(lv.IsLvMax());
  EXPECT_EQ(lv.GetNextExpRatio(), 100);
  EXPECT_EQ(lv.GetNextExp(), 0);
  EXPECT_EQ(lv.AddExp(999), 0);
  EXPECT_EQ(lv.Exp(), 300) << "at the top the experience becomes the top level's threshold";

  stage::io::ByteListOutputStream out;
  lv.Save(out);
  EXPECT_EQ(out.ToByteArray().Length(), 12);
  ui::LvupObject back;
  java::io::ByteArrayInputStream in(out.ToByteArray());
  back.Load(in);
  EXPECT_EQ(back.Lv(), 3);
  EXPECT_EQ(back.Exp(), 300);
  java::io::ByteArrayInputStream shortIn(ByteArray{0, 0, 0, 1, 0});
  EXPECT_THROW(back.Load(shortIn), EOFException);
}

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::ScrollList::SetKeyRepeat([this](int32_t key) { return held_.count(key) != 0; });
  }
  void TearDown() override { ui::ScrollList::SetKeyRepeat(nullptr); }
  static std::vector<java::util::Object> Items(int32_t n) {
    std::vector<java::util::Object> items;
    for (int32_t i = 0; i < n; ++i) items.push_back(java::util::Object(i));
    return items;
  }
  std::set<int32_t> held_;
};

TEST_F(ScrollListTest, TheCursorWrapsAtBothEnds) {
  ui::ScrollList list(Items(5), 3, 20, 1, 0);
  EXPECT_EQ(list.Select(), 0);
  held_ = {ui::ScrollList::KEY_UP};
  list.Update();
  EXPECT_EQ(list.Select(), 4) << "back from the first item to the last";
  held_ = {ui::ScrollList::KEY_DOWN};
  list.Update();
  EXPECT_EQ(list.Select(), 0) << "forward from the last item to the first";
  EXPECT_EQ(list.GetSelectItem<int32_t>(), 0);
  EXPECT_TRUE(list.GetSelectItem(9).IsNull());
}

TEST_F(ScrollListTest, RowsColumnsAndTheCameraFollowUp) {
  ui::ScrollList grid(Items(7), 4, 10, 2, 30);
  held_ = {ui::ScrollList::KEY_LEFT};
  grid.Update();
  EXPECT_EQ(grid.Select(), 1) << "within the row, wrapping";
  held_ = {ui::ScrollList::KEY_DOWN};
  for (int32_t i = 0; i < 2; ++i) grid.SlipScrollControl();
  EXPECT_EQ(grid.Select(), 5);
  EXPECT_FLOAT_EQ(grid.CamY(), 10) << "row 2 is the last of two visible rows";
  EXPECT_EQ(grid.ScrollValue(), 2);
  grid.SlipScrollControl();
  EXPECT_EQ(grid.Select(), 0) << "past the last item back to 0 (index 7 does not exist)";
  EXPECT_FLOAT_EQ(grid.CamY(), 0);
  held_ = {ui::ScrollList::KEY_RIGHT};
  grid.SetSelect(6);
  grid.Update();
  EXPECT_EQ(grid.Select(), 6) << "column 1 of the last row does not exist: capped at the last item";
  EXPECT_EQ(ui::ScrollList::SlipScrollRange(10, 7, 4, 2), 30);
  EXPECT_EQ(ui::ScrollList::SlipScrollRange(10, 2, 4, 1), 0);
}

TEST_F(ScrollListTest, DragsMoveTheCameraAndFling) {
  using stage::surface::TouchEvent;
  ui::ScrollList list(Items(20), 5, 10, 1, 0);
  TouchEvent e;
  e.x = 50, e.y = 50;
  list.OnTouchCamera(TouchEvent::TYPE_DOWN, 150, e);
  e.dy = -2, e.y = 48;
  list.OnTouchCamera(TouchEvent::TYPE_DRAG, 150, e);
  EXPECT_FLOAT_EQ(list.CamY(), 2) << "the camera moves against the pointer";
  EXPECT_FALSE(list.TouchCommandCancel());
  e.dy = -10, e.y = 38;
  list.OnTouchCamera(TouchEvent::TYPE_DRAG, 150, e);
  EXPECT_TRUE(list.TouchCommandCancel()) << "more than 3 pixels from the start";
  e.dy = -30;
  list.OnTouchCamera(TouchEvent::TYPE_UP, 150, e);
  EXPECT_FALSE(list.Dragging());
  const float before = list.CamY();
  for (int32_t i = 0; i < 40; ++i) list.CameraUpdate();
  EXPECT_GT(list.CamY(), before) << "the fling carries on";
  EXPECT_LE(list.CamY(), 150) << "within the camera maximum";
  list.ResetSlipCameraValue();
  EXPECT_FLOAT_EQ(list.CamY(), 0);
}

}  // namespace
}  // namespace ardel::ext
