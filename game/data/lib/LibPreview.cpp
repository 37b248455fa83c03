// Building previews, the ground block, the count-up labels and the held key.
#include "game/data/lib/LibPreview.h"

#include <algorithm>

#include "framework/base/ScopeExit.h"
#include "framework/base/graph/Graph.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "game/data/ChipModelData.h"
#include "game/data/services/LibServices.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/widgets/SebImage.h"

namespace ardel::RuDoviRediro {

using stage::graph::Graph;

// Places preview pictures and runs the count-up animation of changed values. Ground drawing goes
// from a ground type to its animation and picture, then tile by tile through the chip pack. A
// Variator is loaded by Start and advanced by one step with each Update, which leaves the current
// values, label offset and opacity for drawing code to read. Its countdown is the master state: at
// zero Update and Fix do nothing. Fix jumps to the end values, while Stop leaves the values where
// they were.
float LibPreview::GetBuildingScale(int32_t typeSize, int32_t boxWidth, int32_t maxScaleRatio) {
  const int32_t s = std::clamp(typeSize, 0, 3);
  // Integer division cuts to whole hundredths: size 1 in a box of 72 gives 7200 / 96 = 75, so
  // 0.75.
  int64_t v = int64_t{boxWidth} * 100 / (48 * (s + 1));
  if (maxScaleRatio > 0) v = std::min<int64_t>(v, maxScaleRatio);
  return static_cast<float>(v) / 100.0f;
}

void LibPreview::DrawGround(Graphics& g, float basex, float basey, int32_t previewSeb, int32_t firstImage, int32_t size,
                            int32_t bright, float scale) {
  if (previewSeb < 0 || firstImage < 0) return;
  stage::ui::ResourcePack* chips = LibServices::Get()->ChipsPack();
  if (chips == nullptr) return;
  g.SetRenderMode(0, bright, 0);
  // The render mode stays set on g after a draw, so the guard puts full brightness back however
  // the function is left.
  ScopeExit reset{[&] { g.SetRenderMode(0, 255, 0); }};
  for (int32_t i = 0; i < size; ++i) {
    for (int32_t j = 0; j < size; ++j) {
      const float x = basex + static_cast<float>(24 * (i - j)) * scale;
      // The offset pins the front tile, i = j = size - 1, to basey for each size; larger blocks
      // grow upwards. For size 2 the tiles lie at -24, -12, -12 and 0, times scale.
      const float y = basey + static_cast<float>(24 - 24 * size + 12 * (i + j)) * scale;
      SebImage::Draw(*chips, g, x, y, previewSeb, 0, firstImage, -1, scale + 0.025f, 17, 0,
                     SebImage::SEB_ORIGIN_KIND::CENTER);
    }
  }
}

void LibPreview::DrawGroundUnder(Graphics& g, int32_t x, int32_t y, const game::ChipModelData* ground, int32_t tiles,
                                 float scale) {
  if (ground == nullptr || ground->img_.IsNull() || ground->img_.Length() == 0) return;
  DrawGround(g, static_cast<float>(x), static_cast<float>(y) + 13 * scale, ground->GetPrevSebId(), ground->img_[0],
             tiles, 255, scale);
}

void LibPreview::UpdateTouchState(const stage::surface::TouchEvent& e, int32_t keyId,
                                  const std::function<void(bool)>& SetState) {
  using stage::surface::TouchEvent;
  // Key components carry bit 16 on top of their id, so key 5 matches the value 0x10005. Events
  // without a component are ignored.
  if (!e.component || e.component->value != (keyId | 0x10000)) return;
  if (e.type == TouchEvent::TYPE_DOWN) {
    SetState(true);
  } else if (e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL) {
    SetState(false);
  }
}

// ---- count-up labels ----

String LibPreview::Variator::LabelText(int32_t value) {
  // Widening before the negation keeps INT32_MIN valid. The sign comes from the template, so only
  // the magnitude is passed on.
  const int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
  return game::MyFormBase::LT(value < 0 ? u"-<0>" : u"+<0>", String::FromUtf8(std::to_string(magnitude)));
}

void LibPreview::Variator::Start(const Array<Array<int32_t>>& values, int32_t delay, int32_t seNo,
                                 int32_t optionFlags) {
  const int32_t n = values.IsNull() ? 0 : values.Length();
  // The four vectors always get the same length, which lets one index serve them all. A null array
  // gives no values, yet the countdown still runs.
  values_.assign(static_cast<size_t>(n), {0, 0});
  currentValues_.assign(static_cast<size_t>(n), 0);
  plusValues_.assign(static_cast<size_t>(n), 0);
  labels_.assign(static_cast<size_t>(n), String());
  for (int32_t i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    values_[k] = {values[i][0], values[i][1]};
    // The start value is on show through the delay and the idle steps, until Update begins to move
    // it.
    currentValues_[k] = values_[k][0];
    plusValues_[k] = static_cast<int32_t>(static_cast<uint32_t>(values_[k][1]) - static_cast<uint32_t>(values_[k][0]));
    if (plusValues_[k] != 0) labels_[k] = LabelText(plusValues_[k]);
  }
  delay_ = delay;
  seNo_ = seNo;
  optionFlags_ = optionFlags;
  visible_ = false;
  count_ = TOTAL_SPAN;
}

void LibPreview::Variator::Update() {
  if (count_ == 0) return;
  if (delay_ >= 1) {
    --delay_;
    return;
  }
  // After the delay, f runs from -9 up to 60. The first nine steps stay hidden, f = 0 to 59 are
  // visible, and the step that brings the countdown to 0 hides the label again.
  const int32_t f = 61 - count_;
  --count_;
  if (f < 0 || count_ == 0) {
    visible_ = false;
    return;
  }
  // The sound plays on the first visible step; clearing its number keeps it from repeating on
  // later ones.
  if (seNo_ >= 0) {
    LibServices::Get()->PlaySe(seNo_);
    seNo_ = -1;
  }
  visible_ = true;
  posY_ = Graph::Easing(-3, -7, FADE_SPAN, f, 0);
  alpha_ = Graph::Easing(0, 255, FADE_SPAN, f, 0);
  for (size_t i = 0; i < values_.size(); ++i) {
    currentValues_[i] = Graph::Easing(values_[i][0], values_[i][1], MOVE_SPAN, f, 0);
  }
}

void LibPreview::Variator::Fix() {
  // Once the animation has ended or was stopped, the current values are left alone.
  if (count_ == 0) return;
  for (size_t i = 0; i < values_.size(); ++i) currentValues_[i] = values_[i][1];
  count_ = 0;
  visible_ = false;
}

void LibPreview::Variator::Stop() {
  visible_ = false;
  count_ = 0;
}

bool LibPreview::Variator::DrawPlus(Graphics& g, int32_t basex, int32_t basey, int32_t id, int32_t imgId, int32_t val) {
  if (!visible_) return false;
  const bool known = id >= 0 && id < static_cast<int32_t>(plusValues_.size());
  // A non-zero val overrides the stored difference. An unknown id without val becomes 0 and
  // returns below, so the label lookup further down only sees a valid index.
  const int32_t value = val != 0 ? val : (known ? plusValues_[static_cast<size_t>(id)] : 0);
  if (value == 0) return false;
  if (imgId < 0) {
    // A picture chosen by the caller wins; otherwise a negative value uses NUM_8X10_R unless the
    // Yellow flag is set.
    imgId = value < 0 && (optionFlags_ & Yellow) == 0 ? LibServices::NUM_8X10_R : LibServices::NUM_8X10_Y;
  }
  // Declared outside the expression so that the reference to a freshly made label stays valid
  // until the draw.
  String store;
  const String& text = val == 0 ? labels_[static_cast<size_t>(id)] : (store = LabelText(value));
  g.SetRenderMode(1, alpha_);
  ScopeExit reset{[&] { g.SetRenderMode(); }};
  LibServices::Get()->DrawNumImage(g, LibServices::NUM_8X10, imgId, text, static_cast<float>(basex),
                                   static_cast<float>(basey + posY_), 0, 4 | 32);
  return true;
}

}  // namespace ardel::RuDoviRediro
