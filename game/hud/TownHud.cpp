// The HUD's makers: the top bar, the sky and the bottom panel as the town
// screen's panels, the town status panel behind the main menu.
#include <memory>
#include <vector>

#include "game/forms/templates/MenuEx.h"
#include "game/hud/SubFormBackGround.h"
#include "game/hud/SubFormMenu.h"
#include "game/hud/TownHudPanels.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

namespace {

// The sky: updated once a logic pass, its state chosen before each draw.
class SkyPanel : public TownSky {
 public:
  SkyPanel(int32_t timeZone, const WeatherData* weather)
      : sky_(std::make_shared<SubFormBackGroundSub>(timeZone, weather)) {}
  void Update() override { sky_->Update(); }
  void Draw(stage::ui::Graphics& g) override { sky_->Draw(g); }
  void InitTimeLine(int32_t timeZone, const WeatherData* weather) override { sky_->InitTimeLine(timeZone, weather); }

 private:
  std::shared_ptr<SubFormBackGroundSub> sky_;
};

class HudServices : public TownHudServices {
 public:
  std::shared_ptr<TownTopBar> MakeTopBar(GameForm& form) override {
    (void)form;
    return std::make_shared<TownTopBarPanel>();
  }
  std::shared_ptr<TownSky> MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) override {
    (void)form;
    return std::make_shared<SkyPanel>(timeZone, weather);
  }
  std::shared_ptr<TownBottomBar> MakeBottomBar(GameForm& form, Map& map, const POS& pos) override {
    return std::make_shared<TownBottomBarPanel>(form, map, pos);
  }
};

}  // namespace

void InstallTownHud() {
  Service<TownHudServices>::Install(std::make_shared<HudServices>());
  // The main menu's town status panel.
  RuDoviRediro::MenuEx::SetStatusPanelMaker([] { return SubForm::Create<SubFormMenuSub>(); });
}

}  // namespace ardel::game
