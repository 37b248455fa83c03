// Installing the overlays' ImGui drawing and the desktop's text-entry panel.
#include "platform/imgui/DesktopOverlays.h"

#include <SDL.h>
#include <imgui.h>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/OverlayFepPanel.h"
#include "platform/imgui/ImGuiLayer.h"
#include "platform/imgui/ImGuiOverlay.h"

namespace ardel::platform {

using namespace stage::ui;

DesktopOverlays::DesktopOverlays(SDL_Window* window, void* glContext,
                                 std::function<void(int32_t&, int32_t&)> bindScreen)
    : layer_(std::make_unique<ImGuiLayer>(window, glContext)), bindScreen_(std::move(bindScreen)) {
  Service<GuiOverlayServices>::Install(std::make_shared<ImGuiOverlay>([](bool on) {
    if (on) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }));
  Service<FepPanelServices>::Install(std::make_shared<OverlayFepPanelServices>());
}

DesktopOverlays::~DesktopOverlays() {
  Service<FepPanelServices>::Install(nullptr);
  Service<GuiOverlayServices>::Install(nullptr);
}

void DesktopOverlays::OnEvent(const SDL_Event& e) { layer_->ProcessEvent(e); }

void DesktopOverlays::OnFrame() {
  if (GuiOverlay::Instance().Mode() == GuiOverlay::GUI_MODE_NONE) return;
  int32_t w = 0, h = 0;
  if (bindScreen_) bindScreen_(w, h);
  layer_->Frame([] { GuiOverlay::Instance().DrawGUI(); });
}

}  // namespace ardel::platform
