/*
 * Pins down how the empty flag behaves when values are nested: a Circle holds a Point, a Cylinder
 * holds a Circle, and each level has a flag of its own. `==` looks past the inner flags, while
 * Equals() takes them into account. Set() with plain numbers refills the inner value but leaves
 * the outer flag as it was. Conversions between the int and float forms carry the outer flag over
 * and rebuild the inner ones as non-empty.
 */
#include <gtest/gtest.h>

#include "framework/base/type/Circle.h"
#include "framework/base/type/Cylinder.h"

using namespace ardel;
using namespace ardel::stage::type;

TEST(CircleTest, AnEmptyPointInsideAFullCircle) {
  Circle c(Point(1, 2, 3, true), 4);
  EXPECT_FALSE(c.IsEmpty());
  EXPECT_TRUE(c.Position.IsEmpty());
  // Compared by the coordinates, never by the inner flag.
  EXPECT_TRUE(c == Circle(1, 2, 3, 4));
  EXPECT_FALSE(c.Equals(Circle(1, 2, 3, 4)));
  // Set() with numbers clears the inner flag; Set() with a point takes over that point's flag, so
  // Point::Null empties Position again.
  c.Set(5, 6, 7, 8);
  EXPECT_FALSE(c.Position.IsEmpty());
  EXPECT_EQ(c.X(), 5);
  c.SetH(-1);
  EXPECT_EQ(c.Position.H, -1);
  c.Set(Point::Null, 1);
  EXPECT_TRUE(c.Position.IsEmpty());

  Circle e = Circle::Null;
  e.Set(1, 1, 1, 1);
  EXPECT_TRUE(e.IsEmpty());  // the outer flag stays
}

TEST(CircleTest, Conversions) {
  // Each float truncates toward zero: 1.9 gives 1, -1.9 gives -1, 2.7 gives 2.
  Circle c = static_cast<Circle>(CircleF(1.9f, -1.9f, 0.5f, 2.7f));
  EXPECT_TRUE(c.Equals(Circle(1, -1, 0, 2)));
  Circle kept = static_cast<Circle>(CircleF(PointF::Null, 1.5f));
  EXPECT_FALSE(kept.IsEmpty());
  EXPECT_FALSE(kept.Position.IsEmpty());  // rebuilt non-empty
  CircleF f = Circle(Point(1, 2, 3, true), 4);
  EXPECT_TRUE(f.Equals(CircleF(1, 2, 3, 4)));
  CircleF ef = Circle::Null;
  EXPECT_TRUE(ef.IsEmpty());
}

TEST(CylinderTest, FieldsOrderAndConversions) {
  Cylinder c(1, 2, 3, 4, 5);
  EXPECT_EQ(c.Radius(), 4);
  EXPECT_EQ(c.Height, 5);
  // The radius lives in the inner Circle, so the setter has to write through to it.
  c.SetRadius(6);
  EXPECT_EQ(c.Circle.Radius, 6);

  Cylinder t = static_cast<Cylinder>(CylinderF(1.5f, 2.5f, 3.5f, 4.5f, 5.5f));
  EXPECT_TRUE(t.Equals(Cylinder(1, 2, 3, 4, 5)));
  CylinderF f = Cylinder(Circle(1, 2, 3, 4, true), 5);
  EXPECT_TRUE(f.Equals(CylinderF(1, 2, 3, 4, 5)));  // inner flags rebuilt non-empty
  CylinderF ef = Cylinder::Null;
  EXPECT_TRUE(ef.IsEmpty());
}

TEST(CylinderTest, InnerFlagsTakeNoPartInEquality) {
  Cylinder a(Circle(1, 2, 3, 4, true), 5);
  Cylinder b(1, 2, 3, 4, 5);
  EXPECT_FALSE(a.IsEmpty());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Equals(b));
  EXPECT_FALSE(a == Cylinder(1, 2, 3, 5, 4));  // radius and height are distinct fields
  Cylinder e = Cylinder::Null;
  e.Set(1, 2, 3, 4, 5);
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_FALSE(e.Circle.IsEmpty());
}
