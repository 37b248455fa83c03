// Message dialogs as SDL's message boxes.
#include "platform/plugin/DesktopDialogs.h"

#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "framework/io/runtime/DialogButtons.h"

namespace ardel::platform {

namespace {

std::mutex guardLock;
// Returns a reference to the shared guard, so callers hold guardLock for as long as they read or
// replace it.
DesktopDialogs::Guard& TheGuard() {
  static DesktopDialogs::Guard guard;
  return guard;
}

std::string BoxText(const String& s) { return s.OrEmpty().empty() ? std::string() : s.ToUtf8(); }

}  // namespace

// An empty guard removes the present one, and ShowDialog then shows its box directly.
void DesktopDialogs::SetGuard(Guard guard) {
  std::lock_guard<std::mutex> g(guardLock);
  TheGuard() = std::move(guard);
}

Array<DesktopDialogs::Button> DesktopDialogs::Buttons(int32_t type, const String& buttons) {
  std::vector<Button> list;
  for (const stage::ui::DialogButton& b : stage::ui::DialogButtons::Of(type, buttons))
    list.push_back({b.text, b.result});
  return Array<Button>::FromVector(list);
}

int32_t DesktopDialogs::Unanswered(int32_t type, const String& buttons) {
  return stage::ui::DialogButtons::EscapeResult(type, buttons);
}

int32_t DesktopDialogs::ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons) {
  // SDL tracks the current GL window per thread, so a thread without a current context gets the
  // escape answer and no box.
  SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
  const int32_t escape = Unanswered(type, buttons);
  if (!window) return escape;
  const Array<Button> list = Buttons(type, buttons);
  // All labels are stored before any c_str() is taken, since a growing vector moves its strings
  // and would leave earlier pointers dangling.
  std::vector<std::string> labels;
  for (const Button& b : list) labels.push_back(BoxText(b.label));
  std::vector<SDL_MessageBoxButtonData> data;
  for (int32_t i = 0; i < list.Length(); ++i) {
    Uint32 flags = 0;
    // Return takes the first button and Escape the last; a single button gets both. The button's
    // ID is its index, which is turned into the result code after the box closes.
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i == list.Length() - 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back({flags, i, labels[static_cast<size_t>(i)].c_str()});
  }
  const std::string t = BoxText(title);
  const std::string m = BoxText(msg);
  const Uint32 kind = type == 2   ? SDL_MESSAGEBOX_ERROR
                      : type == 1 ? SDL_MESSAGEBOX_WARNING
                                  : SDL_MESSAGEBOX_INFORMATION;
  const SDL_MessageBoxData box{kind, window, t.c_str(), m.c_str(), static_cast<int>(data.size()), data.data(), nullptr};
  // No box could be shown, or it was closed: the escape answer.
  const auto show = [&box, &list, escape]() -> int32_t {
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0 || pressed >= list.Length()) return escape;
    return list[pressed].code;
  };
  Guard guard;
  {
    // The guard is copied and the lock released before the call. A box can stay open for long, and
    // a SetGuard from another thread would wait all that time, while one from inside the guard
    // would deadlock.
    std::lock_guard<std::mutex> g(guardLock);
    guard = TheGuard();
  }
  // The guard decides whether and when the box is shown; it receives the escape result so that it
  // can answer without showing one.
  return guard ? guard(show, escape) : show();
}

}  // namespace ardel::platform
