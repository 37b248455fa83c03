#include "game/forms/widgets/KeyFocus.h"

#include "game/forms/SubFormEx.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

namespace {

int32_t DirIndex(Key::ID k) {
  switch (k) {
    case Key::ID::LEFT: return 0;
    case Key::ID::RIGHT: return 1;
    case Key::ID::UP: return 2;
    case Key::ID::DOWN: return 3;
    default: return -1;
  }
}

bool IsLeftRight(Key::ID k) { return k == Key::ID::LEFT || k == Key::ID::RIGHT; }
bool IsUpDown(Key::ID k) { return k == Key::ID::UP || k == Key::ID::DOWN; }

}  // namespace

KeyFocusRect::KeyFocusRect(float x, float y, int32_t width, int32_t height, int32_t uid, Key::ID keyId,
                           CUSTOM_KEY_ID customKeyId)
    : x_(game::ScreenInt(x)), y_(game::ScreenInt(y)), width_(width), height_(height), uId_(uid), keyId_(keyId),
      customKeyId_(customKeyId) {}

bool KeyFocusRect::IsEnableMoveToOtherFocus(Key::ID k) const {
  const int32_t i = DirIndex(k);
  return i < 0 || moveAllowed_[static_cast<size_t>(i)];
}

KeyFocus::KeyFocus(game::SubFormEx* form) : form_(form) { rects_.reserve(32); }

void KeyFocus::BeginRects() {
  rects_.clear();
  geted_ = true;
}

void KeyFocus::Add(const KeyFocusRect& r) { rects_.push_back(r); }

const KeyFocusRect* KeyFocus::GetNextFocus(const KeyFocusRect* hit, Key::ID keyId) {
  if (!requested_) return nullptr;
  auto view = surface::GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  const KeyFocusRect* F = rectFocus_ ? &*rectFocus_ : nullptr;
  const KeyFocusRect* C = nullptr;
  for (const auto& r : rects_) {
    if (r.uId_ == -1) continue;
    if (r.x_ > W || r.y_ > H) continue;
    const int32_t w = r.width_, h = r.height_;
    if (r.x_ + w < 0 || r.y_ + h < 0) continue;
    if (forcedUid_ != -1 && forcedUid_ == r.uId_) {
      forcedUid_ = -1;
      return &r;
    }
    if (hit) {
      if (IsUpDown(keyId)) {
        if (!(hit->x_ < r.x_ + w && r.x_ < hit->x_ + hit->width_)) continue;
      } else if (!(hit->y_ < r.y_ + h && r.y_ < hit->y_ + hit->height_)) {
        continue;
      }
    }
    switch (keyId) {
      case Key::ID::LEFT:
        if (F && !(r.x_ < F->x_)) continue;
        if (!C || r.x_ > C->x_) C = &r;
        break;
      case Key::ID::RIGHT:
        if (F && !(r.x_ > F->x_)) continue;
        if (!C || r.x_ < C->x_) C = &r;
        break;
      case Key::ID::UP:
        if (F && !(r.y_ < F->y_)) continue;
        if (!C || r.y_ > C->y_) C = &r;
        break;
      case Key::ID::DOWN:
        if (F && !(r.y_ > F->y_)) continue;
        if (!C || r.y_ < C->y_) C = &r;
        break;
      default:
        break;
    }
  }
  return C;
}

std::optional<KeyFocusRect> KeyFocus::OnTouch(Key::ID keyId, bool isFirst) {
  if (!isEnable_) return std::nullopt;
  if (!isFirst) {
    if (IsLeftRight(keyId) && (IsScrollListScrollLeftRight || IsChangePageLeftRight)) return std::nullopt;
    if (IsUpDown(keyId) && IsScrollListScrollUpDown) return std::nullopt;
  }
  if (keyId == Key::ID::SELECT && (!isVisible_ || isEnterOnly_)) keyId = Key::ID::DOWN;
  if (Key::IsDirection(keyId)) {
    keyId_ = keyId;
    if (!requested_) {
      requested_ = true;
      rects_.clear();
    }
    return std::nullopt;
  }
  if (keyId == Key::ID::SELECT) {
    if (!rectFocus_) return std::nullopt;
    if (rectFocus_->keyId_ == Key::ID::MAX && rectFocus_->CustomKeyId() == KeyFocusRect::CUSTOM_KEY_ID::MAX)
      return std::nullopt;
    return rectFocus_;
  }
  return std::nullopt;
}

