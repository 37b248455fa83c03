// The drawing context of one target (the screen, a picture or an off-screen
// layer): the current colour, origin, scale, render rectangle, clip, local
// matrices and frames, font, render and blend mode, depth and render queue,
// each with a save-and-restore stack. Every paint starts from ResetRender.
// Coordinates are floats in local pixels, origin top-left, y downwards; the
// screen matrix takes them to target pixels (local matrices, then origin,
// scale and render rectangle).
//
// Stacks keep their entries for reuse: a pop with nothing saved does nothing,
// and a paint allocates only when it nests deeper than any paint before it.
// Main thread only.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/graphics/DrawingState.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/RenderPass.h"
#include "framework/graphics/backend/Matrix4.h"
#include "framework/graphics/services/TextFormatServices.h"
#include "framework/io/services/GraphicsServices.h"

namespace ardel::stage::ui {

namespace backend {
class IBackendMesh;
}
class Image;
class Material;
class MeshManager;
class MeshOffscreen;
class MeshRecord;
class PicturePages;
struct GuiLabel;

// The camera of a target: its size in pixels.
struct Camera {
  float pixelWidth = 0;
  float pixelHeight = 0;
};

class Graphics : public GraphicsServices {
 public:
  using GraphicsServices::SetColor;
  static constexpr int32_t AQUA = static_cast<int32_t>(0xFF00FFFFu), BLACK = static_cast<int32_t>(0xFF000000u),
                           BLUE = static_cast<int32_t>(0xFF0000FFu), FUCHSIA = static_cast<int32_t>(0xFFFF00FFu),
                           GRAY = static_cast<int32_t>(0xFF808080u), GREEN = static_cast<int32_t>(0xFF008000u),
                           LIME = static_cast<int32_t>(0xFF00FF00u), MAROON = static_cast<int32_t>(0xFF800000u),
                           NAVY = static_cast<int32_t>(0xFF000080u), OLIVE = static_cast<int32_t>(0xFF808000u),
                           PURPLE = static_cast<int32_t>(0xFF800080u), RED = static_cast<int32_t>(0xFFFF0000u),
                           SILVER = static_cast<int32_t>(0xFFC0C0C0u), TEAL = static_cast<int32_t>(0xFF008080u),
                           WHITE = static_cast<int32_t>(0xFFFFFFFFu), YELLOW = static_cast<int32_t>(0xFFFFFF00u);
  static constexpr int32_t FLIP_NONE = 0, FLIP_HORIZONTAL = 1, FLIP_VERTICAL = 2, FLIP_ROTATE = 3, FLIP_ROTATE_LEFT = 4,
                           FLIP_ROTATE_RIGHT = 5;
  static constexpr int32_t OP_REPL = 0, OP_ADD = 1, OP_SUB = 2;
  static constexpr int32_t BLEND_NONE = 0, BLEND_COLOR = 1, BLEND_LIGHT = 2, BLEND_GRAYSCALE = 3;
  static constexpr float DefaultImageExpand = 0.24f;

  struct ARGB {
    int32_t A = 0, R = 0, G = 0, B = 0;
  };
  // The depths of the stacks when a snapshot was taken.
  struct StackState {
    int32_t Clip = 0, Font = 0, RenderMode = 0, Matrix = 0, BlendMode = 0, ClipEnable = 0, Origin = 0, RenderQueue = 0,
            ImageClip = 0, Culling = 0;
    float ImageExpand = 0;
  };
  struct LocalCoordinate {
    int32_t begin_ = -1;
    int32_t index_ = -1;
  };
  struct GravityPoint {
    type::PointF Point;
    type::PointF To;
  };
  struct StretchArea {
    int32_t x = 0, width = 0, widthMax = 0;
    float scale = 1;
  };
  // A corner of a draw in GL coordinates.
  struct Vertex3 {
    float x = 0, y = 0, z = 0;
  };

  // Depth-buffer precision of the screen: 0 until the display set-up stores 24 or 16.
  static inline int32_t DepthBits = 0;
  static inline bool DefaultUseFontTexture = false;

  // A screen context (the display's size, the main camera).
  Graphics();
  // A context drawing into a picture (its size; the given camera, else the main one).
  Graphics(std::shared_ptr<Image> img, const Camera* camera);
  // A context of an off-screen layer drawing into the layer's picture with
  // the layer's camera; `dynamic` for the layer's dynamic pass.
  struct LayerTarget {
    std::shared_ptr<Image> image;
    const Camera* camera = nullptr;
    bool dynamic = false;
    // The layer the context's mesh managers draw into; a dynamic layer's
    // context also flushes its batch through it (clip and figure-clip writes).
    MeshOffscreen* offscreen = nullptr;
    // The dynamic layer's density: texts queued on its picture are placed at density × position.
    float density = 1;
  };
  explicit Graphics(const LayerTarget& layer);
  ~Graphics() override;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The camera that draws the screen: the display's size (DisplaySizeServices).
  static const Camera& MainCamera();

  // Binding and reset.
  void Init(std::shared_ptr<Image> img, const Camera* camera);
  void ResetRender();
  void Init() { ResetRender(); }
  // Without `keep` the mesh managers are cleared, last to first, and the
  // list becomes one empty slot; the context is not drawn with again.
  void Dispose(bool keep);
  bool IsDisposed() const { return disposed_; }
  static Graphics* GetCurrent() { return current_; }
  static void SetCurrent(Graphics* g) { current_ = g; }
  bool IsGUI() const { return isGUI_; }
  bool IsGLRender() const { return glRender_; }
  bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
  bool IsDynamicTarget() const { return dynamic_; }
  const std::shared_ptr<Image>& RenderTarget() const { return render_; }
  const Camera* GetCamera() const { return camera_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  // Colour.
  void SetColor(int32_t c) override;
  int32_t GetColor() const { return color_; }
  const EngineColor& TextColor() const { return textColor_; }
  static EngineColor ArgbToColor(int32_t argb);
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a);
  static int32_t ColorToArgb(const EngineColor& color);
  static int32_t ColorToRgb(const EngineColor& color);
  static EngineColor RgbToColor(int32_t rgb);
  static int32_t GetColorOfName(int32_t name) { return name; }
  static ARGB GetColorElements(int32_t color);

