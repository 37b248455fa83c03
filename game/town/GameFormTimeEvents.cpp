// The town screen's own share of the time events: the static layer redrawn
// for a new light, and the season report's banner.
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

void GameForm::FinalExecuteTimeZoneEvent() {
  if (AppData::GetInstance().GetTimeZone() != AppData::TIME_ZONE::AFTERNOON) ResetOffscreen();
}

void GameForm::ShowReportBanner() { uiReportSub_ = TownHudServices::Get()->MakeReport(*this); }

void GameForm::ShowRankUpReport() { uiTownRankUpReportSub_ = TownHudServices::Get()->MakeRankUpReport(*this); }

}  // namespace ardel::game
