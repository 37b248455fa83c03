// The input of a staying screen: the delayed select of keys with a picture,
// the opening guard, held page keys, refused back, disabled keys, touch
// values turned into canvas clicks, and errors while scanning keys.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GameView.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using KeyID = SubFormEx::KeyID;
using ardel::surface::GameView;

namespace {

class ScreenInputTest : public ScreenLifeTest {
 protected:
  // One frame with `keys` newly pressed; the key's rectangle is registered
  // again as a generated Draw would.
  void Frame(SubFormEx& s, int32_t keys = 0, int32_t rectKey = -1) {
    // A negative rectKey, the default, registers no rectangle, so a test can press a key that has
    // none in this frame.
    BeginFrame();
    if (rectKey >= 0) GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 20, 20, GameView::VALUE_KEY | rectKey);
    // Bit n of the mask is the key with id n, so 1 << 3 presses the key 3.
    host->pulseKeys = keys;
    Step(s);
    host->NextFrameInput();
  }
};

TEST_F(ScreenInputTest, AKeyWithAPictureActsSixFramesLater) {
  struct Case {
    bool picture;
    int frames;
  } cases[] = {{true, 6}, {false, 0}};
  // Without a picture the press reaches OnTouch inside the first Frame, so the loop is never
  // entered and n stays 0.
  for (const auto& c : cases) {
    auto s = Make();
    Open(*s);
    s->calls.clear();
    if (c.picture) s->imageByKeyId_[KeyID::_3] = {};
    Frame(*s, 1 << 3, 3);
    int n = 0;
    // The limit of 10 turns a select that never fires into a failed count instead of a hang.
    while (s->calls.empty() && n < 10) {
      // Taps while the select is pending do nothing.
      Frame(*s, s->waitSelectCounter_ > 1 ? 1 << 4 : 0, 3);
      ++n;
    }
    EXPECT_EQ(n, c.frames) << c.picture;
    // Key 4, tapped during the wait, must neither add a touch of its own nor replace the pending
    // key 3.
    EXPECT_EQ(s->Calls(), "touch 3") << c.picture;
    EXPECT_EQ(s->pressEffects_, c.picture ? 1 : 0);
  }
}

TEST_F(ScreenInputTest, APictureWithoutThisFramesRectangleActsAtOnce) {
  auto s = Make();
  Open(*s);
  s->calls.clear();
  s->imageByKeyId_[KeyID::_3] = {};
  // No rectKey is passed, so the picture alone has to prove too little for the delay and the press
  // effect.
  Frame(*s, 1 << 3);
  EXPECT_EQ(s->Calls(), "touch 3");
  EXPECT_EQ(s->pressEffects_, 0);
}

TEST_F(ScreenInputTest, CanvasKeysWaitForTheEleventhStayingFrame) {
  auto s = Make();
  int frame = 0;
  // Key 2 is pressed again in every frame from the first one on. "start" is the first entry in
  // calls, ten presses are dropped, and the eleventh adds the second entry that ends the loop.
  while (s->calls.size() < 2 && frame < 20) {
    Frame(*s, 1 << 2);
    ++frame;
  }
  EXPECT_EQ(s->Calls(), "start, touch 2");
  EXPECT_EQ(frame, 11);
}

TEST_F(ScreenInputTest, OnTouchAnsweringTrueClosesTheScreen) {
  auto s = Make();
  s->touchCloses = true;
  Open(*s);
  Frame(*s, 1 << 1);
  EXPECT_TRUE(s->IsFinished());
  // The hook runs before the closing, and this way of closing adds no "finish custom" entry,
  // unlike a close by RequestEnd or by the timeline.
  EXPECT_EQ(s->Calls(), "start, touch 1, finish");
}

TEST_F(ScreenInputTest, HeldPageKeysTurnPagesOnEveryRepeat) {
  for (bool onPress : {true, false}) {
    // The flag is static and outlives the screen, so the test sets it back to true at its end.
    SubFormEx::IsInputPageByFormEditor = onPress;
    auto s = Make();
    s->maxPage_ = 3;
    s->keyIdPageLeft_ = KeyID::LEFT;
    s->keyIdPageRight_ = KeyID::RIGHT;
    Open(*s);
    for (int i = 0; i < 4; ++i) {
      BeginFrame();
      // pulseKeys is left alone, so it is the repeat that turns the page: 0, 1, 2, 0, 1 over the
      // four frames.
      host->heldKeys = host->repeatKeys = RuDoviRediro::Key::CanvasKeyId(KeyID::RIGHT);
      Step(*s);
      host->NextFrameInput();
    }
    EXPECT_EQ(s->PageNum(), 1) << onPress;  // 4 steps of 3 pages
    // This time the key arrives as a new press, which must turn back from page 1 to 0.
    Frame(*s, RuDoviRediro::Key::CanvasKeyId(KeyID::LEFT));
    EXPECT_EQ(s->PageNum(), 0) << onPress;
  }
  SubFormEx::IsInputPageByFormEditor = true;
}

