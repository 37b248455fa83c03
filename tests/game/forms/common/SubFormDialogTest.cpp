// The common dialogs: the warning sound, the answers and their sounds, the
// "戻る" soft key, the OK message's any-key close, the save dialog's states,
// bad ids, null callbacks and the registered touch areas and focus
// rectangles of the table-driven layout.
#include <gtest/gtest.h>

#include "framework/base/ScopeExit.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/SoftLabel.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using PUSH = SubFormDialogSub::PUSH;

namespace {

// Fixture whose callback collects the answers a dialog gives, so a test can compare both their
// kind and their number.
class DialogTest : public CommonScreenTest {
 protected:
  std::vector<PUSH> answers;
  SubFormDialogSub::callback Record() {
    // The callback holds a pointer to the fixture, so a dialog made with it must not answer after
    // the test has ended.
    return [this](PUSH p) { answers.push_back(p); };
  }
};

TEST_F(DialogTest, AWarningRecordRequestsSound64OnceInItsSecondStayingUpdate) {
  // The mark <0> is replaced by the second constructor argument, so 家 gives 家を作りますか？. The flag is
  // what asks for the warning sound.
  common->dialogs[3] = {u"<0>を作りますか？", true};
  struct Case {
    bool fromRecord;
    int expected;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    sound->se.clear();
    auto s = c.fromRecord ? SubForm::Create<SubFormDialogSub>(3, u"家", Record())
                          : SubForm::Create<SubFormDialogSub>(String(u"plain"), Record());
    host->top = s;
    int heardAt = -1;
    // The 30 frames go far beyond the expected moment, so a sound repeated later would raise the
    // count above one.
    for (int frame = 0; frame < 30; ++frame) {
      // Counter and state are read before the frame because the update inside it changes them;
      // heardAt is therefore the value that update found.
      const int32_t before = s->UpdateCount();
      const auto state = s->GetState();
      Frame(*s);
      if (sound->Count(64) == 1 && heardAt < 0) {
        heardAt = before;
        EXPECT_EQ(state, SubFormEx::STATE::STAY);
      }
    }
    EXPECT_EQ(sound->Count(64), c.expected) << c.fromRecord;
    if (c.fromRecord) {
      EXPECT_EQ(heardAt, 1) << "the update that finds the counter at 1";
      EXPECT_EQ(s->msg_.ToUtf8(), "家を作りますか？");
    }
  }
}

TEST_F(DialogTest, AnswersAndTheirSounds) {
  struct Case {
    const char* name;
    int32_t keys;
    std::vector<PUSH> answers;
    int se7;
    bool closes;
  } cases[] = {
      {"はい", Mask(KeyID::_0), {PUSH::YES}, 0, true},
      {"いいえ", Mask(KeyID::_1), {PUSH::NO}, 1, true},
      {"back", Mask(KeyID::BACK), {PUSH::NO}, 1, true},
      {"direction", Mask(KeyID::LEFT), {}, 0, false},
  };
  for (const auto& c : cases) {
    answers.clear();
    auto s = Open<SubFormDialogSub>(String(u"?"), Record());
    Frame(*s, c.keys);
    EXPECT_EQ(answers, c.answers) << c.name;
    // A NO may play sound 7 more than once, so the lower bound goes with the check below, which
    // demands complete silence where none is expected.
    EXPECT_GE(sound->Count(7), c.se7) << c.name;
    EXPECT_EQ(sound->Count(7) > 0, c.se7 > 0) << c.name;
    EXPECT_EQ(Closing(*s), c.closes) << c.name;
  }
}

// Closing by this soft key differs from the BACK key, which answers NO: here no callback runs in
// any of the dialogs.
TEST_F(DialogTest, TheModoruSoftKeyClosesEveryDialogWithoutItsCallback) {
  int okCalls = 0;
  std::vector<std::shared_ptr<SubFormEx>> dialogs = {
      SubForm::Create<SubFormDialogSub>(String(u"?"), Record()),
      SubForm::Create<SubFormDialogOKSub>(String(u"!"), [&okCalls] { ++okCalls; }),
      SubForm::Create<SubFormDialogSaveSub>(),
  };
  for (const auto& s : dialogs) {
    host->top = s;
    while (s->LoopCounterEx() <= 8) Frame(*s);
    // The caption has to be on the second key, since a soft key is recognised by the caption it
    // shows as well as by its bit.
    host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
    Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
    EXPECT_TRUE(Closing(*s)) << s->subFormNameFull_.ToUtf8();
  }
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(okCalls, 0);
}

TEST_F(DialogTest, AnOkDialogCallsItsCallbackOnceOnAnyKey) {
  // Direction keys are included on purpose: LEFT does nothing in the yes/no dialog but closes the
  // OK message.
  for (KeyID k : {KeyID::_0, KeyID::SELECT, KeyID::LEFT, KeyID::DOWN}) {
    int calls = 0;
    auto s = Open<SubFormDialogOKSub>(String(u"!"), [&calls] { ++calls; });
    Frame(*s, Mask(k));
    // Further frames run while the dialog closes, and none of them may call the callback again.
    for (int i = 0; i < 8; ++i) Frame(*s);
    EXPECT_EQ(calls, 1) << static_cast<int>(k);
    EXPECT_TRUE(Closing(*s)) << static_cast<int>(k);
  }
}

// A missing callback is a valid argument, so the dialogs have to test for it before answering.
// Both the NO path and the OK path are tried.
TEST_F(DialogTest, NullCallbacksCloseWithoutError) {
  auto yesNo = Open<SubFormDialogSub>(String(u"?"), nullptr);
  Frame(*yesNo, Mask(KeyID::_1));
  EXPECT_TRUE(Closing(*yesNo));
  auto ok = Open<SubFormDialogOKSub>(String(u"!"), nullptr);
  Frame(*ok, Mask(KeyID::_0));
  EXPECT_TRUE(Closing(*ok));
}

TEST_F(DialogTest, DialogIdsOutsideTheTableAreRefused) {
  // The upper limit lies between 10, the last id accepted, and 11, the first one refused. A
  // negative id is refused as well.
  for (int32_t id : {-1, 11, 100}) EXPECT_THROW(SubFormDialogSub(id, u"", nullptr), ArgumentOutOfRangeException) << id;
  EXPECT_NO_THROW(SubFormDialogSub(10, u"", nullptr));
}

TEST_F(DialogTest, TheSaveDialogSavesInItsSecondUpdate) {
  struct Case {
    bool fail;
    const char* after;
  } cases[] = {{false, "ゲームセーブ完了"}, {true, "セーブに失敗しました"}};
  for (const auto& c : cases) {
    // One fake serves both rows, so its count starts again from zero here.
    saveData->saves = 0;
    saveData->failSave = c.fail;
    auto s = SubForm::Create<SubFormDialogSaveSub>();
    host->top = s;
    EXPECT_EQ(s->msg_.ToUtf8(), "ゲームセーブ中");
    // The first update leaves the message in place, so it is drawn before the save runs in the
    // next update.
    Frame(*s);
    EXPECT_EQ(s->msg_.ToUtf8(), "ゲームセーブ中") << "shown for the first frame";
    EXPECT_EQ(saveData->saves, 0);
    Frame(*s);
    EXPECT_EQ(saveData->saves, 1);
    EXPECT_EQ(s->msg_.ToUtf8(), c.after);
    while (s->LoopCounterEx() <= 8) Frame(*s);
    EXPECT_EQ(saveData->saves, 1) << "one save only";
    // FINISH is reached whether or not the save succeeded; only the message tells the two apart.
    EXPECT_EQ(s->stat_, SubFormDialogSaveSub::STAT::FINISH);
    Frame(*s, Mask(KeyID::_0));
    EXPECT_TRUE(Closing(*s)) << "OK closes after a failed save too";
  }
}

TEST_F(DialogTest, TheButtonsRegisterTheirTouchAreasAndFocusRectangles) {
  view->SetSize(240, 320);  // tall enough for the areas below the buttons
  auto s = Open<SubFormDialogSub>(String(u"?"), Record());
  BeginFrame();
  s->Draw(g);
  const auto& yes = s->Elem(10);
  const auto& no = s->Elem(11);
  // The window is centred in the 240 x 320 view; the buttons sit on its bottom.
  EXPECT_EQ(yes.x, 20);
  // (320 - 166) / 2 = 77 is the window's top and 243 its bottom. Less the button height of 34 and
  // a gap of 5, that puts the buttons at 204.
  EXPECT_EQ(yes.y, (320 - 166) / 2 + 166 - 34 - 5);
  EXPECT_EQ(no.x, 140);
  // The message inside the panel, and the marks centred on the buttons' height.
  EXPECT_EQ(s->Elem(6).x, 17);
  // 77 + 34 = 111.
  EXPECT_EQ(s->Elem(6).y, (320 - 166) / 2 + 34);
  EXPECT_EQ(s->Elem(13).x, yes.x - 3);
  // The 13 high mark is centred on the 34 high button: 21 / 2 truncates to 10, which cancels the
  // offset of -10 and gives 204.
  EXPECT_EQ(s->Elem(13).y, yes.y - 10 + (34 - 13) / 2);
  auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 2u);
  struct Want {
    int32_t value, x, y, w, h;
  } want[] = {{0x10000, yes.x - 20, yes.y - 60, 80 + 30, 34 + 110}, {0x10001, no.x - 15, no.y - 60, 80 + 35, 34 + 110}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(areas[i]->value, want[i].value);
    EXPECT_EQ(areas[i]->x, want[i].x);
    EXPECT_EQ(areas[i]->y, want[i].y);
    EXPECT_EQ(areas[i]->width, want[i].w);
    EXPECT_EQ(areas[i]->height, want[i].h);
  }
  // The focus rectangles tie an element to the key it presses: 10 to _0 and 11 to _1, matching the
  // touch values 0x10000 and 0x10001.
  const auto& rects = s->KeyFocus_().Rects();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].uId_, 10);
  EXPECT_EQ(rects[0].keyId_, KeyID::_0);
  EXPECT_EQ(rects[1].uId_, 11);
  EXPECT_EQ(rects[1].keyId_, KeyID::_1);
}

