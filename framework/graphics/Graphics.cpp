// The drawing context: binding, the per-paint reset, colours, origin, scale,
// render rectangle, the value stacks, depth, render queue and snapshots.
// Transforms are in GraphicsTransform.cpp.
#include "framework/graphics/Graphics.h"

#include <algorithm>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/CanvasServices.h"

namespace ardel::stage::ui {

namespace {

// Pushes `value` on a stack of reusable entries.
template <class T>
void Push(std::vector<T>& stack, int32_t& count, const T& value) {
  // `count` is the live depth and the vector's size the deepest depth so far. After two pushes and
  // a pop they are 1 and 2, and the next push overwrites entry 1 instead of growing the vector.
  if (count == static_cast<int32_t>(stack.size()))
    stack.push_back(value);
  else
    stack[static_cast<std::size_t>(count)] = value;
  ++count;
}

// The saved value on top, taken off; none when nothing is saved.
template <class T>
const T* Pop(const std::vector<T>& stack, int32_t& count) {
  if (count <= 0) return nullptr;
  --count;
  // Points into the stack itself, so the value must be used or copied before the next push there.
  // A vector<bool> has no addressable elements and cannot be popped through this helper.
  return &stack[static_cast<std::size_t>(count)];
}

float EditorImageExpand() { return Config::STAGE_EDITOR ? 0.20f : Graphics::DefaultImageExpand; }

}  // namespace

// One shared object, refreshed at each call. A context that keeps its address sees later display
// sizes through the camera, while its own width_ and height_ stay as Init took them.
const Camera& Graphics::MainCamera() {
  static Camera main;
  const std::shared_ptr<native::DisplaySizeServices> display = Service<native::DisplaySizeServices>::Get();
  main.pixelWidth = static_cast<float>(display->WidthPixels());
  main.pixelHeight = static_cast<float>(display->HeightPixels());
  return main;
}

void Graphics::CommonConstruction() {
  scale_ = 100;
  culling_ = type::RectF::Null;
  localMatrixIndex_ = -1;
  depthScale_ = 100;
  // Room for kStackRoom nested saves in every stack, taken with the context:
  // a frame that first nests its saves deeper than any before (a balloon
  // over a clipped, moved picture) grows none of them.
  clipStack_.reserve(kStackRoom);
  clipEnableStack_.reserve(kStackRoom);
  renderModeStack_.reserve(kStackRoom);
  blendModeStack_.reserve(kStackRoom);
  cullingStack_.reserve(kStackRoom);
  imageClipStack_.reserve(kStackRoom);
  imageExpandStack_.reserve(kStackRoom);
  useFontTextureStack_.reserve(kStackRoom);
  fontStack_.reserve(kStackRoom);
  originStack_.reserve(kStackRoom);
  depthOffsetStack_.reserve(kStackRoom);
  renderQueueStack_.reserve(kStackRoom);
  stackState_.reserve(kStackRoom);
  localMatrixStack_.reserve(kStackRoom);
  backupWorldMatrix_.reserve(kStackRoom);
  renderMatrixEnable_.reserve(kStackRoom);
  localCoordinates_.reserve(kStackRoom);
}

Graphics::Graphics() {
  CommonConstruction();
  isGUI_ = true;
  dynamic_ = true;
  Init(nullptr, nullptr);
}

Graphics::Graphics(std::shared_ptr<Image> img, const Camera* camera) {
  CommonConstruction();
  dynamic_ = true;
  Init(std::move(img), camera);
}

Graphics::Graphics(const LayerTarget& layer) {
  CommonConstruction();
  dynamic_ = layer.dynamic;
  layerLink_ = layer.offscreen;
  offscreen_ = layer.dynamic ? layer.offscreen : nullptr;
  // Rests on the line before: offscreen_ is null for a static layer, whose density therefore stays
  // 1.
  layerDensity_ = offscreen_ ? layer.density : 1;
  Init(layer.image, layer.camera);
}

Graphics::~Graphics() {
  // Keeps GetCurrent from answering a destroyed context; when another context is current, it stays
  // so.
  if (current_ == this) current_ = nullptr;
}

void Graphics::Init(std::shared_ptr<Image> img, const Camera* camera) {
  // imageExpand_ is static, so binding or resetting one context puts the value back for all of
  // them.
  imageExpand_ = EditorImageExpand();
  render_ = std::move(img);
  camera_ = camera;
  if (render_) {
    width_ = render_->GetWidth();
    height_ = render_->GetHeight();
  } else {
    const Camera& c = camera ? *camera : MainCamera();
    // The 0.1 keeps a size just under a whole number from losing a pixel: 1023.95 becomes 1024.
    width_ = FloatTo<int32_t>(c.pixelWidth + 0.1f);
    height_ = FloatTo<int32_t>(c.pixelHeight + 0.1f);
  }
  if (!camera_) camera_ = &MainCamera();
  renderRect_ = {0, 0, width_, height_};
  // A context drawn with before its first reset clips to its whole target.
  clipRect_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  font_.Init();
  // Passing font_ itself skips the copy in SetFont and leaves its other work, fitting the used
  // size to the scale.
  SetFont(font_);
  linearFilter_ = true;
  scale_ = 100;
  UpdateWorldMatrix();
  SetRenderMode(0, 255, 0);
  localMatrixIndex_ = -1;
  // Written to the field directly because SetFont keeps the flag font_ already has, whatever the
  // font passed in carries.
  font_.useFontTexture_ = DefaultUseFontTexture;
  useFontTextureCount_ = 0;
  localCoordinateCount_ = 0;
  renderMatrixEnableCount_ = 0;
  backupWorldMatrixCount_ = 0;
  gravityPoints_.clear();
  fontKeep_ = false;
  // The local matrix index and frame count were reset after the first update, and the screen
  // matrix depends on them.
  UpdateWorldMatrix();
}

void Graphics::ResetRender() {
  isGuiGroupRect_ = false;
  // The lock and its settings are static in Font, so the reset of any context clears them for
  // every other one too.
  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  Service<FontLayoutServices>::Get()->SetPictographVisible(true);
  // Zeroed counts discard the saves without restoring their values; the entries stay in the
  // vectors for the next pushes.
  renderModeCount_ = blendModeCount_ = originCount_ = fontCount_ = clipCount_ = clipEnableCount_ = 0;
  renderQueueCount_ = imageClipCount_ = cullingCount_ = stackStateCount_ = 0;
  imageExpand_ = EditorImageExpand();
  imageExpandCount_ = 0;
  ClearImageClip();
  // The first picture of the new paint must not take over the passes made for the last draw of the
  // previous one.
  renderCache_.Empty = true;
  ClearCulling();
  if (IsStencil()) clipEnable_ = true;
  isClipRegionGL_ = false;
  useFigureClip_ = false;
  settingShapeClip_ = shapeClipMaskMode_ = false;
  // The scale is still the previous paint's at this point, so the matrix built here is
  // provisional. The update at the end, after scale, origin and local matrices are reset, gives
  // the one the paint starts with.
  ClearRenderRect();
  SetRenderMode(0, 255, 0);
  flipmode_ = 0;
  Graphics::SetColor(GetColorOfRGB(0, 0, 0));  // the context's own colour, whatever a subclass records
  ClearClip();
  renderQueue_ = 0;
  // After a reset clipping is on for the screen and off for picture and layer contexts.
  if (render_ || IsStencil()) clipEnable_ = isGUI_, isClipRegionGL_ = false;
  meshId_ = 0;
  blendModeCount_ = 0;
  SetBlendMode(0, 0);
  tintSheetHeight_[0] = tintSheetHeight_[1] = tintPlaneRgba_[0] = tintPlaneRgba_[1] = tintPlaneRgba_[2] = 0;
  tintActive_ = drawingTintPlane_ = false;
  originX_ = originY_ = 0;
  font_.Init();
  depthOffset_ = 0;
  depthOffsetCount_ = 0;
  cameraDepth_ = 0;
  scale_ = 100;
  localMatrixIndex_ = -1;
  worldMatrix_.Reset();
  localCoordinateCount_ = renderMatrixEnableCount_ = backupWorldMatrixCount_ = 0;
  UpdateWorldMatrix();
}

void Graphics::Dispose(bool keep) {
  // With `keep` nothing changes at all, and IsDisposed goes on answering false.
  if (keep) return;
  // The test reads i before the decrement, so the unsigned index ends at 0 without wrapping: three
  // managers are visited as 2, 1, 0.
  for (size_t i = meshManList_.size(); i-- > 0;)
    if (meshManList_[i]) meshManList_[i]->Clear();
  meshManList_.clear();
  // One empty slot in the room kept; a context that never drew has none to
  // keep and makes none (its first draw would), so that a layer that goes
  // unpainted allocates nothing in going.
  if (meshManList_.capacity() > 0) meshManList_.resize(1);
  meshId_ = 0;
  disposed_ = true;
}

void Graphics::ClearRect(float x, float y, float width, float height) {
  const int32_t saved = color_;
  // Declared before the colour changes, so the old colour comes back on every way out of the
  // method.
  ScopeExit restore{[this, saved] { SetColor(saved); }};
  SetColor(Service<CanvasServices>::Get()->BackgroundColor());
  FillRect(x, y, width, height);
}

void Graphics::Screen(int32_t w, int32_t h) {
  const int32_t W = render_ ? render_->GetWidth() : 1024, H = render_ ? render_->GetHeight() : 1024;
  {
    const float ox = originX_, oy = originY_, scale = scale_;
    const int32_t localIndex = localMatrixIndex_, localFrames = localCoordinateCount_;
    // The guards run in reverse order at the end of the block: render mode, colour, then origin,
    // scale and local matrices. All are done before SetRenderRect below, which needs the caller's
    // scale.
    ScopeExit restore{[&] {
      originX_ = ox, originY_ = oy, scale_ = scale;
      localMatrixIndex_ = localIndex, localCoordinateCount_ = localFrames;
      UpdateWorldMatrix();
    }};
    originX_ = originY_ = 0;
    scale_ = 100;
    // Lowering the index and count only hides the local matrices and frames; their entries stay
    // put, so restoring the two numbers brings them back.
    localMatrixIndex_ = -1, localCoordinateCount_ = 0;
    UpdateWorldMatrix();
    const int32_t saved = color_;
    ScopeExit colour{[this, saved] { SetColor(saved); }};
    SetRenderMode(OP_ADD, 128, 127);
    // Leaves plain replace mode, not the mode in force before the call; a caller that needs its
    // own mode saves it with PushRenderMode first.
    ScopeExit mode{[this] { SetRenderMode(0, 255, 0); }};
    SetColor(BLACK);
    FillRect(0, 0, static_cast<float>(W), static_cast<float>(H));
  }
  // Centres by halving what is left over: 800 × 600 on a 1024 × 1024 target starts at (112, 212).
  // SetRenderRect then applies the current scale to all four numbers.
  SetRenderRect((W - w) / 2, (H - h) / 2, w, h);
}

// Colour.

void Graphics::SetColor(int32_t c) {
  // The packed colour and its float form must change together, since shapes and texts may read
  // either one.
  color_ = c;
  textColor_ = ArgbToColor(c);
}

EngineColor Graphics::ArgbToColor(int32_t argb) { return EngineColor::FromArgb(argb); }

int32_t Graphics::GetColorOfRGB(int32_t r, int32_t g, int32_t b) { return GraphicsServices::GetColorOfRGB(r, g, b); }

int32_t Graphics::GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a) { return Pack(r, g, b, a); }

