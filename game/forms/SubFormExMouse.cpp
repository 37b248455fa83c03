// The mouse of a screen and the focus that follows it: the pointer in game
// units each update, the mouse-over object of each draw, and the focus that
// shows itself once the buttons have opened.
#include "framework/base/Service.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

void SubFormEx::UpdateMousePos() {
  const stage::ui::HostMouse m = surface::ScreenHostServices::Get()->Mouse();
  auto view = surface::GameView::GetInstance();
  const float scale = view->GetScaleRatio();
  if (scale == 0) return;
  const float screenH = static_cast<float>(surface::ScreenHostServices::Get()->ScreenHeight());
  const int32_t x = ScreenInt((m.x - static_cast<float>(view->GetX())) * 100.0f / scale);
  const int32_t y = ScreenInt((screenH - m.y - static_cast<float>(view->GetY())) * 100.0f / scale);
  isChangedMousePos_ = x != mouseX_ || y != mouseY_;
  mouseX_ = x, mouseY_ = y;
}

void SubFormEx::SetMouseOver(const KeyFocusRect& rect, bool isOnScrollDragging) {
  if (!IsEnableMouseOverForEditor || IsForceDisableMouseOver || isOnScrollDragging) return;
  mouseOverSeen_ = true;
  if (MouseOverUid == rect.uId_) return;
  MouseOverUid = rect.uId_;
  keyFocus_->SetFocus(rect);
  keyFocus_->isVisible_ = true;
}

void SubFormEx::StateStayFocusFirst() {
  if (!IsShowKeyForcusAtFirst) return;
  if (loopCounterEx_ != 7 + KeyFocusStartFrame && loopCounterEx_ != 9 + KeyFocusStartFrame) return;
  IsForcusedAutoKeyFocus = true;
  if (!keyFocus_->isEnterOnly_ && !keyFocus_->isVisible_) keyFocus_->ResetFocus(-1, false, true, true);
}

}  // namespace ardel::game
