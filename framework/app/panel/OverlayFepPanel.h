// The desktop's text-entry panel: the shell's fallback input overlay stands
// in for the plugin's native panel (opened, polled and read as the bridge
// does it with framework-drawn panels).
#pragma once

#include "framework/app/GuiOverlay.h"
#include "framework/app/services/FepPanelServices.h"
#include "framework/base/Exceptions.h"

namespace ardel::stage::ui {

class OverlayFepPanelServices : public FepPanelServices {
 public:
  void StartFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                     const String& negative, int32_t maxLength) override {
    (void)maxLength;
    GuiOverlay::Instance().StartGUI_Input(title, text, mode, positive, negative);
  }
  bool IsFepPanelFinish() override { return GuiOverlay::Instance().IsEndGUI(); }
  // After OK both texts are the entered one; after cancel both are absent.
  std::array<String, 2> GetFepPanelResult() override {
    const GuiOverlay& gui = GuiOverlay::Instance();
    if (gui.GetGUI_Result() != 1) return {String(), String()};
    return {gui.GetGUI_InputText(), gui.GetGUI_InputText()};
  }
  // The overlay never blocks its own thread.
  std::array<String, 2> ShowFepPanel(const String&, const String&, int32_t, const String&, const String&,
                                     int32_t) override {
    throw NotSupportedException(u"the input overlay cannot wait; open the panel with a callback");
  }
};

}  // namespace ardel::stage::ui
