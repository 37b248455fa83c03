// The rectangle paint tool for measuring screen areas on the desktop: with
// the paint mode on and a Shift key held, a left click grabs the nearest
// corner handle of a rectangle within 6 pixels or starts a new rectangle,
// dragging moves the grabbed corner, and a right click removes the selected
// (else the last) rectangle. Coordinates are the first surface's game pixels.
#include <algorithm>
#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::surface {

namespace {
constexpr int32_t KEYCODE_RSHIFT = 303, KEYCODE_LSHIFT = 304;
constexpr float kGrabDistance2 = 36;
}  // namespace

bool SurfaceManagerBase::ShiftHeld() {
  return ui::KInput::GetKey(KEYCODE_LSHIFT) || ui::KInput::GetKey(KEYCODE_RSHIFT);
}

SurfaceManagerBase::PaintPoint SurfaceManagerBase::MouseInFirstSurface() const {
  const SurfaceBase& s = *surfaceList_.front();
  const ui::HostMouse m = Service<ui::PointerHostServices>::Get()->Mouse();
  const float screenH = static_cast<float>(Service<ui::HostServices>::Get()->ScreenHeight());
  const float k = s.GetScaleRatio();
  return {(m.x - static_cast<float>(s.GetX())) * 100 / k, (screenH - m.y - static_cast<float>(s.GetY())) * 100 / k};
}

std::array<int32_t, 4> SurfaceManagerBase::GetPaintRect(const PaintRect& p) {
  const int32_t x = static_cast<int32_t>(std::min(p[0].x, p[1].x) + 0.1f);
  const int32_t y = static_cast<int32_t>(std::min(p[0].y, p[1].y) + 0.1f);
  const int32_t r = static_cast<int32_t>(std::max(p[0].x, p[1].x) + 0.1f);
  const int32_t b = static_cast<int32_t>(std::max(p[0].y, p[1].y) + 0.1f);
  return {x, y, r - x, b - y};
}

std::array<SurfaceManagerBase::PaintPoint, 4> SurfaceManagerBase::GetPaintHandlePoint(const PaintRect& points) {
  const std::array<int32_t, 4> r = GetPaintRect(points);
  const float x = static_cast<float>(r[0]), y = static_cast<float>(r[1]);
  const float w = static_cast<float>(r[2]), h = static_cast<float>(r[3]);
  return {PaintPoint{x - 1, y - 1}, PaintPoint{x + w, y - 1}, PaintPoint{x + w, y + h}, PaintPoint{x - 1, y + h}};
}

bool SurfaceManagerBase::GetSelectPaintPoint(float x, float y, int32_t& rect, int32_t& handle) const {
  rect = -1, handle = -1;
  float best = kGrabDistance2;
  for (size_t i = 0; i < paintRects_.size(); ++i) {
    const std::array<PaintPoint, 4> points = GetPaintHandlePoint(paintRects_[i]);
    for (int32_t k = 0; k < 4; ++k) {
      const float dx = points[static_cast<size_t>(k)].x - x, dy = points[static_cast<size_t>(k)].y - y;
      const float d = dx * dx + dy * dy;
      if (d <= best) {
        best = d;
        rect = static_cast<int32_t>(i), handle = k;
      }
    }
  }
  return rect >= 0;
}

void SurfaceManagerBase::UpdatePaintTool(const ui::HostMouse& m, bool leftPressed, bool rightPressed) {
  if (Config::JOYSTICK_ENABLE || surfaceList_.empty() || surfaceList_.front()->GetScaleRatio() <= 0 ||
      !ui::IApplication::IsPaintModeEnable() || !ShiftHeld()) {
    currentPaintRect_ = -1;
    return;
  }
  const SurfaceBase& s = *surfaceList_.front();
  const PaintPoint mouse = MouseInFirstSurface();
  const float k = s.GetScaleRatio();
  const PaintPoint c{std::clamp(mouse.x, 0.0f, std::max(0.0f, static_cast<float>(s.GetWidth()) * 100 / k)),
                     std::clamp(mouse.y, 0.0f, std::max(0.0f, static_cast<float>(s.GetHeight()) * 100 / k))};
  if (leftPressed) {
    int32_t rect = -1, handle = -1;
    if (GetSelectPaintPoint(mouse.x, mouse.y, rect, handle)) {
      // The corners are rewritten so that the grabbed one is the moving point.
      const std::array<int32_t, 4> r = GetPaintRect(paintRects_[static_cast<size_t>(rect)]);
      const float x = static_cast<float>(r[0]), y = static_cast<float>(r[1]);
      const float right = x + static_cast<float>(r[2]), bottom = y + static_cast<float>(r[3]);
      const bool falling = handle == 0 || handle == 2;
      paintRects_[static_cast<size_t>(rect)] = falling ? PaintRect{PaintPoint{x, y}, PaintPoint{right, bottom}}
                                                       : PaintRect{PaintPoint{x, bottom}, PaintPoint{right, y}};
      currentPaintRect_ = rect;
      currentPaintPoint_ = handle == 0 || handle == 3 ? 0 : 1;
    } else {
      paintRects_.push_back(PaintRect{c, c});
      currentPaintRect_ = static_cast<int32_t>(paintRects_.size()) - 1;
      currentPaintPoint_ = 1;
    }
    return;
  }
  if (rightPressed) {
    if (!paintRects_.empty()) {
      const size_t at = currentPaintRect_ >= 0 && currentPaintRect_ < static_cast<int32_t>(paintRects_.size())
                            ? static_cast<size_t>(currentPaintRect_)
                            : paintRects_.size() - 1;
      paintRects_.erase(paintRects_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    currentPaintRect_ = -1, currentPaintPoint_ = -1;
    return;
  }
  if (m.left && currentPaintRect_ >= 0 && currentPaintRect_ < static_cast<int32_t>(paintRects_.size())) {
    paintRects_[static_cast<size_t>(currentPaintRect_)][static_cast<size_t>(currentPaintPoint_)] = c;
    return;
  }
  currentPaintRect_ = -1;
}

}  // namespace ardel::stage::surface
