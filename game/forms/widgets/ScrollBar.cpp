/*
 * Keeps a bar's position twice, as a pixel offset of the knob and as a step number, and converts
 * between them. Touches move the offset, Update turns it into the nearest step, and
 * SetSelectingNum sets the offset back to that step's start. Draw records the bar's rectangle in
 * screen coordinates, and touches are tested against that record, so the bar must be drawn before
 * it can be hit where it appears. The plain bar and the tab bar share this model and add their own
 * drawing.
 */
#include "game/forms/widgets/ScrollBar.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::RuDoviRediro {

namespace {

// Points on the border do not count: a rectangle at 0 with width 10 accepts x from 1 to 9.
bool StrictlyInside(const Rect& r, int32_t x, int32_t y) {
  return x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height;
}

}  // namespace

BaseScrollBar::BaseScrollBar(int32_t width, int32_t height)
    : touchRectBar_(0, 0, width, height), width_(width), height_(height) {}

// Height is checked for both orientations because Cell divides the height whatever the direction.
// Passing the check guarantees a cell of at least one pixel.
void BaseScrollBar::CheckSteps(int32_t maxNum, int32_t width, int32_t height, OrientationId o) const {
  if (maxNum < 1) throw ArgumentException("scroll bar: step count must be at least 1");
  if (height < maxNum) throw ArgumentException("scroll bar: height below the step count");
  if (o == OrientationId::Horizontal && width < maxNum)
    throw ArgumentException("scroll bar: width below the step count");
}

// The division drops the rest: height 100 with 7 steps gives 14 pixels each and leaves 2 unused.
int32_t BaseScrollBar::Cell() const {
  const int32_t n = MaxNum();
  return n < 1 ? 0 : height_ / n;
}

void BaseScrollBar::SetMaxNum(int32_t value) {
  // Checked before storing, so a refused value leaves the bar as it was.
  CheckSteps(value, width_, height_, orientation_);
  maxNumBase_ = value;
}

void BaseScrollBar::SetWidth(int32_t width) {
  // While no steps are set there is nothing to check against, so a size may be given first.
  if (MaxNum() >= 1) CheckSteps(MaxNum(), width, height_, orientation_);
  width_ = width;
}

void BaseScrollBar::SetHeight(int32_t height) {
  if (MaxNum() >= 1) CheckSteps(MaxNum(), width_, height, orientation_);
  // The knob offset stays in pixels. On a vertical bar with 10 steps, growing from 100 to 200
  // leaves step 5 at offset 50, which the next Update reads as step 3.
  height_ = height;
}

void BaseScrollBar::SetOrientation(OrientationId o) {
  if (MaxNum() >= 1) CheckSteps(MaxNum(), width_, height_, o);
  orientation_ = o;
}

// The value is stored without a range check. -1 means nothing is selected yet and puts the offset
// one cell above the track; with a cell of 10, the next Update of a vertical bar rounds that to
// step 0 and reports a change.
void BaseScrollBar::SetSelectingNum(int32_t value) {
  selectingNum_ = value;
  scrollValue_ = game::ScreenInt(static_cast<double>(Cell()) * value);
}

// True is answered just for a press that lands on the bar; drags and lost touches are handled but
// answer false.
bool BaseScrollBar::OnTouchEvent(TouchEvent& e) {
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      return OnTouchDown(e);
    case TouchEvent::TYPE_DRAG:
      OnTouchDrag(e);
      return false;
    case TouchEvent::TYPE_LOST:
      OnTouchLost(e);
      return false;
    default:
      return false;
  }
}

bool BaseScrollBar::OnTouchDown(TouchEvent& e) {
  if (!StrictlyInside(touchRectBar_, e.x, e.y)) return false;
  state_ = STATE::DRAG;
  DragScrollBar(e);
  return true;
}

void BaseScrollBar::OnTouchDrag(TouchEvent& e) {
  // The state, not the position, decides, so a drag begun on the bar goes on after the finger
  // leaves it.
  if (state_ == STATE::DRAG) DragScrollBar(e);
}

void BaseScrollBar::OnTouchLost(TouchEvent& e) {
  (void)e;
  state_ = STATE::STAY;
  const int32_t cell = Cell();
  // Snaps to the step last set, so movement that no Update has seen is dropped. The cap keeps the
  // knob inside the border: with height 100 and 10 steps, step 9 rests at 88 instead of 90, which
  // still rounds to 9.
  scrollValue_ = std::min(game::ScreenInt(static_cast<double>(cell) * SelectingNum()), height_ - cell - 2);
}

