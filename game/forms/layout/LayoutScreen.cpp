// The table-driven screen: building the live elements from the table, the
// soft labels and text layouts of Init, the generated update with its
// animation step, the key frames, and the standard forwarding every
// generated screen shares.
#include "game/forms/layout/LayoutScreen.h"

#include <algorithm>
#include <climits>
#include <span>

#include "framework/base/Exceptions.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

using layout::KIND;
using surface::GameView;

namespace {

KeyFrame Values(const layout::KeyFrame& key, const LayoutScreen::ElementState& e) {
  KeyFrame k = KeyFrame::OfObject(key.dx, key.dy, e.width, e.height, key.alpha);
  k.isVisible_ = key.visible;
  k.isConstSpeed_ = true;
  return k;
}

// One element's table key frames (its values at a frame, tweened towards
// the next ones) as timeline key frames: one per stretch between two table
// frames, covering it and, when the table tweens it, going from the
// stretch's first values to the next ones, its position linearly. Before its
// first frame the element holds the first values (from the timeline's start
// at -1), after its last frame the last ones.
void AppendKeyFrames(std::span<const layout::KeyFrame> keys, const LayoutScreen::ElementState& e,
                     std::vector<KeyFrame>& out, std::vector<KeyFrame>& from) {
  constexpr int32_t kTimeLineStart = -1;
  if (keys[0].frame > kTimeLineStart) {
    KeyFrame hold = Values(keys[0], e);
    hold.startFrameId_ = kTimeLineStart, hold.frameNum_ = keys[0].frame - kTimeLineStart;
    out.push_back(hold), from.push_back(hold);
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool last = i + 1 == keys.size();
    const int32_t length = last ? INT32_MAX : keys[i + 1].frame - keys[i].frame;
    if (length <= 0) continue;
    const bool tween = keys[i].tween && !last;
    KeyFrame k = Values(tween ? keys[i + 1] : keys[i], e);
    k.startFrameId_ = keys[i].frame, k.frameNum_ = length;
    k.isVisible_ = keys[i].visible, k.isTween_ = tween;
    out.push_back(k);
    from.push_back(Values(keys[i], e));
  }
}

}  // namespace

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
  std::vector<layout::KeyFrame> keys(layout.keyFrames, layout.keyFrames + layout.keyFrameCount);
  std::stable_sort(keys.begin(), keys.end(), [](const layout::KeyFrame& a, const layout::KeyFrame& b) {
    return a.uid != b.uid ? a.uid < b.uid : a.frame < b.frame;
  });
  keyFrameRange_.assign(elements_.size(), {0, 0});
  for (size_t k = 0; k < keys.size();) {
    size_t end = k;
    while (end < keys.size() && keys[end].uid == keys[k].uid) ++end;
    if (HasElem(keys[k].uid)) {
      const size_t index = static_cast<size_t>(indexByUid_[static_cast<size_t>(keys[k].uid)]);
      const auto from = static_cast<int32_t>(keyFrames_.size());
      AppendKeyFrames(std::span(keys).subspan(k, end - k), elements_[index], keyFrames_, tweenFrom_);
      keyFrameRange_[index] = {from, static_cast<int32_t>(keyFrames_.size())};
    }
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
  isScreenTate_ = IsScreenTate();
}

bool LayoutScreen::IsScreenTate() {
  auto view = GameView::GetInstance();
  return view->GetGameHeight() >= view->GetGameWidth();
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
  // The fraction counts while the two frames agree (moving the integer frame
  // alone leaves the fractional one behind).
  const float now = ScreenInt(fCurrentTimeLineFrameId_) == frame ? fCurrentTimeLineFrameId_ : static_cast<float>(frame);
  for (size_t i = 0; i < elements_.size(); ++i) {
    const auto [from, to] = keyFrameRange_[i];
    if (from == to) continue;
    const std::span<const KeyFrame> list(keyFrames_.data() + from, static_cast<size_t>(to - from));
    const KeyFrame* k = KeyFrame::Covering(list, frame);
    if (!k) continue;
    const KeyFramePose pose = k->PoseAt(tweenFrom_[static_cast<size_t>(k - keyFrames_.data())], now);
    auto& e = elements_[i];
    e.isVisible = k->isVisible_;
    e.dx = pose.x, e.dy = pose.y, e.alpha = pose.alpha;
  }
}

void LayoutScreen::GotoTimeLineFrame(int32_t eventId, bool isPlay, bool isReset) {
  SubFormEx::GotoTimeLineFrame(eventId, isReset);
  isPlayTimeLine_ = isPlay;
}

int32_t LayoutScreen::GetTimeLineEventId() const {
  for (const auto& e : listFrameEvents_)
    if (e.frameId_ == currentTimeLineFrameId_) return e.eventId_;
  return 0;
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

}  // namespace ardel::game
