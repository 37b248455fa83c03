// Clearing the canvas's key buffer drops the touches under way as well: the
// surfaces forget theirs, touches are blocked until every finger and the left
// button are up, and host touches cancelled at that moment go out as one
// cancel.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/app/ScriptedPointers.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;
using ardel::stage::surface::MotionEvent;
using Phase = HostTouch::Phase;

namespace {

using Pointers = ardel::testing::ScriptedPointers;

class Surfaces : public SurfaceServices {
 public:
  struct Seen {
    int32_t action;
    std::vector<int32_t> ids;
    std::vector<float> pos;
  };
  std::vector<Seen> seen;
  int32_t clears = 0;
  void DeliverTouchEvent(const MotionEvent& e) override {
    seen.push_back({e.GetAction(), e.pointerIds.ToVector(), e.pointerPos.ToVector()});
  }
  void ClearTouchEvents() override { ++clears; }
};

HostTouch T(int32_t id, Phase phase, float x = 10, float y = 10) {
  HostTouch t;
  t.fingerId = id, t.phase = phase, t.x = x, t.y = y;
  return t;
}

class CanvasClearKeyBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    IApplication::TerminateCheckEnable.store(false);
    Canvas::Install(canvas);
    // Touches count from the eleventh frame on.
    for (int32_t i = 0; i < 11; ++i) app.HostFrame();
  }
  void TearDown() override {
    Canvas::Install(nullptr);
    IApplication::TerminateCheckEnable.store(true);
    Config::ResetToDefaults();
  }
  // One pointer event of the host with these touches; the actions it sent.
  std::vector<int32_t> Touch(std::vector<HostTouch> touches) {
    surfaces->seen.clear();
    pointers->touches = std::move(touches);
    canvas->OnInputUpdate();
    return Actions();
  }
  std::vector<int32_t> Actions() const {
    std::vector<int32_t> actions;
    for (const Surfaces::Seen& s : surfaces->seen) actions.push_back(s.action);
    return actions;
  }
  // The frame's key decision with the host's fingers as they are now.
  void Decide(std::vector<HostTouch> held) {
    pointers->touches = std::move(held);
    canvas->DecideKeyState();
  }

  TestHost app;
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<Pointers> pointers = std::make_shared<Pointers>();
  ScopedService<PointerHostServices> pointerScope{pointers};
  std::shared_ptr<Surfaces> surfaces = std::make_shared<Surfaces>();
  ScopedService<SurfaceServices> surfaceScope{surfaces};
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
};

}  // namespace

TEST_F(CanvasClearKeyBufferTest, KeysAndTheSurfacesTouchesGoTogether) {
  canvas->KeyDown(Canvas::KEY_SELECT, false);
  canvas->DecideKeyState();
  ASSERT_TRUE(canvas->CheckKeyState(Canvas::KEY_SELECT));
  canvas->ClearKeyBuffer();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SELECT));
  EXPECT_EQ(surfaces->clears, 1);
  EXPECT_TRUE(canvas->Pointer().IsInvalidTouch());
}

TEST_F(CanvasClearKeyBufferTest, AFingerHeldAcrossTheClearGivesNoTouchUntilLifted) {
  const int32_t DOWN = MotionEvent::ACTION_DOWN;
  ASSERT_EQ(Touch({T(0, Phase::Began)}), std::vector<int32_t>{DOWN});
  canvas->ClearKeyBuffer();
  EXPECT_TRUE(Touch({T(0, Phase::Moved, 20, 10)}).empty());
  Decide({T(0, Phase::Stationary, 20, 10)});
  EXPECT_TRUE(Touch({T(0, Phase::Moved, 30, 10)}).empty()) << "still held at the decision";
  EXPECT_TRUE(Touch({T(0, Phase::Ended, 30, 10)}).empty());
  // A new finger before the next decision is still blocked.
  EXPECT_TRUE(Touch({T(1, Phase::Began)}).empty());
  Decide({});
  EXPECT_EQ(Touch({T(1, Phase::Began)}), std::vector<int32_t>{DOWN});
}

TEST_F(CanvasClearKeyBufferTest, TheBlockEndsOnlyWithNoFingerAndTheLeftButtonUp) {
  struct Case {
    bool finger, left, right;
    bool blocked;
  } cases[] = {
      {true, false, false, true},  {false, true, false, true},   {true, true, false, true},
      {false, false, true, false}, {false, false, false, false},
  };
  for (const Case& c : cases) {
    canvas->ClearKeyBuffer();
    pointers->mouse.left = c.left, pointers->mouse.right = c.right;
    Decide(c.finger ? std::vector<HostTouch>{T(0, Phase::Stationary)} : std::vector<HostTouch>{});
    EXPECT_EQ(canvas->Pointer().IsInvalidTouch(), c.blocked) << c.finger << c.left << c.right;
    pointers->mouse = HostMouse{};
    Decide({});
  }
}

TEST_F(CanvasClearKeyBufferTest, TouchesCancelledAtTheClearGoOutAsOneCancel) {
  Touch({T(0, Phase::Began), T(1, Phase::Began), T(2, Phase::Began)});
  surfaces->seen.clear();
  pointers->touches = {T(0, Phase::Moved, 5, 20), T(1, Phase::Canceled, 40, 20), T(2, Phase::Canceled, 60, 30)};
  canvas->ClearKeyBuffer();
  ASSERT_EQ(Actions(), std::vector<int32_t>{MotionEvent::ACTION_CANCEL});
  EXPECT_EQ(surfaces->seen[0].ids, (std::vector<int32_t>{1, 2}));
  // y counts downward from the top of the 1920-high screen.
  EXPECT_EQ(surfaces->seen[0].pos, (std::vector<float>{40, 1900, 60, 1890}));

  // Without a cancelled touch nothing is sent.
  surfaces->seen.clear();
  pointers->touches = {T(0, Phase::Moved, 6, 20)};
  canvas->ClearKeyBuffer();
  EXPECT_TRUE(surfaces->seen.empty());
}
