// A form's controller-button key codes: a prompt drawn for a button the form
// did not assign makes it read as no key for 5 frames; assigned buttons and
// other button values are left alone.
#include <gtest/gtest.h>

#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/TestHost.h"
#include "framework/form/FormBase.h"

using namespace ardel::stage;
using form::FormBase;

TEST(FormJoystickTest, DrawnPromptCancelsAnUnassignedButtonForFiveFrames) {
  ui::TestHost app;
  ui::IApplication::TerminateCheckEnable.store(false);
  for (int32_t i = 0; i < 10; ++i) app.HostFrame();
  const bool was = ui::Joystick::AutoDisplayAssign;
  ui::Joystick::AutoDisplayAssign = true;
  FormBase form(1);
  form.SetJoystickKeycode(FormBase::JOYIDX_A, 13);
  const int32_t b = form.JoystickBKeycode();
  ASSERT_NE(b, 0);
  form.SetAutoCancelJoystick(FormBase::JOYIDX_B);
  form.SetAutoCancelJoystick(FormBase::JOYIDX_A);  // assigned: no effect
  form.SetAutoCancelJoystick(7);                   // not a face button: ignored
  for (int32_t frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(form.JoystickBKeycode(), 0) << frame;
    EXPECT_EQ(form.JoystickAKeycode(), 13);
    app.HostFrame();
  }
  EXPECT_EQ(form.JoystickBKeycode(), b);
  // Without automatic assignment nothing is cancelled.
  ui::Joystick::AutoDisplayAssign = false;
  form.SetAutoCancelJoystick(FormBase::JOYIDX_B);
  EXPECT_EQ(form.JoystickBKeycode(), b);
  ui::Joystick::AutoDisplayAssign = was;
  ui::IApplication::TerminateCheckEnable.store(true);
}
