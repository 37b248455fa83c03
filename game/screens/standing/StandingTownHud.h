// The town HUD maker of the standing screens: it makes the town-rank-up
// report and the season report and passes every other panel to the
// services it was installed over.
#pragma once

#include <memory>

#include "game/town/services/TownHudServices.h"

namespace ardel::game {

class StandingTownHud : public TownHudChain {
 public:
  using TownHudChain::TownHudChain;
  std::shared_ptr<TownHudPanel> MakeReport(GameForm& form) override;
  std::shared_ptr<TownHudPanel> MakeRankUpReport(GameForm& form) override;
};

}  // namespace ardel::game
