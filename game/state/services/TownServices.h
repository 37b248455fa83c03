// What the event engine and the progression rules ask of the town map, its
// building-type records and the people on it: counts and marks that
// condition rows compare, and the changes that action rows make. The map and
// the people install their own answers; until then the town is empty (every
// count 0, every record missing) and the changes do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::game {

class TownMeetingData;

// A resident as the town meetings see it (implemented by the resident class).
class TownMeetingCitizen {
 public:
  virtual ~TownMeetingCitizen() = default;
  // Not a baby and not sick.
  virtual bool IsPossibleJoinTownMeeting() const = 0;
  // Adult or aged, holding no topic, in the town at least `days` days.
  virtual bool IsPossibleHaveTownMeeting(int32_t days) const = 0;
  // The topic it holds; nullptr for none.
  virtual const TownMeetingData* GetTownMeetingData() const = 0;
  virtual void SetTownMeetingData(std::shared_ptr<TownMeetingData> data) = 0;
  // Its agree rate towards the topic.
  virtual int32_t GetTownMeetingAgreeRate(const TownMeetingData& data) const = 0;
  virtual bool HasAura() const = 0;
  // The talk screen in which it says `text`, directly above the town form.
  virtual void PushTalk(const String& text) = 0;
};

class TownServices {
 public:
  virtual ~TownServices() = default;

  // ---- Residents of all maps ----
  virtual int32_t CitizenCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Gender 0 man, 1 woman.
  virtual int32_t CitizenCountOfGender(int32_t gender) {
    ARDEL_DEFAULT_SERVED();
    return (void)gender, 0;
  }
  virtual int32_t SickCitizenCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Mutual friendships among residents.
  virtual int32_t FriendPairCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Single residents of that gender.
  virtual int32_t LonelyCitizenCount(int32_t gender) {
    ARDEL_DEFAULT_SERVED();
    return (void)gender, 0;
  }
  // Residents whose age stage is adult (2) or aged (3).
  virtual int32_t AdultCitizenCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual void AddAllCitizenMoney(int32_t amount) {
    ARDEL_DEFAULT_SERVED();
    (void)amount;
  }
  // Each resident adds `amount` friendship toward each of its friends.
  virtual void AddAllCitizenFriendship(int32_t amount) {
    ARDEL_DEFAULT_SERVED();
    (void)amount;
  }
  virtual void AddAllCitizenHappiness(int32_t amount) {
    ARDEL_DEFAULT_SERVED();
    (void)amount;
  }
  // Parameter `param` (no personality bonus, count 1); -1 every parameter.
  virtual void AddAllCitizenParam(int32_t param, int32_t amount) {
    ARDEL_DEFAULT_SERVED();
    (void)param, (void)amount;
  }
  // Every resident of the town, in the town's order, for the meetings; the
  // list stays valid until the next call.
  virtual const std::vector<TownMeetingCitizen*>& GetMeetingCitizens() {
    ARDEL_DEFAULT_SERVED();
    static const std::vector<TownMeetingCitizen*> none;
    return none;
  }
  // Up to `count` new friendships between single men and women.
  virtual void AllCitizenGenderGreeting(int32_t count) {
    ARDEL_DEFAULT_SERVED();
    (void)count;
  }

