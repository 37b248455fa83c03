// The picture of a button effect: the image, the size it is drawn at, the
// source region and the mirroring (the drawing layer's flip bits).
#pragma once

#include <cstdint>
#include <memory>

namespace ardel::stage::ui {
class Image;
}

namespace ardel::RuDoviRediro {

class MyEffectArg {
 public:
  using ImageRef = std::shared_ptr<stage::ui::Image>;

  MyEffectArg(ImageRef img, float width, float height, float u, float v, float swidth, float sheight, int32_t flipMode)
      : img_(std::move(img)),
        width_(width),
        height_(height),
        u_(u),
        v_(v),
        swidth_(swidth),
        sheight_(sheight),
        flipMode_(flipMode) {}

  const ImageRef& Img() const { return img_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  float U() const { return u_; }
  float V() const { return v_; }
  float SWidth() const { return swidth_; }
  float SHeight() const { return sheight_; }
  int32_t FlipMode() const { return flipMode_; }

 private:
  ImageRef img_;
  float width_, height_, u_, v_, swidth_, sheight_;
  int32_t flipMode_;
};

}  // namespace ardel::RuDoviRediro
