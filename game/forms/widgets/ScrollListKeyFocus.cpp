// The list's pad focus: focus ids, the keys inside the list, moves along and
// across the scroll axis, the three ways of wrapping at the ends, leaving
// the list, and the selection set from outside.
#include <algorithm>

#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

using K = Key::ID;

// Moves the pad focus through the list and its tabs. OnClickNew rejects keys that belong to
// another focus owner and passes the rest on by keyFocusMode_. In the list, the MoveSelect methods
// try a step and report whether it ran off the grid; then the focus either leaves the list,
// possibly to the tabs, or wraps through UpdateFocusId. keyFocusId_, selectedId_ and touchScroll_
// are shared with the touch code, so a move has to keep the focused element visible and finish
// with UpdateKeyFocus.
int32_t KeyDirIndex(K k) {
  switch (k) {
    case K::LEFT:
      return 0;
    case K::UP:
      return 1;
    case K::RIGHT:
      return 2;
    case K::DOWN:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

void ScrollList::SetIsKeyFocus(bool value) {
  isKeyFocus_ = value;
  if (value) SetKeyFocus(keyFocusId_);
}

// The first call leaves mode NONE: a list with tabs starts on its tabs and ignores the id, one
// without starts on the element. In TAB mode a call changes nothing.
void ScrollList::SetKeyFocus(int32_t keyFocusId) {
  switch (keyFocusMode_) {
    case KEY_FOCUS_MODE::LIST:
      SetKeyFocusList(keyFocusId);
      break;
    case KEY_FOCUS_MODE::NONE:
      if (TabType != TAB_TYPE::NONE) {
        keyFocusMode_ = KEY_FOCUS_MODE::TAB;
      } else {
        keyFocusMode_ = KEY_FOCUS_MODE::LIST;
        SetKeyFocusList(keyFocusId);
      }
      break;
    case KEY_FOCUS_MODE::TAB:
      break;
  }
}

void ScrollList::SetKeyFocusList(int32_t keyFocusId) {
  const int32_t limit = GetMaxFocus();
  int32_t id = std::min(keyFocusId, limit);
  // Brings the id into the focusable range: with a limit of 10, 12 becomes 9 and -1 becomes 0.
  id = id < limit ? std::max(id, 0) : limit - 1;
  if (id != keyFocusId_) {
    SetKeyFocusId(id);
    UpdateKeyFocus(true);
  } else if (isAutoSelectKeyFocus_) {
    selectedId_ = selectingId_ = id;
  }
}

ScrollList::RESULT_ONCLICK ScrollList::OnClickNew(Key::ID keyId) {
  if (!isTouchEnable_ || !isKeyFocus_) return RESULT_ONCLICK::NONE;
  if (keyFocus_) {
    const int32_t owner = keyFocus_->GetFocusUId();
    // An owner of -1 means that no one holds the focus, and this list may then take the key.
    if (owner != -1 && owner != uid_) return RESULT_ONCLICK::NONE;
    // Left and right are left to page changing while the screen uses them for that.
    if (Key::IsLeftRight(keyId) && keyFocus_->IsChangePageLeftRight) return RESULT_ONCLICK::NONE;
  }
  switch (keyFocusMode_) {
    case KEY_FOCUS_MODE::TAB:
      return OnClickNewTab(keyId);
    case KEY_FOCUS_MODE::LIST:
      return OnClickNewList(keyId);
    default:
      return RESULT_ONCLICK::NONE;
  }
}

ScrollList::RESULT_ONCLICK ScrollList::OnClickNewTab(Key::ID keyId) {
  // The key away from the list, on a list whose focus may leave it that
  // way, leaves the tabs to the screen's focus (else it enters the list at
  // its far end), so that the elements beyond the tabs are reached too.
  const K away = TabType == TAB_TYPE::TOP ? K::UP : TabType == TAB_TYPE::BOTTOM ? K::DOWN : K::MAX;
  if (keyId == away && isEnableMoveToOtherFocus_[static_cast<size_t>(KeyDirIndex(keyId))]) {
    isKeyFocus_ = false;
    effectSelect_.SetVisible(false);
    return RESULT_ONCLICK::NONE;
  }
  // Other keys switch tabs or enter the list; the result comes from placing the focus afterwards.
  RESULT_ONCLICK r = RESULT_ONCLICK::NONE;
  UpdateFocusId(keyId, r);
  return r;
}

// Handles one key on the elements. A key goes through up to three stages: the step itself, leaving
// or wrapping if the step ran off, and auto-selection if it did not.
ScrollList::RESULT_ONCLICK ScrollList::OnClickNewList(Key::ID keyId) {
  if (keyFocus_ && keyFocus_->isEnterOnly_) return RESULT_ONCLICK::NONE;
  if (KeyDirIndex(keyId) < 0 && keyId != K::SELECT) return RESULT_ONCLICK::NONE;
  if (keyFocusId_ == -1) {
    // The first key only shows the focus.
    SetKeyFocusId(selectedId_ != -1 ? selectedId_ : GetTopContentsNum());
    return UpdateKeyFocus(true);
  }
  if (!isKeyFocus_) return RESULT_ONCLICK::NONE;
  const bool vertical = IsVertical();
  // The number of elements per line, which is the distance between neighbours along the scroll
  // axis. Across the axis neighbours differ by 1.
  const int32_t n = vertical ? XNum_ : YNum_;
  const K prevAlong = vertical ? K::UP : K::LEFT, nextAlong = vertical ? K::DOWN : K::RIGHT;
  const K prevAcross = vertical ? K::LEFT : K::UP, nextAcross = vertical ? K::RIGHT : K::DOWN;
  bool ranOff = false;
  if (keyId == prevAlong) {
    ranOff = MoveSelectPrev(n, n);
  } else if (keyId == nextAlong) {
    ranOff = MoveSelectNext(n, n);
  } else if (keyId == prevAcross || keyId == nextAcross) {
    RESULT_ONCLICK r = RESULT_ONCLICK::NONE;
    ranOff = keyId == prevAcross ? MoveSelectPrevSub(n, keyId, r) : MoveSelectNextSub(n, keyId, r);
    // A changed tab is final; going on would treat the wrapped focus as having run off and move it
    // a second time.
    if (r != RESULT_ONCLICK::NONE) return r;
  } else if (IsEnableInputBySelectButton) {  // SELECT
    if (isOneTouchSelect_) {
      selectedId_ = keyFocusId_;
      return RESULT_ONCLICK::SELECTED;
    }
    // The select key works in two steps here: the first press selects the focused element, a
    // second press on it confirms. With isOneTouchSelect_ one press does both.
    if (keyFocusId_ == selectedId_) return RESULT_ONCLICK::SELECTED;
    selectedId_ = keyFocusId_;
    return RESULT_ONCLICK::CHANGE_SELECT;
  }
  if (ranOff) {
    if (isEnableMoveToOtherFocus_[static_cast<size_t>(KeyDirIndex(keyId))]) {
      isKeyFocus_ = false;
      if (IsDesselectWhenOutForcus) selectedId_ = -1;
      effectSelect_.SetVisible(false);
      // Focus leaving a list with tabs above or below it lands on the tabs, the first one if none
      // was chosen.
      if (TabType == TAB_TYPE::TOP || TabType == TAB_TYPE::BOTTOM) {
        if (selectingTabId_ == -1) selectingTabId_ = 0;
        keyFocusMode_ = KEY_FOCUS_MODE::TAB;
        UpdateKeyFocus(true);
      }
      return RESULT_ONCLICK::NONE;
    }
    // The focus may not leave in this direction, so it wraps round within the list.
    RESULT_ONCLICK r = RESULT_ONCLICK::NONE;
    UpdateFocusId(keyId, r);
    isKeyFocus_ = true;
    return r;
  }
  if (!isAutoSelectKeyFocus_) return RESULT_ONCLICK::NONE;
  selectedId_ = selectingId_ = keyFocusId_;
  return isAutoSelected_ ? RESULT_ONCLICK::SELECTED : RESULT_ONCLICK::CHANGE_SELECT;
}

// Steps back one line. Returns true with the focus untouched when there is no line before it,
// which the caller takes as having run off.
bool ScrollList::MoveSelectPrev(int32_t dispNum, int32_t numByScroll) {
  (void)dispNum;
  const int32_t t = keyFocusId_ - numByScroll;
  if (t < 0) return true;
  SetKeyFocusId(t);
  // A focus at or before the first visible element pulls its own line to the top.
  if (keyFocusId_ <= GetTopContentsNum()) SetScroll(keyFocusId_ / numByScroll);
  UpdateKeyFocus(true);
  return false;
}

bool ScrollList::MoveSelectNext(int32_t dispNum, int32_t numByScroll) {
  (void)dispNum;
  const int32_t t = keyFocusId_ + numByScroll;
  if (t >= GetMaxFocus()) return true;
  // The id is set without scrolling because the scroll needed is worked out below from the new id.
  SetKeyFocusIdNoScroll(t);
  const int32_t top = GetTopContentsNum(), v = VisibleCount();
  // Scrolls just far enough to make the new line the last visible one. With 3 per line and 12
  // visible from 0, focus 10 moves to 13 and the scroll goes to line (13 - 12) / 3 + 1 = 1.
  if (keyFocusId_ > top && keyFocusId_ >= top + v) SetScroll((keyFocusId_ - v) / numByScroll + 1);
  if (keyFocusId_ <= top) SetScroll(keyFocusId_ / numByScroll);
  UpdateKeyFocus(true);
  return false;
}

// Steps back within the line. At the line's start the outcome depends on the set-up: run off, go
// to tabs on the left, or wrap to the line's end and, with tabs above or below, also change to the
// previous tab.
bool ScrollList::MoveSelectPrevSub(int32_t numByScroll, Key::ID keyId, RESULT_ONCLICK& resultOnClick) {
  const int32_t n = numByScroll;
  bool result = false;
  if (keyFocusId_ % n != 0) {
    SetKeyFocusId(std::max(keyFocusId_ - 1, 0));
  } else {
    if (OnLoopedKeyFocus_) OnLoopedKeyFocus_(keyId);
    if (IsGotoOutFocusWhenLoop) {
      result = true;
    } else if (TabType == TAB_TYPE::LEFT) {
      keyFocusMode_ = KEY_FOCUS_MODE::TAB;
      UpdatateFocusTab();
    } else if (TabType == TAB_TYPE::NONE && maxPageNum_ > 1) {
      result = true;
    } else {
      const int32_t lineStart = keyFocusId_;
      SetKeyFocusId(lineStart);
      // Wraps to the end of the same line: with 4 per line, focus 8 goes to 11.
      SetKeyFocusId(lineStart + n - 1);
      if (TabType == TAB_TYPE::TOP || TabType == TAB_TYPE::BOTTOM) {
        selectingTabId_ = selectingTabId_ - 1 < 0 ? tabNum_ - 1 : selectingTabId_ - 1;
        UpdatateFocusTab();
        resultOnClick = RESULT_ONCLICK::CHANGE_TAB;
      } else {
        // A line of one element has nowhere to wrap to, so the key counts as run off.
        result = n < 2;
      }
    }
  }
  UpdateKeyFocus(false);
  return result;
}

// The mirror of MoveSelectPrevSub, except that tabs on the left are not entered from this side.
bool ScrollList::MoveSelectNextSub(int32_t numByScroll, Key::ID keyId, RESULT_ONCLICK& resultOnClick) {
  const int32_t n = numByScroll;
  bool result = false;
  // The last focusable element ends its line even when the line is not full.
  if (keyFocusId_ < GetMaxFocus() - 1 && keyFocusId_ % n != n - 1) {
    SetKeyFocusId(keyFocusId_ + 1);
  } else {
    if (OnLoopedKeyFocus_) OnLoopedKeyFocus_(keyId);
    if (IsGotoOutFocusWhenLoop) {
      result = true;
    } else if (TabType == TAB_TYPE::NONE && maxPageNum_ > 1) {
      result = true;
    } else {
      SetKeyFocusId(keyFocusId_ - keyFocusId_ % n);
      if (TabType == TAB_TYPE::TOP || TabType == TAB_TYPE::BOTTOM) {
        // An unset tab counts as tab 0, so its successor is 1; past the last tab it starts over at
        // 0.
        selectingTabId_ = selectingTabId_ == -1 ? 1 : selectingTabId_ + 1 >= tabNum_ ? 0 : selectingTabId_ + 1;
        UpdatateFocusTab();
        resultOnClick = RESULT_ONCLICK::CHANGE_TAB;
      } else {
        result = n < 2;
      }
    }
  }
  UpdateKeyFocus(false);
  return result;
}

// Wraps or changes tab by the current mode and then places the focus. What happened goes out
// through resultClick; the return value merely says whether both auto-select settings are on.
bool ScrollList::UpdateFocusId(Key::ID keyId, RESULT_ONCLICK& resultClick) {
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB)
    UpdateFocusIdTab(keyId);
  else if (keyFocusMode_ == KEY_FOCUS_MODE::LIST)
    UpdateFocusIdList(keyId);
  resultClick = UpdateKeyFocus(true);
  return isAutoSelectKeyFocus_ && isAutoSelected_;
}

void ScrollList::UpdateFocusIdList(Key::ID keyId) {
  switch (loopKindByButtonId_) {
    case LoopKindByButtonId::SCROLL_ALL_NUM:
      UpdateFocusIdLoopAllNum(keyId);
      break;
    case LoopKindByButtonId::SCROLL_DISP_NUM:
      UpdateKeyFocusLoop(keyId);
      break;
    case LoopKindByButtonId::NOT_SCROLL:
      if (keyFocusId_ == -1) UpdateKeyFocusLoop(keyId);
      break;
  }
  // The wrap along the scroll axis is done by now. This one reacts to the keys across the axis, so
  // a single key triggers at most one of the two.
  UpdateFocusLoopOtherVec(keyId);
  if (isAutoSelectKeyFocus_) selectedId_ = keyFocusId_;
}

// Wraps over the whole content and keeps the column: a forward key goes to the first line, a
// backward key to the last.
void ScrollList::UpdateFocusIdLoopAllNum(Key::ID keyId) {
  const bool vertical = IsVertical();
  const int32_t n = vertical ? XNum_ : YNum_;
  const K toStart = vertical ? K::DOWN : K::RIGHT, toEnd = vertical ? K::UP : K::LEFT;
  const int32_t column = keyFocusId_ < 0 ? 0 : keyFocusId_ % n;
  if (keyId == toStart) {
    SetKeyFocusId(column);
    SetScroll(0);
  } else if (keyId == toEnd) {
    int32_t id = XNum_ * YNum_ - n + column;
    // The last line may have gaps. With 3 columns, 4 lines and 10 elements, column 2 gives id 11,
    // which is moved up a line to 8 if the list does not scroll and empty cells may not be
    // focused.
    if (!isScrollEnable_ && !IsKeyFocusSelectEnableOverAllNum_ && id >= allNum_) id -= n;
    SetKeyFocusId(id);
    SetScroll(GetMaxScroll());  // the clamp turns it into the end
  }
}

// Wraps within the visible part, without scrolling the content to its other end. Forward keys go
// to the first visible element, backward keys to the last visible one, capped at the focus limit.
void ScrollList::UpdateKeyFocusLoop(Key::ID keyId) {
  const bool vertical = IsVertical();
  const K toStart = vertical ? K::DOWN : K::RIGHT, toEnd = vertical ? K::UP : K::LEFT;
  const int32_t top = GetTopContentsNum(), limit = GetMaxFocus();
  if (keyId == toStart) {
    SetKeyFocusId(top);
  } else if (keyId == toEnd) {
    const int32_t id = top + VisibleCount() - 1;
    SetKeyFocusId(id >= limit ? limit - 1 : id);
  }
}

void ScrollList::UpdateFocusLoopOtherVec(Key::ID keyId) {
  const bool vertical = IsVertical();
  const int32_t per = vertical ? dispXNum_ : dispYNum_;
  const K toLineStart = vertical ? K::RIGHT : K::DOWN, toLineEnd = vertical ? K::LEFT : K::UP;
  if (keyId == toLineStart) {
    // With 4 per line, focus 7 returns to 4; the other direction takes 4 to 7, or to 5 if a list
    // that does not scroll has just 6 elements.
    SetKeyFocusId(std::max(keyFocusId_ - per + 1, 0));
  } else if (keyId == toLineEnd) {
    int32_t id = keyFocusId_ + per - 1;
    if (id >= allNum_ && !isScrollEnable_) id = allNum_ - 1;
    SetKeyFocusId(id);
  }
}

// Keys at right angles to the tab row, or SELECT, enter the list; keys along the row change the
// tab. An empty list cannot be entered.
void ScrollList::UpdateFocusIdTab(Key::ID keyId) {
  K a = K::MAX, b = K::MAX;
  switch (TabType) {
    case TAB_TYPE::TOP:
      a = K::UP, b = K::DOWN;
      break;
    case TAB_TYPE::LEFT:
      a = K::LEFT, b = K::RIGHT;
      break;
    case TAB_TYPE::BOTTOM:
      a = K::DOWN, b = K::UP;
      break;
    case TAB_TYPE::NONE:
      break;
  }
  const bool entering = keyId == K::SELECT || (a != K::MAX && (keyId == a || keyId == b));
  if (allNum_ >= 1 && entering) {
    keyFocusMode_ = KEY_FOCUS_MODE::LIST;
    // The key pointing away from the list enters it at the far end. With tabs on top, UP focuses
    // the last element and DOWN the first.
    if (keyId == a) {
      SetSelectId(allNum_ - 1);
      SetKeyFocusList(allNum_ - 1);
    } else {
      touchScroll_ = 0;
      SetSelectId(-1);
      // The clamp turns -1 into the first element.
      SetKeyFocusList(-1);
    }
    UpdateKeyFocus(true);
    return;
  }
  const bool left = TabType == TAB_TYPE::LEFT;
  const K next = left ? K::DOWN : K::RIGHT, prev = left ? K::UP : K::LEFT;
  if (keyId != next && keyId != prev) return;
  if (keyFocus_) keyFocus_->isVisible_ = true;
  if (keyId == next)
    UpdateFocusIdTabNext();
  else
    UpdateFocusIdTabPrev();
}

void ScrollList::UpdateFocusIdTabNext() {
  selectingTabId_ = selectingTabId_ == -1 ? 1 : selectingTabId_ + 1 >= tabNum_ ? 0 : selectingTabId_ + 1;
  UpdatateFocusTab();
}

void ScrollList::UpdateFocusIdTabPrev() {
  selectingTabId_ = selectingTabId_ <= 0 ? tabNum_ - 1 : selectingTabId_ - 1;
  UpdatateFocusTab();
}

void ScrollList::AddSelectingTabId(int32_t addValue) {
  const int64_t t = int64_t{selectingTabId_} + addValue;
  // Overshooting lands on an end, whatever the distance: with 5 tabs, 3 + 4 gives 0 and 1 - 3
  // gives 4.
  selectingTabId_ = t >= tabNum_ ? 0 : t < 0 ? tabNum_ - 1 : static_cast<int32_t>(t);
  if (isAutoUpdateKeyFocusByChangedSelectingTab_) UpdatateFocusTab();
}

int32_t ScrollList::GetSelectId(bool isPlusStartTouchId) const {
  // A selection on an empty cell past the last element is reported as no selection.
  if (selectedId_ == -1 || selectedId_ >= allNum_) return -1;
  return isPlusStartTouchId ? selectedId_ + startTouchId_ : selectedId_;
}

// Sets selection and focus together and scrolls forward until the element is visible. An id of -1
// clears the selection and also takes the pad focus from the list.
void ScrollList::SetSelectId(int32_t selectId) {
  selectedId_ = selectId;
  SetKeyFocusId(selectId);
  if (selectId == -1) isKeyFocus_ = false;
  // One line at a time; may end up to a line past the end.
  const int64_t limit = -int64_t{GetMaxScroll()};
  // The second condition stops the loop before the subtraction could overflow the offset.
  while (selectedId_ >= GetTopContentsNum() + VisibleCount() && touchScroll_ >= -2147483647 + lineHeight_) {
    touchScroll_ -= lineHeight_;
    if (touchScroll_ < limit) break;
  }
}

bool ScrollList::IsOutsideFocusId() const {
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB) return false;
  const int32_t top = GetTopContentsNum(), v = VisibleCount(), all = XNum_ * YNum_;
  // The visible range ends at the grid's size when everything fits. In TAB mode the question does
  // not arise and the answer is false.
  return keyFocusId_ < top || keyFocusId_ >= (v < all ? top + v : all);
}

int32_t ScrollList::GetElementY(int32_t elementId) const {
  if (!AllRect) return 0;
  const int64_t ch = AllRect->height / dispYNum_;
  // Only a vertical list shifts y by the scroll. With y 100, height 200, 5 rows and 3 columns,
  // element 7 at scroll -40 lies at 100 + 2 * 40 - 40 = 140.
  const int64_t y =
      IsVertical() ? AllRect->y + (elementId / XNum_) * ch + touchScroll_ : AllRect->y + (elementId % YNum_) * ch;
  return static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
}

int32_t ScrollList::SetScrollForKeyFocus(int32_t elementId) {
  const int32_t top = GetTopContentsNum(), d = VisibleLines();
  int32_t r = 0;
  if (elementId > 0 && top == elementId) r = SetScroll(elementId - 1);
  if (top + d == elementId + 1) return SetScroll(elementId - d + 2);
  return r;
}

}  // namespace ardel::RuDoviRediro
