#include "game/forms/MyFormBase.h"
#include "game/forms/SubForm.h"

namespace ardel::game {

bool MyFormBase::Push(const String& text) { return FormBase::Push(SubForm::MakeDialog(text)); }

bool MyFormBase::Push(const String& text, const String& cmds, int32_t defaultSelect) {
  dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
  return FormBase::Push(dialog_);
}

}  // namespace ardel::game
