// The fixed-point picture transform: the defaults, a quarter turn with a
// local offset, the picture scale on the linear part only, the translate-only
// form on a fresh transform, and the static point helper.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/graphics/ImageTransform.h"

using namespace ardel::stage::ui;

TEST(ImageTransformTest, DefaultsAndAQuarterTurn) {
  ImageTransform t;
  EXPECT_EQ(t.GetTransform(), (std::array<int32_t, 6>{4096, 0, 0, 0, 4096, 0}));
  t.Set(10, 20, 1, 1, 90, 5, 0);
  const auto& m = t.GetTransform();
  EXPECT_LE(std::abs(m[0]), 1);
  EXPECT_EQ(m[1], -4096);
  EXPECT_EQ(m[3], 4096);
  EXPECT_LE(std::abs(m[4]), 1);
  EXPECT_NEAR(m[2], 10 * 4096, 1);
  EXPECT_NEAR(m[5], 25 * 4096, 1);
  EXPECT_EQ(t.GetPoint(), (std::array<int32_t, 2>{10, 25}));
  EXPECT_EQ(ImageTransform::GetPoint(10, 20, 1, 1, 90, 5, 0), (std::array<int32_t, 2>{10, 25}));
}

TEST(ImageTransformTest, ThePictureScaleAppliesToTheLinearPartOnly) {
  ImageTransform t;
  t.Set(0, 0, 2, 1, 0, 3, 0, 1, 0, 0.5f, 1);
  const auto& m = t.GetTransform();
  EXPECT_EQ(m[0], 4096);          // 2 x 0.5
  EXPECT_EQ(m[2], 2 * 4 * 4096);  // scale 2 over offsets 1 + 3, picture scale not applied
  ImageTransform copy;
  copy.Copy(t);
  EXPECT_EQ(copy.GetTransform(), m);
}

TEST(ImageTransformTest, TranslateOnlyLeavesAFreshLinearPartAtZero) {
  ImageTransform t;
  t.SetPosition(7, 9);
  EXPECT_EQ(t.GetTransform(true), (std::array<int32_t, 6>{0, 0, 7 * 4096, 0, 0, 9 * 4096}));
}
