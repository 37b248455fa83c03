// A material of the drawing layer: its render queue, its shader's name and
// its picture. What the lower areas read of it is declared in
// framework/io/services/MaterialServices.h.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/graphics/Image.h"
#include "framework/io/services/MaterialServices.h"

namespace ardel::stage::ui {

class Material : public MaterialServices {
 public:
  // The picture whose texture the material draws, or none.
  virtual std::shared_ptr<Image> GetImage() const = 0;

  std::shared_ptr<ImageServices> MaterialImage() const override { return GetImage(); }
};

}  // namespace ardel::stage::ui
