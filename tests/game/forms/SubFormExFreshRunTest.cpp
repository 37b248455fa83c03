// The first screens of a run, built without the per-test set-up of the
// other tests: the first screen itself runs the form-editor set-up, and its
// focus already shows the finger and the frame that set-up switches on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/forms/widgets/FormEditorInitialize.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::FormEditorInitialize;
using RuDoviRediro::Key;
using RuDoviRediro::KeyFocusRect;
using K = Key::ID;

namespace {

// One focusable button at (100, 100), 40 x 20.
class OneButtonScreen : public RecordingScreen {
 public:
  void Draw(Graphics& g) override {
    if (keyFocus_->IsRequested()) {
      keyFocus_->BeginRects();
      keyFocus_->Add(KeyFocusRect(100, 100, 40, 20, 1, K::_1));
    }
    SubFormEx::Draw(g);
  }
};

// The runtime-defaults listener leaves this suite alone (RuntimeDefaults.cpp).
class FreshRunTest : public TemplateScreenTest {
 protected:
  // Runs `body` in a fresh process of this program (only this test runs
  // there); it passes when `body` answers true.
  template <class Body>
  void InFreshProcess(Body body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
  // A new screen opened, then the down key, then one drawing: whether the
  // focus is on the button and shows both the finger and the frame around
  // the button with its margin.
  bool FocusShownFully() {
    auto s = OpenScreen<OneButtonScreen>();
    Frame(*s, Mask(K::DOWN));
    if (s->KeyFocus_().GetFocusUId() != 1) return false;
    const auto pieces = DrawPieces(*s);
    const auto box = FrameBox(pieces);
    return Fingers(pieces).size() == 1 && box[2] > 40 && box[3] > 20;
  }
};

TEST_F(FreshRunTest, TheFirstScreenOfARunShowsTheFocusFingerAndFrame) {
  InFreshProcess([this] {
    if (FormEditorInitialize::IsInitialized()) return false;  // not a fresh run
    if (!FocusShownFully()) return false;                     // the first screen
    return FormEditorInitialize::IsInitialized() && FocusShownFully();
  });
}

}  // namespace
