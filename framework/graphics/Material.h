// What the lower areas read of a material of the drawing layer: its render
// queue, its shader's name and its picture. The drawing layer's materials
// implement this.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/graphics/Image.h"

namespace ardel::stage::ui {

class Material {
 public:
  virtual ~Material() = default;

  // The render-queue number that batches sort by.
  virtual int32_t RenderQueue() const = 0;
  // The name of the material's shader.
  virtual String ShaderName() const = 0;
  // The picture whose texture the material draws, or none.
  virtual std::shared_ptr<Image> GetImage() const = 0;
};

}  // namespace ardel::stage::ui
