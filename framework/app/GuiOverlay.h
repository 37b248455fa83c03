// The shell's own modal overlays for builds without native panels: a one-line
// text input with a title and two buttons, and a message dialog with a title,
// a scrolling message and its buttons. Driven by the canvas keys and by the
// pointer, drawn after the game through the host's immediate-mode GUI
// (GuiOverlayServices), and polled for their result. UI thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class GuiOverlay {
 public:
  static constexpr int32_t GUI_MODE_NONE = 0, GUI_MODE_INPUT = 1, GUI_MODE_DIALOG = 2;
  static constexpr int32_t LABEL_H = 45, BUTTON_W = 80, BUTTON_MAX_W = 120, BUTTON_H = 32, BUTTON_S_H = 16,
                           BUTTON_S_FONTSIZE = 12, INPUTFIELD_W = 200, INPUTFIELD_H = 26, OFFSET = 12, OFFSET_FRAME = 4,
                           BOX_W = 240, BOX_H = 127, MESSAGE_BOX_H = 160;

  // The shell's overlays.
  static GuiOverlay& Instance();
  // True while the host's input method composes (keys are ignored then).
  static inline std::atomic<bool> ImeComposition{false};

  void StartGUI_Input(const String& title, const String& text, int32_t mode, const String& positive,
                      const String& negative);
  // `cmds`: comma-separated button texts, or absent for the type's own.
  void StartGUI_Dialog(int32_t type, const String& title, const String& msg, const String& cmds);
  // Key handling of the open overlay: true when this call closed it.
  bool UpdateGUI();
  // True when no overlay is open, else UpdateGUI().
  bool IsEndGUI();
  // Draws the open overlay (after the game's drawing).
  void DrawGUI();
  // The styles for `scale`: a new scale, or an overlay opened since the
  // last call, applies the overlay's button and label font sizes.
  void InitGUI(float scale);
  int32_t AppliedLabelFontSize() const noexcept { return labelFont_; }
  int32_t AppliedButtonFontSize() const noexcept { return buttonFont_; }
  // Closes a dialog with the focused button's result, an input as cancelled.
  void CancelGUI_Dialog();
  void EndGUI_DialogButton(int32_t result);
  void EndGUI_InputOK();
  void EndGUI_InputCancel();

  const String& GetGUI_InputText() const noexcept { return inputText_; }
  int32_t GetGUI_Result() const noexcept { return guiResult_; }
  const Array<String>& GetGUI_ResultTexts() const noexcept { return guiResultTexts_; }
  int32_t Mode() const noexcept { return guiMode_; }
  int32_t Select() const noexcept { return guiSelect_; }
  const std::vector<String>& ButtonTexts() const noexcept { return inputButtonsText_; }
  const std::vector<int32_t>& ButtonResults() const noexcept { return inputButtonsResult_; }
  int32_t LabelFontSize() const noexcept { return guiFontSizeLabel_; }

  // The overlay scale for an application of w x h: min(w, h) / 240, at least 1.
  static int32_t Scale(int32_t w, int32_t h);
  // Closes everything (a new run of the process).
  void Reset();

 private:
  void Opened();
  void Close(int32_t result);
  bool BackKey();

  int32_t guiMode_ = GUI_MODE_NONE;
  int32_t guiSelect_ = 0;
  int32_t guiIndex_ = 0;
  int32_t guiResult_ = 0;
  Array<String> guiResultTexts_;
  String inputTitle_ = u"Title";
  String inputText_ = u"Empty";
  String inputPositive_ = u"OK";
  String inputNegative_ = u"Cancel";
  std::vector<String> inputButtonsText_;
  std::vector<int32_t> inputButtonsResult_;
  bool guiResetFocus_ = false;
  bool guiResetFontSize_ = false;
  int32_t guiFontSizeButton_ = 20;
  int32_t guiFontSizeLabel_ = 20;
  float inputScale_ = 1;
  // The button and label font sizes the styles were last given.
  int32_t buttonFont_ = 20;
  int32_t labelFont_ = 20;
};

}  // namespace ardel::stage::ui
