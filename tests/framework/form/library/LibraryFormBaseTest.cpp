// The library form base: packed touch values, the selection value and key
// clicks, the view hook's handling of dialog and arrow rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/LibraryFormBase.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage::form;
using ardel::stage::surface::MotionEvent;
using ardel::stage::surface::SurfaceManagerBase;
using ardel::stage::surface::TouchComponent;
using ardel::stage::surface::TouchEvent;
using ardel::stage::surface::TouchOption;
using ardel::stage::surface::testing::RecordingSurface;
using ardel::stage::ui::Canvas;

namespace {

// An accessor that records every touch value written to it.
class RecordingForm : public FormBase {
 public:
  RecordingForm() : FormBase(1) {}
  // Keeps the writes in call order instead of applying them, so a test can compare both how many
  // writes there were and their sequence.
  void SetTouchValue(int32_t type, int32_t value) override { written.push_back({type, value}); }
  std::vector<std::pair<int32_t, int32_t>> written;
};

class TestLibraryForm : public LibraryFormBase {
 public:
  TestLibraryForm() : LibraryFormBase(200) {}
  std::vector<std::pair<int32_t, int32_t>> sets;
};

TEST(LibraryFormBaseTest, JoinPacksTheTypeHalfAndTheValue) {
  struct Case {
    // The type goes to the upper 16 bits and the value to the lower 16. A small type is shifted
    // up, so 2 with 3 gives 0x20003 = 131075, the same as VALUE_SELECT, which already sits in the
    // upper half. The value is cut to 16 bits, so -1 becomes 0xFFFF and does not spill into the
    // type.
    int32_t type, v, expected;
  } cases[] = {
      {2, 3, 131075},
      {LibraryFormBase::VALUE_SELECT, 3, 131075},
      {LibraryFormBase::VALUE_KEY, -1, 0x1FFFF},
      {-1, 5, static_cast<int32_t>(0xFFFF0005u)},
  };
  for (const Case& c : cases) EXPECT_EQ(LibraryFormBase::Join(c.type, c.v), c.expected) << c.type;
  EXPECT_EQ(LibraryFormBase::Tv(LibraryFormBase::VALUE_BOOL, 0x12345), 0x52345);
}

TEST(LibraryFormBaseTest, SetSplitsThePackedValueAndAppliesExtraValues) {
  RecordingForm va;
  // The low half is read back as a signed 16-bit number, so 0xFFFF must arrive as -1 and not as
  // 65535.
  LibraryFormBase::Set(va, LibraryFormBase::VALUE_SELECT + 0xFFFF, nullptr);
  ASSERT_EQ(va.written.size(), 1u);
  EXPECT_EQ(va.written[0], std::make_pair(LibraryFormBase::VALUE_SELECT, -1));

  // A type of at most 65535 writes nothing itself; the extra values still apply.
  TouchComponent c;
  c.id = 2;
  c.option = std::make_shared<TouchOption>();
  // Extra values are packed like the main one and split by the same rule, so 0xFFFE in the low
  // half comes out as -2. They are written in the order in which they are listed.
  c.option->ExtendValues(Array<int32_t>{LibraryFormBase::VALUE_BOOL | 1, LibraryFormBase::VALUE_SELMENU | 0xFFFE});
  va.written.clear();
  LibraryFormBase::Set(va, 5, 7, &c);
  EXPECT_EQ(va.written, (std::vector<std::pair<int32_t, int32_t>>{{LibraryFormBase::VALUE_BOOL, 1},
                                                                  {LibraryFormBase::VALUE_SELMENU, -2}}));
}

TEST(LibraryFormBaseTest, SelectionValueAndKeyClicks) {
  auto canvas = std::make_shared<Canvas>();
  Canvas::Install(canvas);
  TestLibraryForm form;
  // The 4 in the low half of the type plays no part here: the 9 is stored under VALUE_SELECT and
  // is read back under the plain type.
  form.SetTouchValue(LibraryFormBase::VALUE_SELECT + 4, 9);
  EXPECT_EQ(form.GetTouchValue(LibraryFormBase::VALUE_SELECT, 0), 9);
  EXPECT_EQ(form.GetTouchValue(LibraryFormBase::VALUE_BOOL, 0), 0);
  form.SetTouchValue(LibraryFormBase::VALUE_KEY + 5, 20);
  // The click set above is looked up as a pulse only after the canvas has decided its key state
  // for the frame, so this call has to come between the two.
  canvas->DecideKeyState();
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_SELECT));
  // The canvas is installed globally. Taking it out keeps its key state from reaching a later
  // test.
  Canvas::Install(nullptr);
}

// A rectangle of the touch layer with an id and options.
std::shared_ptr<TouchComponent> Rect(int32_t id, TouchOption::Ref option = nullptr) {
  auto c = std::make_shared<TouchComponent>();
  c->id = id;
  c->option = std::move(option);
  return c;
}

TEST(LibraryFormBaseTest, HookConsumesDialogAndArrowRectanglesOnly) {
  TestLibraryForm form;
  auto dialog = Rect(LibraryFormBase::ID_DLGCMD);
  auto other = Rect(7);
  TouchEvent down(TouchEvent::TYPE_DOWN, dialog);
  // False means that the hook has consumed the event, true lets it travel on to the surface. The
  // dialog rectangle is consumed on a down event already, while the rectangle with id 7 passes.
  EXPECT_FALSE(form.OnTouchEvent(down));
  TouchEvent up(TouchEvent::TYPE_UP, other);
  EXPECT_TRUE(form.OnTouchEvent(up));
  auto keyed = Rect(2, std::make_shared<TouchOption>());
  keyed->option->Keys(Canvas::KEY_SOFT1);
  // Keys set in the rectangle's option win over the second argument. The dialog rectangle has no
  // option at all, so the second argument comes back as the fallback.
  EXPECT_EQ(LibraryFormBase::GetKey(keyed.get(), Canvas::KEY_SELECT), Canvas::KEY_SOFT1);
  EXPECT_EQ(LibraryFormBase::GetKey(dialog.get(), Canvas::KEY_SELECT), Canvas::KEY_SELECT);
}

}  // namespace

