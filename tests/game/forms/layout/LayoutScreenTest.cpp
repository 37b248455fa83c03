// The layout engine on a synthetic table: placement under parents, hidden
// parents hiding their subtrees, key frames chosen and tweened along the
// timeline, frame events handed to the timeline, touch areas and focus
// rectangles of keyed elements, the hooks, the text re-layout cache and the
// language change that empties it, the portrait flag, the root's alpha,
// screens hidden when not on top, and bad tables refused.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/LayoutScreen.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace layout_screen_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace {

constexpr int16_t kKey3 = 3;
// clang-format off
constexpr Element kRows[] = {
    {.uid = 1, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 2, .kind = KIND::GROUP, .parent = 1, .dx = 10, .dy = 20, .width = 100, .height = 50},
    {.uid = 3, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::BOTTOM_CENTRE, .dx = 2, .dy = -1, .width = 40,
     .height = 10, .key = kKey3, .touchLeft = 4, .touchTop = 5, .touchGrowW = 8, .touchGrowH = 10, .focusUid = 3,
     .image = 1, .pressedImage = 2},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::CENTRE, .width = 20, .height = 6,
     .text = u"<0>", .args = {{0}}, .anchor = 34},
    {.uid = 5, .kind = KIND::TEXT, .parent = 2, .dx = 1, .dy = 1, .text = u"plain"},
    {.uid = 6, .kind = KIND::GAUGE, .parent = 2, .dx = 3, .width = 30, .height = 4},
    {.uid = 7, .kind = KIND::GROUP, .parent = 1, .visible = false},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 7, .sebId = 1},
    {.uid = 9, .kind = KIND::BALLOON, .parent = 1, .place = PLACE::SCREEN_CENTRE, .width = 40, .height = 20},
};
// clang-format on
// clang-format off
constexpr layout::Key kKeys[] = {
    {.uid = 5, .start = -1, .length = 1, .x = 0, .y = 0, .alpha = 0},
    {.uid = 5, .start = 0, .length = 10, .tween = true, .constSpeed = true, .x = 100, .y = 50, .alpha = 200},
    {.uid = 5, .start = 10, .length = 10, .tween = true, .constSpeed = true, .x = 0, .y = 0, .alpha = 255},
    {.uid = 5, .start = 20, .length = 10, .x = 0, .y = 0, .visible = false, .alpha = 255},
    {.uid = 5, .start = 30, .length = 10, .x = 7, .y = 7, .alpha = 255},
};
// clang-format on
constexpr layout::FrameEvent kEvents[] = {{.frame = 5, .eventId = 1}, {.frame = 9, .eventId = 2, .isStop = true}};
const Layout kTest{.name = u"TestLayout",
                   .elements = kRows,
                   .elementCount = Count(kRows),
                   .frameEvents = kEvents,
                   .frameEventCount = CountOf(kEvents),
                   .timeLineLength = 40,
                   .keys = kKeys,
                   .keyCount = CountOf(kKeys)};

class TestScreen : public LayoutScreen {
 public:
  TestScreen() : LayoutScreen(kTest) {
    // clang-format off
    static constexpr FieldRow<TestScreen> kFields[] = {
        {0, &TestScreen::bound},
    };
    // clang-format on
    BindFields(*this, kFields);
  }
  String bound = u"one";
  std::vector<int32_t> hooked, drawn;
  int32_t gaugeShift = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override {
    (void)g;
    hooked.push_back(e.def->uid);
    if (e.def->uid == 6) e.x += gaugeShift;
  }
  void OnDrawElement(Graphics& g, ElementState& e) override { (void)g, drawn.push_back(e.def->uid); }
};

class LayoutEngineTest : public CommonScreenTest {
 protected:
  std::shared_ptr<TestScreen> OpenTest() { return Open<TestScreen>(); }
};

TEST_F(LayoutEngineTest, ElementsArePlacedUnderTheirParentsInTableOrder) {
  auto s = OpenTest();
  BeginFrame();
  s->hooked.clear();
  s->drawn.clear();
  s->Draw(g);
  EXPECT_EQ(s->Elem(2).x, 10);
  EXPECT_EQ(s->Elem(2).y, 20);
  // Bottom centre of the group: x 10 + (100 - 40) / 2 + 2, y 20 + 50 - 10 - 1.
  EXPECT_EQ(s->Elem(3).x, 42);
  EXPECT_EQ(s->Elem(3).y, 59);
  EXPECT_EQ(s->Elem(4).x, 42 + 10);
  EXPECT_EQ(s->Elem(4).y, 59 + 2);
  EXPECT_EQ(s->Elem(9).x, (240 - 40) / 2);
  // The hidden group hides its sprite; every other element is hooked in order.
  EXPECT_EQ(s->hooked, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9}));
  EXPECT_FALSE(s->Elem(8).shownThisFrame);
  // The computed-position hook moves the element before it draws.
  s->gaugeShift = 5;
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(6).x, 10 + 3 + 5);
}

