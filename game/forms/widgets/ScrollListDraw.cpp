// The list's touch registration and drawing: the list area, the scroll bar
// and element rectangles, the pulsing selection, the empty-list message and
// the vertical and horizontal scroll bars.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/Graphics.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

// Registers the list's touch areas and draws its frame, empty message, scroll bars and
// selected-cell background. AddTouch picks what to register from the drag state and hands single
// cells to DrawTouch, which also positions and shows the select frame. Draw sizes and clips that
// frame, so it relies on AddTouch having placed it first. The scroll bar runs the other way:
// drawing it stores touchRectBar_, which a later AddTouch registers. Rectangles are kept in screen
// coordinates, so the graphics origin is subtracted before anything is registered or drawn.
bool Overlaps(int64_t x, int64_t y, int64_t w, int64_t h, const Rect& r) {
  return x < int64_t{r.x} + r.width && r.x < x + w && y < int64_t{r.y} + r.height && r.y < y + h;
}

// Saturates at the int32 limits, so an extreme scroll offset or margin yields a far-off coordinate
// rather than one wrapped round to the other side.
int32_t Narrow(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void ScrollList::AddTouch(Graphics& g, bool isExistWindow) {
  const int32_t scale = GetWindowScale(isExistWindow);
  // Hidden anew on each call. DrawTouch shows it again when the selected cell still meets the list
  // area, so a selection scrolled out of view, or a list being dragged, gets no frame.
  effectSelect_.SetVisible(false);
  constexpr int32_t id = surface::GameView::ID_KEYCLICK;
  const int32_t ox = g.GetOriginX(), oy = g.GetOriginY();
  const STATE s = state_.Get();
  if (s == STATE::DRAG || s == STATE::DRAG_BAR) {
    // The finger keeps feeding this list wherever it moves.
    auto view = surface::GameView::GetInstance();
    // Two areas of half the view's height, one above the other, cover the view while a drag is on.
    // Cells and bar are not registered during that time.
    const int32_t w = view->GetGameWidth(), half = view->GetGameHeight() / 2;
    surface::GameView::AddTouch(g, id, -ox, -oy, w, half, VALUE_DRAG, touchOption_);
    surface::GameView::AddTouch(g, id, -ox, half - oy, w, half, VALUE_DRAG, touchOption_);
    return;
  }
  if (touchRect_) {
    const Rect& r = *touchRect_;
    // The left edge is converted from window to view coordinates before the origin comes off: x
    // 110 with a left margin of 10 at scale 50 gives 200.
    surface::GameView::AddTouch(g, id, Narrow((int64_t{r.x} - MarginTouchLeft) * 100 / scale - ox),
                                r.y - MarginTouchTop - oy, r.width + MarginTouchLeft + MarginTouchRight,
                                r.height + MarginTouchTop + MarginTouchBottom, VALUE_DRAG,
                                TouchOption::Drag(1.0f, 1.0f, touchOption_ ? touchOption_->flag : 0));
  }
  // A bar with nothing to scroll takes no touches, and the rectangle used is the one stored when
  // the bar was last drawn.
  if (LineCount() > VisibleLines() && VisibleLines() >= 1 && isScrollEnable_)
    surface::GameView::AddTouch(g, id, touchRectBar_.x - ox, touchRectBar_.y - oy, touchRectBar_.width,
                                touchRectBar_.height, VALUE_DRAG, touchOption_);
  if (!isShowSelectEffect_) return;
  if (isOneTouchSelect_) {
    // Only elements on lines that meet the list area can register; the
    // walk covers those lines (the whole grid when the cells are empty or
    // the window scale shifts the lines across the scroll axis).
    const int32_t total = XNum_ * YNum_;
    int32_t from = 0, to = total;
    const int32_t cell = IsVertical() ? CellH() : CellW();
    if (touchRect_ && cell >= 1 && (IsVertical() || scale == 100)) {
      const int64_t span = IsVertical() ? touchRect_->height : touchRect_->width;
      // Lines are counted from the scroll offset with one spare at either end. With cells of 40,
      // an area of 200 and touchScroll_ -100, lo is 100 / 40 - 1 = 1 and hi is 300 / 40 + 1 = 8,
      // so three elements per line give ids 3 to 26, capped at the grid size.
      const int64_t lo = std::max<int64_t>((-int64_t{touchScroll_}) / cell - 1, 0);
      const int64_t hi = (span - touchScroll_) / cell + 1;
      from = Narrow(std::min<int64_t>(lo * PerLine(), total));
      to = Narrow(std::min<int64_t>((hi + 1) * PerLine(), total));
    }
    for (int32_t i = from; i < to; ++i) DrawTouch(g, i, false, scale);
  } else if (selectedId_ != -1) {
    // The counter runs from 0 to 59, one full sine wave per 60 calls, which swings the alpha
    // between about 96 and 160 around 128.
    selectEffectCounter_ = selectEffectCounter_ + 1 >= 60 ? 0 : selectEffectCounter_ + 1;
    const int32_t alpha = 128 + game::ScreenInt(32 * std::sin(selectEffectCounter_ * std::numbers::pi / 30));
    selectColor_ = Graphics::GetColorOfRGB(0, 255, 0, alpha);
    g.SetColor(selectColor_);
    DrawTouch(g, selectedId_, true, scale);
  }
}

// Registers one cell and, if asked, puts the select frame on it. The cell's place comes from its
// absolute id plus touchScroll_, while its place relative to the first visible element decides
// which outer margins it gets.
void ScrollList::DrawTouch(Graphics& g, int32_t selectId, bool isShowSelectEffect, int32_t scale) {
  if (!touchRect_) return;
  const Rect& r = *touchRect_;
  const int32_t ox = g.GetOriginX(), oy = g.GetOriginY(), cw = CellW(), ch = CellH();
  const int32_t v = selectId - GetTopContentsNum();
  int32_t visRow, visCol;
  int64_t X, Y;
  if (IsVertical()) {
    visRow = v / dispXNum_, visCol = v % dispXNum_;
    X = int64_t{r.x} - ox + int64_t{selectId % dispXNum_} * cw;
    Y = int64_t{r.y} - oy + touchScroll_ + int64_t{selectId / dispXNum_} * ch;
  } else {
    visCol = v / dispYNum_, visRow = v % dispYNum_;
    X = int64_t{r.x} - ox + touchScroll_ + int64_t{selectId / dispYNum_} * cw;
    Y = int64_t{r.y} - oy + int64_t{selectId % dispYNum_} * ch;
  }
  int32_t left = 0, right = 0, up = 0, down = 0;
  // Cells on the rim of the visible grid grow outwards by the touch margins. The first column is
  // tested first, so a single column gets the left margin alone, as it does in GetTouchId.
  if (visCol == 0)
    left = MarginTouchLeft;
  else if (visCol == dispXNum_ - 1)
    right = MarginTouchRight;
  if (visRow == 0)
    up = MarginTouchTop;
  else if (visRow == dispYNum_ - 1)
    down = MarginTouchBottom;
  // The origin is added back because the list rectangle is in screen coordinates. Cells that miss
  // the list area register nothing and leave the frame hidden.
  if (!Overlaps(ox + X * std::max(scale, 1) / 100, oy + Y, cw, ch, r)) return;
  // Grid cells past the last element take no touch. The registered value carries the element id,
  // shifted by startTouchId_ and the scroll list's key base.
  if (selectId < allNum_)
    surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, Narrow(X - left), Narrow(Y - up), cw + left + right,
                                ch + up + down, selectId + startTouchId_ + Key::VALUE_KEY_SCROLL_LIST, touchOption_);
  if (isShowSelectEffect) {
    effectSelect_.SetVisible(true);
    effectSelect_.x = Narrow(X + paddingLeft_), effectSelect_.y = Narrow(Y + paddingTop_);
  }
}

