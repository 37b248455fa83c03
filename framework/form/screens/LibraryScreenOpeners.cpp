/*
 * Connects the framework's dialog, achievement and game-over forms to the service interfaces
 * through which other code opens them. InstallLibraryScreenOpeners has to run first; until then
 * the built-in services answer. ShowDialog returns the pushed form, and the opener later hands
 * that form to GetResult to read the pressed button.
 */
#include "framework/form/screens/LibraryScreenOpeners.h"

#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogForm.h"
#include "framework/form/screens/GameoverForm.h"
#include "framework/form/screens/TrophyManagementForm.h"

namespace ardel::stage::form {

std::shared_ptr<FormBase> DialogFormLibraryDialogs::ShowDialog(FormBase* opener, const LibraryDialogRequest& request) {
  String cmds = String::Empty();
  for (size_t i = 0; i < request.buttons.size(); ++i) {
    if (i > 0) cmds = cmds + u",";
    cmds = cmds + request.buttons[i];
  }
  // With no captions a null string is passed rather than the empty one, which makes the form use
  // its type's own buttons.
  auto form = std::make_shared<DialogForm>(request.type, request.title, request.message,
                                           request.buttons.empty() ? String() : cmds, request.buttonsInColumn);
  form->SetDrawBG(request.dim);
  if (opener != nullptr && opener->GetFormManager() != nullptr) {
    opener->Push(form);
  } else if (const std::shared_ptr<FormManagerBase> manager = FormManagerBase::GetInstance()) {
    manager->Push(form);
  } else {
    // Without any manager the new form is dropped, and null tells the opener that nothing will be
    // shown.
    return nullptr;
  }
  return form;
}

int32_t DialogFormLibraryDialogs::GetResult(const FormBase& dialog) {
  // A form that is not a DialogForm answers 0, just like a dialog that is still open.
  const auto* form = dynamic_cast<const DialogForm*>(&dialog);
  if (form == nullptr || form->Result() == DialogForm::RESULT_OPEN) return 0;
  return form->Result();
}

void TrophyScreenOpener::PushAchievementScreen() {
  if (const std::shared_ptr<FormManagerBase> manager = FormManagerBase::GetInstance()) {
    manager->Push(std::make_shared<TrophyManagementForm>());
  }
}

bool TrophyScreenOpener::PushGameoverScreen() {
  const std::shared_ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (!manager) return false;
  manager->Push(std::make_shared<GameoverForm>());
  return true;
}

void InstallLibraryScreenOpeners(bool on) {
  Service<LibraryDialogServices>::Install(on ? std::make_shared<DialogFormLibraryDialogs>() : nullptr);
  Service<ui::LibraryScreenServices>::Install(on ? std::make_shared<TrophyScreenOpener>() : nullptr);
}

}  // namespace ardel::stage::form
