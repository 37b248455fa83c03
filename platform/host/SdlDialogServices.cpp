// SDL message boxes for the message dialog.
#include "platform/host/SdlDialogServices.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace ardel::platform {

using stage::ui::Dialog;

void SdlDialogServices::Show(const Dialog& dialog, std::function<void(int32_t)> onFinish) {
  if (headless_) {
    DialogServices::Show(dialog, std::move(onFinish));
    return;
  }
  std::vector<SDL_MessageBoxButtonData> buttons;
  switch (dialog.Type()) {
    case Dialog::DIALOG_YESNO:
      buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Dialog::BUTTON_YES, "Yes"},
                 {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Dialog::BUTTON_NO, "No"}};
      break;
    case Dialog::DIALOG_YESNOCANCEL:
      buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Dialog::BUTTON_YES, "Yes"},
                 {0, Dialog::BUTTON_NO, "No"},
                 {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Dialog::BUTTON_CANCEL, "Cancel"}};
      break;
    default:
      buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                  Dialog::BUTTON_OK, "OK"}};
      break;
  }
  const std::string title = dialog.Title().IsNull() ? std::string() : dialog.Title().ToUtf8();
  const std::string text = dialog.Text().IsNull() ? std::string() : dialog.Text().ToUtf8();
  SDL_MessageBoxData data{};
  data.flags = dialog.Type() == Dialog::DIALOG_ERROR     ? SDL_MESSAGEBOX_ERROR
               : dialog.Type() == Dialog::DIALOG_WARNING ? SDL_MESSAGEBOX_WARNING
                                                         : SDL_MESSAGEBOX_INFORMATION;
  data.title = title.c_str();
  data.message = text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
    // No box could be shown (or it was closed): the escape answer.
    pressed = buttons.back().buttonid;
  }
  if (onFinish) onFinish(pressed);
}

}  // namespace ardel::platform