void ScrollList::Draw(Graphics& g, bool isTopForm, bool isDrawEffect, float scrollListX, float scrollListY,
                      int32_t scrollListWidth, int32_t scrollListHeight) {
  (void)isTopForm;
  // Screens leave the frame out while the select delay runs; without a list
  // rectangle it keeps its size.
  if (isDrawEffect && touchRect_) {
    EffectSelect& f = effectSelect_;
    // The size is worked out afresh on each draw, so the clipping below starts from the full cell
    // and does not add up from frame to frame.
    f.width = CellW() - paddingRight_ - paddingLeft_;
    f.height = CellH() - paddingTop_ - paddingBottom_;
    // Clipped to the list area along the scroll axis.
    int32_t& pos = IsVertical() ? f.y : f.x;
    int32_t& len = IsVertical() ? f.height : f.width;
    const int32_t lo =
        Narrow(IsVertical() ? int64_t{touchRect_->y} - g.GetOriginY() : int64_t{touchRect_->x} - g.GetOriginX());
    const int32_t hi = Narrow(int64_t{lo} + (IsVertical() ? touchRect_->height : touchRect_->width));
    // With an area from 100 to 300, a frame of length 40 at 280 is cut to 20, and one at 90
    // becomes 30 long and starts at 100.
    if (int64_t{pos} + len > hi) {
      len = Narrow(int64_t{hi} - pos);
    } else if (pos < lo) {
      len = Narrow(int64_t{len} - (int64_t{lo} - pos));
      pos = lo;
    }
  }
  if (isDrawEffect) effectSelect_.Draw(g);
  if (!messageForEmpty_.IsNullOrEmpty() && allNum_ < 1) {
    g.PushFont(12);
    g.SetColor(Graphics::GetColorOfRGB(0, 0, 0));
    g.DrawStringBold(messageForEmpty_, scrollListX + static_cast<float>(scrollListWidth / 2),
                     scrollListY + static_cast<float>(scrollListHeight / 2), -1, 34);
    g.PopFont();
  }
}

