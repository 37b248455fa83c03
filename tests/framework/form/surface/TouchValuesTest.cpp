// Keys, priorities and flag tests of touch rectangles, the option pool, the
// event type mask and texts, touch values and raw pointer events.
#include <gtest/gtest.h>

#include "framework/app/MotionEvent.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/form/surface/TouchValue.h"

using namespace ardel;
using namespace ardel::stage::surface;

// The value must be widened without its sign: -1 sign-extended to 64 bits would also fill the
// upper half, and the id 3 could not be read back.
TEST(TouchComponentTest, KeyJoinsIdAndValueAsUnsignedHalves) {
  const int64_t key = TouchComponent::GetKey(3, -1);
  EXPECT_EQ(key, 0x00000003FFFFFFFFLL);
  EXPECT_EQ(TouchComponent::GetId(key), 3);
  EXPECT_EQ(TouchComponent::GetValue(key), -1);
  EXPECT_EQ(TouchComponent::GetId(TouchComponent::GetKey(-2, 7)), -2);
}

// FLAG_TOP_PRIORITY (3) and FLAG_MAX_PRIORITY (2) win over FLAG_MIN_PRIORITY (0), and holders
// count after these: hasCount 2 gives -10 without flags, but hasCount 5 with FLAG_MIN_PRIORITY
// stays 0. A missing option acts like flag 0.
TEST(TouchComponentTest, PriorityByFlagsAndHolders) {
  struct Case {
    int32_t flag;
    bool withOption;
    int32_t hasCount;
    int32_t priority;
  } cases[] = {
      {TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_MIN_PRIORITY, true, 0, 3},
      {TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_MIN_PRIORITY, true, 0, 2},
      {TouchOption::FLAG_MIN_PRIORITY, true, 0, 0},
      {0, true, 2, -10},
      {0, false, 1, -10},
      {0, true, 0, 1},
      {0, false, 0, 1},
      {TouchOption::FLAG_MIN_PRIORITY, true, 5, 0},
  };
  for (const Case& c : cases) {
    TouchComponent r;
    if (c.withOption) {
      r.option = std::make_shared<TouchOption>();
      r.option->flag = c.flag;
    }
    r.hasCount = c.hasCount;
    EXPECT_EQ(r.GetPriority(), c.priority) << c.flag << " " << c.hasCount;
  }
}

// Check takes denyFlag into account while GetPriority reads flag alone, so the denied
// FLAG_TOP_PRIORITY still yields 3. Without an option Check answers false.
TEST(TouchComponentTest, DenyFlagCancelsCheckButNotPriority) {
  TouchComponent r;
  r.option = std::make_shared<TouchOption>();
  r.option->flag = TouchOption::FLAG_THROUGH | TouchOption::FLAG_TOP_PRIORITY;
  r.option->denyFlag = TouchOption::FLAG_THROUGH | TouchOption::FLAG_TOP_PRIORITY;
  EXPECT_FALSE(r.Check(TouchOption::FLAG_THROUGH));
  EXPECT_EQ(r.GetPriority(), 3);
  TouchComponent bare;
  EXPECT_FALSE(bare.Check(TouchOption::FLAG_THROUGH));
}

// The copy keeps the key but starts locked and without holders. Its option is a second object
// whose args have their own storage, so a write to one does not show in the other.
TEST(TouchComponentTest, CopyLocksAndCopiesTheOption) {
  TouchComponent r;
  r.id = 4, r.value = 9, r.hasCount = 3;
  r.option = std::make_shared<TouchOption>();
  r.option->args = Array<int32_t>{1, 2};
  TouchComponent c(r);
  EXPECT_TRUE(c.isLock);
  EXPECT_EQ(c.hasCount, 0);
  EXPECT_EQ(c.GetKey(), r.GetKey());
  ASSERT_TRUE(c.option);
  EXPECT_NE(c.option.get(), r.option.get());
  EXPECT_FALSE(c.option->args.SameAs(r.option->args));
  EXPECT_EQ(c.option->args[1], 2);
}

// The pool is static and outlives a test, so it is released on both sides; options left in use
// would change which object Create returns first.
class TouchOptionPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { TouchOption::ReleasePool(); }
  void TearDown() override { TouchOption::ReleasePool(); }
};

TEST_F(TouchOptionPoolTest, CreateReusesInPoolOrderAndGrowsByOne) {
  for (int32_t i = 0; i < 3; ++i) TouchOption::Create();
  TouchOption::ReleasePool();
  const size_t before = TouchOption::Buffer().size();
  std::vector<TouchOption::Ref> taken;
  for (size_t i = 0; i < before; ++i) taken.push_back(TouchOption::Create());
  EXPECT_EQ(TouchOption::Buffer().size(), before);
  TouchOption::Ref extra = TouchOption::Create();
  EXPECT_EQ(TouchOption::Buffer().size(), before + 1);
  EXPECT_TRUE(extra->Lock);

  // After the frame's release the same objects come back in the same order,
  // reset, except one an off-screen picture still holds.
  taken.push_back(extra);
  taken[0]->flag = 99;
  taken[0]->dragTop = 5;
  // A hasCount above 0 marks an option as held, so the second Create below passes over taken[1]
  // and returns taken[2].
  taken[1]->hasCount = 1;
  TouchOption::ReleasePool();
  TouchOption::Ref first = TouchOption::Create();
  EXPECT_EQ(first.get(), taken[0].get());
  EXPECT_EQ(first->flag, 0);
  EXPECT_TRUE(std::isnan(first->dragTop));
  TouchOption::Ref second = TouchOption::Create();
  EXPECT_EQ(second.get(), taken[2].get());
  taken[1]->hasCount = 0;
}

