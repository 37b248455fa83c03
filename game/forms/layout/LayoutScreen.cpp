// The table-driven screen: building the live elements from the table, the
// soft labels and text layouts of Init, the generated update with its
// animation step, the key frames, and the standard forwarding every
// generated screen shares.
#include "game/forms/layout/LayoutScreen.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

using layout::KIND;

LayoutScreen::LayoutScreen(const layout::Layout& layout, SOFT rightSoftDefault)
    : layout_(layout), rightSoftDefault_(rightSoftDefault) {
  elements_.resize(layout.elementCount);
  int32_t maxUid = 0;
  for (size_t i = 0; i < layout.elementCount; ++i) maxUid = std::max<int32_t>(maxUid, layout.elements[i].uid);
  indexByUid_.assign(static_cast<size_t>(maxUid) + 1, -1);
  for (size_t i = 0; i < layout.elementCount; ++i) {
    const auto& d = layout.elements[i];
    auto& e = elements_[i];
    e.def = &d;
    if (d.uid < 0) throw ArgumentOutOfRangeException(u"layout element without a uid");
    indexByUid_[static_cast<size_t>(d.uid)] = static_cast<int16_t>(i);
    e.isVisible = d.visible;
    e.dx = d.dx, e.dy = d.dy, e.width = d.width, e.height = d.height, e.alpha = d.alpha;
    e.frame = d.frame, e.imageId = d.image, e.scale = d.scale, e.flipMode = d.flipMode;
    e.text = d.text ? String(d.text) : String::Empty();
  }
  // Parents come before their children in the table (the draw order).
  for (size_t i = 0; i < elements_.size(); ++i) {
    const int32_t p = elements_[i].def->parent;
    if (p == layout::NONE) continue;
    if (!HasElem(p) || indexByUid_[static_cast<size_t>(p)] >= static_cast<int32_t>(i))
      throw ArgumentOutOfRangeException(u"layout element before its parent");
    elements_[i].parentIndex = indexByUid_[static_cast<size_t>(p)];
  }
  keyFrames_.assign(layout.keyFrames, layout.keyFrames + layout.keyFrameCount);
  std::stable_sort(keyFrames_.begin(), keyFrames_.end(), [](const layout::KeyFrame& a, const layout::KeyFrame& b) {
    return a.uid != b.uid ? a.uid < b.uid : a.frame < b.frame;
  });
  keyFrameRange_.assign(elements_.size(), {0, 0});
  for (size_t k = 0; k < keyFrames_.size();) {
    size_t end = k;
    while (end < keyFrames_.size() && keyFrames_[end].uid == keyFrames_[k].uid) ++end;
    if (HasElem(keyFrames_[k].uid))
      keyFrameRange_[static_cast<size_t>(indexByUid_[static_cast<size_t>(keyFrames_[k].uid)])] = {
          static_cast<int32_t>(k), static_cast<int32_t>(end)};
    k = end;
  }
  subFormName_ = layout.name;
  subFormNameFull_ = layout.name;
  maxTimeLineFrameNum_ = std::max(1, layout.timeLineLength);
  for (size_t i = 0; i < layout.frameEventCount; ++i) {
    const auto& f = layout.frameEvents[i];
    listFrameEvents_.emplace_back(f.frame, f.eventId, f.gotoEventId, f.isStop, f.isEnd, f.seId, f.waitFrames > 0,
                                  std::max<int32_t>(1, f.waitFrames), f.isJingle);
  }
  // The generated screens' options.
  isIncludeKeyInputOnTouch_ = true;
  isUseFinishProduction_ = true;
  keyFocus_->IsUseHitCheckInNextFocus = true;
  keyFocus_->firstFocusUid_ = -1;
}

bool LayoutScreen::HasElem(int32_t uid) const {
  return uid >= 0 && static_cast<size_t>(uid) < indexByUid_.size() && indexByUid_[static_cast<size_t>(uid)] >= 0;
}

LayoutScreen::ElementState& LayoutScreen::Elem(int32_t uid) {
  if (!HasElem(uid)) throw ArgumentOutOfRangeException(u"no layout element with that uid");
  return elements_[static_cast<size_t>(indexByUid_[static_cast<size_t>(uid)])];
}

