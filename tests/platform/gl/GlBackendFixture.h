// The hidden GL back end that the drawing tests of this binary share (Mesa's
// software renderer on SDL's offscreen driver), made on first use. Each suite
// that uses it ends it in its tear-down, so that the device tests, which make
// contexts of their own and choose SDL's video driver, find no context
// running in the process.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gl/GlRenderBackend.h"

namespace ardel::test {

inline std::shared_ptr<platform::GlRenderBackend>& SharedGlBackendSlot() {
  static std::shared_ptr<platform::GlRenderBackend> slot;
  return slot;
}

inline std::shared_ptr<platform::GlRenderBackend> SharedGlBackend() {
  std::shared_ptr<platform::GlRenderBackend>& slot = SharedGlBackendSlot();
  if (!slot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    platform::GlContextOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    slot = std::make_shared<platform::GlRenderBackend>(options);
  }
  return slot;
}

// A suite drawing with the shared back end.
class GlBackendSuite : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { SharedGlBackendSlot().reset(); }
};

}  // namespace ardel::test
