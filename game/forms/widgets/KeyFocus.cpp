// The focus rectangles and the focus's keys: the search for the next
// rectangle, the pad keys and scroll-bar mode, resets, and moving the focus
// (which hands it to a list or graph).
#include "game/forms/widgets/KeyFocus.h"

#include <algorithm>

#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

using K = Key::ID;

// The numbers index moveAllowed_, so they must follow the order of its initializer: left, right,
// up, down. The constructor's parameters come in another order, right before left.
int32_t DirIndex(K k) {
  switch (k) {
    case K::LEFT:
      return 0;
    case K::RIGHT:
      return 1;
    case K::UP:
      return 2;
    case K::DOWN:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

KeyFocusRect::KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, Key::ID keyId,
                           CUSTOM_KEY_ID customKeyId)
    : x_(game::ScreenInt(x)),
      y_(game::ScreenInt(y)),
      width_(width),
      height_(height),
      uId_(uid),
      keyId_(keyId),
      customKeyId_(customKeyId) {}

// The list pointer is not owned; Forget has to remove the rectangle before the list goes. A
// negative scrollListElementId stands for the whole list, and width and height are then those of
// one element, which GetNextFocus multiplies by the visible columns and rows.
KeyFocusRect::KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, ScrollList* scrollList,
                           Key::ID keyId, CUSTOM_KEY_ID customKeyId, int32_t scrollListElementId, bool isAutoSelect,
                           bool isHiddenKeyFocusAfterSelect, OPTION option, bool isForceNextPageOnTouchRight,
                           bool isForceNextPageOnTouchLeft, Key::ID forceOnTouchKeyIdRight,
                           CUSTOM_KEY_ID forceOnTouchCustomKeyIdRight, Key::ID forceOnTouchKeyIdLeft,
                           CUSTOM_KEY_ID forceOnTouchCustomKeyIdLeft, bool isSelectByFocus,
                           bool isEnableMoveToOtherFocusRight, bool isEnableMoveToOtherFocusLeft,
                           bool isEnableMoveToOtherFocusUp, bool isEnableMoveToOtherFocusDown, bool isHiddenFocusAlways,
                           bool isHiddenFingerAlways, FINGER_POS fingerPos, int32_t scaleForScreenYoko)
    : x_(game::ScreenInt(x)),
      y_(game::ScreenInt(y)),
      width_(width),
      height_(height),
      uId_(uid),
      scrollList_(scrollList),
      keyId_(keyId),
      option_(option),
      isHiddenKeyFocusAfterSelect_(isHiddenKeyFocusAfterSelect),
      customKeyId_(customKeyId),
      scrollListElementId_(scrollListElementId),
      isAutoSelect_(isAutoSelect),
      IsSelectByForcus(isSelectByFocus),
      IsForcedNextPageOnTouchRight(isForceNextPageOnTouchRight),
      IsForceNextPageOnTouchLeft(isForceNextPageOnTouchLeft),
      ForceOnTouchKeyIdRight(forceOnTouchKeyIdRight),
      ForceOnTouchKeyIdLeft(forceOnTouchKeyIdLeft),
      ForceOnTouchCustomKeyIdRight(forceOnTouchCustomKeyIdRight),
      ForceOnTouchCustomKeyIdLeft(forceOnTouchCustomKeyIdLeft),
      moveAllowed_{isEnableMoveToOtherFocusLeft, isEnableMoveToOtherFocusRight, isEnableMoveToOtherFocusUp,
                   isEnableMoveToOtherFocusDown},
      IsHiddenFocusAlways(isHiddenFocusAlways),
      IsHiddenFingerAlways(isHiddenFingerAlways),
      ScaleForScreenYoko(scaleForScreenYoko),
      fingerPos_(fingerPos) {}

KeyFocusRect::KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, GraphManager* graphManager)
    : x_(game::ScreenInt(x)),
      y_(game::ScreenInt(y)),
      width_(width),
      height_(height),
      uId_(uid),
      graphManager_(graphManager) {}

bool KeyFocusRect::IsEnableMoveToOtherFocus(Key::ID k) const {
  const int32_t i = DirIndex(k);
  // Keys other than the four directions are never barred, and testing i first keeps -1 from being
  // used as an index.
  return i < 0 || moveAllowed_[static_cast<size_t>(i)];
}

KeyFocusRect::CUSTOM_KEY_ID KeyFocusRect::CustomKeyId() const {
  // Elements of a list share one base id and get consecutive custom keys: base 4 on element 2
  // answers 6. MAX means no custom key and must not be shifted, because OnTouch compares with it.
  if (scrollListElementId_ == -1 || customKeyId_ == CUSTOM_KEY_ID::MAX) return customKeyId_;
  return static_cast<CUSTOM_KEY_ID>(static_cast<int32_t>(customKeyId_) + scrollListElementId_);
}

