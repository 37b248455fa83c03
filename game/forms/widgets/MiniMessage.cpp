/*
 * Raises a text into the middle of the game view while fading it in, holds it, then lifts it
 * further while fading it out and pops the form; Update sets offsetY_ and alpha_, which Draw
 * reads.
 */
#include "game/forms/widgets/MiniMessage.h"

#include "framework/graphics/Graphics.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

bool MiniMessage::Update() {
  switch (myState_.Get()) {
    case STATE::FADE_IN:
      // Set on the state's first step, before the curves below use it: with fps_ at 60, 30 for
      // each fade and a wait of 15 between.
      if (myState_.IsInit(true)) myState_.counterMax_ = fps_ / 2;
      offsetY_ = MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, 10, 0);
      alpha_ = MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, 0, 255);
      if (myState_.Update()) myState_.Set(STATE::STAY);
      break;
    case STATE::STAY:
      if (myState_.Wait(fps_ / 4)) myState_.Set(STATE::FADE_OUT);
      break;
    case STATE::FADE_OUT:
      if (myState_.IsInit(true)) myState_.counterMax_ = fps_ / 2;
      offsetY_ = MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, 0, -10);
      alpha_ = MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, 255, 0);
      if (myState_.Update()) {
        // Returning here skips the base update once the form has popped.
        Pop(true);
        return true;
      }
      break;
  }
  return SubFormEx::Update();
}

void MiniMessage::Draw(Graphics& g) {
  SubFormEx::Draw(g);
  auto view = surface::GameView::GetInstance();
  const float cx = static_cast<float>(view->GetGameWidth() / 2);
  const float cy = static_cast<float>(offsetY_ + view->GetGameHeight() / 2);
  // Shifted as unsigned because 255 << 24 exceeds a signed 32-bit value; the colour bits stay
  // zero, which makes the offset first string a black shadow.
  const int32_t a = static_cast<int32_t>(static_cast<uint32_t>(alpha_ & 0xFF) << 24);
  g.PushFont(9);
  g.DrawString(message_, cx + 1, cy + 1, 34, a);
  g.DrawString(message_, cx, cy, 34, a | 0xFF0000);
  g.SetRenderMode();
  g.PopFont();
}

}  // namespace ardel::RuDoviRediro
