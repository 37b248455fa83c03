// GUI events while a fallback overlay is open: the overlay takes the keys
// and the pointer, so the canvas reads no pointer input; once it has closed
// the canvas reads it again.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/PointerHostServices.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

class CountingPointers : public PointerHostServices {
 public:
  int32_t TouchCount() override {
    ++reads;
    return 0;
  }
  int32_t reads = 0;
};

TEST(GuiEventOverlayTest, AnOpenOverlayKeepsThePointerFromTheCanvas) {
  auto host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  auto pointers = std::make_shared<CountingPointers>();
  ScopedService<PointerHostServices> pointerScope{pointers};
  Canvas::Install(std::make_shared<Canvas>());
  // No forms here: the shell must not end itself on the first event.
  IApplication::TerminateCheckEnable = false;
  struct Restore {
    ~Restore() {
      IApplication::TerminateCheckEnable = true;
      GuiOverlay::Instance().Reset();
      Canvas::Install(nullptr);
    }
  } restore;
  TestHost app;
  app.HostStart();
  app.HostGuiEvent(false, true);
  EXPECT_GT(pointers->reads, 0) << "a pointer event makes the canvas read input";
  // Opening clears the canvas keys, which looks at the touches once.
  GuiOverlay::Instance().StartGUI_Input(u"名前", u"太郎", 0, u"OK", u"Cancel");
  const int32_t open = pointers->reads;
  app.HostGuiEvent(false, true);
  app.HostGuiEvent(false, true);
  EXPECT_EQ(pointers->reads, open);
  GuiOverlay::Instance().EndGUI_InputCancel();
  // The frame's key decision ends the touch block the opening set.
  Canvas::GetInstance()->DecideKeyState();
  const int32_t closed = pointers->reads;
  app.HostGuiEvent(false, true);
  EXPECT_GT(pointers->reads, closed);
}

}  // namespace
