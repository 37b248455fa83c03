// The list's construction, set-up, geometry, scroll arithmetic and the
// per-frame step with its coasting.
#include "game/forms/widgets/ScrollList.h"

#include <algorithm>
#include <limits>

#include "framework/base/Exceptions.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

// Builds and configures a scrolling grid, turns its scroll offset into element numbers and back,
// and moves that offset frame by frame. The constructor and the setters check counts and sizes
// first, because the later arithmetic divides by them. One pixel offset, zero at the start and
// negative further on, is shared by direct scrolling, key focus and coasting. A drag or a scroll
// request sets the state, and the per-frame step then runs the coast until the list comes to rest.
// Changing the element count or the key focus can also drop the selection or move the window.
int32_t ScrollList::PaddingTouchLeft = 0;
int32_t ScrollList::PaddingTouchRight = 0;
int32_t ScrollList::PaddingTouchTop = 0;
int32_t ScrollList::PaddingTouchBottom = 0;
bool ScrollList::IsKeyFocusSelectEnableOverAllNum = false;

namespace {

// Narrows a 64-bit result to 32 bits by pinning it to the nearest limit, so an oversized product
// becomes 2147483647 instead of wrapping to a negative size.
int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void RequireAtLeastOne(int32_t v, const char* what) {
  if (v < 1) throw ArgumentException(std::string("scroll list: ") + what + " must be at least 1");
}

}  // namespace

// Multiplies in 64 bits because the inputs are still unbounded here. A grid of 64 by 64 gives 4096
// and passes, while 65 by 64 is refused. An allNum of -1 passes because it means "as many as the
// grid holds".
void ScrollList::CheckGrid(int32_t xNum, int32_t yNum, int32_t allNum) {
  RequireAtLeastOne(xNum, "column count");
  RequireAtLeastOne(yNum, "row count");
  if (allNum < -1) throw ArgumentException("scroll list: element count below -1");
  if (int64_t{xNum} * yNum > MAX_TOUCH_ID || allNum > MAX_TOUCH_ID)
    throw ArgumentException("scroll list: more than 4096 elements cannot be told apart by their clicks");
}

// Counts whichever is larger, the grid or the element total, since ids may run over either. Start
// id 1000 with 3096 elements passes, its last id being 4095; one more element throws.
void ScrollList::CheckTouchIds(int32_t startId, int32_t allNum) const {
  if (startId < 0) throw ArgumentException("scroll list: negative start id");
  const int64_t count = std::max<int64_t>(int64_t{XNum_} * YNum_, allNum);
  if (startId + count > MAX_TOUCH_ID) throw ArgumentException("scroll list: start id plus element index reaches 4096");
}

ScrollList::ScrollList(const Args& a)
    : XNum_(a.XNum),
      YNum_(a.YNum),
      dispXNum_(a.dispXNum),
      dispYNum_(a.dispYNum),
      lineHeight_(a.lineHeight),
      lineSpace_(a.lineSpace),
      columnSpace_(a.columnSpace),
      valueType_(a.valueType),
      isDrawsScrollBar_(a.drawsScrollBar),
      isScrollEnable_(a.drawsScrollBar),
      effectSelect_(IMG_EFFECT_SELECT, true, a.maxSizeEffectSelect),
      keyFocus_(a.keyFocus),
      uid_(a.uid),
      isAutoSelectKeyFocus_(a.isAutoSelectKeyFocus),
      isAutoSelected_(a.isAutoSelected),
      allNum_(a.allNum),
      loopKindByButtonId_(a.loopKindByButtonId),
      isEnableMoveToOtherFocus_{a.isEnableMoveToOtherFocusLeft, a.isEnableMoveToOtherFocusUp,
                                a.isEnableMoveToOtherFocusRight, a.isEnableMoveToOtherFocusDown},
      messageForEmpty_(a.messageForEmpty.IsNull() ? String::Empty() : a.messageForEmpty) {
  // Has to come before the product below, which is computed in plain int and relies on the 4096
  // limit.
  CheckGrid(a.XNum, a.YNum, a.allNum);
  if (allNum_ == -1) allNum_ = XNum_ * YNum_;  // bounded by the check above
  RequireAtLeastOne(a.dispXNum, "visible column count");
  RequireAtLeastOne(a.dispYNum, "visible row count");
  RequireAtLeastOne(a.lineHeight, "line height");
  // Checked even when the list has no tabs, so a tab count of 0 throws for a plain list too.
  RequireAtLeastOne(a.tabNum, "tab count");
  tabNum_ = a.tabNum;
  TabType = a.tabType;
  TabSize = a.tabSize;
  effectSelect_.SetVisible(false);
  // The shared paddings are added once, here. A later SetTouchPadding leaves the margins of lists
  // already built as they are.
  MarginTouchLeft = a.touchMarginLeft + PaddingTouchLeft;
  MarginTouchRight = a.touchMarginRight + PaddingTouchRight;
  MarginTouchTop = a.touchMarginTop + PaddingTouchTop;
  MarginTouchBottom = a.touchMarginBottom + PaddingTouchBottom;
  // Copies the caller's option, so later changes to the caller's object don't reach this list.
  if (a.touchOption) touchOption_ = std::make_shared<TouchOption>(*a.touchOption);
  InitEffect();
}

