// The town screen's camera and cursor: the zoom about the view's centre with
// the pinch's dead zone, the camera and cursor held in the map's range, the
// cell under the cursor (also behind raised land and tall buildings), drags,
// flicks and glides.
#include <algorithm>
#include <cmath>

#include "framework/base/math/ArdelMath.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// The order of max and min decides what an empty range gives: with lo 0 and hi -20 the value 50
// becomes 0. A view larger than the map thus sticks to the map's low edge.
int32_t ClampLowWins(int32_t v, int32_t lo, int32_t hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// With the quality setting at zero the zoom may go down to SCALE_MIN. Otherwise it stops at 60, or
// at scaleMin_ if that is higher.
int32_t GameForm::GetScaleMinSetting() const {
  return AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_QUALITY) != 0 ? std::max(scaleMin_, 60) : SCALE_MIN;
}

void GameForm::SetScale(int32_t scale, bool save) {
  scale = std::max(GetScaleMin(), std::min(scale, scaleMax_));
  if (scale == scale_) return;
  // The visible size must be read before scale_ changes. The camera then moves by half the
  // difference: if the width shrinks from 800 to 400, camX_ grows by 200 and the point in the
  // middle stays where it was.
  const int32_t oldW = GetGameWidth(), oldH = GetGameHeight();
  scale_ = scale;
  if (save) {
    AppData::GetInstance().SetSaveI(AppData::SAVEI_SCALE, scale_);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_PINCH_SCALE_VALUE, pinchScaleValue_);
  }
  SetCameraPosition(camX_ - (GetGameWidth() - oldW) / 2, camY_ - (GetGameHeight() - oldH) / 2);
}

// Moves the camera within the map's range and puts the stored cursor at the middle of the view.
// SetCursor works the other way round: there the cursor leads and the camera follows.
void GameForm::SetCameraPosition(int32_t x, int32_t y) {
  AppData& app = AppData::GetInstance();
  if (map_ != nullptr) {
    camX_ = ClampLowWins(x, map_->viewX_, map_->viewX_ + map_->viewW_ - GetGameWidth());
    // Vertically the upper bound wins on an empty range.
    camY_ = std::min(std::max(y, map_->viewY_), map_->viewY_ + map_->viewH_ - GetGameHeight());
  } else {
    camX_ = x, camY_ = y;
  }
  // Taken from the camera after it was held in range, not from the x and y passed in, so the
  // cursor matches what is really shown.
  app.SetSaveI(AppData::SAVEI_CURSOR_X, camX_ + GetGameWidth() / 2);
  app.SetSaveI(AppData::SAVEI_CURSOR_Y, camY_ + GetGameHeight() / 2);
}

// The cursor and the camera are held in range separately. Near the map's edge the camera stops
// while the cursor goes on, so the cursor can leave the middle of the view; ResetCursor brings it
// back.
void GameForm::SetCursor(int32_t x, int32_t y) {
  AppData& app = AppData::GetInstance();
  if (map_ == nullptr) {
    app.SetSaveI(AppData::SAVEI_CURSOR_X, x);
    app.SetSaveI(AppData::SAVEI_CURSOR_Y, y);
    return;
  }
  const Map& m = *map_;
  // The cursor stops 6 short of the far edges, so it does not come to lie on the range's end
  // itself.
  const int32_t cx = ClampLowWins(x, m.viewX_, m.viewX_ + m.viewW_ - 6);
  const int32_t cy = ClampLowWins(y, m.viewY_, m.viewY_ + m.viewH_ - 6);
  app.SetSaveI(AppData::SAVEI_CURSOR_X, cx);
  app.SetSaveI(AppData::SAVEI_CURSOR_Y, cy);
  camX_ = ClampLowWins(cx - GetGameWidth() / 2, m.viewX_, m.viewX_ + m.viewW_ - GetGameWidth());
  camY_ = ClampLowWins(cy - GetGameHeight() / 2, m.viewY_, m.viewY_ + m.viewH_ - GetGameHeight());
}

void GameForm::ResetCursor() {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_CURSOR_X, camX_ + GetGameWidth() / 2);
  app.SetSaveI(AppData::SAVEI_CURSOR_Y, camY_ + GetGameHeight() / 2);
}

