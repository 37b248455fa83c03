// The game area of the framework's own screens: the screen size in game
// pixels (screen pixels x 100 / the application's scale ratio).
#pragma once

#include <array>
#include <cstdint>

#include "framework/app/IApplication.h"
#include "framework/base/Arith.h"

namespace ardel::stage::form {

inline std::array<int32_t, 2> LibraryGameArea() {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  const float ratio = ui::IApplication::GetScaleRatio(false);
  if (!app || !(ratio > 0)) return {0, 0};
  return {FloatTo<int32_t>(static_cast<float>(app->GetWidth()) * 100.0f / ratio),
          FloatTo<int32_t>(static_cast<float>(app->GetHeight()) * 100.0f / ratio)};
}

}  // namespace ardel::stage::form
