// The owner of the game's touch surfaces: set up once with the game data, it
// loads the view's and the pad's pictures from "system.dat", puts the game
// view, the pad and the banner surface into the list in that order, lays
// them out every frame for the screen's size and orientation, and draws
// them with the touch effects over them. The banner surface is the account
// service's when it supplies one (bannerMaker_).
#pragma once

#include <functional>
#include <memory>

#include "framework/form/surface/SurfaceManagerBase.h"
#include "game/forms/surfaces/SurfaceLayout.h"

namespace ardel::surface {

class GameView;
class GamePad;

class SurfaceManager : public stage::surface::SurfaceManagerBase {
 public:
  // Creates, installs and fills the manager once; later calls do nothing.
  static void Setup();
  // The manager after Setup, else none.
  static std::shared_ptr<SurfaceManager> GetInstance();
  // Forgets the manager (tests; the surfaces stay).
  static void Reset();

  void AdjustSurfaceLayout() override;
  void Draw(Graphics& g) override;
  void DrawComponents(Graphics& g) override;
  void UpdateAdMobView();
  void SetLayoutMode(bool enable) { layoutMode_ = enable; }
  bool IsLayoutMode() const { return layoutMode_; }
  bool IsWide() const { return wide_; }

  // The layout's inputs as the shell reports them now.
  SurfaceLayoutInput CurrentLayoutInput();
  // Applies a computed layout to the surfaces (drops the effects of a surface whose size changed).
  void ApplyLayout(const SurfaceLayoutResult& layout);

  static std::shared_ptr<GameView> View();
  static std::shared_ptr<GamePad> Pad();

  // Makes the banner strip's surface (the account service's, set before the
  // set-up); none: a blank stand-in that draws nothing.
  static inline std::function<std::shared_ptr<stage::surface::SurfaceBase>()> bannerMaker_;

 private:
  bool wide_ = false;
  bool layoutMode_ = false;
};

}  // namespace ardel::surface