  // The drawing operations of the text and shape layers.
  void FillRect(float x, float y, float width, float height) override;
  // Fills the rectangle with the canvas's background colour; the colour
  // stays as it was.
  virtual void ClearRect(float x, float y, float width, float height);
  void PushFont(int32_t size) override;
  void PopFont() override;
  int32_t StringWidth(const String& text) override;
  float StringWidthF(const String& text);
  // A line of text at (x, y) by the anchor; a null text draws "null". Texts
  // with markup (automatic layout on) or line feeds (line spacing set) go
  // through the text layout.
  void DrawString(const String& text, float x, float y, int32_t anchor) override;
  using GraphicsServices::DrawString;
  void DrawString(const String& text, float x, float y, int32_t anchor, int32_t color);
  void DrawString(int64_t v, float x, float y, int32_t anchor = 17);
  // Through the text layout (markup and line breaks).
  void DrawString2(const String& text, float x, float y, int32_t anchor = 17);
  // The same with a text format (null: none), which for languages other than
  // Japanese overrides the font size and rewrites the position and anchor.
  void DrawString(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor = 17);
  void DrawString(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor, int32_t color);
  void DrawString(const TextFormatServices* lf, int64_t v, float x, float y, int32_t anchor = 17);
  // The `len` characters of `data` from `off`, top-left anchored.
  void DrawChars(const Array<char16_t>& data, float x, float y, int32_t off, int32_t len);
  void DrawString2(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor = 17);
  void DrawString2(const String& text, float x, float y, int32_t anchor, int32_t color);
  void DrawString2(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor, int32_t color);
  int32_t StringWidth(const TextFormatServices* lf, const String& text);
  float StringWidthF(const TextFormatServices* lf, const String& text);

  // Outlined and shadowed lines (outline or shadow in `color`, text in the
  // current colour), width-limited text (answering the laid-out width) and
  // the width such a text takes.
  void DrawStringBold(const String& str, float x, float y, int32_t color, int32_t anchor = 17);
  void DrawStringShadow(const String& str, float x, float y, int32_t color, int32_t anchor = 17);
  float DrawText(const String& str, float x, float y, float width, int32_t anchor);
  float DrawTextBold(const String& str, float x, float y, float width, int32_t color, int32_t anchor);
  float TextWidth(const String& str, float width);
  void DrawStringBold(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                      int32_t anchor = 17);
  void DrawStringShadow(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                        int32_t anchor = 17);
  // The outlined and shadowed lines through the text layout.
  void DrawStringBold2(const String& str, float x, float y, int32_t color, int32_t anchor = 17);
  void DrawStringBold2(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                       int32_t anchor = 17);
  void DrawStringShadow2(const String& str, float x, float y, int32_t color, int32_t anchor = 17);
  void DrawStringShadow2(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                         int32_t anchor = 17);
  float DrawText(const TextFormatServices* lf, const String& str, float x, float y, float width, int32_t anchor);
  float DrawTextBold(const TextFormatServices* lf, const String& str, float x, float y, float width, int32_t color,
                     int32_t anchor);
  float DrawTextShadow(const String& str, float x, float y, float width, int32_t color, int32_t anchor);
  float DrawTextShadow(const TextFormatServices* lf, const String& str, float x, float y, float width, int32_t color,
                       int32_t anchor);
  float TextWidth(const TextFormatServices* lf, const String& str, float width);
  // The font size at which every text fits `widthMax` (-1 when the current
  // one does); sizes of 5 and below are answered without measuring.
  int32_t GetFontSize(int32_t widthMax, std::span<const String> strings);
  // Shrinks the font until every text fits (not for short-word languages);
  // answers by how many pixels. EndReduceFont puts the font back.
  int32_t BeginReduceFont(int32_t widthMax, std::span<const String> strings);
  void EndReduceFont();
  bool IsReduceFont() const { return beginReduceFont_; }

  // The plugin's pictures of a text in the current label colour and size
  // (FontTextureCache); the expiry runs after every frame update.
  std::shared_ptr<Image> GetFontTexture(const String& text);
  std::shared_ptr<Image> GetFontTextureBold(const String& text);
  static void RemoveExpiredFontTextures();
  // The texts queued on `image` drawn over its draw: the picture's source
  // rectangle (sl, st, sr, sb) lies on the destination (dl, dt, dr, db).
  void DrawTextTasks(const Image& image, float dl, float dt, float dr, float db, float sl, float st, float sr,
                     float sb);
  // The balloons queued on `image` painted over its draw, on the same
  // rectangles as the texts.
  void DrawBalloonTasks(Image& image, float dl, float dt, float dr, float db, float sl, float st, float sr, float sb);
  // Adds the rectangle as a mask to every balloon queued on this context's
  // target picture; nothing without one.
  void MaskBalloon(int32_t x, int32_t y, int32_t width, int32_t height);
  // Draws a font-texture picture scaled into (x, y, width, height); none:
  // the drawing layer's scaled picture draw (tests install a recorder).
  using PictureDraw = void (*)(Graphics& g, const std::shared_ptr<Image>& picture, float x, float y, float width,
                               float height);
  static inline PictureDraw fontTexturePictureDraw_ = nullptr;

  // The font-texture flag's stack (the flag is the current font's).
  void PushFontTexture(bool use);
  void PopFontTexture();
  bool IsFontTexture() const { return font_.useFontTexture_; }

  // Text settings shared by all contexts, and this thread's automatic-layout stack.
  static void SetOutlineWidth(float width) { outlineWidth_ = width; }
  static float GetOutlineWidth() { return outlineWidth_; }
  static void SetOutlineQuality(int32_t quality) { outlineQuality_ = quality; }
  static int32_t GetOutlineQuality() { return outlineQuality_; }
  static void SetLineSpace(int32_t lineSpace) { lineSpacing_ = lineSpace; }
  static int32_t GetLineSpace() { return lineSpacing_; }
  static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
  static bool IsAutoTextLayout() { return autoTextLayout_; }
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();
  // Top-aligned screen text moved by the font's scale offset.
  bool fontScaleOffsetEnable_ = false;

