// The mini message's phases by frame rate, and the button-effect shortcuts
// from an image region or a sprite frame.
#include <gtest/gtest.h>

#include "framework/form/surface/TouchComponent.h"
#include "game/forms/widgets/MiniMessage.h"
#include "game/forms/widgets/MyEffect.h"
#include "game/forms/widgets/MyEffectArg.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;

namespace {

using MiniMessageTest = game::testing::ScreenTest;

// Fading takes half the frame rate each way and staying a quarter, rounded down but at least one
// frame: 30 gives 15, 7 and 15, and 1 gives 1, 1 and 1.
TEST_F(MiniMessageTest, PhasesFollowTheFrameRate) {
  struct Case {
    int32_t fps, fadeIn, stay, fadeOut;
  } cases[] = {{20, 10, 5, 10}, {30, 15, 7, 15}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    auto m = game::SubForm::Create<MiniMessage>(u"saved", c.fps);
    std::vector<MiniMessage::STATE> phases;
    // The phase is read before Update, so each update counts for the phase it began in. The
    // longest case needs 37 updates; the limit of 60 turns a message that never finishes into a
    // failure instead of a hang.
    for (int i = 0; i < 60 && !m->IsFinished(); ++i) {
      phases.push_back(m->Phase());
      m->Update();
    }
    auto count = [&](MiniMessage::STATE s) { return std::count(phases.begin(), phases.end(), s); };
    EXPECT_TRUE(m->IsFinished()) << c.fps;
    EXPECT_EQ(count(MiniMessage::STATE::FADE_IN), c.fadeIn) << c.fps;
    EXPECT_EQ(count(MiniMessage::STATE::STAY), c.stay) << c.fps;
    EXPECT_EQ(count(MiniMessage::STATE::FADE_OUT), c.fadeOut) << c.fps;
  }
}

// At 20 frames per second the fade-in has ten updates: the first leaves the message 10 px low and
// transparent, the tenth has it in place and opaque.
TEST_F(MiniMessageTest, RisesAndFades) {
  auto m = game::SubForm::Create<MiniMessage>(u"x", 20);
  m->Update();
  EXPECT_EQ(m->OffsetY(), 10);
  EXPECT_EQ(m->Alpha(), 0);
  for (int i = 0; i < 9; ++i) m->Update();
  EXPECT_EQ(m->OffsetY(), 0);
  EXPECT_EQ(m->Alpha(), 255);
}

TEST_F(MiniMessageTest, AScreenRunsItsMessage) {
  auto owner = game::SubForm::Create<game::SubFormEx>();
  host->top = owner;
  auto m = game::SubForm::Create<MiniMessage>(u"x", 2);
  owner->miniMessage_ = m;
  // Only the owner is updated, so the message advances through it. The end of the message must not
  // finish the screen.
  for (int i = 0; i < 5; ++i) owner->Update();
  EXPECT_TRUE(m->IsFinished());
  EXPECT_FALSE(owner->IsFinished());
}

// The effect manager is a singleton that outlives each test, so it is cleared both before and
// after to keep effects from leaking into the next one.
class MyEffectTest : public ardel::RuDoviRediro::testing::SpriteDrawTest {
 protected:
  ButtonEffectManager& manager = ButtonEffectManager::GetInstance();
  std::shared_ptr<game::testing::FakeHost> host = std::make_shared<game::testing::FakeHost>();
  // Declared after host, since members are initialised in order and this one installs it.
  ScopedService<surface::ScreenHostServices> hostScope{host};
  stage::surface::TouchComponent c;
  void SetUp() override {
    SpriteDrawTest::SetUp();
    manager.Clear();
    c.SetPaint(30, 40);
  }
  void TearDown() override {
    manager.Clear();
    SpriteDrawTest::TearDown();
  }
};

TEST_F(MyEffectTest, ImageFormScalesTheWholeImage) {
  auto img = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(40, 30, stage::ui::TextureFormat::ARGB32));
  // A size of -1 takes the whole 40 x 30 image. At 150 percent the effect is 60 x 45 while its
  // source stays unscaled, and the offsets 2 and 3 are added to the paint position (30, 40).
  auto e = MyEffect::AddButtonEffect(c, img, 0, 0, -1, -1, 150, 2, 3);
  ASSERT_TRUE(e);
  ASSERT_TRUE(e->Arg());
  EXPECT_EQ(e->Arg()->Width(), 60);
  EXPECT_EQ(e->Arg()->Height(), 45);
  EXPECT_EQ(e->Arg()->SWidth(), 40);
  EXPECT_EQ(e->Arg()->SHeight(), 30);
  EXPECT_EQ(e->X(), 32);
  EXPECT_EQ(e->Y(), 43);
}

// A frame with texture -1 has no picture to enlarge, so no effect is made. With a picture, the
// source comes from the frame, and 200 percent doubles its width of 10.
TEST_F(MyEffectTest, SpriteFormNeedsAnImage) {
  AddPictures(1);
  const int32_t empty = AddSeb(1, {{stage::ui::testing::Key{.frame = 0, .tex = -1, .w = 8, .h = 8}}});
  EXPECT_FALSE(MyEffect::AddButtonEffect(c, *pack_.seb[static_cast<size_t>(empty)], 0, 0));
  const int32_t drawn = AddSeb(1, {{stage::ui::testing::Key{.frame = 0, .tex = 0, .u = 4, .v = 2, .w = 10, .h = 6}}});
  auto e = MyEffect::AddButtonEffect(c, *pack_.seb[static_cast<size_t>(drawn)], 0, 0, 200);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Arg()->Width(), 20);
  EXPECT_EQ(e->Arg()->U(), 4);
  EXPECT_FALSE(MyEffect::AddEffect(ButtonEffect::ID_BUTTON, 0, 0, 3, nullptr, ButtonEffect::EFFECT_VECTOR::BOTH,
                                   ButtonEffect::EFFECT_VECTOR::BOTH));
}

}  // namespace
