// JSystem, JRuntime and JTool: array copy, clock, device property, exit,
// memory figures and jagged arrays.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "framework/base/JRuntime.h"
#include "framework/base/JSystem.h"
#include "framework/base/JTool.h"

using namespace ardel;
using ardel::java::lang::JRuntime;
using ardel::java::lang::JSystem;
using ardel::java::lang::JTool;

TEST(JSystemTest, ArraycopyWithinOneArrayCopiesAsThroughATemporary) {
  Array<int> up{1, 2, 3, 4, 5};
  // Source and destination overlap, shifted up by one. A plain forward loop would read elements it
  // had just overwritten and leave 1, 1, 1, 1, 1.
  JSystem::Arraycopy(up, 0, up, 1, 4);
  EXPECT_TRUE(ElementsEqual(up, Array<int>{1, 1, 2, 3, 4}));
  Array<int> down{1, 2, 3, 4, 5};
  // The mirror case: here a backward loop would spread the last value and leave 5, 5, 5, 5, 5, so
  // neither fixed direction passes both halves.
  JSystem::Arraycopy(down, 1, down, 0, 4);
  EXPECT_TRUE(ElementsEqual(down, Array<int>{2, 3, 4, 5, 5}));

  Array<String> src{u"a", u"b"}, dst(3);
  JSystem::Arraycopy(src, 0, dst, 1, 2);
  // Index 0 lies before the copied range and keeps its default String.
  EXPECT_EQ(dst[0], String());
  EXPECT_EQ(dst[2], u"b");
  JSystem::Arraycopy(src, 2, dst, 3, 0);  // empty ranges at the ends are fine
}

TEST(JSystemTest, ArraycopyOutsideEitherArrayCopiesNothing) {
  struct Case {
    const char* name;
    int32_t srcPos, dstPos, length;
  };
  // With four elements, source 2 plus length 3 ends at 5, one too far. In the last case 1 +
  // INT32_MAX does not fit in 32 bits, so a bounds check that adds the two as int32_t could not
  // catch it.
  const Case cases[] = {
      {"source too short", 2, 0, 3}, {"destination too short", 0, 2, 3}, {"negative length", 0, 0, -1},
      {"negative source", -1, 0, 1}, {"negative destination", 0, -1, 1}, {"overflowing end", 1, 0, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh arrays for each case: the zeros afterwards show that the range is checked before the
    // first element is written.
    Array<int> src{1, 2, 3, 4}, dst{0, 0, 0, 0};
    EXPECT_THROW(JSystem::Arraycopy(src, c.srcPos, dst, c.dstPos, c.length), IndexOutOfRangeException);
    EXPECT_TRUE(ElementsEqual(dst, Array<int>{0, 0, 0, 0}));
  }
  Array<int> some{1};
  // A default-constructed Array is null, not empty, and is refused even though a length of 0 would
  // copy nothing.
  EXPECT_THROW(JSystem::Arraycopy(Array<int>(), 0, some, 0, 0), ArgumentNullException);
  EXPECT_THROW(JSystem::Arraycopy(some, 0, Array<int>(), 0, 0), ArgumentNullException);
}

TEST(JSystemTest, CurrentTimeMillisIsTheUtcClock) {
  using namespace std::chrono;
  // Reading the clock on both sides brackets the value without a tolerance. Equality must pass,
  // since the three readings can fall in the same millisecond.
  int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  int64_t now = JSystem::CurrentTimeMillis();
  int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

TEST(JSystemTest, PlatformPropertyIsTheDeviceModel) {
  String model = JSystem::GetProperty(u"microedition.platform");
  EXPECT_FALSE(model.IsNullOrEmpty());
  // Keys are case-sensitive: "Platform" is known, "platform" is not. An unknown or null key gives
  // a null String rather than an exception.
  EXPECT_EQ(JSystem::GetProperty(u"Platform"), model);
  EXPECT_TRUE(JSystem::GetProperty(u"MIDlet-Jar-URL").IsNull());
  EXPECT_TRUE(JSystem::GetProperty(u"platform").IsNull());
  EXPECT_TRUE(JSystem::GetProperty(String()).IsNull());
}

TEST(JSystemTest, ExitEndsTheProcessWithItsStatus) {
  // This style runs the test binary anew for each death test, so the child does not depend on
  // threads that a plain fork would lose.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(JSystem::Exit(3), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(JRuntime::GetRuntime().Exit(0), ::testing::ExitedWithCode(0), "");
}

TEST(JRuntimeTest, OneInstanceAndConsistentMemoryFigures) {
  EXPECT_EQ(&JRuntime::GetRuntime(), &JRuntime::GetRuntime());
  int64_t free = JRuntime::GetRuntime().FreeMemory();
  int64_t total = JRuntime::GetRuntime().TotalMemory();
  EXPECT_GE(free, 0);
  EXPECT_LE(free, total);
  JSystem::Gc();
}

TEST(JToolTest, MakeArrayBuildsJaggedLevels) {
  // Sizes run from the outermost level inwards: two rows of three zeros.
  auto grid = JTool::MakeArray<Array<Array<int32_t>>>({2, 3});
  ASSERT_EQ(grid.Length(), 2);
  for (const auto& row : grid) EXPECT_TRUE(ElementsEqual(row, Array<int32_t>{0, 0, 0}));
  EXPECT_FALSE(grid[0].SameAs(grid[1]));  // each row its own array

  // With fewer sizes than levels, only the sized levels are made; the rows stay null until the
  // caller fills them.
  auto outer = JTool::MakeArray<Array<Array<int32_t>>>({2});
  ASSERT_EQ(outer.Length(), 2);
  EXPECT_TRUE(outer[0] == nullptr);
  EXPECT_TRUE(outer[1] == nullptr);

  EXPECT_TRUE((JTool::MakeArray<Array<Array<int32_t>>>(Array<int32_t>(0)) == nullptr));
  EXPECT_TRUE((JTool::MakeArray<Array<Array<int32_t>>>(Array<int32_t>()) == nullptr));

  auto cube = JTool::MakeArray<Array<Array<Array<bool>>>>({1, 2, 4});
  EXPECT_EQ(cube[0][1].Length(), 4);
  EXPECT_FALSE(cube[0][1][3]);

  // A negative size fails at an inner level too. More sizes than the type has levels is an
  // argument error.
  EXPECT_THROW(JTool::MakeArray<Array<Array<int32_t>>>({2, -1}), OverflowException);
  EXPECT_THROW(JTool::MakeArray<Array<int32_t>>({2, 3}), ArgumentException);
}
