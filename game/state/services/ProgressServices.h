// The progression records that the event rows read and change beyond the
// menu flags, the town rank, missions, owners, town meetings, the tutorials
// and the projects: medals, achievements and the yearly
// score. Their game objects answer here once they are in place; until then
// every record is missing, so the rows that name one fail or do nothing, and
// the counts are 0.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Service.h"

namespace ardel::game {

class ProgressServices {
 public:
  virtual ~ProgressServices() = default;

  // ---- Medals and achievements ----
  virtual bool HasMedal(int32_t medalId) { return (void)medalId, false; }
  virtual bool IsMedalRewardReceived(int32_t medalId) { return (void)medalId, false; }
  // Medals on show whose reward is received and whose rank is `rank`.
  virtual int32_t ReceivedMedalCount(int32_t rank) { return (void)rank, 0; }
  // Some shown medal is reached, unrewarded, viewable and new.
  virtual bool HasNewMedal() { return false; }
  virtual bool AllAchievementsComplete() { return false; }
  // The medals' completion percentage.
  virtual int64_t MedalCompleteRate() { return 0; }

  // ---- Yearly score ----
  // The reward of the tier that `score` reaches.
  virtual int32_t YearlyScoreReward(int64_t score) { return (void)score, 0; }
  // This year's values become last year's.
  virtual void BackUpYearlyScore() {}

  static std::shared_ptr<ProgressServices> Get() { return Service<ProgressServices>::Get(); }
};

}  // namespace ardel::game
