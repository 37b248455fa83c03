// Town meeting topics: handed to residents at the meeting hours, listed while
// open, and the reproducible vote outlook shown before a vote.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/data/OwnerTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class TownMeetingCitizen;

#define ARDEL_TOWN_MEETING_SAVED_FIELDS(X)                    \
  X(public, std::shared_ptr<TownMeetingData>, data_, nullptr) \
  X(public, bool, isNew_, true)                               \
  X(public, bool, isFind_, false)                             \
  X(public, bool, isExecuted_, false)                         \
  X(public, int32_t, momentum_, 0)                            \
  X(public, int64_t, randSeed_, 0, .NotSaved())

class TownMeeting : public BaseGame {
  ARDEL_FIELDS(TownMeeting, ARDEL_TOWN_MEETING_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(TownMeeting)

  static constexpr int32_t TOAST_FEW_CITIZENS = 28;
  static constexpr int32_t VOTER_MAX = 30;
  static constexpr int32_t TRIALS = 100;

  void Init(std::shared_ptr<TownMeetingData> data) { data_ = std::move(data); }
  String GetName() const;
  // The open condition; an empty one passes.
  bool CheckTerm() const;
  // At the meeting hours: each open topic to the first resident who may
  // bring it up, with its talk.
  static void ExecuteHourlyEvent();
  // Readies, as the town opens, the room a meeting hour takes: the topics'
  // list and the residents' (the town's as they are now).
  static void ReadyHourlyEvent();
  // Not held and open.
  static std::vector<TownMeeting*> GetTownMeetingList();
  // The same topics written into `out` (emptied first), whose storage is kept.
  static void GetTownMeetingList(std::vector<TownMeeting*>& out);
  // The residents who may vote.
  static std::vector<TownMeetingCitizen*> GetCitienList();
  // A resident's chance of agreeing, 0..100.
  int32_t GetAgreeRatio(const TownMeetingCitizen& citizen) const;
  // The outlook; `citizens` nullptr: the voters by their agree rate.
  String GetResultText(const std::vector<TownMeetingCitizen*>* citizens, String& debugText, bool forFukidashi);

 private:
  // The topics of a meeting hour (kept between the hours to spare their
  // allocation).
  static std::vector<TownMeeting*>& HourlyTopics();
};

}  // namespace ardel::game