TEST_F(LayoutEngineTest, KindsTheEngineDoesNotDrawGoToTheHook) {
  auto s = OpenTest();
  BeginFrame();
  s->drawn.clear();
  s->Draw(g);
  // Every shown element reaches the after-draw hook; gauge and balloon are drawn there only.
  EXPECT_EQ(s->drawn, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9}));
}

TEST_F(LayoutEngineTest, KeyedElementsRegisterTouchAreaAndFocusRectangle) {
  auto s = OpenTest();
  BeginFrame();
  s->Draw(g);
  auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->value, 0x10000 | 3);
  EXPECT_EQ(areas[0]->x, 42 - 4);
  EXPECT_EQ(areas[0]->y, 59 - 5);
  EXPECT_EQ(areas[0]->width, 40 + 8);
  EXPECT_EQ(areas[0]->height, 10 + 10);
  ASSERT_EQ(s->KeyFocus_().Rects().size(), 1u);
  EXPECT_EQ(s->KeyFocus_().Rects()[0].uId_, 3);
  // Hiding the button (by its field) drops both, and its label with it.
  s->Elem(3).isVisible = false;
  BeginFrame();
  s->Draw(g);
  EXPECT_TRUE(KeyAreas().empty());
  EXPECT_TRUE(s->KeyFocus_().Rects().empty());
  EXPECT_FALSE(s->Elem(4).shownThisFrame);
}

TEST_F(LayoutEngineTest, ATextIsLaidOutAgainOnlyWhenItChanges) {
  auto s = OpenTest();
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(4).oldTextLayoutText.ToUtf8(), "one");
  auto* layoutBefore = s->Elem(4).textLayout.get();
  s->Elem(4).textLayout->SetText(u"marker");
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(4).textLayout.get(), layoutBefore);
  EXPECT_EQ(s->Elem(4).textLayout->GetText().ToUtf8(), "marker") << "same text: not given again";
  s->bound = u"two";
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(4).textLayout->GetText().ToUtf8(), "two");
  s->bound = u"<0>";
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(4).oldTextLayoutText.ToUtf8(), "") << "a placeholder text draws empty";
}

TEST_F(LayoutEngineTest, TextsAreTranslatedAndLaidOutAgainWhenTheLanguageChanges) {
  LanguageScope japanese(u"ja", u"ja-JP");
  auto s = OpenTest();
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(5).shown.ToUtf8(), "plain");
  s->Elem(4).textLayout->SetText(u"marker");
  LanguageScope english(u"en", u"en-US");
  stage::util::Language::SetTextTable({{u"plain", u"llano"}});
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(5).shown.ToUtf8(), "llano");
  EXPECT_EQ(s->Elem(4).textLayout->GetText().ToUtf8(), "one") << "laid out again, with its text unchanged";
}

TEST_F(LayoutEngineTest, ThePortraitFlagFollowsTheViewAtEveryDrawing) {
  struct Case {
    int32_t builtW, builtH;
    bool built;
    int32_t drawnW, drawnH;
    bool visible, drawn;
  } cases[] = {
      {240, 240, true, 320, 240, true, false},  // a square view counts as portrait
      {320, 240, false, 240, 400, true, true},
      {240, 400, true, 400, 240, false, true},  // a screen not shown draws nothing: kept
  };
  for (const auto& c : cases) {
    view->SetSize(c.builtW, c.builtH);
    auto s = SubForm::Create<TestScreen>();
    EXPECT_EQ(s->isScreenTate_, c.built) << c.builtW << "x" << c.builtH;
    host->top = s;
    s->IsVisibleEx = c.visible;
    view->SetSize(c.drawnW, c.drawnH);
    BeginFrame();
    s->Draw(g);
    EXPECT_EQ(s->isScreenTate_, c.drawn) << c.drawnW << "x" << c.drawnH;
  }
}

TEST_F(LayoutEngineTest, KeyFramesAreChosenAndTweened) {
  auto s = OpenTest();
  struct Case {
    int32_t frame, dx, dy, alpha;
    bool visible;
  } cases[] = {
      {-1, 0, 0, 0, true},      {0, 0, 0, 0, true},      {5, 50, 25, 100, true},
      {10, 100, 50, 200, true}, {15, 50, 25, 227, true}, {20, 0, 0, 255, false},
      {25, 0, 0, 255, false},   {30, 7, 7, 255, true},   {39, 7, 7, 255, true},
  };
  // Poses are worked out for the frame being drawn.
  for (const auto& c : cases) {
    s->currentTimeLineFrameId_ = c.frame;
    BeginFrame();
    s->Draw(g);
    const auto& e = s->Elem(5).drawn;
    EXPECT_EQ(e.dx, c.dx) << c.frame;
    EXPECT_EQ(e.dy, c.dy) << c.frame;
    EXPECT_EQ(e.alpha, c.alpha) << c.frame;
    EXPECT_EQ(e.visible, c.visible) << c.frame;
  }
}

