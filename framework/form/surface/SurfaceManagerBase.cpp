// The surface manager: layout, registration window, the touch pass over all
// surfaces, key forwarding and the safe area.
#include "framework/form/surface/SurfaceManagerBase.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StableSort.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::surface {

namespace {
// Sides of the sensor housing.
constexpr int32_t kAlignLeft = 1, kAlignRight = 3;
}  // namespace

// The shift is added to whatever position the hook leaves, so AdjustSurfaceLayout has to set
// absolute positions on every call, or repeated calls would push the surfaces further each time. A
// 1920 wide screen with a 960 wide application moves them by 480.
void SurfaceManagerBase::DoAdjustSurfaceLayout() {
  AdjustSurfaceLayout();
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  if (!app) return;
  auto host = Service<ui::HostServices>::Get();
  const int32_t dx = host->ScreenWidth() / 2 - app->GetWidth() / 2;
  const int32_t dy = host->ScreenHeight() / 2 - app->GetHeight() / 2;
  for (const SurfaceRef& s : surfaceList_) s->SetLocation(s->GetX() + dx, s->GetY() + dy);
}

void SurfaceManagerBase::ClearTouchComponent() {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->ClearTouchComponent();
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  TouchOption::ReleasePool();
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->BeginTouchRegist(g);
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->EndTouchRegist(g);
}

// components_ only grows, so entries past the returned count do not belong to this pass. Callers
// must stop at that count and null the entries when done, or the manager would go on holding the
// rectangles.
size_t SurfaceManagerBase::GatherComponents(bool pressProgrammatic) {
  size_t n = 0;
  for (const SurfaceRef& s : surfaceList_) n += s->Components().size();
  if (components_.size() < n) components_.resize(n);
  size_t at = 0;
  for (const SurfaceRef& s : surfaceList_) {
    for (const TouchComponentRef& c : s->Components()) components_[at++] = c;
    // Dispatch asks for this press step; CheckTouchRightComponent does not, since a mere query
    // must not trigger presses. The surface's rectangles are copied before its own step runs.
    if (pressProgrammatic) s->ProcessTouchDown();
  }
  // Ascending priority, equal ones in registration order.
  util::detail::StableMergeSort(
      components_.data(), n, sortScratch_,
      [](const TouchComponentRef& a, const TouchComponentRef& b) { return a->GetPriority() > b->GetPriority(); });
  return n;
}

void SurfaceManagerBase::DoEvents() {
  // The pass walks a copy of the list (handlers may change it); the copy's
  // room is kept from pass to pass, so an idle pass allocates nothing.
  std::vector<SurfaceRef> surfaces = std::move(passSurfaces_);
  surfaces.assign(surfaceList_.begin(), surfaceList_.end());
  ScopeExit keep{[this, &surfaces] {
    surfaces.clear();
    passSurfaces_ = std::move(surfaces);
  }};
  // Every surface begins before any rectangle is dispatched, because one priority order runs
  // across all of them. They end in the reverse order.
  for (const SurfaceRef& s : surfaces) s->DoBegin();
  std::exception_ptr failure;
  try {
    Dispatch();
  } catch (const Exception&) {
    failure = std::current_exception();
  }
  // Every surface's pass ends (its lock released), also after a failure.
  for (size_t i = surfaces.size(); i-- > 0;) {
    try {
      surfaces[i]->DoEnd();
    } catch (const Exception&) {
      // Only the first failure is kept; one from a later DoEnd must not hide the cause thrown by
      // Dispatch.
      if (!failure) failure = std::current_exception();
    }
  }
  // Leaving here skips the mouse steps below, so the held flags keep the values of the previous
  // pass.
  if (failure) std::rethrow_exception(failure);
  const ui::HostMouse m = Service<ui::PointerHostServices>::Get()->Mouse();
  // A press is the change from up to down: a button that is up, down, down over three passes
  // counts in the second only. The flags must be updated after this comparison, or no press would
  // ever be seen.
  const bool leftPressed = m.left && !mouseLeftHeld_, rightPressed = m.right && !mouseRightHeld_;
  mouseLeftHeld_ = m.left, mouseRightHeld_ = m.right;
  ToggleSensorHousing(m, leftPressed);
  UpdatePaintTool(m, leftPressed, rightPressed);
}

