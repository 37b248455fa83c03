// The rendering engine's float rectangle: position and size in the engine's
// units (the framework's own geometry values are other types).
#pragma once

namespace ardel::stage::ui {

struct EngineRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend bool operator==(const EngineRect&, const EngineRect&) = default;
};

}  // namespace ardel::stage::ui
