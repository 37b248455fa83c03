// An entry of the purchase log and its time stamps as texts.
#include "game/services/store/PurchaseRecord.h"

#include <string>

#include "game/services/store/StoreText.h"

namespace ardel::game::store {

// Keeps one time stamp for each of the three states and renders them as text. Entering the state
// already held does nothing, so its first stamp stays. The send mark is set only when a stamp
// really changes; moving to `NONE` changes the state without a stamp or a mark.
void PurchaseRecord::ChangeState(int32_t state, int64_t seconds) {
  if (state_ == state) return;
  state_ = state;
  if (state >= PURCHASE && state <= PROVISION && timestamp_[state] != static_cast<int32_t>(seconds)) {
    timestamp_[state] = static_cast<int32_t>(seconds);
    send_ = true;
  }
}

// The range check comes first because `state` indexes the array; the initial -1 counts as never
// stamped.
std::string PurchaseRecord::GetTimeStamp(int32_t state, int64_t offsetMs) const {
  if (state < PURCHASE || state > PROVISION || timestamp_[state] < 1) return {};
  return textutil::Format("%d-%02d-%02d %02d:%02d:%02d", textutil::Civil(timestamp_[state], offsetMs));
}

std::string PurchaseRecord::GetTimeStampNengappi(int32_t state, int64_t offsetMs) const {
  if (state < PURCHASE || state > PROVISION || timestamp_[state] < 1) return {};
  return textutil::Format("%d-%02d-%02d", textutil::Civil(timestamp_[state], offsetMs));
}

std::string PurchaseRecord::ToString(int64_t offsetMs) const {
  return productId_ + " (" + std::to_string(state_) + ") [" + GetTimeStamp(0, offsetMs) + "][" +
         GetTimeStamp(1, offsetMs) + "][" + GetTimeStamp(2, offsetMs) + "]\n" + orderId_;
}

}  // namespace ardel::game::store