void KeyFocus::ResetFocus(int32_t uidFocus, bool isForce, bool isResetFirstFocusUid, bool isResetKeyFocus) {
  if (uidFocus != -1 && isResetFirstFocusUid) firstFocusUid_ = uidFocus;
  forcedUid_ = isForce ? uidFocus : -1;
  if (requested_) rects_.clear();
  if (isResetKeyFocus) {
    rectFocus_.reset();
    fingerCounter_ = FINGER_HIDE_FRAME;
    OnTouch(Key::ID::DOWN, true);
    isVisible_ = false;
  } else {
    OnTouch(Key::ID::DOWN, true);
  }
}

void KeyFocus::SetFocus(const KeyFocusRect& next) {
  rectFocus_ = next;
  fingerCounter_ = 0;
  animCounter_ = 0;
  effectSelect_.SetPos(static_cast<float>(next.x_), static_cast<float>(next.y_), next.width_, next.height_);
}

std::optional<KeyFocusRect> KeyFocus::Update(Result& result, bool pageOut) {
  if (!isEnable_) return std::nullopt;
  result.isLooped = false;
  if (IsAutoHideFinger && fingerCounter_ < FINGER_HIDE_FRAME) ++fingerCounter_;
  effectCounter_ = effectCounter_ >= 30 ? 0 : effectCounter_ + 1;
  effectSelect_.Update(true);
  if (requested_ && geted_) {
    result.isExistFocusRect = !rects_.empty();
    if (rects_.empty() && IsLeftRight(keyId_)) result.isLooped = pageOut;
  }
  if (!requested_ || !geted_) return std::nullopt;
  geted_ = false;
  if (rects_.empty()) {
    Drop();
    return std::nullopt;
  }
  if (!isVisible_) {
    isVisible_ = true;
    int32_t uid = forcedUid_;
    if (uid != -1)
      forcedUid_ = -1;
    else
      uid = firstFocusUid_;
    if (uid != -1) {
      for (const auto& r : rects_) {
        if (r.uId_ != uid) continue;
        SetFocus(r);
        if (!isEnterOnly_) {
          Drop();
          return std::nullopt;
        }
        break;
      }
    }
  }
  const Key::ID k = keyId_;
  const std::optional<KeyFocusRect> F = rectFocus_;
  if (IsLeftRight(k) && F) {
    const bool right = k == Key::ID::RIGHT;
    if (right ? F->IsForcedNextPageOnTouchRight : F->IsForceNextPageOnTouchLeft) {
      result.isLooped = true;
      return std::nullopt;
    }
    const Key::ID fk = right ? F->ForceOnTouchKeyIdRight : F->ForceOnTouchKeyIdLeft;
    const auto fc = right ? F->ForceOnTouchCustomKeyIdRight : F->ForceOnTouchCustomKeyIdLeft;
    if (fk != Key::ID::MAX || fc != KeyFocusRect::CUSTOM_KEY_ID::MAX) {
      Drop();
      KeyFocusRect forced;
      forced.keyId_ = fk;
      forced.customKeyId_ = fc;
      return forced;
    }
  } else if (k == Key::ID::SELECT && isEnterOnly_) {
    const KeyFocusRect* n = GetNextFocus(F ? &*F : nullptr, Key::ID::SELECT);
    std::optional<KeyFocusRect> res = n ? std::optional<KeyFocusRect>(*n) : std::nullopt;
    Drop();
    return res;
  } else if (!Key::IsDirection(k)) {
    Drop();
    return std::nullopt;
  }

  fingerCounter_ = 0;
  const KeyFocusRect* N = nullptr;
  if (IsUseHitCheckInNextFocus || pageOut) N = GetNextFocus(F ? &*F : nullptr, k);
  const bool onlyHit = IsLeftRight(k) ? IsOnlyHitCheckInNextFocusLeftRight : IsOnlyHitCheckInNextFocusUpDown;
  if (!N && !onlyHit && !pageOut) N = GetNextFocus(nullptr, k);

  std::optional<KeyFocusRect> next;
  std::optional<KeyFocusRect> hooked;
  if (form_ && form_->OnNextFocus(rects_, F ? &*F : nullptr, k, hooked)) {
    keyId_ = Key::ID::USER3;
    if (!hooked) return std::nullopt;
    next = hooked;
  } else if (N) {
    next = *N;
  } else if (!F) {
    Drop();
    return std::nullopt;
  } else if (F->IsEnableMoveToOtherFocus(k)) {
    result.isLooped = pageOut;
    rectFocus_.reset();
    N = GetNextFocus(&*F, k);
    if (!N) N = GetNextFocus(nullptr, k);
    if (!N) {
      Drop();
      return std::nullopt;
    }
    next = *N;
  } else {
    Drop();
    return std::nullopt;
  }

  if (form_) form_->OnChangedKeyFocus(*next);
  if (rectFocus_ && !rectFocus_->IsEnableMoveToOtherFocus(keyId_)) {
    Drop();
    return std::nullopt;
  }
  SetFocus(*next);
  std::optional<KeyFocusRect> res;
  if ((next->IsSelectByForcus || isEnterOnly_) &&
      !(F && F->uId_ == next->uId_ && F->scrollListElementId_ == next->scrollListElementId_))
    res = next;
  Drop();
  return res;
}

