// The people's answers to the town map: walkers made, updated, started,
// reset, deleted and hidden by the step machine; residents made and given
// their time events. Install it with Service<MapServices>.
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
  // The resident leaves the map's phones, facilities, friends, workplace
  // and dictionary (Map::LeaveCitizen).
  void LeaveCitizen(Map& map, Citizen& citizen) override;
  void AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) override;

  // ---- Friends, partners, families and requests (PeopleMapRules.cpp) ----
  bool IsPossibleMakeFriend(const Citizen& citizen) override;
  bool IsFamily(const Citizen& a, const Citizen& b) override;
  // By road, else through the sky for a resident owning a flying vehicle.
  bool HasCitizenRoute(Map& map, const Citizen& citizen, int32_t fromX, int32_t fromY, int32_t goalX,
                       int32_t goalY) override;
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
  void ReadPreCitizens(std::vector<PreCitizenEntry>& out) override;
  int32_t CountWaitingPreCitizens() override;
  int32_t GetTouristLevel(int32_t i) override;
  void AddTouristLevel(int32_t i) override;
  // ---- Walkers and residents made and advanced by the people ----
  std::shared_ptr<Psnger> NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                    const String& citizenId, int32_t age, const POS& pos,
                                    std::shared_ptr<Citizen> citizen) override;
  void SetPsngerChain(Psnger& walker, int32_t chain) override;
  void PsngerDailyEvent(Psnger& walker, bool isManyCitizens) override;
  int32_t PsngerDataId(const Psnger& walker) override;
  int32_t PsngerMotionId(const Psnger& walker) override;
  std::shared_ptr<Citizen> PsngerCitizen(const Psnger& walker) override;

  std::shared_ptr<Citizen> NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                      const String& familyName) override;
  // A child born to the couple: a resident of the first parent's kind and
  // family name, fully set up, with its father, mother and grandparents in
  // its family list and a child entry in each parent's.
  std::shared_ptr<Citizen> NewBaby(Citizen& p0, Citizen& p1, const String& citizenId) override;
  void ResetCitizen(Citizen& citizen) override;
  void CitizenTimeZoneEvent(Citizen& citizen) override;
  void CitizenDailyEvent(Citizen& citizen) override;
  void CitizenMonthlyEvent(Citizen& citizen) override;
  bool IsCitizenSick(const Citizen& citizen) override;
  // The figures at building tables, drawn as people are.
  void DrawMotion(stage::ui::Graphics& g, const MotionData& motion, int32_t gender, int32_t dir, int32_t x, int32_t y,
                  int32_t frame, int32_t layer, int32_t age) override;
  void DrawFukidashi(stage::ui::Graphics& g, const String& text, int32_t x, int32_t y, int32_t frame,
                     int32_t color) override;
  bool HasProduct(const Citizen& citizen, int32_t productId) override;
  // A house's pet is hidden once fully faded out (while it walks with its
  // owner, or before anyone brought it home).
  bool IsPetHidden(const Pet& pet) override;
  void PetUpdate(Pet& pet) override;
  std::shared_ptr<Ship> NewShip(Map& map, const POS& pos, int32_t direct) override;
  void UpdateShip(Ship& ship) override;
  std::shared_ptr<Bird> NewBird(Map& map, std::shared_ptr<Bird> spare) override;
  void UpdateBird(Bird& bird) override;
  std::shared_ptr<Phone> NewPhone(const Citizen& caller, const Citizen& callee) override;
  void UpdatePhone(Phone& phone) override;
  bool IsPhoneOver(const Phone& phone) override;
  bool IsPhoneDeleted(const Phone& phone) override;
  // ---- The end of a life at its age stage (PeopleLifeEnd.cpp) ----
  bool IsCitizenLifeMax(const Citizen& citizen) override;
  void CitizenRetired(const Citizen& citizen, const CitizenResultData* result) override;
};

}  // namespace ardel::game
