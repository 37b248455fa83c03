// The part of a drawing context's state that decides a draw's shader and
// material: render operator and ratios, blend mode and colour, clip state,
// the immediate GUI path and the render queue. The context fills one of these
// for every lookup; tests fill it directly.
#pragma once

#include <cstdint>

#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {

struct DrawingState {
  static constexpr int32_t OP_REPL = 0;
  static constexpr int32_t OP_ADD = 1;
  static constexpr int32_t OP_SUB = 2;
  static constexpr int32_t BLEND_NONE = 0;
  static constexpr int32_t BLEND_COLOR = 1;

  int32_t renderOperator = OP_REPL;
  int32_t renderSrcRatio = 255;
  int32_t renderDstRatio = 0;
  int32_t blendMode = BLEND_NONE;
  EngineColor blendColor{};
  bool clipEnable = false;         // clip by shape: draw only where the stencil is set
  bool settingShapeClip = false;   // a clip shape is being drawn into the stencil
  bool shapeClipMaskMode = false;  // ... and it erases instead of marking
  bool renderGUIMode = false;      // drawing straight to the screen without batching
  int32_t renderQueue = 0;         // offset of the render queue
};

}  // namespace ardel::stage::ui
