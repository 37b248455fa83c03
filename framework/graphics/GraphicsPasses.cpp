// Render passes of a draw from the render and blend modes, the forced
// material, the screen's GL batch (open, nest, flush with its queued texts,
// close), clears of the target, the mesh managers and records of a context
// and its side of opening and closing a paint.
#include <algorithm>
#include <array>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/PixelMatrix.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/runtime/Log.h"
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

void Graphics::PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) SetBlendMode(mode, 0);  // raises, nothing pushed
  PushBlendMode();
  SetBlendMode(mode, r, g, b, a);
}

void Graphics::SetTintPlane(int32_t sheetHeight, int32_t argb, int32_t sheetHeight2, int32_t argb2, int32_t argb3) {
  ClearTintPlane();
  if ((sheetHeight <= 0 && sheetHeight2 <= 0) || (argb == 0 && argb2 == 0 && argb3 == 0) ||
      (blendMode_ != BLEND_NONE && blendMode_ != BLEND_LIGHT))
    return;
  const EngineColor light = blendMode_ == BLEND_LIGHT ? blendColor_ : EngineColor{1, 1, 1, 1};
  const auto channel = [](float v) { return Clamp255(static_cast<int32_t>(v * 255.0f + 0.5f)); };
  // The state as it was, given back by ClearTintPlane. With the third colour
  // alone most pictures (every one without a third grid) show no plane:
  // they keep it, and so their materials, and only the pictures with a
  // third grid take the light as they are drawn.
  PushBlendMode();
  tintUnder_[0] = blendMode_, tintUnder_[1] = blendRgba_;
  const bool lightLate = argb == 0 && argb2 == 0;
  SetBlendMode(BLEND_LIGHT, channel(light.r), channel(light.g), channel(light.b), channel(light.a));
  tintLight_ = blendRgba_;
  if (lightLate) SetBlendMode(tintUnder_[0], tintUnder_[1]);
  const int32_t heights[2] = {sheetHeight, sheetHeight2}, colours[3] = {argb, argb2, argb3};
  for (int32_t k = 0; k < 3; ++k) {
    const EngineColor tint = ArgbToColor(colours[k]);
    if (k < 2) tintSheetHeight_[k] = std::max(heights[k], 0);
    tintPlaneRgba_[k] =
        colours[k] == 0
            ? 0
            : static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(channel(light.r * light.a * tint.r)) << 16 |
                                   static_cast<uint32_t>(channel(light.g * light.a * tint.g)) << 8 |
                                   static_cast<uint32_t>(channel(light.b * light.a * tint.b)));
  }
  tintActive_ = true;
}

void Graphics::ClearTintPlane() {
  if (!tintActive_) return;
  tintSheetHeight_[0] = tintSheetHeight_[1] = tintPlaneRgba_[0] = tintPlaneRgba_[1] = tintPlaneRgba_[2] = 0;
  tintActive_ = false;
  PopBlendMode();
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
  if (meshManList_.empty()) meshManList_.resize(1);
  if (!meshManList_[0]) meshManList_[0] = std::make_unique<MeshManager>(this, layerLink_, dynamic_, GetDepthBits());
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

// The paint.

void Graphics::BeginPaint(int32_t meshId, bool alter) {
  if (!IsRenderGUIMode() && !alter) {
    if (meshId == -1) {
      BeginMeshAll();
    } else if (static_cast<size_t>(meshId) < meshManList_.size() && meshManList_[static_cast<size_t>(meshId)]) {
      meshManList_[static_cast<size_t>(meshId)]->BeginMesh();
    }
  }
  ResetRender();
  if (meshId != -1 && !IsRenderGUIMode()) SetCurrentMeshManager(meshId);
  current_ = this;
}

void Graphics::EndPaint(int32_t meshId, bool alter) {
  if (!IsRenderGUIMode()) {
    for (size_t i = 0; i < meshManList_.size(); ++i) {
      MeshManager* m = meshManList_[i].get();
      if (!m || (meshId != -1 && static_cast<size_t>(meshId) != i)) continue;
      if (alter)
        m->EndAlterRender();
      else
        m->EndMesh();
      m->ClearChanges();
    }
  }
  EndGLRender(true);
}

// The GL batch of the screen.

void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_) return;
  if (glRender_) {
    FlushGLRender(false);
  } else {
    BeginMeshAll();
    glTextCount_ = 0;
    glRender_ = true;
  }
  ++glRenderCount_;
  glMatrix_ = backend::Matrix4::Identity();
  PushClipEnable(clipEnable);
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
  static const String name(u"FlushGLRender");  // built once: the frame's path allocates nothing
  util::Profiler::Controller sample(util::Profiler::BeginSample(name));
  const backend::Matrix4 m = GLBatchMatrix();
  CurrentMeshManager();
  for (const auto& mm : meshManList_)
    if (mm) {
      mm->EndMesh();
      mm->RenderMesh(m);
    }
  if (!meshOnly && glTextCount_ > 0) DrawQueuedTexts();
  GLClear(true, false, false, -1);
  for (const auto& mm : meshManList_)
    if (mm) mm->BeginMesh();
}

