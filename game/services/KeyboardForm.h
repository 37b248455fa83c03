// The native text entry: the game's input panels (the framework's name-entry
// panel with shorter constructors) and a form that asks for one text through
// the panel and keeps the answer for its opener.
//
// The form shows the panel and waits for it in its update: the host holds
// the frame in turns of its own, showing the panel over the game's last
// frame, until the player closes it; the form then closes.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/panel/MainPanel.h"
#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class InputPanel : public afw::panel::MainPanel {
 public:
  InputPanel() = default;
  InputPanel(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
             const String& itemName)
      : afw::panel::MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
};

namespace panel {

class MainPanel : public afw::panel::MainPanel {
 public:
  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText)
      : afw::panel::MainPanel(label, defaultText, 14, 2, String()) {}
  MainPanel(const String& label, const String& defaultText, int32_t maxLength)
      : afw::panel::MainPanel(label, defaultText, maxLength, 2, String()) {}
};

}  // namespace panel

class KeyboardForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_KEYBOARD = 910;

  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}
  static std::shared_ptr<KeyboardForm> MakeKeyboardForm(int32_t inputID, const String& title, const String& text,
                                                        int32_t maxLength);

  bool Init() override;
  bool Update() override;
  String ToString() override { return u"KeyboardForm"; }

  // The panel ended: a text (none when cancelled).
  void OnPanelFinished(const String& text);

  int32_t inputID_ = -1;
  String title_, text_;
  int32_t maxLength_ = 0;
  String resultText_;
  bool isChange_ = false;
  int32_t frame_ = 0;

 private:
  std::shared_ptr<panel::MainPanel> panel_;
};

}  // namespace ardel::game
