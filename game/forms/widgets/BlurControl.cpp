/*
 * Hooks a blur into the camera of the off-screen layer and counts the frames for which it is
 * shown. A layer has to be set before GetInstance returns anything. The shared instance owns the
 * effect while the camera's callback holds it weakly, so dropping the instance ends the blur and
 * leaves the callback running just the earlier effect.
 */
#include "game/forms/widgets/BlurControl.h"

#include <functional>

#include "framework/base/Exceptions.h"
#include "framework/graphics/layer/BlurEffect.h"
#include "framework/graphics/layer/Offscreen.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::RuDoviRediro {

namespace {

constexpr int32_t kHeldFrame = 3;

// The camera effect the layer had before a blur was attached, so that a
// new instance replaces the old blur instead of stacking on it.
struct Attachment {
  std::weak_ptr<stage::ui::Offscreen> layer;
  std::function<void(stage::ui::RenderTexture&)> before;
};
Attachment& LastAttachment() {
  static Attachment attachment;
  return attachment;
}

std::shared_ptr<stage::ui::BlurEffect> MakeEffect() {
  using stage::ui::BlurEffect;
  std::unique_ptr<BlurEffect> effect;
  try {
    effect = BlurEffect::Create();
  } catch (const FileNotFoundException&) {
    // The drawing layer registers its shader lazily; register it and look again.
    BlurEffect::RegistShader();
    // A second failure is not caught here and reaches the caller.
    effect = BlurEffect::Create();
  }
  effect->iterations = 1;
  effect->blurSpread = 1.0f;
  return std::shared_ptr<BlurEffect>(std::move(effect));
}

}  // namespace

std::shared_ptr<BlurControl> BlurControl::GetInstance() {
  if (!offscreen_) return nullptr;
  if (!instance_) instance_ = MakeOnOffscreen();
  return instance_;
}

std::shared_ptr<BlurControl> BlurControl::ResetInstance() {
  instance_.reset();
  return GetInstance();
}

void BlurControl::SetOffscreen(std::shared_ptr<Offscreen> offscreen) {
  // Setting the same layer again keeps the instance and its frame count.
  if (offscreen != offscreen_) instance_.reset();
  offscreen_ = std::move(offscreen);
}

std::shared_ptr<BlurControl> BlurControl::MakeOnOffscreen() {
  auto control = std::make_shared<BlurControl>(MakeEffect());
  stage::ui::LayerCamera& camera = offscreen_->Camera();
  Attachment& last = LastAttachment();
  // The earlier effect is saved only when the layer changes. Saving it on each reset would capture
  // the previous wrapper and lengthen the chain every time.
  if (last.layer.lock() != offscreen_) {
    last.layer = offscreen_;
    last.before = camera.imageEffect;
  }
  camera.imageEffect = [before = last.before,
                        weak = std::weak_ptr<BlurEffect>(control->blur_)](stage::ui::RenderTexture& target) {
    if (before) before(target);
    if (auto blur = weak.lock()) blur->Apply(target);
  };
  return control;
}

BlurControl::BlurControl(std::shared_ptr<BlurEffect> blur) : blur_(std::move(blur)) { SetEffect(false); }

bool BlurControl::IsEffectEnabled() const { return blur_ && blur_->enabled; }

void BlurControl::SetEffect(bool enabled) {
  if (blur_) blur_->enabled = enabled;
}

bool BlurControl::IsChangedScreenSize() {
  const auto view = surface::GameView::PeekInstance();
  // Without a view the width counts as 0, which is also the starting value, so the first call with
  // a real width reports a change.
  const int32_t width = view ? view->GetGameWidth() : 0;
  const bool changed = width != screenWidth_;
  screenWidth_ = width;
  return changed;
}

void BlurControl::UpdateMainBlur() {
  // The width is compared only while the effect is off; a change then restarts the cycle from
  // idle.
  if (!IsEffectEnabled() && IsChangedScreenSize()) {
    SetEffect(true);
    blurFrame_ = -1;
  }
  if (blurFrame_ == -1) {
    blurFrame_ = 0;
    if (isEnableBlur_) SetEffect(true);
    isShowingBlur_ = true;
  }
  if (blurFrame_ >= 0) {
    // The count goes 1, 2, 3 over the first three calls. The fourth finds 3 + 1 > 3 and stays at
    // 3, and only from then on can IsStopBlurOnCounterMax switch the effect off.
    if (blurFrame_ + 1 > kHeldFrame) {
      blurFrame_ = kHeldFrame;
      if (IsStopBlurOnCounterMax) SetEffect(false);
    } else {
      ++blurFrame_;
    }
  }
}

void BlurControl::FinishMainBlur() {
  SetEffect(false);
  isShowingBlur_ = false;
  blurFrame_ = -1;
}

void BlurControl::ForceBlur() {
  if (!isShowingBlur_) return;
  if (isEnableBlur_) SetEffect(true);
  // Frame 2 makes CheckMainBlurDraw true again, and the next UpdateMainBlur returns to the held
  // frame 3.
  blurFrame_ = 2;
}

void BlurControl::SetEnableBlur(bool isEnable) {
  isEnableBlur_ = isEnable;
  SetEffect(isEnable && isShowingBlur_);
}

}  // namespace ardel::RuDoviRediro
