// What the game view and the pad take from the running shell: the top form
// and the form being processed, key injection into the canvas, the
// millisecond clock, and the report of a bad touch value. The default is the
// real shell (form manager, canvas, system clock); tests install their own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/app/services/PointerHostServices.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"

namespace ardel::surface {

class ScreenHostServices {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  virtual ~ScreenHostServices() = default;

  virtual FormRef TopForm();
  virtual FormRef CurrentForm();
  // How many forms the form stack holds above `form` (0 for the top form
  // and for a form not on the stack).
  virtual int32_t FormsAbove(const FormRef& form);
  virtual bool IsFormManagerPaused();
  // Whether the form stack is capturing a picture of the screen.
  virtual bool IsCapturing();
  // The frame counter of the game's form stack (the shell's frame count
  // until the game's own form manager counts its frames).
  virtual int32_t FormManagerLoopCounter();
  // The application's viewport size in pixels (0 x 0 without an application).
  virtual std::array<int32_t, 2> ViewportSize();
  virtual void KeyClick(int32_t mask);
  virtual void KeyDown(int32_t mask, bool pulse);
  virtual void KeyUp(int32_t mask);
  virtual bool IsKeyHeld(int32_t mask);
  // The key went down this frame / went down or repeats this frame.
  virtual bool IsKeyPulse(int32_t mask);
  virtual bool IsKeyRepeat(int32_t mask);
  // The key went down this frame, leaving the press to the screen that
  // reads it (a look that must not take another screen's key).
  virtual bool PeekKeyPulse(int32_t mask);
  // The soft-key caption the canvas shows (0 left, 1 right, 2 and 3).
  virtual String ShownSoftLabel(int32_t index);
  // The frame's whole key state (negative: a list click).
  virtual int32_t KeyState();
  // The controller: a button went down / up this frame, and the index of
  // its cancel button.
  virtual bool JoystickDown(int32_t index);
  virtual bool JoystickUp(int32_t index);
  virtual int32_t JoystickKeyCancel();
  // The primary pointer button (or a finger) went down, is held or was let
  // go this frame, as the canvas's pointer input decided it at the frame's
  // key decision.
  virtual bool PrimaryButtonWentDown();
  virtual bool PrimaryButtonHeld();
  virtual bool PrimaryButtonWentUp();
  // Fingers on the screen now (none with a mouse).
  virtual int32_t TouchCount();
  // The mouse as the canvas's pointer input sampled it this frame (the
  // replay's while a replay plays).
  virtual stage::ui::HostMouse Mouse();
  // Opens an https address in the browser; other schemes are refused.
  virtual bool OpenBrowser(const String& url);
  virtual void ClearKeyBuffer();
  virtual int64_t NowMillis();
  // The screen's height in pixels (pointer positions count from its bottom).
  virtual int32_t ScreenHeight();
  // The picture-smoothing switch of the screen: the canvas's.
  virtual void SetLinearFilterEnable(bool enable);
  // Asks the form stack to redraw every form.
  virtual void DrawAllForms();
  // A negative touch value registered while debug printing is on: the
  // error dialog, then the application ends.
  virtual void ReportInvalidTouchValue(int32_t value);

  static std::shared_ptr<ScreenHostServices> Get() { return Service<ScreenHostServices>::Get(); }
};

}  // namespace ardel::surface
