// The drawing context's colour conversions (the engine colour's own).
#include "framework/graphics/Graphics.h"

namespace ardel::stage::ui {

EngineColor Graphics::ArgbToColor(int32_t argb) { return EngineColor::FromArgb(argb); }

int32_t Graphics::ColorToArgb(const EngineColor& color) { return EngineColor::ToArgb(color); }

}  // namespace ardel::stage::ui