// Draws the bar that fits the scroll axis and then stores its touch rectangle, widened by the
// paddings. With isDrawsScrollBar_ off it returns early and the stored rectangle stays as it was.
void ScrollList::DrawScrollBar(Graphics& g, float x, float y, int32_t colorBar, int32_t colorBorder, int32_t colorBg,
                               int32_t touchPaddingLeft, int32_t touchPaddingTop, int32_t touchPaddingRight,
                               int32_t touchPaddingBottom) {
  if (!isDrawsScrollBar_) return;
  int32_t width, height;
  if (IsVertical()) {
    width = ScrollBarSize, height = listAreaHeightMax_;
    // touchScroll_ falls below 0 as the list scrolls forward, so it is negated into a position
    // that grows from 0.
    DrawScrollBar(g, x, y, width, height, YNum_, dispYNum_, -touchScroll_, scrollBarAlpha_, colorBar, colorBg,
                  colorBorder, lineHeight_);
  } else {
    width = listAreaWidthMax_, height = ScrollBarSize;
    DrawHorizontalScrollBar(g, x, y, width, height, XNum_, dispXNum_, -touchScroll_, scrollBarAlpha_, colorBar, colorBg,
                            colorBorder);
  }
  // The bar is drawn relative to the origin but hit-tested in screen coordinates, hence the origin
  // is added here and taken off again in AddTouch.
  touchRectBar_ = Rect(game::ScreenInt(static_cast<double>(x) - touchPaddingLeft + g.GetOriginX()),
                       game::ScreenInt(static_cast<double>(y) - touchPaddingTop + g.GetOriginY()),
                       Narrow(int64_t{width} + touchPaddingLeft + touchPaddingRight),
                       Narrow(int64_t{height} + touchPaddingTop + touchPaddingBottom));
}

