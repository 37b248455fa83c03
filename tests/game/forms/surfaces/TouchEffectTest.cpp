// Press effects: their drift over 400 ms, the end on the low 32 bits of the
// clock, pooling and removal by surface.
#include "game/forms/surfaces/TouchEffect.h"

#include <gtest/gtest.h>

#include "game/forms/surfaces/GamePad.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::surface;
using ardel::game::testing::ScreenTest;

namespace {

// Drives the shared effect manager by hand: a test adds effects, sets the host clock and calls
// Frame, which moves the live effects by the time passed and drops those that have run for 400 ms.
// The manager is a singleton, so its list and pool outlive a test body, and the counts checked
// here rely on a list that starts empty. A pointer from AddEffect stays in the pool and can return
// for a later effect.
class TouchEffectTest : public ScreenTest {
 protected:
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
};

TEST_F(TouchEffectTest, AnEffectDriftsFourUnitsAtSpeedTenThenEnds) {
  for (float speed : {10.0f, -10.0f}) {
    const int64_t start = host->now;
    TouchEffect* e = effects.AddEffect(view.get(), 0, 100, 50, nullptr);
    e->vx_ = speed;
    // Uneven frames adding up to 0.399 s show that drift follows elapsed time, not the number of
    // frames: speed 10 ends at 103.99, speed -10 at 96.01.
    for (int64_t t : {100, 200, 300, 399}) {
      host->now = start + t;
      effects.Frame();
    }
    ASSERT_EQ(effects.Effects().size(), 1u);
    EXPECT_NEAR(e->x_, 100 + speed * 0.399f, 0.001f);
    EXPECT_FLOAT_EQ(e->y_, 50);
    host->now += 1;
    effects.Frame();
    EXPECT_TRUE(effects.Effects().empty()) << "ended after 400 ms";
  }
}

TEST_F(TouchEffectTest, TheEndIsFoundAcrossAWrapOfTheLow32Bits) {
  // Each start puts a boundary before start + 400. 0x7FFFFF00 runs into the sign bit, 0xFFFFFF00
  // wraps so that its end is 0x90, below its start, and 0x17FFFFFF0 meets the sign bit with higher
  // bits set.
  for (int64_t start : {int64_t{0x7FFFFF00}, int64_t{0xFFFFFF00}, int64_t{0x17FFFFFF0}}) {
    effects.Clear();
    host->now = start;
    effects.AddEffect(view.get(), 0, 0, 0, nullptr);
    host->now = start + 272;
    effects.Frame();
    EXPECT_EQ(effects.Effects().size(), 1u) << std::hex << start;
    host->now = start + 500;
    effects.Frame();
    EXPECT_TRUE(effects.Effects().empty()) << std::hex << start;
  }
}

TEST_F(TouchEffectTest, AnAccelerationThatTurnsTheSpeedStopsIt) {
  TouchEffect* e = effects.AddEffect(view.get(), 0, 0, 0, nullptr);
  // In one 0.2 s frame the speed would become 10 - 20 = -10; the sign has turned, so it is held at
  // 0. x still gains 10 × 0.2 = 2, because the move uses the speed from before the acceleration.
  e->vx_ = 10, e->ax_ = -100;
  host->now += 200;
  effects.Frame();
  EXPECT_FLOAT_EQ(e->vx_, 0);
  EXPECT_FLOAT_EQ(e->x_, 2);
}

TEST_F(TouchEffectTest, EffectsArePooledAndRemovedBySurfaceOrComponent) {
  TouchEffect* a = effects.AddEffect(view.get(), 0, 0, 0, nullptr);
  TouchEffect* b = effects.AddEffect(view.get(), 0, 0, 0, nullptr);
  EXPECT_NE(a, b) << "two presses within 400 ms are two effects";
  const size_t pool = effects.PoolSize();
  host->now += 500;
  effects.Frame();
  EXPECT_TRUE(effects.Effects().empty());
  TouchEffect* c = effects.AddEffect(view.get(), 0, 0, 0, nullptr);
  EXPECT_TRUE(c == a || c == b) << "a finished effect is used again";
  EXPECT_EQ(effects.PoolSize(), pool);

  auto key = std::make_shared<stage::surface::TouchComponent>();
  key->id = 18, key->value = 16;
  effects.AddEffect(view.get(), TouchEffect::ID_HUMAN, 0, 0, key);
  effects.AddEffect(GamePad::GetInstance().get(), 0, 0, 0, nullptr);
  // Three effects are live here: c, the one with component 18 and the pad's. This call takes the
  // second only; c has no component and goes with its surface.
  effects.RemoveComponentId(view.get(), 18);
  EXPECT_EQ(effects.Effects().size(), 2u);
  effects.RemoveSurface(view.get());
  ASSERT_EQ(effects.Effects().size(), 1u);
  EXPECT_EQ(effects.Effects()[0]->surface_, GamePad::GetInstance().get());
}

}  // namespace
