// The Dear ImGui context of the desktop window: its font (a Japanese face
// when the system has one), the SDL2 and OpenGL3 back ends, the window's
// events (text editing drives the input method's composition state) and one
// GUI frame drawn over the game. Without a window it runs without back ends
// (tests): the frame is laid out into draw data only.
#pragma once

#include <functional>

union SDL_Event;
struct SDL_Window;
struct ImDrawData;

namespace ardel::platform {

class ImGuiLayer {
 public:
  // `window` and `glContext` none: no back ends (the display size is then
  // set with SetDisplaySize).
  ImGuiLayer(SDL_Window* window, void* glContext);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  void SetDisplaySize(float w, float h);
  // Feeds one window event; true when the GUI took it.
  bool ProcessEvent(const SDL_Event& e);
  // One GUI frame: `draw` lays the widgets out between NewFrame and Render;
  // with back ends the draw data is drawn into the current framebuffer.
  ImDrawData* Frame(const std::function<void()>& draw);

 private:
  bool backends_ = false;
};

}  // namespace ardel::platform
