// Pictures of pad buttons beside what they trigger: the button-to-key map,
// whether pictures show at all (the last input came from a pad), a picture
// at a scale, a fading picture queued on the canvas, and show-once hints
// that a screen shows until the player moves on, remembered across runs in
// the preference store under "@ONCE_BUTTONS2".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/services/FormStackServices.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Graphics;

class Joystick {
 public:
  Joystick() = delete;

  enum class Buttons : int32_t { None = -1, A = 0, B = 1, X = 2, Y = 3, L = 6, R = 7, ZL = 8, ZR = 9 };

  static constexpr const char16_t* ONCEBUTTON_PREF_KEY = u"@ONCE_BUTTONS2";

  // One show-once hint: identified by its key and button.
  class OnceButton {
   public:
    Buttons button_ = Buttons::None;
    String key_ = String::Empty();
    bool visible_ = true;
    std::weak_ptr<FormServices> form_;
    int32_t lastDrawFrame_ = 0;

    // "button,key,1" (visible) or "...,0".
    String Pack() const;
    // The hint of a stored line; none for a damaged line.
    static std::optional<OnceButton> Unpack(const String& line);
  };

  // Forms treat an unassigned pad key as cancelled for a while after its
  // picture was drawn.
  static inline bool AutoDisplayAssign = false;

  // The key value of a button (0 for None).
  static int32_t KeyCode(Buttons button);

  static bool IsShown();
  static void ShowButton(Graphics& g, Buttons button, float x, float y, int32_t scaleRatio);
  static void ShowFadeButton(Graphics& g, Buttons button, float x, float y, int32_t registerID, int32_t scaleRatio);
  static void ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int32_t scaleRatio);
  static void ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int32_t scaleRatio) {
    ShowOnceButton(g, Buttons::ZL, x - 12, y, key, scaleRatio);
    ShowOnceButton(g, Buttons::ZR, x + width + 12, y, key, scaleRatio);
  }

  // The list, read from the store on first use.
  static std::vector<OnceButton>& GetOnceButtons();
  static void SaveOnceButtons();
  // Retires hints whose form has gone or moved on (before each draw).
  static void UpdateOnceButtons();
  static void ResetOnceButtons();
  // Forgets the loaded list (the next use reads the store again).
  static void UnloadOnceButtons() { onceButtons_.reset(); }

  static bool CheckKeyPulse(Buttons button);
  static bool CheckKeyState(Buttons button);
  static bool CheckKeyRepeat(Buttons button);

 private:
  static inline std::optional<std::vector<OnceButton>> onceButtons_;
};

}  // namespace ardel::stage::ui
