// What the lower areas read of a material of the drawing layer (the log's
// draw-call counts): its render queue, its shader's name and its picture.
// The drawing layer's materials (framework/graphics, `Material`) derive from
// this class.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/io/services/ImageServices.h"

namespace ardel::stage::ui {

class MaterialServices {
 public:
  virtual ~MaterialServices() = default;
  // The render-queue number that batches sort by.
  virtual int32_t RenderQueue() const = 0;
  // The name of the material's shader.
  virtual String ShaderName() const = 0;
  // The picture whose texture the material draws, or none.
  virtual std::shared_ptr<ImageServices> MaterialImage() const = 0;
};

}  // namespace ardel::stage::ui