namespace {

// A surface manager with one surface of the given class name.
class OneSurface {
 public:
  // The manager and the surface are built by their member initialisers before this body runs,
  // although they are declared further down. The surface gets its name and is listed before the
  // manager is installed, so code that searches the installed manager finds it complete.
  explicit OneSurface(const char* name) {
    surface->name = name;
    surface->SetSize(1000, 1000);
    manager->GetSurfaceList().push_back(surface);
    SurfaceManagerBase::Install(manager);
  }
  // Both settings are global. The current surface is cleared as well because a test may have set
  // it, and it would otherwise outlive this object.
  ~OneSurface() {
    SurfaceManagerBase::SetCurrentSurface(nullptr);
    SurfaceManagerBase::Install(nullptr);
  }
  std::shared_ptr<ardel::stage::surface::testing::TestManager> manager =
      std::make_shared<ardel::stage::surface::testing::TestManager>();
  std::shared_ptr<RecordingSurface> surface = std::make_shared<RecordingSurface>();
};

TEST(LibraryFormBaseTest, HookOnlyWithAViewSurfaceAndCountersRestartOnInit) {
  // Options come from a pool shared by the whole process, so the test starts by releasing what
  // earlier ones left there.
  TouchOption::ReleasePool();
  auto forms = std::make_shared<FormManagerBase>();
  FormManagerBase::Install(forms);
  {
    // The inner block matters: this object must be destroyed before the next one is built, because
    // its destructor uninstalls whichever manager is installed at that moment.
    OneSurface plain("PadSurface");
    auto without = std::make_shared<TestLibraryForm>();
    without->Init();
    EXPECT_EQ(without->View(), nullptr);
    without->Finish();
  }

  // Only the surface's name differs in kind from the case above, and it decides whether Init finds
  // a view to hook into.
  OneSurface game("IslandGameViewSurface");
  auto with = std::make_shared<TestLibraryForm>();
  forms->Push(with);
  with->Init();
  ASSERT_EQ(with->View(), game.surface);
  // The view offers the top form's hook an arrow's events first: they are
  // consumed and never reach the surface.
  ardel::stage::ui::Graphics g;
  // Plays one touch frame. The rectangles are registered between begin and end before the event is
  // delivered, because the event is matched against them: (10, 10) lies inside the 100 by 100
  // arrow. The record is emptied just before delivery, so it holds the events of this frame alone.
  auto frame = [&](int32_t action) {
    game.manager->ClearTouchComponent();
    game.manager->BeginTouchRegist(g);
    game.surface->AddTouchComponent(LibraryFormBase::ID_ARROW, 0, 0, 100, 100, 0, nullptr);
    game.manager->EndTouchRegist(g);
    game.surface->got.clear();
    game.manager->DeliverTouchEvent(ardel::stage::surface::testing::Touch(action, 10, 10));
    game.manager->DoEvents();
  };
  frame(MotionEvent::ACTION_DOWN);
  EXPECT_EQ(game.surface->Types(), "");
  with->Update();
  with->Update();
  EXPECT_EQ(with->UpdateCount(), 2);
  // The form stays on top of the form stack, so if the surface receives the next event, that shows
  // Finish itself removed the hook.
  with->Finish();
  // Unhooked: the surface sees the events itself.
  frame(MotionEvent::ACTION_UP);
  EXPECT_NE(game.surface->Types().find("UP"), std::string::npos) << game.surface->Types();
  with->Init();
  // The count stood at 2 before Finish. A second Init has to start again from 0 on the same
  // object.
  EXPECT_EQ(with->UpdateCount(), 0);
  FormManagerBase::Install(nullptr);
}

TEST(LibraryFormBaseTest, AddTouchRegistersOnTheCurrentSurfaceForTheTopFormOnly) {
  TouchOption::ReleasePool();
  auto forms = std::make_shared<FormManagerBase>();
  FormManagerBase::Install(forms);
  OneSurface game("GameView");
  auto lower = std::make_shared<TestLibraryForm>();
  auto top = std::make_shared<TestLibraryForm>();
  forms->Push(lower);
  forms->Push(top);
  ardel::stage::ui::Graphics g;
  game.manager->BeginTouchRegist(g);
  // No surface is being drawn: nothing is registered.
  LibraryFormBase::AddTouch(5, 0, 0, 10, 10, 3, nullptr);
  EXPECT_EQ(game.surface->GetComponentLength(), 0);
  // Registration goes to the surface marked as current, not to the one listed in the manager,
  // which is why the earlier call left the surface empty. The OneSurface destructor clears this
  // again.
  SurfaceManagerBase::SetCurrentSurface(game.surface);
  LibraryFormBase::AddTouch(5, 1, 2, 10, 10, 3, TouchOption::Create(TouchOption::FLAG_SAME_ID));
  ASSERT_EQ(game.surface->GetComponentLength(), 1);
  const auto& c = game.surface->GetComponent(0);
  // The key is formed from the id 5 and the value 3. The position has no part in it, so it is
  // checked separately.
  EXPECT_EQ(c->GetKey(), TouchComponent::GetKey(5, 3));
  EXPECT_EQ(c->x, 1);
  EXPECT_TRUE(c->Check(TouchOption::FLAG_SAME_ID));
  game.manager->EndTouchRegist(g);
  FormManagerBase::Install(nullptr);
}

}  // namespace
