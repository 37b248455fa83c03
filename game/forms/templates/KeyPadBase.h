// An on-screen direction pad with select and back buttons, drawn beside
// the game area in landscape (right or left) or below it in portrait, whose
// buttons act as pad keys with auto-repeat: a held button gives its key on
// the 10th frame and then every 2nd. Nothing is drawn (and no touch area
// registered) when the side space is too small. Frame-loop thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class KeyPadBase {
 public:
  enum class BUTTON_ID : int32_t { NONE = -1, LEFT = 0, DOWN = 1, RIGHT = 2, UP = 3, SELECT = 4, BACK = 5, MAX = 6 };
  enum class SCREEN_ID : int32_t { NONE = -1, YOKO_RIGHT = 0, YOKO_LEFT = 1, TATE = 2, MAX = 3 };
  static constexpr int32_t WAIT_FRAME_PAGE_BUTTON_FIRST = 10;
  static constexpr int32_t WAIT_FRAME_PAGE_BUTTON = 2;
  // The form-editor sprite of the buttons.
  static constexpr int32_t SEB_TEMPLATE_KEYPAD = 8;

  KeyPadBase() = default;
  virtual ~KeyPadBase() = default;

  // The repeated key of the held button, or MAX.
  virtual Key::ID Update();
  virtual void Draw(stage::ui::Graphics& g, int32_t leftX, int32_t topY);

  Key::ID PressKeyId() const { return touchedKeyId_; }
  Key::STATE KeyState() const { return keyState_; }
  void SetKeyState(Key::STATE s) { keyState_ = s; }
  int32_t MinScreenWidth() const { return minScreenWidth_; }
  void SetMinScreenWidth(int32_t v) { minScreenWidth_ = v; }
  int32_t MinScreenHeight() const { return minScreenHeight_; }
  void SetMinScreenHeight(int32_t v) { minScreenHeight_ = v; }
  bool IsRightForYokoScreen() const { return isRightForYokoScreen_; }
  void SetIsRightForYokoScreen(bool v) { isRightForYokoScreen_ = v; }
  Pos PlusPosYoko() const { return plusPosYoko_; }
  void SetPlusPosYoko(Pos p) { plusPosYoko_ = p; }
  Pos PlusPosTate() const { return plusPosTate_; }
  void SetPlusPosTate(Pos p) { plusPosTate_ = p; }
  int32_t ButtonBetweenX() const { return buttonBetweenX_; }
  int32_t ButtonBetweenY() const { return buttonBetweenY_; }

  static const std::map<BUTTON_ID, Key::ID>& KeyId();
  static const std::map<SCREEN_ID, std::map<BUTTON_ID, int32_t>>& SebFrameId();
  static const std::map<SCREEN_ID, std::vector<std::vector<BUTTON_ID>>>& ButtonIds();

  // The screen layout the game size asks for, NONE when no pad fits.
  SCREEN_ID ScreenIdFor(int32_t gameWidth, int32_t gameHeight) const;

 protected:
  void SetButtonBetweenX(int32_t v) { buttonBetweenX_ = v; }
  void SetButtonBetweenY(int32_t v) { buttonBetweenY_ = v; }
  // Whether the game surface reports a finger on the button of that key.
  virtual bool IsTouched(Key::ID key) const;
  // The buttons' sprite (the form-editor pack's).
  virtual std::shared_ptr<stage::ui::Seb> ButtonSeb() const;

 private:
  int32_t touchCounter_ = 0;
  Key::ID touchedKeyId_ = Key::ID::MAX;
  Key::STATE keyState_ = Key::STATE::KEYENTER;
  int32_t buttonBetweenX_ = 0, buttonBetweenY_ = 0;
  int32_t minScreenWidth_ = 150;
  int32_t minScreenHeight_ = 40;
  bool isRightForYokoScreen_ = true;
  Pos plusPosYoko_, plusPosTate_;
};

}  // namespace ardel::RuDoviRediro
