// The list cursor: key steps, the camera's follow-up, drags and flings.
#include "game/data/lib/ext/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/form/surface/TouchOption.h"
#include "game/data/lib/LibDraw.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::ext::ui {

ScrollList::KeyRepeat ScrollList::keyRepeat_;

namespace {
bool Repeat(const ScrollList::KeyRepeat& keys, int32_t key) {
  if (keys) return keys(key);
  auto canvas = stage::ui::Canvas::GetInstance();
  return canvas && canvas->CheckKeyRepeat(key);
}
}  // namespace

ScrollList::ScrollList(std::vector<Object> list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX)
    : list_(std::move(list)) {
  Init(showMax, stepY, div, stepX);
}

ScrollList::ScrollList(const SetList& list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX)
    : list_(list ? list() : std::vector<Object>()) {
  Init(showMax, stepY, div, stepX);
}

ScrollList::ScrollList(const java::util::Vector<>& list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX) {
  if (!list.IsNull()) {
    for (int32_t i = 0; i < list.Size(); ++i) list_.push_back(list.ElementAt(i));
  }
  Init(showMax, stepY, div, stepX);
}

void ScrollList::Init(int32_t showMax, int32_t stepY, int32_t div, int32_t stepX) {
  showMax_ = showMax;
  STEP_Y = stepY;
  div_ = std::max(1, div);
  STEP_X = stepX;
  ResetCamera();
}

void ScrollList::ResetCamera() {
  _slipScrollUpdateValueTmp_ = NONE;
  _slipScrollUpdateSizeTmp_ = NONE;
  CursorStep(false);
}

void ScrollList::CursorStep(bool horizontal) {
  slipScrollControlKeyState_ = {Repeat(keyRepeat_, KEY_UP), Repeat(keyRepeat_, KEY_DOWN), Repeat(keyRepeat_, KEY_LEFT),
                                Repeat(keyRepeat_, KEY_RIGHT)};
  const auto& k = slipScrollControlKeyState_;
  // Vertical: up/down by rows, left/right within a row; horizontal swaps them.
  const bool back = horizontal ? k[2] : k[0], forward = horizontal ? k[3] : k[1];
  const bool prev = horizontal ? k[0] : k[2], next = horizontal ? k[1] : k[3];
  const int32_t last = Last(), d = div_;
  int32_t index = select_;
  if (d > 1 && (prev || next)) {
    const int32_t row = index / d, column = index % d;
    index = std::min(row * d + (d + column + (next ? 1 : -1)) % d, last);
  } else if (back) {
    index -= d;
    if (index < 0) index = last;
  } else if (forward) {
    index += d;
    if (index > last) index = 0;
  }
  select_ = std::clamp(index, 0, std::max(last, 0));
}

void ScrollList::FollowUp(bool horizontal) {
  const int32_t d = div_, step = std::max(1, horizontal ? STEP_X : STEP_Y);
  float& cam = horizontal ? camX_ : camY_;
  const int32_t row = select_ / d, size = static_cast<int32_t>(list_.size());
  if (row != _slipScrollUpdateValueTmp_ || size != _slipScrollUpdateSizeTmp_) {
    if (size != _slipScrollUpdateSizeTmp_) cam = 0;
    const int32_t first = static_cast<int32_t>(cam) / step;
    if (row < first) {
      cam = static_cast<float>(row * step);
    } else if (row >= first + showMax_ / d) {
      cam = static_cast<float>((select_ + d - showMax_) / d * step);
    }
    cam = std::max(cam, 0.0f);
    _slipScrollUpdateValueTmp_ = row;
    _slipScrollUpdateSizeTmp_ = size;
  }
  scrollValue_ = d * static_cast<int32_t>(std::floor(cam / static_cast<float>(step)));
}

void ScrollList::Update() { CursorStep(false); }

void ScrollList::SlipScrollControl() {
  CursorStep(false);
  FollowUp(false);
}

void ScrollList::SlipHorizontallScrollControl() {
  CursorStep(true);
  FollowUp(true);
}

void ScrollList::SlipScrollControl(int32_t add) {
  const int32_t step = std::max(1, STEP_Y);
  SetCamera(camX_, static_cast<float>((static_cast<int32_t>(camY_) / step + add) * step));
  select_ = std::clamp(select_ + add * div_, 0, std::max(Last(), 0));
  CursorStep(false);
}

void ScrollList::SlipScrollUpdate() { FollowUp(false); }
void ScrollList::SlipHorizontallScrollUpdate() { FollowUp(true); }

ScrollList::Object ScrollList::GetSelectItem(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(list_.size())) return Object();
  return list_[static_cast<size_t>(index)];
}

int32_t ScrollList::GetSlipScrollValue(int32_t stepH) const {
  return stepH == 0 ? 0 : static_cast<int32_t>(camY_ / static_cast<float>(stepH));
}

