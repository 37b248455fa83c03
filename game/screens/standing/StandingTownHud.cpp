// The standing screens' panels of the town screen.
#include "game/screens/standing/StandingTownHud.h"

#include "game/forms/SubForm.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/screens/standing/SubFormUIReport.h"

namespace ardel::game {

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

}  // namespace ardel::game