// A screen's focus shows the finger and the frame as the screen settings say.
KeyFocus::KeyFocus(game::SubFormEx* form) : form_(form) {
  rects_.reserve(32);
  if (!form) return;
  isShowFinger_ = game::SubFormEx::IsShowKeyFocusFinger;
  SetIsShowRect(game::SubFormEx::IsShowKeyFocusRect);
}

// Has to run before the Add calls of a drawing, so that rectangles of the last one do not linger.
// geted_ marks the list as gathered; OnTouch takes the mark back when a player's key starts a
// request.
void KeyFocus::BeginRects() {
  rects_.clear();
  geted_ = true;
}

void KeyFocus::Add(const KeyFocusRect& r) { rects_.push_back(r); }

// The list must not be null, since null would match every rectangle that has no list. rectFocus_
// is a copy and needs its own check, and scroll-bar mode ends with it because that mode drives the
// list.
void KeyFocus::Forget(const ScrollList* list) {
  std::erase_if(rects_, [list](const KeyFocusRect& r) { return r.scrollList_ == list; });
  if (rectFocus_ && rectFocus_->scrollList_ == list) rectFocus_.reset(), isSelectingScrollBar_ = false;
}

void KeyFocus::Forget(const GraphManager* graph) {
  std::erase_if(rects_, [graph](const KeyFocusRect& r) { return r.graphManager_ == graph; });
  if (rectFocus_ && rectFocus_->graphManager_ == graph) rectFocus_.reset();
}

// Stores the focus and its finger side only; lists and graphs are not told, unlike in SetFocus.
void KeyFocus::SetRectFocus(const std::optional<KeyFocusRect>& rect) {
  rectFocus_ = rect;
  if (rect) FingerPos = rect->fingerPos_;
}

// Searches the gathered rectangles for the one to focus next. Without a pending request the answer
// is null. A null hit lifts the band restriction, so rectangles anywhere along the key's direction
// compete. The result points into rects_ and becomes invalid once that vector is cleared or grows.
KeyFocusRect* KeyFocus::GetNextFocus(const KeyFocusRect* hit, Key::ID keyId) {
  if (!requested_) return nullptr;
  auto view = surface::GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  const KeyFocusRect* F = rectFocus_ ? &*rectFocus_ : nullptr;
  KeyFocusRect* C = nullptr;
  for (auto& r : rects_) {
    if (r.uId_ == -1) continue;
    if (r.x_ > W || r.y_ > H) continue;
    // 64 bits keep the products and sums from overflowing. A whole list of 100 by 40 elements
    // showing 2 columns and 5 rows counts as 200 by 200.
    int64_t w = r.width_, h = r.height_;
    if (r.scrollList_) {
      if (r.scrollList_->GetMaxNum() < 1) continue;
      if (r.scrollListElementId_ < 0) w *= r.scrollList_->dispXNum(), h *= r.scrollList_->dispYNum();
    }
    if (r.x_ + w < 0 || r.y_ + h < 0) continue;
    // A forced uid wins over direction and band and is used up by the match. The test comes after
    // the screen and empty-list checks, so a target that fails those leaves the uid pending for a
    // later search.
    if (forcedUid_ != -1 && forcedUid_ == r.uId_) {
      forcedUid_ = -1;
      C = &r;
      break;
    }
    if (hit && !InBand(*hit, r, w, h, keyId)) continue;
    if (Nearer(F, r, C, keyId)) C = &r;
  }
  // Finger and frame land on the list's focused element.
  if (C && C->IsWholeList()) {
    // The stored rectangle itself is moved, not a copy, so it keeps the element's position until
    // the rectangles are gathered again.
    C->x_ = game::ScreenInt(static_cast<double>(C->x_) + C->scrollList_->KeyFocusX());
    C->y_ = game::ScreenInt(static_cast<double>(C->y_) + C->scrollList_->KeyFocusY());
  }
  return C;
}

// For up and down the two must overlap horizontally, for other keys vertically. Edges that merely
// touch do not count: against a hit from y 100 to 140, a rectangle starting at 139 is in the band
// and one at 140 is not.
bool KeyFocus::InBand(const KeyFocusRect& hit, const KeyFocusRect& r, int64_t width, int64_t height, Key::ID keyId) {
  if (Key::IsUpDown(keyId)) return hit.x_ < r.x_ + width && r.x_ < int64_t{hit.x_} + hit.width_;
  return hit.y_ < r.y_ + height && r.y_ < int64_t{hit.y_} + hit.height_;
}

