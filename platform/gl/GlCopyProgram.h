// Draws a whole texture over the whole viewport of the bound framebuffer,
// sampling it bilinearly with clamped edges: the GPU path of texture resizing.
// Made and destroyed while its context is current.
#pragma once

#include <cstdint>

namespace ardel::platform {

class GlCopyProgram {
 public:
  // Fails with GraphicsDeviceException when the shaders do not build.
  GlCopyProgram();
  ~GlCopyProgram();
  GlCopyProgram(const GlCopyProgram&) = delete;
  GlCopyProgram& operator=(const GlCopyProgram&) = delete;

  // Row 0 of the texture lands on row 0 of the framebuffer.
  void Draw(uint32_t texture);

 private:
  uint32_t program_ = 0;
  uint32_t vertexArray_ = 0;
  uint32_t sampler_ = 0;
};

}  // namespace ardel::platform
