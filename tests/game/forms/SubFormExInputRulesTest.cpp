// The finer rules of a screen's key input: select acting as the right soft
// key, the soft-key caption rules of the dispatch, the focus hidden after a
// select or by back, a key's focus uid, sprite keys' delayed select, and the
// controller buttons that keep back and list clicks from acting.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using KeyID = SubFormEx::KeyID;
using SOFT = SubFormEx::SOFT;
using ardel::surface::GameView;
using RuDoviRediro::Key;

namespace {

// One focusable rectangle whose right key stands for key 5; only key 5 may close.
class ForcedScreen : public RecordingScreen {
 public:
  bool fiveCloses = false;
  bool OnTouch(KeyID k) override {
    RecordingScreen::OnTouch(k);
    return k == KeyID::_5 && fiveCloses;
  }
  void Draw(Graphics& g) override {
    if (keyFocus_->IsRequested()) {
      keyFocus_->BeginRects();
      RuDoviRediro::KeyFocusRect r(100, 100, 40, 20, 1, KeyID::_1);
      r.ForceOnTouchKeyIdRight = KeyID::_5;
      keyFocus_->Add(r);
    }
    SubFormEx::Draw(g);
  }
};

class ScreenInputRulesTest : public ScreenLifeTest {
 protected:
  void Frame(SubFormEx& s, int32_t keys = 0) {
    BeginFrame();
    host->pulseKeys = keys;
    Step(s);
    host->NextFrameInput();
  }
  std::shared_ptr<RecordingScreen> Opened() {
    auto s = Make();
    Open(*s);
    s->calls.clear();
    return s;
  }
};

TEST_F(ScreenInputRulesTest, SelectWithoutAFocusRectangleActsAsTheRightSoftKey) {
  struct Case {
    const char16_t* rightCaption;
    bool focusRect;
    bool closes;
    const char* calls;
  } cases[] = {
      {u"決定", false, true, "touch 22, finish"},
      {u"決定", true, false, "touch 20"},  // a focus rectangle takes select
      {u"", false, false, "touch 20"},     // no right caption
  };
  for (const auto& c : cases) {
    auto s = Opened();
    host->shownLabels[1] = c.rightCaption;
    s->isExistForcusRect_ = c.focusRect;
    s->touchCloses = c.closes;
    s->InputKey(KeyID::SELECT, false, true);
    EXPECT_EQ(s->Calls(), c.calls) << c.focusRect;
    EXPECT_EQ(s->IsFinished(), c.closes);
  }
}

TEST_F(ScreenInputRulesTest, TheSoftKeysCaptionsDecideWhetherTheyReachTheScreen) {
  struct Case {
    SOFT defaultRight, shownRight;
    const char* calls;
    bool back;
  } cases[] = {
      {SOFT::NONE, SOFT::NONE, "", false},           // no caption at all: nothing
      {SOFT::MODORU, SOFT::MODORU, "finish", true},  // the default back caption closes by back
      {SOFT::MAX, SOFT::MAX, "touch 22", false},
  };
  for (const auto& c : cases) {
    auto s = Opened();
    s->defaultSoftId2_ = c.defaultRight, s->softId2_ = c.shownRight;
    s->InputKey(KeyID::SOFT2, false, true);
    EXPECT_EQ(s->Calls().substr(0, std::string(c.calls).size()), c.calls) << s->Calls();
    EXPECT_EQ(s->IsSelectBack(), c.back);
  }
  // The left key without a default or shown caption does not reach it.
  auto s = Opened();
  s->defaultSoftId1_ = SOFT::NONE, s->softId1_ = SOFT::NONE;
  s->InputKey(KeyID::SOFT1, false, true);
  EXPECT_EQ(s->Calls(), "");
}

TEST_F(ScreenInputRulesTest, TheFocusHidesAfterASelectThatAsksForItAndOnBack) {
  struct Case {
    KeyID key;
    bool hide, hidden;
  } cases[] = {
      {KeyID::_1, true, true}, {KeyID::_1, false, false}, {KeyID::SELECT, true, false}, {KeyID::LEFT, true, false}};
  for (const auto& c : cases) {
    auto s = Opened();
    s->KeyFocus_().isVisible_ = true;
    s->InputKey(c.key, c.hide, true);
    EXPECT_EQ(!s->KeyFocus_().isVisible_, c.hidden) << static_cast<int32_t>(c.key) << c.hide;
  }
  auto custom = Opened();
  custom->KeyFocus_().isVisible_ = true;
  custom->InputCustomKey(static_cast<SubFormEx::CUSTOM_KEY_ID>(3), true);
  EXPECT_FALSE(custom->KeyFocus_().isVisible_);
  auto back = Opened();
  back->allowBack = true;
  back->KeyFocus_().isVisible_ = true;
  back->SelectBack();
  EXPECT_FALSE(back->KeyFocus_().isVisible_);
}

TEST_F(ScreenInputRulesTest, AKeysFocusUidBecomesTheFocussFirst) {
  auto s = Opened();
  s->uidByKeyId_[KeyID::_4] = 7;
  s->InputKey(KeyID::_2, false, true);
  EXPECT_NE(s->KeyFocus_().firstFocusUid_, 7);
  s->InputKey(KeyID::_4, false, true);
  EXPECT_EQ(s->KeyFocus_().firstFocusUid_, 7);
}

TEST_F(ScreenInputRulesTest, AKeyWithASpriteWaitsForItsPressEffect) {
  auto s = Opened();
  s->sebByKeyId_[KeyID::_3] = {};
  EXPECT_FALSE(s->OnClick(KeyID::_3)) << "no rectangle this frame";
  BeginFrame();
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 20, 20, GameView::VALUE_KEY | 3);
  EXPECT_TRUE(s->OnClick(KeyID::_3));
  EXPECT_TRUE(s->SetClick(KeyID::_3));
  EXPECT_FALSE(s->InputKey(KeyID::_3, false, true));
  EXPECT_EQ(s->waitSelectCounter_, SubFormEx::WAIT_SELECT_FRAME);
  EXPECT_EQ(s->Calls(), "");
}