TEST_F(DialogTest, TheOneButtonVariantsHideNoAndCentreTheirButton) {
  std::vector<std::shared_ptr<SubFormDialogSub>> dialogs = {SubForm::Create<SubFormDialogOKSub>(String(u"!"), nullptr),
                                                            SubForm::Create<SubFormDialogSaveSub>()};
  for (const auto& s : dialogs) {
    host->top = s;
    while (s->LoopCounterEx() <= 8) Frame(*s);
    BeginFrame();
    s->Draw(g);
    EXPECT_FALSE(s->Elem(11).isVisible);
    EXPECT_EQ(s->Elem(10).dx, 1);
    // (240 - 80) / 2 + 1 = 81: centred, then moved by the element's dx of 1.
    EXPECT_EQ(s->Elem(10).x, (240 - 80) / 2 + 1);
    EXPECT_EQ(s->Elem(7).text.ToUtf8(), "OK");
    auto areas = KeyAreas();
    // Hiding the no button must also take away its touch area and focus rectangle, or an invisible
    // button could still be chosen.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->value, 0x10000);
    ASSERT_EQ(s->KeyFocus_().Rects().size(), 1u);
    EXPECT_EQ(s->KeyFocus_().Rects()[0].uId_, 10);
    // The variants share the short name, and only the full name tells them apart.
    EXPECT_EQ(s->subFormName_.ToUtf8(), "SubFormDialog");
  }
  EXPECT_EQ(dialogs[0]->subFormNameFull_.ToUtf8(), "SubFormDialogOK");
  EXPECT_EQ(dialogs[1]->subFormNameFull_.ToUtf8(), "SubFormDialogSave");
}

}  // namespace

