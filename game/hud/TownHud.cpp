// The HUD's makers: the top bar, the sky and the bottom panel as the town
// screen's panels, the town status panel behind the main menu.
#include <memory>
#include <vector>

#include "game/forms/templates/MenuEx.h"
#include "game/hud/SubFormBackGround.h"
#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMenu.h"
#include "game/hud/TownTopBarPanel.h"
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

// The bottom panel of a building. Its move button changes the town's state,
// which drops the panel inside its own update: the update keeps it alive
// to its end.
class BottomBarPanel : public TownBottomBar, public std::enable_shared_from_this<BottomBarPanel> {
 public:
  BottomBarPanel(GameForm& form, Map& map, const POS& pos)
      : bar_(std::make_shared<SubFormMainBtmBarSub>(form, map, pos)) {}
  void Update() override {
    const auto self = shared_from_this();
    const auto bar = bar_;
    bar->Update();
  }
  void Draw(stage::ui::Graphics& g) override { bar_->Draw(g); }
  POS GetPos() const override { return bar_->GetPos(); }
  int32_t GetBarHeight() const override { return bar_->GetHeight(); }
  int32_t DrawnTop() const override { return bar_->DrawnTop(); }
  const std::shared_ptr<SubFormMainBtmBarSub>& Bar() const { return bar_; }

 private:
  std::shared_ptr<SubFormMainBtmBarSub> bar_;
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
    return std::make_shared<BottomBarPanel>(form, map, pos);
  }
};

}  // namespace

void InstallTownHud() {
  Service<TownHudServices>::Install(std::make_shared<HudServices>());
  // The main menu's town status panel.
  RuDoviRediro::MenuEx::SetStatusPanelMaker([] { return SubForm::Create<SubFormMenuSub>(); });
}

}  // namespace ardel::game
