// The list's touch input: routing of the view's events, press, drag with
// resistance past the ends, grid drag, release, the scroll-bar drag and the
// element under a touch.
#include <algorithm>
#include <limits>

#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

// Turns touch events into scrolling and selection through state_. A press inside the area sets
// PUSH, enough movement turns it into DRAG, and release hands over to AUTO_SCROLL; a press on the
// bar goes to DRAG_BAR instead. OnTouchEvent works out the window scale once and passes it to the
// handlers that compare event coordinates with rectangles. touchScroll_ is the shared outcome: 0
// at the start, negative further down, and briefly outside its range while a drag pulls past an
// end.
bool TouchStrictlyInside(const Rect& r, int32_t x, int32_t y) {
  return x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height;
}

// Offsets and drag sums stay within +-2147483647, so that negating them
// (the scrolled-line count does) never overflows.
int32_t AddSaturated(int32_t a, int32_t b) {
  // The sum is formed in 64 bits, as clamping after a 32-bit overflow would come too late.
  const int64_t v = int64_t{a} + b;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp<int64_t>(v, -kMax, kMax));
}

}  // namespace

int32_t ScrollList::GetWindowScale(bool isExistWindow) {
  // The screen base's rule (the game view against the application's
  // viewport), so that a list's touches agree with its screen's window.
  // A scale divides touch coordinates: never below 1.
  return std::max(game::SubFormEx::GetWindowScale(isExistWindow), 1);
}

// Converts a view coordinate to the window's own: 300 at scale 150 becomes 200. The product is
// 64-bit so that large coordinates do not overflow.
int32_t ScrollList::ScaledCoord(int32_t c, int32_t scale) const {
  // A scale below 1 (a caller's mistake) reads as 1 rather than dividing by 0.
  return static_cast<int32_t>(int64_t{c} * 100 / std::max(scale, 1));
}

// True while another list of the same screen is being dragged; a list without an owner is not
// blocked.
bool ScrollList::IsOwnerDragOther() const {
  return SubFormEx && SubFormEx->IsOnScrollDraging && SubFormEx->ScrollDragingUid != uid_;
}

ScrollList::RESULT_ONCLICK ScrollList::OnTouchEvent(TouchEvent& e, bool isExistWindow) {
  if (!isTouchEnable_) return RESULT_ONCLICK::NONE;
  const int32_t scale = GetWindowScale(isExistWindow);
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      return OnTouchDown(e, scale);
    case TouchEvent::TYPE_UP:
      return OnTouchUp(e);
    case TouchEvent::TYPE_MOVE:
      return OnTouchMove(e, scale);
    case TouchEvent::TYPE_CLICK:
      OnTouchClick(e);
      break;
    case TouchEvent::TYPE_LOST:
      // A lost bar drag ends at once. Set before OnTouchLost, which acts on PUSH alone and so
      // leaves the list at rest.
      if (state_.Get() == STATE::DRAG_BAR) state_.Set(STATE::STAY);
      OnTouchLost(e);
      break;
    case TouchEvent::TYPE_DRAG:
      OnTouchDrag(e, scale);
      break;
    case TouchEvent::TYPE_GRID_DRAG:
    case TouchEvent::TYPE_ON:
      OnTouchGridDrag(e, scale);
      break;
    default:
      break;
  }
  return RESULT_ONCLICK::NONE;
}

ScrollList::RESULT_ONCLICK ScrollList::OnTouchMove(TouchEvent& e, int32_t scale) {
  // Moving over a list that cannot scroll acts as a press.
  return isScrollEnable_ ? RESULT_ONCLICK::NONE : OnTouchDownContent(e, scale);
}

ScrollList::RESULT_ONCLICK ScrollList::OnTouchDown(TouchEvent& e, int32_t scale) {
  for (auto& d : effectData_) d.frame = game::SubFormEx::SCROLL_LIST_FRAME;
  // The bar is tested before the content, so it wins where the two areas overlap. Pressing it
  // drops the selection and scrolls to that spot at once.
  if (TouchStrictlyInside(touchRectBar_, ScaledCoord(e.x, scale), ScaledCoord(e.y, scale))) {
    selectedId_ = -1;
    state_.Set(STATE::DRAG_BAR);
    DragScrollBar(e, scale);
    return RESULT_ONCLICK::NONE;
  }
  return OnTouchDownContent(e, scale);
}

ScrollList::RESULT_ONCLICK ScrollList::OnTouchDownContent(TouchEvent& e, int32_t scale) {
  if (!touchRect_) return RESULT_ONCLICK::NONE;
  const Rect& r = *touchRect_;
  // The press area includes the touch margins, matching the enlarged cells that GetTouchId tests.
  const Rect area(r.x - MarginTouchLeft, r.y - MarginTouchTop, r.width + MarginTouchLeft + MarginTouchRight,
                  r.height + MarginTouchTop + MarginTouchBottom);
  if (!TouchStrictlyInside(area, ScaledCoord(e.x, scale), ScaledCoord(e.y, scale))) return RESULT_ONCLICK::NONE;
  if (IsOwnerDragOther()) return RESULT_ONCLICK::NONE;  // one drag at a time per screen
  if (isScrollEnable_) state_.Set(STATE::PUSH);
  dragValue_ = 0;
  // Kept unscaled, as are the later positions it is compared with; mixing in a scaled value would
  // make the list jump at the start of a drag.
  oldPos_ = IsVertical() ? e.y : e.x;
  RESULT_ONCLICK result = RESULT_ONCLICK::NONE;
  if (SelectType == SELECT_TYPE::DOWN) UpdateSelect(e, result, scale);
  return result;
}

