// Birds: a bird of direction 1 from the corner crosses its row, fades out
// at the far edge and is dropped once fully transparent.
#include <gtest/gtest.h>

#include "game/data/LibRandom.h"
#include "game/people/BirdFlight.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using BirdFlightTest = PeopleTest;

TEST_F(BirdFlightTest, ABirdFromTheCornerCrossesItsRowFadesAndIsDeletedWhenTransparent) {
  auto map = StartMap(PeopleLayout(8, 5));
  // The first seed whose bird flies in direction 1 from the corner (0, 0).
  Bird bird;
  for (int32_t seed = 1; seed < 5000; ++seed) {
    LibRandom::SetRandSeed(seed);
    bird = Bird();
    BirdFlight::Init(bird, *map);
    if (bird.dir_ == 1 && bird.crntPos_->Equals(0, 0)) break;
  }
  ASSERT_EQ(bird.dir_, 1);
  ASSERT_TRUE(bird.crntPos_->Equals(0, 0));
  ASSERT_EQ(bird.move_.size(), 1u);
  EXPECT_EQ(bird.move_[0][2], 7);
  EXPECT_EQ(bird.move_[0][3], 0);
  const Waypoint target = bird.move_[0];
  EXPECT_TRUE(bird.imgId_ >= 7 && bird.imgId_ <= 9);
  int32_t arrivedAt = -1, frames = 0;
  for (; frames < 2000 && !bird.delete_; ++frames) {
    BirdFlight::Update(bird);
    if (arrivedAt < 0 && bird.move_.empty()) {
      arrivedAt = frames;
      EXPECT_EQ(bird.crntX_, target[0]);
      EXPECT_EQ(bird.crntY_, target[1]);
    }
    // Shown all the way across; it fades only after arriving.
    if (arrivedAt < 0) EXPECT_LT(bird.render_, 255);
  }
  ASSERT_GE(arrivedAt, 0);
  EXPECT_TRUE(bird.delete_);
  EXPECT_EQ(bird.render_, 255);
  EXPECT_FALSE(bird.view_);
  // Fully faded in six updates at 50 a frame from fully shown.
  EXPECT_LE(frames - arrivedAt, 7);
}

}  // namespace
}  // namespace ardel::game::testing