ScrollList::~ScrollList() {
  if (keyFocus_) keyFocus_->Forget(this);
}

// Handing over the same focus again forgets nothing. Null detaches the list, after which Update
// and the destructor skip the focus.
void ScrollList::SetKeyFocus(KeyFocus* keyFocus) {
  if (keyFocus_ && keyFocus_ != keyFocus) keyFocus_->Forget(this);
  keyFocus_ = keyFocus;
}

// Restarts the effect counters with one fresh entry per visible row. The row count must already be
// checked, as a negative one would become a huge size in the cast.
void ScrollList::InitEffect() { effectData_.assign(static_cast<size_t>(dispYNum_), game::SubFormEx::EffectData{}); }

// ---- set-up ----

ScrollList& ScrollList::SetElementSize(int32_t width, int32_t height) {
  elementWidth_ = width, elementHeight_ = height;
  return *this;
}
ScrollList& ScrollList::SetOrientation(OrientationId orientation) {
  orientation_ = orientation;
  return *this;
}
ScrollList& ScrollList::SetListAreaWidthMax(int32_t max) {
  listAreaWidthMax_ = max;
  return *this;
}
ScrollList& ScrollList::SetListAreaHeightMax(int32_t max) {
  listAreaHeightMax_ = max;
  return *this;
}
ScrollList& ScrollList::SetMaxPageNum(int32_t maxPage) {
  maxPageNum_ = maxPage;
  return *this;
}
ScrollList& ScrollList::SetDrawsScrollBar(bool draws) {
  isDrawsScrollBar_ = isScrollEnable_ = draws;
  // With scrolling off SetScroll can't move the list, so it goes back to the start here rather
  // than staying stuck part-way down.
  if (!draws) touchScroll_ = 0;
  return *this;
}

// Checks everything before storing anything, so a refused shape leaves the old grid whole. A
// selection beyond the new limit is dropped together with the key focus: shrinking to 10 elements
// with element 10 selected clears both, while element 9 stays selected.
void ScrollList::SetNum(int32_t xNum, int32_t yNum, int32_t allNum) {
  CheckGrid(xNum, yNum, allNum);
  const int32_t newAll = allNum == -1 ? xNum * yNum : allNum;
  if (startTouchId_ + std::max<int64_t>(int64_t{xNum} * yNum, newAll) > MAX_TOUCH_ID)
    throw ArgumentException("scroll list: start id plus element index reaches 4096");
  XNum_ = xNum, YNum_ = yNum, allNum_ = newAll;
  const int32_t limit = IsKeyFocusSelectEnableOverAllNum_ ? XNum_ * YNum_ : allNum_;
  if (selectedId_ >= limit) {
    selectedId_ = -1;
    if (keyFocusMode_ == KEY_FOCUS_MODE::LIST) isKeyFocus_ = false;
    SetKeyFocusId(-1);
  }
}

