// The platform trophies (achievements) of console and desktop builds: which
// trophy ids exist, which are unlocked and when, the points of each grade and
// the mapping between trophy indexes and the Steam achievement ids. Active
// only when the build configuration's platform is PS4 or x86; elsewhere every
// unlock is ignored and nothing is unlocked. No platform trophy service is
// reached: the state lives in memory only and nothing is saved.
//
// Ids index the loaded records: an id below the limit but outside the loaded
// records (or a negative one) is an index-out-of-range error, as is a
// negative grade.
//
// Main thread only; there is no lock.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class Trophy {
 public:
  static constexpr int32_t TROPHY_GRADE_BRONZE = 0;
  static constexpr int32_t TROPHY_GRADE_SILVER = 1;
  static constexpr int32_t TROPHY_GRADE_GOLD = 2;
  static constexpr int32_t TROPHY_GRADE_PLATINUM = 3;
  static constexpr int32_t TROPHY_GRADE_MAX = 4;

  static constexpr int32_t PLATINUM_UNKNOWN = -1;
  static constexpr int32_t PLATINUM_DISABLE = 0;
  static constexpr int32_t PLATINUM_ENABLE = 1;

  // How many Steam achievement ids there are room for.
  static constexpr int32_t STEAM_ACHIEVEMENT_MAX = 100;

  class TrophyData {
   public:
    TrophyData() = default;

    // Reads a decimal id alone, or five tab-separated fields: id, grade,
    // hide (1 is hidden, anything else visible), title and explain. A field
    // that is no decimal number: number-format error.
    void Load(const String& text);

    int32_t id = 0;
    int32_t grade = 0;
    bool hide = false;
    String title = String::Empty();
    String explain = String::Empty();
    // The unlock time in ms since 1970 UTC (device clock); -1 while locked.
    int64_t getDate = -1;
  };

  Trophy() = delete;

  // Nothing to set up or tear down: the plugin facade needs no start.
  static void Initialise() {}
  static void Terminate() {}

  // trophyMax new records, record i having the id i; nothing when
  // trophyMax < 1. Then the platinum state is worked out again.
  static void SetData(int32_t trophyMax);
  static const Array<std::shared_ptr<TrophyData>>& GetData() noexcept { return trophyDatas; }

  // Replaces the points per grade with an array of exactly 4; any other
  // length keeps them and is logged.
  static void SetPoints(const Array<int32_t>& points);

  // Sets the unlock date of a locked trophy to now (an unlocked one keeps its
  // first date). Nothing at or beyond the limit or off PS4 and x86.
  static void Unlock(int32_t trophyId, bool checkOnetime);
  static bool IsUnlock(int32_t trophyId);
  static bool shouldUnlock(int32_t trophyId) { return IsEnable() && !IsUnlock(trophyId); }

  // The points of a grade (taken mod 4).
  static int32_t GetGradePoint(int32_t grade);
  // The points of one unlocked trophy, 0 while locked, beyond the limit or
  // without records.
  static int32_t GetUnlockPoint(int32_t trophyId);
  // The points of every loaded trophy together.
  static int32_t GetUnlockPoint();

  // Copies the given Steam ids (at most STEAM_ACHIEVEMENT_MAX) to indexes 0,
  // 1, ...; absent copies nothing. Then the platinum state is worked out again.
  static void StartAchievementSystem(const Array<String>& achievementIds);
  // The Steam id of an index; absent beyond the table, for a negative index
  // and for an unset or empty entry.
  static String GetAchievementId(int32_t trophyId);
  // The first index whose Steam id equals `id`; -1 when none does.
  static int32_t GetAchievementIndex(const String& id);

  static void Lock(int32_t /*trophyId*/) {}
  static void Clear() {}
  static void Update() {}

  // Back to the first state: no records, points 3, 6, 18, 36, platinum
  // unknown, no Steam ids (for tests).
  static void ResetForTest();

 private:
  static int32_t LimitNum();
  static bool IsPlatinum(bool reCheck);
  static bool IsEnable();
  static bool HasData() { return !trophyDatas.IsNull() && trophyDatas.Length() > 0; }

  static inline Array<int32_t> trophyPoints = {3, 6, 18, 36};
  static inline int32_t platinumState = PLATINUM_UNKNOWN;
  static inline Array<std::shared_ptr<TrophyData>> trophyDatas;
  static inline Array<String> STEAM_ACHIEVEMENT_IDS = Array<String>(STEAM_ACHIEVEMENT_MAX);
};

}  // namespace ardel::stage::util
