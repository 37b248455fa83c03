/*
 * Holds a position and a zoom that touch events, setters and queued moves all change. A drag pans
 * at once and leaves its last step in addX_ and addY_, which Update then uses to coast after the
 * release. Queued moves are added first and started by EndAddState; Update runs them one by one
 * and falls back to STAY when the queue is empty. The position is an offset of the picture, so it
 * shrinks as the target point lies further right or down.
 */
#include "game/forms/templates/FormEditorCamera.h"

#include <algorithm>

#include "framework/base/Arith.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

using stage::surface::TouchEvent;

namespace {
int32_t ViewWidth() { return surface::GameView::GetInstance()->GetGameWidth(); }
int32_t ViewHeight() { return surface::GameView::GetInstance()->GetGameHeight(); }

// Puts v at the lower limit when below it, else at the upper one when above.
float ClampTo(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}
}  // namespace

int32_t FormEditorCamera::CamX() const { return game::ScreenInt(camX_); }
int32_t FormEditorCamera::CamY() const { return game::ScreenInt(camY_); }

// At 100 % X runs from -180 to 180 and Y from -120 to 240; at 200 % X runs from -240 to 90 and Y
// from -180 to 120. The scale is a divisor here and in the visible size, so it must never be 0.
float FormEditorCamera::LimitMinX() const { return -180.0f - 60.0f * (scale_ / 100.0f - 1.0f); }
float FormEditorCamera::LimitMaxX() const { return 18000.0f / scale_; }
float FormEditorCamera::LimitMinY() const { return -120.0f - 60.0f * (scale_ / 100.0f - 1.0f); }
float FormEditorCamera::LimitMaxY() const { return 24000.0f / scale_; }

void FormEditorCamera::UpdateLimitX() { camX_ = ClampTo(camX_, LimitMinX(), LimitMaxX()); }
void FormEditorCamera::UpdateLimitY() { camY_ = ClampTo(camY_, LimitMinY(), LimitMaxY()); }

// Takes the maximum first. The current scale is not fitted to the new range until the next
// SetScale.
void FormEditorCamera::Init(int32_t maxScale, int32_t minScale) {
  maxScale_ = maxScale;
  minScale_ = minScale;
  addX_ = addY_ = 0;
}

void FormEditorCamera::EndAddState() {
  if (!listStateData_.empty()) state_.Set(listStateData_.front().StateId());
}

// For a view 240 wide at 200 %, 120 picture pixels are visible and the offscreen width is 480.
int32_t FormEditorCamera::GetGameWidth() const {
  return game::ScreenInt(static_cast<float>(ViewWidth()) * 100 / scale_);
}
int32_t FormEditorCamera::GetGameHeight() const {
  return game::ScreenInt(static_cast<float>(ViewHeight()) * 100 / scale_);
}
int32_t FormEditorCamera::GetOffscreenWidth() const {
  return game::ScreenInt(scale_ * static_cast<float>(ViewWidth()) / 100);
}
int32_t FormEditorCamera::GetOffscreenHeight() const {
  return game::ScreenInt(scale_ * static_cast<float>(ViewHeight()) / 100);
}

void FormEditorCamera::SetPos(int32_t x, int32_t y) {
  if (!isEnableMove_) return;
  camX_ = static_cast<float>((ViewWidth() - 32) / 2 - x);
  UpdateLimitX();
  // Y is not limited here or in SetY; the next AddY or SetScale does that.
  camY_ = static_cast<float>((ViewHeight() - 32) / 2 - y);
}

void FormEditorCamera::SetX(int32_t x) {
  if (!isEnableMove_) return;
  camX_ = static_cast<float>(x);
  UpdateLimitX();
}

void FormEditorCamera::SetY(int32_t y) {
  if (!isEnableMove_) return;
  camY_ = static_cast<float>(y);
}

void FormEditorCamera::AddX(int32_t addX) {
  if (!isEnableMove_ || addX == 0) return;
  camX_ += static_cast<float>(addX);
  UpdateLimitX();
}

