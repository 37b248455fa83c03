// The desktop's text-entry panel: the shell's fallback input overlay stands
// in for the plugin's native panel (opened, polled and read as the bridge
// does it with framework-drawn panels).
#pragma once

#include <array>

#include "framework/app/GuiOverlay.h"
#include "framework/app/services/FepPanelServices.h"
#include "framework/app/services/HostServices.h"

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
  // Waits for the entry in the host's modal turns (WaitForInput).
  std::array<String, 2> ShowFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                                     const String& negative, int32_t maxLength) override {
    return WaitForInput(title, text, mode, positive, negative, maxLength);
  }

  // Opens the overlay's text entry and holds the caller (the UI thread)
  // until the player closes it, the host showing the entry over the game's
  // last frame in turns of its own: [the text when the first button (or
  // Return) closed it, none for the second (or Escape); the text typed], at
  // most `maxLength` characters when that is above 0. A host that cannot
  // hold a turn, or a program asked to end meanwhile, closes the entry by
  // its second button with the text as it was given.
  static std::array<String, 2> WaitForInput(const String& title, const String& text, int32_t mode,
                                            const String& positive, const String& negative, int32_t maxLength) {
    GuiOverlay& gui = GuiOverlay::Instance();
    gui.StartGUI_Input(title, text, mode, positive, negative);
    const bool answered = Service<HostServices>::Get()->RunModal([&gui] { return gui.IsEndGUI(); });
    if (!answered) {
      if (gui.Mode() == GuiOverlay::GUI_MODE_INPUT) gui.EndGUI_InputCancel();
      return {String(), text};
    }
    String typed = gui.GetGUI_InputText();
    if (maxLength > 0 && !typed.IsNull()) typed = Cut(typed, maxLength);
    return {gui.GetGUI_Result() == 1 ? typed : String(), typed};
  }

  // The one-line entry preset with `text` (no title, "OK" and "やめる"):
  // the text typed when OK closed it, else `text` as it was.
  static String WaitForLine(const String& text, int32_t inputMode) {
    const std::array<String, 2> answer = WaitForInput(String::Empty(), text, inputMode, u"OK", u"やめる", 0);
    return answer[0].IsNull() ? text : answer[0];
  }

 private:
  // The first `n` characters of `s` (a pair of surrogates is one).
  static String Cut(const String& s, int32_t n) {
    const std::u16string& units = s.OrEmpty();
    size_t at = 0;
    for (int32_t count = 0; at < units.size() && count < n; ++count) {
      at += (units[at] >= 0xD800 && units[at] <= 0xDBFF && at + 1 < units.size()) ? 2 : 1;
    }
    return at >= units.size() ? s : String(units.substr(0, at));
  }
};

}  // namespace ardel::stage::ui
