// One vertex as the drawing layer hands it to the back end: position (x, y in
// target pixels or in the space of the draw's matrix, z the depth), texture
// coordinate (v counted from the bottom row of the texture) and colour
// (components 0 to 1, alpha not premultiplied).
#pragma once

#include <cstdint>

namespace ardel::stage::ui::backend {

struct Vertex {
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

enum class PrimitiveType : uint8_t { Triangles, Lines };

}  // namespace ardel::stage::ui::backend
