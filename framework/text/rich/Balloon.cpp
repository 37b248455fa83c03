// A balloon's settings: construction, the two resets, spaces, masks and clip.
#include "framework/text/rich/Balloon.h"

#include "framework/base/Service.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/services/BalloonSpriteServices.h"

namespace ardel::stage::ui {

using util::Language;

namespace {

// A side picture's space: its frame's width and one pixel (none: 0).
int32_t SideSpace(const std::shared_ptr<Seb>& seb, int32_t frame) { return seb ? seb->GetBRect(frame).Width + 1 : 0; }
}  // namespace

Balloon::Balloon(const String& text, int32_t color) { Init(text, color); }

// A copy is queued for a picture's replay: its font buffer is made with it,
// not at its first draw.
Balloon::Balloon(const Balloon& balloon) : BalloonServices(), fontBuf_(std::make_unique<Font>()) { Init(balloon); }

// The result replaces the text given, so Init(from) and DrawScreen pass an already stored text
// through the translation again.
void Balloon::SetText(const String& value) { text_ = Language::LT(value, String::Empty()); }

// Turns the clip off by its flag alone; the old rectangle stays in clip_ but Place does not read
// it until SetClip sets it anew. The sprite comes from BalloonSpriteServices, which has to be
// available by then.
void Balloon::Init(const String& text, int32_t color) {
  SetText(text);
  shadowColor_ = COLOR_SHADOW;
  leftSpaceSeb_ = rightSpaceSeb_ = nullptr;
  leftSpace_ = rightSpace_ = topSpace_ = bottomSpace_ = 0;
  isClip_ = false;
  isShadow_ = true;
  textColor_ = color;
  scale_ = 1;
  scale2_ = 1;
  isTail_ = true;
  render_ = nullptr;
  render2_ = nullptr;
  seb_ = Service<BalloonSpriteServices>::Get()->BalloonSeb();
  fontSize_ = 9;
  frame_ = 0;
  maskList_.clear();
}

// Sprites are shared with the source, not cloned. The two side rectangles are left out because
// DrawSides computes them on each draw.
void Balloon::Init(const Balloon& from) {
  SetText(from.text_);
  textColor_ = from.textColor_;
  shadowColor_ = from.shadowColor_;
  isShadow_ = from.isShadow_;
  scale_ = from.scale_;
  scale2_ = from.scale2_;
  isTail_ = from.isTail_;
  leftSpaceSeb_ = from.leftSpaceSeb_;
  leftSpaceSebFrame_ = from.leftSpaceSebFrame_;
  rightSpaceSeb_ = from.rightSpaceSeb_;
  rightSpaceSebFrame_ = from.rightSpaceSebFrame_;
  leftSpace_ = from.leftSpace_;
  rightSpace_ = from.rightSpace_;
  topSpace_ = from.topSpace_;
  bottomSpace_ = from.bottomSpace_;
  render_ = from.render_;
  render2_ = from.render2_;
  isClip_ = from.isClip_;
  seb_ = from.seb_;
  fontSize_ = from.fontSize_;
  frame_ = from.frame_;
  clip_ = from.clip_;
  if (&from != this) maskList_ = from.maskList_;
}

// Masks add up until an Init replaces the list. Their order matters: Place lets each mask cut the
// box that the next one is tested against.
void Balloon::AddMask(int32_t x, int32_t y, int32_t width, int32_t height) {
  maskList_.emplace_back(x, y, x + width, y + height);
}

// Stores edges, not a size: (10, 20, 30, 40) becomes 10, 20, 40, 60. The clip then stays on until
// an Init.
void Balloon::SetClip(int32_t x, int32_t y, int32_t width, int32_t height) {
  clip_.Set(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
            static_cast<float>(y + height));
  isClip_ = true;
}

// Clears the other callback and the side pictures, so nothing from an earlier SetSpace is drawn
// into the new spaces.
void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender render) {
  leftSpace_ = left, rightSpace_ = right, topSpace_ = top, bottomSpace_ = bottom;
  render_ = std::move(render);
  render2_ = nullptr;
  leftSpaceSeb_ = rightSpaceSeb_ = nullptr;
}

void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender2 render) {
  // The empty BalloonRender selects the overload above. That one clears render2_, so the callback
  // has to be stored after the call.
  SetSpace(left, right, top, bottom, BalloonRender());
  render2_ = std::move(render);
}

void Balloon::SetSpace(std::shared_ptr<ui::Seb> leftSeb, int32_t leftFrame, std::shared_ptr<ui::Seb> rightSeb,
                       int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender render) {
  // The widths are read before the pointers are moved from; afterwards both arguments are empty
  // and SideSpace would return 0. A frame 20 wide reserves 21.
  leftSpace_ = SideSpace(leftSeb, leftFrame);
  rightSpace_ = SideSpace(rightSeb, rightFrame);
  leftSpaceSeb_ = std::move(leftSeb);
  leftSpaceSebFrame_ = leftFrame;
  rightSpaceSeb_ = std::move(rightSeb);
  rightSpaceSebFrame_ = rightFrame;
  topSpace_ = top, bottomSpace_ = bottom;
  render_ = std::move(render);
  render2_ = nullptr;
}

void Balloon::SetSpace(std::shared_ptr<ui::Seb> leftSeb, int32_t leftFrame, std::shared_ptr<ui::Seb> rightSeb,
                       int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender2 render) {
  // As above, render2_ is set last because the overload called here resets it.
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom, BalloonRender());
  render2_ = std::move(render);
}

// The borders are static: they hold for every balloon drawn afterwards. NaN lifts a single border,
// and any border set makes DrawScreen build the box from pieces instead of copying the template.
void Balloon::SetBorder(float left, float right, float top, float bottom) {
  borderLeft_ = left, borderRight_ = right, borderTop_ = top, borderBottom_ = bottom;
}

}  // namespace ardel::stage::ui
