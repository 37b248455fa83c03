// Placing the list's focus rectangle: over the focused element or over the
// selected tab, handed to the screen's KeyFocus.
#include "game/forms/widgets/ScrollList.h"

#include <algorithm>

namespace ardel::RuDoviRediro {

namespace {

// Turns the list's focus state into one rectangle for the shared KeyFocus. UpdateKeyFocus chooses
// by keyFocusMode_ between the focused element and the selected tab; both paths build the
// rectangle with MakeFocusRect, and both need touchRect_ to be set. The returned result tells the
// caller whether placing the focus also changed or confirmed a selection.
int32_t FocusNarrow(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// The rectangle stands for the whole list (element -1) and runs no key.
KeyFocusRect ScrollList::MakeFocusRect(int32_t x, int32_t y, int32_t w, int32_t h, bool pageTurning) {
  using C = KeyFocusRect::CUSTOM_KEY_ID;
  return KeyFocusRect(static_cast<float>(x), static_cast<float>(y), w, h, uid_, this, Key::ID::MAX, C::MAX, -1, false,
                      false, KeyFocusRect::OPTION::NONE, pageTurning && IsForcedNextPageOnTouchRight,
                      pageTurning && IsForcedNextPageOnTouchLeft, Key::ID::MAX, C::MAX, Key::ID::MAX, C::MAX, false,
                      true, true, true, true, false, false, fingerPos_, 100);
}

ScrollList::RESULT_ONCLICK ScrollList::UpdateKeyFocus(bool isShowFocus) {
  if (!touchRect_ || !keyFocus_) return RESULT_ONCLICK::NONE;
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB) return UpdatateFocusTab();
  if (keyFocusMode_ == KEY_FOCUS_MODE::LIST) return UpdateKeyFocusList(isShowFocus);
  return RESULT_ONCLICK::NONE;
}

ScrollList::RESULT_ONCLICK ScrollList::UpdateKeyFocusList(bool isShowFocus) {
  // Without a focused element the rectangle handed over earlier stays in place.
  if (keyFocusId_ == -1 || !touchRect_ || !keyFocus_) return RESULT_ONCLICK::NONE;
  const int32_t id = keyFocusId_, cw = CellW(), ch = CellH();
  if (IsVertical()) {
    // Relative to the list's corner: id 7 with three columns, cells of 50 by 40 and touchScroll_
    // -40 lies at x 50, y 40.
    keyFocusX_ = FocusNarrow(int64_t{id % XNum_} * cw);
    keyFocusY_ = FocusNarrow(touchScroll_ + int64_t{id / XNum_} * ch);
  } else {
    keyFocusY_ = FocusNarrow(int64_t{id % YNum_} * ch);
    keyFocusX_ = FocusNarrow(touchScroll_ + int64_t{id / YNum_} * cw);
  }
  keyFocus_->SetFocus(MakeFocusRect(FocusNarrow(int64_t{touchRect_->x} + paddingLeft_ + keyFocusX_),
                                    FocusNarrow(int64_t{touchRect_->y} + paddingTop_ + keyFocusY_),
                                    FocusNarrow(int64_t{cw} - paddingLeft_ - paddingRight_),
                                    FocusNarrow(int64_t{ch} - paddingTop_ - paddingBottom_), true));
  // Visibility is only ever switched on here; passing false leaves it as it was.
  if (isShowFocus) keyFocus_->isVisible_ = true;
  if (!isAutoSelectKeyFocus_) return RESULT_ONCLICK::NONE;
  // With auto-selection the focus and the selection move together, so a mere refresh of the focus
  // also overwrites selectedId_.
  selectedId_ = selectingId_ = keyFocusId_;
  return isAutoSelected_ ? RESULT_ONCLICK::SELECTED : RESULT_ONCLICK::CHANGE_SELECT;
}

ScrollList::RESULT_ONCLICK ScrollList::UpdatateFocusTab() {
  if (!touchRect_) return RESULT_ONCLICK::NONE;
  // No tab chosen counts as the first one.
  if (selectingTabId_ == -1) selectingTabId_ = 0;
  const int32_t t = selectingTabId_;
  const Rect& r = *touchRect_;
  int64_t x = r.x, y = r.y;
  int32_t w = 0, h = 0;
  switch (TabType) {
    case TAB_TYPE::TOP:
      // Tabs share the list's side equally and lie just outside it. Four tabs over a width of 400
      // are 100 wide, and tab 2 starts 200 from the left edge.
      w = r.width / tabNum_, h = TabSize, x = r.x + int64_t{t} * w, y = int64_t{r.y} - TabSize;
      break;
    case TAB_TYPE::LEFT:
      w = TabSize, h = r.height / tabNum_, x = int64_t{r.x} - TabSize, y = r.y + int64_t{t} * h;
      break;
    case TAB_TYPE::BOTTOM:
      w = r.width / tabNum_, h = TabSize, x = r.x + int64_t{t} * w, y = int64_t{r.y} + r.height;
      break;
    case TAB_TYPE::NONE:
      break;
  }
  if (keyFocus_) keyFocus_->SetFocus(MakeFocusRect(FocusNarrow(x), FocusNarrow(y), w, h, false));
  return RESULT_ONCLICK::SELECTED;
}

}  // namespace ardel::RuDoviRediro
