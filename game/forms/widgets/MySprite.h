// A positioned picture of the form-editor screens: a region of one image, or
// a sprite animation drawn with its own image table, optionally a touch
// button with a pressed frame and a caption. Gauge (Gauge.h) derives from it.
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/forms/templates/SerialStream.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class MySprite {
 public:
  using Graphics = stage::ui::Graphics;
  using ImageRef = std::shared_ptr<stage::ui::Image>;
  using SebRef = std::shared_ptr<stage::ui::Seb>;
  using ImageTable = std::vector<ImageRef>;
  using TouchEvents = std::vector<stage::surface::TouchEventRef>;

  MySprite() = default;
  explicit MySprite(const ImageRef& image);
  MySprite(const SebRef& seb, const ImageTable& images, bool bButton = false);
  MySprite(const MySprite&) = delete;
  MySprite& operator=(const MySprite&) = delete;
  virtual ~MySprite() = default;

  // Stores the image; a present one gives the source region's and the drawn size.
  virtual void SetImage(const ImageRef& image);
  virtual void SetPos(const Pos& pos) { pos_ = pos; }
  virtual void Draw(Graphics& g);

  void SetUV(int32_t u, int32_t v, int32_t uW, int32_t vH);
  // With an animation: the touch offset and size from frame 0, layer 0.
  void UpdateUv();
  int32_t GetOriginalWidth() const;
  int32_t GetOriginalHeight() const;
  void SetX(float x);
  void SetY(float y);
  int32_t GetX() const { return pos_.x; }
  int32_t GetY() const { return pos_.y; }
  // Centres the sprite in the game view.
  void UpdatePosCenter();
  void SetWidth(int32_t w) { width_ = w; }
  void SetHeight(int32_t h) { height_ = h; }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  void SetAlpha(int32_t alpha) { alpha_ = alpha; }
  int32_t GetAlpha() const { return alpha_; }
  void SetVisible(bool visible) { bVisible_ = visible; }
  bool IsVisible() const { return bVisible_; }
  void SetSebFrame(int32_t frame);
  void SetSebFrameForButton(int32_t buttonFrame, int32_t buttonFramePushing) {
    buttonFrame_ = buttonFrame, buttonFramePushing_ = buttonFramePushing;
  }
  void SetTouch(Key::STATE id, int32_t value = 0) { touchId_ = id, touchValue_ = value; }
  int32_t GetTouchValue() const { return touchValue_; }
  // A pressed offset of -1 takes the normal one.
  void SetText(const String& strText, int32_t fontColor, int32_t plusX = 0, int32_t plusY = 0,
               int32_t textLimitWidth = -1, int32_t plusXPushing = -1, int32_t plusYPushing = -1);
  void SetTextBold(bool bBold, int32_t color) { bTextBold_ = bBold, textBoldColor_ = color; }
  void SetTextCenter(bool bCenter) { bTextCenter_ = bCenter; }
  bool IsPushing() const { return bPushing_; }

  // Once per frame: advances an animation; true when one of the events is a
  // click on this sprite's touch area (none: false).
  bool Update(const TouchEvents* touchEvents);
  // The saved fields in their fixed order (no pictures).
  void SaveOrLoad(SerialStream stream);

 protected:
  ImageRef image_;
  SebRef seb_;
  Pos pos_;
  int32_t offsetX_ = 0, offsetY_ = 0;
  int32_t u_ = 0, v_ = 0, uW_ = 0, vH_ = 0;
  int32_t textLimitWidth_ = -1;
  Pos plusTextPos_, plusTextPosPushing_;
  ImageTable images_;
  Key::STATE touchId_ = Key::STATE::MAX;
  int32_t touchValue_ = -1;
  String strText_;
  int32_t fontColor_ = 0;
  bool bButton_ = false;
  int32_t sebFrame_ = -1;
  bool bPushing_ = false;
  int32_t buttonFrame_ = 0, buttonFramePushing_ = 0;
  bool bTextBold_ = false, bTextCenter_ = false;
  int32_t textBoldColor_ = 0;
  int32_t alpha_ = 255;
  bool bVisible_ = true;
  int32_t width_ = 0, height_ = 0;

 private:
  void DrawCaption(Graphics& g);
};

}  // namespace ardel::RuDoviRediro