void ScrollList::UpdateSelect(TouchEvent& e, RESULT_ONCLICK& result, int32_t scale) {
  const int32_t id = GetTouchId(e, scale);
  // Touching the element already selected reports nothing, so CHANGE_SELECT stands for a real
  // change.
  if (id == -1 || id == selectedId_) return;
  // Selection and pad focus move together, and the mode leaves the tabs, so that the next pad key
  // continues from the touched element.
  selectedId_ = selectingId_ = keyFocusId_ = id;
  keyFocusMode_ = KEY_FOCUS_MODE::LIST;
  UpdateKeyFocus(false);
  result = RESULT_ONCLICK::CHANGE_SELECT;
}

void ScrollList::OnTouchDrag(TouchEvent& e, int32_t scale) {
  const STATE s = state_.Get();
  if (s == STATE::PUSH && isScrollEnable_) {
    dragValue_ = AddSaturated(dragValue_, IsVertical() ? e.dy : e.dx);
    // Small movements still count as a press. Once past the tolerance, oldPos_ restarts at the
    // current point, so the distance used up so far does not scroll the list.
    if (dragValue_ > DRAG_ASOBI_DISTANCE || dragValue_ < -DRAG_ASOBI_DISTANCE) {
      oldPos_ = IsVertical() ? e.y : e.x;
      state_.Set(STATE::DRAG);
    }
  } else if (s == STATE::DRAG_BAR) {
    DragScrollBar(e, scale);
  }
}

void ScrollList::OnTouchGridDrag(TouchEvent& e, int32_t scale) {
  if (AllLinesFit()) return;
  switch (state_.Get()) {
    case STATE::PUSH:
    // A new drag can catch the list while it is still coasting.
    case STATE::AUTO_SCROLL:
      dragValue_ = AddSaturated(dragValue_, ScaledCoord(IsVertical() ? e.dy : e.dx, scale));
      if (dragValue_ > DRAG_ASOBI_DISTANCE || dragValue_ < -DRAG_ASOBI_DISTANCE) {
        oldPos_ = IsVertical() ? e.y : e.x;
        state_.Set(STATE::DRAG);
      }
      break;
    case STATE::DRAG: {
      if (!isScrollEnable_) break;
      const int32_t p = IsVertical() ? e.y : e.x;
      double delta = static_cast<double>(p) - oldPos_;
      oldPos_ = p;
      // Each pixel pulled past an end takes one percent off the movement.
      const double end = (static_cast<double>(VisibleLines()) - LineCount()) * lineHeight_;
      // Ten pixels further down at scroll 20 move the list by 10 - 10 * 20 / 100 = 8. Past the
      // other end, 20 pixels beyond it, -10 likewise becomes -8.
      if (touchScroll_ >= 1)
        delta = delta - delta * touchScroll_ / 100;
      else if (touchScroll_ < end)
        delta = delta + delta * (touchScroll_ - end) / 100;
      const int32_t d = game::ScreenInt(delta);
      // The last movement is kept as the speed, which the release leaves in place for the coast.
      dragSpeed_ = d;
      if (d != 0 && IsHideSelectFrameOnScroll) selectedId_ = -1;
      touchScroll_ = AddSaturated(touchScroll_, d);
      break;
    }
    case STATE::DRAG_BAR:
      DragScrollBar(e, scale);
      break;
    default:
      break;
  }
}

ScrollList::RESULT_ONCLICK ScrollList::OnTouchUp(TouchEvent& e) {
  switch (state_.Get()) {
    case STATE::STAY:
    case STATE::PUSH: {
      // A list that cannot scroll is put back to its start before the touched element is looked
      // up.
      if (!isScrollEnable_) touchScroll_ = 0;
      RESULT_ONCLICK result = RESULT_ONCLICK::NONE;
      if (SelectType == SELECT_TYPE::UP && GetTouchId(e, 100) != -1) UpdateSelect(e, result, 100);
      return result;
    }
    case STATE::DRAG:
      state_.Set(STATE::AUTO_SCROLL);
      return RESULT_ONCLICK::NONE;
    case STATE::DRAG_BAR:
      dragSpeed_ = 0;  // the coast only snaps
      state_.Set(STATE::AUTO_SCROLL);
      return RESULT_ONCLICK::NONE;
    default:
      return RESULT_ONCLICK::NONE;
  }
}

