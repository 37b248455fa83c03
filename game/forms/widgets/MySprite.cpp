/*
 * Draws a positioned picture with an optional touch area and caption, taking the image when there
 * is one and the animation otherwise. Draw registers the touch area under an id and value, and
 * Update looks for events carrying the same pair. Update keeps the pressed flag, from which Draw
 * picks the button frame and the caption offset. The drawn size and the source region are separate
 * fields, and the touch area uses the region's.
 */
#include "game/forms/widgets/MySprite.h"

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/SaveOrLoad.h"

namespace ardel::RuDoviRediro {

using stage::surface::TouchEvent;
using stage::ui::Seb;

// A virtual call in a constructor stays at this class, so a derived SetImage does not run here.
MySprite::MySprite(const ImageRef& image) { SetImage(image); }

MySprite::MySprite(const SebRef& seb, const ImageTable& images, bool bButton)
    : seb_(seb), images_(images), bButton_(bButton) {
  if (seb_) {
    const Seb::Rect r = seb_->GetBRect();
    width_ = r.Width;
    height_ = r.Height;
  }
  UpdateUv();
}

// A null image leaves the sizes as they were. The region's corner is kept in either case, so SetUV
// belongs after this call.
void MySprite::SetImage(const ImageRef& image) {
  image_ = image;
  if (!image_) return;
  uW_ = width_ = image_->GetWidth();
  vH_ = height_ = image_->GetHeight();
}

// The drawn size is reset to the region's, so a stretched sprite needs SetWidth and SetHeight
// afterwards.
void MySprite::SetUV(int32_t u, int32_t v, int32_t uW, int32_t vH) {
  u_ = u, v_ = v, uW_ = uW, vH_ = vH;
  width_ = uW, height_ = vH;
}

// Without frames or a first record the earlier offset and size stay in place.
void MySprite::UpdateUv() {
  if (!seb_ || seb_->GetMaxFrame() <= 0) return;
  const int32_t* sp = seb_->GetSprite(0, 0);
  if (!sp) return;
  offsetX_ = sp[Seb::SP_TRANS_X];
  offsetY_ = sp[Seb::SP_TRANS_Y];
  uW_ = sp[Seb::SP_W];
  vH_ = sp[Seb::SP_H];
}

int32_t MySprite::GetOriginalWidth() const {
  if (image_) return image_->GetWidth();
  return seb_ ? seb_->GetBRect().Width : 0;
}

int32_t MySprite::GetOriginalHeight() const {
  if (image_) return image_->GetHeight();
  return seb_ ? seb_->GetBRect().Height : 0;
}

void MySprite::SetX(float x) { pos_.x = game::ScreenInt(x); }
void MySprite::SetY(float y) { pos_.y = game::ScreenInt(y); }

// Uses the drawn size of this moment; a later change of size needs another call.
void MySprite::UpdatePosCenter() {
  const auto view = surface::GameView::GetInstance();
  pos_.x = (view->GetGameWidth() - width_) / 2;
  pos_.y = (view->GetGameHeight() - height_) / 2;
}

// Draw uses this frame for sprites that are not buttons; -1 leaves the animation on its own
// current frame.
void MySprite::SetSebFrame(int32_t frame) {
  sebFrame_ = frame;
  UpdateUv();
}

// The two axes fall back separately: offsets (4, 6) with pressed values -1 and 8 give a pressed
// offset of (4, 8).
void MySprite::SetText(const String& strText, int32_t fontColor, int32_t plusX, int32_t plusY, int32_t textLimitWidth,
                       int32_t plusXPushing, int32_t plusYPushing) {
  strText_ = strText;
  fontColor_ = fontColor;
  plusTextPos_ = Pos(plusX, plusY);
  textLimitWidth_ = textLimitWidth;
  plusTextPosPushing_ = Pos(plusXPushing == -1 ? plusX : plusXPushing, plusYPushing == -1 ? plusY : plusYPushing);
}

// The animation advances even without events or a touch id. The loop does not stop at a click, so
// a later DOWN or LOST in the same batch still counts and the last one decides the flag.
bool MySprite::Update(const TouchEvents* touchEvents) {
  if (seb_) seb_->Frame();
  if (touchId_ == Key::STATE::MAX || !touchEvents) return false;
  bool clicked = false;
  for (const auto& e : *touchEvents) {
    if (!e || !e->component) continue;
    if (e->component->id != static_cast<int32_t>(touchId_) || e->component->value != touchValue_) continue;
    if (bButton_) {
      if (e->type == TouchEvent::TYPE_DOWN)
        bPushing_ = true;
      else if (e->type == TouchEvent::TYPE_LOST)
        bPushing_ = false;
    }
    if (e->type == TouchEvent::TYPE_CLICK) clicked = true;
  }
  return clicked;
}

void MySprite::Draw(Graphics& g) {
  // Leaving here also skips AddTouch, so a hidden sprite registers no touch area.
  if (!bVisible_) return;
  if (touchId_ != Key::STATE::MAX) {
    surface::GameView::AddTouch(g, static_cast<int32_t>(touchId_), pos_.x + offsetX_, pos_.y + offsetY_, uW_, vH_,
                                touchValue_);
  }
  g.PushRenderMode(1, alpha_, 255 - alpha_);
  ScopeExit pop{[&] { g.PopRenderMode(); }};
  const float x = static_cast<float>(pos_.x), y = static_cast<float>(pos_.y);
  if (image_) {
    g.DrawScaledImage(image_, x, y, static_cast<float>(width_), static_cast<float>(height_), static_cast<float>(u_),
                      static_cast<float>(v_), static_cast<float>(uW_), static_cast<float>(vH_));
  } else if (seb_) {
    // The frame is chosen on each draw, which overrides what Update advanced; a plain sprite with
    // sebFrame_ -1 plays on.
    if (bButton_)
      seb_->SetCurFrame(bPushing_ ? buttonFramePushing_ : buttonFrame_);
    else if (sebFrame_ != -1)
      seb_->SetCurFrame(sebFrame_);
    if (seb_->GetMaxFrame() > 0) seb_->DrawFrame(g, x, y, &images_, seb_->GetCurFrame(), -1);
  }
  DrawCaption(g);
}

// The text column is centred over the region, not the drawn size: a region 100 wide with a limit
// of 80 starts the column 10 to the right.
void MySprite::DrawCaption(Graphics& g) {
  if (strText_.IsNull() || strText_.Length() == 0) return;
  const int32_t w = textLimitWidth_ == -1 ? width_ : textLimitWidth_;
  const Pos& plus = bPushing_ ? plusTextPosPushing_ : plusTextPos_;
  const int32_t x = pos_.x + plus.x + (uW_ - w) / 2;
  const int32_t y = pos_.y + plus.y + (vH_ - g.GetFont().GetHeight()) / 2;
  const int32_t anchor = bTextCenter_ ? 2 : 1;
  g.SetColor(fontColor_);
  if (bTextBold_) {
    g.DrawTextBold(strText_, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), textBoldColor_,
                   anchor);
  } else {
    g.DrawText(strText_, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), anchor);
  }
}

// Set gets no field name, so a value belongs to its field by its place in the sequence alone.
// Moving or inserting a call shifts what follows it in existing data.
void MySprite::SaveOrLoad(SerialStream stream) {
  using S = RuDoviRediro::SaveOrLoad;
  for (int32_t* f : {&offsetX_, &offsetY_, &u_, &v_, &uW_, &vH_, &textLimitWidth_}) S::Set(stream, *f);
  pos_.SaveOrLoad(stream);
  plusTextPosPushing_.SaveOrLoad(stream);
  S::Set(stream, touchId_);
  S::Set(stream, touchValue_);
  S::Set(stream, strText_);
  S::Set(stream, fontColor_);
  S::Set(stream, bButton_);
  S::Set(stream, sebFrame_);
  S::Set(stream, bPushing_);
  S::Set(stream, buttonFrame_);
  S::Set(stream, buttonFramePushing_);
  S::Set(stream, bTextBold_);
  S::Set(stream, bTextCenter_);
  S::Set(stream, textBoldColor_);
  S::Set(stream, alpha_);
  S::Set(stream, bVisible_);
  S::Set(stream, width_);
  S::Set(stream, height_);
}

}  // namespace ardel::RuDoviRediro