void ScrollList::SetPadding(int32_t left, int32_t right, int32_t top, int32_t bottom) {
  paddingLeft_ = left, paddingRight_ = right, paddingTop_ = top, paddingBottom_ = bottom;
}

void ScrollList::SetStartTouchId(int32_t startId) {
  CheckTouchIds(startId, allNum_);
  startTouchId_ = startId;
}

// Takes left, top, right, bottom, unlike SetPadding and Margin, which take left, right, top,
// bottom.
void ScrollList::SetTouchPadding(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  PaddingTouchLeft = left, PaddingTouchTop = top, PaddingTouchRight = right, PaddingTouchBottom = bottom;
}

void ScrollList::SetElementsNum(int32_t num) {
  RequireAtLeastOne(num, "visible column count");
  dispXNum_ = num;
}

void ScrollList::SetElementsMaxNum(int32_t num) {
  RequireAtLeastOne(num, "visible row count");
  // An unchanged row count returns early so that the running effect counters aren't restarted.
  if (num == dispYNum_) return;
  dispYNum_ = num;
  InitEffect();
}

void ScrollList::SetXNum(int32_t xNum) {
  // This check has to run first: it bounds xNum * YNum_, which the next line multiplies in plain
  // int. The element total and the selection stay as they were, unlike in SetNum.
  CheckGrid(xNum, YNum_, allNum_);
  CheckTouchIds(startTouchId_, std::max(allNum_, xNum * YNum_));
  XNum_ = xNum;
}

void ScrollList::SetYNum(int32_t yNum) {
  CheckGrid(XNum_, yNum, allNum_);
  CheckTouchIds(startTouchId_, std::max(allNum_, XNum_ * yNum));
  YNum_ = yNum;
}

void ScrollList::SetTabNum(int32_t tabNum) {
  RequireAtLeastOne(tabNum, "tab count");
  tabNum_ = tabNum;
}

ScrollList& ScrollList::Margin(int32_t left, int32_t right, int32_t top, int32_t bottom) {
  margin_ = {left, right, top, bottom};
  return *this;
}

// ---- queries ----

int32_t ScrollList::GetMaxFocus() const {
  return isScrollEnable_ || IsKeyFocusSelectEnableOverAllNum_ ? XNum_ * YNum_ : allNum_;
}

// A finger that is merely pressed counts as scrolling, but dragging the scroll bar does not.
bool ScrollList::IsScrolling() const {
  const STATE s = state_.Get();
  return s == STATE::PUSH || s == STATE::DRAG || s == STATE::AUTO_SCROLL;
}

bool ScrollList::IsFocseRelaseSelect() const {
  return selectedId_ >= (IsKeyFocusSelectEnableOverAllNum_ ? XNum_ * YNum_ : allNum_);
}

bool ScrollList::IsMultiCoumn() const { return IsVertical() ? XNum_ > 1 : YNum_ > 1; }

// Uses the line height as the column width too, and puts spaces between columns but not after the
// last: 3 columns of 40 with a space of 5 give 3 * 45 - 5 = 130.
int32_t ScrollList::GetAreaWidth() const {
  return Saturate(int64_t{dispXNum_} * (int64_t{lineHeight_} + columnSpace_) - columnSpace_);
}

int32_t ScrollList::GetAreaHeight() const {
  return Saturate(int64_t{dispYNum_} * (int64_t{lineHeight_} + lineSpace_) - lineSpace_);
}

// Pixels that don't fit the area, with spacing counted for the visible lines alone. For 10 lines
// of 40, 4 shown, space 5 and an area of 175: 240 + 180 - 5 - 175 = 240, which is six lines of
// travel. Contents smaller than the area give 0.
int32_t ScrollList::GetMaxScroll() const {
  const bool v = IsVertical();
  const int64_t lines = v ? YNum_ : XNum_, shown = v ? dispYNum_ : dispXNum_;
  const int64_t space = v ? lineSpace_ : columnSpace_, area = v ? listAreaHeightMax_ : listAreaWidthMax_;
  const int64_t m = (lines - shown) * lineHeight_ + shown * (lineHeight_ + space) - space - area;
  return m < 0 ? 0 : Saturate(m);
}

// ---- cursor ----