void ScrollList::OnTouchClick(TouchEvent& e) {
  (void)e;
  // A bar drag keeps its state here; release or loss of the touch ends it.
  if (state_.Get() != STATE::DRAG_BAR) state_.Set(STATE::STAY);
  dragValue_ = 0;
}

// A press that loses its touch carries on as a drag, without having to pass the tolerance. The
// movement so far goes into dragValue_ and not into the scroll.
void ScrollList::OnTouchLost(TouchEvent& e) {
  if (state_.Get() != STATE::PUSH || !isScrollEnable_) return;
  const int32_t p = IsVertical() ? e.y : e.x;
  const int64_t moved = int64_t{p} - oldPos_;
  dragValue_ = AddSaturated(dragValue_, static_cast<int32_t>(std::clamp<int64_t>(moved, -2147483647, 2147483647)));
  oldPos_ = p;
  state_.Set(STATE::DRAG);
}

// Centres the knob on the finger and derives the scroll from the knob's place on its free track.
// The position is absolute, so the distance moved since the last event plays no part.
void ScrollList::DragScrollBar(TouchEvent& e, int32_t scale) {
  if (!isDrawsScrollBar_) return;
  const int32_t m = GetMaxScroll();
  double v;
  if (IsVertical()) {
    const int32_t a = listAreaHeightMax_, k = GetScrollBarSize(a, YNum_, dispYNum_);
    // With a bar of 200 at y 100, a knob of 50 and a maximum of 600, a touch at 200 gives (25 +
    // 100 - 200) / 150 * 600 = -300, halfway down.
    v = (k * 0.5 + touchRectBar_.y - ScaledCoord(e.y, scale)) / (static_cast<double>(a) - k) * m;
  } else {
    const int32_t a = listAreaWidthMax_, k = GetScrollBarSize(a, XNum_, dispXNum_);
    v = (static_cast<double>(touchRectBar_.x) + k / 2 - ScaledCoord(e.x, scale)) / (static_cast<double>(a) - k) * m;
  }
  // Equal lengths give an infinity or not-a-number: the conversion rule
  // turns them into the lowest int or 0, both inside the clamp below.
  touchScroll_ = std::max(std::min(game::ScreenInt(v), 0), -m);
}

// Walks the visible cells, with the rim cells widened by the margins, and returns the id of the
// one under the touch, or -1. The comparisons are strict, so a point exactly on the line between
// two cells hits neither.
int32_t ScrollList::GetTouchId(const TouchEvent& e, int32_t scale) const {
  if (!touchRect_) return -1;
  const int32_t cw = CellW(), ch = CellH();
  if (cw < 1 || ch < 1) return -1;  // a list area smaller than its grid has no cells
  const bool vertical = IsVertical();
  const int32_t cell = vertical ? ch : cw;
  const int32_t first = -(touchScroll_ / cell), off = touchScroll_ % cell;
  // One further line is tested while the start of the automatic scroll lies above its end.
  const int32_t extra = startAutoScroll_ > endAutoScroll_ ? 1 : 0;
  const int32_t cols = vertical ? dispXNum_ : dispXNum_ + extra;
  const int32_t rows = vertical ? dispYNum_ + extra : dispYNum_;
  const int32_t px = ScaledCoord(e.x, scale), py = ScaledCoord(e.y, scale);
  const Rect& r = *touchRect_;
  for (int32_t i = 0; i < cols; ++i) {
    for (int32_t j = 0; j < rows; ++j) {
      int64_t x = int64_t{r.x} + int64_t{i} * cw, y = int64_t{r.y} + int64_t{j} * ch, w = cw, h = ch;
      (vertical ? y : x) += off;
      if (i == 0) x -= MarginTouchLeft, w += MarginTouchLeft;
      if (i == cols - 1 && i != 0) w += MarginTouchRight;
      if (j == 0) y -= MarginTouchTop, h += MarginTouchTop;
      if (j == rows - 1 && j != 0) h += MarginTouchBottom;
      if (!(px > x && px < x + w && py > y && py < y + h)) continue;
      const int64_t index = vertical ? (int64_t{first} + j) * dispXNum_ + i : (int64_t{first} + i) * dispYNum_ + j;
      // An empty grid cell, or a place before the first element while the list is pulled down,
      // counts as no hit.
      return index >= allNum_ || index < 0 ? -1 : static_cast<int32_t>(index);
    }
  }
  return -1;
}

void ScrollList::OnTouchList(int32_t type, int32_t v, const TouchEvent& e) {
  (void)v;
  if ((type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_ENTER) && e.component)
    touchingElementIndex_ = e.component->value & 0xFFFF;
}

void ScrollList::SetTouchRect(const Rect& touchRect, bool isShowFocus) {
  const bool had = touchRect_.has_value();
  AllRect = touchRect;
  touchRect_ = touchRect;
  // UpdateKeyFocus does nothing without a rectangle, so a focus set earlier is placed when the
  // first one arrives. Later rectangles do not move it by themselves.
  if (!had) UpdateKeyFocus(isShowFocus);
}

}  // namespace ardel::RuDoviRediro
