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

  // ---- Friends, partners, families and requests (PeopleMapRules.cpp) ----
  bool IsPossibleMakeFriend(const Citizen& citizen) override;
  bool IsFamily(const Citizen& a, const Citizen& b) override;
  void MakeFriends(Citizen& a, Citizen& b) override;
  bool IsPossibleMarried(const Citizen& citizen) override;
  std::shared_ptr<Citizen> GetMarryPartner(const Citizen& citizen) override;
  void StartMarryEvent(Citizen& a, Citizen& b) override;
  bool IsMarried(const Citizen& citizen) override;
  bool IsSingle(const Citizen& citizen) override;
  String GetMarriedPartnerId(const Citizen& citizen) override;
  String GetPartnerId(const Citizen& citizen) override;
  bool ProposeInHouse(MapBuilding& house, Citizen& citizen, std::vector<String>& handled) override;
  bool HasCitizenRequest(const Citizen& citizen) override;
  void UpdateCitizenRequest(Citizen& citizen) override;
  // ---- Prospective residents and tourist levels ----
  std::vector<PreCitizenEntry> GetPreCitizens() override;
  int32_t GetTouristLevel(int32_t i) override;
  void AddTouristLevel(int32_t i) override;
};

}  // namespace ardel::game
