// The review request in the running program (headless host, real packs and
// fonts): its celebration scene is our event picture 12, drawn whole at
// 260 x 140 and clipped to the window's scene (review.png). The picture is
// written beside the build's data to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/main/SubFormReview.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace review_capture_test {

class ReviewCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ReviewCaptureTest() : ProgramFolderTest("review-capture") {}
};

TEST_F(ReviewCaptureTest, TheCelebrationSceneShowsItsPicture) {
  const auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(
      folder_, [] { return std::make_shared<SubFormReviewSub>(); }, "review.png", 40));
  ASSERT_EQ(p.width, 640) << "nothing was captured";
  // The scene's string of pennants across its top (screen rows 84 to 116
  // at the game's scale of 2): each of its four colours, and the lawn's
  // green under the residents' feet.
  struct Colour {
    const char* name;
    int32_t r, g, b;
  };
  const auto near = [&p](const Colour& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::PixelsWhere(p, x0, y0, x1, y1, [&c](int32_t r, int32_t g, int32_t b) {
      return std::abs(r - c.r) < 24 && std::abs(g - c.g) < 24 && std::abs(b - c.b) < 24;
    });
  };
  for (const Colour& c : {Colour{"pink", 0xe8, 0x4a, 0x7a}, Colour{"yellow", 0xf0, 0xc0, 0x30},
                          Colour{"blue", 0x3a, 0x9a, 0xd8}, Colour{"green", 0x40, 0xb0, 0x60}}) {
    EXPECT_GT(near(c, 100, 84, 540, 116), 100) << "the " << c.name << " pennants";
  }
  EXPECT_GT(near(Colour{"lawn", 0x7a, 0xc4, 0x66}, 100, 264, 540, 284), 2000) << "the lawn";
}

}  // namespace review_capture_test