// Chooses the first view by rank: the cell asked for, then the camera as it stands if SAVEI_INIT
// is set, then the map's own start cell. A -1 in either coordinate means that no cell was asked
// for.
void GameForm::InitCameraPosition_Main(int32_t xi, int32_t yi) {
  if (map_ == nullptr) return;
  AppData& app = AppData::GetInstance();
  if (xi != -1 && yi != -1 && map_->CheckLot(xi, yi)) {
    const MapChip& c = map_->GetChip(xi, yi);
    SetCameraPosition(c.GetCenterX() - GetGameWidth() / 2, c.GetCenterY() + c.GetDrawZ() - GetGameHeight() / 2);
    return;
  }
  // The camera has its place already, so only the cursor is drawn to its middle.
  if (app.SaveI(AppData::SAVEI_INIT) != 0) {
    ResetCursor();
    return;
  }
  if (map_->mapData_ != nullptr && !map_->mapData_->pos_.IsNull() && map_->mapData_->pos_.Length() >= 2) {
    const int32_t sx = map_->mapData_->pos_[0], sy = map_->mapData_->pos_[1];
    if (map_->CheckLot(sx, sy)) {
      const MapChip& c = map_->GetChip(sx, sy);
      SetCameraPosition(c.GetCenterX() - GetGameWidth() / 2, c.GetCenterY() - GetGameHeight() / 2);
    }
  }
  // Set even when the map names no usable start cell, so the start cell is considered only once.
  app.SetSaveI(AppData::SAVEI_INIT, 1);
}

// Gathers the cells whose drawn shape holds the point, searching from offset (2, 2) back to the
// given cell, since raised land further along can cover it. The list is never empty: without a hit
// it holds the given cell, and InitCursorPos relies on that when it takes the front.
void GameForm::GetCurCel(const POS& pos, int32_t px, int32_t py, std::vector<POS>& out) const {
  using stage::type::PointF;
  out.clear();
  if (map_ == nullptr) {
    out.push_back(pos);
    return;
  }
  const Map& m = *map_;
  // Half a unit less than 24 and 12, so the shapes of neighbouring cells do not meet along their
  // common edge.
  const float w = 24 - 0.5f, h = 12 - 0.5f;
  for (int32_t j = 2; j >= 0; --j) {
    for (int32_t i = 2; i >= 0; --i) {
      const int32_t x = pos.X + i, y = pos.Y + j;
      if (!m.IsArea(x, y)) continue;
      const MapChip& c = m.GetChip(x, y);
      const float cx = static_cast<float>(c.GetCenterX()), cy = static_cast<float>(c.GetCenterY());
      // Each layer adds 12 to the height of the side faces. A cell on layer 2 has a lift of 24, so
      // its raised shape reaches from 11.5 above its centre to 35.5 below it.
      const float lift = static_cast<float>(12 * c.layer_);
      // The first cell found is hit with its raised sides, the others by their top.
      const bool first = out.empty();
      const PointF raised[6] = {PointF(cx, cy - h, 0),        PointF(cx + w, cy, 0),
                                PointF(cx + w, cy + lift, 0), PointF(cx, cy + lift + h, 0),
                                PointF(cx - w, cy + lift, 0), PointF(cx - w, cy, 0)};
      const PointF flat[4] = {PointF(cx, cy - h, 0), PointF(cx + w, cy, 0), PointF(cx, cy + h, 0),
                              PointF(cx - w, cy, 0)};
      const bool hit =
          first ? stage::math::ArdelMath::IsContainPoint(raised, 6, static_cast<float>(px), static_cast<float>(py))
                : stage::math::ArdelMath::IsContainPoint(flat, 4, static_cast<float>(px), static_cast<float>(py));
      if (!hit) continue;
      if (std::none_of(out.begin(), out.end(), [&](const POS& p) { return p.X == x && p.Y == y; }))
        out.push_back(POS{x, y});
    }
  }
  if (out.empty()) out.push_back(pos);
}

// Finds the cell under the cursor. In the main state the first cell found is only the fallback:
// the first one in the list that carries a building is preferred, so a building can be picked
// through what lies around it. Other states keep the map's plain answer.
void GameForm::InitCursorPos() {
  if (map_ == nullptr) return;
  curCelPos_ = map_->GetCurCellLocation();
  if (state_ == STATE_MAIN) {
    const AppData& app = AppData::GetInstance();
    GetCurCel(curCelPos_, app.SaveI(AppData::SAVEI_CURSOR_X), app.SaveI(AppData::SAVEI_CURSOR_Y), curCelPosList_);
    curCelPos_ = curCelPosList_.front();
    for (const POS& p : curCelPosList_) {
      if (map_->CheckLot(p.X, p.Y) && map_->GetChip(p.X, p.Y).basePos_ != nullptr) {
        curCelPos_ = p;
        break;
      }
    }
  }
  // UpdatePanels reads this flag before it fetches the chip at curCelPos_, so it must be renewed
  // whenever the cell is.
  outrange_ = !map_->CheckLot(curCelPos_.X, curCelPos_.Y);
}

