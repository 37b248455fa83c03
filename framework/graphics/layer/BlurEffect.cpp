// The cone-tap blur post-pass of an off-screen layer.
#include "framework/graphics/layer/BlurEffect.h"

#include <array>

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
  if (!shader) throw FileNotFoundException(String(u"ブラー用のシェーダーファイルが見つかりません: ") + String(SHADER_NAME));
  return std::make_unique<BlurEffect>(std::move(shader));
}

void BlurEffect::Pass(backend::IRenderBackend& be, const std::shared_ptr<backend::IRenderTarget>& into,
                      const backend::IBackendTexture& from, float offset) {
  be.SetRenderTarget(into);
  const float w = static_cast<float>(from.Width()), h = static_cast<float>(from.Height());
  const std::array<backend::Vertex, 6> quad{{{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1},
                                             {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}}};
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
  for (int32_t i = 0; i < iterations; ++i) {
    const float off = 0.5f + static_cast<float>(i) * blurSpread;
    Pass(*be, pingPong_, *main->Color(), off);
    Pass(*be, main, *pingPong_->Color(), off);
  }
}

}  // namespace ardel::stage::ui
