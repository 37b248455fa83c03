// What the framework's social test menu and start-up splash need of the
// platform's social, cloud-save and arcade services (the online client's
// Leaderboard and Achievement wrappers, the plugin bridge's sign-in, cloud
// check and arcade splash). None of them has a desktop counterpart: the
// built-in answers are the fixed ones of a build without them (no data, not
// signed in, no cloud update, the arcade splash already over, a rank load
// that ends at once without a rank).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::form {

// One leaderboard or achievement record.
struct SocialRecord {
  String key;
  const String& GetKey() const { return key; }
};

class SocialServices {
 public:
  virtual ~SocialServices() = default;

  // ---- leaderboards (none: absent) ----
  virtual const std::vector<SocialRecord>* LeaderboardDatas() { return nullptr; }
  virtual void ShowLeaderboard() {}
  virtual void StartRankingLoad() {}
  // -1 while the load runs; then its result (above 0: a rank).
  virtual int32_t IsEndRankingLoad() { return 0; }
  virtual String GetResultRankingLoad() { return String::Empty(); }
  virtual void SendScore(int32_t leaderboard, int32_t score) { (void)leaderboard, (void)score; }

  // ---- achievements (none: absent) ----
  virtual const std::vector<SocialRecord>* AchievementDatas() { return nullptr; }
  virtual void ShowAchievements() {}
  virtual void LoadAllAchievements() {}
  virtual void UnlockAchievement(int32_t achievement, int32_t percent, bool banner) {
    (void)achievement, (void)percent, (void)banner;
  }
  virtual void ResetAllAchievements() {}

  // ---- plugin bridge ----
  virtual bool IsAuthenticateNativeUser() { return false; }
  virtual bool IsEndArcadeSplash() { return true; }
  virtual void StartArcadeSplash(int32_t color0, int32_t color1) { (void)color0, (void)color1; }
  virtual bool ICloudCheckUpdateSync() { return false; }
};

}  // namespace ardel::stage::form