TEST_F(LayoutEngineTest, TheTableSetsTheTimelineAndItsEvents) {
  auto s = OpenTest();
  EXPECT_EQ(s->maxTimeLineFrameNum_, 40);
  ASSERT_EQ(s->listFrameEvents_.size(), 2u);
  EXPECT_EQ(s->listFrameEvents_[1].frameId_, 9);
  EXPECT_EQ(s->listFrameEvents_[1].eventId_, 2);
  EXPECT_TRUE(s->listFrameEvents_[1].isStop_);
  EXPECT_EQ(s->GetTimeLineFrame(1), 5);
  s->GotoTimeLineFrame(2, false, false);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 9);
  EXPECT_FALSE(s->isPlayTimeLine_);
  EXPECT_EQ(s->GetTimeLineEventId(), 2);
  s->SetCurrentTimeLineFrameId(6);
  EXPECT_EQ(s->GetTimeLineEventId(), 0);
  EXPECT_EQ(s->subFormName_.ToUtf8(), "TestLayout");
}

TEST_F(LayoutEngineTest, TheRootAlphaAndAScreenNotShown) {
  auto s = OpenTest();
  s->SetFormAlpha(90);
  EXPECT_EQ(s->Elem(1).alpha, 90);
  EXPECT_EQ(s->FormAlpha(), 90);
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(KeyAreas().size(), 1u);
  s->IsVisibleEx = false;
  BeginFrame();
  s->hooked.clear();
  s->Draw(g);
  EXPECT_TRUE(KeyAreas().empty());
  EXPECT_TRUE(s->hooked.empty());
}

// The rule applies at the window: a screen with one (the yes/no dialog, two
// buttons) hides under the top form; one without is drawn whatever is on top.
TEST_F(LayoutEngineTest, AScreenWithAWindowHidesUnderTheTopForm) {
  auto s = Open<SubFormDialogSub>(String(u"?"), nullptr);
  auto plain = OpenTest();
  auto drawnAreas = [&](SubFormEx& screen) {
    BeginFrame();
    screen.Draw(g);
    return KeyAreas().size();
  };
  // Another screen on top: drawn while that one opens, hidden once it has opened.
  host->top = SubForm::Create<TestScreen>();
  EXPECT_EQ(drawnAreas(*s), 2u);
  auto opened = Open<SubFormDialogSub>(String(u"!"), nullptr);
  ASSERT_TRUE(opened->IsNotEffectStartOrEnd());
  host->top = opened;
  EXPECT_EQ(drawnAreas(*s), 0u);
  EXPECT_EQ(drawnAreas(*plain), 1u);
  // Under a form that is not a screen: hidden from two places below the top.
  host->top = form;
  host->formsAbove = 1;
  EXPECT_EQ(drawnAreas(*s), 2u);
  host->formsAbove = 2;
  EXPECT_EQ(drawnAreas(*s), 0u);
  s->isHideWhenNotTopForm_ = false;
  EXPECT_EQ(drawnAreas(*s), 2u);
}

TEST_F(LayoutEngineTest, NothingButTheRootDrawsBeforeTheScreenStarts) {
  auto s = SubForm::Create<TestScreen>();
  host->top = s;
  ASSERT_LT(s->LoopCounterEx(), 0);
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->hooked, (std::vector<int32_t>{1}));
  EXPECT_TRUE(KeyAreas().empty());
}

TEST_F(LayoutEngineTest, BadTablesAndUidsAreRefused) {
  static constexpr Element kOrphan[] = {{.uid = 1, .kind = KIND::ROOT}, {.uid = 2, .parent = 5}};
  static constexpr Element kChildFirst[] = {{.uid = 2, .parent = 1}, {.uid = 1, .kind = KIND::ROOT}};
  static const Layout orphan{u"x", kOrphan, 2, nullptr, 0, 1, 0, 0};
  static const Layout childFirst{u"x", kChildFirst, 2, nullptr, 0, 1, 0, 0};
  EXPECT_THROW(LayoutScreen{orphan}, ArgumentOutOfRangeException);
  EXPECT_THROW(LayoutScreen{childFirst}, ArgumentOutOfRangeException);
  auto s = OpenTest();
  EXPECT_THROW(s->Elem(99), ArgumentOutOfRangeException);
  EXPECT_THROW(s->Elem(-1), ArgumentOutOfRangeException);
  EXPECT_FALSE(s->HasElem(0));
}

TEST_F(LayoutEngineTest, TheBackKeyRequestsSound7) {
  auto s = OpenTest();
  s->PlaySe(SubFormEx::KeyID::BACK);
  s->PlaySe(SubFormEx::KeyID::_0);
  EXPECT_EQ(sound->se, (std::vector<int32_t>{7}));
}

}  // namespace

}  // namespace layout_screen_test