TEST_F(ScreenInputTest, BackRefusedKeepsTheScreenOpen) {
  auto s = Make();
  s->allowBack = false;
  s->imageByKeyId_[KeyID::BACK] = {};
  Open(*s);
  const int32_t back = RuDoviRediro::Key::CanvasKeyId(KeyID::BACK);
  Frame(*s, back, static_cast<int32_t>(KeyID::BACK));
  // Eight idle frames outlast the six-frame delay of a key with a picture, so the back select has
  // had its chance to act and was refused.
  for (int i = 0; i < 8; ++i) Frame(*s);
  EXPECT_FALSE(s->IsFinished());
  EXPECT_FALSE(s->IsSelectBack());

  auto t = Make();
  t->imageByKeyId_[KeyID::BACK] = {};
  Open(*t);
  Frame(*t, back, static_cast<int32_t>(KeyID::BACK));
  // The same key with back allowed: after five idle frames the select is still pending, and the
  // sixth closes the screen.
  for (int i = 0; i < 5; ++i) Frame(*t);
  EXPECT_FALSE(t->IsFinished());
  Frame(*t);
  EXPECT_TRUE(t->IsFinished());
  EXPECT_TRUE(t->IsSelectBack());
}

TEST_F(ScreenInputTest, ADisabledKeyRefusedForgetsTheKeysSoFar) {
  struct Refusing : RecordingScreen {
    bool OnClickForDisable(KeyID) override { return false; }
  };
  auto s = Make<Refusing>();
  s->listDisableTouchKeyIds_.push_back(KeyID::_7);
  Open(*s);
  s->calls.clear();
  // An earlier key is put in the list by hand, so that the empty list below shows it was dropped
  // along with the refused one.
  s->listKeyIds_.push_back(KeyID::_1);
  EXPECT_FALSE(s->InputKey(KeyID::_7, false, true));
  EXPECT_TRUE(s->listKeyIds_.empty());
  EXPECT_TRUE(s->calls.empty());
}

TEST_F(ScreenInputTest, AnErrorWhileScanningEndsTheFramesInput) {
  struct Throwing : RecordingScreen {
    bool OnTouch(KeyID) override { throw std::runtime_error("broken hook"); }
  };
  auto s = Make<Throwing>();
  Open(*s);
  // The exception from OnTouch must stop inside the step; the screen stays open and in STAY, as if
  // the key had done nothing.
  EXPECT_NO_THROW(Frame(*s, 1 << 2));
  EXPECT_FALSE(s->IsFinished());
  EXPECT_EQ(s->GetState(), SubFormEx::STATE::STAY);
}

TEST_F(ScreenInputTest, TouchValuesBecomeCanvasClicks) {
  auto s = Make();
  host->keys.clear();
  s->SetTouchValue(SubFormEx::VALUE_KEY_CUSTOM, 3);
  s->SetTouchValue(SubFormEx::VALUE_KEY_SCROLL_LIST, 5);
  s->SetTouchValue(GameView::VALUE_KEY, 20);
  // The clicks are in hexadecimal. Custom and scroll list values keep their flag with the index in
  // the low bits, while a plain key becomes a single bit: 1 << 20 is 100000.
  EXPECT_EQ(host->Keys(), "click 20000003, click 80000005, click 100000");
}

TEST_F(ScreenInputTest, CustomKeysReachTheirHook) {
  auto s = Make();
  Open(*s);
  s->calls.clear();
  // This is the same code a custom touch value produces, with index 2; the hook receives the index
  // without the flag.
  host->keyState = 0x20000000 | 2;
  host->pulseKeys = host->keyState;
  Step(*s);
  host->NextFrameInput();
  EXPECT_EQ(s->Calls(), "custom 2");
}

}  // namespace

namespace {

TEST_F(ScreenInputTest, ABackSoftKeyClosesByBack) {
  auto s = Make();
  Open(*s);
  host->shownLabels[1] = u"戻る";
  // 0x400000 is bit 22, the second soft key, whose label was set just above. No picture is
  // registered for it, so the close comes in this very step.
  host->pulseKeys = 0x400000;
  Step(*s);
  host->NextFrameInput();
  EXPECT_TRUE(s->IsFinished());
  EXPECT_TRUE(s->IsSelectBack());
  EXPECT_EQ(Count("Test 2"), 1);
}

}  // namespace
