// The HUD's makers: the top bar as the town screen's panel, the town status
// panel behind the main menu.
#include <memory>

#include "game/forms/templates/MenuEx.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/hud/SubFormMenu.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

namespace {

// The top bar as the town screen holds it: updated once a logic pass,
// drawn last.
class TopBarPanel : public TownTopBar {
 public:
  TopBarPanel() : bar_(std::make_shared<SubFormMainTopBarSub>()) { bar_->Init(); }
  void Update() override { bar_->Update(); }
  void Draw(stage::ui::Graphics& g) override { bar_->Draw(g); }
  int32_t GetHeight3() const override { return bar_->GetHeight(); }
  bool IsFavoriteLineShown() const override { return bar_->viewFavoriteMedal_; }

 private:
  std::shared_ptr<SubFormMainTopBarSub> bar_;
};

class HudServices : public TownHudServices {
 public:
  std::shared_ptr<TownTopBar> MakeTopBar(GameForm& form) override {
    (void)form;
    return std::make_shared<TopBarPanel>();
  }
};

}  // namespace

void InstallTownHud() {
  Service<TownHudServices>::Install(std::make_shared<HudServices>());
  // The main menu's town status panel.
  RuDoviRediro::MenuEx::SetStatusPanelMaker([] { return SubForm::Create<SubFormMenuSub>(); });
}

}  // namespace ardel::game
