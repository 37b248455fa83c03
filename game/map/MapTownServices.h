// The town map's answers to the event engine and the town driver: counts
// over the residents and buildings of every map, and the map's ticks and
// calendar events of the town's logic pass.
#pragma once

#include "game/state/services/TownServices.h"

namespace ardel::game {

class MapTownServices : public TownServices {
 public:
  // Installs the map's answers (the application's set-up).
  static void Install();

  int32_t CitizenCount() override;
  int32_t CitizenCountOfGender(int32_t gender) override;
  int32_t SickCitizenCount() override;
  int32_t FriendPairCount() override;
  int32_t AdultCitizenCount() override;
  void AllCitizenGenderGreeting(int32_t count) override;
  int32_t ApplicantGroupCount() override;

  int32_t BuildingCount() override;
  int32_t BuildingCountOfType(int32_t chipModelId) override;
  int32_t FacilityCount() override;
  int32_t RecruitBuildingCount() override;
  int32_t EmptyHouseCount() override;
  int64_t AreaBonusTotal(int32_t kind) override;
  int32_t MatchingCompleteCount() override;
  int32_t TownHallCount() override;
  int64_t TotalBuildCount() override;
  std::vector<int32_t> BonusBuildingTypes(int32_t kind) override;

  bool HasChipModel(int32_t chipModelId) override;
  int64_t ChipModelVisitNum(int32_t chipModelId) override;
  int64_t ChipModelBuildCount(int32_t chipModelId) override;
  int64_t ChipModelTotalSales(int32_t chipModelId) override;
  int64_t ChipModelMonthlySales(int32_t chipModelId) override;
  int32_t ChipModelLevelId(int32_t chipModelId) override;
  bool AllChipModelLevelMax() override;
  void UnlockBuildCost(int32_t chipModelId) override;
  void AddChipModelBonus(int32_t chipModelId, int32_t kind, int32_t amount) override;
  void AddChipModelStock(int32_t chipModelId, int32_t count) override;

  std::array<int64_t, 2> BuildingTargetCounts() override;
  std::array<int64_t, 2> ChipModelFindCounts() override;
  std::array<int64_t, 2> OpenCellCounts() override;

  int64_t YearlySales() override;
  int64_t YearlyTouristNum() override;
  int64_t CitizenYearlyMoney() override;

  bool HasNewChipModel() override;

  int32_t CurrentMapId() override;
  int32_t CurrentWeatherId() override;
  void SetWeather(int32_t weatherId) override;

  void UpdateMap() override;
  void UpdateMapFrame() override;
  void ExecuteMapTimeEvents(int32_t flags) override;
  void ExecuteMapFrameEvent() override;
  void ExecuteMapHourlyEvent() override;
  void ExecuteMapTimeZoneEvent() override;
  void ExecuteMapDailyEvent() override;
  void ExecuteMapMonthlyEvent() override;
  void ExecuteMapYearlyEvent() override;
  int64_t MonthlySales() override;
  int32_t LeaveGrownChildren() override;
  Retirement RetireAgedCitizens() override;
  bool IsAnyCitizenAwake() override;
  bool HasRankingBuildings() override;

  // The town screen's area-deed mode, which the town screen sets when it is
  // linked in (none: the command does nothing).
  static inline void (*widenArea_)(int32_t areaIndex) = nullptr;
  void WidenArea(int32_t areaIndex) override {
    if (widenArea_ != nullptr) widenArea_(areaIndex);
  }
  // Likewise the invite mode for a prospective resident, the camera on the
  // town map's first building of a type, and the camera on the first walker
  // of a kind (false when none matches or the screen is not linked in).
  static inline void (*invite_)(int32_t citizenId) = nullptr;
  static inline void (*cameraChip_)(int32_t chipModelId) = nullptr;
  static inline bool (*cameraHumanEvent_)(int32_t kind) = nullptr;
  void Invite(int32_t citizenId) override {
    if (invite_ != nullptr) invite_(citizenId);
  }
  void CameraChip(int32_t chipModelId) override {
    if (cameraChip_ != nullptr) cameraChip_(chipModelId);
  }
  bool CameraHumanEvent(int32_t kind) override { return cameraHumanEvent_ != nullptr && cameraHumanEvent_(kind); }
};

}  // namespace ardel::game
