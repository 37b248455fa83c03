// The focus's frame step: releasing the focus on a touch elsewhere, the
// hand-over to a list or graph that holds it, the first focus, and the move
// of the frame's key (page jumps, forced keys, the search, a screen's own
// choice, moves along a list's elements and scrolling it line by line,
// wrap-around), ending in the new focus.
//
// "Dropping" the rectangle list ends the request: the next drawing gathers
// nothing until a key asks again. A step that returns without dropping it
// runs again after the next drawing with the same key.
#include "framework/base/Service.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

using K = Key::ID;

// Whether the key runs along the list's scroll axis.
bool IsAlong(const ScrollList& L, K k) {
  return L.Orientation() == ScrollList::OrientationId::Vertical ? Key::IsUpDown(k) : Key::IsLeftRight(k);
}

// A press of the primary button within the game view's height from the top of the screen.
bool TouchedInGameView() {
  auto host = surface::ScreenHostServices::Get();
  if (!host->PrimaryButtonWentDown()) return false;
  const stage::ui::HostMouse m = host->Mouse();
  const float fromTop = static_cast<float>(host->ScreenHeight()) - m.y;
  return fromTop < static_cast<float>(surface::GameView::GetInstance()->GetHeight());
}

}  // namespace

std::optional<KeyFocusRect> KeyFocus::Update(Result& r, bool pageOut) {
  r.resultClick = RESULT_ONCLICK::NONE;
  r.selectScrollListId = -1;
  if (!isEnable_) return std::nullopt;
  r.isLooped = false;
  if (game::SubFormEx::IsReleaseKeyFocusOnTouchOther && TouchedInGameView()) {
    isVisible_ = false;
    firstFocusUid_ = -1;
  }
  UpdateFinger();
  effectSelect_.Update(true);
  if (requested_ && geted_) {
    r.isExistFocusRect = !rects_.empty();
    if (rects_.empty() && Key::IsLeftRight(keyId_) && (!rectFocus_ || !rectFocus_->scrollList_)) r.isLooped = pageOut;
  }
  // A list or graph that holds the focus takes the keys itself.
  if (rectFocus_) {
    KeyFocusRect& F = *rectFocus_;
    if (F.scrollList_ && F.scrollListElementId_ == -1 && F.scrollList_->IsKeyFocus()) {
      F.scrollList_->SetKeyFocus(this);
      Drop();
      r.isExistFocusRect = true;
      if ((keyId_ == K::LEFT && F.IsForceNextPageOnTouchLeft) || (keyId_ == K::RIGHT && F.IsForcedNextPageOnTouchRight))
        r.isLooped = true;
      return std::nullopt;
    }
    if (F.graphManager_ && F.graphManager_->IsKeyFocus) {
      F.graphManager_->SetKeyFocus(this);
      return std::nullopt;
    }
  }
  if (!requested_ || !geted_) return std::nullopt;
  geted_ = false;
  if (rects_.empty()) {
    Drop();
    return std::nullopt;
  }
  const int32_t oldUid = rectFocus_ ? rectFocus_->uId_ : -1;
  const int32_t oldElement = rectFocus_ ? rectFocus_->scrollListElementId_ : -1;
  if (!isVisible_) {
    isVisible_ = true;
    int32_t uid = forcedUid_;
    if (uid != -1)
      forcedUid_ = -1;
    else
      uid = firstFocusUid_;
    if (uid != -1) {
      for (const auto& rect : rects_) {
        if (rect.uId_ != uid) continue;
        const KeyFocusRect found = rect;
        SetFocus(r.resultClick, found, K::MAX);
        if (found.scrollList_ && r.resultClick != RESULT_ONCLICK::NONE)
          r.selectScrollListId = found.scrollList_->GetSelectId(true);
        if (!isEnterOnly_) {
          Drop();
          return std::nullopt;
        }
        break;
      }
    }
  }
  return Move(r, pageOut, oldUid, oldElement);
}

