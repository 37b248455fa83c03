// The text forms of the geometry values: ints in plain decimal, floats in the
// general number text, no blank after a colon.
#include <gtest/gtest.h>

#include "framework/base/type/Circle.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Padding.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"

using namespace ardel;
using namespace ardel::stage::type;

// The rows cover the number formats' edges: INT32_MIN prints in full, one third stops at seven
// digits, 1e7f switches to exponent form, and a whole float such as 2 prints without a decimal
// point. Cylinder takes its radius before its height but prints them the other way round, so 4, 5
// reads Height:5 Radius:4.
TEST(TextFormTest, Examples) {
  struct Case {
    // Filled while the table is built, so every ToString call has run before the first comparison.
    String text;
    const char16_t* expected;
  } cases[] = {
      {Point(3, -4, 0).ToString(), u"( X:3 Y:-4 H:0 )"},
      {Point(INT32_MIN, 0, 7).ToString(), u"( X:-2147483648 Y:0 H:7 )"},
      {PointF(1.5f, -0.25f, 2).ToString(), u"( X:1.5 Y:-0.25 H:2 )"},
      {PointF(1.0f / 3, 1e7f, 0).ToString(), u"( X:0.3333333 Y:1E+07 H:0 )"},
      {Size(640, 480).ToString(), u"( Width:640 Height:480 )"},
      {SizeF(0.5f, 2).ToString(), u"( Width:0.5 Height:2 )"},
      {Rect(1, 2, 3, 4).ToString(), u"( X:1 Y:2 Width:3 Height:4 )"},
      {RectF(1, 2.5f, -3, 4).ToString(), u"( X:1 Y:2.5 Width:-3 Height:4 )"},
      {Padding(1, 2, 3, 4).ToString(), u"( Left:1 Top:2 Right:3 Bottom:4 )"},
      {PaddingF(0.5f).ToString(), u"( Left:0.5 Top:0.5 Right:0.5 Bottom:0.5 )"},
      {Circle(1, 2, 3, 4).ToString(), u"( X:1 Y:2 H:3 Radius:4 )"},
      {CircleF(1, 2, 3, 4.5f).ToString(), u"( X:1 Y:2 H:3 Radius:4.5 )"},
      {Cylinder(1, 2, 3, 4, 5).ToString(), u"( X:1 Y:2 H:3 Height:5 Radius:4 )"},
      {CylinderF(1, 2, 3, 4.5f, 5.5f).ToString(), u"( X:1 Y:2 H:3 Height:5.5 Radius:4.5 )"},
      {Location(1, -2, 3).ToString(), u"( Xi:1 Yi:-2 Hi:3 )"},
      {Location::Null.ToString(), u"null"},
      // The point inside an empty circle is not what prints.
      {Circle(Point::Null, 2).ToString(), u"( X:0 Y:0 H:0 Radius:2 )"},
  };
  // The match is exact, so the blanks inside the parentheses and the order of the labels count
  // too.
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}
