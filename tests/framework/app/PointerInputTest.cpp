// The canvas's pointer input over a scripted host: which raw events the
// touches of one pointer event make and in what order, the first frames'
// silence, the debug cancel of a third finger, the ripples' ages and the
// status-bar correction of old Android hosts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/PointerInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/FormStackServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/StatusBarServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/component/UIComponent.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/app/ScriptedPointers.h"

namespace pointer_input_test {

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::ui;
using surface::MotionEvent;
using Phase = HostTouch::Phase;

namespace {

using ScriptedHost = ardel::testing::ScriptedPointers;

// Keeps the action and pointer ids of every delivered event until a test clears seen, while the
// last... fields hold the latest event only and survive that clearing.
class Recorder : public SurfaceServices {
 public:
  std::vector<std::pair<int32_t, std::vector<int32_t>>> seen;
  std::vector<float> lastDelta;
  std::vector<float> lastPos;
  bool lastMouse = false, lastRight = false;
  bool rightRectangle = false;
  int32_t wheelMode = 0;
  // One field drives both answers: with wheelMode 0 there is no surface, and any other value is
  // also the mode that the surface reports.
  bool HasSurface() override { return wheelMode != 0; }
  int32_t FirstSurfaceWheelMode() override { return wheelMode; }
  bool CheckTouchRightComponent(int32_t, int32_t) override { return rightRectangle; }
  void DeliverTouchEvent(const MotionEvent& e) override {
    seen.push_back({e.GetAction(), e.pointerIds.ToVector()});
    lastPos = e.pointerPos.ToVector();
    lastMouse = e.IsMousePointer(), lastRight = e.isRightClick;
    // An event without deltas leaves an empty vector, so the values of an earlier event cannot be
    // mistaken for its own.
    lastDelta = e.pointerDelta == nullptr ? std::vector<float>() : e.pointerDelta.ToVector();
  }
};

// Logs the age passed to each draw and checks on the spot that the maximum handed over is 15.
class Ripples : public LibraryPackServices {
 public:
  std::vector<int32_t> ages;
  void DrawTouchEffect(Graphics&, float, float, int32_t age, int32_t max) override {
    ages.push_back(age);
    EXPECT_EQ(max, 15);
  }
};

HostTouch T(int32_t id, Phase phase, float x = 10, float y = 10) {
  HostTouch t;
  t.fingerId = id, t.phase = phase, t.x = x, t.y = y;
  return t;
}

// The one PointerInput lives for the whole test, so what it remembers of a finger or button in one
// call shapes the events of the next.
class PointerInputTest : public ::testing::Test {
 protected:
  TestHost app;
  std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  ScopedService<PointerHostServices> hostInstalled{host};
  ScopedService<SurfaceServices> recorderInstalled{recorder};
  PointerInput input;

