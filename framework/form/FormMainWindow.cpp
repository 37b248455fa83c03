// Whether the top form of the installed form manager is a main window.
#include "framework/form/FormMainWindow.h"

#include "framework/form/FormManagerBase.h"

namespace ardel::stage::form {

bool FormMainWindow::IsMainWindowOnTop() {
  const std::shared_ptr<FormBase> top = FormManagerBase::GetInstance()->GetTopForm();
  return top && top->CheckMainWindow();
}

}  // namespace ardel::stage::form
