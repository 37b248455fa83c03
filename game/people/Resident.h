// The rules of a resident's record: set-up and naming, the time events its
// house passes on, fatigue and sickness, months lived and growing up, money,
// happiness with its daily temporary part, the diary and daily counters;
// parameters and levels, the hobby, products owned and the reach.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/map/services/Citizen.h"

namespace ardel::game {

class VehicleData;

class Resident {
 public:
  Resident() = delete;

  // ---- Set-up ----
  // A new blank record for a resident, to be set up by Init: one readied
  // ahead when there is one.
  static std::shared_ptr<Citizen> NewCitizen();
  // Tops the records readied ahead up to `count` (at most
  // SPARE_CITIZEN_MAX) for the residents and prospective residents made
  // while the town is open: blank records, each with room for its id, and
  // the parameter records and condition their set-up gives them, none of
  // them seen by anyone until taken. The name draws' lists take their room.
  static void ReadySpares(size_t count);
  static constexpr size_t SPARE_CITIZEN_MAX = 16, ID_ROOM = 36;
  // A resident shown on a pop-up only: kind, age, a name and empty parameters.
  static void Init(Citizen& c, std::shared_ptr<CitizenData> data, int32_t age);
  // A resident who moves in, is born or comes back with a returning one.
  static void Init(Citizen& c, std::shared_ptr<CitizenData> data, int32_t age, const String& id,
                   const String& familyName, std::shared_ptr<CitizenPersonaliryData> personality,
                   const Array<String>& excludeLastNameList);
  static void InitName(Citizen& c, const CitizenData& data, const String& familyName,
                       const Array<String>& excludeLastNameList);
  // "<family> <given>" for Japanese, Chinese and Korean; the given name
  // first for every other language.
  static String GetName(const Citizen& c, int32_t language);
  // The same in the current language.
  static String GetName(const Citizen& c);
  // A resident who comes back: the friends go (but a spouse), fatigue and
  // sickness go, money starts again.
  static void Reset(Citizen& c);

  // ---- Time events ----
  static void ExecuteTimeZoneEvent(Citizen& c, int32_t timeZone);
  static void ExecuteDailyEvent(Citizen& c);
  static void ExecuteMonthlyEvent(Citizen& c);

  // ---- Condition ----
  static void ConditionAddValue(CitizenCondition& k, int32_t value);
  static bool IsTired(const CitizenCondition& k);
  static int32_t GetConditionId(const CitizenCondition& k);
  static bool IsConditionMax(const CitizenCondition& k) { return k.value_ >= k.max_; }
  static bool IsCondition(const CitizenCondition& k, int32_t id) { return GetConditionId(k) == id; }
  static void SetBadCondition(CitizenCondition& k);
  static void ResetBadCondition(CitizenCondition& k);

  // ---- Life ----
  static int32_t GetLifeMax(const Citizen& c);
  static bool IsLifeMax(const Citizen& c) { return c.life_ >= GetLifeMax(c); }
  static void AddLife(Citizen& c);
  static void Grow(Citizen& c);
  static void AddPartnerPeriod(Citizen& c);

  // ---- Money and happiness ----
  static void InitMoney(Citizen& c);
  static void AddMoney(Citizen& c, int32_t money);
  static int32_t GetHappinessMax(const Citizen& c);
  static bool IsHappinessMax(const Citizen& c) { return c.happiness_ >= GetHappinessMax(c); }
  static void AddHappiness(Citizen& c, int32_t value);
  static void AddTmpHappiness(Citizen& c, int32_t value);

  // ---- Diary and counters ----
  // An entry's line: its row's text with the person's name (in blue) or the
  // building type's name; rows past the known kinds as they stand.
  static String GetDiaryText(const CitizenDiary& d);
  // What the entry brought: the pay earned, the price paid, the interview's
  // verdict; one space for the other kinds.
  static String GetDiaryEffectText(const CitizenDiary& d);
  static void AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, std::shared_ptr<ChipModelData> model,
                       int32_t value);
  static void AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, const String& name);
  static void AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, std::shared_ptr<CitizenData> data,
                       int32_t age, const String& name);
  static void AddEatingNum(Citizen& c);
  static void AddGoOutNum(Citizen& c);
  // The resident's own waking hours.
  static bool IsActivityTime(const Citizen& c);

  // ---- Parameters and levels ----
  static void AddParamValue(Citizen& c, int32_t id, int32_t value, bool isPersonalityOffset, int32_t itemNum);
  static void AddParamValue(Citizen& c, int32_t id, int32_t value);
  static int32_t GetParamValueMax(const Citizen& c, int32_t id);
  static bool IsParamValueMax(const Citizen& c, int32_t id);
  static int32_t GetParamAvarage(const Citizen& c);
  static void AddValueMax(CitizenParam& p, int32_t value);
  static int32_t GetChainNum(const Citizen& c);
  static int32_t GetLevelMax();
  static bool IsLevelMax(const Citizen& c) { return c.GetLevel() >= GetLevelMax(); }
  static void LevelUp(Citizen& c);

  // ---- Hobby ----
  // Whether the town knew the hobby before (false without its record).
  static bool AddHobby(Citizen& c, std::shared_ptr<HobbyData> hobby);
  static bool IsMatchHobby(const Citizen& c, const ChipModelData& model);
  static int32_t GetHobbyExpMax(const Citizen& c);
  static bool IsHobbyExpMax(const Citizen& c) { return c.hobbyExp_ >= GetHobbyExpMax(c); }
  static void AddHobbyExp(Citizen& c, int32_t value);

  // ---- Products and reach ----
  static std::vector<CitizenProduct*> GetProductList(const Citizen& c, int32_t type);
  static std::vector<VehicleData*> GetVehicleList(const Citizen& c);
  static bool HasProduct(const Citizen& c, const ProductData& product);
  static bool IsProductMax(const Citizen& c);
  static void AddProduct(Citizen& c, std::shared_ptr<ProductData> product, int32_t num);
  static int32_t GetBaseDistance(const Citizen& c);
  // -1: no limit.
  static int32_t GetDistance(const Citizen& c);
  static bool IsPossibleSky(const Citizen& c);
};

}  // namespace ardel::game
