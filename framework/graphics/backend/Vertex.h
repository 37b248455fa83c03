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

// The vertex program over this layout: position through the draw's matrix,
// texture coordinate and colour handed on as they are.
inline constexpr const char* VERTEX_PROGRAM_WITH_COLOUR = R"(#version 330 core
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

}  // namespace ardel::stage::ui::backend