int32_t ScrollList::GetCursorIndex() const { return cursorX_ + cursorY_ * XNum_; }

void ScrollList::SetCursorIndex(int32_t index) {
  cursorX_ = index % XNum_;
  cursorY_ = index / XNum_;
}

int32_t ScrollList::GetColumnsNum() const { return dispYNum_ / YNum_; }

// Rounds up, so a partly filled line counts: 7 elements in rows of 3 take (7 + 2) / 3 = 3 lines.
int32_t ScrollList::GetLinesNum() const { return (dispYNum_ + XNum_ - 1) / XNum_; }

// A remainder of 0 means the last line is full, not empty. With 7 elements in rows of 3 the last
// line holds 1.
int32_t ScrollList::GetLineElementsNum(int32_t lineNo) const {
  if (lineNo < GetLinesNum() - 1) return XNum_;
  const int32_t rest = dispYNum_ % XNum_;
  return rest == 0 ? XNum_ : rest;
}

// Columns past the end of a short last line are one element shorter. With 7 elements in rows of 3,
// column 0 has 3 elements and columns 1 and 2 have 2.
int32_t ScrollList::GetCurrentColumnElementsNum() const {
  const int32_t rest = dispYNum_ % XNum_;
  return cursorX_ < (rest == 0 ? XNum_ : rest) ? GetLinesNum() : GetLinesNum() - 1;
}

// ---- scrolling ----

int32_t ScrollList::GetLastContentsNum(bool isAllNum) const {
  const int32_t n = isAllNum ? allNum_ : XNum_ * YNum_;
  const int32_t v = VisibleCount();
  return v >= n ? n : v + GetTopContentsNum();
}

int32_t ScrollList::GetMaxScrollNum() const { return std::max(LineCount() - VisibleLines(), 0); }

int32_t ScrollList::SetScroll(int32_t contentsNum) {
  if (!isScrollEnable_) {
    touchScroll_ = 0;
    return 0;
  }
  const int32_t old = touchScroll_;
  int64_t next = -(int64_t{contentsNum} * lineHeight_);
  next = std::max<int64_t>(std::min<int64_t>(next, 0), -int64_t{GetMaxScroll()});
  touchScroll_ = static_cast<int32_t>(next);
  state_.Set(STATE::STAY);
  return Saturate(int64_t{old} - touchScroll_);
}

bool ScrollList::AddScroll(int32_t addNum) {
  const int64_t line = int64_t{addNum} + GetScrollNum();
  const int32_t m = GetMaxScrollNum();
  const int32_t target = line < 0 ? m : line > m ? 0 : static_cast<int32_t>(line);
  SetScroll(target);
  return line < 0 || line > m;
}

int32_t ScrollList::GetScrollBarSize(int32_t height, int32_t maxNum, int32_t numView) {
  // In floats: a step count of 0 gives an infinity, which the conversion
  // turns into the lowest int and the floor of 1 catches.
  const int32_t k = game::ScreenInt(
      static_cast<double>(static_cast<float>(height) / static_cast<float>(maxNum) * static_cast<float>(numView)));
  return std::max(k, 1);
}

// Only records the wish; the movement starts in Update, where the first pass of StateAutoScroll
// turns the line number into an end offset.
void ScrollList::RequestAutoScroll(int32_t scrollId) {
  requestScroll_ = scrollId;
  state_.Set(STATE::AUTO_SCROLL);
}

void ScrollList::SetKeyFocusId(int32_t value) {
  keyFocusId_ = value;
  // On an empty list this turns 0 into -1, the no-focus value, so the next line returns without
  // scrolling.
  if (!IsKeyFocusSelectEnableOverAllNum_ && value >= allNum_) value = keyFocusId_ = allNum_ - 1;
  if (!isAutoScrollWhenKeyFocusOutside_ || value == -1) return;
  const int32_t top = GetTopContentsNum(), v = VisibleCount();
  if (value < top || value >= (allNum_ > v ? top + v : allNum_)) SetScroll(value / PerLine());
}

void ScrollList::SetKeyFocusIdNoScroll(int32_t value) {
  const bool was = isAutoScrollWhenKeyFocusOutside_;
  isAutoScrollWhenKeyFocusOutside_ = false;
  SetKeyFocusId(value);
  isAutoScrollWhenKeyFocusOutside_ = was;
}

