// The first screens of a run, built without the per-test set-up of the
// other tests: the first screen itself runs the form-editor set-up, and its
// focus already shows the finger and the frame that set-up switches on.
#include <gtest/gtest.h>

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
  void SetUp() override {
    // Run alone (as ctest runs every test) the process is fresh. After other
    // tests of this program, put back what a fresh run starts with: the
    // set-up not run yet, and the focus switches at their first values.
    if (FormEditorInitialize::IsInitialized()) {
      FormEditorInitialize::ResetForTest();
      SubFormEx::IsShowKeyFocusFinger = false;
      SubFormEx::IsShowKeyFocusRect = false;
    }
    TemplateScreenTest::SetUp();
  }
  // A new screen opened, then the down key, then one drawing: its pieces.
  std::vector<Piece> FocusedDrawing() {
    auto s = OpenScreen<OneButtonScreen>();
    Frame(*s, Mask(K::DOWN));
    EXPECT_EQ(s->KeyFocus_().GetFocusUId(), 1);
    return DrawPieces(*s);
  }
};

TEST_F(FreshRunTest, TheFirstScreenOfARunShowsTheFocusFingerAndFrame) {
  ASSERT_FALSE(FormEditorInitialize::IsInitialized());
  for (int screen = 1; screen <= 2; ++screen) {
    const auto pieces = FocusedDrawing();
    EXPECT_TRUE(FormEditorInitialize::IsInitialized());
    EXPECT_EQ(Fingers(pieces).size(), 1u) << "screen " << screen;
    // The frame encloses the button with its margin.
    const auto box = FrameBox(pieces);
    EXPECT_GT(box[2], 40) << "screen " << screen;
    EXPECT_GT(box[3], 20) << "screen " << screen;
  }
}

}  // namespace