// Moves the camera one step of the glide after a flick and returns false once it is at rest. The
// camera moves in whole units and the fraction is carried over: a speed of 10 moves it 10, then 8
// with 0.33 kept, then 7, as 6.94 + 0.33 gives 7.27.
bool GameForm::CarryFlick() {
  if (touchCameraSpeedX_ == 0 && touchCameraSpeedZ_ == 0) return false;
  const float length = std::sqrt(touchCameraSpeedX_ * touchCameraSpeedX_ + touchCameraSpeedZ_ * touchCameraSpeedZ_);
  touchCameraDecimalX_ += touchCameraSpeedX_;
  touchCameraDecimalZ_ += touchCameraSpeedZ_;
  // Above a length of 3 the speed loses a sixth at each step. At 3 or below, dividing by 100
  // brings both parts under the 0.5 limit, so that step is the glide's last.
  const float divisor = length > 3 ? 1.2f : 100.0f;
  touchCameraSpeedX_ /= divisor;
  touchCameraSpeedZ_ /= divisor;
  if (std::fabs(touchCameraSpeedX_) < 0.5f) touchCameraSpeedX_ = 0;
  if (std::fabs(touchCameraSpeedZ_) < 0.5f) touchCameraSpeedZ_ = 0;
  const int32_t dx = static_cast<int32_t>(touchCameraDecimalX_), dy = static_cast<int32_t>(touchCameraDecimalZ_);
  touchCameraDecimalX_ -= static_cast<float>(dx);
  touchCameraDecimalZ_ -= static_cast<float>(dy);
  SetCameraPosition(camX_ + dx, camY_ + dy);
  return true;
}

// A press stops a running glide and opens the drag; TypeDrag does nothing until this has been
// called.
void GameForm::TypeDown() {
  touchCameraPoint_.clear();
  touchCameraSpeedX_ = touchCameraSpeedZ_ = 0;
  touchDragCamera_ = true;
}

void GameForm::TypeDrag(int32_t dx, int32_t dy, bool moveCursor) {
  if (!touchDragCamera_) return;
  AppData& app = AppData::GetInstance();
  // Dragging starts from the middle of the view: a cursor waiting for its correction is put back
  // there once, before the first movement is added.
  if (touchCursorRevision_) {
    ResetCursor();
    touchCursorRevision_ = false;
  }
  cursorHideWait_ = 0;
  if (moveCursor) {
    // The movement is subtracted, so the town follows the finger while the camera goes the other
    // way.
    SetCursor(app.SaveI(AppData::SAVEI_CURSOR_X) - dx, app.SaveI(AppData::SAVEI_CURSOR_Y) - dy);
  } else {
    SetCameraPosition(camX_ - dx, camY_ - dy);
  }
  // The newest movement stands in front and at most five are kept. TypeUp compares against the
  // front one.
  if (touchCameraPoint_.size() >= 5) touchCameraPoint_.pop_back();
  touchCameraPoint_.insert(touchCameraPoint_.begin(), {dx, dy});
  isCameraDragging_ = true;
}

// Records that the finger rests. The first call after a drag only takes down the flag; later ones
// put a zero movement in front and drop the oldest, so the list keeps its length and its front no
// longer shows the old motion.
void GameForm::TypeOn() {
  if (isCameraDragging_) {
    isCameraDragging_ = false;
    return;
  }
  if (touchCameraPoint_.empty()) return;
  touchCameraPoint_.pop_back();
  touchCameraPoint_.insert(touchCameraPoint_.begin(), {0, 0});
}

void GameForm::TypeClick(int32_t x, int32_t y) {
  AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_X, x);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_Y, y);
}

// Ends the touch and returns true if it held no drag, which is to say it was a tap. A glide starts
// if the release differs from the newest movement by more than 3 on either axis: 12 against 4
// gives a speed of 8, while 6 against 4 gives none.
bool GameForm::TypeUp(int32_t dx, int32_t dy) {
  const bool dragged = !touchCameraPoint_.empty();
  if (dragged && touchDragCamera_) {
    const auto& f = touchCameraPoint_.front();
    const int32_t ex = dx - f[0], ey = dy - f[1];
    if (std::abs(ex) > 3 || std::abs(ey) > 3) {
      touchCameraSpeedX_ = static_cast<float>(ex), touchCameraSpeedZ_ = static_cast<float>(ey);
    } else {
      touchCameraSpeedX_ = touchCameraSpeedZ_ = 0;
    }
    touchCameraDecimalX_ = touchCameraDecimalZ_ = 0;
  }
  touchDragCamera_ = false;
  isPinch_ = false;
  return !dragged;
}

