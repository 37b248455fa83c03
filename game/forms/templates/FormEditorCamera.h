// A 2D camera over a scrollable, zoomable picture larger than the screen:
// it pans by touch drag with inertia, zooms by pinch with a sticky 100 %
// step, keeps the view inside limits that depend on the zoom, and glides to
// queued target points in 30-frame moves. Positions are floats in picture
// pixels; the scale is a percentage. Frame-loop thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/templates/SaveOrLoad.h"
#include "game/forms/widgets/State.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class FormEditorCamera {
 public:
  enum class STATE : int32_t { STAY = 0, MOVE = 1, ZOOM = 2, WAIT = 3 };

  // One queued camera step: the state and the picture point to centre.
  class FormEditorCameraStateData {
   public:
    FormEditorCameraStateData(STATE state, int32_t endX, int32_t endY) : stateId_(state), endX_(endX), endY_(endY) {}
    STATE StateId() const { return stateId_; }
    int32_t EndX() const { return endX_; }
    int32_t EndY() const { return endY_; }

   private:
    STATE stateId_;
    int32_t endX_, endY_;
  };

  static constexpr int32_t MIN_CAMERA_X_IN_HOME = -180, MAX_CAMERA_X_IN_HOME = 180;
  static constexpr int32_t MIN_CAMERA_Y_IN_HOME = -120, MAX_CAMERA_Y_IN_HOME = 240;
  static constexpr int32_t MIN_CAMERA_SCALE = 50, MAX_CAMERA_SCALE = 200;
  static constexpr int32_t PINCH_SACLE_PADDING = 40;
  static constexpr int32_t BASE_Y = 0;
  // Frames of one queued move.
  static constexpr int32_t MOVE_FRAMES = 30;
  // Drag steps kept, newest first.
  static constexpr size_t TOUCH_HISTORY = 5;

  FormEditorCamera() = default;
  virtual ~FormEditorCamera() = default;

  bool IsEnableMove() const { return isEnableMove_; }
  void SetIsEnableMove(bool v) { isEnableMove_ = v; }
  bool IsEnableControl() const { return isEnableControl_; }
  void SetIsEnableControl(bool v) { isEnableControl_ = v; }
  int32_t MinX() const { return minX_; }
  void SetMinX(int32_t v) { minX_ = v; }
  int32_t MaxX() const { return maxX_; }
  void SetMaxX(int32_t v) { maxX_ = v; }
  int32_t MinY() const { return minY_; }
  void SetMinY(int32_t v) { minY_ = v; }
  int32_t MaxY() const { return maxY_; }
  void SetMaxY(int32_t v) { maxY_ = v; }
  float Scale() const { return scale_; }
  void SetScaleValue(float v) { scale_ = v; }
  int32_t MinScale() const { return minScale_; }
  int32_t MaxScale() const { return maxScale_; }
  int32_t CamX() const;
  int32_t CamY() const;
  float CamXF() const { return camX_; }
  float CamYF() const { return camY_; }
  float DragAddX() const { return addX_; }
  float DragAddY() const { return addY_; }
  bool IsTouchedScreen() const { return isTouchedScreen_; }
  bool IsTouchDragCamera() const { return isTouchDragCamera_; }
  int32_t PinchScaleValue() const { return pinchScaleValue_; }
  STATE GetState() const { return state_.Get(); }
  const std::vector<std::array<int32_t, 2>>& TouchCameraPoints() const { return touchCameraPoint_; }

  void Init(int32_t maxScale, int32_t minScale);
  bool IsStay() const { return state_.Get() == STATE::STAY; }
  bool IsStayOrWait() const { return IsStay() || state_.Get() == STATE::WAIT; }
  void AddStateMove(int32_t x, int32_t y) { listStateData_.emplace_back(STATE::MOVE, x, y); }
  // The state becomes the first queued step's (call after adding steps).
  void EndAddState();

  void Update();
  // Feeds one touch event; the tapped picture point on a tap.
  std::optional<Vec2Float> OnTouchCamera(const stage::surface::TouchEvent& e);

  void SetPos(int32_t x, int32_t y);
  void SetX(int32_t x);
  void SetY(int32_t y);
  void AddX(int32_t addX);
  void AddY(int32_t addY);
  void AddCameraPosition(int32_t addX, int32_t addY) {
    AddX(addX);
    AddY(addY);
  }
  void AddScale(int32_t addScale);
  void UpdateLimitX();
  void UpdateLimitY();
  void UpdateMaxLR() {}
  void Draw(stage::ui::Graphics& g) { (void)g; }

  // The visible picture size at this scale, and the scaled picture size.
  int32_t GetGameWidth() const;
  int32_t GetGameHeight() const;
  int32_t GetOffscreenWidth() const;
  int32_t GetOffscreenHeight() const;
  bool CheckViewArea(int32_t x, int32_t corrX) const { return x + corrX >= 0 && x <= GetGameWidth(); }

  // camX, camY, scale, then the pinch accumulator; loading puts camY on
  // the base line.
  void SaveOrLoad(SerialStream stream);

  // The limits at the current scale.
  float LimitMinX() const;
  float LimitMaxX() const;
  float LimitMinY() const;
  float LimitMaxY() const;

  template <class T>
  static T Clamp(T val, T min, T max) {
    if (val < min) return min;
    if (val > max) return max;
    return val;
  }
  template <class T>
  static T ClampMin(T val, T min) {
    return val < min ? min : val;
  }
  template <class T>
  static T ClampMax(T val, T max) {
    return val > max ? max : val;
  }

 private:
  void SetScale(int32_t scale);
  void UpdateStay();
  bool UpdateMove(const FormEditorCameraStateData& data);
  void UpdatePinch(int32_t pinch);

  bool isEnableMove_ = true;
  int32_t minScale_ = MIN_CAMERA_SCALE, maxScale_ = MAX_CAMERA_SCALE;
  float camX_ = 0, camY_ = 0;
  float addX_ = 0, addY_ = 0;
  float oldX_ = 0, oldY_ = 0;
  float oldTouchCameraX_ = 0, oldTouchCameraY_ = 0;
  float scale_ = 100;
  bool isTouchedScreen_ = false;
  bool isTouchDragCamera_ = false;
  int32_t viewW_ = 490;
  std::vector<std::array<int32_t, 2>> touchCameraPoint_;
  int32_t pinchScaleValue_ = 100;
  int32_t screenWidth_ = 0;
  State<STATE> state_{STATE::STAY};
  std::vector<FormEditorCameraStateData> listStateData_;
  int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  bool isEnableControl_ = true;
};

}  // namespace ardel::RuDoviRediro
