// What a resource pack (framework/io/runtime/ResourceManager.h) needs of the
// drawing layer: the loading of its pictures, sprites and sounds. The drawing
// layer installs its loading with Service<ResourcePackServices>::Install;
// until then loading fails with a not-supported error.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class ResourceManager;

class ResourcePackServices {
 public:
  virtual ~ResourcePackServices() = default;
  virtual void Load(ResourceManager& pack, const String& directory, int32_t version) {
    ARDEL_DEFAULT_SERVED();
    (void)pack, (void)directory, (void)version;
    throw NotSupportedException("resource packs cannot be loaded: no drawing layer is installed");
  }
  virtual void Load(ResourceManager& pack, const ByteArray& bytes, int32_t version) {
    ARDEL_DEFAULT_SERVED();
    (void)pack, (void)bytes, (void)version;
    throw NotSupportedException("resource packs cannot be loaded: no drawing layer is installed");
  }
  virtual void Dispose(ResourceManager& pack) {
    ARDEL_DEFAULT_SERVED();
    (void)pack;
  }
};

}  // namespace ardel::stage::ui
