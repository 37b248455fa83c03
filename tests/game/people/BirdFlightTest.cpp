// Birds: a bird of direction 1 from the corner crosses its row to the far
// cell's centre, fades out there and is dropped once fully transparent; a
// gone bird's record made over into the next bird saves as a new bird would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/io/stream/OutputStream.h"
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
  ASSERT_EQ(bird.crntX_, map->GetChip(0, 0).GetCenterX());
  ASSERT_EQ(bird.move_.size(), 1u);
  EXPECT_EQ(bird.move_[0][2], 7);
  EXPECT_EQ(bird.move_[0][3], 0);
  // It lands on the far cell's centre, not on the map's pixel origin.
  const MapChip& far = map->GetChip(7, 0);
  EXPECT_TRUE(bird.imgId_ >= 7 && bird.imgId_ <= 9);
  int32_t arrivedAt = -1, frames = 0;
  for (; frames < 2000 && !bird.delete_; ++frames) {
    const int32_t lastX = bird.crntX_, lastY = bird.crntY_;
    BirdFlight::Update(bird);
    if (arrivedAt < 0) {
      // Every step takes it from the corner's centre toward the far centre.
      EXPECT_LE(std::abs(bird.crntX_ - far.GetCenterX()), std::abs(lastX - far.GetCenterX())) << frames;
      EXPECT_LE(std::abs(bird.crntY_ - far.GetCenterY()), std::abs(lastY - far.GetCenterY())) << frames;
    }
    if (arrivedAt < 0 && bird.move_.empty()) {
      arrivedAt = frames;
      EXPECT_EQ(bird.crntX_, far.GetCenterX());
      EXPECT_EQ(bird.crntY_, far.GetCenterY());
    }
    // Shown all the way across; it fades only after arriving.
    if (arrivedAt < 0) {
      EXPECT_LT(bird.render_, 255);
    }
  }
  ASSERT_GE(arrivedAt, 0);
  EXPECT_TRUE(bird.delete_);
  EXPECT_EQ(bird.render_, 255);
  EXPECT_FALSE(bird.view_);
  // Fully faded in six updates at 50 a frame from fully shown.
  EXPECT_LE(frames - arrivedAt, 7);
}

std::vector<uint8_t> SavedBytes(const Bird& bird) {
  java::io::ByteArrayOutputStream os;
  bird.Serialize(os);
  auto a = os.ToByteArray();
  return std::vector<uint8_t>(a.begin(), a.end());
}

TEST_F(BirdFlightTest, AGoneBirdMadeOverIntoTheNextSavesAsANewBirdOfTheSameDraws) {
  auto map = StartMap(PeopleLayout(8, 5));
  PeopleMapServices services;
  LibRandom::SetRandSeed(3);
  std::shared_ptr<Bird> gone = services.NewBird(*map, nullptr);
  for (int32_t i = 0; i < 2000 && !gone->delete_; ++i) BirdFlight::Update(*gone);
  ASSERT_TRUE(gone->delete_);
  // What a bird may carry besides its flight, left over for the next one.
  gone->SetFukidashi(u"ちゅん", 0);
  gone->id_ = 12;
  gone->move_.push_back(Waypoint{1, 2, 3, 4});
  gone->IMG_ID_LIST.push_back(10);
  const Bird* record = gone.get();
  const POS* cell = gone->crntPos_.get();

  for (const int32_t seed : {5, 77, 901}) {
    LibRandom::SetRandSeed(seed);
    const std::shared_ptr<Bird> fresh = services.NewBird(*map, nullptr);
    LibRandom::SetRandSeed(seed);
    std::shared_ptr<Bird> made = services.NewBird(*map, std::move(gone));
    ASSERT_EQ(made.get(), record);
    EXPECT_EQ(made->crntPos_.get(), cell);
    EXPECT_EQ(made->IMG_ID_LIST, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(SavedBytes(*made), SavedBytes(*fresh)) << seed;
    EXPECT_EQ(made->map_, map.get());
    gone = std::move(made);
  }
}

TEST_F(BirdFlightTest, ASpareBirdWhoseCellIsHeldElsewhereGetsACellOfItsOwn) {
  auto map = StartMap(PeopleLayout(8, 5));
  PeopleMapServices services;
  LibRandom::SetRandSeed(3);
  std::shared_ptr<Bird> gone = services.NewBird(*map, nullptr);
  const std::shared_ptr<POS> held = gone->crntPos_;
  const POS before = *held;
  LibRandom::SetRandSeed(8);
  const std::shared_ptr<Bird> made = services.NewBird(*map, std::move(gone));
  EXPECT_NE(made->crntPos_, held);
  EXPECT_TRUE(held->Equals(before.X, before.Y));
}

}  // namespace
}  // namespace ardel::game::testing
