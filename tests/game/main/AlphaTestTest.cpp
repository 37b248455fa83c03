// The set-up's probe of blended rectangles: its outcome is never used, and
// its picture is disposed of.
#include <gtest/gtest.h>

#include "framework/graphics/Image.h"
#include "game/main/AppSetup.h"

using ardel::game::AppSetup;
using ardel::stage::ui::Image;

namespace {

TEST(AlphaTestTest, TheProbeDisposesOfItsPictureAndLeavesBlendedRectanglesOff) {
  // A first probe makes the pictures the drawing keeps for good (the
  // materials' empty picture); a second one must leave no picture behind.
  AppSetup::AlphaTest();
  const size_t alive = Image::All().size();
  AppSetup::alphaRectPossible_ = true;
  AppSetup::AlphaTest();
  EXPECT_FALSE(AppSetup::alphaRectPossible_);
  EXPECT_EQ(Image::All().size(), alive);
}

}  // namespace
