// The fallback overlays on the desktop window: installs the ImGui drawing of
// the shell's overlays (with the system's text input switched on while the
// text input is open; the text-entry panels reach it through the plugin
// bridge), and gives the host its event, frame and backdrop hooks. Removes
// the drawing again when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/io/services/RgbaPixels.h"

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
  // The picture drawn beneath the overlay while a modal turn holds the game
  // (none: no picture).
  void SetBackdrop(const stage::ui::RgbaPixels* pixels);

 private:
  uint32_t backdrop_ = 0;  // the picture's texture, 0 for none
  int32_t backdropWidth_ = 0, backdropHeight_ = 0;
  std::unique_ptr<ImGuiLayer> layer_;
  std::function<void(int32_t&, int32_t&)> bindScreen_;
};

}  // namespace ardel::platform
