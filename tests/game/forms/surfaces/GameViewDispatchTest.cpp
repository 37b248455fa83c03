// The game view's handling of touch events by component kind: key clicks,
// presses and releases, the auto-repeat, markers, scroll bars and the top
// form's veto.
#include <gtest/gtest.h>

#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::game::testing;
using ardel::stage::surface::TouchComponentRef;
using ardel::stage::surface::TouchEvent;
using ardel::stage::surface::TouchOption;
using ardel::surface::GameView;
using E = TouchEvent;

namespace {

// Every test follows one path: register a component on the view, pass it touch events with Send,
// then compare what reached the host as keys and the form as writes. Both logs are compared as
// whole strings, so an extra or missing entry fails as surely as a wrong one.
class GameViewDispatchTest : public ScreenTest {
 protected:
  // The rectangle is the same for every call, so cases differ only in kind, value and option. Two
  // buttons wanted at once need AddTouch with a second position.
  TouchComponentRef Button(int32_t id, int32_t value, const TouchOption::Ref& opt = nullptr) {
    return GameView::AddTouch(g, id, 10, 10, 40, 20, value, opt);
  }
};

TEST_F(GameViewDispatchTest, KeyKindsPressTheirKeys) {
  struct Case {
    const char* name;
    int32_t id, value;
    std::vector<int32_t> events;
    // The expected log names keys as hexadecimal bit masks: key 18 is 1 << 18, which prints as
    // 40000, and the select key prints as 100000. An empty string means that no key was sent.
    const char* keys;
  };
  // clang-format off
  const Case cases[] = {
      // A value of 0 names the select key.
      {"click of value 0", GameView::ID_KEYCLICK, 0, {E::TYPE_DOWN, E::TYPE_CLICK, E::TYPE_UP}, "click 100000"},
      {"click of key 18", GameView::ID_KEYCLICK, GameView::KEYID_RIGHT, {E::TYPE_CLICK}, "click 40000"},
      {"press held", GameView::ID_KEYPRESS, 0, {E::TYPE_DOWN, E::TYPE_ON, E::TYPE_LOST}, "down 100000, up 100000"},
      // A key-down kind releases its key when the finger lifts, so it never
      // stays held and repeating.
      {"key down released on lift", GameView::ID_KEYDOWN, 0, {E::TYPE_DOWN, E::TYPE_UP},
       "down 100000 pulse, up 100000"},
      {"key down released on cancel", GameView::ID_KEYDOWN, 0, {E::TYPE_DOWN, E::TYPE_CANCEL},
       "down 100000 pulse, up 100000"},
      // A key-up kind clicks at the release: pressed and released at once.
      {"key up clicks", GameView::ID_KEYUP, 0, {E::TYPE_DOWN, E::TYPE_UP}, "click 100000"},
      {"next held", GameView::ID_NEXT, GameView::KEYID_RIGHT, {E::TYPE_ON, E::TYPE_ON, E::TYPE_LOST},
       "down 40000 pulse, down 40000 pulse, up 40000"},
      {"no row for the camera", GameView::ID_CAMERA, 0, {E::TYPE_DOWN, E::TYPE_CLICK, E::TYPE_UP}, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // All cases share one view and one host, so a new frame and an empty key log keep an earlier
    // case out of the comparison.
    BeginFrame();
    host->keys.clear();
    auto b = Button(c.id, c.value);
    // A refused registration gives an empty reference, so this stops the whole test before Send
    // uses it.
    ASSERT_TRUE(b) << c.name;
    for (int32_t t : c.events) Send(t, b);
    EXPECT_EQ(host->Keys(), c.keys) << c.name;
  }
}

TEST_F(GameViewDispatchTest, ATypedValueGoesToTheTopForm) {
  // The type sits above the low 16 bits and the number within them: 0x20000 | 4 reaches the form
  // as "20000=4". A value with a type is written to the form and presses no key, even on a
  // key-click kind.
  auto b = Button(GameView::ID_KEYCLICK, GameView::VALUE_SELECT | 4);
  Send(E::TYPE_CLICK, b);
  EXPECT_EQ(form->Writes(), "20000=4");
  EXPECT_EQ(host->Keys(), "");
}

TEST_F(GameViewDispatchTest, ExtraValuesOfTheOptionFollow) {
  auto opt = TouchOption::Create();
  // The low half is read as a signed 16-bit number, so 0xFFFF arrives as -1. The component's own
  // value is written first, then these in array order.
  opt->ExtendValues(Array<int32_t>{GameView::VALUE_SCROLL | 2, GameView::VALUE_RACK | 0xFFFF});
  auto b = Button(GameView::ID_KEYCLICK, GameView::VALUE_SELECT | 1, opt);
  Send(E::TYPE_CLICK, b);
  EXPECT_EQ(form->Writes(), "20000=1, 40000=2, e0000=-1");
}

TEST_F(GameViewDispatchTest, TheTopFormCanTakeATouchItself) {
  // The veto must stop both outcomes of a click, so one button without a type and one with a type
  // are tried.
  form->letTouchesThrough = false;
  auto click = Button(GameView::ID_KEYCLICK, 0);
  auto typed = GameView::AddTouch(g, GameView::ID_KEYCLICK, 100, 100, 20, 20, GameView::VALUE_SELECT | 2);
  Send(E::TYPE_CLICK, click);
  Send(E::TYPE_CLICK, typed);
  EXPECT_EQ(host->Keys(), "");
  EXPECT_EQ(form->Writes(), "");
}

TEST_F(GameViewDispatchTest, HoldingAnEnterKeyRepeatsFromTheTwelfthOnEveryOtherOn) {
  auto b = Button(GameView::ID_KEYENTER, 0);
  Send(E::TYPE_DOWN, b);
  std::vector<int32_t> pressedAt;
  for (int32_t on = 1; on <= 16; ++on) {
    // Emptying the log before each ON ties a logged key to that one event; the first pass also
    // drops whatever DOWN logged.
    host->keys.clear();
    // Steps of 50 ms are above the 34 ms limit, so each of the 16 events counts.
    host->now += 50;
    Send(E::TYPE_ON, b);
    if (!host->keys.empty()) pressedAt.push_back(on);
  }
  EXPECT_EQ(pressedAt, (std::vector<int32_t>{12, 14, 16}));
  // ON events closer than 34 ms apart do not count.
  host->keys.clear();
  const int32_t count = view->PressCount();
  host->now += 20;
  Send(E::TYPE_ON, b);
  EXPECT_EQ(view->PressCount(), count);
  Send(E::TYPE_LOST, b);
  // The log was emptied before the early ON, so a lone release also shows that the early ON
  // pressed nothing.
  EXPECT_EQ(host->Keys(), "up 100000");
}

TEST_F(GameViewDispatchTest, AMarkedItemNeedsTwoTapsAndATapElsewhereClearsTheMark) {
  auto opt = TouchOption::Create(TouchOption::FLAG_MARKER);
  auto item = GameView::AddTouch(g, GameView::ID_DLGSEL, 20, 20, 40, 20, GameView::VALUE_SELECT | 3, opt);
  ASSERT_TRUE(item);
  Send(E::TYPE_UP, item);
  EXPECT_TRUE(GameView::CheckMarker(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 3));
  EXPECT_EQ(host->Keys(), "") << "the first tap only marks";
  Send(E::TYPE_UP, item);
  EXPECT_EQ(host->Keys(), "click 100000");
  // A tap on empty space reaches the marker-clearing component, which sees
  // no press of the marked item this frame.
  view->EndTouchRegist(g);
  TouchComponentRef unmarker;
  // The view adds this component itself when registration ends, so it has to be looked up by id.
  for (const auto& c : view->Components())
    if (c->id == GameView::ID_UNMARKER) unmarker = c;
  ASSERT_TRUE(unmarker) << "the view adds the clearing component while a marker item is on screen";
  Send(E::TYPE_DOWN, unmarker);
  EXPECT_FALSE(GameView::CheckMarker(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 3));
}

TEST_F(GameViewDispatchTest, AKeyPressOrRotationClearsTheMark) {
  auto item = GameView::AddTouch(g, GameView::ID_LIST, 20, 20, 40, 20, GameView::VALUE_SELECT | 1,
                                 TouchOption::Create(TouchOption::FLAG_MARKER));
  Send(E::TYPE_UP, item);
  ASSERT_NE(view->MarkedKey(), -1);
  view->OnKeyDown(5);
  EXPECT_EQ(view->MarkedKey(), -1);
  // The key press removed the mark, so this tap counts as a first one and marks again, giving
  // RotateClear something to clear.
  Send(E::TYPE_UP, item);
  view->RotateClear();
  EXPECT_EQ(view->MarkedKey(), -1);
}

TEST_F(GameViewDispatchTest, DraggingAScrollBarStopsAtTheLastTopRow) {
  auto bar = GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 20, 10, 100, GameView::VALUE_SCROLL,
                                TouchOption::Create(Array<int32_t>{20, 5}));
  ASSERT_TRUE(bar);
  // With 20 rows and 5 visible the last top row is 20 - 5 = 15, so a drag to 30 is cut to 15.
  Send(E::TYPE_GRID_DRAG, bar, 0, 30);
  EXPECT_EQ(form->values[GameView::VALUE_SCROLL], 15);
  // Already there: nothing is written again.
  form->writes.clear();
  Send(E::TYPE_CELL_DRAG, bar, 0, 40);
  EXPECT_EQ(form->Writes(), "");
  // The "no target" value is ignored.
  Send(E::TYPE_CELL_DRAG, bar, 0, 0x7FFFFFFF);
  EXPECT_EQ(form->Writes(), "");
  // The lower end is limited too: -4 becomes 0, which differs from the stored 15 and is therefore
  // written.
  Send(E::TYPE_CELL_DRAG, bar, 0, -4);
  EXPECT_EQ(form->values[GameView::VALUE_SCROLL], 0);
}

TEST_F(GameViewDispatchTest, ALinkedValueFollowsTheBarTwiceAsFastForTwoItemRows) {
  struct Case {
    int32_t id, expected;
  };
  // Both bars move by one row from a linked value of 4: the two-item bar adds 2 and gives 6, the
  // plain bar adds 1 and gives 5.
  for (const Case& c : {Case{GameView::ID_VSCROLLBAR2, 6}, Case{GameView::ID_VSCROLLBAR, 5}}) {
    BeginFrame();
    form->values.clear();
    form->values[GameView::VALUE_SELECT] = 4;
    auto bar = GameView::AddTouch(g, c.id, 200, 20, 10, 100, GameView::VALUE_SCROLL,
                                  TouchOption::Create(Array<int32_t>{20, 5, GameView::VALUE_SELECT}));
    ASSERT_TRUE(bar);
    Send(E::TYPE_GRID_DRAG, bar, 0, 1);
    EXPECT_EQ(form->values[GameView::VALUE_SCROLL], 1);
    EXPECT_EQ(form->values[GameView::VALUE_SELECT], c.expected) << c.id;
  }
}

TEST_F(GameViewDispatchTest, ScrollButtonsMoveTheCursorAndKeepItInView) {
  form->values[GameView::VALUE_SELECT] = 4;
  form->values[GameView::VALUE_SCROLL] = 0;
  // The third number names the linked type, here the cursor. With 5 rows visible from row 0,
  // moving the cursor from 4 to 5 takes it out of view, so the top row becomes 1.
  auto down = view->AddTouchComponent(GameView::ID_VSCROLLBTN, 0, 200, 100, 40, GameView::VALUE_SCROLL | 1,
                                      TouchOption::Create(Array<int32_t>{20, 5, GameView::VALUE_SELECT}));
  Send(E::TYPE_ON, down);
  EXPECT_EQ(form->values[GameView::VALUE_SELECT], 5);
  EXPECT_EQ(form->values[GameView::VALUE_SCROLL], 1);
  // Without the linked type the button does nothing.
  auto bare = view->AddTouchComponent(GameView::ID_VSCROLLBTN, 0, 0, 100, 40, GameView::VALUE_SCROLL,
                                      TouchOption::Create(Array<int32_t>{20, 5}));
  form->writes.clear();
  Send(E::TYPE_ON, bare);
  EXPECT_EQ(form->Writes(), "");
}

TEST_F(GameViewDispatchTest, ArrowsPressTheirKeyAndStartAPressEffect) {
  auto arrow = GameView::AddTouch(g, GameView::ID_DLGPAGE, 10, 10, 20, 20, GameView::KEYID_LEFT);
  ASSERT_TRUE(arrow);
  Send(E::TYPE_DOWN, arrow);
  EXPECT_EQ(host->Keys(), "down 10000 pulse");
  const auto& effects = surface::TouchEffectManager::GetInstance().Effects();
  // The count must hold before the first effect is read, hence the assertion that stops the test.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->vx_, -10.0f);
  Send(E::TYPE_LOST, arrow);
  // The log was not emptied after DOWN, so it holds the press and its release in order.
  EXPECT_EQ(host->Keys(), "down 10000 pulse, up 10000");
}

}  // namespace
