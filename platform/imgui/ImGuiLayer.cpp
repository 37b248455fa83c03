// The Dear ImGui context, its font and back ends, and one GUI frame.
#include "platform/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "framework/app/GuiOverlay.h"
#include "platform/imgui/ImGuiOverlay.h"
#include "platform/imgui/WideCharacters.h"

namespace ardel::platform {

namespace {

// The first Japanese face the system has (the overlay's titles are Japanese).
const char* JapaneseFace() {
  static const char* const faces[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};
  for (const char* f : faces) {
    std::error_code ec;
    if (std::filesystem::exists(f, ec)) return f;
  }
  return nullptr;
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (const char* face = JapaneseFace()) {
    io.Fonts->AddFontFromFileTTF(face, ImGuiOverlay::FONT_BASE, nullptr, io.Fonts->GetGlyphRangesJapanese());
  } else {
    ImFontConfig config;
    config.SizePixels = ImGuiOverlay::FONT_BASE;
    io.Fonts->AddFontDefault(&config);
  }
  if (window != nullptr && glContext != nullptr) {
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    backends_ = true;
  } else {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
}

ImGuiLayer::~ImGuiLayer() {
  if (backends_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  ImGui::DestroyContext();
}

void ImGuiLayer::SetDisplaySize(float w, float h) { ImGui::GetIO().DisplaySize = ImVec2(w, h); }

bool ImGuiLayer::ProcessEvent(const SDL_Event& e) {
  if (e.type == SDL_TEXTEDITING) stage::ui::GuiOverlay::ImeComposition = e.edit.text[0] != '\0';
  if (e.type == SDL_TEXTINPUT) stage::ui::GuiOverlay::ImeComposition = false;
  if (!backends_) return false;
  // Typed text reaches the library with its characters beyond U+FFFF as
  // their stand-ins (the library keeps 16-bit characters).
  if (e.type == SDL_TEXTINPUT) {
    const std::string text = WideCharacters::Shared().ToLayer(e.text.text);
    if (text != e.text.text && text.size() < sizeof(e.text.text)) {
      SDL_Event typed = e;
      std::copy(text.begin(), text.end(), typed.text.text);
      typed.text.text[text.size()] = '\0';
      return ImGui_ImplSDL2_ProcessEvent(&typed);
    }
  }
  return ImGui_ImplSDL2_ProcessEvent(&e);
}

ImDrawData* ImGuiLayer::Frame(const std::function<void()>& draw) {
  if (backends_) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // A key held for a moment is never repeated because a frame or two were
    // slow: the time a frame counts is at most a thirtieth of a second (the
    // entry's Return taken twice decided again on the entry opened anew).
    ImGui::GetIO().DeltaTime = std::min(ImGui::GetIO().DeltaTime, 1.0f / 30.0f);
  } else {
    ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
  }
  ImGui::NewFrame();
  if (draw) draw();
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  if (backends_) ImGui_ImplOpenGL3_RenderDrawData(data);
  return data;
}

}  // namespace ardel::platform
