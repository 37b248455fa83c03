// Routing io's pack face to the drawing layer's pack.
#include "framework/graphics/pack/ResourcePackLoader.h"

#include "framework/base/Exceptions.h"
#include "framework/graphics/pack/ResourcePack.h"

namespace ardel::stage::ui {

namespace {
// Turns io's pack face into the ResourcePack behind it, so both Load forms can forward to it, and
// throws for any other kind of pack. Neither Load form uses the version argument.
ResourcePack& Real(ResourceManager& pack) {
  auto* real = dynamic_cast<ResourcePack*>(&pack);
  if (!real) throw NotSupportedException("this pack has no contents: make it as a ResourcePack");
  return *real;
}
}  // namespace

void ResourcePackLoader::Load(ResourceManager& pack, const String& directory, int32_t) {
  Real(pack).LoadDirectory(directory);
}

void ResourcePackLoader::Load(ResourceManager& pack, const ByteArray& bytes, int32_t) { Real(pack).LoadBytes(bytes); }

// Unlike loading, disposing a pack of another kind does nothing and does not throw.
void ResourcePackLoader::Dispose(ResourceManager& pack) {
  if (auto* real = dynamic_cast<ResourcePack*>(&pack)) real->DisposePack(false);
}

}  // namespace ardel::stage::ui