int32_t Graphics::ColorToArgb(const EngineColor& color) { return EngineColor::ToArgb(color); }

int32_t Graphics::ColorToRgb(const EngineColor& color) {
  return ColorToArgb(EngineColor{color.r, color.g, color.b, 1.0f}) | static_cast<int32_t>(0xFF000000u);
}

EngineColor Graphics::RgbToColor(int32_t rgb) {
  // The alpha bits of the argument have no effect: 0x00FF0000 gives an opaque red.
  EngineColor c = ArgbToColor(rgb);
  c.a = 1.0f;
  return c;
}

Graphics::ARGB Graphics::GetColorElements(int32_t color) {
  // Unsigned, so that shifting a colour with its top bit set brings in zeros. 0x80FF0040 splits
  // into A 128, R 255, G 0, B 64.
  const uint32_t v = static_cast<uint32_t>(color);
  return ARGB{static_cast<int32_t>(v >> 24 & 255), static_cast<int32_t>(v >> 16 & 255),
              static_cast<int32_t>(v >> 8 & 255), static_cast<int32_t>(v & 255)};
}

// Drawing operations that belong to the shape and text layers.

// Font.

void Graphics::SetFont(const Font& f) {
  // The kept label style belongs to the font being replaced, so it must be looked up again.
  fontKeep_ = false;
  // The texture flag belongs to the context: it is carried over the copy, and a font passed in
  // cannot switch it.
  const bool texture = font_.useFontTexture_;
  if (&f != &font_) font_.Copy(f);
  font_.useFontTexture_ = texture;
  font_.AdjustFontSize(scale_);
}

