// The blur image effect of an off-screen layer's camera: a cone-tap blur
// (four diagonal taps) run as a post-pass over the rendered texture through a
// second render target of the same size, there and back again per iteration.
// Its shader is looked up by name among the registered shaders; RegistShader
// registers the drawing layer's own. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/Texture.h"

namespace ardel::stage::ui {

class BlurEffect {
 public:
  static constexpr const char16_t* SHADER_NAME = u"Ardel/Offscreen/ConeTapBlur";

  // Registers the cone-tap shader under SHADER_NAME.
  static void RegistShader();
  // An effect over the registered shader; a FileNotFoundException when the
  // shader is not registered.
  static std::unique_ptr<BlurEffect> Create();

  explicit BlurEffect(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  int32_t iterations = 1;
  float blurSpread = 1.0f;
  bool enabled = false;

  // Blurs `target` in place (nothing while disabled or without a back end).
  void Apply(RenderTexture& target);
  // Post-passes drawn so far (two per iteration).
  int32_t PassCount() const { return passes_; }

 private:
  void Pass(backend::IRenderBackend& be, const std::shared_ptr<backend::IRenderTarget>& into,
            const backend::IBackendTexture& from, float offset, const std::array<int32_t, 4>& box);

  std::shared_ptr<Shader> shader_;
  std::shared_ptr<backend::IRenderTarget> pingPong_;
  int32_t passes_ = 0;
};

}  // namespace ardel::stage::ui