// Compares top-left corners along the key's axis only. With the focus at x 100 and candidates at
// 20 and 70, LEFT takes 70. With no focus, DOWN takes the topmost rectangle, which is what a reset
// relies on. The strict comparison lets the rectangle added first win a tie, and a key that is no
// direction finds nothing but a forced uid.
bool KeyFocus::Nearer(const KeyFocusRect* from, const KeyFocusRect& r, const KeyFocusRect* best, Key::ID keyId) {
  switch (keyId) {
    case K::LEFT:
      return (!from || r.x_ < from->x_) && (!best || r.x_ > best->x_);
    case K::RIGHT:
      return (!from || r.x_ > from->x_) && (!best || r.x_ < best->x_);
    case K::UP:
      return (!from || r.y_ < from->y_) && (!best || r.y_ > best->y_);
    case K::DOWN:
      return (!from || r.y_ > from->y_) && (!best || r.y_ < best->y_);
    default:
      return false;
  }
}

// A direction key only records itself and raises a request; the focus does not move within this
// call. A rectangle is returned just when SELECT activates it. isFirst marks the call ResetFocus
// makes itself.
std::optional<KeyFocusRect> KeyFocus::OnTouch(Key::ID keyId, bool isFirst) {
  if (!isEnable_) return std::nullopt;
  // While the arrows scroll a list or turn pages, a player's press must not move the focus as
  // well; the reset's own call passes so that it can still find a rectangle.
  if (!isFirst) {
    if (Key::IsLeftRight(keyId) && (IsScrollListScrollLeftRight || IsChangePageLeftRight)) return std::nullopt;
    if (Key::IsUpDown(keyId) && IsScrollListScrollUpDown) return std::nullopt;
  }
  // Scroll-bar mode takes every key; select leaves it.
  if (isSelectingScrollBar_) {
    if (keyId == K::SELECT) isSelectingScrollBar_ = false;
    return std::nullopt;
  }
  // SELECT on a hidden focus looks for a rectangle instead of activating one the player cannot
  // see.
  if (keyId == K::SELECT && (!isVisible_ || isEnterOnly_)) keyId = K::DOWN;
  if (Key::IsDirection(keyId)) {
    keyId_ = keyId;
    isAutoScroll_ = false;
    // A player's key that starts a request waits for the next drawing to
    // gather the rectangles: the frame's step runs after the keys, and the
    // emptied list of an earlier drawing would drop the key unheard.
    if (!isFirst && !requested_) geted_ = false;
    Request();
    return std::nullopt;
  }
  if (keyId == K::SELECT) {
    if (!rectFocus_) return std::nullopt;
    if (rectFocus_->scrollList_ && rectFocus_->option_ == KeyFocusRect::OPTION::SCROLL_BAR) {
      isSelectingScrollBar_ = true;
      return std::nullopt;
    }
    // A rectangle with neither a key nor a custom key has nothing to activate.
    if (rectFocus_->keyId_ == K::MAX && rectFocus_->CustomKeyId() == KeyFocusRect::CUSTOM_KEY_ID::MAX)
      return std::nullopt;
    return rectFocus_;
  }
  return std::nullopt;
}

// Works in scroll-bar mode only, and leaves it when the focus no longer has a list to scroll.
void KeyFocus::OnKeyRepeat(Key::ID keyId) {
  if (!isEnable_ || !isSelectingScrollBar_) return;
  if (!rectFocus_ || !rectFocus_->scrollList_) {
    isSelectingScrollBar_ = false;
    return;
  }
  ScrollList& L = *rectFocus_->scrollList_;
  const bool vertical = L.Orientation() == ScrollList::OrientationId::Vertical;
  const int32_t page = vertical ? L.dispYNum() : L.dispXNum();
  const K back = vertical ? K::UP : K::LEFT, forward = vertical ? K::DOWN : K::RIGHT;
  // The arrows across the list's direction move by a page: in a vertical list showing 5 rows with
  // row 12 on top, DOWN asks for 13, RIGHT for 17 and LEFT for 7.
  const K pageBack = vertical ? K::LEFT : K::UP, pageForward = vertical ? K::RIGHT : K::DOWN;
  int64_t step;
  if (keyId == back)
    step = -1;
  else if (keyId == forward)
    step = 1;
  else if (keyId == pageBack)
    step = -int64_t{page};
  else if (keyId == pageForward)
    step = page;
  else
    return;
  // The clamp guards the narrowing to 32 bits, not the ends of the list.
  L.SetScroll(static_cast<int32_t>(std::clamp<int64_t>(L.GetTopContentsNum() + step, INT32_MIN, INT32_MAX)));
}

