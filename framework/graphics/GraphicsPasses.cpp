// Render passes of a draw from the render and blend modes, the forced
// material, the screen's GL batch (open, nest, flush, close), clears of the
// target and the mesh managers and records of a context.
#include <array>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::ui {

namespace {

const EngineColor kWhite[1] = {EngineColor{1, 1, 1, 1}};

// One buffer per pass count (0 to 4), made once and reused by every draw.
std::array<std::vector<RenderPass>, 5>& PassBuffer() {
  static std::array<std::vector<RenderPass>, 5> buffer = [] {
    std::array<std::vector<RenderPass>, 5> b;
    for (size_t n = 0; n < b.size(); ++n) b[n].resize(n);
    return b;
  }();
  return buffer;
}

// One shared result array per colour count.
std::vector<EngineColor>* ResultColors(size_t count) {
  static std::vector<std::unique_ptr<std::vector<EngineColor>>> results;
  if (results.size() <= count) results.resize(count + 1);
  if (!results[count]) results[count] = std::make_unique<std::vector<EngineColor>>(count);
  return results[count].get();
}

int32_t Clamp255(int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

// RenderPass.

void RenderPass::SetColors(std::span<const EngineColor> colors) {
  if (colors.empty()) colors = kWhite;
  if (colors.size() == 1) {
    OneColors[0] = colors[0];
    Colors = OneColors;
  } else {
    Colors = colors;
  }
  resultColors_ = ResultColors(Colors.size());
}

void RenderPass::Init(Graphics* g, std::shared_ptr<ui::Material> material, std::span<const EngineColor> colors) {
  g_ = g;
  PassMaterial = std::move(material);
  RenderOperator = 0, RenderSrcRatio = 255, RenderDstRatio = 0, colorRatio_ = 255, alphaRatio_ = 255;
  opaqueTransOrder_ = -1;
  pushBlendColor_ = begun_ = false;
  SetColors(colors);
}

void RenderPass::Init(Graphics* g, int32_t op, int32_t src, int32_t dst, int32_t colorRatio, int32_t alphaRatio,
                      std::span<const EngineColor> colors) {
  g_ = g;
  PassMaterial.reset();
  RenderOperator = op, RenderSrcRatio = src, RenderDstRatio = dst, colorRatio_ = colorRatio, alphaRatio_ = alphaRatio;
  opaqueTransOrder_ = -1;
  pushBlendColor_ = begun_ = false;
  SetColors(colors);
}

void RenderPass::Copy(const RenderPass& from) {
  g_ = from.g_;
  RenderOperator = from.RenderOperator, RenderSrcRatio = from.RenderSrcRatio, RenderDstRatio = from.RenderDstRatio;
  PassMaterial = from.PassMaterial;
  opaqueTransOrder_ = from.opaqueTransOrder_;
  pushBlendColor_ = from.pushBlendColor_;
  colorRatio_ = from.colorRatio_, alphaRatio_ = from.alphaRatio_;
  resultColors_ = from.resultColors_;
  if (from.Colors.data() == from.OneColors) {
    OneColors[0] = from.OneColors[0];
    Colors = OneColors;
  } else {
    Colors = from.Colors;
  }
}

void RenderPass::BeginCommon() {
  begun_ = true;
  if (g_->IsRenderGUIMode()) {
    backend::ImmediateMode& im = backend::ImmediateMode::Instance();
    im.PushMatrix();
    im.Viewport(0, 0, g_->Width(), g_->Height());
    im.LoadPixelMatrix();
    im.LoadIdentity();
  }
  if (PassMaterial) return;
  if (RenderOperator != -1) g_->PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
  pushBlendColor_ = false;
  if (IsDestinationPass() && g_->GetBlendMode() == Graphics::BLEND_COLOR) {
    g_->PushBlendMode(0, 0);
    pushBlendColor_ = true;
  }
}

std::span<const EngineColor> RenderPass::Result(bool shape) {
  std::vector<EngineColor>& out = *resultColors_;
  const int32_t mode = g_->GetBlendMode();
  const EngineColor& blend = g_->BlendColor();
  for (size_t i = 0; i < Colors.size(); ++i) {
    EngineColor c = Colors[i];
    if (shape && mode == Graphics::BLEND_COLOR) {
      c.r = blend.r * blend.a + c.r * (1 - blend.a);
      c.g = blend.g * blend.a + c.g * (1 - blend.a);
      c.b = blend.b * blend.a + c.b * (1 - blend.a);
    }
    const float cr = static_cast<float>(colorRatio_) / 255.0f, ar = static_cast<float>(alphaRatio_) / 255.0f;
    c.r *= cr, c.g *= cr, c.b *= cr, c.a *= ar;
    if (mode == Graphics::BLEND_LIGHT) {
      c.r *= blend.r * blend.a, c.g *= blend.g * blend.a, c.b *= blend.b * blend.a;
    }
    out[i] = c;
  }
  return {out.data(), Colors.size()};
}

std::span<const EngineColor> RenderPass::BeginShape() {
  BeginCommon();
  return Result(true);
}

std::span<const EngineColor> RenderPass::Begin() {
  BeginCommon();
  return Result(false);
}

void RenderPass::End() {
  if (!begun_) return;
  begun_ = false;
  if (g_->IsRenderGUIMode()) backend::ImmediateMode::Instance().PopMatrix();
  if (PassMaterial) return;
  if (RenderOperator != -1) g_->PopRenderMode();
  if (pushBlendColor_) g_->PopBlendMode();
  pushBlendColor_ = false;
}

// Render and blend modes.

void Graphics::SetRenderMode(int32_t op, int32_t srcRatio) {
  SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255);
}

void Graphics::PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
  const uint32_t packed = static_cast<uint32_t>(Clamp255(a)) << 24 | static_cast<uint32_t>(Clamp255(r)) << 16 |
                          static_cast<uint32_t>(Clamp255(g)) << 8 | static_cast<uint32_t>(Clamp255(b));
  SetBlendMode(mode, static_cast<int32_t>(packed));
}

