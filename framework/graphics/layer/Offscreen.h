// An off-screen drawing layer: an orthographic camera rendering into a
// render texture of its own, wrapped in a picture named "Offscreen" that
// screens draw like any other. A screen hands it a static pass (painted
// rarely, its meshes replayed every frame), a dynamic pass (painted each
// frame it asks for) and a layout query (size, format and filter of the
// picture). The layer scales its resolution by a density, limited by what
// the device renders, can blur its result and can render a callback once
// into a picture. After its camera renders, the layer composes: it repaints
// what is broken and merges the dynamic and static meshes by render queue.
//
// Layers live on the UI thread; the calls marked so are queued there from
// other threads, the caller waiting. A disposed layer ignores every call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/Matrix4.h"
#include "framework/graphics/component/IComponentContainer.h"
#include "framework/graphics/layer/BlurEffect.h"
#include "framework/graphics/layer/LayerCamera.h"
#include "framework/graphics/layer/LayerTasks.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui {

class Material;

class Offscreen : public MeshOffscreen, public std::enable_shared_from_this<Offscreen> {
 public:
  using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
  using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int32_t id)>;
  using GetLayoutMethod =
      std::function<void(int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filterMode)>;

  static constexpr int32_t RESOLUTION_START = 8192;

  // Depth-buffer bits of off-screen targets (16 or 24), set by the display set-up.
  static inline int32_t DepthBits = 24;
  static inline bool WARNING = false;
  static inline int32_t RESOLUTION_MAX = -1;

  // UI thread (queued, waits).
  static std::shared_ptr<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                    GetLayoutMethod layout, int32_t order, int32_t density);
  // Renders `render` once into `image` through a temporary layer.
  static void Render(const std::shared_ptr<Image>& image, RenderMethod render);
  // Disposes every layer, those set aside as well.
  static void DisposeAll();
  static bool IsRendering() { return rendering_; }
  static int32_t GetDepthBits() { return DepthBits; }
  // The display set-up's depth precision, stored here and in Graphics: 16
  // when the device offers no 24-bit depth buffer or LOWDEPTH_TEST is set;
  // otherwise 24, unless a render of alternating red and green rows through
  // a layer reads two equal rows in a row down the middle column. Without a
  // back end nothing is rendered and 24 stays. UI thread.
  static void SetUpDepthBits();
  static float GetLowDepthScaling() { return MeshOffscreen::LowDepthScaling; }
  static void SetLowDepthScaling(float scale) { MeshOffscreen::LowDepthScaling = scale; }
  static const std::vector<std::shared_ptr<Offscreen>>& List() { return offscreenList_; }
  // The density in effect for a picture of that logical size (probes the
  // largest renderable size once when a side passes 1024).
  static int32_t AdjustDensity(int32_t width, int32_t height, int32_t density);

  // Per-frame hooks of the frame order: the layout step of every layer after
  // the updates, then each layer's camera by depth (each composing after it).
  static void LayoutAll();
  static void RenderCameras();

  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  ~Offscreen() override;

  // Renders this layer's camera now (composition runs again).
  void Render();
  void RenderStatics();
  void RenderMultiStatics(int32_t id, const MultiRenderMethod& method);
  void RenderAlterStatics(const RenderMethod& method);
  // True when the texture was made anew.
  bool Resize(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode, bool force);
  void SetStaticsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY);
  void SetStaticsTransform(const backend::Matrix4& matrix);
  void SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY);
  void SetMultiStaticsTransform(int32_t id, const backend::Matrix4& matrix);
  void SetDynamicsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY);
  void SetDynamicsTransform(const backend::Matrix4& matrix);
  void Clear(int32_t r, int32_t g, int32_t b, int32_t a);
  void Clear(int32_t color);
  // Draws the layer's passes only within the box {x, y, width, height} of
  // its picture, from its top left in the picture's pixels (a negative
  // width lifts the limit): a screen that shows a part of a larger picture
  // leaves the rest undrawn, and there the picture keeps its clear colour.
  void LimitDrawing(int32_t x, int32_t y, int32_t width, int32_t height) { drawLimit_ = {x, y, width, height}; }
  const std::array<int32_t, 4>& DrawingLimit() const { return drawLimit_; }
  void Flush() override;
  void Dispose();
  // Sets the layer aside, or takes it back: a layer set aside is out of the
  // frame's layers (List()), its camera paints nothing and it keeps its
  // texture, contexts and meshes, so that a screen that needs such a layer
  // again and again (a walker's fade) takes it back instead of making a new
  // one. Taken back, it is the frame's last layer again, as a new one is.
  void SetAside(bool aside);
  bool IsAside() const { return aside_; }

  // The step after the camera has rendered (the composition).
  void OnPostRender();

  const std::shared_ptr<Image>& GetImage() const { return image_; }
  // Room for drawing every layer mesh its contexts' managers have room for
  // (after builders were made ahead for them), and for joining all their
  // builders hold, so that a later paint that draws more grows no list.
  void ReadyDrawLists();
  bool IsEmpty() const { return isEmpty_; }
  bool IsDisposed() const { return dispose_; }
  int32_t Density() const { return density_; }
  int32_t UseDensity() const { return useDensity_; }
  int32_t Width() const { return image_ ? image_->GetWidth() : 0; }
  int32_t Height() const { return image_ ? image_->GetHeight() : 0; }
  int32_t GetWidth() const { return Width(); }
  int32_t GetHeight() const { return Height(); }
  bool Blur() const { return blur_; }
  // Raises FileNotFoundException when the blur shader is missing.
  void SetBlur(bool value);
  int32_t BlurCount() const { return blurCount_; }
  void SetBlurCount(int32_t count) { blurCount_ = count; }
  bool BlurEffectOn() const { return blurObject_ && blurObject_->enabled; }
  bool GuiSkip() const { return guiSkip_; }

  bool UseLowDepthScaling() const override { return useLowDepthScaling_; }
  void SetUseLowDepthScaling(bool use) { useLowDepthScaling_ = use; }

  LayerCamera& Camera() { return camera_; }
  LayerTasks& Tasks() { return tasks_; }
  Graphics* DynamicGraphics() const { return graDynamics_.get(); }
  Graphics* StaticGraphics() const { return graStatics_.get(); }
  const std::vector<backend::Matrix4>& StaticTransforms() const { return staticTransform_; }
  const backend::Matrix4& StaticTransformGen() const { return staticTransformGen_; }
  const backend::Matrix4& DynamicTransform() const { return dynamicTransform_; }
  bool StaticRendered() const { return staticRenderd_; }
  bool PostRenderLocked() const { return postRenderLocK_; }
  // The materials drawn in the last painted frame, in drawing order.
  std::vector<Material*> LastRenderMaterials() const {
    return {lastRenderMaterials_.begin(), lastRenderMaterials_.begin() + lastRenderMaterialCount_};
  }
  // Depth clears of the last composition (between items of different layers).
  int32_t LastDepthClears() const { return lastDepthClears_; }
  // The depth offset of the last painted frame.
  int32_t LastDepthOffset() const { return lastDepthOffset_; }

  RenderMethod DynamicRender;
  RenderMethod StaticRedner;
  GetLayoutMethod GetLayout;
  // The form the layout query belongs to (none: no form claims it); the
  // shell's wheel zooms over a lone form that owns a layer.
  const ComponentForm* LayoutOwner = nullptr;

 private:
  Offscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout, int32_t density);
  static std::shared_ptr<Offscreen> Make(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                         int32_t order, int32_t density, bool transparent);
  static int32_t ProbeResolution();
  static backend::Matrix4 Trs(float x, float y, float z, float scaleX, float scaleY);
  bool ResizeNow(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode, bool force);
  void Layout(bool force);
  void SetBlurEffect(bool on);
  void Destroy();
  void Compose();
  void DrawMerged(int32_t entries);
  bool HeldByManagers(const Material* material) const;

  struct Entry {
    MeshManager* mesh = nullptr;
    backend::Matrix4 matrix;
    int32_t index = 0;
    int32_t length = 0;
  };

  std::shared_ptr<Image> image_;
  bool isEmpty_ = true;
  bool clear_ = true;
  bool dispose_ = false;
  std::vector<backend::Matrix4> staticTransform_{backend::Matrix4::Identity()};
  backend::Matrix4 staticTransformGen_;
  backend::Matrix4 dynamicTransform_;
  bool staticRenderd_ = false;
  std::unique_ptr<Graphics> graDynamics_;
  std::unique_ptr<Graphics> graStatics_;
  bool useLowDepthScaling_ = true;
  std::vector<Entry> render_{2};
  int32_t lastRenderMaterialCount_ = 0;
  std::vector<Material*> lastRenderMaterials_;
  int32_t density_ = 1;
  int32_t useDensity_ = 1;
  bool postRenderLocK_ = false;
  std::unique_ptr<BlurEffect> blurObject_;
  bool blur_ = false;
  int32_t blurFrame_ = 0;
  int32_t blurCount_ = 2;
  bool guiSkip_ = false;
  Image::Format format_ = Image::Format::ARGB32;
  LayerTasks tasks_;
  std::vector<std::shared_ptr<LayerTouchComponent>> touchComponentBuffer_;
  LayerCamera camera_;
  int32_t lastDepthClears_ = 0;
  int32_t lastDepthOffset_ = 0;
  std::array<int32_t, 4> drawLimit_{0, 0, -1, -1};
  bool aside_ = false;

  static inline std::vector<std::shared_ptr<Offscreen>> offscreenList_;
  static inline std::vector<std::shared_ptr<Offscreen>> asideList_;
  // The room LayoutAll's and RenderCameras' copies of the list keep from
  // frame to frame (a call inside another one meets an empty one and makes
  // its own).
  static inline std::vector<std::shared_ptr<Offscreen>> layoutKept_;
  static inline std::vector<std::shared_ptr<Offscreen>> camerasKept_;
  static void ReserveLists();
  // The drawn materials' list and the draw joiner's run with room for
  // `layerMeshes` layer meshes, its joined mesh for `meshes`.
  void ReadyDrawRoom(size_t layerMeshes, const MeshRoom& meshes);
  static inline bool rendering_ = false;
};

}  // namespace ardel::stage::ui
