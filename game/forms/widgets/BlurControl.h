// The blur of the town view behind a sub-screen. The town screen hands it
// its off-screen layer; the control then attaches a cone-tap blur effect to
// that layer's camera and runs a small cycle each frame a blurring screen
// is shown: idle (-1), rendering the scene behind for frames 0 to 2, then
// held at 3 (the blurred picture stays), and idle again when finished.
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace ardel::stage::ui {
class BlurEffect;
class Offscreen;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class BlurControl {
 public:
  using BlurEffect = stage::ui::BlurEffect;
  using Offscreen = stage::ui::Offscreen;

  // None while no off-screen layer is set; else the instance, made (and
  // attached to the layer's camera) on first use.
  static std::shared_ptr<BlurControl> GetInstance();
  // A new instance on the current layer (none without one).
  static std::shared_ptr<BlurControl> ResetInstance();
  // The layer whose camera carries the blur; none drops the instance.
  static void SetOffscreen(std::shared_ptr<Offscreen> offscreen);
  static const std::shared_ptr<Offscreen>& GetOffscreen() { return offscreen_; }

  // A control over the given effect, which it leaves disabled (the instance
  // makes its own effect on the layer's camera).
  explicit BlurControl(std::shared_ptr<BlurEffect> blur);

  int32_t BlurFrame() const { return blurFrame_; }
  // One frame of a blurring screen: the first call after idle leaves the
  // frame at 1, the second at 2, the third and later at 3.
  void UpdateMainBlur();
  // Whether the game width changed since the last call (remembering it).
  bool IsChangedScreenSize();
  // The scene behind must still be rendered (frames 0 to 2).
  bool CheckMainBlurDraw() const { return blurFrame_ >= 0 && blurFrame_ <= 2; }
  void FinishMainBlur();
  // While showing: one more frame rendered with the blur.
  void ForceBlur();
  // The permission; the effect is on exactly when allowed and showing.
  void SetEnableBlur(bool isEnable);

  bool IsShowingBlur() const { return isShowingBlur_; }
  bool IsEnableBlur() const { return isEnableBlur_; }
  bool IsEffectEnabled() const;
  const std::shared_ptr<BlurEffect>& Effect() const { return blur_; }

  bool IsStopBlurOnCounterMax = false;

 private:
  static std::shared_ptr<BlurControl> MakeOnOffscreen();
  void SetEffect(bool enabled);

  int32_t screenWidth_ = 0;
  std::shared_ptr<BlurEffect> blur_;
  int32_t blurFrame_ = -1;
  bool isShowingBlur_ = false;
  bool isEnableBlur_ = true;

  static inline std::shared_ptr<BlurControl> instance_;
  static inline std::shared_ptr<Offscreen> offscreen_;
};

}  // namespace ardel::RuDoviRediro
