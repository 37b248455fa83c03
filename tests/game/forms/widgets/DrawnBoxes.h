// The picture and fill draws a recording back end received, as screen boxes
// with the top row first: one box per quad (batches may hold several), and
// whether its texture runs against the screen horizontally (a mirrored piece).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/backend/RecordingBackend.h"

namespace ardel::RuDoviRediro::testing {

struct DrawnBox {
  float x, y, w, h;
  bool mirroredU;
};

// The draws since the last call, in order; `targetHeight` is the height of
// the back end's target when its y grows upwards, 0 when y grows downwards.
inline std::vector<DrawnBox> DrawnBoxes(stage::ui::backend::RecordingBackend& recording, float targetHeight) {
  std::vector<DrawnBox> out;
  using Kind = stage::ui::backend::RecordedCall::Kind;
  for (const auto& c : recording.CallsOf({Kind::Draw})) {
    if (c.label.find("Clear/") != std::string::npos || c.label.find("/Clip/") != std::string::npos) continue;
    for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6) {
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      float uAtX0 = 0, uAtX1 = 0;
      for (size_t k = q; k < q + 6; ++k) {
        const auto& p = c.vertices[k];
        if (p.x < x0) x0 = p.x, uAtX0 = p.u;
        if (p.x > x1) x1 = p.x, uAtX1 = p.u;
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      out.push_back({x0, targetHeight > 0 ? targetHeight - y1 : y0, x1 - x0, y1 - y0, uAtX1 < uAtX0});
    }
  }
  recording.ClearCalls();
  return out;
}

}  // namespace ardel::RuDoviRediro::testing
