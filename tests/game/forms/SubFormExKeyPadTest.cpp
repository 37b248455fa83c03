// The screens' shared key pad: updated by the top screen that shows it,
// whose held key reaches the screen's key input on the pad's repeat frames.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/forms/templates/KeyPadBase.h"
#include "tests/game/forms/SubFormExFixture.h"

namespace ardel::game::testing {
namespace {

using RuDoviRediro::KeyPadBase;
using KeyID = RuDoviRediro::Key::ID;

class HeldPad : public KeyPadBase {
 public:
  std::set<KeyID> held;
  int32_t updates = 0;
  KeyID Update() override {
    ++updates;
    return KeyPadBase::Update();
  }

 protected:
  bool IsTouched(KeyID key) const override { return held.count(key) != 0; }
};

class ScreenKeyPadTest : public ScreenLifeTest {
 protected:
  void TearDown() override {
    SubFormEx::KeyPad = nullptr;
    ScreenLifeTest::TearDown();
  }
};

TEST_F(ScreenKeyPadTest, TheTopScreenRunsThePadAndTakesItsRepeatedKey) {
  auto s = Make();
  Open(*s);
  auto pad = std::make_shared<HeldPad>();
  SubFormEx::KeyPad = pad;
  pad->held = {KeyID::SOFT2};
  s->calls.clear();
  for (int32_t frame = 1; frame < 10; ++frame) Step(*s);
  EXPECT_EQ(pad->updates, 9);
  EXPECT_EQ(s->Calls(), "") << "nothing before the pad's first repeat";
  for (int32_t frame = 10; frame < 30 && s->calls.empty(); ++frame) Step(*s);
  EXPECT_EQ(s->Calls(), "touch 22") << "the back button is the second soft key";

  // A screen that hides the pad, or one that is not on top, leaves it alone.
  auto other = Make();
  Open(*other);
  other->isShowKeyPad = false;
  const int32_t before = pad->updates;
  Step(*other);
  host->top = nullptr;
  Step(*other);
  EXPECT_EQ(pad->updates, before);
}

}  // namespace
}  // namespace ardel::game::testing
