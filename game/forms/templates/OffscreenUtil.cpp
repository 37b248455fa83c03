/*
 * Pairs a rendered layer with the camera that decides which part of it is shown. The layer calls
 * back into StaticRender and DynamicRender, which pack the camera's current position and scale
 * into an OffscreenArg for the owner's callbacks. Draw then copies a region of the finished image,
 * with its size taken from the same camera unless the caller gives one. Touches go to the camera
 * first, and what it reports as a tap goes on to the touch callback. A layer made here holds a raw
 * pointer to this object and is disposed with it, while a layer passed in is left to its other
 * holders.
 */
#include "game/forms/templates/OffscreenUtil.h"

#include <string>

#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/BlurControl.h"

namespace ardel::RuDoviRediro {

using stage::ui::Image;

OffscreenUtil::OffscreenUtil(game::MyFormBase* formBase)
    : OffscreenUtil(formBase, true, OriginX::Right, OriginY::Top, nullptr, nullptr, -1, OriginX::Right, OriginY::Top,
                    nullptr, nullptr, nullptr) {}

OffscreenUtil::OffscreenUtil(game::MyFormBase* formBase, bool isUseBlur, OriginX offsetOriginX, OriginY offsetOriginY,
                             RenderCallback dynamicRender, RenderCallback staticRender, int32_t refId,
                             OriginX offsetOriginXFullScreen, OriginY offsetOriginYFullScreen, TouchCallback onTouch,
                             std::shared_ptr<Offscreen> destOffscreen, std::shared_ptr<FormEditorCamera> camera)
    : dynamicRender_(std::move(dynamicRender)), staticRender_(std::move(staticRender)), onTouch_(std::move(onTouch)) {
  // A null argument keeps the camera made by the member initializer, so camera_ is never null and
  // the other methods use it unchecked. It is settled before Init, which may create a layer whose
  // callbacks read it.
  if (camera) camera_ = std::move(camera);
  Init(formBase, isUseBlur, offsetOriginX, offsetOriginY, refId, offsetOriginXFullScreen, offsetOriginYFullScreen,
       std::move(destOffscreen));
}

OffscreenUtil::~OffscreenUtil() {
  // A layer made here calls back into this object: it goes with it.
  if (!ownsOffscreen_ || !offscreen_) return;
  // An exception leaving a destructor would end the program, so a failed disposal is only logged.
  try {
    offscreen_->Dispose();
  } catch (const Exception& ex) {
    stage::util::Log::Error(u"OffscreenUtil: the layer could not be disposed", &ex);
  }
}

void OffscreenUtil::Init(game::MyFormBase* formBase, bool isUseBlur, OriginX offsetOriginX, OriginY offsetOriginY,
                         int32_t refId, OriginX offsetOriginXFullScreen, OriginY offsetOriginYFullScreen,
                         std::shared_ptr<Offscreen> destOffscreen) {
  formBase_ = formBase;
  offsetOriginX_ = offsetOriginX;
  offsetOriginY_ = offsetOriginY;
  refId_ = refId;
  offsetOriginXFullScreen_ = offsetOriginXFullScreen;
  offsetOriginYFullScreen_ = offsetOriginYFullScreen;
  // With a layer passed in, the early return leaves ownsOffscreen_ unset, so the destructor does
  // not dispose it. It also skips the blur registration, so isUseBlur has no effect in this case.
  if (destOffscreen) {
    offscreen_ = std::move(destOffscreen);
    return;
  }
  // The callbacks capture this object's address, which is why the class cannot be copied and why
  // the layer must not outlive it.
  offscreen_ = stage::ui::IApplication::RunOnUiThread(
      [this] {
        return Offscreen::CreateOffscreen([this](Graphics& g, Offscreen& o) { return DynamicRender(g, o); },
                                          [this](Graphics& g, Offscreen& o) { return StaticRender(g, o); },
                                          &OffscreenUtil::GetLayoutMethod, 0, 1);
      },
      true);
  ownsOffscreen_ = offscreen_ != nullptr;
  if (isUseBlur) {
    BlurControl::SetOffscreen(offscreen_);
    BlurControl::ResetInstance();
  }
}

int32_t OffscreenUtil::GetScale() const { return game::ScreenInt(camera_->Scale()); }

// Multiplying before dividing keeps the integer arithmetic exact: a view 240 wide gives 240 * 100
// / 50 + 1 = 481. Raising SCALE_MIN would shrink the layer below what a camera at scale 50 needs.
void OffscreenUtil::GetLayoutMethod(int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filterMode) {
  const auto view = surface::GameView::GetInstance();
  width = view->GetGameWidth() * 100 / SCALE_MIN + 1;
  height = view->GetGameHeight() * 100 / SCALE_MIN + 1;
  format = Image::Format::ARGB32;
  filterMode = Image::Filter::Point;
}

void OffscreenUtil::Update() {
  camera_->Update();
  // The flag is cleared here and raised again by a full-screen Draw, so after a frame's drawing it
  // tells whether such a Draw took place since this update.
  isFullScreen_ = false;
}

// Scale is a percentage, so at 200 a destination 240 wide takes 120 source pixels, and at 50 it
// takes 480. The -1 test is made for width and height separately, so one may be given and the
// other derived.
Rect OffscreenUtil::SourceRect(int32_t width, int32_t height, int32_t sx, int32_t sy, int32_t swidth, int32_t sheight,
                               bool isFullScreen) const {
  const auto view = surface::GameView::GetInstance();
  const int32_t gameW = isFullScreen ? camera_->GetGameWidth() : view->GetGameWidth();
  const int32_t gameH = isFullScreen ? camera_->GetGameHeight() : view->GetGameHeight();
  const float c = camera_->Scale() / 100;
  if (sheight == -1) sheight = game::ScreenInt(static_cast<float>(height) / c);
  if (swidth == -1) swidth = game::ScreenInt(static_cast<float>(width) / c);
  const OriginX ox = isFullScreen ? offsetOriginXFullScreen_ : offsetOriginX_;
  const OriginY oy = isFullScreen ? offsetOriginYFullScreen_ : offsetOriginY_;
  // The origin changes only the position, never the size. With a game width of 240, an sx of 10
  // becomes 230 from the right, 130 from the centre and stays 10 from the left.
  if (ox == OriginX::Right)
    sx = gameW - sx;
  else if (ox == OriginX::Center)
    sx += gameW / 2;
  if (oy == OriginY::Bottom)
    sy = gameH - sy;
  else if (oy == OriginY::Middle)
    sy += gameH / 2;
  return Rect(sx, sy, swidth, sheight);
}

void OffscreenUtil::Draw(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t scale, int32_t sx,
                         int32_t sy, int32_t swidth, int32_t sheight, bool isFullScreen) {
  (void)scale;
  // The rectangle and the full-screen flag are recorded before the image check, so they are up to
  // date even when there is nothing to draw yet.
  rect_ = Rect(game::ScreenInt(x), game::ScreenInt(y), width, height);
  if (isFullScreen) isFullScreen_ = true;
  camera_->Draw(g);
  const Rect src = SourceRect(width, height, sx, sy, swidth, sheight, isFullScreen);
  if (!offscreen_ || !offscreen_->GetImage()) return;
  g.DrawScaledImage(offscreen_->GetImage(), x, y, static_cast<float>(width), static_cast<float>(height),
                    static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.width),
                    static_cast<float>(src.height));
}

