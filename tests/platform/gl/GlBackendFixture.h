// The one hidden GL back end of the test binary (Mesa's software renderer on
// SDL's offscreen driver), made on first use and kept for the whole run.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/gl/GlRenderBackend.h"

namespace ardel::test {

inline std::shared_ptr<platform::GlRenderBackend> SharedGlBackend() {
  static const std::shared_ptr<platform::GlRenderBackend> backend = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    platform::GlContextOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    return std::make_shared<platform::GlRenderBackend>(options);
  }();
  return backend;
}

}  // namespace ardel::test
