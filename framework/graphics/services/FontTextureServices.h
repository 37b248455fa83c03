// What the font-texture cache asks of the plugin bridge: pictures of a text,
// plain or outlined, in a packed ARGB colour and a pixel size. The bridge
// installs its answers with Service<FontTextureServices>::Install; off device
// no picture is made (the text is then not drawn as a picture).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Image;

class FontTextureServices {
 public:
  virtual ~FontTextureServices() = default;
  virtual std::shared_ptr<Image> MakeFontTexture(const String& /*text*/, int32_t /*argb*/, int32_t /*size*/) {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  virtual std::shared_ptr<Image> MakeFontTextureBold(const String& /*text*/, int32_t /*argb*/, int32_t /*size*/,
                                                     int32_t /*outlineWidth*/, int32_t /*quality*/) {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
};

}  // namespace ardel::stage::ui