int32_t ScrollList::GetSlipHorizontallScrollValue(int32_t stepW) const {
  return stepW == 0 ? 0 : static_cast<int32_t>(camX_ / static_cast<float>(stepW));
}

void ScrollList::SetCamera(float x, float y) {
  const float max = static_cast<float>(std::max(setCameraTmp_, 0));
  camX_ = std::clamp(x, 0.0f, max);
  camY_ = std::clamp(y, 0.0f, max);
}

void ScrollList::SetCamera(float x, float y, int32_t max) {
  setCameraTmp_ = max;
  SetCamera(x, y);
}

void ScrollList::CameraUpdate() {
  if (touchCameraSpeed_.x_ == 0 && touchCameraSpeed_.z_ == 0) return;
  touchCameraDecimal_.x_ += touchCameraSpeed_.x_;
  touchCameraDecimal_.z_ += touchCameraSpeed_.z_;
  touchCameraSpeed_.x_ /= 1.25f;
  touchCameraSpeed_.z_ /= 1.25f;
  if (std::fabs(touchCameraSpeed_.x_) < 0.5f) touchCameraSpeed_.x_ = 0;
  if (std::fabs(touchCameraSpeed_.z_) < 0.5f) touchCameraSpeed_.z_ = 0;
  const float wholeX = std::trunc(touchCameraDecimal_.x_), wholeZ = std::trunc(touchCameraDecimal_.z_);
  touchCameraDecimal_.x_ -= wholeX;
  touchCameraDecimal_.z_ -= wholeZ;
  SetCamera(camX_ - wholeX, camY_ - wholeZ);
}

void ScrollList::OnTouchCamera(int32_t type, int32_t max, const stage::surface::TouchEvent& e) {
  using stage::surface::TouchEvent;
  if (type == TouchEvent::TYPE_DOWN) {
    touchCameraPoint_.clear();
    touchCameraSpeed_.Set(0, 0, 0);
    touchDragCamera_ = true;
    touchDrugStart_ = {e.x, e.y};
    touchCommandCnacel_ = false;
  } else if (type == TouchEvent::TYPE_DRAG) {
    if (!touchDragCamera_) return;
    SetCamera(camX_ - static_cast<float>(e.dx), camY_ - static_cast<float>(e.dy), max);
    const int64_t mx = int64_t{e.x} - touchDrugStart_[0], my = int64_t{e.y} - touchDrugStart_[1];
    if (mx * mx + my * my > 9) touchCommandCnacel_ = true;
    if (touchCameraPoint_.size() >= 5) touchCameraPoint_.pop_back();
    touchCameraPoint_.insert(touchCameraPoint_.begin(), {static_cast<float>(e.dx), static_cast<float>(e.dy)});
  } else if (type == TouchEvent::TYPE_UP) {
    if (!touchDragCamera_ || touchCameraPoint_.empty()) return;
    touchCameraSpeed_.Set(static_cast<float>(e.dx) - touchCameraPoint_.front()[0], 0,
                          static_cast<float>(e.dy) - touchCameraPoint_.front()[1]);
    touchCameraDecimal_.Set(0, 0, 0);
    touchDragCamera_ = false;
    touchCommandCnacel_ = false;
  }
}

void ScrollList::ResetSlipCameraValue() {
  touchCameraSpeed_.Set(0, 0, 0);
  touchCameraDecimal_.Set(0, 0, 0);
  touchCameraPoint_.clear();
  touchDragCamera_ = false;
  camX_ = camY_ = 0;
}

int32_t ScrollList::SlipScrollRange(int32_t step, int32_t num, int32_t showMax, int32_t div) {
  const int32_t d = std::max(1, div);
  int64_t rows = (int64_t{num} + d - showMax) / d;
  if (d > 1 && num % d != 0) ++rows;
  return static_cast<int32_t>(std::max<int64_t>(0, rows * step));
}

void ScrollList::AddTouchSlipScroll(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t step, int32_t num,
                                    int32_t showMax, int32_t div) {
  using stage::surface::TouchOption;
  const int32_t range = SlipScrollRange(step, num, showMax, div);
  if (touchDragCamera_) {
    auto option = TouchOption::Drag(0.0f, 0.0f);
    option->Flag(32);
    surface::GameView::AddTouch(g, TOUCH_SLIP_SCROLL, -1000, -1000, 2000, 2000, range, option);
  } else {
    surface::GameView::AddTouch(g, TOUCH_SLIP_SCROLL, x, y, w, h, range, TouchOption::Drag(0.0f, 0.0f));
  }
}

void ScrollList::AddTouchSlipClick(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Nothing is registered: the clipped rectangle is worked out and dropped.
  if (!touchCommandCnacel_) (void)RuDoviRediro::LibDraw::ClipArea(g, x, y, w, h);
}

}  // namespace ardel::ext::ui
