// The carry-over to the next playthrough: what a finished town hands to a
// new one (a share of money and points, a few of each item, the building
// types found, the residents met, the rebuild and combination discoveries).
// It lives in the system save, refreshed at every save after the ending.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/state/BaseGame.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/services/SavePassServices.h"

namespace ardel::game {

class Loop : public BaseGame {
 public:
  Loop();

  // Resident records that lived in a town of an earlier playthrough.
  std::vector<std::shared_ptr<CitizenData>> citizenDataList_;
  int64_t money_ = 0;
  std::vector<std::shared_ptr<Point>> pointList_;
  std::vector<std::shared_ptr<Item>> itemList_;
  // The prospective residents, building types, rebuild recipes and
  // combinations, kept by the areas above.
  std::unique_ptr<LoopLists> lists_;

  // Refreshes the loop from the current game.
  void Save();
  // Applies it to a freshly created game.
  void Restore() const;

  // The fields in order: resident records, prospective residents, building
  // types, money, points, items, rebuild recipes, combinations.
  void Serialize(java::io::OutputStream& os) const override;
  void Deserialize(java::io::InputStream& stream) override;
};

}  // namespace ardel::game