  // Font.
  void SetFont(const Font& f);
  const Font& GetFont() const { return font_; }
  // A copy of the current font in `copy`.
  Font& GetFont(Font& copy) const;
  void PushFont();
  void PushFont(const Font& f);

  // Origin, scale and render rectangle.
  void SetOrigin(float x, float y);
  void PushOrigin();
  void PushOrigin(float x, float y, bool concat);
  void PopOrigin();
  int32_t GetOriginX() const;
  int32_t GetOriginY() const;
  float GetOriginFX() const { return originX_; }
  float GetOriginFY() const { return originY_; }
  void Scale(float scaleRatio);
  float GetScale() const { return scale_; }
  void SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h);
  void ClearRenderRect();
  // Darkens the whole target to about half (an opaque black fill added at
  // 128 over 127, origin, scale and local matrices out of effect) and
  // centres a w × h render rectangle on it; the screen counts as 1024 × 1024.
  void Screen(int32_t w, int32_t h);
  // The render rectangle in target pixels (x, y, width, height).
  const std::array<int32_t, 4>& RenderRect() const { return renderRect_; }
  // A copy of the clip rectangle (x, y, width, height), overwritten by the next call.
  const std::array<float, 4>& GetRenderRect();

  // Clip rectangle and clip switch (the values and stacks).
  void ClearClip();
  void PushClip();
  void PopClip();
  const std::array<float, 4>& ClipRect() const { return clipRect_; }
  bool IsClipEnable() const { return clipEnable_; }
  // Switches clipping; false (and nothing changed) to switch it on over a
  // target without a stencil buffer.
  bool SetClipEnable(bool enable);
  void PushClipEnable();
  bool PushClipEnable(bool enable);
  void PopClipEnable();
  // Whether the target has a stencil buffer: the screen, a picture, and a
  // render texture made with a depth and stencil buffer.
  bool IsStencil() const;
  // Whether clipping is on; a call while it is off is counted (and logged once).
  bool CheckClip();
  static int32_t ClipWarnings() { return clipWarning_; }
  // The clip as integers in display coordinates (shared, overwritten by the next call).
  const std::array<int32_t, 4>& GetClip();

  // Render mode, blend mode (values and stacks).
  void SetRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
  void PushRenderMode();
  void PopRenderMode();
  int32_t RenderOperator() const { return renderOperator_; }
  int32_t RenderSrcRatio() const { return renderSrcRatio_; }
  int32_t RenderDstRatio() const { return renderDstRatio_; }
  // `mode` 0 to 3, else an argument error.
  void SetBlendMode(int32_t mode, int32_t argb);
  void PushBlendMode();
  void PopBlendMode();
  int32_t BlendMode() const { return blendMode_; }
  int32_t BlendRgba() const { return blendRgba_; }

  // Recolouring by a tint plane: a sheet of pictures `sheetHeight` tall may
  // keep a second sheet under it, the parts that take a colour (a person's
  // clothes, say) in light neutral tones. From SetTintPlane to ClearTintPlane
  // every picture drawn whose height is twice `sheetHeight` is drawn, then
  // the same window of its plane over it multiplied by `argb` (opaque RGB).
  // Everything drawn meanwhile is multiplied by the light already set, or by
  // white, so that the pictures and their planes share their materials and
  // keep their order. Under the colour and grey blend modes the planes are
  // left out. A second plane (`sheetHeight2`, `argb2`; a height of 0 for
  // none) serves the pictures twice as high as its own sheet, so two kinds
  // of sheet (a person's clothes and its hair) take colours of their own;
  // the two heights differ. A picture three times as high as a plane's
  // sheet keeps two planes under it: the first in that plane's colour, the
  // second, under the first plane's sheets, in `argb3` (a person's clothes,
  // then its trousers), under the second's in the first plane's colour (a
  // head's hair, then a cap that follows the clothes). A colour of 0 draws
  // no plane of its own, its sheet height still telling the pictures apart.
  // With `argb3` the only colour, only the pictures that show its plane take
  // the light; every other picture draws as it does untinted (a resident's
  // body, which keeps no third grid, in its kind's own top and hair).
  // Not nested; a reset clears it.
  void SetTintPlane(int32_t sheetHeight, int32_t argb, int32_t sheetHeight2 = 0, int32_t argb2 = 0, int32_t argb3 = 0);
  void ClearTintPlane();
  bool HasTintPlane() const { return tintActive_; }

  // Culling rectangle, image clip and image expand (values and stacks).
  void SetCulling(const type::RectF& culling) { culling_ = culling; }
  const type::RectF& Culling() const { return culling_; }
  void PushCulling();
  void PopCulling();
  void ClearCulling() { culling_ = type::RectF::Null; }
  void ClearImageClip() { imageClip_.fill(kUnset), imageClipOn_ = false; }
  void PushImageClip();
  void PopImageClip();
  static float ImageExpand() { return imageExpand_; }
  // Stores the value shared by every context (0.24 becomes 0.2 in editor builds).
  static void SetImageExpand(float expand);
  static float GetImageExpand() { return imageExpand_; }
  void PushImageExpand();
  void PopImageExpand();