void SurfaceManagerBase::ToggleSensorHousing(const ui::HostMouse& m, bool leftPressed) {
  if (!Config::STAGE_EDITOR || !leftPressed) return;
  auto cutout = Service<native::DisplayCutoutServices>::Get();
  if (!cutout->IsBezelless()) return;
  auto host = Service<ui::HostServices>::Get();
  const float w = static_cast<float>(host->ScreenWidth()), h = static_cast<float>(host->ScreenHeight());
  // The host's mouse y counts from the bottom; the housing is grabbed near the middle.
  if (std::fabs(h - m.y - h / 2) > 310) return;
  const int32_t housing = cutout->GetSensorHousing();
  // The click must fall on the side where the housing is now: on a screen 2000 wide, x below 70
  // for left and from 1930 for right. The else keeps one click from moving it there and back.
  if (housing == kAlignLeft && m.x < 70) {
    cutout->SetSensorHousing(kAlignRight);
  } else if (housing == kAlignRight && m.x >= w - 70) {
    cutout->SetSensorHousing(kAlignLeft);
  }
}

bool SurfaceManagerBase::CheckInGameView(int32_t x, int32_t y) {
  if (surfaceList_.empty()) return false;
  const SurfaceBase& s = *surfaceList_.front();
  return SurfaceBase::CheckHitPointRect(x, y, s.GetX(), s.GetY(), s.GetWidth(), s.GetHeight());
}

// Leaves out untouched when there is no surface, so callers must check the answer before reading
// it.
bool SurfaceManagerBase::FirstSurfaceGeometry(ui::SurfaceGeometry& out) {
  if (surfaceList_.empty()) return false;
  SurfaceBase& s = *surfaceList_.front();
  out = ui::SurfaceGeometry{s.GetX(),          s.GetY(),         s.GetWidth(),     s.GetHeight(),
                            s.GetScaleRatio(), s.GetGameWidth(), s.GetGameHeight()};
  return true;
}

bool SurfaceManagerBase::CheckPadButtonPulse(int32_t button) {
  return ui::Joystick::CheckKeyPulse(static_cast<ui::Joystick::Buttons>(button));
}

void SurfaceManagerBase::Dispatch() {
  const size_t n = GatherComponents(true);
  // Runs on every way out, including the early returns and a throwing handler. Only the references
  // are dropped; the vector keeps its room for the next pass.
  ScopeExit release{
      [this, n] { std::fill(components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(n), nullptr); }};
  // Walks the ascending order from its end. Priorities 5, 1, 5 in registration order are visited
  // as third, first, second.
  for (size_t i = n; i-- > 0;) {
    // A copy of the reference, so the rectangle outlives a handler that clears its surface's
    // components.
    const TouchComponentRef c = components_[i];
    if (c->surface_ && c->surface_->DoEvent(c)) return;
    const TouchOption::Ref& o = c->option;
    // The pad is asked only after DoEvent declined the touch for this same rectangle. A first
    // button of -1 means none is bound.
    if (o && o->button != nullptr && o->onTouchEvent && o->button[0] != -1 && CheckPadButtonPulse(o->button[0])) {
      // The handler is taken out and cleared before it runs, so this registration clicks once at
      // most and the handler may set a new one on the option without destroying itself while
      // running.
      TouchOption::OnTouchEventDelegate handler = std::move(o->onTouchEvent);
      o->onTouchEvent = nullptr;
      TouchEvent click(TouchEvent::TYPE_CLICK, c);
      handler(click);
      return;
    }
  }
}

// The walk starts at the end of the list, so the surface drawn last gets the key first. Nothing
// stops the walk: all the others get it too.
void SurfaceManagerBase::OnKeyDown(int32_t key) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyDown(key);
}
void SurfaceManagerBase::OnKeyDown(int32_t keyCode, const void* e) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyDown(keyCode, e);
}
void SurfaceManagerBase::OnKeyUp(int32_t keyCode, const void* e) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyUp(keyCode, e);
}
void SurfaceManagerBase::OnKeyUp(int32_t key) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyUp(key);
}

