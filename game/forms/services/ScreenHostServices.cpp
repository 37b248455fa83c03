/*
 * Answers the game view's and pad's questions about the running shell by forwarding each call to
 * the form manager, the canvas, the application, the host services or the system clock. The class
 * has no fields, so every answer reflects the shell at the moment of the call and nothing needs
 * resetting between frames. The application pointer is tested before use; the form manager and
 * canvas instances are used directly, so they must exist before the methods that go through them
 * are called.
 */
#include "game/forms/services/ScreenHostServices.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/JSystem.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/text/Language.h"

namespace ardel::surface {

using stage::form::FormManagerBase;

ScreenHostServices::FormRef ScreenHostServices::TopForm() { return FormManagerBase::GetInstance()->GetTopForm(); }
ScreenHostServices::FormRef ScreenHostServices::CurrentForm() {
  return FormManagerBase::GetInstance()->GetCurrentForm();
}
int32_t ScreenHostServices::FormsAbove(const FormRef& form) {
  auto manager = FormManagerBase::GetInstance();
  const int32_t index = manager->GetFormIndex(form);
  // The index counts from the bottom of the stack: with 5 forms, index 2 gives 5 - 1 - 2 = 2 forms
  // above, and the top form at index 4 gives 0. A negative index means the form was not found;
  // without the test, -1 would give 5.
  return index < 0 ? 0 : manager->GetFormsNum() - 1 - index;
}
int32_t ScreenHostServices::FormManagerLoopCounter() { return stage::ui::IApplication::TotalFrames(); }
std::array<int32_t, 2> ScreenHostServices::ViewportSize() {
  auto* app = stage::ui::IApplication::GetCurrentApp();
  if (!app) return {0, 0};
  const Array<int32_t> vp = app->GetViewport();
  return {vp[0], vp[1]};
}
// Captures are counted, so this stays true until the count is back to zero.
bool ScreenHostServices::IsCapturing() { return FormManagerBase::GetInstance()->CaptureCount() > 0; }
bool ScreenHostServices::IsFormManagerPaused() { return FormManagerBase::GetInstance()->IsPause(); }
void ScreenHostServices::SetLinearFilterEnable(bool enable) {
  stage::ui::Canvas::GetInstance()->SetLinearFilterEnable(enable);
}
void ScreenHostServices::KeyClick(int32_t mask) { stage::ui::Canvas::GetInstance()->KeyClick(mask); }
void ScreenHostServices::KeyDown(int32_t mask, bool pulse) { stage::ui::Canvas::GetInstance()->KeyDown(mask, pulse); }
void ScreenHostServices::KeyUp(int32_t mask) { stage::ui::Canvas::GetInstance()->KeyUp(mask); }
bool ScreenHostServices::IsKeyHeld(int32_t mask) { return stage::ui::Canvas::GetInstance()->CheckKeyState(mask); }
bool ScreenHostServices::IsKeyPulse(int32_t mask) { return stage::ui::Canvas::GetInstance()->CheckKeyPulse(mask); }
bool ScreenHostServices::IsKeyRepeat(int32_t mask) { return stage::ui::Canvas::GetInstance()->CheckKeyRepeat(mask); }
// Goes through GetKeyPulse where IsKeyPulse uses CheckKeyPulse; keep the two apart, since a peek
// must leave the press for its real reader.
bool ScreenHostServices::PeekKeyPulse(int32_t mask) { return stage::ui::Canvas::GetInstance()->GetKeyPulse(mask); }
String ScreenHostServices::ShownSoftLabel(int32_t index) {
  // Indexes outside 0 to 3 get a default-constructed string and never reach the canvas.
  if (index < 0 || index > 3) return String();
  return stage::ui::Canvas::GetInstance()->GetSoftLabel(index);
}
bool ScreenHostServices::PrimaryButtonWentDown() {
  return stage::ui::Canvas::GetInstance()->Pointer().PrimaryWentDown();
}
bool ScreenHostServices::PrimaryButtonHeld() { return stage::ui::Canvas::GetInstance()->Pointer().PrimaryHeld(); }
bool ScreenHostServices::PrimaryButtonWentUp() { return stage::ui::Canvas::GetInstance()->Pointer().PrimaryWentUp(); }
int32_t ScreenHostServices::TouchCount() { return stage::ui::Canvas::GetInstance()->Pointer().TouchCount(); }
stage::ui::HostMouse ScreenHostServices::Mouse() { return stage::ui::Canvas::GetInstance()->Pointer().Mouse(); }
int32_t ScreenHostServices::KeyState() { return stage::ui::Canvas::GetInstance()->GetKeyState(); }
bool ScreenHostServices::JoystickDown(int32_t index) {
  return stage::ui::Canvas::GetInstance()->GetJoystickDown(index);
}
bool ScreenHostServices::JoystickUp(int32_t index) { return stage::ui::Canvas::GetInstance()->GetJoystickUp(index); }
int32_t ScreenHostServices::JoystickKeyCancel() { return stage::ui::Canvas::GetInstance()->GetJoystickKeyCancel(); }
bool ScreenHostServices::OpenBrowser(const String& url) {
  // The comparison is case-sensitive and covers the whole prefix, so plain http and a scheme in
  // capitals are both refused, with false returned before the canvas is asked.
  if (!url.OrEmpty().starts_with(u"https://")) return false;
  return stage::ui::Canvas::OpenBrowser(url);
}
void ScreenHostServices::ClearKeyBuffer() { stage::ui::Canvas::GetInstance()->ClearKeyBuffer(); }
void ScreenHostServices::DrawAllForms() { FormManagerBase::GetInstance()->DrawAllForms(); }
int32_t ScreenHostServices::ScreenHeight() { return Service<stage::ui::HostServices>::Get()->ScreenHeight(); }
int64_t ScreenHostServices::NowMillis() { return java::lang::JSystem::CurrentTimeMillis(); }

// Does not test the value itself: whatever the caller passes is reported and ends the application,
// so the decision that it is invalid belongs to the caller.
void ScreenHostServices::ReportInvalidTouchValue(int32_t value) {
  stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_ERROR, u"GameTouch._addTouch");
  // The value takes the place of <0>, so -5 is shown as "value=-5".
  dialog.SetText(stage::util::Language::LT(u"valueの値が不正です(value=<0>)", int64_t{value}));
  dialog.Show();
  // Comes after Show so that the dialog is requested before the shutdown; without a current
  // application only the dialog is raised.
  if (auto* app = stage::ui::IApplication::GetCurrentApp()) app->Terminate();
}

}  // namespace ardel::surface
