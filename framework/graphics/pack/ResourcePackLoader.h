// The drawing layer's loading of io's pack face: a face that is a
// ResourcePack loads and disposes through it; any other face fails to load.
// Install with Service<ResourcePackServices>::Install(std::make_shared<ResourcePackLoader>()).
#pragma once

#include "framework/io/services/ResourcePackServices.h"

namespace ardel::stage::ui {

class ResourcePackLoader : public ResourcePackServices {
 public:
  void Load(ResourceManager& pack, const String& directory, int32_t version) override;
  void Load(ResourceManager& pack, const ByteArray& bytes, int32_t version) override;
  void Dispose(ResourceManager& pack) override;
};

}  // namespace ardel::stage::ui
