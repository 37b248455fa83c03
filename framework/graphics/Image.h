// What the lower areas read of a picture: its name. The drawing layer's
// pictures derive from this.
#pragma once

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Image {
 public:
  Image() = default;
  explicit Image(String imageName) : name(std::move(imageName)) {}
  virtual ~Image() = default;

  // The picture's name (may be empty or absent).
  String name;
};

}  // namespace ardel::stage::ui
