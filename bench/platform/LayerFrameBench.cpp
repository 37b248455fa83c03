// One frame on llvmpipe at 1280 x 720: an off-screen layer of that size whose
// dynamic pass batches 5,000 alpha-blended textured quads, composed into the
// layer's texture. Reports frames per second and draw calls per frame.
#include <benchmark/benchmark.h>

#include "bench/platform/LlvmpipeBackend.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/layer/Offscreen.h"
#include "platform/gl/GlRenderBackend.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

constexpr const char* kFragment = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vTexCoord) * vColor; }
)";

// The colour factors mix by source alpha, while the alpha factors add up coverage: a quad of alpha
// 0.5 over an empty target leaves 0.5, and a second one over it 0.5 + 0.5 * 0.5 = 0.75.
std::shared_ptr<Material> BlendedTexturedMaterial() {
  ShaderSource source;
  source.name = "Bench/AlphaTextured";
  source.renderQueue = 3000;
  source.state.blend.enabled = true;
  source.state.blend.srcColor = backend::BlendFactor::SrcAlpha;
  source.state.blend.dstColor = backend::BlendFactor::OneMinusSrcAlpha;
  source.state.blend.srcAlpha = backend::BlendFactor::One;
  source.state.blend.dstAlpha = backend::BlendFactor::OneMinusSrcAlpha;
  // With the depth test and depth writes off, no quad can hide another, so overlapping quads are
  // all blended, in the order drawn.
  source.state.depth.test = false;
  source.state.depth.write = false;
  source.vertex = backend::VERTEX_PROGRAM_WITH_COLOUR;
  source.fragment = kFragment;
  std::shared_ptr<Image> picture = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Bilinear);
  picture->Clear(static_cast<int32_t>(0xFF80C0FFu));
  return std::make_shared<Material>(std::make_shared<Shader>(source), picture);
}

}  // namespace

static void BM_LlvmpipeFrameFiveThousandBlendedQuads(benchmark::State& state) {
  const std::shared_ptr<platform::GlRenderBackend> gl = bench::LlvmpipeBackend(state, 1280, 720);
  // The helper has already marked the run as skipped, and nothing is installed yet that would need
  // undoing.
  if (!gl) return;
  backend::RenderBackend::Install(gl);
  {
    const std::shared_ptr<Material> material = BlendedTexturedMaterial();
    auto layer = Offscreen::CreateOffscreen(
        [&](Graphics& g, Offscreen&) {
          MeshBuilder& b = g.CurrentMeshManager().GetMeshBuilder(material);
          for (int32_t i = 0; i < 5000; ++i) {
            // The remainders keep x + 40 at most 1279 and y + 40 at most 719. Quad 100 gets x =
            // 3700 % 1240 = 1220 and y = 5300 % 680 = 540. The pair repeats only after 21080
            // steps, so no two of the 5,000 share a position.
            const float x = static_cast<float>((i * 37) % 1240), y = static_cast<float>((i * 53) % 680);
            // Edges left, top, right, bottom in the layer's y-up pixels.
            b.AddQuad(ardel::stage::graphics::RectangleF(x, 1024 - y, x + 40, 1024 - y - 40), 0, 0, 1, 1,
                      MeshColor{1, 1, 1, 0.5f});
          }
          return true;
        },
        nullptr,
        [](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
          w = 1280, h = 720, f = Image::Format::ARGB32, m = Image::Filter::Bilinear;
        },
        0, 1);
    int64_t drawCalls = 0, frames = 0;
    for (auto _ : state) {
      layer->Render();
      // The layer's own target is bound so that the read depends on the quads just drawn into it.
      gl->SetRenderTarget(layer->Camera().Target()->Target());
      benchmark::DoNotOptimize(gl->ReadPixels(0, 0, 1, 1));  // waits for the frame
      gl->SetRenderTarget(nullptr);
      const MeshManager* m = layer->DynamicGraphics()->GetMeshManager(0);
      for (int32_t s = 0; m != nullptr && s < m->LayerMeshCount(); ++s)
        for (const auto& group : m->GetLayerMesh(s).layer->groups) drawCalls += group->indexCount > 0 ? 1 : 0;
      ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] = frames ? static_cast<double>(drawCalls) / static_cast<double>(frames) : 0;
    layer->Dispose();
  }
  // The layer and this function's hold on the material are gone by now; the shared caches are
  // emptied while the back end is still installed, and it is removed last.
  MaterialManager::GetInstance().Clear();
  backend::ImmediateMode::Instance().Reset();
  backend::RenderBackend::Install(nullptr);
}
// Wall time is measured because llvmpipe rasterises on its own threads, whose work the main
// thread's CPU time would miss; the fps rate is divided by the same time.
BENCHMARK(BM_LlvmpipeFrameFiveThousandBlendedQuads)->Unit(benchmark::kMillisecond)->UseRealTime();