const LayoutScreen::ElementState& LayoutScreen::Elem(int32_t uid) const {
  return const_cast<LayoutScreen*>(this)->Elem(uid);
}

void LayoutScreen::SetFormAlpha(int32_t alpha) {
  for (auto& e : elements_)
    if (e.def->kind == KIND::ROOT) e.alpha = alpha;
}

int32_t LayoutScreen::FormAlpha() const {
  for (const auto& e : elements_)
    if (e.def->kind == KIND::ROOT) return e.alpha;
  return 255;
}

bool LayoutScreen::Init() {
  const bool first = !isDoneInit;
  const bool result = SubFormEx::Init();
  if (auto current = surface::ScreenHostServices::Get()->CurrentForm()) {
    if (current.get() != this) {
      oldSoftLabelLeft_ = current->GetLeftSoftLabel();
      oldSoftLabelRight_ = current->GetRightSoftLabel();
    }
  }
  if (softLeft_ == SOFT::MAX) softLeft_ = SOFT::NONE;
  if (softRight_ == SOFT::MAX) softRight_ = rightSoftDefault_;
  if (soft3_ == SOFT::MAX) soft3_ = SOFT::NONE;
  SetSoftLabel(RuDoviRediro::SoftLabel::Text(softLeft_), RuDoviRediro::SoftLabel::Text(softRight_), String(),
               String());
  if (first || !isLayoutBuilt_) BuildTextLayouts();
  return result;
}

void LayoutScreen::BuildTextLayouts() {
  isLayoutBuilt_ = true;
  for (auto& e : elements_) {
    if (e.def->kind != KIND::TEXT_LAYOUT) continue;
    e.textLayout = std::make_unique<RuDoviRediro::MyTextLayout>(true, false);
    e.textLayout->SetFontSize(e.def->fontSize);
    e.textLayout->SetLineSpace(e.def->lineSpace);
    e.textLayout->SetColor(e.def->color);
    e.textLayout->SetSize(static_cast<float>(e.width), static_cast<float>(e.height));
    e.textLayout->SetAnchor(e.def->anchor);
    e.textLayout->SetIsOneCharacterAtATime(false);
    e.textLayout->SetText(u" ");
    e.oldTextLayoutText = String();
  }
}

bool LayoutScreen::Update() {
  const auto state = GetState();
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && state != STATE::HIDE) UpdateAnimation();
  UpdateKeyFrame();
  isUpdated_ = true;
  return SubFormEx::Update();
}

void LayoutScreen::UpdateKeyFrame() {
  const int32_t frame = currentTimeLineFrameId_;
  for (size_t i = 0; i < elements_.size(); ++i) {
    const auto [from, to] = keyFrameRange_[i];
    if (from == to) continue;
    int32_t k = from;
    while (k + 1 < to && keyFrames_[static_cast<size_t>(k) + 1].frame <= frame) ++k;
    const auto& a = keyFrames_[static_cast<size_t>(k)];
    auto& e = elements_[i];
    e.isVisible = a.visible;
    e.dx = a.dx, e.dy = a.dy, e.alpha = a.alpha;
    if (a.tween && k + 1 < to && frame > a.frame) {
      const auto& b = keyFrames_[static_cast<size_t>(k) + 1];
      const int32_t span = b.frame - a.frame, t = frame - a.frame;
      if (span > 0) {
        e.dx = a.dx + (b.dx - a.dx) * t / span;
        e.dy = a.dy + (b.dy - a.dy) * t / span;
        e.alpha = a.alpha + (b.alpha - a.alpha) * t / span;
      }
    }
  }
}

bool LayoutScreen::OnTouchEvent(stage::surface::TouchEvent& e) {
  SubFormEx::OnTouchEvent(e);
  return true;
}

void LayoutScreen::PlaySe(KeyID id) {
  if (id == KeyID::BACK) RuDoviRediro::Sound::PlaySe(7);
  SubFormEx::PlaySe(id);
}

void LayoutScreen::OnChangedScreenSize() {
  UpdateKeyFrame();
  SubFormEx::OnChangedScreenSize();
}

bool LayoutScreen::IsVisibleEx() const {
  if (!isHideWhenNotTopForm_) return true;
  auto top = surface::ScreenHostServices::Get()->TopForm();
  return !top || top.get() == this;
}

}  // namespace ardel::game