void Graphics::PushFont() { Push(fontStack_, fontCount_, font_); }

void Graphics::PushFont(int32_t size) {
  // The resized font is built in fontBuf_ so that font_ is still unchanged when PushFont saves it.
  // A size of 0 to 2 is taken as a preset, 1 standing for a height of 24 before scaling; from 3 on
  // it is a pixel height.
  fontBuf_.Copy(font_);
  fontBuf_.SetSize(size, true);
  PushFont();
  SetFont(fontBuf_);
}

void Graphics::PopFont() {
  // Going through SetFont fits the saved font to the scale in force now, not the one it was saved
  // under, and keeps the current texture flag.
  if (const Font* f = Pop(fontStack_, fontCount_)) SetFont(*f);
}

// Origin, scale and render rectangle.

void Graphics::SetOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
  UpdateWorldMatrix();
}

void Graphics::PushOrigin() { Push(originStack_, originCount_, std::array<float, 2>{originX_, originY_}); }

void Graphics::PushOrigin(float x, float y, bool concat) {
  PushOrigin();
  // With the origin at (10, 5), pushing (3, 4) moves it to (13, 9) when `concat` is set and to (3,
  // 4) otherwise.
  if (concat)
    SetOrigin(originX_ + x, originY_ + y);
  else
    SetOrigin(x, y);
}

