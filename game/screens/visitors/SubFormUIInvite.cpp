// The invitation banner's generated class (the view's orientation as the
// field its two sizes read), the panel the town screen holds and the maker
// installed over the town's HUD services.
#include "game/screens/visitors/SubFormUIInvite.h"

#include "game/forms/SubForm.h"

namespace ardel::game {

SubFormUIInvite::SubFormUIInvite() : LayoutScreen(layout::kSubFormUIInvite, SOFT::NONE, SOFT::NONE) {
  Bind(IS_TATE, isScreenTate_);
}

bool SubFormUIInvite::Update() { return LayoutScreen::Update(); }

// The orientation is read again at every draw, so turning the view
// switches the banner's size on the next one.
void SubFormUIInvite::Draw(Graphics& g) {
  isScreenTate_ = IsScreenTate();
  LayoutScreen::Draw(g);
}

InvitePanel::InvitePanel() : sub_(SubForm::Create<SubFormUIInviteSub>()) {}

std::shared_ptr<TownTopBar> VisitorTownHud::MakeTopBar(GameForm& form) {
  return next_ ? next_->MakeTopBar(form) : nullptr;
}
std::shared_ptr<TownSky> VisitorTownHud::MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) {
  return next_ ? next_->MakeSky(form, timeZone, weather) : nullptr;
}
std::shared_ptr<TownBottomBar> VisitorTownHud::MakeBottomBar(GameForm& form, Map& map, const POS& pos) {
  return next_ ? next_->MakeBottomBar(form, map, pos) : nullptr;
}
std::shared_ptr<TownBuildInfoPanel> VisitorTownHud::MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) {
  return next_ ? next_->MakeBuildInfo(form, args) : nullptr;
}
std::shared_ptr<TownHudPanel> VisitorTownHud::MakeReport(GameForm& form) {
  return next_ ? next_->MakeReport(form) : nullptr;
}
std::shared_ptr<TownHudPanel> VisitorTownHud::MakeRankUpReport(GameForm& form) {
  return next_ ? next_->MakeRankUpReport(form) : nullptr;
}
std::shared_ptr<TownHudPanel> VisitorTownHud::MakeInvite(GameForm& form) {
  (void)form;
  return std::make_shared<InvitePanel>();
}

void RegisterVisitorScreens() {
  if (!std::dynamic_pointer_cast<VisitorTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<VisitorTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