void Graphics::PushBlendMode(int32_t mode, int32_t argb) {
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) SetBlendMode(mode, argb);  // raises, nothing pushed
  PushBlendMode();
  SetBlendMode(mode, argb);
}

void Graphics::SetMaterial(std::shared_ptr<Material> material) { renderForceMaterial_ = std::move(material); }

// Passes.

std::span<RenderPass> Graphics::GetRenderPass(const std::shared_ptr<Image>& image,
                                              std::span<const EngineColor> colors) {
  auto& buffer = PassBuffer();
  int32_t alphaType = image ? image->GetAlphaType() : -1;
  if (alphaType == 3 && IsRenderGUIMode()) alphaType = -1;
  const bool split = alphaType == 3;
  if (renderForceMaterial_) {
    buffer[1][0].Init(this, renderForceMaterial_, colors);
    return buffer[1];
  }
  std::vector<RenderPass>* p = &buffer[split ? 2 : 1];
  int32_t made = 1;
  const int32_t op = renderOperator_, src = renderSrcRatio_, dst = renderDstRatio_;
  if (renderIsReplace_ || settingShapeClip_ || (op != OP_ADD && op != OP_SUB)) {
    (*p)[0].Init(this, -1, 255, 255, src, 255, colors);
  } else if (src + dst == 255) {
    (*p)[0].Init(this, op, src, dst, 255, src, colors);
  } else {
    made = (src > 0 ? 1 : 0) + (dst < 255 ? 1 : 0);
    p = &buffer[static_cast<size_t>(split ? made * 2 : made)];
    int32_t k = 0;
    if (dst < 255) (*p)[static_cast<size_t>(k++)].Init(this, op, 0, dst, 255, 255 - dst, colors);
    if (src >= 1) (*p)[static_cast<size_t>(k++)].Init(this, op, src, 255, 255, src, colors);
  }
  if (split) {
    for (int32_t i = 0; i < made; ++i) {
      RenderPass& opaque = (*p)[static_cast<size_t>(i)];
      opaque.SetOpaqueTransOrder(1);
      RenderPass& trans = (*p)[static_cast<size_t>(made + i)];
      trans.Copy(opaque);
      trans.SetOpaqueTransOrder(2);
    }
  }
  return *p;
}

std::span<RenderPass> Graphics::GetRenderPass(const std::shared_ptr<Image>& image, const EngineColor& color) {
  static EngineColor one[1];
  one[0] = color;
  return GetRenderPass(image, std::span<const EngineColor>(one));
}

std::span<RenderPass> Graphics::GetRenderPass(const std::shared_ptr<Image>& image) {
  return GetRenderPass(image, std::span<const EngineColor>(kWhite));
}