void BaseScrollBar::DragScrollBar(TouchEvent& e) {
  const int32_t cell = Cell();
  if (orientation_ == OrientationId::Vertical) {
    // Centres the knob on the finger. Rectangle top plus top padding is the top of the bar, so y
    // 60 with top 2, padding 8 and a cell of 10 gives 45. The sum is done in 64 bits and clamped
    // before it is narrowed.
    const int64_t v = int64_t{e.y} - cell / 2 - touchRectBar_.y - touchPaddingTop_;
    scrollValue_ = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  }
  scrollValue_ = std::max(std::min(scrollValue_, height_ - cell - 2), 0);
}

bool BaseScrollBar::Update() {
  const int32_t size = orientation_ == OrientationId::Horizontal ? width_ : height_;
  const int32_t n = MaxNum();
  const int32_t c = n < 1 ? 0 : size / n;
  if (c < 1) return false;  // steps not set yet
  // Adding half a cell rounds to the nearest step: with a cell of 10, offset 44 gives 4 and 45
  // gives 5.
  const int32_t s = static_cast<int32_t>((int64_t{scrollValue_} + c / 2) / c);
  if (s == SelectingNum()) return false;
  SetSelectingNum(s);
  return true;
}

bool BaseScrollBar::StepsChange(int32_t addNum) {
  const int32_t n = MaxNum();
  int64_t s = int64_t{SelectingNum()} + addNum;
  // The sum is held between 0 and the last step: 8 plus 5 of 10 steps gives 9, and a further push
  // answers false. The upper limit comes second, so a bar without steps ends at -1, its initial
  // selection.
  if (s < 0) s = 0;
  if (s >= n) s = n - 1;
  if (s == SelectingNum()) return false;
  SetSelectingNum(static_cast<int32_t>(s));
  return true;
}

void BaseScrollBar::Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop,
                         int32_t touchPaddingRight, int32_t touchPaddingBottom) {
  // Kept because DragScrollBar needs the top padding to find the top of the bar inside the padded
  // rectangle.
  touchPaddingLeft_ = touchPaddingLeft, touchPaddingTop_ = touchPaddingTop;
  touchPaddingRight_ = touchPaddingRight, touchPaddingBottom_ = touchPaddingBottom;
  const int32_t ox = g.GetOriginX(), oy = g.GetOriginY();
  touchRectBar_ = Rect(game::ScreenInt(static_cast<double>(ox) + x - touchPaddingLeft),
                       game::ScreenInt(static_cast<double>(oy) + y - touchPaddingTop),
                       touchPaddingLeft + touchPaddingRight + width_, touchPaddingTop + touchPaddingBottom + height_);
  constexpr int32_t id = surface::GameView::ID_KEYCLICK;
  // During a drag the touch area grows from the bar to two halves of the view's height, so the
  // finger may stray from the bar.
  if (state_ == STATE::DRAG) {
    auto view = surface::GameView::GetInstance();
    const int32_t w = view->GetGameWidth(), half = view->GetGameHeight() / 2;
    surface::GameView::AddTouch(g, id, 0, -oy, w, half, ScrollList::VALUE_DRAG);
    surface::GameView::AddTouch(g, id, 0, half - oy, w, half, ScrollList::VALUE_DRAG);
  } else {
    // AddTouch is given positions relative to the drawing origin, so the origin added for
    // touchRectBar_ is taken off again.
    surface::GameView::AddTouch(g, id, touchRectBar_.x - ox, touchRectBar_.y - oy, touchRectBar_.width,
                                touchRectBar_.height, ScrollList::VALUE_DRAG);
  }
}

// ---- the plain bar ----

ScrollBar::ScrollBar(OrientationId orientation, int32_t width, int32_t height, int32_t maxNum, int32_t colorBar,
                     int32_t colorBg, int32_t colorBorder)
    : BaseScrollBar(width, height), ColorBar(colorBar), ColorBg(colorBg), ColorBorder(colorBorder) {
  CheckSteps(maxNum, width, height, orientation);
  orientation_ = orientation;
  maxNum_ = maxNum;
  // Must follow the assignment of maxNum_, since the offset is computed from the cell size and
  // that needs the step count.
  SetSelectingNum(-1);
}

void ScrollBar::SetMaxNum(int32_t value) {
  if (value == maxNum_) return;
  CheckSteps(value, width_, height_, orientation_);
  maxNum_ = value;
  // Moves the offset to where the same step now lies. With height 100, step 2 goes from 20 to 40
  // when 10 steps become 5; left at 20, it would be read as step 1.
  scrollValue_ = game::ScreenInt(static_cast<double>(height_ / maxNum_) * SelectingNum());
}

