// The platform's game service as the game reaches it: achievements (the
// game's numbers mapped to the platform's keys, progress sent, the unlock
// time kept) and leaderboards (numbers mapped to keys, scores sent,
// rankings loaded). Both go through the plugin (GameServicePluginServices).
// Nothing fills their tables in this build, so both stay idle.
//
// Table rows are tab-separated texts, each piece trimmed: the number in
// decimal, the key, and for leaderboards an optional third piece (0
// disables it) and a fourth, the title. Entry n of a table is its row n.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::system::social {

class Achievement {
 public:
  Achievement() = delete;
  struct AchievementData {
    int32_t id_ = 0;
    String key_ = String::Empty();
    int64_t getDate_ = -1;  // unlock time in ms, -1 while locked
  };
  static constexpr int32_t ACHIEVEMENT_GRADE_BRONZE = 0, ACHIEVEMENT_GRADE_SILVER = 1, ACHIEVEMENT_GRADE_GOLD = 2,
                           ACHIEVEMENT_GRADE_MAX = 3;

  // None leaves the table as it is; a malformed row is a FormatException,
  // the table holding the entries made before it.
  static void SetData(const Array<String>& rows);
  // The table (none until SetData).
  static std::shared_ptr<std::vector<AchievementData>> GetData();
  static bool IsLogin();
  static void Show();
  static void LoadAll();
  // Every unlock time forgotten, and the platform's achievements reset.
  static void ResetAll();
  // Sends the progress (clamped to 0…100) under the achievement's key,
  // keeping the time of reaching 100; with `checkOnetime` an unlocked one
  // sends nothing. An unknown number sends nothing.
  static void Unlock(int32_t achievementId, int32_t progress, bool checkOnetime);
  // The key, or the empty text without a table or outside it.
  static String GetKey(int32_t achievementId);
  static int32_t GetUnlockPoint() { return 0; }
  static int32_t GetUnlockPoint(int32_t achievementId);
  // Back to no table (tests).
  static void Reset();
};

class Leaderboard {
 public:
  Leaderboard() = delete;
  struct LeaderboardData {
    int32_t id_ = 0;
    String key_ = String::Empty();
    String title_ = String::Empty();
    int32_t score_ = 0;
    int32_t ranking_ = 0;
    int64_t date_ = -1;
    bool enable_ = true;
  };
  static constexpr int32_t RESULT_CONNECTING = -1, RESULT_ERROR = -2, RESULT_ERROR_OS = -3, RESULT_ERROR_NODATA = -4,
                           RESULT_ERROR_CLOSE = -5;

  static void SetData(const Array<String>& rows);
  static std::shared_ptr<std::vector<LeaderboardData>> GetData();
  static bool IsLogin();
  static void Show();
  // Asks the platform for the rankings of every usable leaderboard; false
  // when there is none.
  static bool StartRankingLoad();
  // The keys of the enabled leaderboards that have one, in table order,
  // joined with "|"; the empty text without a table.
  static String GetAllKey();
  // The platform's answer: -1 (RESULT_CONNECTING) while the load runs, then
  // its result (a negative RESULT_ code, above 0 success).
  static int32_t IsEndRankingLoad();
  static String GetResultRankingLoad();
  // Sends the score under the leaderboard's key; nothing for an empty key.
  static void Send(int32_t leaderboardId, int64_t score);
  // The key of an enabled leaderboard, else the empty text.
  static String GetKey(int32_t leaderboardId);
  static void Reset();
};

}  // namespace ardel::stage::system::social