// Returns true once the coast is over. The init pass fixes both ends, and that same call already
// makes the first move.
bool ScrollList::StateAutoScroll() {
  if (state_.IsInit(true)) {
    if (AllLinesFit()) {
      requestScroll_ = -1;
      return true;
    }
    const int64_t t = touchScroll_, L = lineHeight_, d = int64_t{dragSpeed_} * 5;
    startAutoScroll_ = touchScroll_;
    int64_t target;
    if (requestScroll_ != -1) {
      target = -(int64_t{requestScroll_} * L);
    } else if (IsEnableAutoScrollOnRelease) {
      // The offset is zero or negative, so the remainder rounds towards the start. At -130 with
      // lines of 40 this gives -120; the 10 left over is under half a line, so no line is added. A
      // drag speed of -20 makes d -100, whose whole lines add -80, ending at -200.
      target = t - t % L;
      if ((-t) % L > L / 2) target -= L;
      target += d - d % L;
    } else {
      target = t + d;
    }
    target = std::max<int64_t>(std::min<int64_t>(target, 0), -int64_t{GetMaxScroll()});
    endAutoScroll_ = static_cast<int32_t>(target);
    if (touchScroll_ == endAutoScroll_) {
      requestScroll_ = -1;
      return true;
    }
    state_.counter_ = 0;
  }
  const int32_t c = state_.counter_;
  const int32_t pos = game::ScreenInt(MyMath::GetPosByCosMaxToMinSpeed(16, c, static_cast<float>(startAutoScroll_),
                                                                       static_cast<float>(endAutoScroll_)));
  // Floats round offsets near the int range; the coast stays between its ends.
  touchScroll_ =
      std::clamp(pos, std::min(startAutoScroll_, endAutoScroll_), std::max(startAutoScroll_, endAutoScroll_));
  state_.counter_ = game::NextCount(c);
  if (state_.counter_ >= 16) {
    requestScroll_ = -1;
    // The request is cleared and the offset final by now, so the key focus is updated against the
    // window where the list came to rest.
    UpdateKeyFocus(false);
    return true;
  }
  return false;
}

// Advances effects, finger and selection frame in each state, then the scroll state. Returns true
// in STAY alone, so the frame that ends a coast still returns false.
bool ScrollList::Update(bool isTouchEnable, bool isTopForm) {
  for (size_t i = 0; i < effectData_.size(); ++i) {
    // Staggers the rows: row i starts counting once row 0 has reached i half-lengths of the
    // effect. Row 2 therefore waits for one full length.
    if (i > 0 && effectData_[0].frame < (game::SubFormEx::SCROLL_LIST_FRAME * static_cast<int32_t>(i)) / 2) break;
    effectData_[i].frame = game::NextCount(effectData_[i].frame);
  }
  if (keyFocus_) keyFocus_->UpdateFinger();
  effectSelect_.Update(isTopForm);
  isTouchEnable_ = isTouchEnable;
  switch (state_.Get()) {
    case STATE::DRAG: {
      if (state_.IsInit(true)) {
        dragSpeed_ = 0;
        if (SubFormEx) SubFormEx->IsOnScrollDraging = true, SubFormEx->ScrollDragingUid = uid_;
      }
      auto view = surface::GameView::PeekInstance();
      if (view && view->IsTouch()) return false;
      // Released, or no view to ask: the first coasting step runs in this same frame, so the list
      // doesn't pause between drag and coast.
      state_.Set(STATE::AUTO_SCROLL);
      if (StateAutoScroll()) state_.Set(STATE::STAY);
      return false;
    }
    case STATE::AUTO_SCROLL:
      if (StateAutoScroll()) state_.Set(STATE::STAY);
      return false;
    case STATE::STAY:
      if (state_.IsInit(true) && SubFormEx) SubFormEx->IsOnScrollDraging = false, SubFormEx->ScrollDragingUid = -1;
      return true;
    default:
      return false;
  }
}

}  // namespace ardel::RuDoviRediro
