// Immediate-mode drawing over the back end, in the way the drawing layer uses
// it: a projection (usually the pixel matrix: origin bottom-left, y up, one
// unit per pixel of the viewport) and a model matrix stack, a pass bound from
// a material, then Begin / Color / TexCoord / Vertex / End. The vertices are
// collected in a CPU array that is reused from draw to draw and streamed to
// the back end at End; quads become two triangles each (0 1 2, 0 2 3).
//
// Main thread only; one instance serves every immediate draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui::backend {

// What a pass binds for the following draws: as DrawCall, without the matrix.
struct PassBinding {
  std::string label;
  std::shared_ptr<IBackendProgram> program;
  std::shared_ptr<IBackendTexture> texture;
  RenderState state;
  std::vector<Uniform> uniforms;
};

class ImmediateMode {
 public:
  enum class Mode : uint8_t { Triangles, Quads, Lines };

  // The instance drawing through the installed back end.
  static ImmediateMode& Instance();

  void PushMatrix();
  // Restores the model matrix before the last push; nothing when none is saved.
  void PopMatrix();
  void LoadIdentity() { model_ = Matrix4::Identity(); }
  void MultMatrix(const Matrix4& m) { model_ = model_ * m; }
  // The depth range of the pixel matrix: z from 1 (nearest) down to -101
  // (farthest). The screen batch's meshes reach the screen with z from 0
  // down to -99.9 (MeshManager::ImmediateZ) and the clears of depth and
  // stencil are quads at z -100, behind all of them; everything drawn at
  // once lies at z 0.
  static constexpr float PIXEL_NEAR = -1.0f;
  static constexpr float PIXEL_FAR = 101.0f;

  // Projection over the current viewport in pixels: (0, 0) bottom-left.
  void LoadPixelMatrix() { LoadPixelMatrix(0, static_cast<float>(viewport_[2]), 0, static_cast<float>(viewport_[3])); }
  void LoadPixelMatrix(float left, float right, float bottom, float top) {
    projection_ = Matrix4::Ortho(left, right, bottom, top, PIXEL_NEAR, PIXEL_FAR);
  }
  void LoadProjectionMatrix(const Matrix4& m) { projection_ = m; }
  const Matrix4& Projection() const { return projection_; }
  const Matrix4& Model() const { return model_; }

  // The viewport of the current target, in its pixels from the bottom-left.
  void Viewport(int32_t x, int32_t y, int32_t width, int32_t height);

  // The pass that following draws use.
  void SetPass(PassBinding binding) { pass_ = std::move(binding); }
  // The pass in force, for filling in place (its room is kept between passes).
  PassBinding& EditPass() { return pass_; }
  const PassBinding& Pass() const { return pass_; }

  void Begin(Mode mode);
  void Color(float r, float g, float b, float a) { r_ = r, g_ = g, b_ = b, a_ = a; }
  void TexCoord(float u, float v) { u_ = u, v_ = v; }
  // Adds a vertex with the current colour and texture coordinate.
  void Vertex3(float x, float y, float z);
  // Draws what was given since Begin (a trailing incomplete primitive is dropped).
  void End();

  // Forgets matrices, pass and pending vertices (a new back end was installed).
  void Reset();

 private:
  Mode mode_ = Mode::Triangles;
  bool open_ = false;
  Matrix4 projection_;
  Matrix4 model_;
  std::vector<Matrix4> stack_;
  int32_t viewport_[4] = {0, 0, 1, 1};
  PassBinding pass_;
  float r_ = 1, g_ = 1, b_ = 1, a_ = 1, u_ = 0, v_ = 0;
  std::vector<backend::Vertex> given_;
  std::vector<backend::Vertex> triangles_;
};

}  // namespace ardel::stage::ui::backend
