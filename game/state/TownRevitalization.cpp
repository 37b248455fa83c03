// Revitalization projects: their hours, their groups' values and the end
// notice.
#include "game/state/TownRevitalization.h"

#include "game/data/Define.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"

namespace ardel::game {

// Runs projects as hour countdowns held in period_, where a value above 0 means running.
// StartWorking fills the countdown, ExecuteHourlyEvent lowers it across the AppData list, and the
// lookups by group read whichever project is still running.
void TownRevitalization::Init(std::shared_ptr<TownRevitalizationData> data) {
  data_ = std::move(data);
  isFind_ = data_ && data_->isFind_;
  isNew_ = !isFind_;
}

// Three days give 39 hours. Without a record the period is 0, so the project does not start.
void TownRevitalization::StartWorking() { period_ = data_ ? data_->period_ * 13 : 0; }

void TownRevitalization::_executeHourlyEvent() {
  // Idle projects stop here, so the notice appears only on the step from 1 to 0.
  if (period_ < 1) return;
  --period_;
  if (period_ == 0) PopUp::Add(POPUP_FINISHED, data_ ? data_->name_ : String(), {}, false, false);
}

void TownRevitalization::ExecuteHourlyEvent() {
  for (const auto& t : apdat_().townRevitalizationList_) {
    if (t) t->_executeHourlyEvent();
  }
}

int32_t TownRevitalization::GetWorkingNum() {
  int32_t n = 0;
  for (const auto& t : apdat_().townRevitalizationList_) n += t && t->IsWorking() ? 1 : 0;
  return n;
}

TownRevitalization* TownRevitalization::GetWorkTownRevitalization(Group group) {
  for (const auto& t : apdat_().townRevitalizationList_) {
    if (t && t->IsWorking() && t->data_ && t->data_->group_ == group) return t.get();
  }
  return nullptr;
}

int32_t TownRevitalization::GetTownRevitalizationValue(Group group) {
  const TownRevitalization* t = GetWorkTownRevitalization(group);
  // No running project in the group gives 0.
  return t && t->data_ ? t->data_->value_ : 0;
}

}  // namespace ardel::game
