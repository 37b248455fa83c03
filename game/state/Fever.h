// The town's fever: a gauge that residents fill, and a 13-hour boom that it
// or an event starts.
#pragma once

#include <cstdint>

#include "game/state/BaseGame.h"

namespace ardel::game {

class Fever : public BaseGame {
 public:
  enum class TriggerType : int32_t { None = 0, Happiness = 1, Script = 2 };

 private:
#define ARDEL_FEVER_SAVED_FIELDS(X)                       \
  X(public, int32_t, value_, 0)                           \
  X(public, bool, isActive_, false)                       \
  X(public, bool, isEffect_, false)                       \
  X(public, TriggerType, triggerType_, TriggerType::None) \
  X(public, int32_t, elapsedHours_, 0)
  ARDEL_FIELDS(Fever, ARDEL_FEVER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Fever)

  // Game hours a fever lasts.
  static constexpr int32_t DURATION_HOURS = 13;
  // The notice text by trigger.
  static String GetStartText(TriggerType type);

  // The current town rank's gauge maximum.
  static int32_t GetMax();
  void AddValue(int32_t value);
  bool CanStartByHappiness() const;
  void StartFever(TriggerType triggerType);
  void StopFever();
  bool IsFever() const { return isActive_; }

  // Every logic frame after the clock: the start by happiness at hour 0,
  // frame 20.
  void _executeFrameEvent();
  // Every game hour: the fever's course.
  void _executeHourlyEvent();
  // Every update of the town screen: the notice of a started fever.
  void _update();
};

}  // namespace ardel::game