// Mesh managers.

MeshManager& Graphics::CurrentMeshManager() {
  if (meshManList_.empty()) meshManList_.push_back(std::make_unique<MeshManager>(this, nullptr, dynamic_, GetDepthBits()));
  if (static_cast<size_t>(meshId_) >= meshManList_.size() || !meshManList_[static_cast<size_t>(meshId_)]) meshId_ = 0;
  return *meshManList_[static_cast<size_t>(meshId_)];
}

void Graphics::SetCurrentMeshManager(int32_t id) {
  if (id < 0) throw ArgumentException("mesh id " + std::to_string(id) + " is negative");
  CurrentMeshManager();
  if (static_cast<size_t>(id) >= meshManList_.size()) meshManList_.resize(static_cast<size_t>(id) + 1);
  if (!meshManList_[static_cast<size_t>(id)]) {
    meshManList_[static_cast<size_t>(id)] = std::make_unique<MeshManager>(*meshManList_[0]);
    meshManList_[static_cast<size_t>(id)]->BeginMesh();
  }
  meshId_ = id;
}

void Graphics::BeginMeshAll() {
  CurrentMeshManager();
  for (const auto& m : meshManList_)
    if (m) m->BeginMesh();
}

void Graphics::EndMeshAll() {
  for (const auto& m : meshManList_)
    if (m) m->EndMesh();
  for (const auto& m : meshManList_)
    if (m) m->ClearChanges();
}

std::shared_ptr<MeshRecord> Graphics::BeginMeshRecord() { return CurrentMeshManager().BeginMeshRecord(); }

std::shared_ptr<MeshRecord> Graphics::EndMeshRecord() { return CurrentMeshManager().EndMeshRecord(); }

// The GL batch of the screen.

void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_) return;
  if (glRender_) {
    FlushGLRender(false);
  } else {
    BeginMeshAll();
    glRender_ = true;
  }
  ++glRenderCount_;
  glMatrix_ = backend::Matrix4::Identity();
  PushClipEnable();
  SetClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (!isGUI_ || !glRender_) return;
  PopClipEnable();
  if (--glRenderCount_ < 1 || force) {
    FlushGLRender(false);
    glRenderCount_ = 0;
    glRender_ = false;
  }
}

backend::Matrix4 Graphics::GLBatchMatrix() const {
  backend::Matrix4 m;
  m.m[14] = static_cast<float>(static_cast<int64_t>(cameraDepth_) * -100 / 1500000);
  return glMatrix_ * m;
}

void Graphics::FlushGLRender(bool meshOnly) {
  if (!isGUI_ || !glRender_) return;
  util::Profiler::Controller sample(util::Profiler::BeginSample(String(u"FlushGLRender")));
  const backend::Matrix4 m = GLBatchMatrix();
  CurrentMeshManager();
  for (const auto& mm : meshManList_)
    if (mm) {
      mm->EndMesh();
      mm->RenderMesh(m);
    }
  // The texts queued in the batch, drawn over its meshes.
  if (!meshOnly) FlushGLTexts();
  GLClear(true, false, false, -1);
  for (const auto& mm : meshManList_)
    if (mm) mm->BeginMesh();
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color) {
  const std::shared_ptr<Material> material =
      MaterialManager::GetInstance().GetMaterial(*this, clearDepth, clearColor, clearStencil);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const EngineColor c = color == -1 ? EngineColor{0, 0, 0, 1} : ArgbToColor(color);
  backend::ImmediateMode& im = backend::ImmediateMode::Instance();
  const float z = isGUI_ ? -100.0f : 1499901.0f;
  im.PushMatrix();
  struct Pop {
    backend::ImmediateMode& im;
    ~Pop() { im.PopMatrix(); }
  } pop{im};
  im.Viewport(0, 0, width_, height_);
  im.LoadPixelMatrix();
  im.LoadIdentity();
  if (!material || !material->SetPass(0)) return;
  im.Begin(backend::ImmediateMode::Mode::Quads);
  im.Color(c.r, c.g, c.b, c.a);
  im.Vertex3(0, h, z);
  im.Vertex3(w, h, z);
  im.Vertex3(w, 0, z);
  im.Vertex3(0, 0, z);
  im.End();
}

}  // namespace ardel::stage::ui
