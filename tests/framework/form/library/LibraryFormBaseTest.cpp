// The library form base: packed touch values, the selection value and key
// clicks, the view hook's handling of dialog and arrow rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/form/library/LibraryFormBase.h"

using namespace ardel;
using namespace ardel::stage::form;
using ardel::stage::ui::Canvas;

namespace {

// An accessor that records every touch value written to it.
class RecordingForm : public FormBase {
 public:
  RecordingForm() : FormBase(1) {}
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
  LibraryFormBase::Set(va, LibraryFormBase::VALUE_SELECT + 0xFFFF, nullptr);
  ASSERT_EQ(va.written.size(), 1u);
  EXPECT_EQ(va.written[0], std::make_pair(LibraryFormBase::VALUE_SELECT, -1));

  // A type of at most 65535 writes nothing itself; the extra values still apply.
  LibraryTouchComponent c{.id = 2, .value = 0, .option = std::make_shared<LibraryTouchOption>()};
  c.option->extendValues = {LibraryFormBase::VALUE_BOOL | 1, LibraryFormBase::VALUE_SELMENU | 0xFFFE};
  va.written.clear();
  LibraryFormBase::Set(va, 5, 7, &c);
  EXPECT_EQ(va.written, (std::vector<std::pair<int32_t, int32_t>>{{LibraryFormBase::VALUE_BOOL, 1},
                                                                    {LibraryFormBase::VALUE_SELMENU, -2}}));
}

TEST(LibraryFormBaseTest, SelectionValueAndKeyClicks) {
  auto canvas = std::make_shared<Canvas>();
  Canvas::Install(canvas);
  TestLibraryForm form;
  form.SetTouchValue(LibraryFormBase::VALUE_SELECT + 4, 9);
  EXPECT_EQ(form.GetTouchValue(LibraryFormBase::VALUE_SELECT, 0), 9);
  EXPECT_EQ(form.GetTouchValue(LibraryFormBase::VALUE_BOOL, 0), 0);
  form.SetTouchValue(LibraryFormBase::VALUE_KEY + 5, 20);
  canvas->DecideKeyState();
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_SELECT));
  Canvas::Install(nullptr);
}

TEST(LibraryFormBaseTest, HookConsumesDialogAndArrowRectanglesOnly) {
  TestLibraryForm form;
  LibraryTouchComponent dialog{.id = LibraryFormBase::ID_DLGCMD, .value = 0, .option = nullptr};
  LibraryTouchComponent other{.id = 7, .value = 0, .option = nullptr};
  EXPECT_FALSE(form.OnTouchEvent(LibraryTouchEvent{.type = LibraryTouchEvent::TYPE_DOWN, .component = &dialog}));
  EXPECT_TRUE(form.OnTouchEvent(LibraryTouchEvent{.type = LibraryTouchEvent::TYPE_UP, .component = &other}));
  LibraryTouchComponent keyed{.id = 2, .option = std::make_shared<LibraryTouchOption>()};
  keyed.option->keys = {Canvas::KEY_SOFT1};
  EXPECT_EQ(LibraryFormBase::GetKey(&keyed, Canvas::KEY_SELECT), Canvas::KEY_SOFT1);
  EXPECT_EQ(LibraryFormBase::GetKey(&dialog, Canvas::KEY_SELECT), Canvas::KEY_SELECT);
}

}  // namespace

namespace {

// A touch layer with or without a view surface, counting hooks.
class HookCounter : public LibraryTouchServices {
 public:
  bool view = false;
  int32_t hooks = 0, unhooks = 0;
  Hook hook;
  bool FindViewSurface() override { return view; }
  void RegistTouchEventHook(FormBase*, Hook h) override {
    ++hooks;
    hook = std::move(h);
  }
  void UnregistTouchEventHook(FormBase*) override { ++unhooks; }
};

TEST(LibraryFormBaseTest, HookOnlyWithAViewSurfaceAndCountersRestartOnInit) {
  auto layer = std::make_shared<HookCounter>();
  ScopedService<LibraryTouchServices> scope(layer);
  TestLibraryForm without;
  without.Init();
  without.Finish();
  EXPECT_EQ(layer->hooks, 0);
  EXPECT_EQ(layer->unhooks, 0);

  layer->view = true;
  TestLibraryForm with;
  with.Init();
  ASSERT_EQ(layer->hooks, 1);
  LibraryTouchComponent arrow{.id = LibraryFormBase::ID_ARROW, .value = 0, .option = nullptr};
  EXPECT_FALSE(layer->hook(LibraryTouchEvent{.type = LibraryTouchEvent::TYPE_CLICK, .component = &arrow}));
  with.Update();
  with.Update();
  EXPECT_EQ(with.UpdateCount(), 2);
  with.Init();
  EXPECT_EQ(with.UpdateCount(), 0);
  with.Finish();
  EXPECT_EQ(layer->unhooks, 1);
}

}  // namespace
