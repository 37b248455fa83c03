// Immediate-mode drawing: vertex collection and the quad split.
#include "framework/graphics/backend/ImmediateMode.h"

namespace ardel::stage::ui::backend {

ImmediateMode& ImmediateMode::Instance() {
  static ImmediateMode instance;
  return instance;
}

void ImmediateMode::PushMatrix() { stack_.push_back(model_); }

// A pop without a matching push leaves the model matrix as it is.
void ImmediateMode::PopMatrix() {
  if (stack_.empty()) return;
  model_ = stack_.back();
  stack_.pop_back();
}

void ImmediateMode::Viewport(int32_t x, int32_t y, int32_t width, int32_t height) {
  viewport_[0] = x, viewport_[1] = y, viewport_[2] = width, viewport_[3] = height;
  if (IRenderBackend* b = RenderBackend::Current()) b->SetViewport(x, y, width, height);
}

// Vertices of a batch that was never ended are discarded here.
void ImmediateMode::Begin(Mode mode) {
  mode_ = mode;
  open_ = true;
  given_.clear();
}

// Each vertex takes the texture coordinate and colour current at this moment, so those must be set
// before it. Outside Begin and End it is ignored.
void ImmediateMode::Vertex3(float x, float y, float z) {
  if (!open_) return;
  given_.push_back(backend::Vertex{x, y, z, u_, v_, r_, g_, b_, a_});
}

void ImmediateMode::End() {
  if (!open_) return;
  open_ = false;
  IRenderBackend* b = RenderBackend::Current();
  PrimitiveType type = PrimitiveType::Triangles;
  const std::vector<backend::Vertex>* draw = &given_;
  switch (mode_) {
    case Mode::Triangles:
      // Cuts an incomplete last triangle: 8 vertices become 6.
      given_.resize(given_.size() / 3 * 3);
      break;
    case Mode::Lines:
      given_.resize(given_.size() / 2 * 2);
      type = PrimitiveType::Lines;
      break;
    case Mode::Quads:
      triangles_.clear();
      // Splits each quad along its 0–2 diagonal, so 4 vertices become 6. Writing q + 3 on the left
      // avoids an unsigned wrap for fewer than 3 vertices; an incomplete last quad is dropped.
      for (std::size_t q = 0; q + 3 < given_.size(); q += 4) {
        const backend::Vertex* v = &given_[q];
        triangles_.insert(triangles_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
      }
      draw = &triangles_;
      break;
  }
  if (!b || draw->empty()) return;
  // The call only borrows from pass_ and the vertex lists, which must stay unchanged until Draw
  // returns.
  DrawCall call;
  call.label = pass_.label;
  call.program = pass_.program.get();
  call.texture = pass_.texture.get();
  call.state = pass_.state;
  call.matrix = projection_ * model_;
  call.uniforms = pass_.uniforms;
  b->Draw(type, *draw, call);
}

// The viewport and the current texture coordinate and colour are not reset.
void ImmediateMode::Reset() {
  open_ = false;
  projection_ = Matrix4::Identity();
  model_ = Matrix4::Identity();
  stack_.clear();
  pass_ = PassBinding{};
  given_.clear();
  triangles_.clear();
}

}  // namespace ardel::stage::ui::backend