// Pinch values from 100 to 100 + PINCH_SACLE_PADDING all give a zoom of 100, which makes the zoom
// rest there. Above that the padding is taken off again.
int32_t GameForm::PinchZoom(int32_t value) { return value <= 100 ? value : std::max(100, value - PINCH_SACLE_PADDING); }

// The way back from a zoom to a pinch value. For 100, which several values share, it gives the
// lowest.
int32_t GameForm::PinchValueOf(int32_t zoom) { return zoom <= 100 ? zoom : zoom + PINCH_SACLE_PADDING; }

void GameForm::TypePinch(int32_t step, int64_t nowMs, bool wheel) {
  const bool fresh = wheel || nowMs - lastPinchTime_ > 150;
  // A new pinch or a wheel step that begins inside the dead zone jumps to the end it is heading
  // for, so it acts at once. From a zoom of 100, a step of 5 gives 105 and a step of -5 gives 95.
  // A pinch that goes on without a pause of over 150 ms has to cross the zone.
  if (fresh && pinchScaleValue_ >= 100 && pinchScaleValue_ <= 100 + PINCH_SACLE_PADDING) {
    if (step < 0) pinchScaleValue_ = 100;
    if (step > 0) pinchScaleValue_ = 100 + PINCH_SACLE_PADDING;
  }
  lastPinchTime_ = nowMs;
  // The upper limit includes the padding; without it scaleMax_ could not be reached, as PinchZoom
  // takes the padding off.
  pinchScaleValue_ = std::max(GetScaleMin(), std::min(pinchScaleValue_ + step, scaleMax_ + PINCH_SACLE_PADDING));
  SetScale(PinchZoom(pinchScaleValue_), true);
  // The drag is closed, so a finger left on the screen after the pinch does not pull the camera
  // until the next TypeDown.
  touchDragCamera_ = false;
  isPinch_ = true;
  pinchScaleFrame_ = 0;
}

// Gives the square of the distance, so limits compared with it must be squared too.
float GameForm::GetFocusDistance(int32_t x, int32_t y) const {
  const AppData& app = AppData::GetInstance();
  const float dx = static_cast<float>(x - app.SaveI(AppData::SAVEI_CURSOR_X));
  const float dy = static_cast<float>(y - app.SaveI(AppData::SAVEI_CURSOR_Y));
  return dx * dx + dy * dy;
}

// Targets less than 200 away, as 40000 is 200 squared, get the plain speed. Farther ones gain one
// for each 10000 of squared distance: 300 away gives 90000, so 9 more. The total is held at 100.
void GameForm::InitFocusSpeed(int32_t x, int32_t y) {
  const float d2 = GetFocusDistance(x, y);
  focusSpeed_ = d2 < 40000 ? FOCUS_SPEED_DEF : FOCUS_SPEED_DEF + static_cast<int32_t>(d2 / 10000);
  focusSpeed_ = std::min(focusSpeed_, 100);
}

// Moves the cursor one step towards the target and returns true when it has arrived. With the
// target 30 across and 40 down and a speed of 10, the distance is 50 and the step is 6 and 8. The
// step is never longer than the distance left, so it does not overshoot.
bool GameForm::Focus(int32_t x, int32_t y, int32_t speed) {
  const AppData& app = AppData::GetInstance();
  const int32_t cx = app.SaveI(AppData::SAVEI_CURSOR_X), cy = app.SaveI(AppData::SAVEI_CURSOR_Y);
  const float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
  const float d2 = dx * dx + dy * dy;
  if (d2 < 1) return true;
  const float d = std::sqrt(d2);
  const float step = std::min(static_cast<float>(speed), d);
  SetCursor(cx + static_cast<int32_t>(std::nearbyint(step * dx / d)),
            cy + static_cast<int32_t>(std::nearbyint(step * dy / d)));
  // SetCursor may hold the cursor at the map's edge. If it has not moved, the glide counts as
  // finished; otherwise a target outside the range would keep it going without end.
  return app.SaveI(AppData::SAVEI_CURSOR_X) == cx && app.SaveI(AppData::SAVEI_CURSOR_Y) == cy;
}

// The speed is reckoned once from the distance at the start. While isFocus_ is set, DrawMain
// offers no camera touch area.
void GameForm::InitFocusPos(int32_t x, int32_t y) {
  focusPos_ = std::make_shared<POS>(x, y);
  InitFocusSpeed(x, y);
  isFocus_ = true;
}

void GameForm::InitFocusChip(int32_t xi, int32_t yi) {
  // A cell off the lot changes nothing, so a glide already under way keeps its target.
  if (map_ == nullptr || !map_->CheckLot(xi, yi)) return;
  const MapChip& c = map_->GetChip(xi, yi);
  InitFocusPos(c.GetCenterX(), c.GetCenterY());
}

}  // namespace ardel::game