void ScrollList::DrawScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t maxNum,
                               int32_t numView, int32_t pos, int32_t alpha, int32_t colorBar, int32_t colorBg,
                               int32_t colorBorder, int32_t lineHeight) {
  if (alpha < 1) return;
  const bool blend = alpha < 255;
  // A partly transparent bar is blended by alpha, and the render mode has to be reset at the end
  // or later drawing would be blended too.
  if (blend) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.SetColor(colorBg);
  g.FillRect(x + 1, y + 1, static_cast<float>(width - 2), static_cast<float>(height - 2));
  // The divisor lineHeight x maxNum is at least 1 here: lists check their
  // line height, and a free caller's line height below 1 draws no knob.
  if (maxNum > numView && numView >= 1 && lineHeight >= 1) {
    const int32_t k = GetScrollBarSize(height, maxNum, numView);
    // The knob's offset is the scrolled share of the content. A height of 202, 20 lines of 40 and
    // a position of 200 give 200 * 200 / 800 = 50.
    int64_t offset = (int64_t{height} - 2) * pos / (int64_t{lineHeight} * maxNum);
    // A list pulled past either end has a position outside its content; the clamp keeps the knob
    // inside the border then.
    offset = std::max<int64_t>(std::min<int64_t>(offset, int64_t{height} - k - 2), 0);
    g.SetColor(colorBar);
    g.FillRect(x + 1, y + 1 + static_cast<float>(offset), static_cast<float>(width - 2), static_cast<float>(k));
  }
  g.SetColor(colorBorder);
  g.DrawRect(x, y, static_cast<float>(width - 1), static_cast<float>(height - 1));
  if (blend) g.SetRenderMode();
}

void ScrollList::DrawHorizontalScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t max,
                                         int32_t numView, int32_t pos, int32_t alpha, int32_t colorScrollBar,
                                         int32_t colorBg, int32_t colorBorder) {
  if (alpha < 1) return;
  const bool blend = alpha < 255;
  if (blend) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.SetColor(colorBg);
  g.FillRect(x + 1, y + 1, static_cast<float>(width - 2), static_cast<float>(height - 2));
  if (max > numView && numView >= 1) {
    const int32_t k = GetScrollBarSize(width, max, numView);
    // Here the content length is XNum_ lines of lineHeight_, both taken from the list itself, so
    // the caller passes neither as a divisor.
    int64_t offset = (int64_t{width} - 2) * pos / (int64_t{XNum_} * lineHeight_);
    offset = std::max<int64_t>(std::min<int64_t>(offset, int64_t{width} - k - 1), 0);
    g.SetColor(colorScrollBar);
    g.FillRect(x + 1 + static_cast<float>(offset), y + 1, static_cast<float>(k), static_cast<float>(height - 2));
  }
  g.SetColor(colorBorder);
  g.DrawRect2(x, y, static_cast<float>(width), static_cast<float>(height));
  if (blend) g.SetRenderMode();
}

// Fills the background of the cell selectingId_ points at, but only while the select frame is
// visible. Both display counts must be nonzero, as they divide the given size into cells, and the
// paddings shrink the fill within its cell.
void ScrollList::DrawBg(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t r, int32_t gr,
                        int32_t b, int32_t a, int32_t paddingLeft, int32_t paddingRight, int32_t paddingTop,
                        int32_t paddingBottom) {
  if (selectingId_ == -1 || !effectSelect_.IsVisible()) return;
  const int32_t cw = width / dispXNum_, ch = height / dispYNum_;
  int64_t px, py;
  if (IsVertical()) {
    // The id splits into a place across the line and a line number; touchScroll_ moves just the
    // coordinate along the scroll axis.
    px = int64_t{x} + paddingLeft + int64_t{selectingId_ % XNum_} * cw;
    py = int64_t{y} + paddingTop + int64_t{selectingId_ / XNum_} * ch + touchScroll_;
  } else {
    px = int64_t{x} + paddingLeft + int64_t{selectingId_ / YNum_} * cw + touchScroll_;
    py = int64_t{y} + paddingTop + int64_t{selectingId_ % YNum_} * ch;
  }
  g.SetColor(Graphics::GetColorOfRGB(r, gr, b, a));
  g.FillRect(static_cast<float>(px), static_cast<float>(py), static_cast<float>(cw - paddingLeft - paddingRight),
             static_cast<float>(ch - paddingTop - paddingBottom));
  g.SetColor(0);
}

}  // namespace ardel::RuDoviRediro
