// Tap ripples of the layout screens: whenever the pointer goes down a
// ripple starts there and grows from 100 % to 150 % while fading out over
// 15 updates of its owner. A controller ages its ripples only when they were
// drawn since its last update, so a hidden screen's ripples stand still.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class TouchEffect {
 public:
  static constexpr int32_t MAX_FRAME = 15;
  TouchEffect(int32_t touchX, int32_t touchY) : touchX_(touchX), touchY_(touchY) {}
  int32_t TouchX() const { return touchX_; }
  int32_t TouchY() const { return touchY_; }
  int32_t Frame() const { return frame_; }
  // One more frame; true once it reaches MAX_FRAME.
  bool Update() { return ++frame_ >= MAX_FRAME; }
  void Draw(stage::ui::Graphics& g, const std::shared_ptr<stage::ui::Image>& image) const;
  // Alpha and scale at the current frame.
  int32_t Alpha() const;
  float Scale() const;

 private:
  int32_t touchX_, touchY_;
  int32_t frame_ = 0;
};

class TouchEffectControler {
 public:
  void Update();
  void Draw(stage::ui::Graphics& g);
  void ClearAll() { listTouchEffects_.clear(); }
  // A ripple at the pointer, in game-view units.
  void AddTouchEffect();
  const std::vector<TouchEffect>& Effects() const { return listTouchEffects_; }

 private:
  std::vector<TouchEffect> listTouchEffects_;
  bool isDrawed_ = true;
};

}  // namespace ardel::RuDoviRediro
