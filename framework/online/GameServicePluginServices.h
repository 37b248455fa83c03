// What the platform's achievements and leaderboards ask of the plugin: the
// platform account's sign-in, its views, progress and scores sent, and the
// rankings loaded. The plugin bridge (framework/plugin) installs its
// answers; without it no platform account exists: nothing is signed in,
// shown or sent, and a ranking load never ends (-1, no result).
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class GameServicePluginServices {
 public:
  virtual ~GameServicePluginServices() = default;

  virtual bool IsAuthenticateNativeUser() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void AchievementShow() { ARDEL_DEFAULT_SERVED(); }
  virtual void AchievementLoad() { ARDEL_DEFAULT_SERVED(); }
  virtual void AchievementResetAll() { ARDEL_DEFAULT_SERVED(); }
  virtual void AchievementSend(const String& key, int32_t progress) {
    ARDEL_DEFAULT_SERVED();
    (void)key, (void)progress;
  }
  virtual void ShowScores() { ARDEL_DEFAULT_SERVED(); }
  virtual void SendScore(const String& key, int64_t score) {
    ARDEL_DEFAULT_SERVED();
    (void)key, (void)score;
  }
  virtual void StartRankingLoad(const String& keys) {
    ARDEL_DEFAULT_SERVED();
    (void)keys;
  }
  virtual int32_t IsEndRankingLoad() {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  virtual String GetResultRankingLoad() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
};

}  // namespace ardel::stage::system