  void SetUp() override {
    Config::ResetToDefaults();
    // This flag is static and outlives the fixture, so TearDown has to turn it on again.
    IApplication::TerminateCheckEnable.store(false);
    // The input stays silent for the first ten host frames; the eleventh is the first in which
    // touches are delivered.
    for (int32_t i = 0; i < 11; ++i) app.HostFrame();
  }
  void TearDown() override {
    IApplication::TerminateCheckEnable.store(true);
    Config::ResetToDefaults();
  }
  // Plays one pointer event: it replaces the host's touches, runs a single update and returns the
  // actions in the order of delivery. Pointer records from earlier calls remain, so a Began in one
  // call prepares a Moved in the next.
  std::vector<int32_t> Actions(std::vector<HostTouch> touches) {
    recorder->seen.clear();
    host->touches = std::move(touches);
    input.OnInputUpdate();
    std::vector<int32_t> actions;
    for (auto& s : recorder->seen) actions.push_back(s.first);
    return actions;
  }
};

}  // namespace

// The rows run in order on the same input. A second finger's press goes out before the first
// finger's move, and its lift before the first finger's lift, but when both press together the
// first finger's down leads. Finger id 1 goes with 512 and id 2 with 1024, although each is the
// second touch in its row.
TEST_F(PointerInputTest, EventsOfOnePointerEvent) {
  struct Case {
    std::vector<HostTouch> touches;
    std::vector<int32_t> actions;
  } cases[] = {
      {{T(0, Phase::Began)}, {MotionEvent::ACTION_DOWN}},
      {{T(0, Phase::Ended)}, {MotionEvent::ACTION_UP}},
      {{T(0, Phase::Moved), T(1, Phase::Began)}, {5 | 512, MotionEvent::ACTION_MOVE}},
      {{T(0, Phase::Ended), T(1, Phase::Ended)}, {6 | 512, MotionEvent::ACTION_UP}},
      {{T(0, Phase::Began), T(2, Phase::Began)}, {MotionEvent::ACTION_DOWN, 5 | 1024}},
      {{T(0, Phase::Stationary)}, {}},
      {{T(0, Phase::Canceled)}, {MotionEvent::ACTION_CANCEL}},
  };
  for (const Case& c : cases) EXPECT_EQ(Actions(c.touches), c.actions);
}

TEST_F(PointerInputTest, MoveWithoutPointerRecordKeepsTheHostDelta) {
  // Finger 5 never began, so there is no earlier point to measure from and the host's three values
  // pass through unchanged.
  HostTouch t = T(5, Phase::Moved, 40, 40);
  t.deltaX = 0.25f, t.deltaY = 0.5f, t.deltaTime = 0.016f;
  EXPECT_EQ(Actions({t}), std::vector<int32_t>{MotionEvent::ACTION_MOVE});
  EXPECT_EQ(recorder->lastDelta, (std::vector<float>{0.25f, 0.5f, 0.016f}));
  // With a record, a small host delta gives the movement times the time step.
  Actions({T(6, Phase::Began, 10, 10)});
  HostTouch m = T(6, Phase::Moved, 20, 30);
  m.deltaTime = 0.5f;
  Actions({m});
  // From (10, 10) to (20, 30) is a movement of (10, 20); times the step of 0.5 that gives (5, 10),
  // with the step itself as the third value.
  EXPECT_EQ(recorder->lastDelta, (std::vector<float>{5, 10, 0.5f}));
}

TEST_F(PointerInputTest, MouseClicksAndRightClickRectangles) {
  ScopedService<HostServices> screen(std::make_shared<HostServices>());
  // One call is one mouse frame, with UpdateZoom ahead of UpdateMouse. Presses and releases come
  // from comparing with the previous call, so the order of the calls below matters.
  auto frame = [this](bool left, bool right, float x, float y) {
    recorder->seen.clear();
    host->mouse = HostMouse{left, right, x, y, true};
    input.UpdateZoom();
    input.UpdateMouse();
    std::vector<int32_t> actions;
    for (auto& s : recorder->seen) actions.push_back(s.first);
    return actions;
  };
  EXPECT_EQ(frame(true, false, 30, -40), std::vector<int32_t>{MotionEvent::ACTION_DOWN});
  EXPECT_TRUE(recorder->lastMouse);
  // The host's y counts upward: on a screen of height 0, host y -40 is 40 from the top.
  EXPECT_EQ(recorder->lastPos, (std::vector<float>{30, 40}));
  // Half a pixel from the point of the press makes no event, while the step to x 32 makes a move.
  EXPECT_EQ(frame(true, false, 30.5f, -40), std::vector<int32_t>{});
  EXPECT_EQ(frame(true, false, 32, -40), std::vector<int32_t>{MotionEvent::ACTION_MOVE});
  EXPECT_EQ(frame(false, false, 32, -40), std::vector<int32_t>{MotionEvent::ACTION_UP});
  // The right button presses only over a right-click rectangle.
  EXPECT_EQ(frame(false, true, 32, -40), std::vector<int32_t>{});
  // The press was not delivered, so its release is not delivered either.
  EXPECT_EQ(frame(false, false, 32, -40), std::vector<int32_t>{});
  // Switched on after the button was let go, so the next frame counts as a fresh right press.
  recorder->rightRectangle = true;
  EXPECT_EQ(frame(false, true, 32, -40), std::vector<int32_t>{MotionEvent::ACTION_DOWN});
  EXPECT_TRUE(recorder->lastRight);
}

TEST_F(PointerInputTest, HeldPlusKeyPinchesOutwardThenEnds) {
  auto keys = std::make_shared<ardel::testing::FakeHost>();
  // The width puts the centre at x 960, from which the expected position of the second point is
  // worked out.
  keys->width = 1920, keys->height = 1080;
  ScopedService<HostServices> screen(keys);
  auto clock = std::make_shared<util::ManualTickSource>();
  // The manual clock moves only when the test advances it, so the pause that ends the pinch does
  // not depend on the speed of the machine.
  clock->Advance(int64_t{1000} * 1000);
  ShellClock::Use(clock);
  recorder->wheelMode = 2;
  keys->held = {PointerInput::KEYCODE_PLUS};
  std::vector<int32_t> actions;
  std::vector<float> x1;
  auto frame = [&] {
    recorder->seen.clear();
    input.UpdateZoom();
    input.UpdateMouse();
    for (auto& e : recorder->seen) actions.push_back(e.first);
    // Positions come as x, y pairs, so index 2 is the x of the second point; an event with a
    // single point gives 0. A frame without events pushes the previous value again.
    if (!recorder->lastPos.empty()) x1.push_back(recorder->lastPos.size() > 2 ? recorder->lastPos[2] : 0);
    clock->Advance(int64_t{16} * 1000);
  };
  frame();
  frame();
  // Two frames give one down for each point and then two moves. Each move shifts the second point
  // by 20, from 1460 to 1500.
  EXPECT_EQ(actions, (std::vector<int32_t>{MotionEvent::ACTION_DOWN, MotionEvent::ACTION_POINTER_2_DOWN,
                                           MotionEvent::ACTION_MOVE, MotionEvent::ACTION_MOVE}));
  // Centre 960, reach 500: the second point moves out by 20 a frame.
  EXPECT_EQ(x1.back(), 960 + 500 + 40);
  keys->held.clear();
  actions.clear();
  // The frame right after the key is let go sends nothing: the pinch ends only after a pause,
  // which the larger clock step below supplies.
  frame();
  EXPECT_TRUE(actions.empty());
  clock->Advance(int64_t{500} * 1000);
  frame();
  EXPECT_EQ(actions, std::vector<int32_t>{MotionEvent::ACTION_POINTER_2_UP});
  // The clock is set through a static call, so it is taken out here to keep later tests from
  // reading one that stands still.
  ShellClock::Use(nullptr);
}

TEST_F(PointerInputTest, ThirdFingerCancelsInADebugBuild) {
  Config::DEBUG = true;
  // Two fingers must be down first, so that the cancel has pointers to report.
  Actions({T(0, Phase::Began), T(1, Phase::Began)});
  EXPECT_EQ(Actions({T(0, Phase::Moved), T(1, Phase::Stationary), T(2, Phase::Began)}),
            std::vector<int32_t>{MotionEvent::ACTION_CANCEL});
  ASSERT_EQ(recorder->seen.size(), 1u);
  // The cancel names the two fingers already down, not the third one that caused it.
  EXPECT_EQ(recorder->seen[0].second, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(input.IsTouchCancel());
  // While the cancel lasts, even the lift of a finger that was reported down is swallowed.
  EXPECT_TRUE(Actions({T(0, Phase::Ended)}).empty());
}

// Uses no fixture, because PointerInputTest's SetUp would already have run the silent frames.
TEST(PointerInputFramesTest, NothingInTheFirstTenFrames) {
  TestHost app;
  auto host = std::make_shared<ScriptedHost>();
  auto recorder = std::make_shared<Recorder>();
  ScopedService<PointerHostServices> h(host);
  ScopedService<SurfaceServices> r(recorder);
  PointerInput input;
  IApplication::TerminateCheckEnable.store(false);
  host->touches = {T(0, Phase::Began)};
  // The same Began is offered in each of the ten frames and dropped; the eleventh frame, with the
  // touch unchanged, delivers it once.
  for (int32_t i = 0; i < 10; ++i) {
    app.HostFrame();
    input.OnInputUpdate();
  }
  EXPECT_TRUE(recorder->seen.empty());
  app.HostFrame();
  input.OnInputUpdate();
  EXPECT_EQ(recorder->seen.size(), 1u);
  IApplication::TerminateCheckEnable.store(true);
}

TEST(PointerRippleTest, AgesOneToFourteenThenGone) {
  Config::ResetToDefaults();
  Config::TOUCH_EFFECT_FPS = 30;
  auto ripples = std::make_shared<Ripples>();
  ScopedService<LibraryPackServices> installed(ripples);
  PointerInput input;
  input.AddTouchEffect(5, 6);
  Graphics g;
  // Each draw ages the ripple by one. The first draws it at age 1, the fourteenth at 14, and the
  // fifteenth reaches the maximum of 15 and removes it undrawn.
  for (int32_t i = 0; i < 15; ++i) input.DrawTouchEffect(g);
  std::vector<int32_t> expected;
  for (int32_t a = 1; a <= 14; ++a) expected.push_back(a);
  EXPECT_EQ(ripples->ages, expected);
  EXPECT_TRUE(input.TouchEffects().empty());
  // With a rate of 0 a ripple is not even added, so there is nothing to age.
  Config::TOUCH_EFFECT_FPS = 0;
  input.AddTouchEffect(5, 6);
  EXPECT_TRUE(input.TouchEffects().empty());
  Config::ResetToDefaults();
}

namespace {

// A form reduced to its component list. Overriding one AddComponent hides the container's other
// overloads, so the using line is needed for the calls below that pass only a component.
class OneForm : public ComponentForm {
 public:
  ComponentList list;
  ComponentList& Components() override { return list; }
  std::shared_ptr<UIComponent> AddComponent(std::shared_ptr<UIComponent> c, DisplayModes, int32_t) override {
    list.push_back(c);
    return c;
  }
  using IComponentContainer::AddComponent;
  void RemoveComponent(UIComponent&) override {}
  bool IsTopForm() const override { return true; }
};

// Apart from the class name and the string given to the base, this is the same as OtherComponent,
// so the wheel test compares nothing else.
class WorldComponent : public UIComponent {
 public:
  WorldComponent() : UIComponent(u"world") {}
};

class OtherComponent : public UIComponent {
 public:
  OtherComponent() : UIComponent(u"other") {}
};

// The count and the list come from one vector and so cannot disagree. The pointers are not owned:
// the forms must outlive their use here.
class FormsOf : public FormStackServices {
 public:
  std::vector<ComponentForm*> forms;
  int32_t GetFormsNum() override { return static_cast<int32_t>(forms.size()); }
  std::vector<ComponentForm*> GetComponentForms() override { return forms; }
};

}  // namespace

namespace {

class NamedForm : public FormServices {
 public:
  int32_t GetProcessMode() const override { return 0; }
  String GetTypeName() override { return String(u"form"); }
};

// Assigning top is how a test brings another screen to the front between two frames.
class TopOf : public FormStackServices {
 public:
  std::shared_ptr<FormServices> top;
  std::shared_ptr<FormServices> GetTopFormServices() override { return top; }
};

}  // namespace

// A run of quick clicks (the host's count of a press) is one gesture: its
// later presses reach the screen it began on, but not one that came up
// during the run, which sees neither those presses nor their releases; a
// press that starts a new run reaches it again.
TEST_F(PointerInputTest, LaterClicksOfARunBegunUnderAnotherScreenAreNotSeen) {
  ScopedService<HostServices> screen(std::make_shared<HostServices>());
  auto stack = std::make_shared<TopOf>();
  ScopedService<FormStackServices> stackScope{stack};
  // Both forms report the same type name and process mode, so only their identity tells the two
  // screens apart.
  auto below = std::make_shared<NamedForm>(), opened = std::make_shared<NamedForm>();
  // The point stays at (5, 5), so only the button can cause an event; clicks is the host's count
  // for the press, and the result is the number of events delivered.
  auto frame = [this](bool left, int32_t clicks) {
    recorder->seen.clear();
    host->mouse = HostMouse{left, false, 5, 5, true, clicks};
    input.UpdateZoom();
    input.UpdateMouse();
    return recorder->seen.size();
  };
  stack->top = below;
  // A double-click on one screen is two clicks on it.
  EXPECT_EQ(frame(true, 1), 1u);
  EXPECT_EQ(frame(false, 1), 1u);
  // A count of 2 is not enough to drop a press: the run began on the screen that is still on top.
  EXPECT_EQ(frame(true, 2), 1u);
  EXPECT_EQ(frame(false, 2), 1u);
  // The first click opens a screen: the run's later presses miss it.
  EXPECT_EQ(frame(true, 1), 1u);
  EXPECT_EQ(frame(false, 1), 1u);
  // The screen changes between the first click's release and the second press, as it does when the
  // click itself opens a form.
  stack->top = opened;
  EXPECT_EQ(frame(true, 2), 0u);
  EXPECT_EQ(frame(true, 2), 0u);
  // The button is physically down here, yet a dropped press does not count as held either.
  EXPECT_FALSE(input.PrimaryHeld());
  EXPECT_EQ(frame(false, 2), 0u);
  EXPECT_EQ(frame(true, 3), 0u);
  EXPECT_EQ(frame(false, 3), 0u);
  // A new run, and a host that counts no runs, reach it.
  EXPECT_EQ(frame(true, 1), 1u);
  EXPECT_EQ(frame(false, 1), 1u);
  EXPECT_EQ(frame(true, 2), 1u);
  EXPECT_EQ(frame(false, 2), 1u);
  stack->top = below;
  // A count of 0 belongs to no run, so the press goes through although the screen has changed
  // since the last run began.
  EXPECT_EQ(frame(true, 0), 1u);
  EXPECT_EQ(frame(false, 0), 1u);
}

// The wheel zooms over a lone form that holds a "WorldComponent" or owns an
// off-screen layer's layout, unless the first surface chooses for itself;
// a second form on the stack, or another component, leaves it scrolling.
TEST_F(PointerInputTest, WheelZoomsOverALoneFormWithAWorldOrALayer) {
  auto stack = std::make_shared<FormsOf>();
  ScopedService<FormStackServices> stackScope{stack};
  OneForm world, other, layered, below;
  world.AddComponent(std::make_shared<WorldComponent>());
  other.AddComponent(std::make_shared<OtherComponent>());
  auto recordingBackend = std::make_shared<backend::RecordingBackend>(64, 64);
  backend::RenderBackend::Install(recordingBackend);
  auto layer = Offscreen::CreateOffscreen(nullptr, nullptr, nullptr, 0, 1);
  ASSERT_NE(layer, nullptr);
  // This form holds no component, so the layer's link to it is the only thing that can turn the
  // wheel to zooming.
  layer->LayoutOwner = &layered;
  // A surfaceMode of 0 means no surface, which leaves the choice to the forms. With 1 or 2 the
  // surface decides: the world form then scrolls and the plain form zooms.
  struct Case {
    const char* name;
    std::vector<ComponentForm*> forms;
    int32_t surfaceMode;
    int32_t mode;
  } cases[] = {
      {"empty stack", {}, 0, 1},
      {"world", {&world}, 0, 2},
      {"other component", {&other}, 0, 1},
      {"layer owner", {&layered}, 0, 2},
      {"world under another form", {&below, &world}, 0, 1},
      {"surface scrolls over world", {&world}, 1, 1},
      {"surface zooms over plain form", {&other}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stack->forms = c.forms;
    recorder->wheelMode = c.surfaceMode;
    EXPECT_EQ(input.GetMouseWheelMode(), c.mode);
  }
  // The layer points at a form that is local to this test, so it is disposed of before that form
  // goes, and while the backend is still installed.
  Offscreen::DisposeAll();
  backend::RenderBackend::Install(nullptr);
}

TEST_F(PointerInputTest, PrimaryWentDownOnlyInTheFrameOfTheMouseOrTouchDown) {
  ScopedService<HostServices> screen(std::make_shared<HostServices>());
  // One mouse frame, returning whether the primary pointer went down in it.
  auto sample = [this](bool left) {
    host->mouse = HostMouse{left, false, 5, 5, true};
    input.UpdateZoom();
    input.UpdateMouse();
    return input.PrimaryWentDown();
  };
  EXPECT_FALSE(sample(false));
  EXPECT_TRUE(sample(true));
  EXPECT_FALSE(sample(true));  // held
  EXPECT_FALSE(sample(false));
  // A finger that touched down between two samples counts for the next one only.
  Actions({T(3, Phase::Began)});
  EXPECT_TRUE(sample(false));
  Actions({T(3, Phase::Moved, 20, 20)});
  EXPECT_FALSE(sample(false));
  Actions({T(3, Phase::Ended)});
  EXPECT_FALSE(sample(false));
}

TEST_F(PointerInputTest, PrimaryHeldAndWentUpFollowTheMouseAndTheFingers) {
  ScopedService<HostServices> screen(std::make_shared<HostServices>());
  struct State {
    bool held, up;
  };
  // Both flags are read after the same update, so each State describes a single frame.
  auto sample = [this](bool left) {
    host->mouse = HostMouse{left, false, 5, 5, true};
    input.UpdateZoom();
    input.UpdateMouse();
    return State{input.PrimaryHeld(), input.PrimaryWentUp()};
  };
  // The checks sit inside a lambda, so a failure would name the same place for every call; the
  // line passed in tells which sample failed.
  auto expect = [](State s, bool held, bool up, int line) {
    EXPECT_EQ(s.held, held) << "line " << line;
    EXPECT_EQ(s.up, up) << "line " << line;
  };
  expect(sample(false), false, false, __LINE__);
  expect(sample(true), true, false, __LINE__);
  expect(sample(true), true, false, __LINE__);
  expect(sample(false), false, true, __LINE__);  // let go in this frame
  expect(sample(false), false, false, __LINE__);
  // A finger holds from its touch-down to its lift; the lift counts once.
  Actions({T(3, Phase::Began)});
  expect(sample(false), true, false, __LINE__);
  Actions({T(3, Phase::Moved, 20, 20)});
  // The mouse button is up in this sample, so only the finger can be what keeps the pointer held.
  expect(sample(false), true, false, __LINE__);
  Actions({T(3, Phase::Ended)});
  expect(sample(false), false, true, __LINE__);
  expect(sample(false), false, false, __LINE__);
}

// After a three-finger cancel the shell's GUI events clear the cancel once
// no finger is down, so the next touch reaches the surfaces again.
TEST(PointerInputFramesTest, TheCancelEndsOnceNoFingerIsDown) {
  Config::ResetToDefaults();
  Config::DEBUG = true;
  TestHost app;
  auto fake = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{fake};
  auto host = std::make_shared<ScriptedHost>();
  auto recorder = std::make_shared<Recorder>();
  ScopedService<PointerHostServices> h(host);
  ScopedService<SurfaceServices> r(recorder);
  // The events go through the shell to the canvas's own PointerInput, so a canvas has to be
  // installed.
  Canvas::Install(std::make_shared<Canvas>());
  IApplication::TerminateCheckEnable.store(false);
  // A destructor does the cleanup because a failing ASSERT returns from the test early. As the
  // last local declared before the steps, it runs ahead of the service scopes.
  struct Restore {
    ~Restore() {
      IApplication::TerminateCheckEnable.store(true);
      Canvas::Install(nullptr);
      Config::ResetToDefaults();
    }
  } restore;
  app.HostStart();
  for (int32_t i = 0; i < 11; ++i) app.HostFrame();
  // Three fingers that begin in one event are enough for the cancel; none has to be down
  // beforehand.
  host->touches = {T(0, Phase::Began), T(1, Phase::Began), T(2, Phase::Began)};
  app.HostGuiEvent(false, true);
  ASSERT_TRUE(Canvas::GetInstance()->Pointer().IsTouchCancel());
  host->touches = {T(0, Phase::Moved)};
  app.HostGuiEvent(false, true);
  EXPECT_TRUE(Canvas::GetInstance()->Pointer().IsTouchCancel()) << "a finger is still down";
  // An empty touch list and one more GUI event end the cancel; no separate call is needed.
  host->touches.clear();
  app.HostGuiEvent(false, false);
  EXPECT_FALSE(Canvas::GetInstance()->Pointer().IsTouchCancel());
  recorder->seen.clear();
  host->touches = {T(3, Phase::Began)};
  app.HostGuiEvent(false, true);
  ASSERT_EQ(recorder->seen.size(), 1u) << "touches live again";
  EXPECT_EQ(recorder->seen[0].first, MotionEvent::ACTION_DOWN);
}

namespace {

// These defaults are the last system version and the first host version that still get the
// correction; the cases step one past each, to 26 and 539.
class OldAndroidBridge : public native::PluginShellServices {
 public:
  int32_t system = 25, host = 540;
  int32_t GetSystemVersion() override { return system; }
  int32_t GetStageVarsion() override { return host; }
};

// A density of 2 makes the correction 25 x 2 = 50.
class DoubleDensity : public native::DisplayMetricsServices {
 public:
  float Density() override { return 2.0f; }
};

class BarAt : public native::StatusBarServices {
 public:
  int32_t position = 0;
  bool fullscreen = false;
  int32_t GetStatusBarPosition() override { return position; }
  bool IsFullscreen() override { return fullscreen; }
};

}  // namespace

// On an old Android host a touch's host y is lowered by the status bar,
// 25 x the density, only while every condition holds; the events carry the
// corrected point (y downward, so 50 further down).
TEST_F(PointerInputTest, TouchesOnOldAndroidHostsAreCorrectedForTheStatusBar) {
  auto screen = std::make_shared<ardel::testing::FakeHost>();
  screen->width = 1080, screen->height = 1920;
  ScopedService<HostServices> screenScope{screen};
  auto bridge = std::make_shared<OldAndroidBridge>();
  ScopedService<native::PluginShellServices> bridgeScope{bridge};
  auto density = std::make_shared<DoubleDensity>();
  ScopedService<native::DisplayMetricsServices> densityScope{density};
  auto bar = std::make_shared<BarAt>();
  ScopedService<native::StatusBarServices> barScope{bar};
  // Each row after the first breaks a single condition, and the loop restores it afterwards, so a
  // row that yields 0 can be put down to that condition alone.
  struct Case {
    const char* name;
    std::function<void()> change;
    float correction;
  } cases[] = {
      {"every condition", [] {}, 50},
      {"an iPhone build", [] { Config::APPLI_TYPE = 3; }, 0},
      {"a newer system", [&] { bridge->system = 26; }, 0},
      {"an older host", [&] { bridge->host = 539; }, 0},
      {"full screen", [&] { bar->fullscreen = true; }, 0},
      {"the bar elsewhere", [&] { bar->position = 1; }, 0},
      {"a landscape screen", [&] { screen->width = 1920, screen->height = 1080; }, 0},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(PointerInput::StatusBarCorrection(), c.correction) << c.name;
    Actions({T(0, Phase::Began, 100, 1000)});
    ASSERT_EQ(recorder->lastPos.size(), 2u) << c.name;
    // With every condition met this is 1920 - 1000 + 50 = 970. The landscape row reads the changed
    // height and expects 1080 - 1000 + 0 = 80.
    EXPECT_EQ(recorder->lastPos[1], static_cast<float>(screen->height) - 1000 + c.correction) << c.name;
    // Lifts the finger so that the next row's Began starts a new touch with the same id.
    Actions({T(0, Phase::Ended, 100, 1000)});
    Config::ResetToDefaults();
    bridge->system = 25, bridge->host = 540, bar->fullscreen = false, bar->position = 0;
    screen->width = 1080, screen->height = 1920;
  }
}

}  // namespace pointer_input_test
