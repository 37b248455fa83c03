// Immediate-mode drawing straight onto a target's pixels: the viewport over
// the whole target, the pixel projection and an identity model view, with
// the matrix that was current put back afterwards (also when the drawing
// throws). The stencil writes of the clip and the GUI pass's clears use it.
#pragma once

#include <cstdint>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/backend/ImmediateMode.h"

namespace ardel::stage::ui::backend {

template <class Draw>
void WithPixelMatrix(int32_t width, int32_t height, Draw&& draw) {
  ImmediateMode& im = ImmediateMode::Instance();
  im.PushMatrix();
  ScopeExit pop{[&im] { im.PopMatrix(); }};
  im.Viewport(0, 0, width, height);
  im.LoadPixelMatrix();
  im.LoadIdentity();
  draw(im);
}

}  // namespace ardel::stage::ui::backend
