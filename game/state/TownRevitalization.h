// Revitalization projects: found, started one at a time for their days, and
// strengthening one group of town rules while they run; a notice at the end.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/EnumData.h"
#include "game/data/OwnerTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_TOWN_REVITALIZATION_SAVED_FIELDS(X)                    \
  X(public, std::shared_ptr<TownRevitalizationData>, data_, nullptr) \
  X(public, bool, isFind_, false)                                    \
  X(public, bool, isNew_, true)                                      \
  X(public, int32_t, period_, 0)

class TownRevitalization : public BaseGame {
  ARDEL_FIELDS(TownRevitalization, ARDEL_TOWN_REVITALIZATION_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(TownRevitalization)

  using Group = EnumData::TownRevitalizationGroup;
  static constexpr int32_t POPUP_FINISHED = 5;

  void Init(std::shared_ptr<TownRevitalizationData> data);
  void Find() { isFind_ = true; }
  bool IsWorking() const { return period_ > 0; }
  // The full length in hours (the record's days x 13).
  void StartWorking();
  // The hourly step of every project, in list order.
  static void ExecuteHourlyEvent();
  static int32_t GetTownRevitalizationMax() { return 1; }
  static int32_t GetWorkingNum();
  static bool IsWorkingMax() { return GetWorkingNum() >= GetTownRevitalizationMax(); }
  // The first running project of that group, or nullptr.
  static TownRevitalization* GetWorkTownRevitalization(Group group);
  static bool IsWorking(Group group) { return GetWorkTownRevitalization(group) != nullptr; }
  static int32_t GetTownRevitalizationValue(Group group);

 private:
  void _executeHourlyEvent();
};

}  // namespace ardel::game
