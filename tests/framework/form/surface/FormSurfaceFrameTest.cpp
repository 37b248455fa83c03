// The form stack with a surface manager: the view surface draws the stack,
// only the top form's rectangles are registered, and the next frame's pass
// delivers the touch to them.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/RecordingGraphics.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;

namespace {

// The game's view surface: draws the form stack.
class ViewSurface : public RecordingSurface {
 public:
  // Looks the manager up at draw time, so a form manager must be installed whenever this surface
  // is drawn.
  void Draw(ui::Graphics& g) override { form::FormManagerBase::GetInstance()->Draw(g); }
};

// Registers its 100x100 rectangle from Draw, so a form that is not drawn leaves nothing to touch.
// Forms made from this class cover the same area and differ by id, which tells the tests whose
// rectangle was kept.
class ButtonForm : public form::FormBase {
 public:
  ButtonForm(int32_t id, std::shared_ptr<SurfaceBase> view) : FormBase(1), id_(id), view_(std::move(view)) {}
  // Lets the form beneath be drawn as well, so finding one rectangle with two forms stacked checks
  // the registration rule and not a hidden lower form.
  bool IsShowLowerForm() override { return true; }
  void Draw(ui::Graphics& g) override {
    (void)g;
    view_->AddTouchComponent(id_, 0, 0, 100, 100);
  }

 private:
  int32_t id_;
  std::shared_ptr<SurfaceBase> view_;
};

}  // namespace

TEST(FormSurfaceFrameTest, TopFormRegistersAndGetsTheTouch) {
  auto clock = std::make_shared<util::ManualTickSource>();
  clock->Advance(int64_t{1000} * 1000);
  // The shell reads this hand-moved clock, so frame timing does not depend on how fast the machine
  // runs the test.
  ui::ShellClock::Use(clock);
  auto host = std::make_shared<ardel::testing::FakeHost>();
  host->graphics = std::make_shared<ui::RecordingGraphics>();
  ScopedService<ui::HostServices> hostScope(host);
  ui::Canvas::Install(std::make_shared<ui::Canvas>());
  ui::TestHost app;
  app.HostStart();
  auto manager = std::make_shared<form::FormManagerBase>();
  form::FormManagerBase::Install(manager);
  manager->SetTargetFps(20);
  auto surfaces = std::make_shared<TestManager>();
  auto view = std::make_shared<ViewSurface>();
  view->SetSize(1080, 1920);
  surfaces->GetSurfaceList().push_back(view);
  SurfaceManagerBase::Install(surfaces);

  manager->Push(std::make_shared<ButtonForm>(1, view));
  manager->Push(std::make_shared<ButtonForm>(2, view));
  // After two frames there must still be one rectangle, which also shows that a redraw replaces
  // the earlier registration and does not add to it.
  for (int32_t i = 0; i < 2; ++i) {
    manager->Execute();
    manager->OnDraw();
    clock->Advance(int64_t{50} * 1000 * 1000);
  }
  ASSERT_EQ(view->GetComponentLength(), 1);
  EXPECT_EQ(view->GetComponent(0)->id, 2);
  // The point lies inside both buttons' area, but only id 2, pushed last, is registered. The touch
  // waits until Execute runs the pass against the rectangles of the last draw; no new draw is
  // needed.
  surfaces->DeliverTouchEvent(Touch(MotionEvent::ACTION_DOWN, 50, 50));
  clock->Advance(int64_t{50} * 1000 * 1000);
  manager->Execute();
  // A single press arrives as three events in this order.
  EXPECT_EQ(view->Types(), "ENTER ON DOWN");

  // Clears the globals in the reverse order of their installation, so later tests in this process
  // do not draw or time themselves through this world.
  SurfaceManagerBase::Install(nullptr);
  form::FormManagerBase::Install(nullptr);
  ui::Canvas::Install(nullptr);
  ui::ShellClock::Use(nullptr);
}

namespace {

// The same world as above for the repaint's rules on registration.
class FormSurfaceRepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock->Advance(int64_t{1000} * 1000);
    ui::ShellClock::Use(clock);
    host->graphics = std::make_shared<ui::RecordingGraphics>();
    ui::Canvas::Install(std::make_shared<ui::Canvas>());
    app.HostStart();
    form::FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    view->SetSize(1080, 1920);
    surfaces->GetSurfaceList().push_back(view);
    SurfaceManagerBase::Install(surfaces);
    manager->Push(std::make_shared<ButtonForm>(1, view));
    Frame();
    Frame();
    // Every test here starts from one registered rectangle. A fatal failure in SetUp skips the
    // test body, but TearDown still runs and clears the globals.
    ASSERT_EQ(view->GetComponentLength(), 1);
  }
  void TearDown() override {
    SurfaceManagerBase::Install(nullptr);
    form::FormManagerBase::Install(nullptr);
    ui::Canvas::Install(nullptr);
    ui::ShellClock::Use(nullptr);
  }
  void Frame() {
    manager->Execute();
    manager->OnDraw();
    clock->Advance(int64_t{50} * 1000 * 1000);
  }

  // Members are built in declaration order before SetUp runs, so host must stay above hostScope,
  // which takes it. The managers are likewise constructed before the shell clock and canvas are
  // installed.
  std::shared_ptr<util::ManualTickSource> clock = std::make_shared<util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<ui::HostServices> hostScope{host};
  ui::TestHost app;
  std::shared_ptr<form::FormManagerBase> manager = std::make_shared<form::FormManagerBase>();
  std::shared_ptr<TestManager> surfaces = std::make_shared<TestManager>();
  std::shared_ptr<ViewSurface> view = std::make_shared<ViewSurface>();
};

}  // namespace

TEST_F(FormSurfaceRepaintTest, ASkippedRepaintLeavesNothingTouchable) {
  // The rectangle from SetUp must go even though nothing is drawn in its place; if it stayed, the
  // press at 50,50 would hit a button from an old picture.
  manager->DrawSkip();
  manager->OnDraw();
  EXPECT_EQ(view->GetComponentLength(), 0);
  surfaces->DeliverTouchEvent(Touch(MotionEvent::ACTION_DOWN, 50, 50));
  manager->Execute();
  EXPECT_EQ(view->Types(), "") << "no rectangle was drawn to take the touch";
}

TEST_F(FormSurfaceRepaintTest, TheTopFormRegistersNothingDuringAFrameWait) {
  // No frame is executed in this test, so the wait is ended by hand with SetWait(0) and the next
  // draw brings the rectangle back.
  manager->SetWait(3);
  manager->OnDraw();
  EXPECT_EQ(view->GetComponentLength(), 0);
  manager->SetWait(0);
  manager->OnDraw();
  EXPECT_EQ(view->GetComponentLength(), 1) << "registered again once the wait is over";
}

TEST_F(FormSurfaceRepaintTest, ThePrintFormRegistersWhileTheSurfacesDo) {
  manager->SetPrintForm(std::make_shared<ButtonForm>(7, view));
  // The print form's rectangle is added after the top form's: index 0 belongs to the pushed button
  // and index 1 to id 7.
  manager->OnDraw();
  ASSERT_EQ(view->GetComponentLength(), 2);
  EXPECT_EQ(view->GetComponent(1)->id, 7);
  manager->SetPrintForm(nullptr);
}
