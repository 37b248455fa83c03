// A key- and drag-driven list cursor with a scrolling camera: the arrow keys
// move the selection by rows or within a row (wrapping at the ends), the
// camera follows the selected row, and a drag on the list's touch area moves
// the camera and flings it on release. The drawing calls record only the
// focus; the game's screens draw their lists themselves.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/FastVector.h"
#include "framework/base/Object.h"
#include "framework/base/Vector.h"
#include "framework/base/m3d/Vector3D.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::stage::surface {
class TouchEvent;
}

namespace ardel::ext::ui {

class ScrollList {
 public:
  using Graphics = stage::ui::Graphics;
  using Object = java::util::Object;
  using SetList = std::function<std::vector<Object>()>;
  // Whether a key fires this frame (with repeat); the canvas by default.
  using KeyRepeat = std::function<bool(int32_t key)>;

  static constexpr int32_t KEY_UP = 0x20000, KEY_DOWN = 0x80000, KEY_LEFT = 0x10000, KEY_RIGHT = 0x40000;
  static constexpr int32_t TOUCH_SLIP_SCROLL = 17;
  static constexpr int32_t NONE = 2147483647;

  ScrollList(std::vector<Object> list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX);
  ScrollList(const SetList& list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX);
  ScrollList(const java::util::Vector<>& list, int32_t showMax, int32_t stepY, int32_t div, int32_t stepX);

  void Init(int32_t showMax, int32_t stepY, int32_t div, int32_t stepX);
  // Forgets the last follow-up and runs the cursor step once.
  void ResetCamera();

  // One vertical cursor step.
  void Update();
  // The cursor step and the camera follow-up, by rows or by columns.
  void SlipScrollControl();
  void SlipHorizontallScrollControl();
  // Jumps `add` rows: the camera aligned to a whole row and moved, the
  // selection moved by as many items, capped at the last; then the cursor step.
  void SlipScrollControl(int32_t add);
  void SlipScrollUpdate();
  void SlipHorizontallScrollUpdate();

  Object GetSelectItem(int32_t index) const;
  template <class T>
  T GetSelectItem() const {
    return GetSelectItem(select_).Cast<T>();
  }
  int32_t GetSlipScrollValue(int32_t stepH) const;
  int32_t GetSlipHorizontallScrollValue(int32_t stepW) const;

  void SetCamera(float x, float y);
  void SetCamera(float x, float y, int32_t max);
  void CameraUpdate();
  void OnTouchCamera(int32_t type, int32_t max, const stage::surface::TouchEvent& e);
  void ResetSlipCameraValue();

  // Registers the list's drag area: its range is the scrollable length.
  void AddTouchSlipScroll(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t step, int32_t num,
                          int32_t showMax, int32_t div = 1);
  static int32_t SlipScrollRange(int32_t step, int32_t num, int32_t showMax, int32_t div);
  void AddTouchSlipClick(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  void AddTouchSlipEnter(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) { AddTouchSlipClick(g, x, y, w, h); }
  void DrawScrollBar(Graphics& g) { (void)g; }
  void DrawSlipScroll(Graphics& g, int32_t focus) { (void)g, drawSlipScrollTmp_ = focus; }
  void DrawSlipScroll(Graphics& g) { DrawSlipScroll(g, select_); }
  void DrawHorizontallScroll(Graphics& g, int32_t focus) { (void)g, drawHorizontallScrollTmp_ = focus; }
  void DrawHorizontallScroll(Graphics& g) { DrawHorizontallScroll(g, select_); }
  void DrawList(Graphics& g) { (void)g; }
  void CameraClick(Graphics& g) { (void)g; }

  int32_t Select() const { return select_; }
  void SetSelect(int32_t select) { select_ = select; }
  int32_t ScrollValue() const { return scrollValue_; }
  float CamX() const { return camX_; }
  float CamY() const { return camY_; }
  bool TouchCommandCancel() const { return touchCommandCnacel_; }
  bool Dragging() const { return touchDragCamera_; }
  int32_t DrawnFocus() const { return drawSlipScrollTmp_; }
  std::vector<Object>& List() { return list_; }

  static void SetKeyRepeat(KeyRepeat keys) { keyRepeat_ = std::move(keys); }

 private:
  void CursorStep(bool horizontal);
  void FollowUp(bool horizontal);
  int32_t Last() const { return static_cast<int32_t>(list_.size()) - 1; }

  std::vector<Object> list_;
  int32_t showMax_ = 1, STEP_Y = 1, div_ = 1, STEP_X = 1;
  int32_t select_ = 0, scrollValue_ = 0;
  bool touchCommandCnacel_ = false;
  float camX_ = 0, camY_ = 0;
  int32_t drawSlipScrollTmp_ = NONE, drawHorizontallScrollTmp_ = NONE;
  std::array<bool, 4> slipScrollControlKeyState_{};
  int32_t _slipScrollUpdateValueTmp_ = NONE, _slipScrollUpdateSizeTmp_ = NONE;
  stage::m3d4::util3d::Vector3D touchCameraSpeed_, touchCameraDecimal_;
  std::vector<std::array<float, 2>> touchCameraPoint_;
  bool touchDragCamera_ = false;
  std::array<int32_t, 2> touchDrugStart_{};
  int32_t setCameraTmp_ = 0;

  static KeyRepeat keyRepeat_;
};

}  // namespace ardel::ext::ui
