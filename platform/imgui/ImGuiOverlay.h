// The shell's fallback overlays drawn with Dear ImGui: the dim box, the
// framed dark boxes, the title, the input field or the scrolling message and
// the buttons, at the overlay's scale. Draw runs between ImGui's NewFrame and
// Render on the UI thread (ImGuiLayer does both for the window).
#pragma once

#include <functional>
#include <string>

#include "framework/app/services/GuiOverlayServices.h"

namespace ardel::platform {

class ImGuiOverlay : public stage::ui::GuiOverlayServices {
 public:
  // `textInput` switches the system's text input (SDL_StartTextInput on the
  // desktop); none leaves it alone.
  explicit ImGuiOverlay(std::function<void(bool)> textInput = nullptr) : textInput_(std::move(textInput)) {}

  stage::ui::GuiOverlayAction Draw(const stage::ui::GuiOverlayView& view) override;
  void SetTextInput(bool on) override;

  // The base size the font atlas was built with (font sizes scale from it).
  static constexpr float FONT_BASE = 20.0f;

 private:
  stage::ui::GuiOverlayAction DrawInput(const stage::ui::GuiOverlayView& view);
  stage::ui::GuiOverlayAction DrawDialog(const stage::ui::GuiOverlayView& view);

  std::function<void(bool)> textInput_;
  std::string edited_;
  std::string shownText_;
  // Counts the times the field took the focus anew: each is a field of its
  // own to the layer, which would otherwise keep the last entry's edit.
  int32_t fieldFocus_ = 0;
  bool focusAsked_ = false;
};

}  // namespace ardel::platform
