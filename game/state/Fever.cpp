// The fever gauge, its start, course and notice.
#include "game/state/Fever.h"

#include <algorithm>

#include "game/data/Define.h"
#include "game/data/OwnerTables.h"
#include "game/state/AppData.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

// Only a script start has its own text; the other trigger values, None included, get the happiness
// text.
String Fever::GetStartText(TriggerType type) {
  return String(type == TriggerType::Script ? Define::FEVER_SCRIPT_TEXT : Define::FEVER_HAPPINESS_TEXT);
}

int32_t Fever::GetMax() {
  const TownRankData* rank = Data::GetInstance().townRankData().TryAt(apdat_().SaveI(AppData::SAVEI_TOWN_RANK));
  return rank ? rank->feverMax_ : 0;
}

// The cap is looked up from the current town rank on each call, so a higher feverMax_ after a rank
// change lets the same gauge climb further.
void Fever::AddValue(int32_t value) { value_ = std::min(value_ + value, GetMax()); }

bool Fever::CanStartByHappiness() const { return value_ >= GetMax() && !isActive_; }

void Fever::StartFever(TriggerType triggerType) {
  // Only a happiness start spends the gauge. A script start leaves it as it is, so a full gauge
  // can still start a fever of its own later.
  if (triggerType == TriggerType::Happiness) value_ = 0;
  isActive_ = true;
  // One-shot request for the notice: _update pushes the text once and clears the flag, while
  // isActive_ carries on for the fever's length.
  isEffect_ = true;
  triggerType_ = triggerType;
  elapsedHours_ = 0;
}

void Fever::StopFever() {
  isActive_ = false;
  triggerType_ = TriggerType::None;
  elapsedHours_ = 0;
}

void Fever::_executeFrameEvent() {
  const AppData& app = apdat_();
  // Hour and frame must both match, so a gauge that fills later waits until the clock next reads
  // hour 0 at this frame.
  if (app.GetHour() == 0 && app.GetTime() == Define::FEVER_START_FRAME && CanStartByHappiness()) {
    StartFever(TriggerType::Happiness);
  }
}

void Fever::_executeHourlyEvent() {
  if (!isActive_) return;
  // Counts before comparing: the 13th hourly call after the start brings elapsedHours_ to 13 and
  // ends the fever.
  if (++elapsedHours_ >= DURATION_HOURS) StopFever();
}

void Fever::_update() {
  if (!isEffect_) return;
  StateServices::Get()->PushFeverNotice(GetStartText(triggerType_));
  isEffect_ = false;
}

}  // namespace ardel::game