void KeyFocus::Draw(stage::ui::Graphics& g) {
  (void)g;
  if (!isVisible_ || !rectFocus_ || isEnterOnly_ || rectFocus_->uId_ == -1) return;
  if (form_ && form_->SpecialInputUid != -1) return;
  if (form_ && form_->isSubForm_ && surface::ScreenHostServices::Get()->TopForm().get() != form_) return;
  if (!rectFocus_->IsHiddenFingerAlways) DrawFinger(g, 16);
  DrawRect(g);
  animCounter_ = animCounter_ + 1 >= 16 ? 0 : animCounter_ + 1;
}

void KeyFocus::DrawFinger(stage::ui::Graphics& g, int32_t frameNum) {
  if (!isShowFinger_ || fingerCounter_ > FINGER_HIDE_FRAME - 1) return;
  auto image = game::GameDataServices::Get()->GetFormEditorImage(IMG_FINGER);
  if (!image) return;
  const KeyFocusRect& r = *rectFocus_;
  static_assert(static_cast<int32_t>(Finger::FINGER_POS::RIGHT) == static_cast<int32_t>(KeyFocusRect::FINGER_POS::RIGHT) &&
                static_cast<int32_t>(Finger::FINGER_POS::AUTO) == static_cast<int32_t>(KeyFocusRect::FINGER_POS::AUTO));
  const int32_t bob = MyMath::GetPosByCos(frameNum, animCounter_, 0, 4);
  const auto placed = Finger::DrawPointing(g, image, static_cast<Finger::FINGER_POS>(r.fingerPos_), r.x_,
                                           r.x_ + r.width_, r.y_ + (r.height_ - image->GetHeight()) / 2, bob);
  lastFingerX_ = placed.x, lastFingerY_ = placed.y, lastFingerMirrored_ = placed.mirrored;
}

void KeyFocus::DrawRect(stage::ui::Graphics& g) {
  if (rectFocus_->IsHiddenFocusAlways || !isShowRect_) return;
  const KeyFocusRect& r = *rectFocus_;
  effectSelect_.SetPos(static_cast<float>(r.x_), static_cast<float>(r.y_), r.width_, r.height_);
  if (r.option_ != KeyFocusRect::OPTION::LABEL) effectSelect_.Draw(g);
}

}  // namespace ardel::RuDoviRediro
