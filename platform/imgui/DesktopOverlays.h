// The fallback overlays on the desktop window: installs the ImGui drawing of
// the shell's overlays (with the system's text input switched on while the
// text input is open) and the overlay as the text-entry panel, and gives the
// host its event and frame hooks. Removes both again when it ends.
#pragma once

#include <functional>
#include <memory>

union SDL_Event;
struct SDL_Window;

namespace ardel::platform {

class ImGuiLayer;

class DesktopOverlays {
 public:
  // `bindScreen` binds the framebuffer the overlay is drawn into and
  // answers its size.
  DesktopOverlays(SDL_Window* window, void* glContext, std::function<void(int32_t&, int32_t&)> bindScreen);
  ~DesktopOverlays();
  DesktopOverlays(const DesktopOverlays&) = delete;
  DesktopOverlays& operator=(const DesktopOverlays&) = delete;

  void OnEvent(const SDL_Event& e);
  // Draws the open overlay (nothing while none is open).
  void OnFrame();

 private:
  std::unique_ptr<ImGuiLayer> layer_;
  std::function<void(int32_t&, int32_t&)> bindScreen_;
};

}  // namespace ardel::platform
