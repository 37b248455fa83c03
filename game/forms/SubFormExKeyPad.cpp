/*
 * Updates and draws a screen's key pad while that screen is the top form. The key Update returns
 * takes the focus and then goes to InputKey as input.
 */
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/templates/KeyPadBase.h"

namespace ardel::game {

bool SubFormEx::UpdateKeyPad() {
  if (!KeyPad || !isShowKeyPad) return false;
  if (surface::ScreenHostServices::Get()->TopForm().get() != this) return false;
  // Keep the pad alive through the hooks below, which may replace it.
  const std::shared_ptr<RuDoviRediro::KeyPadBase> pad = KeyPad;
  const KeyID key = pad->Update();
  // Reported before the early return below, so a press reaches OnPress even when Update returns
  // KeyID::MAX, meaning no key.
  if (pad->PressKeyId() != KeyID::MAX) OnPress(pad->PressKeyId());
  if (key == KeyID::MAX) return false;
  SetKeyFocus(key);
  return InputKey(key, false, true);
}

void SubFormEx::DrawKeyPad(Graphics& g) {
  if (!KeyPad || !isShowKeyPad || !isSubForm_) return;
  if (surface::ScreenHostServices::Get()->TopForm().get() != this) return;
  const std::shared_ptr<RuDoviRediro::KeyPadBase> pad = KeyPad;
  pad->Draw(g, leftX_, topY_);
}

}  // namespace ardel::game
