// The terminal notice shown when the game cannot go on: a window that asks
// the player to restart the application. No buttons, no soft labels, no
// touch areas, and it never closes.
#pragma once

#include <cstdint>

#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class GameoverForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 24;

  GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }

  int32_t Frame() const noexcept { return frame_; }

 private:
  int32_t frame_ = 0;
};

}  // namespace ardel::stage::form
