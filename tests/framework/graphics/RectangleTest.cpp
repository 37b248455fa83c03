// Edge-based rectangles: sizes from edges (negative when reversed), copies
// between the int and float forms, the engine rectangle, equality by edges.
#include <gtest/gtest.h>

#include "framework/graphics/Rectangle.h"

using ardel::stage::graphics::EngineRect;
using ardel::stage::graphics::Rectangle;
using ardel::stage::graphics::RectangleF;

TEST(RectangleTest, SizesComeFromTheEdges) {
  RectangleF r(0, 0, 10, 5);
  EXPECT_EQ(r.Width(), 10);
  EXPECT_EQ(r.Height(), 5);
  // Width is right minus left with no absolute value: 0 - 10 = -10.
  r.Set(10, 5, 0, 0);
  EXPECT_EQ(r.Width(), -10);
  EXPECT_EQ(r.Height(), -5);
  Rectangle i(1, 2, 3, 4);
  EXPECT_EQ(i.Width(), 2);
  EXPECT_EQ(i.Height(), 2);
}

TEST(RectangleTest, FloatFromIntAndTheEngineRectangle) {
  RectangleF f;
  f.Set(Rectangle(1, 2, 3, 4));
  EXPECT_EQ(f.left, 1.0f);
  EXPECT_EQ(f.top, 2.0f);
  EXPECT_EQ(f.right, 3.0f);
  EXPECT_EQ(f.bottom, 4.0f);
  // The last two numbers change meaning, from right and bottom edges to a size: 12 - 2 = 10 and 8
  // - 3 = 5.
  EXPECT_EQ(RectangleF(2, 3, 12, 8).ToRect(), (EngineRect{2, 3, 10, 5}));
  EXPECT_EQ(Rectangle(2, 3, 12, 8).ToRect(), (EngineRect{2, 3, 10, 5}));
}

TEST(RectangleTest, EqualEdgesAreEqualButHashByIdentity) {
  const RectangleF a(1, 2, 3, 4), b(1, 2, 3, 4), c(1, 2, 3, 5);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&c));
  // The cast chooses the typed overload; a null rectangle compares unequal instead of failing.
  EXPECT_FALSE(a.Equals(static_cast<const RectangleF*>(nullptr)));
  const Rectangle same(1, 2, 3, 4);
  EXPECT_FALSE(a.Equals(static_cast<const void*>(&same)));  // another class
  // Equal rectangles hash apart, so a container keyed by hash would not find one by its equal.
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}
