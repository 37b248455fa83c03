// The paged request screens turn their pages with the side keys too (with
// the key's repeat, wrapping at both ends), wherever the key focus stands:
// a list or a button holding the focus keeps the side keys to itself.
#pragma once

#include <cstdint>

#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"

namespace ardel::game {

// After the screen's own update: `before` is the page it started the frame
// on (a page its own input turned already is not turned again); `inputs`
// whether the screen takes input now (on top, open).
inline void TurnPageBySideKeys(SubFormEx& screen, int32_t before, bool inputs) {
  if (!inputs || screen.maxPage_ < 2 || screen.PageNum() != before) return;
  auto host = surface::ScreenHostServices::Get();
  if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::LEFT)))
    screen.MinusPage();
  else if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::RIGHT)))
    screen.PlusPage();
}

}  // namespace ardel::game
