// The orthographic camera of an off-screen layer: it renders nothing of a
// scene by itself; rendering binds its target texture, clears it when asked,
// runs the layer's step after the camera has rendered and then the camera's
// image effect. It looks along +z: smaller z is nearer. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/Matrix4.h"

namespace ardel::stage::ui {

class LayerCamera {
 public:
  // The far plane: beyond every depth a layer's meshes use.
  static constexpr float FAR_PLANE = 1600000.0f;
  static constexpr float NEAR_PLANE = -1.0f;

  // The place in the cameras' render order (lower renders first).
  int32_t depth = 0;
  // Half the height of the view, in target pixels.
  float orthographicSize = 1;
  float x = 0, y = 0, z = 0;
  bool active = true;
  // Clearing at the start of a render: depth and stencil always, and the
  // colour to `clearColor` when `clearOnRender` is set.
  bool clearOnRender = false;
  std::array<float, 4> clearColor{0, 0, 0, 0};

  void SetTarget(std::shared_ptr<RenderTexture> target);
  const std::shared_ptr<RenderTexture>& Target() const { return target_; }
  // The target's size, for the contexts that draw through this camera.
  const Camera& Pixels() const { return pixels_; }

  // World to clip space.
  backend::Matrix4 ViewProjection() const;

  // Runs after the target is bound and cleared; then the image effect (given
  // the target) runs.
  std::function<void()> postRender;
  std::function<void(RenderTexture&)> imageEffect;

  // Binds the target, clears, runs the two steps and goes back to the screen.
  // Without a target or a back end the steps still run (they draw nowhere).
  void Render();

 private:
  std::shared_ptr<RenderTexture> target_;
  Camera pixels_;
};

}  // namespace ardel::stage::ui