void Graphics::PopOrigin() {
  if (const auto* o = Pop(originStack_, originCount_)) SetOrigin((*o)[0], (*o)[1]);
}

int32_t Graphics::GetOriginX() const { return FloatTo<int32_t>(originX_); }
int32_t Graphics::GetOriginY() const { return FloatTo<int32_t>(originY_); }

// The ratio is a percent and replaces the old one instead of multiplying it. The font is left
// alone here; SetFont applies the scale to it.
void Graphics::Scale(float scaleRatio) {
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

void Graphics::UpdateWorldMatrix() {
  // The steps are written outermost first, so a point is moved by the origin, then scaled, then
  // moved by the render rectangle. With origin 10, scale 200 and rectangle left 100, x = 5 lands
  // at (5 + 10) × 2 + 100 = 130. Any change to these values needs this call, or the screen matrix
  // goes stale.
  worldMatrix_.Reset();
  worldMatrix_.PreTranslate(static_cast<float>(renderRect_[0]), static_cast<float>(renderRect_[1]));
  worldMatrix_.PreScale(scale_ / 100.0f, scale_ / 100.0f);
  worldMatrix_.PreTranslate(originX_, originY_);
  UpdateScreenMatrix();
}

// The rectangle is measured from the whole target, not from the one set before, and the origin
// drops to 0 unsaved; callers that want it back push it first.
void Graphics::SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  renderRectOrigin_ = {x, y, w, h};
  ClearRenderRect();
  // The 0.01 makes up for float error just below a whole number, while real fractions are still
  // cut: 33 at 150 percent is 49.51 and becomes 49.
  auto scaled = [this](int32_t v) { return FloatTo<int32_t>(scale_ * static_cast<float>(v) / 100.0f + 0.01f); };
  renderRect_ = {scaled(x), scaled(y), scaled(w), scaled(h)};
  originX_ = originY_ = 0;
  UpdateWorldMatrix();
  ClearClip();
}

void Graphics::ClearRenderRect() {
  renderRect_ = {0, 0, width_, height_};
  originX_ = originY_ = 0;
  UpdateWorldMatrix();
  ClearClip();
}

const std::array<float, 4>& Graphics::GetRenderRect() {
  getRenderRectTmp_ = clipRect_;
  return getRenderRectTmp_;
}

// Clip, render and blend modes, culling, image clip, image expand.

// The clip and its switch are in GraphicsClip.cpp.

void Graphics::SetRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) {
  renderOperator_ = op;
  renderSrcRatio_ = srcRatio;
  // A weighted add whose weights sum to 256 keeps the sum at 255.
  renderDstRatio_ = (op == OP_ADD && srcRatio + dstRatio == 256) ? dstRatio - 1 : dstRatio;
  // Uses the adjusted target weight, so an add of 255 over 1, lowered to 255 over 0, counts as a
  // replace.
  renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && renderDstRatio_ == 0));
}

