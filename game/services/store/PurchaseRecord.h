#pragma once
// An entry of the purchase log: a product's order and the times it was
// purchased, consumed and provisioned.
#include <cstdint>
#include <string>
#include <utility>

namespace ardel::game::store {

class PurchaseRecord {
 public:
  static constexpr int32_t NONE = -1, PURCHASE = 0, CONSUME = 1, PROVISION = 2;
  PurchaseRecord() = default;
  PurchaseRecord(std::string productId, std::string orderId)
      : productId_(std::move(productId)), orderId_(std::move(orderId)) {}
  // Moves to `state` at `seconds` and marks the record for the next report.
  void ChangeState(int32_t state, int64_t seconds);
  const std::string& GetProductId() const { return productId_; }
  const std::string& GetOrderId() const { return orderId_; }
  int32_t GetState() const { return state_; }
  int32_t GetStamp(int32_t i) const { return timestamp_[i]; }
  bool IsSend() const { return send_; }
  void SetSend(bool v) { send_ = v; }
  // The stamp of `state` as "2026-12-28 09:05:03" in the zone `offsetMs`
  // east of UTC; empty when never stamped.
  std::string GetTimeStamp(int32_t state, int64_t offsetMs = 0) const;
  // Its date alone ("2026-12-28").
  std::string GetTimeStampNengappi(int32_t state, int64_t offsetMs = 0) const;
  std::string ToString(int64_t offsetMs = 0) const;

  std::string productId_, orderId_;
  int32_t timestamp_[3] = {-1, -1, -1};
  int32_t state_ = NONE;
  bool send_ = false;
};

}  // namespace ardel::game::store
