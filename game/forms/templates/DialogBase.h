// A small modal message screen on the screen base: a message in a box, an
// OK button or a yes/no pair chosen by touch, LEFT/RIGHT and SELECT, and
// the answer left in ResultId for the opener. DialogEx only derives from it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/KeyFocus.h"

namespace ardel::RuDoviRediro {

class DialogBase : public game::SubFormEx {
 public:
  enum class RESULT_ID : int32_t { NONE = -1, YES = 0, NO = 1, MAX = 2 };
  enum class DIALOG_TYPE : int32_t { OK = 0, YES_NO = 1, MAX = 2 };
  static constexpr int32_t BUTTON_W = 80, BUTTON_H = 26;
  // Form-editor pictures of the message box and the buttons.
  static constexpr int32_t IMG_TEMPLATE_DIALOG_BG = 29, IMG_TEMPLATE_DIALOG_BUTTON = 30,
                           IMG_TEMPLATE_DIALOG_BUTTON_SELECT = 31;

  DialogBase(const String& message, DIALOG_TYPE dialogType, std::vector<String> buttonTexts);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using game::SubFormEx::Draw;
  bool OnTouch(KeyID keyId) override;
  using game::SubFormEx::OnTouch;
  virtual void OnDrawButton(Graphics& g, int32_t buttonId, int32_t x, int32_t y) {
    (void)g, (void)buttonId, (void)x, (void)y;
  }

  RESULT_ID ResultId() const { return resultId_; }
  KeyID SelectingKeyId() const { return selectingKeyId_; }
  DIALOG_TYPE DialogType() const { return dialogType_; }
  // The captions the buttons show, left to right.
  std::vector<String> ButtonCaptions() const;
  // The left x of each button in the window.
  std::vector<int32_t> ButtonXs() const;
  KeyID MouseOverKeyId() const { return mouseOverKeyId_; }
  const EffectSelectKeyFocus& SelectFrame() const { return effectSelect_; }
  const RuDoviRediro::Finger& SelectFinger() const { return finger_; }

 protected:
  int32_t windowW_ = 200, windowH_ = 160;

 private:
  // One button of the window drawn at the origin; `isHitMouse` is set while
  // the mouse is over it.
  void DrawButton(Graphics& g, const String& text, int32_t buttonX, KeyID keyId, bool& isHitMouse);

  String message_;
  std::vector<String> buttonTexts_;
  RESULT_ID resultId_ = RESULT_ID::NONE;
  DIALOG_TYPE dialogType_;
  KeyID selectingKeyId_ = KeyID::_0;
  KeyID mouseOverKeyId_ = KeyID::MAX;
  // The frame around the selected button and the finger beside it.
  EffectSelectKeyFocus effectSelect_{KeyFocus::IMG_EFFECT_KEY_SELECT, true, EffectSelect::DEFAULT_MAX_SIZE};
  RuDoviRediro::Finger finger_;
};

class DialogEx : public DialogBase {
 public:
  DialogEx(const String& message, DIALOG_TYPE dialogType, std::vector<String> buttonTexts)
      : DialogBase(message, dialogType, std::move(buttonTexts)) {}
};

}  // namespace ardel::RuDoviRediro