  // ---- Prospective residents (by resident record id) ----
  virtual bool HasPreCitizen(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizenId, false;
  }
  virtual bool IsPreCitizenFound(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizenId, false;
  }
  virtual void FindPreCitizen(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    (void)citizenId;
  }
  virtual bool IsPreCitizenLiving(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    return (void)citizenId, false;
  }
  virtual void FillPreCitizenSatisfaction(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    (void)citizenId;
  }
  // Every record of type resident (that may appear on this map, with
  // `spawnOnly`) lives in the town / has its happiness-maximum mark.
  virtual bool AllPreCitizenLiving(bool spawnOnly) {
    ARDEL_DEFAULT_SERVED();
    return (void)spawnOnly, true;
  }
  virtual bool AllPreCitizenHappinessMax(bool spawnOnly) {
    ARDEL_DEFAULT_SERVED();
    return (void)spawnOnly, true;
  }
  // Applicant groups waiting on empty houses.
  virtual int32_t ApplicantGroupCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Walkers of the town map of category 0 that show their satisfaction gauge.
  virtual int32_t AppearPreCitizenWalkerCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }

  // ---- Buildings (all maps, the open area, under construction left out) ----
  virtual int32_t BuildingCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t BuildingCountOfType(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  // Shops and service buildings.
  virtual int32_t FacilityCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Buildings whose type employs residents and whose recruiting is unlocked.
  virtual int32_t RecruitBuildingCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Empty houses of the town map that are not under construction.
  virtual int32_t EmptyHouseCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The town total of area bonus kind 0..2.
  virtual int64_t AreaBonusTotal(int32_t kind) {
    ARDEL_DEFAULT_SERVED();
    return (void)kind, 0;
  }
  virtual int32_t MatchingCompleteCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Finished buildings whose type is of category town hall (9).
  virtual int32_t TownHallCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Buildings ever built, over all building types.
  virtual int64_t TotalBuildCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // One entry per building (all maps, open area, under construction
  // included) whose type has bonus kind `kind` and receives area bonuses:
  // the building's type id.
  virtual std::vector<int32_t> BonusBuildingTypes(int32_t kind) {
    ARDEL_DEFAULT_SERVED();
    return (void)kind, std::vector<int32_t>{};
  }

  // ---- Building-type records (by type id) ----
  virtual bool HasChipModel(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, false;
  }
  virtual int64_t ChipModelVisitNum(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  virtual int64_t ChipModelBuildCount(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  virtual int64_t ChipModelTotalSales(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  // The month's sales summed over every building of the type (those under
  // construction included), before the map starts the new month's.
  virtual int64_t ChipModelMonthlySales(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  // The id of the type's current level record.
  virtual int32_t ChipModelLevelId(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    return (void)chipModelId, 0;
  }
  // No type that is not a dummy and has levels is below its top level.
  virtual bool AllChipModelLevelMax() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  virtual void UnlockBuildCost(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    (void)chipModelId;
  }
  // Raises the type's bonus of that kind, capped at its maximum.
  virtual void AddChipModelBonus(int32_t chipModelId, int32_t kind, int32_t amount) {
    ARDEL_DEFAULT_SERVED();
    (void)chipModelId, (void)kind, (void)amount;
  }
  // Adds to the type's stock (the building reward when it is made).
  virtual void AddChipModelStock(int32_t chipModelId, int32_t count) {
    ARDEL_DEFAULT_SERVED();
    (void)chipModelId, (void)count;
  }
  // Some found type on the build line-up is flagged new.
  virtual bool HasNewChipModel() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }

  // ---- Completion counts {done, all} for the medals and achievements ----
  // Completed building targets over every building type.
  virtual std::array<int64_t, 2> BuildingTargetCounts() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }
  // Building types found / not dummies.
  virtual std::array<int64_t, 2> ChipModelFindCounts() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }
  // Resident types living / prospective residents of type resident that may spawn.
  virtual std::array<int64_t, 2> PreCitizenLivingCounts() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }
  // Opened cells of the current map / all its cells.
  virtual std::array<int64_t, 2> OpenCellCounts() {
    ARDEL_DEFAULT_SERVED();
    return {0, 0};
  }

  // ---- This year's totals ----
  virtual int64_t YearlySales() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int64_t YearlyTouristNum() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The residents' money earned this year.
  virtual int64_t CitizenYearlyMoney() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }

  // ---- The town screen's map ----
  virtual int32_t CurrentMapId() {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  virtual int32_t CurrentWeatherId() {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  // Every map's current weather.
  virtual void SetWeather(int32_t weatherId) {
    ARDEL_DEFAULT_SERVED();
    (void)weatherId;
  }
  // The area-deed mode on area `areaIndex` of the town map.
  virtual void WidenArea(int32_t areaIndex) {
    ARDEL_DEFAULT_SERVED();
    (void)areaIndex;
  }
  // The invite mode for the prospective resident of that record.
  virtual void Invite(int32_t citizenId) {
    ARDEL_DEFAULT_SERVED();
    (void)citizenId;
  }
  // The first building of that type on the town map takes the camera.
  virtual void CameraChip(int32_t chipModelId) {
    ARDEL_DEFAULT_SERVED();
    (void)chipModelId;
  }
  // The camera on the first walker of kind 0..3; false when none matches.
  virtual bool CameraHumanEvent(int32_t kind) {
    ARDEL_DEFAULT_SERVED();
    return (void)kind, false;
  }

  // ---- The town's logic pass (the town driver calls these; the map and the
  // people install them) ----
  // The map's tick of one game-clock step in the town screen's main state.
  virtual void UpdateMap() { ARDEL_DEFAULT_SERVED(); }
  // The map's tick of one drawn frame (effects, pop-ups, bonuses, targets).
  virtual void UpdateMapFrame() { ARDEL_DEFAULT_SERVED(); }
  // The map's calendar events for the clock's change flags
  // (AppData::FLAG_CHG_*) of this step, all at once (the per-boundary
  // answers below, in their order).
  virtual void ExecuteMapTimeEvents(int32_t flags) {
    ARDEL_DEFAULT_SERVED();
    (void)flags;
  }
  // At night the clock waits while this is true: a resident walker other
  // than a baby is still awake.
  virtual bool IsAnyCitizenAwake() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Some building of the town enters the land-price ranking.
  virtual bool HasRankingBuildings() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The map's share of each calendar boundary, which the town driver calls
  // from inside its own handler of that boundary (frame, hour, time zone,
  // day, season, year), in the handler's order.
  virtual void ExecuteMapFrameEvent() { ARDEL_DEFAULT_SERVED(); }
  virtual void ExecuteMapHourlyEvent() { ARDEL_DEFAULT_SERVED(); }
  virtual void ExecuteMapTimeZoneEvent() { ARDEL_DEFAULT_SERVED(); }
  virtual void ExecuteMapDailyEvent() { ARDEL_DEFAULT_SERVED(); }
  // Also the building types' season step.
  virtual void ExecuteMapMonthlyEvent() { ARDEL_DEFAULT_SERVED(); }
  // Also the building types' year step.
  virtual void ExecuteMapYearlyEvent() { ARDEL_DEFAULT_SERVED(); }
  // The season's sales over every building of the open area (those under
  // construction included).
  virtual int64_t MonthlySales() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // At a season's end: the children whose life as a child is over are
  // marked to leave and the departure screen is pushed with them; answers
  // how many.
  virtual int32_t LeaveGrownChildren() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // At a year's end: the old residents whose life is over retire (marked to
  // leave, kept in the game's retired list, their verdict's trophy and level
  // kept on their kind's record) and the departure and retired-list screens
  // are pushed; answers how many, and the verdicts' total reward.
  struct Retirement {
    int32_t count = 0;
    int64_t reward = 0;
  };
  virtual Retirement RetireAgedCitizens() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  // The people's share of the town's logic frame (the prospective
  // residents' unlocks), after the map, the missions and the owners.
  virtual void UpdatePeople() { ARDEL_DEFAULT_SERVED(); }

  static std::shared_ptr<TownServices> Get() { return Service<TownServices>::Get(); }
};

}  // namespace ardel::game