std::optional<KeyFocusRect> KeyFocus::Move(Result& r, bool pageOut, int32_t oldUid, int32_t oldElement) {
  const K k = keyId_;
  KeyFocusRect* F = rectFocus_ ? &*rectFocus_ : nullptr;
  if (Key::IsLeftRight(k) && F) {
    const bool right = k == K::RIGHT;
    if (right ? F->IsForcedNextPageOnTouchRight : F->IsForceNextPageOnTouchLeft) {
      r.isLooped = true;
      return std::nullopt;
    }
    const K fk = right ? F->ForceOnTouchKeyIdRight : F->ForceOnTouchKeyIdLeft;
    const auto fc = right ? F->ForceOnTouchCustomKeyIdRight : F->ForceOnTouchCustomKeyIdLeft;
    if (fk != K::MAX || fc != KeyFocusRect::CUSTOM_KEY_ID::MAX) {
      Drop();
      KeyFocusRect forced;
      forced.keyId_ = fk;
      forced.customKeyId_ = fc;
      return forced;
    }
    if (F->scrollList_) F->scrollList_->SetSelectedId(-1);
  } else if (k == K::UP || k == K::DOWN) {
    if (F && F->scrollList_) F->scrollList_->SetSelectedId(-1);
  } else if (k == K::SELECT && isEnterOnly_) {
    const KeyFocusRect* n = GetNextFocus(F, K::SELECT);
    std::optional<KeyFocusRect> res = n ? std::optional<KeyFocusRect>(*n) : std::nullopt;
    Drop();
    return res;
  } else if (!Key::IsLeftRight(k)) {
    Drop();
    return std::nullopt;
  }

  fingerCounter_ = 0;
  KeyFocusRect* N = nullptr;
  if (IsUseHitCheckInNextFocus || pageOut) N = GetNextFocus(F, k);
  const bool onlyHit = Key::IsLeftRight(k) ? IsOnlyHitCheckInNextFocusLeftRight : IsOnlyHitCheckInNextFocusUpDown;
  if (!N && !onlyHit && !(F && F->scrollListElementId_ != -1) && !pageOut) N = GetNextFocus(nullptr, k);

  std::optional<KeyFocusRect> hooked;
  if (form_ && form_->OnNextFocus(rects_, F, k, hooked)) {
    keyId_ = K::USER3;
    if (!hooked) return std::nullopt;
    return Take(r, *hooked, oldUid, oldElement);
  }
  if (N && F && N->scrollList_ && (!F->scrollList_ || F->scrollList_->UId() != N->scrollList_->UId()) &&
      AutoScroll(N)) {
    Drop();
    return std::nullopt;
  }
  if (!F) {
    if (!N) {
      Drop();
      return std::nullopt;
    }
    return Take(r, *N, oldUid, oldElement);
  }
  if (F->IsListElement() && IsAlong(*F->scrollList_, k)) {
    if (N && N->IsListElement()) return Take(r, *N, oldUid, oldElement);
    MoveAlongList(*F, k);
    return std::nullopt;
  }
  if (N) return Take(r, *N, oldUid, oldElement);
  if (!F->IsEnableMoveToOtherFocus(k)) {
    Drop();
    return std::nullopt;
  }
  // Wrap around: from the far end, overlapping the old focus first.
  r.isLooped = pageOut;
  const KeyFocusRect old = *F;
  rectFocus_.reset();
  N = GetNextFocus(&old, k);
  if (!N) N = GetNextFocus(nullptr, k);
  if (AutoScroll(N)) return std::nullopt;
  if (!N) {
    Drop();
    return std::nullopt;
  }
  return Take(r, *N, oldUid, oldElement);
}

// The focus sits on an element and the key leaves the visible elements along
// the list: the list moves its own focus, or scrolls by one line and the
// focus follows in the next frames.
void KeyFocus::MoveAlongList(KeyFocusRect& F, Key::ID k) {
  ScrollList& L = *F.scrollList_;
  const bool backward = k == K::LEFT || k == K::UP;
  const int32_t element = F.scrollListElementId_;
  if ((backward && (isAutoScroll_ || L.GetTopContentsNum() < element)) ||
      (!backward && (isAutoScroll_ || element < L.GetLastContentsNum(true) - 1))) {
    L.UpdateKeyFocus(true);
    L.OnClickNew(k);
    return;
  }
  if (L.AddScroll(backward ? -1 : 1)) {
    // Wrapped to the other end: the focus stands for the whole list.
    F.scrollListElementId_ = -1;
    L.SetKeyFocusId(backward ? L.GetLastContentsNum(true) - 1 : 0);
    L.UpdateKeyFocus(true);
    keyId_ = K::MAX;
    return;
  }
  isVisible_ = true;
  F.y_ = L.GetElementY(element) + (backward ? 0 : 1);
  Request();
  geted_ = false;
  isAutoScroll_ = true;
}

std::optional<KeyFocusRect> KeyFocus::Take(Result& r, const KeyFocusRect& nextFocus, int32_t oldUid,
                                           int32_t oldElement) {
  // Hooks and lists below may change the rectangle list: keep a copy.
  const KeyFocusRect next = nextFocus;
  bool skipSetFocus = false;
  if (ScrollList* L = next.scrollList_) {
    if (L->SelectedId() != -1) {
      L->SetKeyFocusId(L->SelectedId());
      L->UpdateKeyFocus(true);
      skipSetFocus = true;
    } else if (next.scrollListElementId_ != -1) {
      L->SetKeyFocusId(next.scrollListElementId_);
    }
  }
  if (form_) form_->OnChangedKeyFocus(next);
  if (rectFocus_ && !rectFocus_->IsEnableMoveToOtherFocus(keyId_)) {
    Drop();
    return std::nullopt;
  }
  if (!skipSetFocus) {
    if (SetFocus(r.resultClick, next, keyId_)) r.isChangedScrollListSelect = true;
    if (r.resultClick != RESULT_ONCLICK::NONE && next.scrollList_)
      r.selectScrollListId = next.scrollList_->GetSelectId(true);
  }
  std::optional<KeyFocusRect> result;
  if ((next.IsSelectByForcus || isEnterOnly_) && !(oldUid == next.uId_ && oldElement == next.scrollListElementId_))
    result = next;
  Drop();
  return result;
}

}  // namespace ardel::RuDoviRediro
