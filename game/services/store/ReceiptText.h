#pragma once
// Reading the receipt texts of the billing service.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ardel::game::store {

// The receipt texts of the billing service.
struct ReceiptText {
  // The inner texts of the objects of the array after `key`; none without it.
  static std::optional<std::vector<std::string>> GetSplitReceipt(const std::string& json, const std::string& key);
  // `key` of the "in_app" object whose "transaction_id" is `orderId`.
  static std::optional<std::string> GetStageJson(const std::string& json, const std::string& orderId,
                                                 const std::string& key);
  // "startTimeMillis" and "expiryTimeMillis"; none when either is missing.
  static std::optional<std::pair<int64_t, int64_t>> GetSubscriptionTime(const std::optional<std::string>& json);
  // "2026年12月28日9時5分3秒" in the zone `offsetMs` east of UTC.
  static std::string GetRealTimeStr(int64_t timeMillis, int64_t offsetMs = 0);
};

}  // namespace ardel::game::store
