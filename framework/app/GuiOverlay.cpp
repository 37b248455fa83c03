// The fallback overlays' opening, keys, closing and per-frame layout.
#include "framework/app/GuiOverlay.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/GuiOverlayServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/DialogButtons.h"

namespace ardel::stage::ui {

namespace {

// Runs one overlay at a time, either a text input or a dialog with buttons, which the host's
// service draws. The StartGUI methods fill the fields and call Opened. From then on UpdateGUI
// handles keys, while DrawGUI hands a view to the service and applies the action it returns. Keys
// and pointer presses both end in Close, which clears the mode and keeps the result. The host's
// text input is on only for the input mode, so each way out of that mode switches it off.
bool HasBreak(const String& title) {
  return !title.IsNull() &&
         (title.str().find(u'\n') != std::u16string::npos || title.str().find(u"<br>") != std::u16string::npos);
}

std::shared_ptr<GuiOverlayServices> Gui() { return Service<GuiOverlayServices>::Get(); }

}  // namespace

GuiOverlay& GuiOverlay::Instance() {
  static GuiOverlay overlay;
  return overlay;
}

// One step per 240 pixels of the shorter side: 1280 by 720 gives 3. Below 240 the division gives 0
// and the result is raised to 1.
int32_t GuiOverlay::Scale(int32_t w, int32_t h) { return std::max(1, std::min(w, h) / 240); }

// Common start of both overlays. It must run after inputTitle_ is set, since the label size
// depends on it. Clearing the key buffer keeps the key that opened the overlay from answering it
// as well.
void GuiOverlay::Opened() {
  guiSelect_ = 0;
  guiIndex_ = 0;
  guiResult_ = 0;
  guiResultTexts_ = Array<String>();
  guiResetFocus_ = true;
  guiResetFontSize_ = true;
  guiFontSizeButton_ = 20;
  guiFontSizeLabel_ = HasBreak(inputTitle_) ? 15 : 20;
  Canvas::GetInstance()->ClearKeyBuffer();
}

void GuiOverlay::StartGUI_Input(const String& title, const String& text, int32_t mode, const String& positive,
                                const String& negative) {
  (void)mode;
  // Read before guiMode_ is overwritten, so restarting an open input replaces its text without
  // switching the host's text input on again.
  const bool wasInput = guiMode_ == GUI_MODE_INPUT;
  inputTitle_ = title;
  inputText_ = text;
  inputPositive_ = positive;
  inputNegative_ = negative;
  inputButtonsText_.clear();
  inputButtonsResult_.clear();
  guiMode_ = GUI_MODE_INPUT;
  Opened();
  if (!wasInput) Gui()->SetTextInput(true);
}

void GuiOverlay::StartGUI_Dialog(int32_t type, const String& title, const String& msg, const String& cmds) {
  // A dialog may replace an open input without passing through Close, so text input is ended here.
  if (guiMode_ == GUI_MODE_INPUT) Gui()->SetTextInput(false);
  inputTitle_ = title;
  inputText_ = msg;
  inputPositive_ = u"OK";
  inputNegative_ = String::Empty();
  inputButtonsText_.clear();
  inputButtonsResult_.clear();
  // The two lists run in parallel: the index of a caption is also the index of its result, for the
  // keys and for the drawn buttons.
  for (const DialogButton& b : DialogButtons::Of(type, cmds)) {
    inputButtonsText_.push_back(b.text);
    inputButtonsResult_.push_back(b.result);
  }
  guiMode_ = GUI_MODE_DIALOG;
  Opened();
}

void GuiOverlay::Close(int32_t result) {
  // The mode is tested before it is cleared, otherwise the host's text input would stay on.
  if (guiMode_ == GUI_MODE_INPUT) Gui()->SetTextInput(false);
  guiMode_ = GUI_MODE_NONE;
  guiResult_ = result;
  Canvas::GetInstance()->SetInputGuard(100);
}

void GuiOverlay::EndGUI_DialogButton(int32_t result) { Close(result); }
// An input ends with 1 for OK and 2 for cancel, while a dialog ends with the result stored for its
// button.
void GuiOverlay::EndGUI_InputOK() { Close(1); }
void GuiOverlay::EndGUI_InputCancel() { Close(2); }

// A dialog closes with the button now selected: with selection 1 and results {4, 8} it reports 8.
// An input closes as cancelled.
void GuiOverlay::CancelGUI_Dialog() {
  if (guiMode_ == GUI_MODE_DIALOG) {
    const size_t i =
        static_cast<size_t>(std::clamp<int32_t>(guiSelect_, 0, static_cast<int32_t>(inputButtonsResult_.size()) - 1));
    Close(inputButtonsResult_.empty() ? 0 : inputButtonsResult_[i]);
  } else if (guiMode_ == GUI_MODE_INPUT) {
    EndGUI_InputCancel();
  }
}

bool GuiOverlay::BackKey() {
  // With the form editor, GetKeyID gives backspace no KEYID_B_BACK bit, so the other back key is
  // asked for.
  return Canvas::GetInstance()->CheckKeyPulse(Config::USE_FORMEDITOR ? Canvas::KEY_BACK : Canvas::KEY_B_BACK);
}

// Handles this frame's keys and returns true only when one of them closed the overlay. At most one
// key acts per call, in the order of the tests.
bool GuiOverlay::UpdateGUI() {
  const std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (guiMode_ == GUI_MODE_DIALOG) {
    const int32_t count = static_cast<int32_t>(inputButtonsResult_.size());
    if (canvas->CheckKeyPulse(Canvas::KEY_RIGHT)) {
      // The selection stops at both ends and does not wrap round.
      if (guiSelect_ + 1 < count) ++guiSelect_;
      guiResetFocus_ = true;
    } else if (canvas->CheckKeyPulse(Canvas::KEY_LEFT)) {
      if (guiSelect_ > 0) --guiSelect_;
      guiResetFocus_ = true;
    } else if (canvas->CheckKeyPulse(Canvas::KEY_SELECT) || BackKey()) {
      CancelGUI_Dialog();
      return true;
    }
    return false;
  }
  // While an IME composition is open, arrows and select belong to it and must not move the focus
  // or close the input.
  if (guiMode_ != GUI_MODE_INPUT || ImeComposition.load()) return false;
  if (canvas->CheckKeyPulse(Canvas::KEY_UP)) {
    guiSelect_ = 0;
    guiResetFocus_ = true;
  } else if (canvas->CheckKeyPulse(Canvas::KEY_DOWN)) {
    guiSelect_ = 1;
    guiResetFocus_ = true;
  } else if (canvas->CheckKeyPulse(Canvas::KEY_RIGHT)) {
    // In an input, selection 0 is the text field, 1 is cancel and 2 is OK. Left and right move
    // between the buttons only, so in the field they change nothing here.
    if (guiSelect_ != 0) guiSelect_ = 2, guiResetFocus_ = true;
  } else if (canvas->CheckKeyPulse(Canvas::KEY_LEFT)) {
    if (guiSelect_ != 0) guiSelect_ = 1, guiResetFocus_ = true;
  } else if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // Select confirms from the text field as well as from the OK button.
    if (guiSelect_ == 1) {
      EndGUI_InputCancel();
    } else {
      EndGUI_InputOK();
    }
    return true;
  } else if (BackKey()) {
    EndGUI_InputCancel();
    return true;
  }
  return false;
}

