/*
 * Keeps the one surface manager and places and draws its surfaces: the game view, the pad and the
 * banner. Setup has to run first, since GetInstance returns null until then; it installs the
 * manager, loads the pictures and fills the surface list. For a layout, AdjustSurfaceLayout
 * gathers the current numbers, lets ComputeSurfaceLayout work out the rectangles and applies them.
 * Touch effects are drawn after the surfaces and advanced once per drawn frame.
 */
#include "game/forms/surfaces/SurfaceManager.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/Storage.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::surface {

namespace {
// The static inside the function is built on first use, so it does not depend on the order in
// which files initialise their globals.
std::shared_ptr<SurfaceManager>& ManagerSlot() {
  static std::shared_ptr<SurfaceManager> instance;
  return instance;
}

// Stands for the banner surface until the account service supplies one: it
// draws nothing and takes no touches.
class BlankBanner : public stage::surface::SurfaceBase {
 public:
  void OnTouchEvent(TouchEvent& e) override { (void)e; }
  void Draw(Graphics& g) override { (void)g; }
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}
  const char* ClassName() const override { return "GameBanner"; }
};

std::shared_ptr<stage::surface::SurfaceBase> Banner() {
  // The blank banner outlives Reset, so a later Setup without a banner maker gets the same object
  // again.
  static const auto banner = std::make_shared<BlankBanner>();
  return banner;
}

void LoadPictures() {
  try {
    const ByteArray data = stage::io::Storage::Read(3, false, u"system.dat");
    if (data == nullptr) return;
    stage::util::JarInflater jar(data);
    // Closes the archive also when one of the two loads throws, before the handler below swallows
    // the exception.
    ScopeExit close([&] { jar.Close(); });
    GameView::Load(jar);
    GamePad::Load(jar);
  } catch (const Exception&) {
    // Without the archive the surfaces work without their pictures.
  }
}
}  // namespace

std::shared_ptr<SurfaceManager> SurfaceManager::GetInstance() { return ManagerSlot(); }
void SurfaceManager::Reset() { ManagerSlot().reset(); }
std::shared_ptr<GameView> SurfaceManager::View() { return GameView::GetInstance(); }
std::shared_ptr<GamePad> SurfaceManager::Pad() { return GamePad::GetInstance(); }

void SurfaceManager::Setup() {
  // A second call changes nothing; Reset has to empty the slot before a new set-up can take place.
  if (ManagerSlot()) return;
  auto manager = std::make_shared<SurfaceManager>();
  ManagerSlot() = manager;
  auto* app = stage::ui::IApplication::GetCurrentApp();
  if (app) {
    const bool portraitNative = app->GetWidth() < app->GetHeight();
    // Makes wide == side in ComputeSurfaceLayout mean "taller than wide" as long as the side
    // setting stays the same. An application of 480 by 800 gives true for side and false
    // otherwise, so the two are equal either way; changing the side setting later reverses the
    // expected order.
    manager->wide_ = app->IsSide() ? portraitNative : !portraitNative;
  }
  SurfaceManagerBase::Install(manager);
  LoadPictures();
  auto& list = manager->GetSurfaceList();
  list.push_back(GameView::GetInstance());
  list.push_back(GamePad::GetInstance());
  // The banner has to be third, because ApplyLayout finds it by index 2.
  list.push_back(bannerMaker_ ? bannerMaker_() : Banner());
}

SurfaceLayoutInput SurfaceManager::CurrentLayoutInput() {
  SurfaceLayoutInput in;
  auto* app = stage::ui::IApplication::GetCurrentApp();
  auto canvas = stage::ui::Canvas::GetInstance();
  in.canvasWidth = canvas->GetWidth(), in.canvasHeight = canvas->GetHeight();
  // Without an application the canvas size stands in for it, side stays false and the viewport
  // keeps its default of 240 by 240.
  in.appWidth = app ? app->GetWidth() : in.canvasWidth;
  in.appHeight = app ? app->GetHeight() : in.canvasHeight;
  in.side = app && app->IsSide();
  in.wide = wide_;
  in.autoScale = stage::ui::IApplication::GetScaleRatio(true);
  in.viewScale = stage::ui::IApplication::GetScaleRatio(false);
  if (app) {
    const Array<int32_t> vp = app->GetViewport();
    in.viewportWidth = vp[0], in.viewportHeight = vp[1];
  }
  in.padMode = GamePad::GetInstance()->GetMode();
  in.layoutMode = layoutMode_;
  in.stageEditor = stage::Config::STAGE_EDITOR;
  in.adHeight = game::OnlineScreenServices::Get()->GetAdHeight();
  in.adsActive = stage::Config::ADMOB_ENABLE;
  in.adSize = stage::Config::AD_SIZE;
  return in;
}

void SurfaceManager::ApplyLayout(const SurfaceLayoutResult& layout) {
  auto view = GameView::GetInstance();
  auto pad = GamePad::GetInstance();
  // The old sizes are kept to tell below whether a surface really changed size.
  const int32_t vw = view->GetWidth(), vh = view->GetHeight(), pw = pad->GetWidth(), ph = pad->GetHeight();
  view->SetScaleRatio(layout.viewScale);
  pad->SetScaleRatio(layout.padScale);
  view->SetLocation(layout.view.x, layout.view.y);
  view->SetSize(layout.view.width, layout.view.height);
  pad->SetLocation(layout.pad.x, layout.pad.y);
  pad->SetSize(layout.pad.width, layout.pad.height);
  auto& effects = TouchEffectManager::GetInstance();
  // Effects hold positions for the old size, so they go when the size differs. A mere move or a
  // new scale leaves them running.
  if (pad->GetWidth() != pw || pad->GetHeight() != ph) effects.RemoveSurface(pad.get());
  if (view->GetWidth() != vw || view->GetHeight() != vh) effects.RemoveSurface(view.get());
  auto& list = GetSurfaceList();
  // The layout can also be applied to a list that has no banner yet; view and pad are reached
  // through their own instances.
  if (list.size() >= 3) {
    list[2]->SetLocation(layout.banner.x, layout.banner.y);
    list[2]->SetSize(layout.banner.width, layout.banner.height);
  }
}

void SurfaceManager::AdjustSurfaceLayout() {
  if (!stage::form::FormManagerBase::GetInstance()->GetTopForm()) return;
  // Has to come before the layout input is read, since it sets the banner switch and the plain pad
  // size that the calculation uses.
  UpdateAdMobView();
  ApplyLayout(ComputeSurfaceLayout(CurrentLayoutInput()));
}

void SurfaceManager::UpdateAdMobView() {
  // The switch is turned off here but not on again, so the banner's space stays free once the
  // service has been initialised.
  if (game::OnlineScreenServices::Get()->ServiceInitialised()) stage::Config::ADMOB_ENABLE = false;
  GamePad::SIZE_PLAIN = 90;
}

void SurfaceManager::Draw(Graphics& g) {
  SurfaceManagerBase::Draw(g);
  auto& effects = TouchEffectManager::GetInstance();
  effects.Draw(g);
  // Advancing after drawing lets a new effect be shown in its first state before it moves.
  effects.Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
  auto pad = GamePad::GetInstance();
  // The touch areas are shown while the display of touch ranges is on and a finger is on the pad
  // or the view.
  if (pad->IsVisibleTouchRange() && (pad->IsTouch() || GameView::GetInstance()->IsTouch()))
    SurfaceManagerBase::DrawComponents(g);
}

}  // namespace ardel::surface
