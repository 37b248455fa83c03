// The map layouts of the packaged map archive, as the town map reads them
// through MapServices' default. The application installs the archive's
// reader; the default finds no layout (off the device, no archive).
#pragma once

#include <optional>
#include <string>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::game {

class MapLayoutServices {
 public:
  virtual ~MapLayoutServices() = default;

  // The text of layout `fileName`; none when the archive has no such entry.
  // A missing or damaged archive raises its error.
  virtual std::optional<std::string> GetSourceMap(const String& fileName) {
    ARDEL_DEFAULT_SERVED();
    (void)fileName;
    return std::nullopt;
  }
};

}  // namespace ardel::game
