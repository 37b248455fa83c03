// A screen context for drawing tests that notes what the context held when
// each filled rectangle was drawn, then draws it through the back end.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/graphics/Graphics.h"

namespace ardel::stage::ui::testing {

struct Fill {
  float x, y, w, h;
  int32_t op, src, dst, color;
  float depth;
};

class ProbeGraphics : public Graphics {
 public:
  void FillRect(float x, float y, float w, float h) override {
    fills.push_back({x, y, w, h, RenderOperator(), RenderSrcRatio(), RenderDstRatio(), GetColor(), GetDepth()});
    Graphics::FillRect(x, y, w, h);
  }
  std::vector<Fill> fills;
};

}  // namespace ardel::stage::ui::testing