void OffscreenUtil::OnTouchEvent(const stage::surface::TouchEvent& e) {
  // An empty result means the camera reported no tap, and the callback is not run. The callback's
  // own answer is dropped here; a caller that needs it can use OnTouchOffscreen directly.
  const auto tap = camera_->OnTouchCamera(e);
  if (tap) OnTouchOffscreen(*tap);
}

bool OffscreenUtil::OnTouchOffscreen(Vec2Float touchPos) {
  if (!onTouch_) return false;
  OnTouchOffscreenArg arg(touchPos, refId_);
  return onTouch_(arg);
}

void OffscreenUtil::UpdateStaticsOffscreenPos() {
  if (!offscreen_) return;
  // Half the difference in width centres the static part: a camera layer width of 480 over a view
  // of 240 gives 120. The vertical position follows the camera as it is.
  const int32_t x = (camera_->GetOffscreenWidth() - surface::GameView::GetInstance()->GetGameWidth()) / 2;
  offscreen_->SetStaticsTransform(x, camera_->CamY(), 0, 1, 1);
}

bool OffscreenUtil::StaticRender(Graphics& g, Offscreen& offscreen) {
  // Having no callback is allowed and reports true with nothing drawn, as in _DynamicRender.
  if (!staticRender_) return true;
  OffscreenArg arg(&g, &offscreen, refId_, *camera_);
  return staticRender_(arg);
}

bool OffscreenUtil::_DynamicRender(Graphics& g, Offscreen& offscreen) {
  if (!dynamicRender_) return true;
  OffscreenArg arg(&g, &offscreen, refId_, *camera_);
  return dynamicRender_(arg);
}

bool OffscreenUtil::Active() { return formBase_ && formBase_->Active(); }

bool OffscreenUtil::CheckMainBlurDraw() const {
  const auto blur = BlurControl::GetInstance();
  return blur && blur->BlurFrame() < 4;
}

bool OffscreenUtil::DynamicRender(Graphics& g, Offscreen& offscreen) {
  // Without a top form the layer is not cleared, so this call leaves its earlier picture in place.
  if (!surface::ScreenHostServices::Get()->TopForm()) return true;
  // The clear, the colour and the depth are set before the owner's callback, so each dynamic pass
  // starts from the same state whatever was drawn before it.
  offscreen.Clear(0, 0, 0, 0);
  g.SetColor(static_cast<int32_t>(0xFF000000u));
  g.CurrentMeshManager().SetDepth(100, false);
  if (Active() || !isBlur_) {
    _DynamicRender(g, offscreen);
    if (isUpdateStaticRender_) {
      isUpdateStaticRender_ = false;
      offscreen.RenderStatics();
    }
    return true;
  }
  const auto blur = BlurControl::GetInstance();
  if (!blur || blur->BlurFrame() > 3) return false;
  game::SubFormEx::IsBlur = true;
  ScopeExit reset{[] { game::SubFormEx::IsBlur = false; }};
  _DynamicRender(g, offscreen);
  return true;
}

}  // namespace ardel::RuDoviRediro
