/*
 * Keeps the list of live ripples and draws each as a scaled, fading picture centred on its touch
 * point. Update and Draw work as a pair through isDrawed_: Draw raises the flag, and the next
 * Update consumes it, ages the ripples, drops the finished ones and then looks for a new touch.
 * Ripples are stored in game-view units, so the pointer position is converted once, when the
 * ripple is added.
 */
#include "game/forms/widgets/TouchEffectControler.h"

#include <algorithm>

#include "framework/app/services/PointerHostServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

namespace {
// The first touch that began in this frame, if any (y counts from the bottom).
bool PointerWentDown(float& x, float& y) {
  for (const auto& t : Service<stage::ui::PointerHostServices>::Get()->Touches()) {
    if (t.phase == stage::ui::HostTouch::Began) {
      x = t.x, y = t.y;
      return true;
    }
  }
  return false;
}
}  // namespace

// Runs from 255 at frame 0 toward 0 at MAX_FRAME; a ripple is erased on reaching frame 15, so the
// last one drawn is frame 14.
int32_t TouchEffect::Alpha() const { return MyMath::GetPosByCos(MAX_FRAME, frame_, 255, 0); }
float TouchEffect::Scale() const { return MyMath::GetPosByCos(MAX_FRAME, frame_, 1.0f, 1.5f); }

void TouchEffect::Draw(stage::ui::Graphics& g, const std::shared_ptr<stage::ui::Image>& image) const {
  const int32_t a = Alpha();
  const float p = Scale();
  g.SetRenderMode(1, a, 255 - a);
  const int32_t w = game::ScreenInt(p * static_cast<float>(image->GetWidth()));
  const int32_t h = game::ScreenInt(p * static_cast<float>(image->GetHeight()));
  // Half the scaled size is taken off to keep the centre still: a picture 64 wide at scale 1.5 is
  // 96 wide and starts 48 left of the touch.
  g.DrawScaledImage(image, static_cast<float>(touchX_ - w / 2), static_cast<float>(touchY_ - h / 2),
                    static_cast<float>(w), static_cast<float>(h), 0, 0, static_cast<float>(image->GetWidth()),
                    static_cast<float>(image->GetHeight()));
  g.SetRenderMode(0, 255, 0);
}

void TouchEffectControler::Update() {
  // Touches that begin while the owner is not drawn are skipped too; the flag starts true, so the
  // first update runs.
  if (!isDrawed_) return;
  listTouchEffects_.erase(
      std::remove_if(listTouchEffects_.begin(), listTouchEffects_.end(), [](TouchEffect& e) { return e.Update(); }),
      listTouchEffects_.end());
  isDrawed_ = false;
  float x = 0, y = 0;
  // Added after the ageing step, so a new ripple is first drawn at frame 0.
  if (PointerWentDown(x, y)) AddTouchEffect();
}

void TouchEffectControler::AddTouchEffect() {
  float px = 0, py = 0;
  if (!PointerWentDown(px, py)) return;
  auto view = surface::GameView::GetInstance();
  const float s = view->GetScaleRatio();
  const float screenH = static_cast<float>(surface::ScreenHostServices::Get()->ScreenHeight());
  // The scale ratio is a percentage and the pointer's y is flipped: with height 800, y 300, view
  // top 100 and ratio 200, the result is (800 - 300 - 100) * 100 / 200 = 200.
  listTouchEffects_.emplace_back(game::ScreenInt((px - static_cast<float>(view->GetX())) * 100.0f / s),
                                 game::ScreenInt((screenH - py - static_cast<float>(view->GetY())) * 100.0f / s));
}

void TouchEffectControler::Draw(stage::ui::Graphics& g) {
  // Raised before the picture is looked up, so ripples still age and expire when there is none.
  isDrawed_ = true;
  // The tap is only logged where it hits a 3D collider; this build has no 3D
  // scene, so nothing is ever hit and no line is written.
  g.PushOrigin(0, 0, false);
  ScopeExit pop([&] { g.PopOrigin(); });
  const auto image = game::GameDataServices::Get()->GetFormEditorImage(game::Res::RESFORMEDITOR_IMG::TOUCH_EFFECT);
  if (!image) return;
  for (const TouchEffect& e : listTouchEffects_) e.Draw(g, image);
}

}  // namespace ardel::RuDoviRediro
