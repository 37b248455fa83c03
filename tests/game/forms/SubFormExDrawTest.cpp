// The base drawing of a screen: the window's opening effect and cancel
// button by staying frame, the OPENED event, the screen fades, box colours
// and the refused scale matrix.
#include <gtest/gtest.h>

#include "game/forms/layout/Res.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::surface::GameView;

namespace {

using ScreenDrawTest = ScreenLifeTest;

// Setting loopCounterEx_ by hand puts the window at a chosen frame without running updates. OPENED
// is switched off so that the draw at frame 5 does not bring in the event listener.
TEST_F(ScreenDrawTest, WindowOpensOverTheFirstStayingFrames) {
  auto s = Make();
  s->isEnableEvent_[SubFormEx::EVENT_ID::OPENED] = false;
  struct Case {
    int32_t loop;
    int32_t alpha, scale;  // -1: no effect
    // What DrawWindow answers, and whether the cancel button shows. The two differ at frame 4: the
    // window already reports open, yet it still has an effect (at its end values 255 and 100) and
    // no button until frame 5.
    bool open, cancel;
  } cases[] = {{-1, 100, 80, false, false}, {0, 100, 80, false, false}, {3, 255, 100, false, false},
               {4, 255, 100, true, false},  {5, -1, -1, true, true},    {9, -1, -1, true, true}};
  for (const auto& c : cases) {
    s->loopCounterEx_ = c.loop;
    EXPECT_EQ(s->DrawWindow(g, SubFormEx::WINDOW_FLAG_CANCEL_BUTTON), c.open) << c.loop;
    EXPECT_EQ(s->CancelButtonShown(), c.cancel) << c.loop;
    if (c.alpha < 0) {
      EXPECT_FALSE(s->WindowEffect()) << c.loop;
    } else {
      ASSERT_TRUE(s->WindowEffect()) << c.loop;
      EXPECT_EQ(s->WindowEffect()->alpha, c.alpha) << c.loop;
      EXPECT_EQ(s->WindowEffect()->scale, c.scale) << c.loop;
    }
  }
  // Frames 1 and 2 ease between the two.
  s->loopCounterEx_ = 1;
  // The bounds are strict: at frame 1 the alpha must have left its starting 100 without reaching
  // the 255 that frame 3 has.
  s->DrawWindow(g, 0);
  EXPECT_GT(s->WindowEffect()->alpha, 100);
  EXPECT_LT(s->WindowEffect()->alpha, 255);
}

// The counter stays at 5 until the listener answers true. That answer moves it to 6, so the second
// and third draws raise nothing; after false each of the three draws finds frame 5 again and
// raises the event anew.
TEST_F(ScreenDrawTest, OpenedOnceOrOnEveryDrawAtFrameFive) {
  for (bool answer : {true, false}) {
    // The fixture's event list outlives a pass of this loop, so it is emptied before the next
    // screen is counted.
    events.clear();
    listenerAnswer = answer;
    auto s = Make();
    s->isEnableEvent_[SubFormEx::EVENT_ID::START] = false;
    s->loopCounterEx_ = 5;
    for (int i = 0; i < 3; ++i) s->DrawWindow(g, 0);
    // The text joins the name Make gives the screen with the event's number.
    EXPECT_EQ(Count("Test 1"), answer ? 1 : 3) << answer;
    EXPECT_EQ(s->LoopCounterEx(), answer ? 6 : 5);
  }
}

// Colour parts are cut, not rounded: 0.5 * 255 = 127.5 gives 127. Zero takes no sign, and a
// negative number keeps just its own minus.
TEST_F(ScreenDrawTest, BoxColoursAndTexts) {
  EXPECT_EQ(SubFormEx::BoxColor(1, 0.5f, 0), (255 << 16) | (127 << 8));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(0), String(u"0"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(5), String(u"+5"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(-3), String(u"-3"));
}

// The factor's size counts, not its sign, and one small axis is enough to refuse. A refused push
// gets no PopMatrix; the accepted one is asserted first, so the pop runs only when there is a
// matrix to take off.
TEST_F(ScreenDrawTest, ANearZeroFactorRefusesTheMatrix) {
  EXPECT_FALSE(SubFormEx::PushMatrix(g, 0.05f, 1));
  EXPECT_FALSE(SubFormEx::PushMatrix(g, 1, -0.09f));
  ASSERT_TRUE(SubFormEx::PushMatrix(g, 2, 1));
  SubFormEx::PopMatrix(g);
}

// The single touch area is at least as high as the view and carries the right soft key, so a touch
// there arrives as that key.
TEST_F(ScreenDrawTest, CloseOnInputCoversTheView) {
  auto s = Make();
  Step(*s);
  s->IsCloseFormOnInput = true;
  s->Draw(g);
  ASSERT_EQ(view->GetComponentLength(), 1);
  EXPECT_GE(view->GetComponent(0)->height, 240);
  EXPECT_EQ(view->GetComponent(0)->value, GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::SOFT2));
}

}  // namespace