namespace {

TEST_F(DialogTest, AFocusedButtonDrawsItsPressedPicture) {
  // Start with no focus shown: after the runtime's set-up, turn off the
  // first focus that shows itself.
  RuDoviRediro::FormEditorInitialize::Init();
  const bool atFirst = SubFormEx::IsShowKeyForcusAtFirst;
  // The switch is static, so it is put back on leaving the test, even when an assertion returns
  // early.
  ScopeExit restore([atFirst] { SubFormEx::IsShowKeyForcusAtFirst = atFirst; });
  SubFormEx::IsShowKeyForcusAtFirst = false;
  auto s = Open<SubFormDialogSub>(String(u"?"), nullptr);
  BeginFrame();
  // Cleared just before drawing, so the list holds the pictures of one drawing: button 10, button
  // 11 and the panel.
  common->windowImages.clear();
  s->Draw(g);
  EXPECT_EQ(common->windowImages, (std::vector<int32_t>{1, 1, 30}));
  s->KeyFocus_().isVisible_ = true;
  s->KeyFocus_().SetFocus(s->KeyFocus_().Rects()[1]);
  BeginFrame();
  common->windowImages.clear();
  s->Draw(g);
  // Picture 35 replaces 1 on the focused button alone; the other button and the panel keep theirs.
  EXPECT_EQ(common->windowImages, (std::vector<int32_t>{1, 35, 30}));
}

// A yes/no dialog that notes the keys pressed while drawing.
class PressDialog : public SubFormDialogSub {
 public:
  using SubFormDialogSub::OnPress;
  using SubFormDialogSub::SubFormDialogSub;
  std::vector<KeyID> pressed;
  // Notes the key and passes it on, so the dialog behaves as it would without the recording.
  void OnPress(KeyID k) override {
    pressed.push_back(k);
    SubFormDialogSub::OnPress(k);
  }
};

TEST_F(DialogTest, ATouchMovesTheFocusToTheButtonAndHoldingItPressesItsKey) {
  view->SetSize(240, 320);                    // the buttons' centres: (60, 221) and (180, 221)
  // With the focus hidden at first, a visible focus in the rows below can only come from the
  // finger.
  SubFormEx::IsShowKeyForcusAtFirst = false;  // the focus comes from the touch alone
  struct Case {
    const char* name;
    float x;
    bool held, dragging;
    int32_t focus;
    std::vector<KeyID> pressed;
    std::vector<int32_t> pictures;  // buttons 10, 11, then the panel
  } cases[] = {
      {"はい held", 60, true, false, 10, {KeyID::_0}, {35, 1, 30}},
      {"いいえ held", 180, true, false, 11, {KeyID::_1}, {1, 35, 30}},
      {"resting, not held", 60, false, false, 10, {}, {35, 1, 30}},
      {"a list dragged", 60, true, true, -1, {}, {35, 1, 30}},
  };
  for (const auto& c : cases) {
    auto s = Open<PressDialog>(String(u"?"), nullptr);
    s->IsOnScrollDraging = c.dragging;
    // One frame without a finger comes first, so the drawing with the finger down follows an
    // update and finds registered areas.
    Frame(*s);
    PutFinger(c.x, 221);
    host->pointerHeld = c.held;
    common->windowImages.clear();
    Frame(*s);
    // Picture 35 follows the finger rather than the focus: in the dragged row the button looks
    // pressed although no focus is set and no key is pressed.
    EXPECT_EQ(common->windowImages, c.pictures) << c.name;
    EXPECT_EQ(s->pressed, c.pressed) << c.name;
    EXPECT_EQ(s->KeyFocus_().GetFocusUId(), c.focus) << c.name;
    EXPECT_EQ(s->KeyFocus_().isVisible_, c.focus != -1) << c.name;
    EXPECT_EQ(s->PressCounter, c.pressed.empty() ? 0 : 1) << c.name;
    // Pressed in every drawing that follows an update, and only then.
    Frame(*s);
    EXPECT_EQ(s->pressed.size(), c.pressed.size() * 2) << c.name;
    // Two drawings in a row with no update between them add a single press, which takes a held
    // button from two presses to three.
    for (int i = 0; i < 2; ++i) {
      BeginFrame();
      s->Draw(g);
    }
    EXPECT_EQ(s->pressed.size(), c.pressed.size() * 3) << c.name << ": the second drawing had no update before it";
    LiftFinger();
    Frame(*s);
    Frame(*s);
    EXPECT_EQ(s->pressed.size(), c.pressed.size() * 3) << c.name;
    // Lifting the finger resets the counter, and the two frames after it add no press.
    EXPECT_EQ(s->PressCounter, 0) << c.name;
    EXPECT_FALSE(Closing(*s)) << c.name << ": only a click selects";
  }
}

TEST_F(DialogTest, TheFactoryBuildsTheBareLayoutsByIdAndMakeDialogTheOkMessage) {
  // The maker is static and registration replaces it, so the old one is kept for the end of the
  // test.
  const auto previousMaker = SubForm::okDialogMaker_;
  RegisterCommonScreens();
  struct Case {
    int32_t id;
    const char* full;
  } cases[] = {{13, "SubFormDialog"},
               {11, "SubFormDialogOK"},
               {12, "SubFormDialogSave"},
               {28, "SubFormMsgBox"},
               {22, "SubFormLoading"}};
  for (const auto& c : cases) {
    auto s = SubFormEx::MakeFormEditor(c.id);
    ASSERT_TRUE(s) << c.id;
    EXPECT_EQ(s->subFormNameFull_.ToUtf8(), c.full);
  }
  // After registration the one-argument MakeDialog builds the common OK message; the cast gives
  // null for any other kind of form.
  auto ok = std::dynamic_pointer_cast<SubFormDialogOKSub>(SubForm::MakeDialog(u"done"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->msg_.ToUtf8(), "done");
  // The registered ids and the maker are undone, so later tests find the factory as it was before.
  for (const auto& c : cases) SubFormEx::UnregisterFormEditor(c.id);
  SubForm::okDialogMaker_ = previousMaker;
}

}  // namespace
