// Lines of text as cached coverage textures drawn through the back end.
#include "platform/fonts/TextLabelRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ardel::platform::fonts {
namespace {

using namespace stage::ui::backend;

const ProgramSource kTextProgram{"platform/text-label", VERTEX_PROGRAM_WITH_COLOUR,
                                 R"(#version 330 core
uniform sampler2D _MainTex;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vTexCoord).a); }
)"};

}  // namespace

TextLabelRenderer::TextLabelRenderer(std::shared_ptr<FreeTypeFontEngine> engine, IRenderBackend* backend,
                                     int32_t viewWidth, int32_t viewHeight, size_t cacheCapacity)
    : engine_(std::move(engine)),
      backend_(backend),
      viewWidth_(viewWidth),
      viewHeight_(viewHeight),
      capacity_(cacheCapacity > 0 ? cacheCapacity : 1) {
  if (backend_) program_ = backend_->CreateProgram(kTextProgram);
}

const TextLabelRenderer::Line& TextLabelRenderer::LineFor(const stage::ui::GuiLabel& label) {
  std::string key = std::to_string(label.font) + "/" + std::to_string(label.size) + "/" +
                    std::to_string(label.style) + "/" + label.text.ToUtf8();
  if (auto it = cache_.find(key); it != cache_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  const stage::ui::FontBitmap bm =
      engine_->Render(label.font, label.text, static_cast<float>(label.size), label.style);
  Line line;
  line.width = bm.width;
  line.height = bm.height;
  line.baselineY = bm.baselineY;
  if (bm.width > 0 && bm.height > 0) {
    std::vector<uint8_t> rgba(static_cast<size_t>(bm.width) * static_cast<size_t>(bm.height) * 4, 255);
    for (size_t i = 0; i < bm.coverage.size(); ++i) rgba[i * 4 + 3] = bm.coverage[i];
    line.texture = backend_->CreateTexture(bm.width, bm.height);
    line.texture->Upload(bm.width, bm.height, rgba.data());
    line.texture->SetSampling(TextureFilter::Point, TextureWrap::Clamp);
  }
  lru_.emplace_front(key, std::move(line));
  cache_.emplace(std::move(key), lru_.begin());
  if (cache_.size() > capacity_) {
    cache_.erase(lru_.back().first);
    lru_.pop_back();
  }
  return lru_.front().second;
}

void TextLabelRenderer::DrawLabel(const stage::ui::GuiLabel& label) {
  if (!backend_ || !program_ || label.text.IsNullOrEmpty() || label.size <= 0) return;
  const Line& line = LineFor(label);
  if (!line.texture) return;
  // The engine's pixels are device pixels; the label is in logical ones.
  const float toLogical = 96.0f / engine_->Dpi();
  const float ascent = engine_->LineMetrics(label.font, static_cast<float>(label.size)).ascent;
  const float gx = inGroup_ ? group_[0] : 0, gy = inGroup_ ? group_[1] : 0;
  const float x = std::floor(label.x + gx);
  const float y = std::floor(label.y + gy + ascent) - static_cast<float>(line.baselineY) * toLogical;
  const float w = static_cast<float>(line.width) * toLogical, h = static_cast<float>(line.height) * toLogical;
  if (w <= 0 || h <= 0) return;
  // Inside a group only the part within the group's rectangle shows.
  float l = x, t = y, r = x + w, b = y + h;
  if (inGroup_) {
    l = std::max(l, gx), t = std::max(t, gy);
    r = std::min(r, gx + group_[2]), b = std::min(b, gy + group_[3]);
    if (r <= l || b <= t) return;
  }
  const float u0 = (l - x) / w, u1 = (r - x) / w, t0 = (t - y) / h, t1 = (b - y) / h;
  const auto& c = label.color;
  const Vertex v0{l, t, 0, u0, t0, c[0], c[1], c[2], c[3]}, v1{r, t, 0, u1, t0, c[0], c[1], c[2], c[3]},
      v2{r, b, 0, u1, t1, c[0], c[1], c[2], c[3]}, v3{l, b, 0, u0, t1, c[0], c[1], c[2], c[3]};
  const Vertex quad[] = {v0, v1, v2, v0, v2, v3};
  DrawCall call;
  call.label = "text";
  call.program = program_.get();
  call.texture = line.texture.get();
  call.state.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                      BlendFactor::OneMinusSrcAlpha};
  call.state.depth.test = false;
  call.state.depth.write = false;
  call.matrix = Matrix4::Ortho(0, static_cast<float>(viewWidth_), static_cast<float>(viewHeight_), 0);
  backend_->Draw(PrimitiveType::Triangles, quad, call);
}

}  // namespace ardel::platform::fonts
