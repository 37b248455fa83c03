// Dialogs shown in the frame as dialog forms.
#include "framework/form/screens/DialogFormServices.h"

#include "framework/app/IApplication.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogForm.h"
#include "framework/io/runtime/Dialog.h"

namespace ardel::stage::form {

// Routes a message dialog either to a DialogForm or to the wrapped services, and remembers the
// route in byForm_ so that FormResult asks the side that was used last.
DialogFormServices::DialogFormServices(std::shared_ptr<ui::DialogServices> native)
    : native_(native ? std::move(native) : std::make_shared<ui::DialogServices>()) {}

int32_t DialogFormServices::ShowNative(const ui::Dialog& dialog, const String& buttons) {
  return native_->ShowNative(dialog, buttons);
}

void DialogFormServices::StartForm(ui::Dialog& dialog, const String& buttons) {
  std::shared_ptr<ui::Dialog> current = ui::Dialog::Current();
  // The form is linked through the shared pointer of the current dialog, so a dialog that is not
  // the current one goes to the wrapped services.
  if (!ui::IApplication::GetCurrentApp() || current.get() != &dialog) {
    byForm_.store(false);
    native_->StartForm(dialog, buttons);
    return;
  }
  byForm_.store(true);
  auto form = std::make_shared<DialogForm>(dialog.Type(), dialog.Title(), dialog.Text(), buttons, false);
  form->SetFacade(current);
  FormManagerBase::GetInstance()->Push(form);
}

int32_t DialogFormServices::FormResult() const {
  return byForm_.load() ? DialogForm::GetResult() : native_->FormResult();
}

}  // namespace ardel::stage::form
