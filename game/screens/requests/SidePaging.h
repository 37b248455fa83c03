// The paged request screens turn their pages with the side keys too (with
// the key's repeat, wrapping at both ends), wherever the key focus stands,
// except on a button with another button beside it on the key's side: there
// the focus steps over to that button, so that the arrows reach the buttons
// side by side at the screen's foot.
#pragma once

#include <cstdint>

#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/KeyFocus.h"

namespace ardel::game {

// The nearest button in the focused button's band on its right (or left),
// by the focus's own search tests; none while the focus is hidden or stands
// on a list. Lists are left out.
inline const RuDoviRediro::KeyFocusRect* ButtonBeside(const RuDoviRediro::KeyFocus& focus, bool right) {
  using RuDoviRediro::KeyFocus;
  const auto& f = focus.RectFocus();
  if (!focus.isVisible_ || !f || f->scrollList_) return nullptr;
  const auto key = right ? RuDoviRediro::Key::ID::RIGHT : RuDoviRediro::Key::ID::LEFT;
  const RuDoviRediro::KeyFocusRect* best = nullptr;
  for (const auto& r : focus.Rects()) {
    if (r.uId_ == f->uId_ || r.uId_ == -1 || r.scrollList_) continue;
    if (KeyFocus::InBand(*f, r, r.width_, r.height_, key) && KeyFocus::Nearer(&*f, r, best, key)) best = &r;
  }
  return best;
}

// After the screen's own update: `before` is the page it started the frame
// on (a page its own input turned already is not turned again); `inputs`
// whether the screen takes input now (on top, open).
inline void TurnPageBySideKeys(SubFormEx& screen, int32_t before, bool inputs) {
  if (!inputs || screen.maxPage_ < 2 || screen.PageNum() != before) return;
  using K = RuDoviRediro::Key::ID;
  auto host = surface::ScreenHostServices::Get();
  for (const bool right : {false, true}) {
    if (!host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(right ? K::RIGHT : K::LEFT))) continue;
    auto& focus = screen.KeyFocus_();
    if (const auto* beside = ButtonBeside(focus, right)) {
      focus.SetFocus(*beside, right ? K::RIGHT : K::LEFT);
    } else if (right) {
      screen.PlusPage();
    } else {
      screen.MinusPage();
    }
    return;
  }
}

}  // namespace ardel::game