void Graphics::PushRenderMode() {
  Push(renderModeStack_, renderModeCount_, std::array<int32_t, 3>{renderOperator_, renderSrcRatio_, renderDstRatio_});
}

void Graphics::PopRenderMode() {
  // The saved weights are already adjusted, and a second pass leaves them alone: 128 and 128 were
  // stored as 128 and 127, which sum to 255.
  if (const auto* m = Pop(renderModeStack_, renderModeCount_)) SetRenderMode((*m)[0], (*m)[1], (*m)[2]);
}

void Graphics::SetBlendMode(int32_t mode, int32_t argb) {
  // Checked before any field is written, so a rejected mode leaves the current one in force.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) {
    throw ArgumentException("blend mode " + std::to_string(mode) + " is outside 0 to 3");
  }
  blendMode_ = mode;
  blendRgba_ = argb;
  blendColor_ = ArgbToColor(argb);
}

void Graphics::PushBlendMode() {
  Push(blendModeStack_, blendModeCount_, std::array<int32_t, 2>{blendMode_, blendRgba_});
}

void Graphics::PopBlendMode() {
  if (const auto* m = Pop(blendModeStack_, blendModeCount_)) SetBlendMode((*m)[0], (*m)[1]);
}

void Graphics::PushCulling() { Push(cullingStack_, cullingCount_, culling_); }

void Graphics::PopCulling() {
  if (const auto* c = Pop(cullingStack_, cullingCount_)) culling_ = *c;
}

// Rectangle and switch are saved as a pair, since a pop must bring back both.
void Graphics::PushImageClip() { Push(imageClipStack_, imageClipCount_, std::make_pair(imageClip_, imageClipOn_)); }

void Graphics::PopImageClip() {
  if (const auto* c = Pop(imageClipStack_, imageClipCount_)) imageClip_ = c->first, imageClipOn_ = c->second;
}

void Graphics::PushImageExpand() { Push(imageExpandStack_, imageExpandCount_, imageExpand_); }

void Graphics::PopImageExpand() {
  // The stack is this context's own but the value is shared, so a pop changes it for every
  // context.
  if (const float* e = Pop(imageExpandStack_, imageExpandCount_)) imageExpand_ = *e;
}

// Depth and render queue.

// The mesh depth of the current manager: depth steps scaled by `depthScale_`.
void Graphics::SetMeshDepth(float steps) {
  // Truncation sets the finest step: at a depth scale of 100, steps of 1.25 and 1.256 both give
  // 125.
  CurrentMeshManager().SetDepth(static_cast<float>(FloatTo<int32_t>(depthScale_ * steps)), false);
}

void Graphics::SetDepth(float depth) {
  SetMeshDepth(depthOffset_ + depth);
  // Kept without the offset, so GetDepth answers what the caller passed in.
  setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
  depthOffset_ = offset;
  SetMeshDepth(offset);
  // A new offset starts again from depth 0, and GetDepth answers 0 until the next SetDepth.
  setDepthValue_ = 0;
}

void Graphics::PushDepthOffset() { Push(depthOffsetStack_, depthOffsetCount_, depthOffset_); }

void Graphics::PushDepthOffset(float offset) {
  PushDepthOffset();
  // Adds to the offset in force, where SetDepthOffset replaces it; the value GetDepth answers is
  // not touched.
  depthOffset_ += offset;
  SetMeshDepth(depthOffset_);
}

void Graphics::PopDepthOffset() {
  // Only the offset comes back. The mesh manager keeps its depth until the next SetDepth or offset
  // change.
  if (const float* d = Pop(depthOffsetStack_, depthOffsetCount_)) depthOffset_ = *d;
}

// A context with a target picture draws into an off-screen target; the
// display set-up stores the same precision for both.
int32_t Graphics::GetDepthBits() const { return render_ ? Offscreen::DepthBits : DepthBits; }

void Graphics::PushRenderQueue() { Push(renderQueueStack_, renderQueueCount_, renderQueue_); }

void Graphics::PushRenderQueue(int32_t queue) {
  PushRenderQueue();
  renderQueue_ = queue;
}

void Graphics::PopRenderQueue() {
  if (const int32_t* q = Pop(renderQueueStack_, renderQueueCount_)) renderQueue_ = *q;
}

