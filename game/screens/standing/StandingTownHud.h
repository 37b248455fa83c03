// The town HUD maker of the standing screens: it makes the town-rank-up
// report and the season report and passes every other panel to the
// services it was installed over.
#pragma once

#include <memory>

#include "game/town/services/TownHudServices.h"

namespace ardel::game {

class StandingTownHud : public TownHudServices {
 public:
  explicit StandingTownHud(std::shared_ptr<TownHudServices> next) : next_(std::move(next)) {}
  std::shared_ptr<TownTopBar> MakeTopBar(GameForm& form) override;
  std::shared_ptr<TownSky> MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) override;
  std::shared_ptr<TownBottomBar> MakeBottomBar(GameForm& form, Map& map, const POS& pos) override;
  std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) override;
  std::shared_ptr<TownHudPanel> MakeReport(GameForm& form) override;
  std::shared_ptr<TownHudPanel> MakeRankUpReport(GameForm& form) override;
  std::shared_ptr<TownHudPanel> MakeInvite(GameForm& form) override;

 private:
  std::shared_ptr<TownHudServices> next_;
};

}  // namespace ardel::game
