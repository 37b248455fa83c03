// The switch of the game's debug overlays.
#include "game/forms/DebugView.h"

#include "framework/io/runtime/Config.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"

namespace ardel::game {

bool DebugView::isDbg(bool ptw) {
  const auto pad = surface::GamePad::PeekInstance();
  return isDbg(ptw, pad != nullptr && !pad->IsHide());
}

bool DebugView::isDbg(bool ptw, bool padShown) {
  if (!stage::Config::DEBUG || (!ptw && stage::Config::PTW)) return false;
  if (surface::ScreenHostServices::Get()->IsCapturing()) return false;
  return padShown;
}

}  // namespace ardel::game
