// The land-height choice: the press pictures its layout registers, and the
// rules that report the chosen mode to the opener before closing.
#include "game/screens/construction/SubFormChangeLayerSelect.h"

#include "game/forms/layout/Res.h"

namespace ardel::game {

SubFormChangeLayerSelect::SubFormChangeLayerSelect() : LayoutScreen(layout::kSubFormChangeLayerSelect) {}

// After the shared set-up: each button's press picture, nine slices of a
// 93 x 24 source inside the window (reset presses with its plain picture).
bool SubFormChangeLayerSelect::Init() {
  const bool result = LayoutScreen::Init();
  using W = layout::PACK;
  using R = Res::RESWINDOW_IMG;
  RegisterKeyImage(KeyID::_1, W::WINDOW, R::NINE_SLICE_07_A, 125, 32, 5, 5, true, 93, 24, true);
  RegisterKeyImage(KeyID::_2, W::WINDOW, R::NINE_SLICE_07_A, 125, 32, 5, 0, true, 93, 24, true);
  RegisterKeyImage(KeyID::_3, W::WINDOW, R::NINE_SLICE_07, 125, 32, 5, 0, true, 93, 24, true);
  return result;
}

// The mode reaches the opener before the screen leaves the stack; every
// key then gets the shared click's answer (the press effect).
bool SubFormChangeLayerSelectSub::OnClick(KeyID keyId) {
  CHANGE_LAYER_MODE mode = CHANGE_LAYER_MODE::NONE;
  if (keyId == KeyID::_1) mode = CHANGE_LAYER_MODE::UP;
  if (keyId == KeyID::_2) mode = CHANGE_LAYER_MODE::DOWN;
  if (keyId == KeyID::_3) mode = CHANGE_LAYER_MODE::FLAT;
  if (mode != CHANGE_LAYER_MODE::NONE) {
    if (callback_) callback_(mode);
    Pop(false);
  }
  return SubFormChangeLayerSelect::OnClick(keyId);
}

}  // namespace ardel::game
