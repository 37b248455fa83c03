// The game view's end of registration (scroll buttons around scroll lists,
// the marker-clearing component, the buffered selection markers) and its
// drawing of the form stack, the toasts and the debug overlays.
#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::surface {

// Works on the components the forms have registered for this frame: it finds the list's edge rows,
// adds scroll buttons beyond them, and gives the bar's space to the rows when nothing scrolls. The
// base class's own end of registration comes last, after these changes.
void GameView::EndTouchRegist(Graphics& g) {
  TouchComponentRef first, last, bar, marker;
  for (const TouchComponentRef& c : Components()) {
    if (c->id == ID_SLIST) {
      // The low half of the value is the row number, read as signed, so 0xFFFF is row -1 and sorts
      // before row 0.
      const int32_t row = static_cast<int16_t>(c->value);
      if (!first || row < static_cast<int16_t>(first->value)) first = c;
      if (!last || row > static_cast<int16_t>(last->value)) last = c;
    }
    if (c->id == ID_VSCROLLBAR || c->id == ID_VSCROLLBAR3) bar = c;
    if (c->Check(TouchOption::FLAG_MARKER)) marker = c;
  }
  if (first) {
    // Both edges are read before the loop moves anything. Once first itself has grown, its y no
    // longer matches the other components standing in the same row.
    const int32_t firstY = first->y, lastBottom = last->y + last->height;
    int32_t x0 = first->x, x1 = first->x + first->width;
    bool touchFirst = false, touchLast = false;
    for (const TouchComponentRef& c : Components()) {
      if (c->id != ID_SLIST) continue;
      // Both tests come before the changes, so a single row can be first and last at once: y 40
      // with height 20 becomes y 30 with height 40.
      const bool inFirst = c->y == firstY, inLast = c->y + c->height == lastBottom;
      if (inFirst) c->y -= 10, c->height += 10;
      if (inLast) c->height += 10;
      if (inFirst || inLast) {
        x0 = std::min(x0, c->x), x1 = std::max(x1, c->x + c->width);
        // A row that is both first and last counts as the first here, so touching it brings up the
        // upper button.
        if (CheckTouch(c->id, c->value)) (inFirst ? touchFirst : touchLast) = true;
      }
    }
    if (bar && bar->option && bar->option->args != nullptr) {
      const int32_t barValue = bar->value;
      // The button appears while the first row is touched and stays while the button itself is, so
      // the finger can slide from the row onto it. Its height is the first row's y after the
      // growth, so it ends where that row begins.
      if (touchFirst || CheckTouch(ID_VSCROLLBTN, barValue)) {
        AddTouchComponent(ID_VSCROLLBTN, x0, 0, x1 - x0, first->y, barValue,
                          TouchOption::Create(bar->option->args.Clone()));
      }
      if (touchLast || CheckTouch(ID_VSCROLLBTN, barValue | 1)) {
        // The 1 in the low half marks the lower button for OnTouchVScrollButton, while the high
        // half still names the bar's touch value. Cloning gives the button its own args array.
        AddTouchComponent(ID_VSCROLLBTN, x0, last->y + last->height, x1 - x0, 240, barValue | 1,
                          TouchOption::Create(bar->option->args.Clone()));
      }
    }
  }
  // All items fit, for example 5 visible of 4, so the bar has nothing to scroll. It moves 20 to
  // the right and the rows widen by the same 20 into its place.
  if (bar && bar->option && bar->option->args != nullptr && bar->option->args.Length() >= 2 &&
      bar->option->args[1] >= bar->option->args[0]) {
    bar->option->flag |= TouchOption::FLAG_MIN_PRIORITY;
    bar->x += 20;
    for (const TouchComponentRef& c : Components()) {
      if (c->id == ID_SLIST) c->width += 20;
    }
  }
  if (marker)
    AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                      TouchOption::Create(TouchOption::FLAG_THROUGH));

  // The marker drawing changes the scale and origin of the shared Graphics, so both are saved here
  // and put back even if drawing throws.
  const float scale = g.GetScale();
  const float ox = g.GetOriginFX(), oy = g.GetOriginFY();
  {
    ScopeExit restore([&] {
      g.Scale(scale);
      g.SetOrigin(ox, oy);
    });
    const float appScale = stage::ui::IApplication::GetScaleRatio(false);
    // The view's location is divided by the scale: x = 30 at 150 per cent gives 20.01 before
    // ScreenInt.
    g.SetOrigin(static_cast<float>(game::ScreenInt(static_cast<float>(GetX()) * 100.0f / appScale + 0.01f)),
                static_cast<float>(game::ScreenInt(static_cast<float>(GetY()) * 100.0f / appScale + 0.01f)));
    // An entry holds x, y, width and height at 1 to 4 and its scale in per cent at 5. The scale is
    // set anew for each one.
    for (const auto& entry : delayPaintBuffer_) {
      g.Scale(static_cast<float>(entry[5]) / 100.0f);
      DrawMarker(g, entry);
    }
    // Emptied after drawing, or the same markers would be drawn again in the next frame.
    delayPaintBuffer_.clear();
    loopFrame_ = game::NextCount(loopFrame_);
  }
  SurfaceBase::EndTouchRegist(g);
}