// Unlike AddX this also acts on 0: each resting frame without a drag turns camY_ into a whole
// number and brings it back inside the limits.
void FormEditorCamera::AddY(int32_t addY) {
  if (!isEnableMove_) return;
  camY_ = static_cast<float>(game::ScreenInt(camY_) + addY);
  UpdateLimitY();
}

void FormEditorCamera::SetScale(int32_t scale) {
  if (!isEnableMove_) return;
  scale_ = static_cast<float>(scale < minScale_ ? minScale_ : (scale > maxScale_ ? maxScale_ : scale));
  // The limits depend on the scale, so both axes are fitted again: camX_ 180 at 100 % becomes 90
  // at 200 %.
  UpdateLimitX();
  UpdateLimitY();
}

void FormEditorCamera::AddScale(int32_t addScale) { SetScale(game::ScreenInt(scale_) + addScale); }

void FormEditorCamera::Update() {
  switch (state_.Get()) {
    case STATE::STAY:
      UpdateStay();
      break;
    case STATE::MOVE:
      if (listStateData_.empty()) {
        state_.Set(STATE::STAY);
        break;
      }
      if (UpdateMove(listStateData_.front())) {
        // The finished step goes only after UpdateMove has returned, as that call holds a
        // reference to it.
        listStateData_.erase(listStateData_.begin());
        state_.Set(listStateData_.empty() ? STATE::STAY : listStateData_.front().StateId());
      }
      break;
    case STATE::ZOOM:
    case STATE::WAIT:
      break;
  }
}

void FormEditorCamera::UpdateStay() {
  if (isTouchDragCamera_) {
    // Cleared every frame of a drag, so a finger that rests before lifting leaves nothing to coast
    // with.
    addX_ = addY_ = 0;
  } else {
    // The coast loses a tenth per frame, 10 giving 9, 8.1, 7.29, and is cut to 0 within 0.25 so
    // that it ends.
    addX_ *= 0.9f;
    if (addX_ <= 0.25f && addX_ >= -0.25f) addX_ = 0;
    addY_ *= 0.9f;
    if (addY_ <= 0.25f && addY_ >= -0.25f) addY_ = 0;
    AddX(game::ScreenInt(addX_));
    AddY(game::ScreenInt(addY_));
  }
  const int32_t w = GetGameWidth();
  // The visible width changes with the zoom as well as with the view, and either may put X outside
  // its limits.
  if (w != screenWidth_) {
    screenWidth_ = w;
    UpdateLimitX();
  }
}

bool FormEditorCamera::UpdateMove(const FormEditorCameraStateData& data) {
  if (state_.IsInit(true)) {
    state_.counterMax_ = MOVE_FRAMES;
    oldX_ = camX_;
    oldY_ = camY_;
  }
  // The target is worked out anew each frame, so a view resized during the move still ends
  // centred. The position is written directly, without the limits or the isEnableMove_ check.
  const float endX = static_cast<float>((ViewWidth() - 32) / 2 - data.EndX());
  const float endY = static_cast<float>((ViewHeight() - 32) / 2 - data.EndY());
  camX_ = MyMath::GetPosByCos(MOVE_FRAMES, state_.counter_, oldX_, endX);
  camY_ = MyMath::GetPosByCos(MOVE_FRAMES, state_.counter_, oldY_, endY);
  return state_.Update();
}

