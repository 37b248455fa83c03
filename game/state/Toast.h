// Toasts: short lines of text that float up over the screen for two seconds
// and fade out in the last half second. A toast added for a screen dies as
// soon as that screen is no longer on top; adding a text that is showing
// restarts it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::form {
class FormBase;
}
namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::game {

class Toast {
 public:
  Toast() = delete;

  static constexpr int32_t FONT_SIZE = 10;
  static constexpr int32_t COLOR_WHITE = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t COLOR_RED = static_cast<int32_t>(0xFFFF1E1Eu);
  static constexpr int32_t COLOR_BLUE = static_cast<int32_t>(0xFF1E1EFFu);
  static constexpr int32_t COLOR_AQUA = static_cast<int32_t>(0xFF1EFFFFu);
  // How long a toast lives and when it starts to fade, in ms.
  static constexpr int64_t LIFE_MS = 2000;
  static constexpr int64_t FADE_MS = 1500;

  struct ToasMsg {
    const stage::form::FormBase* Form = nullptr;
    String Message;
    int64_t Time = 0;
    int32_t Color = COLOR_WHITE;
    int32_t X = 0;
    int32_t Y = 0;
  };

  // The text of toast record id.
  static void Add(int32_t id, const stage::form::FormBase* form);
  // Removes the live toasts of an equal text, then adds it in white.
  static void Add(const String& message, const stage::form::FormBase* form);
  // At the centre of the game surface.
  static void Add(const String& message, int32_t color, const stage::form::FormBase* form);
  static void Add(const String& message, int32_t color, int32_t x, int32_t y, const stage::form::FormBase* form);
  static bool isViewing(const String& message);
  // Draws the live toasts and drops the expired ones and those whose screen
  // is covered or gone.
  static void Draw(stage::ui::Graphics& g);
  static void Clear();

  static const std::vector<ToasMsg>& Messages() { return messages_; }

 private:
  static inline std::vector<ToasMsg> messages_;
};

}  // namespace ardel::game
