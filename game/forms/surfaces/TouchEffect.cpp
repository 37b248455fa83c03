/*
 * Runs the press effects from start to expiry. AddEffect takes a free object from the pool or
 * grows it, Frame ages and moves the live ones and drops those that are over, and Draw paints the
 * button kind on its surface. The list effects_ points into the pool effectsBuffer_, and an
 * object's live_ flag must agree with its place in that list, so removal always ends in
 * RemoveEffect by index.
 */
#include "game/forms/surfaces/TouchEffect.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"

namespace ardel::surface {

namespace {
int64_t Now() { return ScreenHostServices::Get()->NowMillis(); }
}  // namespace

void TouchEffect::Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponentRef& c,
                       const TouchEffectArg* arg) {
  surface_ = surface, id_ = id, x_ = x, y_ = y;
  hasArg_ = arg != nullptr;
  arg_ = arg ? *arg : TouchEffectArg{};
  time_ = lastFrameTime_ = Now();
  key_ = c ? c->GetKey() : 0;
  // Cleared because pooled objects are reused; a caller that wants drift sets these on the pointer
  // AddEffect returns.
  vx_ = vy_ = ax_ = ay_ = 0;
}

bool TouchEffect::Frame() {
  const int64_t now = Now();
  // The elapsed time is taken on the low 32 bits of the clock as an
  // unsigned difference, so it stays right across a wrap of those bits.
  const uint32_t elapsed = static_cast<uint32_t>(now) - static_cast<uint32_t>(time_);
  if (elapsed > 399) return true;
  const float dt = static_cast<float>(now - lastFrameTime_) / 1000.0f;
  // The old velocity moves the position and then serves for the sign test. With vx_ 10, ax_ -100
  // and 0.2 s, x_ gains 2 and vx_ would become -10, so it is set to 0.
  const float vx = vx_, vy = vy_;
  x_ += vx * dt, y_ += vy * dt;
  vx_ += ax_ * dt, vy_ += ay_ * dt;
  // An acceleration that turns a velocity round stops it instead.
  if ((vx >= 0) != (vx_ >= 0)) vx_ = 0;
  if ((vy >= 0) != (vy_ >= 0)) vy_ = 0;
  lastFrameTime_ = now;
  return false;
}

void TouchEffect::Draw(stage::ui::Graphics& g) {
  if (id_ != ID_BUTTON || !hasArg_ || !surface_) return;
  // Growth and fade go in 50 ms steps. At 120 ms k is 2 and c is -36, so the render mode gets 124
  // and 131, and at scale 100 the picture is 5 pixels larger each way and shifted back 2.5 to grow
  // around its centre.
  const int64_t k = (Now() - time_) / 50;
  const int64_t c = -18 * k;
  // At k = 9 the first render value would be -2, so drawing stops before it turns negative.
  if (c < -159) return;
  const float s = surface_->GetScaleRatio() / 100.0f;
  const float l = s * 2.5f * static_cast<float>(k);
  const auto& r = arg_.rect;
  g.SetRenderMode(1, static_cast<int32_t>(160 + c), static_cast<int32_t>(95 - c));
  g.DrawScaledImage(arg_.image, s * x_ + static_cast<float>(surface_->GetX()) - l / 2,
                    s * y_ + static_cast<float>(surface_->GetY()) - l / 2, l + s * r[0], l + s * r[1],
                    static_cast<float>(game::ScreenInt(r[2] + 0.5f)), static_cast<float>(game::ScreenInt(r[3] + 0.5f)),
                    static_cast<float>(game::ScreenInt(r[4] + 0.5f)), static_cast<float>(game::ScreenInt(r[5] + 0.5f)));
  g.SetRenderMode(0, 255, 0);
}

TouchEffectManager& TouchEffectManager::GetInstance() {
  static TouchEffectManager instance;
  return instance;
}

TouchEffect* TouchEffectManager::AddEffect(SurfaceBase* surface, int32_t id, float x, float y,
                                           const TouchComponentRef& c, const TouchEffectArg* arg) {
  TouchEffect* e = nullptr;
  for (auto& pooled : effectsBuffer_) {
    if (!pooled->live_) {
      e = pooled.get();
      break;
    }
  }
  if (!e) {
    // Each object is allocated on its own, so pointers in effects_ stay valid when this vector
    // grows.
    effectsBuffer_.push_back(std::make_unique<TouchEffect>());
    e = effectsBuffer_.back().get();
  }
  e->Init(surface, id, x, y, c, arg);
  e->live_ = true;
  effects_.push_back(e);
  return e;
}

template <class Pred>
void TouchEffectManager::RemoveIf(Pred pred) {
  // Walks backwards because RemoveEffect erases; the indices still to be visited do not shift.
  for (size_t i = effects_.size(); i-- > 0;) {
    if (pred(*effects_[i])) RemoveEffect(static_cast<int32_t>(i));
  }
}

void TouchEffectManager::RemoveEffect(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= effects_.size()) throw IndexOutOfRangeException();
  effects_[static_cast<size_t>(index)]->live_ = false;
  effects_.erase(effects_.begin() + index);
}

void TouchEffectManager::RemoveEffect(const TouchEffect* effect) {
  RemoveIf([effect](const TouchEffect& e) { return &e == effect; });
}
void TouchEffectManager::RemoveId(int32_t id) {
  RemoveIf([id](const TouchEffect& e) { return e.id_ == id; });
}
void TouchEffectManager::RemoveComponentId(const SurfaceBase* surface, int32_t componentId) {
  RemoveIf([&](const TouchEffect& e) {
    return e.surface_ == surface && stage::surface::TouchComponent::GetId(e.key_) == componentId;
  });
}
void TouchEffectManager::RemoveComponentKey(const SurfaceBase* surface, int64_t key) {
  RemoveIf([&](const TouchEffect& e) { return e.surface_ == surface && e.key_ == key; });
}
// Effects hold a bare surface pointer that Draw dereferences, so call this before a surface is
// destroyed.
void TouchEffectManager::RemoveSurface(const SurfaceBase* surface) {
  RemoveIf([&](const TouchEffect& e) { return e.surface_ == surface; });
}
void TouchEffectManager::Clear() {
  RemoveIf([](const TouchEffect&) { return true; });
}

void TouchEffectManager::Draw(stage::ui::Graphics& g) {
  for (TouchEffect* e : effects_) {
    // Caught per effect, so one that fails does not keep the later ones from being drawn.
    try {
      e->Draw(g);
    } catch (const Exception& ex) {
      if (stage::Config::PRINT) stage::util::Log::Info(&ex);
    }
  }
}

void TouchEffectManager::Frame() {
  for (size_t i = effects_.size(); i-- > 0;) {
    if (effects_[i]->Frame()) RemoveEffect(static_cast<int32_t>(i));
  }
}

}  // namespace ardel::surface
