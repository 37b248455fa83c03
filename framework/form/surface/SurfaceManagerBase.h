// The screen's surfaces in drawing order, the one touch pass over all of them
// per frame (every rectangle of every surface in one priority order, the
// highest first, the later registered first among equals), their drawing
// with the debug view of the rectangles, the layout hook and the key events
// forwarded to them. Installed, it serves the shell's pointer input
// (framework/app/services/SurfaceServices.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/app/services/PointerHostServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/Array.h"
#include "framework/form/surface/SurfaceBase.h"

namespace ardel::stage::surface {

class SurfaceManagerBase : public ui::SurfaceServices {
 public:
  using Graphics = ui::Graphics;

  SurfaceManagerBase() = default;
  ~SurfaceManagerBase() override = default;

  // The installed manager, or none.
  static std::shared_ptr<SurfaceManagerBase> GetInstance() {
    return std::dynamic_pointer_cast<SurfaceManagerBase>(Service<ui::SurfaceServices>::Installed());
  }
  static void Install(std::shared_ptr<SurfaceManagerBase> manager) {
    Service<ui::SurfaceServices>::Install(std::move(manager));
  }

  // The surface being drawn now, or none.
  static std::shared_ptr<SurfaceBase> CurrentSurface() { return currentSurface_.load(); }
  static void SetCurrentSurface(std::shared_ptr<SurfaceBase> surface) { currentSurface_.store(std::move(surface)); }

  std::vector<SurfaceRef>& GetSurfaceList() { return surfaceList_; }

  // The game places its surfaces; the desktop build then centres them.
  virtual void AdjustSurfaceLayout() = 0;
  void DoAdjustSurfaceLayout() override;

  void ClearTouchComponent();
  void BeginTouchRegist(Graphics& g);
  void EndTouchRegist(Graphics& g);
  // The touch pass of one frame pass.
  void DoEvents();
  virtual void Draw(Graphics& g);
  virtual void DrawComponents(Graphics& g);

  void OnKeyDown(int32_t key) override;
  void OnKeyDown(int32_t keyCode, const void* e) override;
  void OnKeyUp(int32_t keyCode, const void* e) override;
  void OnKeyUp(int32_t key) override;

  bool CheckTouchRightComponent(int32_t x, int32_t y) override;
  bool CheckInGameView(int32_t x, int32_t y) override;
  // x, y, width, height of the union of the surfaces (overwritten by the next call).
  const std::array<int32_t, 4>& GetBoundingRect();

  static bool IsDrawAutoSafeArea();
  static void UpdateAutoSafeArea();
  static int32_t GetAutoSafeArea(int32_t index);
  static void SetAutoGLRender(bool use, bool clipEnable) { autoGLRender_ = use, autoGLRenderClipEnable_ = clipEnable; }
  static bool IsAutoGLRender() { return autoGLRender_; }
  static bool IsAutoGLRenderClipEnable() { return autoGLRenderClipEnable_; }

  // Rotation is the platform's business.
  void CheckScreenRotation() {}
  void CheckScreenRotation(bool skip) { (void)skip; }
  void DisposeRotatingBuffer() {}
  bool CheckRotatingBuffer() { return false; }
  bool IsRotating() { return false; }
  bool CheckNativeRotation() { return true; }

  // ---- the rectangle paint tool (desktop debugging) ----
  struct PaintPoint {
    float x = 0, y = 0;
  };
  // Two corners in the first surface's game coordinates.
  using PaintRect = std::array<PaintPoint, 2>;
  const std::vector<PaintRect>& PaintRects() const { return paintRects_; }
  int32_t CurrentPaintRect() const { return currentPaintRect_; }
  int32_t CurrentPaintPoint() const { return currentPaintPoint_; }
  // The handle nearest to (x, y) within 6 pixels (the later among equals).
  bool GetSelectPaintPoint(float x, float y, int32_t& rect, int32_t& handle) const;
  // x, y, width, height of the rectangle's corners.
  static std::array<int32_t, 4> GetPaintRect(const PaintRect& points);
  // Top-left, top-right, bottom-right and bottom-left handles.
  static std::array<PaintPoint, 4> GetPaintHandlePoint(const PaintRect& points);

  // SurfaceServices.
  bool HasSurface() override { return !surfaceList_.empty(); }
  bool FirstSurfaceGeometry(ui::SurfaceGeometry& out) override;
  bool CurrentSurfaceCheckTouch(int32_t id, int32_t value) override {
    std::shared_ptr<SurfaceBase> s = CurrentSurface();
    return s && s->CheckTouch(id, value);
  }
  void DeliverTouchEvent(const MotionEvent& evt) override;
  void DeliverTrackballEvent(const MotionEvent& evt) override;
  int32_t FirstSurfaceWheelMode() override {
    return surfaceList_.empty() ? 0 : surfaceList_.front()->GetMouseWheelMode();
  }
  int32_t FirstSurfaceWheelOrientation() override {
    return surfaceList_.empty() ? 0 : surfaceList_.front()->GetMouseWheelOrientation();
  }
  void ClearTouchEvents() override;

 protected:
  // The overlays Draw adds over the surfaces.
  void DrawSafeAreaBar(Graphics& g);
  // The editor's frame of a bezel-less screen, with its sensor housing.
  void DrawBezel(Graphics& g);
  void DrawPaintRects(Graphics& g);
  // The running time skip's clock, `elapsed` ms since it began.
  void DrawTimeSkip(Graphics& g, int64_t elapsed);

 private:
  // Draws one surface between its profiler sample and batched-render block.
  void DrawSurface(Graphics& g, const SurfaceRef& s);
  // The editor's click on the simulated sensor housing moves it to the other side.
  void ToggleSensorHousing(const ui::HostMouse& m, bool leftPressed);
  // The paint tool's mouse step at the end of the touch pass.
  void UpdatePaintTool(const ui::HostMouse& m, bool leftPressed, bool rightPressed);
  // The first surface's render rectangle and scale, for the overlays in its game coordinates.
  void BeginFirstSurface(Graphics& g);
  static void EndFirstSurface(Graphics& g);
  static bool ShiftHeld();
  // The mouse in the first surface's game coordinates.
  PaintPoint MouseInFirstSurface() const;
  // Whether the controller pulsed the pad button this frame (a rectangle
  // bound to it is clicked when no finger takes the touch).
  static bool CheckPadButtonPulse(int32_t button);
  // Gathers every surface's registered rectangles in priority order; answers their count.
  size_t GatherComponents(bool pressProgrammatic);
  void Dispatch();

  std::vector<SurfaceRef> surfaceList_;
  // Room for the touch pass's copy of the list.
  std::vector<SurfaceRef> passSurfaces_;
  std::vector<TouchComponentRef> components_;
  std::vector<TouchComponentRef> sortScratch_;
  std::array<int32_t, 4> boundingRect_{0, 0, 0, 0};
  std::vector<PaintRect> paintRects_;
  int32_t currentPaintRect_ = -1;
  int32_t currentPaintPoint_ = -1;
  // The mouse buttons at the previous pass (a press is a button down now and up then).
  bool mouseLeftHeld_ = false;
  bool mouseRightHeld_ = false;
  // When the running time skip was first seen (-1: none runs).
  int64_t timeSkipBegin_ = -1;
  static inline bool autoGLRender_ = false;
  static inline bool autoGLRenderClipEnable_ = false;
  static inline std::atomic<std::shared_ptr<SurfaceBase>> currentSurface_;
  static inline Array<int32_t> safeArea_;
};

}  // namespace ardel::stage::surface
