// Installing the overlays' ImGui drawing and the desktop's text-entry panel.
#include "platform/imgui/DesktopOverlays.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "framework/app/GuiOverlay.h"
#include "platform/imgui/ImGuiLayer.h"
#include "platform/imgui/ImGuiOverlay.h"

namespace ardel::platform {

using namespace stage::ui;

// The layer creates the ImGui context in the initialiser list, so the context exists before the
// drawing that uses it is installed.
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
}

// Members are destroyed after this body, so the drawing is uninstalled while the layer and its
// ImGui context still exist. Deleting the backdrop's texture needs the GL context current here.
DesktopOverlays::~DesktopOverlays() {
  SetBackdrop(nullptr);
  Service<GuiOverlayServices>::Install(nullptr);
}

void DesktopOverlays::OnEvent(const SDL_Event& e) { layer_->ProcessEvent(e); }

void DesktopOverlays::OnFrame() {
  // With no overlay open, the framebuffer binding is left as it was.
  if (GuiOverlay::Instance().Mode() == GuiOverlay::GUI_MODE_NONE) return;
  int32_t w = 0, h = 0;
  if (bindScreen_) bindScreen_(w, h);
  layer_->Frame([this, w, h] {
    // The picture goes into the background list before DrawGUI adds its dim box to the same list,
    // so it lies beneath. If no screen size was given, it is drawn at its own size.
    if (backdrop_ != 0) {
      ImGui::GetBackgroundDrawList()->AddImage(
          reinterpret_cast<ImTextureID>(static_cast<intptr_t>(backdrop_)), ImVec2(0, 0),
          ImVec2(static_cast<float>(w > 0 ? w : backdropWidth_), static_cast<float>(h > 0 ? h : backdropHeight_)));
    }
    GuiOverlay::Instance().DrawGUI();
  });
}

void DesktopOverlays::SetBackdrop(const stage::ui::RgbaPixels* pixels) {
  if (backdrop_ != 0) {
    GLuint texture = backdrop_;
    glDeleteTextures(1, &texture);
    backdrop_ = 0;
  }
  // The old texture is already gone, so a null, empty or short picture simply leaves none. The
  // product is taken in 64 bits: 40000 x 40000 x 4 would overflow 32.
  if (!pixels || pixels->width <= 0 || pixels->height <= 0 || pixels->data.IsNull() ||
      pixels->data.Length() < static_cast<int64_t>(pixels->width) * pixels->height * 4) {
    return;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels->data.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  backdrop_ = texture;
  backdropWidth_ = pixels->width, backdropHeight_ = pixels->height;
}

}  // namespace ardel::platform
