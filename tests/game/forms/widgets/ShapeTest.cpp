// Shapes: the nine-slice pieces, nested boxes and gradation bands.
#include "game/forms/widgets/Shape.h"

#include <gtest/gtest.h>

#include "game/forms/widgets/Utility.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;

namespace {

TEST(ShapeTest, NineSliceCornersAndTheRightColumn) {
  // A 30 x 30 picture into 100 x 40: 10 px corners. With the width taken
  // from the picture the right column is 11 px wide and ends one past the
  // box; with the width given it is 10 px and ends at the box's edge.
  struct Case {
    int32_t swidth, rightWidth;
  };
  for (const Case& c : {Case{-1, 11}, Case{30, 10}}) {
    const auto p = Shape::NineSlicePieces(30, 30, 5, 7, 100, 40, 0, 0, c.swidth);
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].sw, 10);
    EXPECT_EQ(p[0].sh, 10);
    EXPECT_FLOAT_EQ(p[0].dx, 5);
    EXPECT_FLOAT_EQ(p[1].dx, 95);
    EXPECT_EQ(p[1].su, 20);
    EXPECT_EQ(p[1].sw, c.rightWidth);
    EXPECT_FLOAT_EQ(p[1].dx + p[1].dw, 95.0f + static_cast<float>(c.rightWidth));
    EXPECT_FLOAT_EQ(p[3].dy, 37);
    // Centre: 80 x 20 from the 10 x 10 middle of the picture.
    EXPECT_TRUE(p[8].scaled);
    EXPECT_FLOAT_EQ(p[8].dw, 80);
    EXPECT_FLOAT_EQ(p[8].dh, 20);
    EXPECT_EQ(p[8].su, 10);
  }
}

TEST(ShapeTest, NineSliceWithOwnChipsPlacesTheRightColumnFlush) {
  const auto p = Shape::NineSlicePieces(30, 30, 0, 0, 100, 40, 0, 0, 30, 30, 20, 10);
  EXPECT_FLOAT_EQ(p[1].dx, 80);
  EXPECT_FLOAT_EQ(p[6].dx + p[6].dw, 80);  // the top edge ends where the column starts
  EXPECT_FLOAT_EQ(p[8].dx + p[8].dw, 80);
}

TEST(ShapeTest, NestedBoxes) {
  const int32_t opaque = static_cast<int32_t>(0xFF112233u);
  auto parts = Shape::BoxParts(0, 0, 20, 10, true, Array<int32_t>{1, 2, opaque});
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_FALSE(parts[0].fill);
  EXPECT_FLOAT_EQ(parts[1].x, 1);
  EXPECT_FLOAT_EQ(parts[1].w, 18);
  EXPECT_TRUE(parts[2].fill);
  EXPECT_FLOAT_EQ(parts[2].x, 2);
  EXPECT_FLOAT_EQ(parts[2].h, 6);
  EXPECT_EQ(Shape::BoxParts(0, 0, 20, 10, false, Array<int32_t>{1, 2, opaque}).size(), 2u);
  // A last colour of alpha 2 fills nothing; one colour fills the whole box.
  EXPECT_EQ(Shape::BoxParts(0, 0, 20, 10, true, Array<int32_t>{1, 0x02FFFFFF}).size(), 1u);
  auto single = Shape::BoxParts(0, 0, 20, 10, true, Array<int32_t>{opaque});
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(single[0].fill);
  EXPECT_FLOAT_EQ(single[0].w, 20);
  // No colours draws nothing.
  EXPECT_TRUE(Shape::BoxParts(0, 0, 20, 10, true, Array<int32_t>(0)).empty());
  EXPECT_TRUE(Shape::BoxParts(0, 0, 20, 10, true, Array<int32_t>()).empty());
}

TEST(ShapeTest, GradationBands) {
  const int32_t start = 0x000000, end = 0x0000C8;  // blue 0 to 200
  auto bands = Shape::GradationBands(10, start, end, 4);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].start, 0);
  EXPECT_EQ(bands[0].b, 0);
  EXPECT_EQ(bands[1].start, 4);
  EXPECT_EQ(bands[1].b, 80);  // 40 % of the way
  EXPECT_EQ(bands[2].start, 8);
  EXPECT_EQ(bands[2].size, 2);
  EXPECT_EQ(bands[2].b, 200);
  auto shortOne = Shape::GradationBands(3, start, end, 4);
  ASSERT_EQ(shortOne.size(), 1u);
  EXPECT_EQ(shortOne[0].size, 3);
  EXPECT_EQ(shortOne[0].b, 200);
  EXPECT_TRUE(Shape::GradationBands(0, start, end, 4).empty());
}

TEST(UtilityTest, DigitGroups) {
  EXPECT_EQ(Utility::Unit(999, true), String(u"999"));
  EXPECT_EQ(Utility::Unit(-100000, true), String(u"-100,000"));
  EXPECT_EQ(Utility::Comma(1234567), String(u"1,234,567"));
}

}  // namespace