TEST_F(ScreenInputRulesTest, AControllerButtonLetGoKeepsBackAndListClicksFromActing) {
  const int32_t back = Key::CanvasKeyId(KeyID::BACK);
  for (bool released : {true, false}) {
    auto s = Opened();
    s->touchCloses = true;
    if (released) host->joystickUp = {2};
    host->pulseKeys = back;
    Step(*s);
    host->NextFrameInput();
    EXPECT_EQ(s->IsFinished(), !released) << released;
  }
  // A list click while the cancel button goes down or up is not a click.
  for (int which = 0; which < 3; ++which) {
    auto s = Opened();
    if (which == 1) host->joystickDown = {host->joystickCancel};
    if (which == 2) host->joystickUp = {host->joystickCancel};
    host->keyState = static_cast<int32_t>(0x80000000u | 4u);
    host->pulseKeys = host->keyState;
    Step(*s);
    host->NextFrameInput();
    EXPECT_EQ(s->IsFinished(), which == 0) << which;
    EXPECT_EQ(s->GetTouchScrollListId(), which == 0 ? 4 : -1) << which;
  }
}

TEST_F(ScreenInputRulesTest, AKeyTheFocusRunsEndsTheStepWithItsInputsAnswer) {
  for (bool closes : {false, true}) {
    SubFormEx::IsShowKeyForcusAtFirst = false;
    auto s = Make<ForcedScreen>();
    s->fiveCloses = closes;
    Open(*s);
    s->Draw(g);
    Frame(*s, Key::CanvasKeyId(KeyID::DOWN));
    s->Draw(g);
    Frame(*s);
    ASSERT_EQ(s->KeyFocus_().GetFocusUId(), 1);
    s->calls.clear();
    // The right key; the focus runs key 5 in the update after the drawing,
    // which answers that input: true when it closed the screen, else false,
    // and the form manager updates the screen once more at once.
    Frame(*s, Key::CanvasKeyId(KeyID::RIGHT));
    s->Draw(g);
    const int32_t loop = s->LoopCounterEx();
    EXPECT_EQ(s->Update(), closes);
    EXPECT_NE(s->Calls().find("touch 5"), std::string::npos) << s->Calls();
    EXPECT_EQ(s->IsFinished(), closes);
    if (!closes) {
      Step(*s);
      EXPECT_EQ(s->LoopCounterEx(), loop + 2);
    }
  }
}

}  // namespace