void ScrollBar::Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop,
                     int32_t touchPaddingRight, int32_t touchPaddingBottom) {
  BaseScrollBar::Draw(g, x, y, touchPaddingLeft, touchPaddingTop, touchPaddingRight, touchPaddingBottom);
  DrawScrollBar(g, x, y, width_, height_, maxNum_, 1, 0, 255, ColorBar, ColorBg, ColorBorder, 0);
}

void ScrollBar::DrawScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t maxNum,
                              int32_t numView, int32_t pos, int32_t alpha, int32_t colorBar, int32_t colorBg,
                              int32_t colorBorder, int32_t lineHeight) {
  (void)pos, (void)lineHeight;
  if (alpha < 1) return;
  const bool blend = alpha < 255;
  if (blend) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.SetColor(colorBg);
  g.FillRect(x + 1, y + 1, static_cast<float>(width - 2), static_cast<float>(height - 2));
  // A bar with no more steps than it shows has nowhere to scroll and gets a track without a knob.
  if (maxNum > numView && numView >= 1) {
    int32_t k = ScrollList::GetScrollBarSize(height, maxNum, numView);
    const int32_t o = game::ScreenInt(static_cast<double>(SelectingNum()) * (height_ / maxNum_));
    // Shortens a knob that would run past the track: with height 100, offset 90 and size 12, it
    // becomes 9.
    if (int64_t{k} + o + 1 > height) k = height - o - 1;
    g.SetColor(colorBar);
    g.FillRect(x + 1, y + 1 + static_cast<float>(o), static_cast<float>(width - 2), static_cast<float>(k));
  }
  g.SetColor(colorBorder);
  g.DrawRect(x, y, static_cast<float>(width - 1), static_cast<float>(height - 1));
  if (blend) g.SetRenderMode();
}

// ---- the tab bar ----

TabScrollBar::TabScrollBar(int32_t width, int32_t height, int32_t maxNum, int32_t colorBg, int32_t colorBgSelect,
                           int32_t colorFrame, int32_t colorFrameSelect)
    : BaseScrollBar(width, height),
      ColorBg(colorBg),
      ColorBgSelect(colorBgSelect),
      ColorFrame(colorFrame),
      ColorFrameSelect(colorFrameSelect) {
  SetMaxNum(maxNum);
  SetSelectingNum(-1);
}

bool TabScrollBar::Update() {
  // Selects the first tab explicitly, since rounding alone would not always do so: with a cell of
  // 1, the offset -1 rounds back to -1 and no change would be reported.
  if (SelectingNum() == -1) {
    SetSelectingNum(0);
    return true;
  }
  return BaseScrollBar::Update();
}

void TabScrollBar::Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop,
                        int32_t touchPaddingRight, int32_t touchPaddingBottom) {
  BaseScrollBar::Draw(g, x, y, touchPaddingLeft, touchPaddingTop, touchPaddingRight, touchPaddingBottom);
  const int32_t cell = Cell(), half = cell / 2, n = MaxNum();
  // The numbers and the box colours are made once and kept, so a steady
  // frame of the bar makes nothing.
  if (numbers_.size() < static_cast<size_t>(n)) {
    // The list just grows; after the step count is lowered the surplus numbers stay for later use.
    for (int32_t i = static_cast<int32_t>(numbers_.size()); i < n; ++i)
      numbers_.push_back(String::FromUtf8(std::to_string(i + 1)));
  }
  if (colors_.IsNull()) colors_ = Array<int32_t>(2);
  for (int32_t i = 0; i < n; ++i) {
    const bool selected = i == SelectingNum();
    const int32_t w = selected ? width_ + 2 : width_;
    const float yi = y + static_cast<float>(i) * static_cast<float>(cell);
    // One colour array serves all tabs, so both entries must be set before each DrawBox. The
    // selected tab is 2 pixels wider, and its number is centred on that wider box.
    colors_[0] = selected ? ColorFrameSelect : ColorFrame;
    colors_[1] = selected ? ColorBgSelect : ColorBg;
    Shape::DrawBox(g, x, yi, static_cast<float>(w), static_cast<float>(cell), true, colors_);
    g.PushFont(8);
    g.SetColor(-1);
    g.DrawStringBold(numbers_[static_cast<size_t>(i)], x + static_cast<float>(w / 2), yi + static_cast<float>(half),
                     Graphics::GetColorOfRGB(128, 128, 128), 34);
    g.PopFont();
  }
}

}  // namespace ardel::RuDoviRediro
