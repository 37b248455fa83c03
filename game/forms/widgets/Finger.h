// A free-standing pointing finger (menus, save slots and dialogs point at
// their chosen entry with it): it points at (X, Y), the vertical centre of
// its picture, from the left or, mirrored, from the right, and bobs by up to
// 4 pixels over a 16-frame cycle.
#pragma once

#include <cstdint>

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class Finger {
 public:
  // AUTO: from the left when the picture fits there, else from the right.
  enum class FINGER_POS : int32_t { AUTO = 0, LEFT = 1, RIGHT = 2 };
  static constexpr int32_t FRAME_NUM = 16;
  // The finger picture of the form-editor pack.
  static constexpr int32_t IMG_FINGER = 5;

  void Update() { animCounter_ = animCounter_ >= FRAME_NUM - 1 ? 0 : animCounter_ + 1; }
  void Draw(stage::ui::Graphics& g);

  FINGER_POS FingerPos = FINGER_POS::LEFT;
  int32_t X = 0, Y = 0;
  bool IsVisible = false;
  int32_t AnimCounter() const { return animCounter_; }

 private:
  int32_t animCounter_ = 0;
};

}  // namespace ardel::RuDoviRediro