namespace {
// A picture of the given size; the tests here depend on its measurements, not on its pixels.
std::shared_ptr<stage::ui::Image> Picture(int32_t w, int32_t h) {
  return std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(w, h, stage::ui::TextureFormat::ARGB32));
}
}  // namespace

// The 100 x 60 window in the 240 x 240 view has its corner at (70, 90), as (240 - 100) / 2 = 70
// and (240 - 60) / 2 = 90. At 150 % the 20-pixel button becomes 30 wide about the same centre: 78
// + 10 - 15 = 73 across and 2 + 10 - 15 = -3 down.
TEST_F(ScreenDrawTest, CancelButtonSitsInTheWindowCornerAndInputsBack) {
  data->formEditorImages[Res::RESFORMEDITOR_IMG::WINDOW_BASE] = Picture(100, 60);
  data->formEditorImages[Res::RESFORMEDITOR_IMG::CANCEL_BUTTON] = Picture(20, 20);
  auto s = Make();
  s->isEnableEvent_[SubFormEx::EVENT_ID::OPENED] = false;
  struct Case {
    int32_t loop;
    std::optional<SubFormEx::EffectData> buttonEffect;
    int32_t touches, x, width, dy;  // x and y relative to the window's corner
  } cases[] = {
      {3, std::nullopt, 0, 0, 0, 0},                                 // still opening: no button
      {5, std::nullopt, 1, 78, 20, 2},                               // 100 - 10 - 10 - 2
      {6, SubFormEx::EffectData{255, 150, 0, 0, 0}, 1, 73, 30, -3},  // grows about its centre
  };
  for (const auto& c : cases) {
    // Areas of the previous case must go, since the count and index 0 below are meant for this
    // case alone.
    view->ClearTouchComponent();
    BeginFrame();
    s->loopCounterEx_ = c.loop;
    s->DrawWindow(g, String(), SubFormEx::WINDOW_FLAG_CANCEL_BUTTON, nullptr, nullptr, 0, 0, 100, c.buttonEffect);
    ASSERT_EQ(view->GetComponentLength(), c.touches) << c.loop;
    if (c.touches == 0) continue;
    const auto& t = *view->GetComponent(0);
    EXPECT_EQ(t.value, GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::BACK));
    EXPECT_EQ(t.x, 70 + c.x) << c.loop;  // the window is centred in the 240-wide view
    EXPECT_EQ(t.width, c.width) << c.loop;
    // The button is square, so the expected width serves for the height too.
    EXPECT_EQ(t.height, c.width) << c.loop;
    EXPECT_EQ(t.y, 90 + c.dy) << c.loop;
  }
  // Without the cancel flag the window draws and registers nothing.
  view->ClearTouchComponent();
  BeginFrame();
  s->loopCounterEx_ = 7;
  s->DrawWindow(g, String(), 0);
  EXPECT_EQ(view->GetComponentLength(), 0);
}

// With the hide flag on and no module, two forms above hide the screen, while a single one does so
// only if it is a fully open screen or speed has priority.
TEST_F(ScreenDrawTest, ScreensUnderTheTopFormHideUnlessTheTopIsStillOpening) {
  auto below = Make();
  auto above = SubForm::Create<RecordingScreen>();
  struct Case {
    const char* name;
    bool topIsScreen, topOpen, module, hideFlag, speed;
    int32_t formsAbove;
    bool hidden;
  } cases[] = {
      {"on top itself", false, false, false, true, false, 0, false},
      {"under an opening screen", true, false, false, true, false, 1, false},
      {"under a fully open screen", true, true, false, true, false, 1, true},
      {"under one plain form", false, false, false, true, false, 1, false},
      {"under two forms", false, false, false, true, false, 2, true},
      {"speed first", false, false, false, true, true, 1, true},
      {"a module", true, true, true, true, false, 1, false},
      {"flag off", true, true, false, false, false, 2, false},
  };
  for (const auto& c : cases) {
    // The row is recognised by its name, so this text and the one in the table have to stay equal.
    const bool self = std::string(c.name) == "on top itself";
    host->top = self ? std::static_pointer_cast<stage::form::FormBase>(below)
                     : (c.topIsScreen ? std::static_pointer_cast<stage::form::FormBase>(above)
                                      : std::static_pointer_cast<stage::form::FormBase>(form));
    above->isNotEffectStartOrEnd_ = c.topOpen;
    below->isModule_ = c.module;
    below->isHideWhenNotTopForm_ = c.hideFlag;
    SubFormEx::IsSpeedPriority = c.speed;
    host->formsAbove = c.formsAbove;
    // Set before the call, so that finding it cleared afterwards shows that hiding dropped the
    // focus rectangles.
    below->KeyFocus_().SetGetedKeyFocusRects(true);
    EXPECT_EQ(below->IsHiddenUnderTopForm(), c.hidden) << c.name;
    EXPECT_EQ(below->KeyFocus_().IsGetedKeyFocusRects(), !c.hidden) << c.name;
  }
  // The switch is static and outlives these screens, so the value of the last row is not left
  // behind.
  SubFormEx::IsSpeedPriority = false;
}

