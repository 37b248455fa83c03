/*
 * Places and draws a pointing picture beside a point. Draw works out the bob from the frame
 * counter and passes X as both the left and the right target, while DrawPointing picks the side.
 */
#include "game/forms/widgets/Finger.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

Finger::Placement Finger::DrawPointing(stage::ui::Graphics& g, const std::shared_ptr<stage::ui::Image>& image,
                                       FINGER_POS side, int32_t leftX, int32_t rightX, int32_t y, int32_t bob) {
  const int32_t iw = image->GetWidth();
  Placement p;
  p.mirrored = side == FINGER_POS::RIGHT || (side == FINGER_POS::AUTO && leftX - iw < 0);
  // At bob 0 the picture stands 4 pixels off its target and at bob 4 it touches it; the mirrored
  // side moves the opposite way.
  p.x = p.mirrored ? rightX - bob + 4 : leftX - iw + bob - 4;
  p.y = y;
  if (p.mirrored) g.SetFlipMode(stage::ui::Graphics::FLIP_HORIZONTAL);
  g.DrawImage(image, static_cast<float>(p.x), static_cast<float>(p.y));
  g.SetFlipMode(stage::ui::Graphics::FLIP_NONE);
  return p;
}

void Finger::Draw(stage::ui::Graphics& g) {
  if (!IsVisible) return;
  auto image = game::GameDataServices::Get()->GetFormEditorImage(IMG_FINGER);
  if (!image) return;
  const int32_t bob = MyMath::GetPosByCos(FRAME_NUM, animCounter_, 0, 4);
  DrawPointing(g, image, FingerPos, X, X, Y - image->GetHeight() / 2, bob);
}

}  // namespace ardel::RuDoviRediro
