// The screen factory's entries for the common screens: the bare layouts,
// built by id as the form editor's configuration names them.
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/common/SubFormLoading.h"
#include "game/forms/common/SubFormMsgBox.h"

namespace ardel::game {

// Run this before a common screen is built by id or okDialogMaker_ is called. The makers take no
// arguments, so screens with a message start with LT(u"0"); on the OK and save dialogs InitDialog
// can replace it later.
void RegisterCommonScreens() {
  SubFormEx::RegisterFormEditor(SubFormDialog::FORM_EDITOR_DIALOG,
                                [] { return std::make_shared<SubFormDialog>(MyFormBase::LT(u"0")); });
  SubFormEx::RegisterFormEditor(SubFormDialog::FORM_EDITOR_DIALOG_OK,
                                [] { return std::make_shared<SubFormDialogOK>(MyFormBase::LT(u"0")); });
  SubFormEx::RegisterFormEditor(SubFormDialog::FORM_EDITOR_DIALOG_SAVE,
                                [] { return std::make_shared<SubFormDialogSave>(MyFormBase::LT(u"0")); });
  SubFormEx::RegisterFormEditor(SubFormMsgBox::FORM_EDITOR_MSG_BOX,
                                [] { return std::make_shared<SubFormMsgBox>(MyFormBase::LT(u"0")); });
  SubFormEx::RegisterFormEditor(SubFormLoading::FORM_EDITOR_LOADING, [] { return std::make_shared<SubFormLoading>(); });
  // Lets SubForm open an OK dialog from a text alone. With a null callback, a click just closes
  // it.
  SubForm::okDialogMaker_ = [](const String& text) -> std::shared_ptr<SubForm> {
    return SubForm::Create<SubFormDialogOKSub>(text, nullptr);
  };
}

}  // namespace ardel::game
