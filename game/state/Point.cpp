// The point currencies: clamped values, the season tally and the refusal.
#include "game/state/Point.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/state/Toast.h"

namespace ardel::game {

void Point::Init(std::shared_ptr<PointData> data) {
  data_ = std::move(data);
  value_ = data_ ? data_->bootValue_ : 0;
}

// The balance stays within 0 to 9999: 9990 plus 20 gives 9999, and 30 minus 50 gives 0. Neither
// cut is reported, so a caller that spends must compare the balance first.
void Point::AddValue(int32_t value) {
  value_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value_) + value, 0, VALUE_MAX));
}

// Kept apart from value_: adding here does not change the balance, and the reset below leaves the
// balance alone.
void Point::AddMonthlyValue(int32_t value) {
  monthlyValue_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(monthlyValue_) + value, 0, VALUE_MAX));
}

void Point::ExecuteMonthlyEvent() {
  for (const auto& p : apdat_().pointList_) {
    if (p) p->monthlyValue_ = 0;
  }
}

void Point::ExecuteUsePointError(const stage::form::FormBase* form) {
  AppData::PlaySe(AppData::SeWarn);
  Toast::Add(TOAST_POINT_SHORT, form);
  apdat_().ExecEvent(EVENT_POINT_SHORT, String());
}

}  // namespace ardel::game
