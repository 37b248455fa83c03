// The page arrows of a screen: the left and right halves of the arrow
// picture, either side of the view's centre, stepping outward and back (or
// swinging smoothly), with touch areas that input the page keys.
#include <cmath>
#include <numbers>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

using surface::GameView;

// Draws the two halves of one picture at equal distances from the view's centre and, when
// touchAnchor asks for it, lays a touch area over each. Both halves share one centre, one gap and
// one swing, so they always part and close symmetrically. The touch areas carry the ids of the two
// page keys, so a touch is handled as key input and no page is turned here.
void SubFormEx::DrawArrowLR(Graphics& g, int32_t touchAnchor, float betweenX, float topY, bool bEnableButton,
                            const ImageRef& imageLR, const std::optional<EffectData>& effectLr,
                            RuDoviRediro::Key::STATE keyState, int32_t marginLeftX, int32_t marginTopY,
                            int32_t marginRightX, int32_t marginBottomY, int32_t joystickIndexRight,
                            int32_t addXJoystickIconRight, int32_t addYJoystickIconRight, int32_t joystickIndexLeft,
                            int32_t addXJoystickIconLeft, int32_t addYJoystickIconLeft, int32_t marginLeftXLeft,
                            int32_t marginTopYLeft, int32_t marginRightXLeft, int32_t marginBottomYLeft) {
  (void)bEnableButton, (void)joystickIndexRight, (void)addXJoystickIconRight, (void)addYJoystickIconRight;
  (void)joystickIndexLeft, (void)addXJoystickIconLeft, (void)addYJoystickIconLeft;
  const ImageRef image =
      imageLR ? imageLR : GameDataServices::Get()->GetFormEditorImage(Res::RESFORMEDITOR_IMG::ARW_BASE);
  // Without a picture the touch areas are not added either.
  if (!image) return;
  // An odd width loses its last column: width 41 gives half 20, and columns 0 to 39 are drawn.
  const int32_t width = image->GetWidth(), height = image->GetHeight(), half = width / 2;

  float swing = 0;
  if (IsWindowPageButtonAutoMove) {
    // The swing starts at its full width outward, and half a period later the arrows stand as far
    // inside their resting place.
    swing = PageButtonAutoMoveWidth *
            std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(loopCounterEx_) / PageButtonAutoMoveFrame);
  } else {
    // Six counts at 0, then six at 1. The form manager's counter is used, so a page refresh that
    // resets loopCounterEx_ does not disturb the step.
    swing = static_cast<float>((surface::ScreenHostServices::Get()->FormManagerLoopCounter() / 6) % 2);
  }
  auto view = GameView::GetInstance();
  // Subtracting the origin cancels a horizontal shift of g; topY stays relative to it.
  const float m = static_cast<float>((view->GetGameWidth() + 1) / 2) - g.GetOriginFX();
  // topY is the picture's vertical middle: height 40 at topY 100 starts at 80.
  const float y = topY - static_cast<float>(height / 2);
  // With m 240, gap 100, half 20 and swing 1, the left half starts at 119 and the right one at
  // 341.
  const int32_t leftX = ScreenInt(m - betweenX - static_cast<float>(half) - swing);
  const int32_t rightX = ScreenInt(m + betweenX + swing);
  const int32_t iy = ScreenInt(y);

  auto drawHalf = [&](int32_t x, int32_t u) {
    if (!effectLr) {
      g.DrawImage(image, static_cast<float>(x), static_cast<float>(iy), static_cast<float>(u), 0,
                  static_cast<float>(half), static_cast<float>(height));
      return;
    }
    // Scaled about the half's centre; translucent in a queue of its own.
    const float dw = static_cast<float>(half) * static_cast<float>(effectLr->scale) / 100.0f;
    // At scale 80 a height of 40 becomes 32, and the drawing below moves it down by 4 to stay
    // centred.
    const float dh = static_cast<float>(height) * static_cast<float>(effectLr->scale) / 100.0f;
    const bool translucent = effectLr->alpha <= 254;
    const int32_t queue = g.GetRenderQueue();
    if (translucent) {
      g.SetRenderQueue(queue + 1);
      g.SetRenderMode(1, effectLr->alpha, 255 - effectLr->alpha);
    }
    g.DrawScaledImage(image, static_cast<float>(x) + (static_cast<float>(half) - dw) / 2,
                      static_cast<float>(iy) + (static_cast<float>(height) - dh) / 2, dw, dh, static_cast<float>(u), 0,
                      static_cast<float>(half), static_cast<float>(height));
    // Both settings stay on g, so without this the second half would start from the raised queue.
    if (translucent) {
      g.SetRenderMode(0, 255, 0);
      g.SetRenderQueue(queue);
    }
  };
  drawHalf(leftX, 0);
  drawHalf(rightX, half);

  if ((touchAnchor & 16) == 0) return;
  // -1 means "same as the right arrow's margin", so the left arrow cannot have a margin of -1 of
  // its own.
  const int32_t mL = marginLeftXLeft == -1 ? marginLeftX : marginLeftXLeft;
  const int32_t mT = marginTopYLeft == -1 ? marginTopY : marginTopYLeft;
  const int32_t mR = marginRightXLeft == -1 ? marginRightX : marginRightXLeft;
  const int32_t mB = marginBottomYLeft == -1 ? marginBottomY : marginBottomYLeft;
  const int32_t kind = static_cast<int32_t>(keyState);
  // The touch areas do not swing.
  GameView::AddTouch(g, kind, ScreenInt(m - betweenX - static_cast<float>(half)) - mL, iy - mT, mL + mR + half,
                     mT + mB + 27, GameView::VALUE_KEY | static_cast<int32_t>(keyIdPageLeft_));
  // The height is the margins plus a fixed 27, whatever the picture's height.
  GameView::AddTouch(g, kind, ScreenInt(m + betweenX) - marginLeftX, iy - marginTopY, marginLeftX + marginRightX + half,
                     marginTopY + marginBottomY + 27, GameView::VALUE_KEY | static_cast<int32_t>(keyIdPageRight_));
}

}  // namespace ardel::game
