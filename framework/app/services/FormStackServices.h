// What the application shell and the canvas need of the form stack
// (framework/form, `FormManagerBase`): the forms on it, application events,
// the back key, suspending and resuming the forms, the target frame rate.
// The form framework's manager installs itself; the built-in answers are
// those of an empty stack.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Object.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/graphics/component/IComponentContainer.h"

namespace ardel::stage::ui {

// Application events raised to the forms.
enum class AppEventType : int32_t { Hidden = 0, Sleep = 1, Browser = 2, Exit = 3, Resume = 4 };

// One application event: its type and arguments.
class AppEvent {
 public:
  AppEvent(AppEventType type, std::vector<java::util::Object> args) : Type(type), Args(std::move(args)) {}
  AppEventType Type;
  std::vector<java::util::Object> Args;
};

// What the shell reads of one form (framework/form, `FormBase`, derives from it).
class FormServices {
 public:
  virtual ~FormServices() = default;
  // The form's process mode (4: finishing).
  virtual int32_t GetProcessMode() const = 0;
  // The form's simple class name.
  virtual String GetTypeName() = 0;
  // Whether the simple class name contains `part` (a form answers from its
  // kept name, without a copy).
  virtual bool TypeNameContains(std::u16string_view part) {
    ARDEL_DEFAULT_SERVED();
    return GetTypeName().OrEmpty().find(part) != std::u16string::npos;
  }
  // The host key codes the controller's A and B stand for while it is on top.
  virtual int32_t JoystickAKeycode() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t JoystickBKeycode() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t JoystickYKeycode() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t JoystickXKeycode() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Whether the form is a form-editor screen (its class or a base is
  // "SubFormEx", with the form editor in use).
  virtual bool IsSubFormEx() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Whether the form is between its start and its finish.
  virtual bool IsAlive() const {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // Whether the form is a main window (the game's own screens).
  virtual bool CheckMainWindow() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The form's text (its class name unless it says otherwise) and its left
  // and right soft-key captions, for the debug overlay.
  virtual String GetFormText() {
    ARDEL_DEFAULT_SERVED();
    return GetTypeName();
  }
  virtual String GetLeftSoftLabelText() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
  virtual String GetRightSoftLabelText() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
  // Tells the form that the picture of controller button `button` was drawn
  // for it, so that the button cancels while no key is assigned to it.
  virtual void SetAutoCancelJoystick(int32_t button) {
    ARDEL_DEFAULT_SERVED();
    (void)button;
  }
};

class FormStackServices {
 public:
  virtual ~FormStackServices() = default;

  virtual int32_t GetFormsNum() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The forms as holders of UI components, bottom first (the last is the top).
  virtual std::vector<ComponentForm*> GetComponentForms() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The same into a list the caller keeps, so that a per-frame query can
  // reuse its storage.
  virtual void CopyComponentForms(std::vector<ComponentForm*>& out) {
    ARDEL_DEFAULT_SERVED();
    out = GetComponentForms();
  }
  // The forms, bottom first.
  virtual std::vector<std::shared_ptr<FormServices>> GetFormServicesList() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The top form, none when the stack is empty.
  virtual std::shared_ptr<FormServices> GetTopFormServices() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // The form being processed, else the top form.
  virtual std::shared_ptr<FormServices> GetCurrentFormServices() {
    ARDEL_DEFAULT_SERVED();
    return GetTopFormServices();
  }
  // Whether the stack waits out frames before its next update.
  virtual bool IsWaiting() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Offers an application event to the forms.
  virtual void ProcessEvent(const AppEvent& evt) {
    ARDEL_DEFAULT_SERVED();
    (void)evt;
  }
  // Forgets the last updated form (no catch-up in the next frame).
  virtual void Deactivate() { ARDEL_DEFAULT_SERVED(); }
  // Marks every form finishing.
  virtual bool RemoveAllForms() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // Suspends (resumes) every form from the top down; a form's failure is
  // ignored and the others are still called.
  virtual void SuspendForms() { ARDEL_DEFAULT_SERVED(); }
  virtual void ResumeForms() { ARDEL_DEFAULT_SERVED(); }
  // Offers the back key to the forms; `terminate` asks the quit question
  // when no form takes it.
  virtual bool ProcessBackKey(bool terminate) {
    ARDEL_DEFAULT_SERVED();
    (void)terminate;
    return false;
  }
  // The frame rate the stack wants.
  virtual int32_t GetTargetFps() {
    ARDEL_DEFAULT_SERVED();
    return 20;
  }
  // Whether the screenshot tool is capturing.
  virtual bool IsCapturing() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Whether the stack is paused.
  virtual bool IsPaused() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // While paused, runs one frame in full and pauses again.
  virtual void FrameAdvance() { ARDEL_DEFAULT_SERVED(); }
  virtual void SetPause(bool pause) {
    ARDEL_DEFAULT_SERVED();
    (void)pause;
  }
  // Whether a form change is in progress.
  virtual bool IsFormChanging() const {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
};

}  // namespace ardel::stage::ui
