// The pointing finger of the templates: the form-editor finger picture beside
// a point, bobbing 4 pixels over a 16-frame cycle. It points right with its
// tip left of the point, or, mirrored, left from the right of the point when
// asked to or when it would not fit on the left. The key focus draws its
// finger beside a rectangle through the same placement.
#pragma once

#include <cstdint>
#include <memory>

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class Finger {
 public:
  enum class FINGER_POS : int32_t { AUTO = 0, LEFT = 1, RIGHT = 2 };
  static constexpr int32_t FRAME_NUM = 16;
  // The finger picture of the form-editor pack.
  static constexpr int32_t IMG_FINGER = 5;

  // The bob advances; the cycle restarts after frame 15.
  void Update() { animCounter_ = animCounter_ >= FRAME_NUM - 1 ? 0 : animCounter_ + 1; }
  // Draws the finger at (X, Y), its vertical centre on Y; nothing while hidden
  // or before the pack is loaded.
  void Draw(stage::ui::Graphics& g);
  int32_t AnimCounter() const { return animCounter_; }

  struct Placement {
    int32_t x = 0, y = 0;
    bool mirrored = false;
  };
  // Draws `image` with its top at `y`, pointing at `leftX` from the left or,
  // mirrored, at `rightX` from the right (RIGHT, or AUTO when the left side
  // has no room); `bob` pulls it towards the point. The flip is reset.
  static Placement DrawPointing(stage::ui::Graphics& g, const std::shared_ptr<stage::ui::Image>& image, FINGER_POS side,
                                int32_t leftX, int32_t rightX, int32_t y, int32_t bob);

  int32_t X = 0, Y = 0;
  FINGER_POS FingerPos = FINGER_POS::LEFT;
  bool IsVisible = false;

 private:
  int32_t animCounter_ = 0;
};

}  // namespace ardel::RuDoviRediro
