// Message dialogs as SDL's message boxes.
#include "platform/plugin/DesktopDialogs.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace ardel::platform {

Array<DesktopDialogs::Button> DesktopDialogs::Buttons(int32_t type, const String& buttons) {
  std::vector<Button> list;
  if (!buttons.IsNullOrEmpty()) {
    const std::u16string& all = buttons.OrEmpty();
    size_t from = 0;
    int32_t index = 0;
    for (;;) {
      const size_t comma = all.find(u',', from);
      list.push_back({String(all.substr(from, comma == std::u16string::npos ? std::u16string::npos : comma - from)),
                      index++});
      if (comma == std::u16string::npos) break;
      from = comma + 1;
    }
    // The type's own codes for its own buttons.
    if (type == 3 && list.size() == 2) list[0].code = 4, list[1].code = 8;
    if (type == 4 && list.size() == 3) list[0].code = 4, list[1].code = 8, list[2].code = 2;
    if (type >= 0 && type <= 2 && list.size() == 1) list[0].code = 1;
    return Array<Button>::FromVector(list);
  }
  if (type == 3) return Array<Button>{Button{u"はい", 4}, Button{u"いいえ", 8}};
  if (type == 4) return Array<Button>{Button{u"はい", 4}, Button{u"いいえ", 8}, Button{u"キャンセル", 2}};
  return Array<Button>{Button{u"OK", 1}};
}

int32_t DesktopDialogs::ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons) {
  SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
  if (!window) return Unanswered(type);
  const Array<Button> list = Buttons(type, buttons);
  std::vector<std::string> labels;
  for (const Button& b : list) labels.push_back(b.label.OrEmpty().empty() ? std::string() : b.label.ToUtf8());
  std::vector<SDL_MessageBoxButtonData> data;
  for (int32_t i = 0; i < list.Length(); ++i) {
    Uint32 flags = 0;
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i == list.Length() - 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back({flags, i, labels[static_cast<size_t>(i)].c_str()});
  }
  const std::string t = title.OrEmpty().empty() ? std::string() : title.ToUtf8();
  const std::string m = msg.OrEmpty().empty() ? std::string() : msg.ToUtf8();
  const Uint32 kind = type == 2 ? SDL_MESSAGEBOX_ERROR : type == 1 ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  const SDL_MessageBoxData box{kind, window, t.c_str(), m.c_str(), static_cast<int>(data.size()), data.data(), nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0 || pressed >= list.Length()) return Unanswered(type);
  return list[pressed].code;
}

}  // namespace ardel::platform
