// The empty-flag rules that every geometry value shares: comparing with null
// asks for the flag, `==` ignores the fields of empty values, Equals() does not.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/type/Circle.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Padding.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"

using namespace ardel;
using namespace ardel::stage::type;

namespace {

// Two different sets of fields per type, each with or without the flag.
template <class T>
struct Samples;

// Strips the parentheses from a field list. SAMPLES has to receive (1, 2, 3) as one argument,
// since bare commas would split it; `FIELDS A` then expands to 1, 2, 3, which gives Point(1, 2, 3,
// empty).
#define FIELDS(...) __VA_ARGS__
// Specializes Samples for one type. The primary template has no body, so a type added to
// GeometryTypes without a row here fails to compile.
#define SAMPLES(T, A, B)                                       \
  template <>                                                  \
  struct Samples<T> {                                          \
    static T First(bool empty) { return T(FIELDS A, empty); }  \
    static T Second(bool empty) { return T(FIELDS B, empty); } \
  };

// In most rows the two samples differ in a single field, so an equality that skipped that field
// would be caught. Size and Location swap values instead, which catches a comparison that mixes up
// the order.
SAMPLES(Point, (1, 2, 3), (1, 2, 4))
SAMPLES(PointF, (1.5f, 2, 3), (1.5f, 2, -3))
SAMPLES(Size, (4, 5), (5, 4))
SAMPLES(SizeF, (4.5f, 5), (4.5f, 6))
SAMPLES(Rect, (1, 2, 3, 4), (1, 2, 3, 5))
SAMPLES(RectF, (1, 2, 3, 4.5f), (1, 2, 3, 5))
SAMPLES(Padding, (1, 2, 3, 4), (0, 2, 3, 4))
SAMPLES(PaddingF, (1, 2, 3, 4.25f), (1, 2.5f, 3, 4.25f))
SAMPLES(Circle, (1, 2, 3, 4), (1, 2, 3, 5))
SAMPLES(CircleF, (1, 2, 3, 4.5f), (1, 2, 3.5f, 4.5f))
SAMPLES(Cylinder, (1, 2, 3, 4, 5), (1, 2, 3, 4, 6))
SAMPLES(CylinderF, (1, 2, 3, 4, 5.5f), (1, 2, 3, 4.5f, 5.5f))
SAMPLES(Location, (1, 2, 3), (3, 2, 1))
#undef SAMPLES
#undef FIELDS

template <class T>
class EmptyRuleTest : public ::testing::Test {};

using GeometryTypes = ::testing::Types<Point, PointF, Size, SizeF, Rect, RectF, Padding, PaddingF, Circle, CircleF,
                                       Cylinder, CylinderF, Location>;
// Runs each TYPED_TEST below once per listed type, with TypeParam standing for that type.
TYPED_TEST_SUITE(EmptyRuleTest, GeometryTypes);

}  // namespace

TYPED_TEST(EmptyRuleTest, NullComparisonAsksTheFlag) {
  using S = Samples<TypeParam>;
  EXPECT_TRUE(S::First(true) == nullptr);
  EXPECT_FALSE(S::First(true) != nullptr);
  EXPECT_TRUE(nullptr == S::First(true));
  EXPECT_FALSE(S::First(false) == nullptr);
  EXPECT_TRUE(S::First(false) != nullptr);
  // The zero value is a value, not the empty one.
  EXPECT_FALSE(TypeParam() == nullptr);
  // A default-constructed value has to start without the flag.
  EXPECT_FALSE(TypeParam().IsEmpty());
}

TYPED_TEST(EmptyRuleTest, EqualityIgnoresTheFieldsOfEmptyValues) {
  using S = Samples<TypeParam>;
  // The fields differ, yet both sides carry the flag, and that alone decides.
  EXPECT_TRUE(S::First(true) == S::Second(true));
  // Same fields but only one flag: unequal, whichever side carries it.
  EXPECT_FALSE(S::First(false) == S::First(true));
  EXPECT_FALSE(S::First(true) == S::First(false));
  EXPECT_TRUE(S::First(false) == S::First(false));
  EXPECT_FALSE(S::First(false) == S::Second(false));
  EXPECT_TRUE(S::First(false) != S::Second(false));
}

