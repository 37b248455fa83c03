// The people's answers to the town map: walkers updated, started, reset,
// deleted and hidden by the step machine. Install it with Service<MapServices>.
#pragma once

#include "game/map/services/MapServices.h"

namespace ardel::game {

class PeopleMapServices : public MapServices {
 public:
  void UpdatePsnger(Psnger& walker) override;
  void InitPsngerScript(Psnger& walker) override;
  void ResetPsnger(Psnger& walker) override;
  void DeletePsnger(Psnger& walker) override;
  void HidePsnger(Psnger& walker) override;
  void AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) override;
};

}  // namespace ardel::game
