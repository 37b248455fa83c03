/*
 * Animates and draws a frame around a rectangle. Update turns a frame counter into plusSize_, the
 * extra margin, and alpha_, the blend weight; Draw only reads them, so it can run any number of
 * times between updates. The key-focus variant replaces Update but shares Draw, and since it never
 * writes alpha_, that stays at 0.
 */
#include "game/forms/widgets/EffectSelect.h"

#include <cmath>
#include <numbers>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::RuDoviRediro {

EffectSelect::EffectSelect(int32_t imgId, bool isUseAnim, int32_t maxSize)
    : imgId_(imgId), isUseAnim_(isUseAnim), maxSize_(maxSize) {}

void EffectSelect::Update(bool isTopForm) {
  // The animated part of the cycle: 16 frames when MaxFrame is 20. It is worked out on each update
  // because MaxFrame can change at run time.
  const int32_t m = MaxFrame * 80 / 100;
  if (isUseAnim_) plusSize_ = MyMath::GetPosConstant(m, counter_, 0.0f, static_cast<float>(maxSize_));
  alpha_ = MyMath::GetPosConstant(m, counter_, 0, 255);
  ++counter_;
  // Off the top the frame holds its end state.
  if (counter_ > MaxFrame) counter_ = isTopForm ? 0 : m;
}

void EffectSelectKeyFocus::SetPos(float leftX, float topY, int32_t w, int32_t h) {
  x = game::ScreenInt(leftX), y = game::ScreenInt(topY), width = w, height = h;
}

void EffectSelectKeyFocus::Update(bool isTopForm) {
  (void)isTopForm;
  // The counter runs from 0 to 30 and a full cosine turn takes 30 steps: 0 gives +2, 15 gives -2
  // and 30 gives +2 again.
  counter_ = counter_ + 1 >= 31 ? 0 : counter_ + 1;
  plusSize_ = 2 * std::cos(static_cast<float>(counter_) * std::numbers::pi_v<float> / 15);
}

void EffectSelect::Draw(stage::ui::Graphics& g) {
  if (!isVisible_) return;
  auto image = game::GameDataServices::Get()->GetFormEditorImage(imgId_);
  if (!image) return;
  const float p = plusSize_;
  // The box lies 4 pixels plus the margin outside the rectangle on each side: with a margin of 6,
  // a width of 100 becomes 120 and the left edge moves out by 10.
  const float bx = static_cast<float>(x) - p - 4, by = static_cast<float>(y) - p - 4;
  const float bw = static_cast<float>(width) + 2 * p + 8, bh = static_cast<float>(height) + 2 * p + 8;
  const int32_t queue = g.GetRenderQueue();
  g.SetRenderQueue(1);
  g.SetRenderMode(stage::ui::Graphics::OP_ADD, 255 - alpha_, alpha_);
  // Set up as a scope guard because the nine-slice branch returns early and must also put the mode
  // and queue back.
  ScopeExit restore{[&g, queue] {
    g.SetRenderMode(0, 255, 0);
    g.SetRenderQueue(queue);
  }};
  // The fixed source offsets below fit only a 20 x 20 picture; other sizes go through the general
  // nine-slice drawing.
  if (image->GetWidth() != 20 || image->GetHeight() != 20) {
    Shape::DrawNineSlice(g, image, bx, by, bw, bh);
    return;
  }
  // Four 8 x 8 corners and edges stretched from one-pixel strips.
  const float r = bx + bw - 8, b = by + bh - 8;
  g.DrawScaledImage(image, bx, by, 8, 8, 0, 0, 8, 8);
  g.DrawScaledImage(image, r, by, 8, 8, 11, 0, 8, 8);
  g.DrawScaledImage(image, bx, b, 8, 8, 0, 11, 8, 8);
  g.DrawScaledImage(image, r, b, 8, 8, 11, 11, 8, 8);
  g.DrawScaledImage(image, bx + 8, by, bw - 16, 8, 9, 0, 1, 8);
  g.DrawScaledImage(image, bx + 8, b, bw - 16, 8, 9, 11, 1, 8);
  g.DrawScaledImage(image, bx, by + 8, 8, bh - 16, 0, 9, 8, 1);
  g.DrawScaledImage(image, r, by + 8, 8, bh - 16, 11, 9, 8, 1);
}

}  // namespace ardel::RuDoviRediro
