// A surface's place and scale: game size, conversions between screen and
// game pixels, the finger offset, window mode, the bezel-less safe area and
// the mouse in game coordinates.
#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/base/Arith.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/form/surface/SurfaceBase.h"
#include "framework/graphics/Graphics.h"

namespace ardel::stage::surface {

namespace {

// Truncation toward zero; a quotient that is no number gives the smallest int.
int32_t Whole(double v) { return std::isfinite(v) ? ToInt(v) : INT32_MIN; }
int32_t Whole(float v) { return Whole(static_cast<double>(v)); }

// The 0.01 lifts quotients that land a hair under a whole number, which truncation would make one
// too small: 960 screen pixels at ratio 300 give 320.01, so 320.
int32_t GameSize(int32_t screen, float ratio, const ui::Graphics* g) {
  const float q = static_cast<float>(screen) * 100.0f / ratio + 0.01f;
  int32_t size = Whole(q);
  // A graphics running at another scale than the surface, as inside a window, changes how many
  // game pixels fit: at scale 150 under ratio 300, gs is 50 and 320 becomes 640.
  if (g && g->GetScale() != ratio) {
    const float gs = g->GetScale() * 100.0f / ratio;
    // A zero ratio makes gs infinite, and dividing by it would answer a plausible 0; the smallest
    // int marks the size as undefined instead.
    if (!std::isfinite(gs)) return INT32_MIN;
    size = Whole(static_cast<float>(size) * 100.0f / gs);
  }
  return size;
}

}  // namespace

int32_t SurfaceBase::GetGameWidth() { return GameSize(width_, scaleRatio_, graphics_); }
int32_t SurfaceBase::GetGameHeight() { return GameSize(height_, scaleRatio_, graphics_); }

// Subtracts the surface's origin before dividing by the scale: with x_ 100 and ratio 200, screen x
// 301 gives 100.5, so 100. The finger offset is left out here; ScreenTouchToLocal adds it.
std::array<int32_t, 2> SurfaceBase::ToLocal(float px, float py) const {
  const float s = scaleRatio_ / 100.0f;
  return {Whole((static_cast<double>(px) - x_) / static_cast<double>(s)),
          Whole((static_cast<double>(py) - y_) / static_cast<double>(s))};
}

bool SurfaceBase::CheckTouchComponent(const TouchComponent& rectangle, float x, float y) const {
  const std::array<int32_t, 2> at = ToLocal(x, y);
  return rectangle.Contains(at[0], at[1]);
}

std::array<int32_t, 2> SurfaceBase::ScreenTouchToLocal(int32_t x, int32_t y) {
  const float s = scaleRatio_ / 100.0f;
  const int32_t offset = GetTouchOffset();
  return {Whole((static_cast<double>(x) - x_) / static_cast<double>(s)),
          Whole((static_cast<double>(y) + offset - y_) / static_cast<double>(s))};
}

// Inverse of ScreenTouchToLocal, so the offset is taken off last. With y_ 0, ratio 200 and offset
// 40, screen y 200 becomes 120 and comes back as 200. Fractions cut on the way in are lost: 301
// returns as 300.
std::array<int32_t, 2> SurfaceBase::LocalTouchToScreen(int32_t x, int32_t y) {
  const float s = scaleRatio_ / 100.0f;
  const int32_t offset = GetTouchOffset();
  return {Whole(static_cast<double>(x) * s + x_), Whole(static_cast<double>(y) * s + y_ - offset)};
}

int32_t SurfaceBase::GetTouchOffset() const {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  int32_t offset = 0;
  if (app && app->TouchOffset()) {
    const float dpi = Service<ui::HostServices>::Get()->Dpi();
    // touchOffset_ counts pixels at 320 dpi and full resolution: a value of 40 gives 20 at 160 dpi
    // and ratio 100.
    offset = Whole(dpi * static_cast<float>(touchOffset_) / 320.0f * app->GetResolutionScaleRatio() / 100.0f);
  }
  // A status bar over the top of a windowed screen moves the fingers up by its height.
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  // Applies even when the application has the finger offset switched off, so the result can be
  // negative.
  if (!canvas->IsFullscreen() && canvas->GetStatusBarPosition() == 0) offset -= canvas->GetStatusBarHeight();
  return offset;
}

void SurfaceBase::BeginWindow(Graphics& g) {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  if (!app) return;
  const Array<int32_t> view = app->GetViewport();
  if (view == nullptr || view.Length() < 2) return;
  BeginWindow(g, view[0], view[1]);
}

// Shrinks the drawing until the whole game size fits the view. A 320x480 game in a 400x600 view
// gives 80 percent both ways, so ratio 300 becomes scale 240. The cap of 100 on the width means a
// window never enlarges.
void SurfaceBase::BeginWindow(Graphics& g, int32_t viewWidth, int32_t viewHeight) {
  if (viewWidth <= 0 || viewHeight <= 0) return;
  const int32_t rw = std::min(100, Div(GetGameWidth() * 100, viewWidth));
  const int32_t rh = Div(GetGameHeight() * 100, viewHeight);
  const int32_t r = std::min(rw, rh);
  if (r == 100) return;
  // The two vectors form one stack and must grow and shrink together. The graphics is kept as a
  // bare pointer, so it has to outlive the matching EndWindow.
  windowsScaleGraphics_.push_back(&g);
  windowsScaleBackup_.push_back(g.GetScale());
  g.Scale(scaleRatio_ * static_cast<float>(r) / 100.0f);
}

void SurfaceBase::EndWindow() {
  if (windowsScaleBackup_.empty() || windowsScaleGraphics_.empty()) return;
  windowsScaleGraphics_.back()->Scale(windowsScaleBackup_.back());
  windowsScaleGraphics_.pop_back();
  windowsScaleBackup_.pop_back();
}

// In landscape, or on a square screen, the position does not matter. In portrait the surface must
// reach the bottom edge: on a screen 2000 high, y_ 100 with height_ 1800 answers false, with 1900
// true.
bool SurfaceBase::IsBezelless() const {
  if (!Service<native::DisplayCutoutServices>::Get()->IsBezelless()) return false;
  auto host = Service<ui::HostServices>::Get();
  const int32_t w = host->ScreenWidth(), h = host->ScreenHeight();
  return w >= h || y_ + height_ >= h;
}

int32_t SurfaceBase::GetSensorHousing() const {
  return IsBezelless() ? Service<native::DisplayCutoutServices>::Get()->GetSensorHousing() : 0;
}

type::Padding SurfaceBase::GetBezellessSafeArea() const {
  type::Padding p(0, 0, 0, 0);
  if (!IsBezelless()) return p;
  auto cutout = Service<native::DisplayCutoutServices>::Get();
  const std::array<int32_t, 4> inset = cutout->GetSafeArea(0);
  const int32_t housing = cutout->GetSensorHousing();
  // Turns an inset into three screen pixels per unit and then into game pixels: 30 stays 30 at
  // ratio 300 and becomes 60 at ratio 150.
  auto scaled = [this](int32_t v) { return Whole(static_cast<float>(v) * 300.0f / scaleRatio_); };
  if (housing == 3) p.Right = scaled(std::max(inset[2] - 14, 0));
  if (housing == 1) p.Left = scaled(std::max(inset[0] - 14, 0));
  auto host = Service<ui::HostServices>::Get();
  // The bottom inset counts in landscape only; in portrait the bottom padding stays 0.
  p.Bottom = host->ScreenHeight() < host->ScreenWidth() ? scaled(inset[3]) : 0;
  p.Top = 0;
  return p;
}

type::Point SurfaceBase::GetMouseCursor() const {
  // The application's cursor (the desktop store build's mouse, else none).
  const type::Point p = ui::IApplication::GetMouseCursor();
  // An empty cursor goes back unconverted, so callers can still test it with IsEmpty.
  if (p.IsEmpty()) return p;
  return type::Point(Whole((static_cast<float>(p.X) - static_cast<float>(x_)) * 100.0f / scaleRatio_),
                     Whole((static_cast<float>(p.Y) - static_cast<float>(y_)) * 100.0f / scaleRatio_), p.H);
}

type::Point SurfaceBase::GetMouseCursor(int32_t viewX, int32_t viewY, int32_t cursorX, int32_t cursorY, int32_t camX,
                                        int32_t camY, int32_t zoom) const {
  if (Service<ui::PointerHostServices>::Get()->Mouse().left) return type::Point::Null;
  const type::Point p = GetMouseCursor();
  // Without a mouse the caller's own cursor comes back unchanged. With one, the distance from the
  // view's corner is divided by the zoom percentage: p.X 150, viewX 50, zoom 200 and camX 10 give
  // 60.
  if (!p.IsEmpty()) {
    cursorX = camX + Div((p.X - viewX) * 100, zoom);
    cursorY = camY + Div((p.Y - viewY) * 100, zoom);
  }
  return type::Point(cursorX, cursorY, 0);
}

}  // namespace ardel::stage::surface
