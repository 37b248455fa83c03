// A screen context for drawing tests that notes what the context held when
// each filled rectangle was drawn (and the depth its mesh manager got), then
// draws it through the back end.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui::testing {

struct Fill {
  float x, y, w, h;
  int32_t op, src, dst, color;
  float depth;
  // What the current mesh manager was given: 750000 minus its depth.
  float meshDepth;
};

class ProbeGraphics : public Graphics {
 public:
  void FillRect(float x, float y, float w, float h) override {
    fills.push_back({x, y, w, h, RenderOperator(), RenderSrcRatio(), RenderDstRatio(), GetColor(), GetDepth(),
                     750000.0f - GetMeshManager()->CurrentDepth});
    Graphics::FillRect(x, y, w, h);
  }
  std::vector<Fill> fills;
};

}  // namespace ardel::stage::ui::testing
