// The cone-tap blur post-pass of an off-screen layer.
#include "framework/graphics/layer/BlurEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/graphics/ShaderManager.h"
#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui {

namespace {

constexpr const char* kFragment = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 uTapOffset;
out vec4 fragColor;
void main() {
    vec2 o = uTapOffset.xy;
    vec4 c = texture(_MainTex, vTexCoord + vec2(-o.x, -o.y));
    c += texture(_MainTex, vTexCoord + vec2(o.x, -o.y));
    c += texture(_MainTex, vTexCoord + vec2(o.x, o.y));
    c += texture(_MainTex, vTexCoord + vec2(-o.x, o.y));
    fragColor = c * 0.25;
}
)";

}  // namespace

void BlurEffect::RegistShader() {
  ShaderSource source;
  source.name = String(SHADER_NAME).ToUtf8();
  source.renderQueue = 0;
  source.state.depth.test = false;
  source.state.depth.write = false;
  source.vertex = backend::VERTEX_PROGRAM_WITH_COLOUR;
  source.fragment = kFragment;
  ShaderManager::GetInstance().Regist(std::make_shared<Shader>(std::move(source)));
}

std::unique_ptr<BlurEffect> BlurEffect::Create() {
  std::shared_ptr<Shader> shader = ShaderManager::GetInstance().Find(String(SHADER_NAME));
  if (!shader)
    throw FileNotFoundException(String(u"ブラー用のシェーダーファイルが見つかりません: ") + String(SHADER_NAME));
  return std::make_unique<BlurEffect>(std::move(shader));
}

void BlurEffect::Pass(backend::IRenderBackend& be, const std::shared_ptr<backend::IRenderTarget>& into,
                      const backend::IBackendTexture& from, float offset, const std::array<int32_t, 4>& box) {
  be.SetRenderTarget(into);
  const float w = static_cast<float>(from.Width()), h = static_cast<float>(from.Height());
  const std::array<backend::Vertex, 6> quad{
      {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}}};
  std::array<backend::Uniform, 1> uniforms;
  uniforms[0].name = "uTapOffset";
  uniforms[0].kind = backend::Uniform::Kind::Vector4;
  uniforms[0].values[0] = offset / w;
  uniforms[0].values[1] = offset / h;
  backend::DrawCall call;
  call.label = shader_->NameUtf8();
  call.program = shader_->Program().get();
  call.texture = &from;
  call.state = shader_->State();
  call.matrix = backend::Matrix4::Ortho(0, 1, 0, 1);
  call.uniforms = uniforms;
  if (box[0] > 0 || box[1] > 0 || box[2] < from.Width() || box[3] < from.Height()) call.scissor = box;
  be.Draw(backend::PrimitiveType::Triangles, quad, call);
  ++passes_;
}

void BlurEffect::Apply(RenderTexture& target) {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (!enabled || be == nullptr || !target.Target()) return;
  const std::shared_ptr<backend::IRenderTarget>& main = target.Target();
  if (!pingPong_ || pingPong_->Width() != main->Width() || pingPong_->Height() != main->Height()) {
    pingPong_ = be->CreateRenderTarget(main->Width(), main->Height(), 24);
    pingPong_->Color()->SetSampling(backend::TextureFilter::Bilinear, backend::TextureWrap::Clamp);
  }
  // Outside the box that the layer's draws changed, the target holds one
  // colour, that of its clear, and a blur leaves a single colour as it is:
  // each pass draws only as far around the box as its taps can carry a
  // change. A pass's taps reach its offset and one texel more (bilinear),
  // so the pass back into the target changes at most `reach` around the
  // changes before it and reads the second target `reach` further out,
  // which the pass there must have drawn.
  std::array<int32_t, 4> changed = be->ChangedColour(main);
  const int32_t w = main->Width(), h = main->Height();
  auto grown = [w, h](const std::array<int32_t, 4>& box, int32_t by) -> std::array<int32_t, 4> {
    if (box[2] <= 0 || box[3] <= 0) return {0, 0, 0, 0};
    const int32_t x0 = std::max(box[0] - by, 0), y0 = std::max(box[1] - by, 0);
    const int32_t x1 = std::min(box[0] + box[2] + by, w), y1 = std::min(box[1] + box[3] + by, h);
    return {x0, y0, x1 - x0, y1 - y0};
  };
  for (int32_t i = 0; i < iterations; ++i) {
    const float off = 0.5f + static_cast<float>(i) * blurSpread;
    const int32_t reach = static_cast<int32_t>(std::ceil(std::abs(off))) + 1;
    const std::array<int32_t, 4> back = grown(changed, 2 * reach);
    Pass(*be, pingPong_, *main->Color(), off, grown(changed, 3 * reach));
    Pass(*be, main, *pingPong_->Color(), off, back);
    changed = back;
  }
}

}  // namespace ardel::stage::ui