void Graphics::QueueGLText(const GuiLabel& label) {
  if (glTextCount_ == static_cast<int32_t>(glTextList_.size())) glTextList_.emplace_back();
  GLText& t = glTextList_[static_cast<size_t>(glTextCount_++)];
  t.x = label.x, t.y = label.y, t.width = label.width, t.height = label.height;
  t.text = label.text;
  t.font = label.font, t.size = label.size, t.style = label.style;
  t.color = label.color;
  t.clip = clipRect_;
  t.isClip = true;
  t.log = util::Log::IsLoggingDrawCall;
}

// The queued texts in order, each in a GUI group of the clip it was queued
// under, as one batch of labels; the clip and the group are put back
// afterwards.
void Graphics::DrawQueuedTexts() {
  const std::array<float, 4> clip = clipRect_;
  ScopeExit restore{[this, clip] {
    glTextCount_ = 0;
    clipRect_ = clip;
  }};
  const std::shared_ptr<GuiLabelServices> labels = Service<GuiLabelServices>::Get();
  // Nothing else draws until the last queued text: they go as one batch.
  labels->BeginBatch();
  bool batchEnded = false;
  ScopeExit batch{[&labels, &batchEnded] {
    if (batchEnded) return;
    // Leaving on a failure, which goes on: the batch is closed all the same.
    try {
      labels->EndBatch();
    } catch (...) {
    }
  }};
  GuiLabel label;
  // The labels' texts go into the kept buffer, which comes back after.
  label.text = std::move(labelText_);
  ScopeExit keep{[this, &label] { labelText_ = std::move(label.text); }};
  for (int32_t i = 0; i < glTextCount_; ++i) {
    const GLText& t = glTextList_[static_cast<size_t>(i)];
    clipRect_ = t.isClip ? t.clip : std::array<float, 4>{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    UpdateGUIGroup();
    label.x = t.x, label.y = t.y, label.width = t.width, label.height = t.height;
    label.text = t.text;
    label.font = t.font, label.size = t.size, label.style = t.style;
    label.color = t.color;
    labels->DrawLabel(label);
    if (t.log) util::Log::AddLogDrawCall(String(u"* DrawString"), 1);
  }
  batchEnded = true;
  labels->EndBatch();
  glTextCount_ = 0;
  clipRect_ = clip;
  UpdateGUIGroup();
}

namespace {

// The projection of a batched target's draws made at once: pixels with y up,
// depths 0 to 1 500 000 from near to far.
backend::Matrix4 TargetProjection(float w, float h) {
  backend::Matrix4 m = backend::Matrix4::Ortho(0, w, 0, h);
  m.m[10] = 2.0f / static_cast<float>(MeshManager::DEPTH_MAX);
  m.m[14] = -1.0f;
  return m;
}

// The depth a flat quad at `z` drawn through `m` writes: its clip-space
// depth over w, from -1..1 to GL's depth range of 0..1.
float WindowDepth(const backend::Matrix4& m, float z) {
  const float clipZ = m.m[10] * z + m.m[14];
  const float clipW = m.m[11] * z + m.m[15];
  return clipZ / clipW * 0.5f + 0.5f;
}

}  // namespace

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color) {
  const std::shared_ptr<Material> material =
      MaterialManager::GetInstance().GetMaterial(*this, clearDepth, clearColor, clearStencil);
  const EngineColor c = color == -1 ? EngineColor{0, 0, 0, 1} : ArgbToColor(color);
  if (!isGUI_) {
    GLClearMesh(material, clearColor, color);
    return;
  }
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const float z = kGuiClearZ;
  backend::WithPixelMatrix(width_, height_, [&](backend::ImmediateMode& im) {
    if (!material || !material->SetPass(0)) return;
    if (clearColor || !BackendClear(im.Projection() * im.Model(), clearDepth, clearStencil, 0)) {
      im.Begin(backend::ImmediateMode::Mode::Quads);
      im.Color(c.r, c.g, c.b, c.a);
      im.Vertex3(0, h, z);
      im.Vertex3(w, h, z);
      im.Vertex3(w, 0, z);
      im.Vertex3(0, 0, z);
      im.End();
    }
    if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(String(u"* GLClear"), 1);
  });
}