std::optional<Vec2Float> FormEditorCamera::OnTouchCamera(const TouchEvent& e) {
  if (!isEnableControl_) return std::nullopt;
  const float ex = static_cast<float>(e.x), ey = static_cast<float>(e.y);
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      isTouchedScreen_ = true;
      isTouchDragCamera_ = false;
      addX_ = addY_ = 0;
      oldTouchCameraX_ = ex;
      oldTouchCameraY_ = ey;
      break;
    case TouchEvent::TYPE_UP:
      touchCameraPoint_.clear();
      // An UP counts as a tap only if no move came since the DOWN and the touch was not lost or
      // turned into a pinch.
      if (isTouchDragCamera_ || !isTouchedScreen_) {
        isTouchDragCamera_ = isTouchedScreen_ = false;
        return std::nullopt;
      }
      // Only the scale is taken out, not the camera position: at 200 % a tap at 100 gives 50.
      return Vec2Float{static_cast<float>(game::ScreenInt(ex * 100 / scale_)),
                       static_cast<float>(game::ScreenInt(ey * 100 / scale_))};
    case TouchEvent::TYPE_MOVE:
    case TouchEvent::TYPE_DRAG:
    case TouchEvent::TYPE_GRID_DRAG: {
      if (surface::ScreenHostServices::Get()->TouchCount() > 1 || !isTouchedScreen_) break;
      // Screen distance becomes picture distance: 30 pixels at 150 % are a step of 20.
      const float dx = (ex - oldTouchCameraX_) * 100 / scale_;
      const float dy = (ey - oldTouchCameraY_) * 100 / scale_;
      oldTouchCameraX_ = ex;
      oldTouchCameraY_ = ey;
      // The first move after a DOWN only marks the drag and records its step; panning begins with
      // the second.
      if (isTouchDragCamera_) {
        AddX(game::ScreenInt(dx));
        AddY(game::ScreenInt(dy));
      }
      if (touchCameraPoint_.size() >= TOUCH_HISTORY) touchCameraPoint_.pop_back();
      touchCameraPoint_.insert(touchCameraPoint_.begin(), {game::ScreenInt(dx), game::ScreenInt(dy)});
      isTouchDragCamera_ = true;
      addX_ = dx;
      addY_ = dy;
      break;
    }
    case TouchEvent::TYPE_LOST:
      isTouchedScreen_ = false;
      break;
    case TouchEvent::TYPE_PINCH:
      UpdatePinch(e.pinch);
      break;
    default:
      break;
  }
  return std::nullopt;
}

void FormEditorCamera::UpdatePinch(int32_t pinch) {
  // The accumulator may run past the scale range by the padding, because the padding is taken off
  // again above 100: by default 240 is needed to reach 200 %.
  const int32_t lo = minScale_ - PINCH_SACLE_PADDING, hi = maxScale_ + PINCH_SACLE_PADDING;
  int32_t v = pinchScaleValue_ + pinch;
  v = v < lo ? lo : (v > hi ? hi : v);
  pinchScaleValue_ = v;
  // Accumulator values from 101 to 140 all ask for 100, which makes the zoom rest there; 180 asks
  // for 140.
  int32_t asked = v;
  if (v > 100)
    asked = std::max(v - PINCH_SACLE_PADDING, 100);
  else if (v <= 9)
    asked = std::min(v + PINCH_SACLE_PADDING, 1);
  // Must be read before SetScale, since the difference between the old and new half sizes is what
  // keeps the middle in place. For a view 240 wide going from 100 % to 200 %, camX_ 0 becomes 120
  // - 240 = -120, which is within the limits.
  const int32_t w0 = GetOffscreenWidth(), h0 = GetOffscreenHeight();
  SetScale(asked);
  const int32_t w1 = GetOffscreenWidth(), h1 = GetOffscreenHeight();
  if (isEnableMove_) {
    camX_ = static_cast<float>(game::ScreenInt(camX_ + static_cast<float>(w0 / 2)) - w1 / 2);
    UpdateLimitX();
    camY_ = static_cast<float>(game::ScreenInt(camY_ + static_cast<float>(h0 / 2)) - h1 / 2);
  }
  // Ends the touch for panning, so the finger left on the screen neither drags nor taps until the
  // next DOWN.
  isTouchedScreen_ = false;
}

// The order of the four values is the stored format, the same for both directions. The saved camY_
// must still be read to reach the scale behind it, although it is then replaced; with BASE_Y 0 it
// becomes 0 at any scale.
void FormEditorCamera::SaveOrLoad(SerialStream stream) {
  RuDoviRediro::SaveOrLoad::Set(stream, camX_);
  RuDoviRediro::SaveOrLoad::Set(stream, camY_);
  RuDoviRediro::SaveOrLoad::Set(stream, scale_);
  RuDoviRediro::SaveOrLoad::Set(stream, pinchScaleValue_);
  if (stream.IsReading()) camY_ = static_cast<float>(BASE_Y) * scale_ / 100;
}

}  // namespace ardel::RuDoviRediro