  // Depth and render queue. The current mesh manager's depth becomes
  // trunc(depth scale × (offset + depth)) (MeshManager::SetDepth, not back);
  // the offset setters move it to trunc(depth scale × offset).
  void SetDepth(float depth);
  float GetDepth() const { return setDepthValue_; }
  void SetDepthOffset(float offset);
  void PushDepthOffset();
  void PushDepthOffset(float offset);
  void PopDepthOffset();
  float GetDepthOffset() const { return depthOffset_; }
  void SetDepthScale(float scale) { depthScale_ = scale; }
  int32_t GetDepthBits() const;
  void SetCameraDepth(int32_t depth) { cameraDepth_ = depth; }
  int32_t CameraDepth() const { return cameraDepth_; }
  void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }
  int32_t GetRenderQueue() const { return renderQueue_; }
  void PushRenderQueue();
  void PushRenderQueue(int32_t queue);
  void PopRenderQueue();

  // State snapshots.
  void BeginState();
  void EndState();

  // Anchors: the top-left corner of a box whose anchor point is (x, y). The
  // arrays are the calling thread's and are overwritten by the next call.
  static const std::array<int32_t, 2>& GetAnchorPosition(int32_t x, int32_t y, int32_t width, int32_t height,
                                                         int32_t anchor);
  static const std::array<float, 2>& GetAnchorPositionF(float x, float y, float width, float height, int32_t anchor);

  void SetFlipMode(int32_t flipmode) { flipmode_ = flipmode; }
  int32_t FlipMode() const { return flipmode_; }
  void LinearFilter(bool enable) { linearFilter_ = enable; }
  bool IsLinearFilter() const { return linearFilter_; }
  // The shared texture pages that the pack pictures drawn through this
  // context join (none: each picture draws from its own texture).
  void SetPicturePages(std::shared_ptr<PicturePages> pages) { picturePages_ = std::move(pages); }
  const std::shared_ptr<PicturePages>& GetPicturePages() const { return picturePages_; }
  static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
  static bool IsRenderCache() { return renderCacheEnable_; }
  bool IsRenderModeEnable() const { return true; }
  static bool CheckAlphaRectEnable() { return true; }
  static bool CheckTransparentImageEnable() { return true; }
  std::shared_ptr<Image> GetGraphics() const { return nullptr; }
  // Locking, pictograph colours and sharpness buffers have no effect here.
  static void Lock() {}
  static void Unlock(bool forced) { (void)forced; }
  static void SetPictoColorEnabled(bool enabled) { (void)enabled; }
  static void SetSharpnessEnable(bool enable) { (void)enable; }
  static void SetSharpnessEnable(bool enable, int32_t quality, int32_t limitedWidth, int32_t limitedHeight) {
    (void)enable, (void)quality, (void)limitedWidth, (void)limitedHeight;
  }
  static void disposeSharpnessBuffer() {}
  // A shared array of four zeros.
  static const std::array<int32_t, 4>& GetSharpnessInfo() {
    static std::array<int32_t, 4> result{};
    result = {};
    return result;
  }

  // What decides a draw's shader and material.
  DrawingState GetDrawingState() const;
  void SetShapeClip(bool setting, bool maskMode) { settingShapeClip_ = setting, shapeClipMaskMode_ = maskMode; }

  // Local matrices and frames.
  void PushMatrix(const Matrix* matrix = nullptr);
  void PopMatrix();
  void SetMatrix(const Matrix* m);
  Matrix GetMatrix() const;
  Matrix GetLocalMatrix() const;
  const Matrix& GetScreenMatrix() const { return screenMatrix_; }
  const Matrix& GetWorldMatrix() const { return worldMatrix_; }
  void ClearLocalMatrix();
  void InsertMatrix(int32_t index, const Matrix* matrix);
  void RemoveMatrix(int32_t index);
  bool CheckLocalMatrix() const { return localMatrixIndex_ >= 0 || localCoordinateCount_ > 0; }
  bool CheckLocalCoordinate() const { return localCoordinateCount_ > 0; }
  int32_t LocalMatrixIndex() const { return localMatrixIndex_; }
  void UpdateScreenMatrix();
  void BeginLocalCoordination(float x, float y);
  void BeginLocalCoordination() { BeginLocalCoordination(0.0f, 0.0f); }
  // Only while a local matrix or frame is in force: a frame at (x, y), or at
  // (x, 0) for the one-argument forms, and the arguments become 0. The int
  // forms first bring the stencil up to date with the clip (UpdateGLClip).
  void BeginLocalCoordination(float* x, float* y);
  void BeginLocalCoordination(float* x) { BeginLocalCoordination(x, nullptr); }
  void BeginLocalCoordination(int32_t* x, int32_t* y);
  void BeginLocalCoordination(int32_t* x) { BeginLocalCoordination(x, nullptr); }
  void EndLocalCoordination();
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();

  // Mapping to target, GUI and GL coordinates.
  std::array<float, 2> GetTransPoint(float x, float y) const;
  graphics::RectangleF GetTransRect(float x, float y, float width, float height) const;
  graphics::RectangleF GetTransRect(const graphics::RectangleF& rect) const;
  std::array<float, 2> GetTransPointGUI(float x, float y) const;
  graphics::RectangleF GetTransRectGUI(const graphics::RectangleF& rect) const;
  void GetTransRectGUI(const graphics::RectangleF& rect, graphics::RectangleF& output) const {
    output = GetTransRectGUI(rect);
  }
  graphics::RectangleF& GetTransRectGUI(float x, float y, float width, float height, graphics::RectangleF& dst) const;
  std::array<float, 2> GetTransPointGL(float x, float y) const;
  void GetTransPointGL(std::vector<Vertex3>& vertices) const;
  // The four GL corners of a rectangle (top-left, top-right, bottom-right,
  // bottom-left) into `output`; gravity points apply inside a fill batch while
  // a picture's corners are computed.
  void GetTransRectGL(float x, float y, float width, float height, std::array<Vertex3, 4>& output, bool transform,
                      const graphics::RectangleF* gravityRect);
  // The same for a rectangle, always through the screen matrix.
  void GetTransRectGL(const graphics::RectangleF& rect, std::array<Vertex3, 4>& output,
                      const graphics::RectangleF* gravityRect) {
    GetTransRectGL(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, output, true, gravityRect);
  }
  // The height that GL y is flipped against: H − y.
  float GLFlipHeight() const;

  // Gravity points and the flags of the fill batch and picture draws that use them.
  const GravityPoint* GetGravityPoint(float x, float y) const;
  void AddGravityPoint(float x, float y, float toX, float toY);
  void ClearGravityPoints() { gravityPoints_.clear(); }
  void SetFillBatch(bool open) { beginFill_ = open; }
  void SetDrawingBitmap(bool drawing) { callDrawBitmap_ = drawing; }

  // Stretch areas.
  void BeginStretchArea(int32_t& x, int32_t& width, int32_t widthMin);
  void EndStretchArea();
  static bool IsStretchArea() { return stretchArea_.has_value(); }
  static const std::optional<StretchArea>& GetStretchArea() { return stretchArea_; }

  // Render passes, the screen's GL batch, clears, mesh managers and records
  // (GraphicsPasses.cpp).
  using RenderPass = ui::RenderPass;
  void SetRenderMode() { SetRenderMode(0, 255, 0); }
  void SetRenderMode(int32_t op, int32_t srcRatio);
  void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
  int32_t GetRenderModeOperator() const { return renderOperator_; }
  int32_t GetRenderModeSrcRatio() const { return renderSrcRatio_; }
  int32_t GetRenderModeDstRatio() const { return renderDstRatio_; }
  bool IsRenderReplace() const { return renderIsReplace_; }
  void SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
  void PushBlendMode(int32_t mode, int32_t argb);
  void PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
  int32_t GetBlendMode() const { return blendMode_; }
  int32_t GetBlendColor() const { return blendRgba_; }
  const EngineColor& BlendColor() const { return blendColor_; }
  void SetMaterial(std::shared_ptr<Material> material);
  const std::shared_ptr<Material>& ForcedMaterial() const { return renderForceMaterial_; }
  // The passes of one draw (a shared buffer, overwritten by the next call).
  std::span<RenderPass> GetRenderPass(const std::shared_ptr<Image>& image, std::span<const EngineColor> colors);
  std::span<RenderPass> GetRenderPass(const EngineColor& color) { return GetRenderPass(nullptr, color); }
  std::span<RenderPass> GetRenderPass(const std::shared_ptr<Image>& image, const EngineColor& color);
  std::span<RenderPass> GetRenderPass(const std::shared_ptr<Image>& image);
  std::span<RenderPass> GetRenderPass() { return GetRenderPass(std::shared_ptr<Image>()); }
  std::span<RenderPass> GetRenderPass(std::span<const EngineColor> colors) { return GetRenderPass(nullptr, colors); }
  void BeginGLRender(bool clipEnable);
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);
  int32_t GLRenderCount() const { return glRenderCount_; }
  void SetGLMatrix(const backend::Matrix4& m) { glMatrix_ = m; }
  // The transform the batch's meshes are rendered with: the GL matrix, then
  // the camera depth's z translation.
  backend::Matrix4 GLBatchMatrix() const;
  // Clears the whole target's depth, colour and stencil (0) as asked. The
  // colour -1 stands for "no colour given" and clears to opaque black, so
  // opaque white (also -1 as a packed colour) cannot be cleared to here;
  // callers rely on -1, and a near-white such as 0xFFFFFFFE serves instead.
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color);
  MeshManager& CurrentMeshManager();
  void SetCurrentMeshManager(int32_t id);
  int32_t MeshId() const { return meshId_; }
  // The mesh managers by id (a slot never used is none).
  int32_t MeshManagerCount() const { return static_cast<int32_t>(meshManList_.size()); }
  // The current mesh manager (made when the context has none yet).
  MeshManager* GetMeshManager() { return &CurrentMeshManager(); }
  MeshManager* GetMeshManager(int32_t id) const {
    return id >= 0 && id < MeshManagerCount() ? meshManList_[static_cast<size_t>(id)].get() : nullptr;
  }
  MeshOffscreen* LayerOffscreen() const { return layerLink_; }
  std::shared_ptr<MeshRecord> BeginMeshRecord();
  std::shared_ptr<MeshRecord> EndMeshRecord();
  void BeginMeshAll();
  void EndMeshAll();
  // The drawing context's side of opening and closing a paint: off the
  // immediate path the meshes of every mesh manager (meshId -1) or of one are
  // begun, the state is reset, the mesh manager chosen and the context made
  // current; the close ends those meshes (an in-place update of static
  // layers: `alter`, nothing begun and EndAlterRender at the end), clears the
  // groups' change marks and closes an open GL batch.
  void BeginPaint(int32_t meshId, bool alter = false);
  void EndPaint(int32_t meshId, bool alter = false);

  // A text queued in the open GL batch, drawn at its flush with the clip it was queued under.
  struct GLText {
    float x = 0, y = 0, width = 0, height = 0;
    String text;
    int32_t font = -1, size = 0, style = 0;
    std::array<float, 4> color{};
    std::array<float, 4> clip{};
    bool isClip = false;
    bool log = false;
  };
  // Queues `label` (GUI coordinates under the current clip) for the batch's flush.
  void QueueGLText(const GuiLabel& label);
  int32_t GLTextCount() const { return glTextCount_; }

  // Clipping to the stencil and culling (GraphicsClip.cpp).
  void SetClip(float x, float y, float w, float h);
  void PushClip(float x, float y, float w, float h);
  void ClipRect(float x, float y, float width, float height, bool push);
  // The clip in target pixels as integers (each edge truncated after adding 0.01).
  graphics::Rectangle ClipRegion() const;
  // Brings the stencil in line with the clip; a no-op while it already holds it.
  void UpdateGLClip();
  void FillStencilRegion(const graphics::Rectangle& region);
  // The GUI pass's clear of depth and stencil, then `region` written in the
  // stencil: one clear of the back end's when the region covers the target.
  void ClearAndFillStencilRegion(const graphics::Rectangle& region);
  // Where `region` covers the GUI pass's target, its clear of depth and
  // stencil and the clip mark written over it, made by one clear of the back
  // end's to the mark; false where they must be drawn.
  bool ClearStencilToMark(const graphics::Rectangle& region);
  // How often the stencil was written with a clip rectangle.
  int32_t ClipWrites() const { return clipWrites_; }
  // Figure clip: shapes and pictures drawn between Begin and End define the visible area.
  void SetFigureClipBegin(bool clear);
  void SetFigureClipMode(bool clip) { shapeClipMaskMode_ = !clip; }
  void SetFigureClipEnd();
  void ClearFigureClip();
  bool IsFigureClip() const { return useFigureClip_; }
  void SetCulling(float x, float y, float width, float height) { culling_ = type::RectF(x, y, width, height); }
  void PushCulling(float x, float y, float width, float height) {
    PushCulling();
    SetCulling(x, y, width, height);
  }
  const type::RectF& GetCulling() const { return culling_; }
  // Engine GUI groups (texts and GUI pictures on the screen): the open group
  // follows the clip; the GUI repaint forgets it before and closes it after.
  void UpdateGUIGroup();
  static void InitGUIGroup();
  static void EndGUIGroup();
  static bool IsGUIGroupOpen() { return guiBeginGroup_; }

  // Shapes in the current colour (GraphicsShapes.cpp).
  // The forms with a trailing colour draw in it and put the current colour back.
  void FillRect(float x, float y, float width, float height, int32_t color);
  void FillRectPoint(float left, float top, float right, float bottom);
  void FillRectPoint(float left, float top, float right, float bottom, int32_t color);
  void FillClipRect(float x, float y, float width, float height);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int32_t color);
  void FillTriangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);
  void FillTriangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t color);
  void DrawRect(float x, float y, float width, float height);
  void DrawRect(float x, float y, float width, float height, int32_t color);
  void DrawRect2(float x, float y, float width, float height) { DrawRect(x, y, width - 1, height - 1); }
  void DrawRect2(float x, float y, float w, float h, int32_t color) { DrawRect(x, y, w - 1, h - 1, color); }
  void DrawRectPoint(float l, float t, float r, float b) { DrawRect(l, t, r - l - 1, b - t - 1); }
  void DrawRectPoint(float l, float t, float r, float b, int32_t color) { DrawRect(l, t, r - l - 1, b - t - 1, color); }
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color);
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth);
  void DrawArc2(float x, float y, float w, float h, float s, float a) { DrawArc(x, y, w - 1, h - 1, s, a, 1); }
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle, int32_t color);
  void FillRoundRect(float x, float y, float width, float height, float r);
  void FillRoundRect(float x, float y, float width, float height, float r, int32_t color);
  // Line graphs: lines drawn in between join their corners.
  void BeginLineGraph();
  void EndLineGraph();
  bool IsLineGraph() const { return beginLineGraph_; }
  // The last line drawn (start, end, start + a, end + a, start + b, end + b,
  // local coordinates), none before the first.
  const std::optional<std::array<float, 12>>& LastLinePoints() const { return lastLinePoints_; }
  void BeginFill();
  void EndFill();
  int32_t BeginFillCount() const { return beginFillCount_; }
  // Segments of a full ellipse outline for a width plus height; 0 or less draws nothing.
  static int32_t ArcSegments(float width, float height);

  // Pictures (GraphicsImage.cpp, GraphicsImageShapes.cpp). Source
  // rectangles are in the picture's standard units (pixels without one).
  static inline const float kUnset = std::numeric_limits<float>::quiet_NaN();
  // The passes of the last picture draw, reused by the next draw of the same texture.
  struct RenderCache {
    std::shared_ptr<ui::Image> Image;
    int32_t AlphaType = 0;
    std::array<float, 4> Source{};
    graphics::RectangleF SourceRect;
    bool Valid = false;
    std::array<std::shared_ptr<Material>, 5> Materials;
    std::array<EngineColor, 5> Colors{};
    int32_t Count = 0;
    bool Empty = true;
    // The drawing state the passes were made for.
    std::array<int32_t, 9> State{};
    std::array<float, 4> Clip{};
    const Material* Forced = nullptr;
    // The picture drawn (the texture may be its atlas's).
    const ui::Image* Drawn = nullptr;
  };
  // A grey copy of a source rectangle of a picture, made for blend mode 3
  // (the list does not keep the drawn picture alive).
  struct GrayscaleImage {
    std::weak_ptr<ui::Image> Source;
    std::shared_ptr<ui::Image> Image;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
  };
  void DrawImage(const std::shared_ptr<Image>& image, float x, float y);
  void DrawImage(const std::shared_ptr<Image>& image, float dx, float dy, float sx, float sy, float width,
                 float height);
  void DrawScaledImage(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height, float sx,
                       float sy, float swidth, float sheight);
  // A width × height rectangle whose texture repeats beyond the picture.
  void DrawImageRepeat(const std::shared_ptr<Image>& image, float x, float y, float sx, float sy, float width,
                       float height);
  // The picture (or a source rectangle) cut as a pie slice around its centre, angles in degrees.
  void DrawImageArc(const std::shared_ptr<Image>& image, float x, float y, float startAngle, float arcAngle);
  void DrawImageArc(const std::shared_ptr<Image>& image, float x, float y, float sx, float sy, float width,
                    float height, float startAngle, float arcAngle);
  void ImageCheckUse(const std::shared_ptr<Image>& image);
  // Room made ahead for `pictures` pictures whose first draw comes in a
  // later, steady frame: the storage of their materials and cache entries,
  // their places in the atlas and their textures, so that drawing them then
  // allocates nothing.
  static void ReadyFirstDraws(std::size_t pictures);
  // Room in the kept text a screen label is copied into, so that a label up
  // to `units` long first drawn in a later, steady frame takes it in place.
  void ReadyLabelText(std::size_t units) { labelText_.Reserve(units); }
  void CopyArea(float, float, float, float, float, float) {}
  // The core part draw (culling, image clip, flip, block parts) and the bitmap draw.
  void _drawImage(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height, int32_t sx,
                  int32_t sy, float swidth, float sheight);
  // Whether a picture of a shared page draws from the page through this
  // context: the context at a whole multiple of the game's size (100 to
  // 400 %, whatever the draw's own stretch or place) and neither turned nor
  // sheared by a local matrix.
  bool PageServes() const;
  void _drawBitmap(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height, float sx,
                   float sy, float swidth, float sheight);
  // An indexed triangle list, textured when both `image` and `texCoords` are
  // given; the x and y of `verticies` are written back shifted by the draw
  // position step.
  void DrawPolygons(const std::shared_ptr<Image>& image, const Array<float>& verticies, const Array<float>& texCoords,
                    const Array<int32_t>& colors, const Array<int32_t>& indicies, const Array<float>& pivot);
  // A polygon's material alpha: the average of its vertex alphas, 1 from 0.999 on.
  static float PolygonAlpha(std::span<const EngineColor> colors);
  void SetImageClip(float x, float y, float width, float height);
  // The clip itself (x, y, width, height), or none when its x is unset.
  std::array<float, 4>* GetImageClip() { return std::isnan(imageClip_[0]) ? nullptr : &imageClip_; }
  void PushImageClip(float x, float y, float width, float height);
  void PushImageExpand(float expand);
  const RenderCache& GetRenderCache() const { return renderCache_; }
  const std::vector<GrayscaleImage>& GrayscaleImages() const { return grayscaleImages_; }
  static inline bool imageClipWarning_ = false;

  // Messages the log receives (for tests): how often PopMatrix went below the bottom.
  int32_t PopMatrixUnderflows() const { return popMatrixUnderflows_; }

 private:
  void SetMeshDepth(float steps);
  void CommonConstruction();
  // The nested saves each stack has room for from the start.
  static constexpr std::size_t kStackRoom = 8;
  void UpdateWorldMatrix();
  void RecomputeAccumulated(int32_t from);

  // Binding.
  std::shared_ptr<Image> render_;
  const Camera* camera_ = nullptr;
  bool isGUI_ = false;
  bool dynamic_ = true;
  bool disposed_ = false;
  bool glRender_ = false;
  int32_t width_ = 0, height_ = 0;
  std::array<int32_t, 4> renderRect_{};
  std::array<int32_t, 4> renderRectOrigin_{};
  std::array<float, 4> getRenderRectTmp_{};

  int32_t flipmode_ = 0;
  bool linearFilter_ = true;
  int32_t color_ = BLACK;
  EngineColor textColor_{0, 0, 0, 1};
  float scale_ = 100;

  // Clip, render and blend modes, culling, image clip, image expand.
  std::array<float, 4> clipRect_{};
  std::vector<std::array<float, 4>> clipStack_;
  int32_t clipCount_ = 0;
  bool clipEnable_ = false;
  std::vector<bool> clipEnableStack_;
  int32_t clipEnableCount_ = 0;
  bool settingShapeClip_ = false, shapeClipMaskMode_ = false;
  int32_t renderOperator_ = 0, renderSrcRatio_ = 255, renderDstRatio_ = 0;
  std::vector<std::array<int32_t, 3>> renderModeStack_;
  int32_t renderModeCount_ = 0;
  int32_t blendMode_ = 0, blendRgba_ = 0;
  // The tint planes (SetTintPlane): each sheet height (0: none) and plane's
  // blend colour (0: none drawn) with the third grid's colour after them,
  // whether planes are set and whether a plane is being drawn. With the
  // third colour alone (TintLightLate) the light (`tintLight_`) is set only around the
  // pictures with a third grid, while the blend mode is still the one the
  // planes were set under (`tintUnder_`: mode and colour).
  int32_t tintSheetHeight_[2]{}, tintPlaneRgba_[3]{};
  int32_t tintLight_ = 0, tintUnder_[2]{};
  bool tintActive_ = false, drawingTintPlane_ = false;
  bool TintLightLate() const { return tintActive_ && tintPlaneRgba_[0] == 0 && tintPlaneRgba_[1] == 0; }
  EngineColor blendColor_{};
  std::vector<std::array<int32_t, 2>> blendModeStack_;
  int32_t blendModeCount_ = 0;
  type::RectF culling_ = type::RectF::Null;
  std::vector<type::RectF> cullingStack_;
  int32_t cullingCount_ = 0;
  std::array<float, 4> imageClip_{kUnset, kUnset, kUnset, kUnset};
  bool imageClipOn_ = false;
  std::vector<std::pair<std::array<float, 4>, bool>> imageClipStack_;
  int32_t imageClipCount_ = 0;
  static inline float imageExpand_ = DefaultImageExpand;
  std::vector<float> imageExpandStack_;
  int32_t imageExpandCount_ = 0;

  static inline float outlineWidth_ = 1;
  static inline int32_t outlineQuality_ = 0;
  static inline int32_t lineSpacing_ = 0;
  static inline bool autoTextLayout_ = false;
  static inline thread_local std::vector<bool> autoTextLayoutStack_;
  static inline thread_local int32_t autoTextLayoutCount_ = 0;
  // The format prelude of every text operation and its end.
  struct FormatState {
    int32_t restoreSize = -1;
    bool locked = false;
  };
  void BeginFormat(const TextFormatServices* lf, float& x, float& y, int32_t& anchor, bool moveY, FormatState& st);
  void EndFormat(const FormatState& st);
  // `s`, or the text "null" for an absent one (without copying either).
  static const String& OrNullText(const String& s);
  void DrawStringCore(const TextFormatServices* lf, const String& str, float x, float y, int32_t anchor);
  void DrawStringScreen(const String& text, float x, float y, int32_t anchor);
  void DrawStringPicture(const String& text, float x, float y, int32_t anchor);
  float LayoutBox(const String& text, float x, float y, float width, int32_t h, int32_t color, int32_t anchor);
  void OutlineRings(const String& text, float x, float y, int32_t anchor, int32_t rings, bool shadow, bool layout);
  // The ring step of an outlined or shadowed line, drawn in the line's
  // colour before the line itself (`layout`: through the text layout).
  using RingStep = void (Graphics::*)(const String& text, float x, float y, int32_t anchor, bool layout);
  void BoldRings(const String& text, float x, float y, int32_t anchor, bool layout);
  void ShadowRings(const String& text, float x, float y, int32_t anchor, bool layout);
  // What the outlined and shadowed lines share around their ring step.
  void DecoratedLine(const TextFormatServices* lf, const String& str, float x, float y, int32_t color, int32_t anchor,
                     bool layout, RingStep rings);
  float DecoratedText(const TextFormatServices* lf, const String& str, float x, float y, float width, int32_t color,
                      int32_t anchor, bool shadow);
  Font drawTextTmp_;
  Font drawBitmapFont_;
  bool beginReduceFont_ = false;
  bool fontTextureBold_ = false;
  // The buffer a screen label's text is copied into, kept between lines.
  String labelText_;
  float layerDensity_ = 1;
  // The GUI label style's engine font and style, kept while fontKeep_ is set.
  int32_t guiStyleFont_ = -1, guiStyleStyle_ = 0;
  // The label style's size and text colour of the last screen string.
  int32_t guiStyleSize_ = 0;
  std::array<float, 4> guiStyleColor_{};
  std::vector<bool> useFontTextureStack_;
  int32_t useFontTextureCount_ = 0;

  // Font.
  Font font_;
  std::vector<Font> fontStack_;
  int32_t fontCount_ = 0;
  Font fontBuf_;
  bool fontKeep_ = false;

  // Origin, depth, render queue, snapshots.
  float originX_ = 0, originY_ = 0;
  std::vector<std::array<float, 2>> originStack_;
  int32_t originCount_ = 0;
  float depthOffset_ = 0;
  std::vector<float> depthOffsetStack_;
  int32_t depthOffsetCount_ = 0;
  float depthScale_ = 100;
  float setDepthValue_ = 0;
  int32_t cameraDepth_ = 0;
  int32_t renderQueue_ = 0;
  std::vector<int32_t> renderQueueStack_;
  int32_t renderQueueCount_ = 0;
  std::vector<StackState> stackState_;
  int32_t stackStateCount_ = 0;

  // Transforms.
  Matrix worldMatrix_;
  std::vector<std::array<Matrix, 2>> localMatrixStack_;
  int32_t localMatrixIndex_ = -1;
  Matrix screenMatrix_;
  std::vector<Matrix> backupWorldMatrix_;
  int32_t backupWorldMatrixCount_ = 0;
  std::vector<bool> renderMatrixEnable_;
  int32_t renderMatrixEnableCount_ = 0;
  std::vector<LocalCoordinate> localCoordinates_;
  int32_t localCoordinateCount_ = 0;
  std::vector<GravityPoint> gravityPoints_;
  bool beginFill_ = false;
  bool callDrawBitmap_ = false;
  int32_t popMatrixUnderflows_ = 0;

  // Render passes, GL batch and mesh managers (GraphicsPasses.cpp).
  bool renderIsReplace_ = true;
  std::shared_ptr<Material> renderForceMaterial_;
  int32_t glRenderCount_ = 0;
  backend::Matrix4 glMatrix_;
  std::vector<std::unique_ptr<MeshManager>> meshManList_;
  int32_t meshId_ = 0;
  MeshOffscreen* layerLink_ = nullptr;  // the layer of a layer context
  std::shared_ptr<PicturePages> picturePages_;
  MeshOffscreen* offscreen_ = nullptr;  // set only for a dynamic layer context
  std::vector<GLText> glTextList_;
  int32_t glTextCount_ = 0;
  std::shared_ptr<backend::IBackendMesh> clearMesh_;
  std::array<float, 4> clearMeshColor_{};
  bool clearMeshColored_ = false;
  uint64_t clearMeshGeneration_ = 0;
  std::array<float, 2> clearMeshSize_{};
  void DrawQueuedTexts();
  void GLClearMesh(const std::shared_ptr<Material>& material, bool clearColor, int32_t color);
  // The depth the GUI pass's clear quad stands at on the pixel matrix.
  static constexpr float kGuiClearZ = -100.0f;
  bool BackendClear(const backend::Matrix4& pixelMatrix, bool clearDepth, bool clearStencil, int32_t stencilValue);

  // Clip and shapes (GraphicsClip.cpp, GraphicsShapes.cpp).
  graphics::Rectangle clipRegionGL_;
  bool isClipRegionGL_ = false;
  bool useFigureClip_ = false;
  int32_t clipWrites_ = 0;
  std::array<int32_t, 4> getClipTmp_{};
  static inline int32_t clipWarning_ = 0;
  static inline graphics::Rectangle guiGroupRect_;
  static inline bool isGuiGroupRect_ = false;
  static inline bool guiBeginGroup_ = false;
  // Sets the clip from target pixels (what every clip operation ends in).
  void SetClipPixels(float x, float y, float w, float h);
  int32_t beginFillCount_ = 0;
  bool beginLineGraph_ = false;
  std::optional<std::array<float, 12>> lastLinePoints_;
  // The corner triangle joining a line from (x1, y1) with edge offsets a and
  // b to the last line, placed at the moved start (mx, my); false for none.
  bool LineJoin(float x1, float y1, float x2, float y2, float mx, float my, const float (&a)[2], const float (&b)[2],
                Vertex3 (&out)[3]) const;
  enum class ShapePrim : uint8_t { Quads, Triangles, Lines };
  // Emits `count` target vertices once per pass: as `prim` on the immediate
  // path (`immediate` vertices, or the same ones) and with `indices` into the batch.
  // `join`, when given, is a triangle the immediate path draws after the
  // shape in the same pass (a line graph's corner); `logName` names the draw
  // in the draw-call log.
  void EmitShape(const Vertex3* vertices, int32_t count, const int32_t* indices, int32_t indexCount, ShapePrim prim,
                 const Vertex3* immediate, int32_t immediateCount, bool clipRegion, const char16_t* logName,
                 const Vertex3* join = nullptr);

  // Pictures.
  bool ReuseRenderCache(const std::shared_ptr<Image>& texture);
  void StampRenderCache();
  std::shared_ptr<Image> GrayscaleOf(const std::shared_ptr<Image>& drawn, const std::shared_ptr<Image>& texture,
                                     float sx, float sy, float swidth, float sheight, int32_t ox, int32_t oy);
  RenderCache renderCache_;
  std::vector<GrayscaleImage> grayscaleImages_;

  static inline Graphics* current_ = nullptr;
  static inline bool renderCacheEnable_ = true;
  static inline std::optional<StretchArea> stretchArea_;
};

}  // namespace ardel::stage::ui
