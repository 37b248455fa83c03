// SDL message boxes for the message dialog.
#include "platform/host/SdlDialogServices.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "framework/io/runtime/DialogButtons.h"
#include "platform/host/HostInterrupt.h"

namespace ardel::platform {

using stage::ui::Dialog;
using stage::ui::DialogButton;
using stage::ui::DialogButtons;

int32_t SdlDialogServices::ShowNative(const Dialog& dialog, const String& buttons) {
  if (headless_) return ScriptedDialogServices::ShowNative(dialog, buttons);
  const std::vector<DialogButton> row = DialogButtons::Of(dialog.Type(), buttons);
  // The button data below borrows these strings' characters, so the list is filled before the
  // first c_str() and must stay unchanged until the box has closed.
  std::vector<std::string> captions;
  captions.reserve(row.size());
  for (const DialogButton& b : row) captions.push_back(b.text.IsNull() ? std::string() : b.text.ToUtf8());
  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < row.size(); ++i) {
    Uint32 flags = 0;
    // Return picks the first button and Escape the last. With three buttons the middle one has no
    // key; a single button gets both.
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i + 1 == row.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // The dialog result serves as the button's id, so the id SDL reports back is already the
    // answer and needs no lookup.
    data.push_back({flags, row[i].result, captions[i].c_str()});
  }
  const std::string title = dialog.Title().IsNull() ? std::string() : dialog.Title().ToUtf8();
  const std::string text = dialog.Text().IsNull() ? std::string() : dialog.Text().ToUtf8();
  SDL_MessageBoxData box{};
  box.flags = dialog.Type() == Dialog::DIALOG_ERROR     ? SDL_MESSAGEBOX_ERROR
              : dialog.Type() == Dialog::DIALOG_WARNING ? SDL_MESSAGEBOX_WARNING
                                                        : SDL_MESSAGEBOX_INFORMATION;
  box.title = title.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  // The same last button that the Escape key picks; the row must hold at least one.
  const int32_t escape = row.back().result;
  // No box could be shown, it was closed, or the program was asked to end
  // while it showed: the escape answer.
  return ShowUnlessInterrupted(
      [&box, escape] {
        // SDL reports -1 when the box closes without a choice, so a negative id cannot stand for a
        // pressed button here.
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return escape;
        return static_cast<int32_t>(pressed);
      },
      escape);
}

}  // namespace ardel::platform
