// Particles: unplaced until the emitter places them, growing linearly,
// turning eased and fading linearly over their lifetime.
#include "game/forms/widgets/Particle.h"

#include <gtest/gtest.h>

#include "game/forms/widgets/Random.h"

using namespace ardel::RuDoviRediro;

namespace {

// Ages particles by calling Update once per step and checks the values they then report, along
// with their start position and random move direction. Aged() works on a copy, so one fresh
// particle serves every age in a test.
Particle Aged(Particle p, int32_t age) {
  for (int32_t i = 0; i < age; ++i) p.Update();
  return p;
}

TEST(ParticleTest, ScaleGrowsLinearlyToItsEndValue) {
  const Particle fresh(-1, -1, 0.5f, 25, 90, 200, 255, 1);
  // With a lifetime of 25 the scale at age 12 is 100 + 100 * 12 / 25 = 148, and past the end it
  // holds at 200.
  const struct { int32_t age, scale; } cases[] = {{0, 100}, {12, 148}, {13, 152}, {25, 200}, {26, 200}, {40, 200}};
  for (const auto& c : cases) EXPECT_EQ(Aged(fresh, c.age).Scale(), c.scale) << c.age;
}

TEST(ParticleTest, RotationIsEasedAndAlphaLinear) {
  const Particle fresh(-1, -1, 0, 20, 90, 100, 51, 0);
  EXPECT_EQ(fresh.Rotate(), 0);
  EXPECT_FLOAT_EQ(fresh.Alpha(), 1.0f);
  const Particle half = Aged(fresh, 10);
  EXPECT_EQ(half.Rotate(), 45);
  EXPECT_FLOAT_EQ(half.Alpha(), 0.6f);
  // The argument replaces the starting alpha: halfway from 0 to 51 / 255 = 0.2 is 0.1.
  EXPECT_FLOAT_EQ(half.GetAlpha(0.0f), 0.1f);
  const Particle old = Aged(fresh, 20);
  EXPECT_EQ(old.Rotate(), 90);
  EXPECT_FLOAT_EQ(old.Alpha(), 0.2f);
}

TEST(ParticleTest, StartsUnplacedWhateverStartItIsGiven) {
  Particle p(30, 40, 1.5f, 25, 0, 100, 255, 2, 7, 32, 9);
  EXPECT_EQ(p.StartX(), -1);
  EXPECT_EQ(p.StartY(), -1);
  EXPECT_EQ(p.EndX(), 7);
  EXPECT_EQ(p.EndY(), 32);
  EXPECT_EQ(p.Id, 9);
  EXPECT_EQ(p.ChildId(), 2);
  EXPECT_FALSE(p.IsMoveReverse);
  p.SetStartPos(10, 20, 3, 4);
  EXPECT_EQ(p.StartX(), 13);
  EXPECT_EQ(p.StartY(), 24);
  p.SetStartPos(50, 60);  // keeps the extra offset
  EXPECT_EQ(p.StartX(), 53);
  EXPECT_EQ(p.StartPlusY(), 4);
}

TEST(ParticleTest, ReversedMovesAreChosenAtRandomOnlyWhenAskedFor) {
  // The fixed seed keeps the count repeatable; the wide bounds around 100 of 200 only rule out a
  // strongly one-sided choice.
  Random::SetSeed(12345);
  int32_t reversed = 0;
  for (int32_t i = 0; i < 200; ++i) {
    EXPECT_FALSE(Particle(-1, -1, 0, 25, 0, 100, 255, 0).IsMoveReverse);
    reversed += Particle(-1, -1, 0, 25, 0, 100, 255, 0, 0, 0, -1, true).IsMoveReverse ? 1 : 0;
  }
  EXPECT_GT(reversed, 50);
  EXPECT_LT(reversed, 150);
}

}  // namespace
