// The standing screens' panels of the town screen.
#include "game/screens/standing/StandingTownHud.h"

#include "game/forms/SubForm.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/screens/standing/SubFormUIReport.h"

namespace ardel::game {

std::shared_ptr<TownTopBar> StandingTownHud::MakeTopBar(GameForm& form) {
  return next_ ? next_->MakeTopBar(form) : nullptr;
}
std::shared_ptr<TownSky> StandingTownHud::MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) {
  return next_ ? next_->MakeSky(form, timeZone, weather) : nullptr;
}
std::shared_ptr<TownBottomBar> StandingTownHud::MakeBottomBar(GameForm& form, Map& map, const POS& pos) {
  return next_ ? next_->MakeBottomBar(form, map, pos) : nullptr;
}
std::shared_ptr<TownBuildInfoPanel> StandingTownHud::MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) {
  return next_ ? next_->MakeBuildInfo(form, args) : nullptr;
}
// The season report of the reports kept so far.
std::shared_ptr<TownHudPanel> StandingTownHud::MakeReport(GameForm& form) {
  (void)form;
  return std::make_shared<ReportPanel>(SubForm::Create<SubFormUIReportSub>());
}
// A new report each time: one still showing is replaced, its count and
// timeline started afresh.
std::shared_ptr<TownHudPanel> StandingTownHud::MakeRankUpReport(GameForm& form) {
  (void)form;
  return std::make_shared<RankUpReportPanel>(SubForm::Create<SubFormRankUpReportSub>());
}
std::shared_ptr<TownHudPanel> StandingTownHud::MakeInvite(GameForm& form) {
  return next_ ? next_->MakeInvite(form) : nullptr;
}

}  // namespace ardel::game