bool SurfaceManagerBase::CheckTouchRightComponent(int32_t x, int32_t y) {
  const size_t n = GatherComponents(false);
  bool hit = false;
  // The loop goes on after a hit because it also has to null the gathered entries. The answer is a
  // plain yes or no, so the priority order plays no part.
  for (size_t i = 0; i < n; ++i) {
    const TouchComponent& c = *components_[i];
    if (!hit && c.option && (c.option->flag & TouchOption::FLAG_RIGHT_CLICK) != 0 && c.surface_ &&
        c.surface_->CheckTouchComponent(c, static_cast<float>(x), static_cast<float>(y))) {
      hit = true;
    }
    components_[i] = nullptr;
  }
  return hit;
}

const std::array<int32_t, 4>& SurfaceManagerBase::GetBoundingRect() {
  // Handled apart because the starting extremes below would overflow when subtracted. Otherwise
  // surfaces at y 0 with height 100 and at y 100 with height 400, both at x 0 and 320 wide, give
  // 0, 0, 320, 500.
  if (surfaceList_.empty()) {
    boundingRect_ = {0, 0, 0, 0};
    return boundingRect_;
  }
  int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (const SurfaceRef& s : surfaceList_) {
    l = std::min(l, s->GetX()), t = std::min(t, s->GetY());
    r = std::max(r, s->GetX() + s->GetWidth()), b = std::max(b, s->GetY() + s->GetHeight());
  }
  boundingRect_ = {l, t, r - l, b - t};
  return boundingRect_;
}

void SurfaceManagerBase::DeliverTouchEvent(const MotionEvent& evt) {
  // The copy lets a surface change the list while handling the event, and keeps each surface alive
  // until the loop ends.
  const std::vector<SurfaceRef> surfaces = surfaceList_;
  for (size_t i = surfaces.size(); i-- > 0;) surfaces[i]->OnReceiveTouchEvent(evt);
}

void SurfaceManagerBase::DeliverTrackballEvent(const MotionEvent& evt) {
  const std::vector<SurfaceRef> surfaces = surfaceList_;
  for (size_t i = surfaces.size(); i-- > 0;) surfaces[i]->OnReceiveTrackballEvent(evt);
}

void SurfaceManagerBase::ClearTouchEvents() {
  for (const SurfaceRef& s : surfaceList_) s->ClearTouchEvent();
}

bool SurfaceManagerBase::IsDrawAutoSafeArea() {
  auto host = Service<ui::HostServices>::Get();
  const int32_t w = host->ScreenWidth(), h = host->ScreenHeight();
  switch (Config::SAFEAREA_TYPE_BOTTOM) {
    case Config::SAFEAREA_B_NONE:
      return false;
    case Config::SAFEAREA_B_PORTRAIT:
      // A square screen counts as portrait.
      return h >= w;
    case Config::SAFEAREA_B_LANDSCAPE:
      return h < w;
    default:
      return true;
  }
}

// Stores the insets for GetAutoSafeArea, which reads only this copy. It has to run again after the
// screen's shape or the insets change; a null array stands for no safe area.
void SurfaceManagerBase::UpdateAutoSafeArea() {
  if (!IsDrawAutoSafeArea()) {
    safeArea_ = Array<int32_t>();
    return;
  }
  const std::array<int32_t, 4> a = Service<native::DisplayCutoutServices>::Get()->GetSafeArea(0);
  safeArea_ = Array<int32_t>{a[0], a[1], a[2], a[3]};
}

int32_t SurfaceManagerBase::GetAutoSafeArea(int32_t index) {
  if (safeArea_ == nullptr) return 0;
  // The index wraps around the four sides, so 7 reads the same entry as 3. The stored inset is
  // tripled to screen pixels: 34 gives 102.
  return safeArea_[Mod(index, 4)] * 3;
}

}  // namespace ardel::stage::surface
