// The GL back end that the llvmpipe benchmarks draw with: Mesa's software
// renderer on SDL's offscreen driver, with a hidden screen of the given
// size. None, and the benchmark skipped with the reason, when no context can
// be had.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "framework/base/Exceptions.h"
#include "platform/gl/GlRenderBackend.h"

namespace ardel::bench {

inline std::shared_ptr<platform::GlRenderBackend> LlvmpipeBackend(benchmark::State& state, int32_t width,
                                                                  int32_t height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  platform::GlContextOptions options;
  options.width = width;
  options.height = height;
  options.headless = true;
  try {
    return std::make_shared<platform::GlRenderBackend>(options);
  } catch (const Exception& e) {
    state.SkipWithError(e.Message().ToUtf8().c_str());
    return nullptr;
  }
}

}  // namespace ardel::bench