void GuiOverlay::InitGUI(float scale) {
  const bool changed = scale != inputScale_;
  if (changed) inputScale_ = scale;
  // Sizes are worked out again only for a new scale or a newly opened overlay: at scale 3, base
  // sizes 20 and 15 become 60 and 45.
  if (changed || guiResetFontSize_) {
    guiResetFontSize_ = false;
    buttonFont_ = static_cast<int32_t>(inputScale_ * static_cast<float>(guiFontSizeButton_));
    labelFont_ = static_cast<int32_t>(inputScale_ * static_cast<float>(guiFontSizeLabel_));
  }
}

// Not a plain query: while an overlay is open, the call also handles its keys and may close it.
bool GuiOverlay::IsEndGUI() { return guiMode_ == GUI_MODE_NONE || UpdateGUI(); }

void GuiOverlay::DrawGUI() {
  if (guiMode_ == GUI_MODE_NONE) return;
  const std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  GuiOverlayView view;
  view.appWidth = canvas->GetWidth();
  view.appHeight = canvas->GetHeight();
  const int32_t scale = Scale(view.appWidth, view.appHeight);
  const std::shared_ptr<HostServices> host = Service<HostServices>::Get();
  view.screenWidth = host->ScreenWidth();
  view.screenHeight = host->ScreenHeight();
  // The font sizes must be settled before the view copies labelFont_ and buttonFont_ below. A
  // running application gets the call in place of this class.
  if (IApplication* app = IApplication::GetCurrentApp()) {
    app->InitGUI(static_cast<float>(scale));
  } else {
    InitGUI(static_cast<float>(scale));
  }
  view.mode = guiMode_;
  view.scale = scale;
  view.title = inputTitle_;
  view.text = inputText_;
  view.positive = inputPositive_;
  view.negative = inputNegative_;
  view.buttons = inputButtonsText_;
  view.select = guiSelect_;
  view.resetFocus = guiResetFocus_;
  view.labelFontSize = labelFont_;
  view.buttonFontSize = buttonFont_;
  view.inputFontSize = 20 * scale;
  view.messageFontSize = 12 * scale;
  // Cleared once the view holds the request, so the focus is reset in a single frame only.
  guiResetFocus_ = false;
  const GuiOverlayAction action = Gui()->Draw(view);
  if (guiMode_ == GUI_MODE_INPUT) {
    // The text is stored before a press is looked at, so typing that arrives together with OK is
    // kept.
    if (action.textChanged) inputText_ = action.text;
    if (action.pressed == 1) EndGUI_InputCancel();
    if (action.pressed == 2) EndGUI_InputOK();
  } else if (action.pressed >= 0 && action.pressed < static_cast<int32_t>(inputButtonsResult_.size())) {
    guiSelect_ = action.pressed;
    EndGUI_DialogButton(inputButtonsResult_[static_cast<size_t>(action.pressed)]);
  }
}

void GuiOverlay::Reset() {
  // Must come before the assignment, which forgets that an input was open.
  if (guiMode_ == GUI_MODE_INPUT) Gui()->SetTextInput(false);
  *this = GuiOverlay();
}

}  // namespace ardel::stage::ui
