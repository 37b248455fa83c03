// Reading the receipt texts of the billing service.
#include "game/services/store/ReceiptText.h"

#include "game/services/store/BillingData.h"
#include "game/services/store/StoreText.h"

namespace ardel::game::store {

// The key is found by plain text search, not by parsing. An absent key gives nullopt and a key
// without a later '[' gives an empty list, so the two can be told apart.
// `"in_app":[{"a":1},{"b":2}]` gives `"a":1` and `"b":2`, without the braces.
std::optional<std::vector<std::string>> ReceiptText::GetSplitReceipt(const std::string& json, const std::string& key) {
  const size_t at = json.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::vector<std::string> objects;
  const size_t open = json.find('[', at);
  if (open == std::string::npos) return objects;
  std::string current;
  bool inside = false, justOpened = false;
  for (size_t i = open + 1; i < json.size() && json[i] != ']'; ++i) {
    const char c = json[i];
    if (c == '[') continue;
    if (c == '{') {
      inside = justOpened = true;
      current.clear();
      continue;
    }
    if (c == '}') {
      if (inside) objects.push_back(current);
      inside = false;
      continue;
    }
    if (!inside) continue;
    // A comma right after the opening brace is dropped, so `{,"a":1}` yields `"a":1`; later commas
    // separate members and stay.
    if (justOpened && c == ',') {
      justOpened = false;
      continue;
    }
    justOpened = false;
    current += c;
  }
  return objects;
}

std::optional<std::string> ReceiptText::GetStageJson(const std::string& json, const std::string& orderId,
                                                     const std::string& key) {
  const auto objects = GetSplitReceipt(json, "in_app");
  if (!objects) return std::nullopt;
  // The first object with a matching id decides, even when it lacks `key`.
  for (const std::string& o : *objects)
    if (Json::ReadJSon(o, std::string("transaction_id")) == orderId) return Json::ReadJSon(o, key);
  return std::nullopt;
}

std::optional<std::pair<int64_t, int64_t>> ReceiptText::GetSubscriptionTime(const std::optional<std::string>& json) {
  if (!json) return std::nullopt;
  auto number = [&](const char* key) -> std::optional<int64_t> {
    const auto text = Json::ReadJSon(*json, std::string(key));
    if (!text || text->empty()) return std::nullopt;
    size_t used = 0;
    try {
      const long long v = std::stoll(*text, &used);
      // The whole text must be the number: for "12x" `used` is 2 and the size 3, which gives none.
      if (used != text->size()) return std::nullopt;
      return v;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  const auto start = number("startTimeMillis"), expiry = number("expiryTimeMillis");
  if (!start || !expiry) return std::nullopt;
  return std::make_pair(*start, *expiry);
}

std::string ReceiptText::GetRealTimeStr(int64_t timeMillis, int64_t offsetMs) {
  // The division cuts off the milliseconds. Time 0 with an offset of 32400000 is nine o'clock on 1
  // January 1970.
  const std::tm t = textutil::Civil(timeMillis / 1000, offsetMs);
  return textutil::Format("%d年%d月%d日%d時%d分%d秒", t);
}

}  // namespace ardel::game::store