void KeyFocus::ResetFocus(int32_t uidFocus, bool isForce, bool isResetFirstFocusUid, bool isResetKeyFocus) {
  if (uidFocus != -1 && isResetFirstFocusUid) firstFocusUid_ = uidFocus;
  // Without isForce an earlier forced uid still pending is cancelled.
  forcedUid_ = isForce ? uidFocus : -1;
  // Clears what was gathered for the pending request, so the search sees only rectangles added
  // after the reset.
  if (requested_) rects_.clear();
  // Must precede OnTouch, which in scroll-bar mode returns before it raises a request.
  isSelectingScrollBar_ = false;
  if (isResetKeyFocus) {
    // Dropping the focus first turns the DOWN below into a search for the topmost rectangle; with
    // the focus kept, it looks below the current one.
    rectFocus_.reset();
    fingerCounter_ = FINGER_HIDE_FRAME;
    OnTouch(K::DOWN, true);
    isVisible_ = false;
  } else {
    OnTouch(K::DOWN, true);
  }
}

// Makes the rectangle the focus and, for a whole list, passes the move on to the list. The answer
// and resultClick come from UpdateFocusId when that is called; otherwise they are false and NONE.
bool KeyFocus::SetFocus(RESULT_ONCLICK& resultClick, const KeyFocusRect& nextFocus, Key::ID keyId) {
  resultClick = RESULT_ONCLICK::NONE;
  // The list and graph calls below may put the focus elsewhere: work on a copy.
  const KeyFocusRect next = nextFocus;
  // The old ids are read before rectFocus_ is overwritten, as the list handling below depends on
  // where the focus came from.
  const int32_t oldUid = rectFocus_ ? rectFocus_->uId_ : -1;
  const int32_t oldElement = rectFocus_ ? rectFocus_->scrollListElementId_ : -1;
  const bool hadFocus = rectFocus_.has_value();
  rectFocus_ = next;
  FingerPos = next.fingerPos_;
  isHiddenFocusAlways_ = next.IsHiddenFocusAlways;
  isHiddenFingerAlways_ = next.IsHiddenFingerAlways;
  scaleForScreenYoko_ = next.ScaleForScreenYoko;
  fingerCounter_ = 0;
  bool result = false;
  if (!next.scrollList_) {
    if (next.graphManager_) next.graphManager_->IsKeyFocus = true;
  } else if (next.scrollList_->isShowSelectEffect_ && next.scrollListElementId_ < 0) {
    ScrollList& L = *next.scrollList_;
    // Coming from a single element, the list first takes that element as its own focus, so a move
    // continues from there.
    if (oldElement != -1) {
      L.SetKeyFocus(oldElement);
      L.UpdateKeyFocus(true);
    }
    L.SetIsKeyFocus(true);
    // MAX means no key caused the change, so the list's focused element is left alone.
    if (keyId != K::MAX) {
      if (!hadFocus || oldUid == next.uId_) {
        result = L.UpdateFocusId(keyId, resultClick);
      } else if (!L.IsDrawScrollBar()) {
        // The focus enters from another rectangle, so it lands at the near end of what is shown:
        // DOWN into a vertical list takes the top item, UP the last one.
        const bool vertical = L.Orientation() == ScrollList::OrientationId::Vertical;
        const K forward = vertical ? K::DOWN : K::RIGHT, backward = vertical ? K::UP : K::LEFT;
        if (keyId == forward) {
          L.SetKeyFocusId(L.GetTopContentsNum());
          L.UpdateKeyFocus(true);
        } else if (keyId == backward) {
          L.SetKeyFocusId(L.GetLastContentsNum(true));
          L.UpdateKeyFocus(true);
        }
      }
    }
  }
  effectSelect_.SetPos(static_cast<float>(next.x_), static_cast<float>(next.y_), next.width_, next.height_);
  animCounter_ = 0;
  return result;
}

// Arriving at a list element by UP jumps the list to its end, by DOWN to its start, unless it is
// there already. True means the list was told to scroll, so positions gathered before the call may
// no longer fit.
bool KeyFocus::AutoScroll(const KeyFocusRect* nextFocus) {
  if (!nextFocus || !nextFocus->IsListElement()) return false;
  ScrollList& L = *nextFocus->scrollList_;
  if (keyId_ == K::UP && !L.IsScrollEnd()) {
    L.GotoScrollEnd();
    return true;
  }
  if (keyId_ == K::DOWN && !L.IsScrollStart()) {
    L.GotoScrollStart();
    return true;
  }
  return false;
}

}  // namespace ardel::RuDoviRediro
