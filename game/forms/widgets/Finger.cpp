#include "game/forms/widgets/Finger.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

void Finger::Draw(stage::ui::Graphics& g) {
  if (!IsVisible) return;
  auto image = game::GameDataServices::Get()->GetFormEditorImage(IMG_FINGER);
  if (!image) return;
  const int32_t iw = image->GetWidth(), ih = image->GetHeight();
  const int32_t b = MyMath::GetPosByCos(FRAME_NUM, animCounter_, 0, 4);
  const bool mirrored = FingerPos == FINGER_POS::RIGHT || (FingerPos == FINGER_POS::AUTO && X - iw < 0);
  const int32_t x = mirrored ? X - b + 4 : X - iw + b - 4;
  if (mirrored) g.SetFlipMode(stage::ui::Graphics::FLIP_HORIZONTAL);
  g.DrawImage(image, static_cast<float>(x), static_cast<float>(Y - ih / 2));
  g.SetFlipMode(stage::ui::Graphics::FLIP_NONE);
}

}  // namespace ardel::RuDoviRediro
