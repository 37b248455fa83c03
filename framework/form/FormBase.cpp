// The form's captions, stack shortcuts, rates and class name.
#include "framework/form/FormBase.h"

#include <typeinfo>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::form {

FormBase::FormBase(int32_t id) : id_(id) {}

// The default ProcessBackKey and IsFilledScreen build on this: with Config::FRAMEWORK set, the
// back key is reported as handled and the screen as not filled.
bool FormBase::CheckMainWindow() { return !Config::FRAMEWORK; }

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3, const String& soft4) {
  if (!formManager_ || formProcMode_ == FormModes::MODE_FINISH) return;
  leftSoftLabel_ = left;
  rightSoftLabel_ = right;
  softLabel3_ = soft3;
  softLabel4_ = soft4;
  std::shared_ptr<ui::Canvas> c = ui::Canvas::GetInstance();
  c->SetSoftLabel(left, right, soft3, soft4);
  c->UpdateSoftLabel();
}

bool FormBase::Push(const std::shared_ptr<FormBase>& form) {
  // With a manager set, shared_from_this needs a shared_ptr to own this form already, so neither
  // Push nor Pop works from a constructor. True comes back even when there is no manager and
  // nothing was pushed.
  if (formManager_) formManager_->Push(shared_from_this(), form, false);
  return true;
}

bool FormBase::Pop() {
  if (formManager_) formManager_->Pop(shared_from_this());
  return true;
}

void FormBase::SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip) {
  frameRate_ = frameRate;
  // An update rate of -1 follows the frame rate: (30, -1, false) stores 30 for both.
  updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
  frameSkip_ = frameSkip;
}

int32_t FormBase::JoystickKeycode(int32_t button) const {
  if (button < 0 || button >= JOYIDX_END) return 0;
  const size_t i = static_cast<size_t>(button);
  // A stamp taken at frame 100 silences the button for frames 100 to 104, and frame 105 gives the
  // key again. Widening to 64 bits first keeps the subtraction from overflowing.
  if (ui::Joystick::AutoDisplayAssign && !joystickAssigned_[i] &&
      static_cast<int64_t>(ui::IApplication::TotalFrames()) - joystickCancelFrame_[i] < 5) {
    return 0;
  }
  return joystickKeycode_[i];
}

void FormBase::SetAutoCancelJoystick(int32_t button) {
  if (!ui::Joystick::AutoDisplayAssign || button < 0 || button >= JOYIDX_END) return;
  const size_t i = static_cast<size_t>(button);
  if (!joystickAssigned_[i]) joystickCancelFrame_[i] = ui::IApplication::TotalFrames();
}

void FormBase::SetJoystickKeycode(int32_t button, int32_t code) {
  if (button < 0 || button >= JOYIDX_END) return;
  joystickKeycode_[static_cast<size_t>(button)] = code;
  // The mark takes the button out of the silent period at once, even if the code equals the
  // default.
  joystickAssigned_[static_cast<size_t>(button)] = true;
}

bool FormBase::IsSubFormEx() {
  if (!Config::USE_FORMEDITOR) return false;
  if (GetTypeName() == u"SubFormEx") return true;
  for (const String& n : classNames_)
    if (n == u"SubFormEx") return true;
  return false;
}

String FormBase::GetTypeName() {
  // The name is worked out once and kept. A first call from a base constructor would keep that
  // base's name, because typeid sees only the class built so far.
  if (typeName_.IsNull()) {
    std::string n = util::DemangledTypeName(typeid(*this));
    const size_t colon = n.rfind("::");
    // Cuts off the namespaces: "a::b::Menu" becomes "Menu".
    if (colon != std::string::npos) n = n.substr(colon + 2);
    typeName_ = String::FromUtf8(n);
  }
  return typeName_;
}

bool FormBase::TypeNameContains(std::u16string_view part) {
  if (typeName_.IsNull()) GetTypeName();
  return typeName_.OrEmpty().find(part) != std::u16string::npos;
}

}  // namespace ardel::stage::form