TYPED_TEST(EmptyRuleTest, EqualsComparesEveryFieldAndTheFlag) {
  using S = Samples<TypeParam>;
  // The same pair that `==` accepts above: Equals() still sees the leftover fields of an empty
  // value.
  EXPECT_FALSE(S::First(true).Equals(S::Second(true)));
  EXPECT_TRUE(S::First(true).Equals(S::First(true)));
  EXPECT_FALSE(S::First(false).Equals(S::First(true)));
  EXPECT_FALSE(S::First(false).Equals(S::Second(false)));
  // Values that Equals() accepts must hash alike, for empty ones too.
  EXPECT_EQ(S::First(true).GetHashCode(), S::First(true).GetHashCode());
  EXPECT_EQ(S::First(false).GetHashCode(), S::First(false).GetHashCode());
}

TYPED_TEST(EmptyRuleTest, TruthTestAndText) {
  using S = Samples<TypeParam>;
  EXPECT_TRUE(static_cast<bool>(S::First(false)));
  EXPECT_FALSE(!S::First(false));
  EXPECT_FALSE(static_cast<bool>(S::First(true)));
  EXPECT_TRUE(!S::First(true));
  EXPECT_TRUE(S::First(true).IsEmpty());
  EXPECT_EQ(S::First(true).ToString(), u"null");
  EXPECT_NE(S::First(false).ToString(), u"null");
}

// A plain test without the typed fixture. The typed suites get an index after their name
// (EmptyRuleTest/0 and so on), so the shared name does not clash.
TEST(EmptyRuleTest, NullValues) {
  EXPECT_TRUE(Point::Null == nullptr);
  EXPECT_FALSE(Point::Null != nullptr);
  EXPECT_FALSE(Point(0, 0, 0) == nullptr);
  EXPECT_TRUE(Point::Null == Point(1, 2, 3, true));
  EXPECT_FALSE(Point(1, 2, 3) == Point(1, 2, 3, true));
  // Null holds zeros beside its flag, so Equals() rejects 1, 2, 3 and accepts 0, 0, 0 with the
  // flag.
  EXPECT_FALSE(Point::Null.Equals(Point(1, 2, 3, true)));
  EXPECT_TRUE(Point::Null.Equals(Point(0, 0, 0, true)));
  EXPECT_TRUE(PointF::Null == nullptr);
  EXPECT_TRUE(Size::Null == nullptr);
  EXPECT_TRUE(Rect::Null == nullptr);
  EXPECT_TRUE(RectF::Null == nullptr);
  EXPECT_TRUE(Padding::Null == nullptr);
  EXPECT_TRUE(PaddingF::Null == nullptr);
  EXPECT_TRUE(Location::Null == nullptr);
  EXPECT_TRUE(Circle::Null == nullptr);
  EXPECT_FALSE(Circle(0, 0, 0, 0) == Circle::Null);
  // Only the outermost flag of a Null value is set. Code that asks the inner Position or Circle
  // would take the value for a real one.
  EXPECT_FALSE(Circle::Null.Position.IsEmpty());
  EXPECT_TRUE(CircleF::Null == nullptr);
  EXPECT_TRUE(Cylinder::Null == nullptr);
  EXPECT_FALSE(Cylinder::Null.Circle.IsEmpty());
  EXPECT_FALSE(Cylinder::Null.Circle.Position.IsEmpty());
}

TEST(EmptyRuleTest, FloatFieldsCompareAsFloats) {
  const float nan = std::nanf("");
  // The fields follow IEEE rules, so a non-empty value holding a NaN is not even equal to itself.
  EXPECT_FALSE(PointF(nan, 0, 0) == PointF(nan, 0, 0));
  EXPECT_TRUE(PointF(0.0f, 0, 0) == PointF(-0.0f, 0, 0));
  // With the flag on both sides the fields are not looked at, and the NaN no longer matters.
  EXPECT_TRUE(PointF(nan, 0, 0, true) == PointF(nan, 0, 0, true));
  // Equal values hash alike, 0 and -0 included.
  EXPECT_EQ(RectF(0.0f, 1, 2, 3).GetHashCode(), RectF(-0.0f, 1, 2, 3).GetHashCode());
  // 0 and -0 differ in their sign bit, so a hash taken from the raw bits would break this.
  EXPECT_EQ(CircleF(0.0f, 1, 2, 3).GetHashCode(), CircleF(-0.0f, 1, 2, 3).GetHashCode());
}
