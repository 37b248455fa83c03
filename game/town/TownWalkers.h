// The people of the town joined to the town screen: the walkers inserted
// into the draw list at their depths (darkened outside a focus set), drawn
// by their own drawing, and their balloons, icons and pop-ups drawn over the
// list.
#pragma once

#include "game/forms/layout/Res.h"
#include "game/town/services/TownPeopleServices.h"

namespace ardel::game {

class Creature;
class Psnger;

class TownWalkers : public TownPeopleServices {
 public:
  void InsertWalkers(Map& map, DrawList& list, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH,
                     const std::vector<bool>* focusChips) override;
  void DrawWalker(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) override;
  void DrawPet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) override;
  void DrawShip(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) override;
  void DrawHousePet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& record) override;
  void DrawOverlays(stage::ui::Graphics& g, Map& map, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH,
                    bool top) override;

  // Whether the walker's box at (offX, offY) reaches into (0, 0, gameW, gameH).
  static bool IsOnScreen(const Creature& p, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH);

 private:
  static void DrawDebugRoute(stage::ui::Graphics& g, const Map& map, const Psnger& p, int32_t offX, int32_t offY);
};

// Installs the town's services (the walkers, the town form's answers to
// the screens); the application's set-up calls it.
void InstallTownServices();

}  // namespace ardel::game
