// A one-line notice that rises into place at the centre of the screen while
// it fades in, stays briefly, and rises further while it fades out (half,
// a quarter and half a second at its frame rate). Its owning screen runs
// and draws it; it is never pushed on the form stack.
#pragma once

#include <cstdint>

#include "game/forms/SubFormEx.h"

namespace ardel::RuDoviRediro {

class MiniMessage : public game::SubFormEx {
 public:
  enum class STATE : int32_t { FADE_IN = 0, STAY = 1, FADE_OUT = 2 };

  MiniMessage(const String& message, int32_t fps) : message_(message), fps_(fps) {}

  bool Update() override;
  void Draw(Graphics& g) override;

  STATE Phase() const { return myState_.Get(); }
  int32_t OffsetY() const { return offsetY_; }
  int32_t Alpha() const { return alpha_; }

 private:
  String message_;
  State<STATE> myState_{STATE::FADE_IN};
  int32_t offsetY_ = 0;
  int32_t alpha_ = 0;
  int32_t fps_;
};

}  // namespace ardel::RuDoviRediro