// Over the whole target, a clear of depth and stencil is the back end's own
// clear to the values the GUI pass's clear quad writes (its depth at
// kGuiClearZ through `pixelMatrix`): a software renderer shades
// every pixel of a quad, and the GUI pass clears many times a frame (each
// clip and each flushed batch). False where the quad must be drawn: the
// back end does not tell its target's size, or the context covers only a
// part of it.
bool Graphics::BackendClear(const backend::Matrix4& pixelMatrix, bool clearDepth, bool clearStencil,
                            int32_t stencilValue) {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (be == nullptr || be->TargetSize() != std::array<int32_t, 2>{width_, height_}) return false;
  be->Clear(false, clearDepth, clearStencil, {0, 0, 0, 0}, WindowDepth(pixelMatrix, kGuiClearZ), stencilValue);
  return true;
}

// A picture's or layer's clear: the cached full-target quad drawn at once.
// The quad keeps the size of the first clear; its colour changes only when
// a colour clear asks for another one.
void Graphics::GLClearMesh(const std::shared_ptr<Material>& material, bool clearColor, int32_t color) {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (!material || !be) return;
  const float z = 1499901.0f;
  bool upload = false;
  if (!clearMesh_ || clearMeshGeneration_ != backend::RenderBackend::Generation()) {
    clearMesh_ = be->CreateMesh();
    clearMeshGeneration_ = backend::RenderBackend::Generation();
    clearMeshColored_ = false;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    clearMeshSize_ = {w, h};
    upload = true;
  }
  const EngineColor c = color == -1 ? EngineColor{0, 0, 0, 1} : ArgbToColor(color);
  if (clearColor) {
    const std::array<float, 4> want{c.r, c.g, c.b, c.a};
    float d = 0;
    for (size_t i = 0; i < 4; ++i) d += (want[i] - clearMeshColor_[i]) * (want[i] - clearMeshColor_[i]);
    if (!clearMeshColored_ || d >= 1e-10f) {
      clearMeshColor_ = want;
      clearMeshColored_ = true;
      upload = true;
    }
  }
  if (upload) {
    const float w = clearMeshSize_[0], h = clearMeshSize_[1];
    const std::array<float, 4> k = clearMeshColored_ ? clearMeshColor_ : std::array<float, 4>{1, 1, 1, 1};
    const backend::Vertex v[4] = {{0, 0, z, 0, 0, k[0], k[1], k[2], k[3]},
                                  {w, 0, z, 0, 0, k[0], k[1], k[2], k[3]},
                                  {w, h, z, 0, 0, k[0], k[1], k[2], k[3]},
                                  {0, h, z, 0, 0, k[0], k[1], k[2], k[3]}};
    static const uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
    clearMesh_->SetData(v, tris);
  }
  const backend::PassBinding binding = material->Binding();
  backend::DrawCall call;
  call.label = binding.label;
  call.program = binding.program.get();
  call.texture = binding.texture.get();
  call.state = binding.state;
  call.matrix = TargetProjection(static_cast<float>(width_), static_cast<float>(height_));
  call.uniforms = binding.uniforms;
  be->DrawMesh(*clearMesh_, call);
  if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(std::shared_ptr<MaterialServices>(material), 1);
}

}  // namespace ardel::stage::ui
