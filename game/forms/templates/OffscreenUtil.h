// One off-screen drawing layer together with a form-editor camera: the
// owning screen renders its content into the layer through callbacks (once
// for the static part, every frame for the dynamic part), scrolls and zooms
// it with the camera's touch control, and draws a region of the rendered
// picture into its own window. The layer is made on the UI thread while the
// constructing thread waits; everything else runs on the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Image.h"
#include "game/forms/templates/FormEditorCamera.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
class Offscreen;
}  // namespace ardel::stage::ui

namespace ardel::game {
class MyFormBase;
}

namespace ardel::RuDoviRediro {

// What the render callbacks get.
struct OffscreenArg {
  OffscreenArg(stage::ui::Graphics* g, stage::ui::Offscreen* offscreen, int32_t refId, const FormEditorCamera& camera)
      : G(g),
        RefId(refId),
        Offscreen(offscreen),
        OffsetX(static_cast<float>(camera.CamX())),
        OffsetY(static_cast<float>(camera.CamY())),
        Scale(camera.Scale()) {}
  stage::ui::Graphics* G;
  int32_t RefId = -1;
  stage::ui::Offscreen* Offscreen;
  float OffsetX, OffsetY;
  float Scale;
};

// What the tap callback gets.
struct OnTouchOffscreenArg {
  OnTouchOffscreenArg(Vec2Float touchPos, int32_t refId) : TouchPos(touchPos), RefId(refId) {}
  Vec2Float TouchPos;
  int32_t RefId = -1;
};

class OffscreenUtil {
 public:
  using Graphics = stage::ui::Graphics;
  using Offscreen = stage::ui::Offscreen;
  using RenderCallback = std::function<bool(OffscreenArg& arg)>;
  using TouchCallback = std::function<bool(OnTouchOffscreenArg& arg)>;
  // How a source x (y) given to Draw is measured: from the left (top), from
  // the middle (plus half the game size), or from the right (bottom: the
  // game size minus the value).
  enum class OriginX : int32_t { Left = 0, Center = 1, Right = 2 };
  enum class OriginY : int32_t { Top = 0, Middle = 1, Bottom = 2 };

  static constexpr int32_t SCALE_MIN = 50;

  // Blur on, origins Right and Top, no callbacks, a new layer and camera.
  explicit OffscreenUtil(game::MyFormBase* formBase);
  OffscreenUtil(game::MyFormBase* formBase, bool isUseBlur, OriginX offsetOriginX, OriginY offsetOriginY,
                RenderCallback dynamicRender, RenderCallback staticRender, int32_t refId,
                OriginX offsetOriginXFullScreen, OriginY offsetOriginYFullScreen, TouchCallback onTouch,
                std::shared_ptr<Offscreen> destOffscreen, std::shared_ptr<FormEditorCamera> camera);
  OffscreenUtil(const OffscreenUtil&) = delete;
  OffscreenUtil& operator=(const OffscreenUtil&) = delete;
  ~OffscreenUtil();

  void Init(game::MyFormBase* formBase, bool isUseBlur, OriginX offsetOriginX, OriginY offsetOriginY, int32_t refId,
            OriginX offsetOriginXFullScreen, OriginY offsetOriginYFullScreen, std::shared_ptr<Offscreen> destOffscreen);

  const std::shared_ptr<Offscreen>& GetOffscreen() const { return offscreen_; }
  FormEditorCamera& GetCamera() { return *camera_; }
  int32_t GetX() const { return rect_.x; }
  int32_t GetY() const { return rect_.y; }
  const Rect& GetRect() const { return rect_; }
  void SetEnableControl(bool enable) { camera_->SetIsEnableControl(enable); }
  bool IsEnableControl() const { return camera_->IsEnableControl(); }
  void SetScale(int32_t scale) { camera_->SetScaleValue(static_cast<float>(scale)); }
  int32_t GetScale() const;
  void SetOffscreenName(const String& name) { ofscreenMainName_ = name; }
  int32_t GetOffscreenX() const { return camera_->CamX(); }
  int32_t GetOffscreenY() const { return camera_->CamY(); }
  void SetOffscreenX(int32_t x) { camera_->SetX(x); }
  void SetOffscreenY(int32_t y) { camera_->SetY(y); }
  static int32_t GetScaleMin() { return SCALE_MIN; }
  bool IsFullScreen() const { return isFullScreen_; }
  void SetIsFullScreen(bool v) { isFullScreen_ = v; }
  bool IsThumbnail() const { return isThumbnail_; }
  void SetIsThumbnail(bool v) { isThumbnail_ = v; }

  void Update();
  // Draws the layer's source region (sx, sy, swidth, sheight) into (x, y,
  // width, height); a source size of -1 is the destination's at the camera
  // scale. `scale` is not used.
  void Draw(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t scale, int32_t sx, int32_t sy,
            int32_t swidth, int32_t sheight, bool isFullScreen);
  // The source rectangle Draw would use (the same rules, nothing drawn).
  Rect SourceRect(int32_t width, int32_t height, int32_t sx, int32_t sy, int32_t swidth, int32_t sheight,
                  bool isFullScreen) const;
  void OnTouchEvent(const stage::surface::TouchEvent& e);
  bool OnTouchOffscreen(Vec2Float touchPos);
  void UpdateStaticsOffscreenPos();
  bool StaticRender(Graphics& g, Offscreen& offscreen);
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  bool _DynamicRender(Graphics& g, Offscreen& offscreen);
  bool Active();
  bool CheckMainBlurDraw() const;
  // Room for the smallest scale: twice the game view plus one.
  static void GetLayoutMethod(int32_t& width, int32_t& height, stage::ui::Image::Format& format,
                              stage::ui::Image::Filter& filterMode);

 private:
  std::shared_ptr<Offscreen> offscreen_;
  std::shared_ptr<FormEditorCamera> camera_ = std::make_shared<FormEditorCamera>();
  Rect rect_;
  // The owning screen, which keeps this object for its own life.
  game::MyFormBase* formBase_ = nullptr;
  OriginX offsetOriginX_ = OriginX::Right;
  OriginY offsetOriginY_ = OriginY::Top;
  OriginX offsetOriginXFullScreen_ = OriginX::Right;
  OriginY offsetOriginYFullScreen_ = OriginY::Top;
  RenderCallback dynamicRender_, staticRender_;
  TouchCallback onTouch_;
  int32_t refId_ = -1;
  bool isBlur_ = false;
  bool isUpdateStaticRender_ = false;
  bool isThumbnail_ = false;
  bool isFullScreen_ = false;
  String ofscreenMainName_ = String::Empty();
  bool ownsOffscreen_ = false;
};

}  // namespace ardel::RuDoviRediro
