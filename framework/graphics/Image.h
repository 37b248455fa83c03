// A picture of the drawing layer. What the lower areas read of it (its name)
// is declared in framework/io/services/ImageServices.h.
#pragma once

#include "framework/base/String.h"
#include "framework/io/services/ImageServices.h"

namespace ardel::stage::ui {

class Image : public ImageServices {
 public:
  Image() = default;
  explicit Image(String imageName) : name(std::move(imageName)) {}

  String ImageName() const override { return name; }

  // The picture's name (may be empty or absent).
  String name;
};

}  // namespace ardel::stage::ui