TEST_F(TouchOptionPoolTest, KeysShareOneBufferAndBuildersSetFields) {
  TouchOption::Ref o = TouchOption::Create();
  o->Keys(5);
  // This copies a handle, not the elements: Keys(7) writes into the same buffer, so first[0]
  // becomes 7 as well.
  Array<int32_t> first = o->keys;
  o->Keys(7);
  EXPECT_EQ(first[0], 7);
  EXPECT_EQ(o->keys.Length(), 1);
  EXPECT_EQ(o->keys[0], 7);
  o->Collision(1)->Collision(4);
  EXPECT_EQ(o->collisionBits, 5);
  o->Button(3, 1, 2, 0, 100);
  EXPECT_EQ(o->button.Length(), 5);
  o->Button(-1, 0, 0, 0, 0);
  EXPECT_TRUE(o->button == nullptr);
  TouchOption::Ref cells = TouchOption::Drag(0, 0, 100, 50, 4, 1, TouchOption::FLAG_THROUGH);
  EXPECT_EQ(cells->dragCell.Length(), 6);
  EXPECT_EQ(cells->flag, TouchOption::FLAG_THROUGH);
  TouchOption::Ref grid = TouchOption::Drag(0.0f, 20.0f);
  EXPECT_EQ(grid->dragGridH, 20.0f);
}

TEST(TouchEventTest, PositiveMaskAndText) {
  int32_t mask = 0;
  for (int32_t t = 0; t < 14; ++t) mask |= TouchEvent::IsPositive(t) ? 1 << t : 0;
  // 917 is 1 + 4 + 16 + 128 + 256 + 512, so types 0, 2, 4, 7, 8 and 9 are positive.
  EXPECT_EQ(mask, 917);
  EXPECT_FALSE(TouchEvent::IsPositive(-1));
  // A plain shift would not do for 40: where the count wraps at 32 it tests bit 8, which is set.
  EXPECT_FALSE(TouchEvent::IsPositive(40));

  auto r = std::make_shared<TouchComponent>();
  r->id = 4, r->value = -1;
  EXPECT_EQ(TouchEvent(TouchEvent::TYPE_CLICK, r).ToString(), u"TouchEvent:TYPE_CLICK (4,-1)");
  EXPECT_EQ(TouchEvent(TouchEvent::TYPE_ON, r).ToString(), u"TouchEvent:TYPE_ON (4,-1)");
  EXPECT_EQ(TouchEvent(TouchEvent::TYPE_PINCH, r).ToString(), u"TouchEvent:NONE[12] (4,-1)");
  EXPECT_EQ(TouchEvent(TouchEvent::TYPE_DOWN, nullptr).ToString(), u"ardel.stage.surface.TouchEvent:component=");
}

// Truth follows Active, not Value: false and 0 both hold Value 0, yet 0 counts as true.
TEST(TouchValueTest, ConversionsAndTruth) {
  TouchValue fromFalse = false;
  EXPECT_FALSE(fromFalse.Active);
  EXPECT_EQ(fromFalse.Value, 0);
  EXPECT_FALSE(static_cast<bool>(fromFalse));
  TouchValue fromZero = 0;
  EXPECT_TRUE(fromZero.Active);
  EXPECT_TRUE(static_cast<bool>(fromZero));
  TouchValue seven = 7;
  EXPECT_EQ(static_cast<int32_t>(seven), 7);
  EXPECT_EQ(seven.ToString(), u"7");
  EXPECT_FALSE(TouchValue::Empty().Active);
}

TEST(MotionEventTest, AccessorsAndMissingDelta) {
  MotionEvent e(MotionEvent::ACTION_MOVE, Array<int32_t>{0, 1}, Array<float>{1, 2, 3, 4}, Array<float>(), true);
  EXPECT_EQ(e.GetPointerCount(), 2);
  // Coordinates lie in x, y pairs per pointer: x of pointer 1 is element 2, which is 3, and GetY()
  // takes pointer 0, element 1.
  EXPECT_EQ(e.GetX(1), 3);
  EXPECT_EQ(e.GetY(), 2);
  // No deltas were given and pointer 2 does not exist; the answer is 0 instead of a read past the
  // array.
  EXPECT_EQ(e.GetDeltaX(2), 0);
  EXPECT_EQ(e.GetDeltaTime(), 0);
  MotionEvent d(MotionEvent::ACTION_DOWN, Array<int32_t>{0}, Array<float>{0, 0}, Array<float>{1, 2, 0.5f}, false);
  EXPECT_EQ(d.GetDeltaY(), 2);
  EXPECT_EQ(d.GetDeltaTime(0), 0.5f);
  // The low byte holds the action and the next one the pointer index counted from 0, so the fifth
  // pointer adds 256 * 4.
  EXPECT_EQ(MotionEvent::ACTION_POINTER_5_DOWN, 5 + 256 * 4);
  EXPECT_EQ(MotionEvent::ACTION_POINTER_3_UP, 6 + 256 * 2);
}