void GameView::DrawMarker(Graphics& g, const std::array<int32_t, 6>& entry) {
  int32_t x = entry[1], y = entry[2], w = entry[3], h = entry[4];
  int32_t m = 2;
  // Areas of at least 31 both ways get a slower pulse, three counts per step instead of two, and a
  // slightly inset frame.
  if (w >= 31 && h >= 31) {
    m = 3;
    x += 4, y += 3, w -= 8, h -= 6;
  }
  // f runs through 0 to 5 and picks the opacity: count 7 with m = 2 gives step 3, so 160.
  const int32_t f = (markComponentFrame_ / m) % 6;
  static constexpr int32_t ALPHA[6] = {255, 224, 192, 160, 128, 96};
  const int32_t a = ALPHA[f];
  g.SetRenderMode(1, a, 255 - a);
  // The three pieces meet without a gap. For x = 10, w = 40 and grow 0 they span 7 to 12, 12 to 48
  // and 48 to 53, before the offsets of the pictures themselves.
  auto pieces = [&](int32_t grow) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y - grow - 3);
    const float fh = static_cast<float>(h + 2 * grow + 6);
    DrawScaledImage(g, fx - static_cast<float>(grow) - 3, fy, 5, fh, TEX_MARKER_LEFT);
    DrawScaledImage(g, fx + 2 - static_cast<float>(grow), fy, static_cast<float>(w - 4 + 2 * grow), fh,
                    TEX_MARKER_CENTER);
    DrawScaledImage(g, fx + static_cast<float>(w - 2 + grow), fy, 5, fh, TEX_MARKER_RIGHT);
  };
  pieces(0);
  // A second, larger outline spreads outwards with f. At step 0 it would fall exactly on the first
  // one, so it is left out.
  if (f > 0) pieces(f);
  g.SetRenderMode(0, 255, 0);
  // Advances once per entry drawn, so several markers in one frame make the shared pulse run
  // faster.
  markComponentFrame_ = game::NextCount(markComponentFrame_);
}

void GameView::Draw(Graphics& g) {
  g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
  g.Scale(GetScaleRatio());
  const stage::ui::Font saved = g.GetFont();
  // Runs on leaving, also by an exception. The font goes back to the saved one, but the scale
  // becomes 100 and the render rectangle is cleared, whatever they were before.
  ScopeExit restore([&] {
    g.SetFont(saved);
    g.Scale(100);
    g.ClearRenderRect();
  });
  g.SetFont(*font_);
  // The order sets what covers what: forms first, toasts over them, debug overlays on top.
  stage::form::FormManagerBase::GetInstance()->Draw(g);
  game::GameDataServices::Get()->DrawToasts(g);
  DrawDebugOverlays(g);
  // 0 means the counter is not running, so it has to be started elsewhere before it advances here.
  if (notesFrame_ != 0) notesFrame_ = game::NextCount(notesFrame_);
}

void GameView::DrawDebugOverlays(Graphics& g) {
  const auto pad = GamePad::PeekInstance();
  // A missing pad does not stop the overlays; just the touch lines below need one.
  if (ScreenHostServices::Get()->IsFormManagerPaused() || (pad && pad->IsHide())) return;
  if (pad && pad->IsVisibleTouchRange()) {
    const float s = GetScaleRatio() / 100.0f;
    // The touch position is in the view's own units: 100 at a scale of 150 in a view at x = 20 is
    // drawn at 170.
    const float tx = static_cast<float>(lastTouchX) * s + static_cast<float>(GetX());
    const float ty = static_cast<float>(lastTouchY) * s + static_cast<float>(GetY());
    const int32_t red = Graphics::GetColorOfRGB(255, 0, 0);
    g.DrawLine(static_cast<float>(GetX()), ty, static_cast<float>(GetX() + GetWidth()), ty, 1.0f, red);
    g.DrawLine(tx, static_cast<float>(GetY()), tx, static_cast<float>(GetY() + GetHeight()), 1.0f, red);
  }
  if (stage::Config::SHOW_FPS) {
    const String text = String::FromUtf8(std::to_string(stage::form::FormManagerBase::GetInstance()->GetFps()));
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    g.PushRenderMode(1, 128, 128);
    g.FillRect(x, y + 10, static_cast<float>(g.StringWidth(text) + 2), 14, Graphics::BLACK);
    // Popped before the text, so that the half-transparent mode applies to the box alone.
    g.PopRenderMode();
    g.DrawString(text, x + 1, y + 11, 17, Graphics::WHITE);
  }
  auto town = game::TownScreenServices::Get();
  if (stage::Config::DEBUG && town->IsTownForm(ScreenHostServices::Get()->TopForm().get()))
    town->DrawPinchScaleForDebug(g, GetX() + 30, GetY() + 10);
}

}  // namespace ardel::surface