// The 40 x 20 picture holds both arrows, 20 pixels wide each. The frames chosen lie on both sides
// of the six-frame steps, and the expected areas do not depend on the frame.
TEST_F(ScreenDrawTest, PageArrowsStepOutwardEverySixFramesButTheirTouchAreasStay) {
  data->formEditorImages[Res::RESFORMEDITOR_IMG::ARW_BASE] = Picture(40, 20);
  auto s = Make();
  s->keyIdPageLeft_ = SubFormEx::KeyID::LEFT;
  s->keyIdPageRight_ = SubFormEx::KeyID::RIGHT;
  for (int32_t frame : {0, 5, 6, 11, 12}) {
    BeginFrame();
    host->loopCounter = frame;
    // 3, 4, 5, 6 are the touch margins left, top, right and bottom. The closing 1, -1, -1, 2
    // replace them for the left arrow, where -1 keeps the common value: its margins become 1, 4,
    // 5, 2, so it starts at 120 - 70 - 20 - 1 = 29 and is 1 + 5 + 20 = 26 wide.
    s->DrawArrowLR(g, 16, 70, 100, true, nullptr, std::nullopt, RuDoviRediro::Key::STATE::KEYCLICK, 3, 4, 5, 6, 0, 0, 0,
                   0, 0, 0, 1, -1, -1, 2);
    ASSERT_EQ(view->GetComponentLength(), 2) << frame;
    const auto& left = *view->GetComponent(0);
    const auto& right = *view->GetComponent(1);
    // Centre 120: the left arrow ends 70 before it, the right one starts 70 after it.
    EXPECT_EQ(left.x, 120 - 70 - 20 - 1) << frame;
    EXPECT_EQ(left.width, 1 + 5 + 20) << frame;
    EXPECT_EQ(left.y, 100 - 10 - 4) << frame;
    EXPECT_EQ(left.height, 4 + 2 + 27) << frame;
    EXPECT_EQ(left.value, GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::LEFT));
    EXPECT_EQ(right.x, 120 + 70 - 3) << frame;
    EXPECT_EQ(right.width, 3 + 5 + 20) << frame;
    EXPECT_EQ(right.height, 4 + 6 + 27) << frame;
    EXPECT_EQ(right.value, GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::RIGHT));
  }
  // Without bit 16 nothing is registered.
  BeginFrame();
  s->DrawArrowLR(g, 0, true, nullptr);
  EXPECT_EQ(view->GetComponentLength(), 0);
}

TEST_F(ScreenDrawTest, TheDebugNameIsTheTopScreensOnly) {
  auto s = Make();
  // The full name differs from the short one, so the first row also proves that the short name is
  // recorded.
  s->subFormNameFull_ = u"Test/Full";
  struct Case {
    bool debug, onTop;
    const char16_t* last;
  } cases[] = {{true, true, u"Test"}, {true, false, u""}, {false, true, u""}};
  for (const auto& c : cases) {
    // The name is static; clearing it before each draw keeps a name from the previous row from
    // passing for this one's.
    SubFormEx::LastOpenedSubFormNameForDebug = String::Empty();
    stage::Config::DEBUG = c.debug;
    host->top = c.onTop ? std::static_pointer_cast<stage::form::FormBase>(s)
                        : std::static_pointer_cast<stage::form::FormBase>(form);
    BeginFrame();
    s->Draw(g);
    EXPECT_EQ(SubFormEx::LastOpenedSubFormNameForDebug, String(c.last)) << c.debug << c.onTop;
  }
  SubFormEx::LastOpenedSubFormNameForDebug = String::Empty();
}
