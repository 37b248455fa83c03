// The loading overlay drawn while a background form change runs (and for a
// form's own use): the game area filled, a sprite turning by 30 degrees every
// 100 ms at the bottom right, and the text beside it, over the game area of
// the surface shown.
#include <array>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/surface/SurfaceBase.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"

namespace ardel::stage::form {

namespace {

constexpr float kSpriteScale = 0.13f;
constexpr int32_t kLoadingSprite = 2;

// The game area of the surface shown now (the canvas's size without one).
std::array<float, 2> GameArea() {
  if (std::shared_ptr<surface::SurfaceBase> s = surface::SurfaceManagerBase::CurrentSurface()) {
    return {static_cast<float>(s->GetGameWidth()), static_cast<float>(s->GetGameHeight())};
  }
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  return {static_cast<float>(canvas->GetWidth()), static_cast<float>(canvas->GetHeight())};
}

// The sprite and the text; the caller has filled the area.
void SpriteAndText(FormManagerBase& m, ui::Graphics& g, float w, float h, int64_t elapsed, const String& text,
                   void (FormManagerBase::*sprite)(ui::Graphics&, float, float, float, float)) {
  g.PushFont(8);
  ScopeExit pop{[&g] { g.PopFont(); }};
  const float tw = static_cast<float>(g.StringWidth(text));
  const float degrees = static_cast<float>((elapsed / 100) * 30);
  (m.*sprite)(g, w - tw / 2 - 4, h - 20, kSpriteScale, degrees);
  g.SetColor(ui::Graphics::WHITE);
  g.DrawString(text, w - tw - 4, h - 4, ui::GraphicsServices::ANCHOR_BOTTOM);
}

}  // namespace

// Sprite animation 2 of the application's resources (the framework's pack),
// its current frame around its pivot, scaled and turned about (x, y).
void FormManagerBase::DrawLoadingSprite(ui::Graphics& g, float x, float y, float scale, float degrees) {
  const std::shared_ptr<ui::ResourcePack>& pack = R::Library::Ardellib::resource();
  if (!pack) return;
  const ui::Matrix size = ui::Matrix::Scale(scale, scale);
  const ui::Matrix turn = ui::Matrix::Rotate(degrees);
  g.PushMatrix(&size);
  g.PushMatrix(&turn);
  ScopeExit pop{[&g] {
    g.PopMatrix();
    g.PopMatrix();
  }};
  pack->DrawSeb(g, x, y, kLoadingSprite);
}

void FormManagerBase::DrawLoading(ui::Graphics& g, int32_t screenAlpha, int32_t screenColor, const String& text) {
  const int64_t elapsed = ui::ShellClock::Now() - asyncBeginTime_;
  if (asyncMethod_) {
    asyncMethod_(g, elapsed);
    return;
  }
  const auto [w, h] = GameArea();
  g.PushOrigin(0, 0, false);
  ScopeExit pop{[&g] { g.PopOrigin(); }};
  g.SetColor(screenColor);
  if (screenAlpha >= 255) {
    g.FillRect(0, 0, w, h);
  } else if (screenAlpha > 0) {
    g.PushRenderMode(ui::Graphics::OP_ADD, screenAlpha, 255 - screenAlpha);
    g.FillRect(0, 0, w, h);
    g.PopRenderMode();
  }
  SpriteAndText(*this, g, w, h, elapsed, text, &FormManagerBase::DrawLoadingSprite);
}

void FormManagerBase::DrawChangeOverlay(ui::Graphics& g) {
  const int64_t now = ui::ShellClock::Now();
  int64_t elapsed = 0;
  if (asyncBeginTime_ == 0) {
    asyncBeginTime_ = now;
  } else {
    elapsed = now - asyncBeginTime_;
  }
  if (asyncMethod_) {
    asyncMethod_(g, elapsed);
    return;
  }
  const auto [w, h] = GameArea();
  g.SetColor(ui::Graphics::BLACK);
  g.FillRect(0, 0, w, h);
  SpriteAndText(*this, g, w, h, elapsed, u"Loading", &FormManagerBase::DrawLoadingSprite);
}

}  // namespace ardel::stage::form