// Snapshots.

void Graphics::BeginState() {
  // Records how deep the stacks are, not the values in force: a change made without a push before
  // it outlives EndState. The depth-offset stack is not recorded, so its pushes need pops of their
  // own.
  StackState s;
  s.Clip = clipCount_;
  s.Font = fontCount_;
  s.RenderMode = renderModeCount_;
  s.Matrix = localMatrixIndex_;
  s.BlendMode = blendModeCount_;
  s.ClipEnable = clipEnableCount_;
  s.Origin = originCount_;
  s.RenderQueue = renderQueueCount_;
  s.ImageClip = imageClipCount_;
  s.Culling = cullingCount_;
  s.ImageExpand = static_cast<float>(imageExpandCount_);
  Push(stackState_, stackStateCount_, s);
}

void Graphics::EndState() {
  // Snapshots nest, and each call takes the latest. If one origin was saved at BeginState and four
  // are now, three are popped, the oldest of them last, which restores the origin as it was at the
  // first extra push. A stack already at or below its recorded depth is left alone.
  const StackState* taken = Pop(stackState_, stackStateCount_);
  if (!taken) return;
  const StackState s = *taken;
  while (clipCount_ > s.Clip) PopClip();
  while (fontCount_ > s.Font) PopFont();
  while (renderModeCount_ > s.RenderMode) PopRenderMode();
  while (localMatrixIndex_ > s.Matrix) PopMatrix();
  while (blendModeCount_ > s.BlendMode) PopBlendMode();
  while (clipEnableCount_ > s.ClipEnable) PopClipEnable();
  while (originCount_ > s.Origin) PopOrigin();
  while (renderQueueCount_ > s.RenderQueue) PopRenderQueue();
  while (imageClipCount_ > s.ImageClip) PopImageClip();
  while (cullingCount_ > s.Culling) PopCulling();
  while (static_cast<float>(imageExpandCount_) > s.ImageExpand) PopImageExpand();
}

// Anchors.

const std::array<int32_t, 2>& Graphics::GetAnchorPosition(int32_t x, int32_t y, int32_t width, int32_t height,
                                                          int32_t anchor) {
  thread_local std::array<int32_t, 2> result;
  int32_t left = x, top = y;
  // Centre wins when both bits are set, and with neither x is already the left edge. A width of 50
  // centred on x = 100 starts at 75.
  if (anchor & ANCHOR_CENTER)
    left = x - Div(width, 2);
  else if (anchor & ANCHOR_RIGHT)
    left = x - width;
  if (anchor & ANCHOR_MIDDLE)
    top = y - Div(height, 2);
  else if (anchor & ANCHOR_BOTTOM)
    top = y - height;
  result = {left, top};
  return result;
}

const std::array<float, 2>& Graphics::GetAnchorPositionF(float x, float y, float width, float height, int32_t anchor) {
  thread_local std::array<float, 2> result;
  float left = x, top = y;
  // Half the size is cut to a whole number, so a box centred on a whole coordinate also starts on
  // one: width 51 at x = 100 gives 75, not 74.5. The right and bottom anchors subtract the full
  // fractional size.
  if (anchor & ANCHOR_CENTER)
    left = x - static_cast<float>(FloatTo<int32_t>(width * 0.5f));
  else if (anchor & ANCHOR_RIGHT)
    left = x - width;
  if (anchor & ANCHOR_MIDDLE)
    top = y - static_cast<float>(FloatTo<int32_t>(height * 0.5f));
  else if (anchor & ANCHOR_BOTTOM)
    top = y - height;
  result = {left, top};
  return result;
}

DrawingState Graphics::GetDrawingState() const {
  // A copy by value, so changes made to the context later do not reach a state already handed out.
  DrawingState s;
  s.renderOperator = renderOperator_;
  s.renderSrcRatio = renderSrcRatio_;
  s.renderDstRatio = renderDstRatio_;
  s.blendMode = blendMode_;
  s.blendColor = blendColor_;
  s.clipEnable = clipEnable_;
  s.settingShapeClip = settingShapeClip_;
  s.shapeClipMaskMode = shapeClipMaskMode_;
  s.renderGUIMode = IsRenderGUIMode();
  s.renderQueue = renderQueue_;
  return s;
}

}  // namespace ardel::stage::ui
