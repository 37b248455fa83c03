// Press feedback of the surfaces: a button picture that grows, fades and
// drifts for 400 ms after a press. The manager keeps the live effects in
// start order and a pool that only grows, so a press allocates nothing once
// the pool holds as many effects as are ever live at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/form/surface/SurfaceBase.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::surface {

using stage::surface::SurfaceBase;
using stage::surface::TouchComponentRef;

// What a button effect draws: the picture and {draw width, draw height,
// source x, source y, source width, source height}.
struct TouchEffectArg {
  std::shared_ptr<stage::ui::Image> image;
  std::array<float, 6> rect{};
};

class TouchEffect {
 public:
  static constexpr int32_t ID_BUTTON = 0, ID_HUMAN = 2, ID_MAPCHIP = 3;

  void Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponentRef& c) {
    Init(surface, id, x, y, c, nullptr);
  }
  void Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponentRef& c, const TouchEffectArg* arg);
  // Advances by the time since the last advance; true once 400 ms are over.
  bool Frame();
  void Draw(stage::ui::Graphics& g);

  SurfaceBase* surface_ = nullptr;
  float x_ = 0, y_ = 0, vx_ = 0, vy_ = 0, ax_ = 0, ay_ = 0;
  int64_t time_ = 0;
  int64_t key_ = 0;
  int32_t id_ = 0;
  bool hasArg_ = false;
  TouchEffectArg arg_;
  int64_t lastFrameTime_ = 0;
  bool live_ = false;
};

class TouchEffectManager {
 public:
  static TouchEffectManager& GetInstance();

  TouchEffect* AddEffect(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponentRef& c) {
    return AddEffect(surface, id, x, y, c, nullptr);
  }
  TouchEffect* AddEffect(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponentRef& c,
                         const TouchEffectArg* arg);
  void RemoveEffect(int32_t index);
  void RemoveEffect(const TouchEffect* effect);
  void RemoveId(int32_t id);
  void RemoveComponentId(const SurfaceBase* surface, int32_t componentId);
  void RemoveComponentKey(const SurfaceBase* surface, int64_t key);
  void RemoveSurface(const SurfaceBase* surface);
  void Clear();
  void Draw(stage::ui::Graphics& g);
  void Frame();

  const std::vector<TouchEffect*>& Effects() const { return effects_; }
  size_t PoolSize() const { return effectsBuffer_.size(); }

 private:
  template <class Pred>
  void RemoveIf(Pred pred);
  std::vector<TouchEffect*> effects_;
  std::vector<std::unique_ptr<TouchEffect>> effectsBuffer_;
};

}  // namespace ardel::surface
