// The named resources embedded in a program module (the framework's own pack
// "ardellib" is one), as the archive reader opens them: the resource names in
// the module's order, and a resource's bytes by name.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class ResourceModule {
 public:
  virtual ~ResourceModule() = default;
  // Every resource name, in the module's order.
  virtual Array<String> GetManifestResourceNames() const = 0;
  // The bytes of the resource of exactly that name; absent when there is none.
  virtual ByteArray GetManifestResource(const String& name) const = 0;
};

}  // namespace ardel::stage::util
