// A GUI frame's depth clears on llvmpipe at 640 x 480: fourteen small quads
// that write depth, each followed by the back end's depth clear (as the GUI
// pass clears between its layers), then a one-pixel read that waits for the
// frame. The back end clears only around what the quads wrote.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/platform/LlvmpipeBackend.h"
#include "framework/graphics/backend/Matrix4.h"
#include "platform/gl/GlRenderBackend.h"

using namespace ardel;
using namespace ardel::stage::ui::backend;

namespace {

const ProgramSource kFlat{"bench/flat", VERTEX_PROGRAM_WITH_COLOUR, R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)"};

}  // namespace

static void BM_LlvmpipeDepthClearsBetweenSmallDraws(benchmark::State& state) {
  const std::shared_ptr<platform::GlRenderBackend> gl = bench::LlvmpipeBackend(state, 640, 480);
  if (!gl) return;
  const std::shared_ptr<IBackendProgram> program = gl->CreateProgram(kFlat);
  DrawCall call;
  call.program = program.get();
  call.matrix = Matrix4::Ortho(0, 640, 0, 480);
  const float x = 100, y = 100, w = 200, h = 40;
  const Vertex v0{x, y, 0, 0, 0, 1, 0, 0, 1}, v1{x + w, y, 0, 1, 0, 1, 0, 0, 1}, v2{x + w, y + h, 0, 1, 1, 1, 0, 0, 1},
      v3{x, y + h, 0, 0, 1, 1, 0, 0, 1};
  const std::vector<Vertex> quad{v0, v1, v2, v0, v2, v3};
  gl->SetRenderTarget(nullptr);
  for (auto _ : state) {
    for (int32_t i = 0; i < 14; ++i) {
      gl->Draw(PrimitiveType::Triangles, quad, call);
      gl->Clear(false, true, false, {0, 0, 0, 0}, 1.0f, 0);
    }
    benchmark::DoNotOptimize(gl->ReadPixels(0, 0, 1, 1));
  }
}
BENCHMARK(BM_LlvmpipeDepthClearsBetweenSmallDraws)->Unit(benchmark::kMillisecond);
