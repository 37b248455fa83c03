// The select frame drawn around a chosen rectangle: a picture of frame
// corners and edges enclosing the rectangle plus a growing margin, faded in
// additively. EffectSelect grows and fades in over four fifths of its cycle
// (the select frame of lists and slots); EffectSelectKeyFocus breathes by up
// to 2 pixels and stays fully drawn (the frame of the pad focus).
#pragma once

#include <cstdint>

#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class EffectSelect : public Rect {
 public:
  static constexpr int32_t DEFAULT_MAX_SIZE = 6;
  // Frames of one cycle (the runtime set-up makes it 20).
  static inline int32_t MaxFrame = 15;

  // `imgId` names a picture of the form-editor pack.
  EffectSelect(int32_t imgId, bool isUseAnim, int32_t maxSize);

  void Init() { counter_ = 0; }
  virtual void Update(bool isTopForm);
  void Draw(stage::ui::Graphics& g);
  bool IsVisible() const { return isVisible_; }
  void SetVisible(bool visible) { isVisible_ = visible; }

  int32_t Counter() const { return counter_; }
  int32_t Alpha() const { return alpha_; }
  float PlusSize() const { return plusSize_; }

 protected:
  int32_t counter_ = 0;
  bool isVisible_ = true;
  int32_t imgId_;
  bool isUseAnim_;
  int32_t alpha_ = 0;
  float plusSize_ = 0;
  int32_t maxSize_;
};

class EffectSelectKeyFocus : public EffectSelect {
 public:
  EffectSelectKeyFocus(int32_t imgId, bool isUseAnim, int32_t maxSize) : EffectSelect(imgId, isUseAnim, maxSize) {}
  void SetPos(float leftX, float topY, int32_t w, int32_t h);
  void Update(bool isTopForm) override;
};

}  // namespace ardel::RuDoviRediro
