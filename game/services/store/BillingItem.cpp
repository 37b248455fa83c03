// A product of the catalogue: its id read into provision type, value and
// series, its details from the billing service, and whether it is granted.
#include "game/services/store/BillingItem.h"

#include "game/services/store/BillingManager.h"
#include "game/services/store/MyBilling.h"
#include "game/services/store/StoreErrors.h"
#include "game/services/store/StoreText.h"

namespace ardel::game::store {

// Fills a product from its catalogue row and takes its id apart at the underscores: the first part
// is the provision type, the second the value, and a fourth makes it one of a series. Billing
// details later overwrite the price, type and explanation, while the grant check reads the
// provision flag, which starts false here. An empty id leaves all the derived fields cleared.
void BillingItem::Init(int32_t id, int32_t flag, const std::string& productId, const std::string& name,
                       const std::optional<std::string>& price, int32_t type,
                       const std::optional<std::string>& explain) {
  id_ = id;
  flag_ = flag;
  productId_ = productId;
  name_ = name;
  type_ = type;
  price_ = price.value_or("");
  explain_ = explain.value_or("");
  state_ = STATE_SALE;
  provision_ = consuming_ = false;
  seriesName_.reset();
  seriesNumber_ = -1;
  provisionType_.clear();
  provisionValueS_.clear();
  provisionValueI_ = 0;
  testProduct_ = false;
  if (productId.empty()) return;
  const std::vector<std::string> parts = textutil::Split(productId, '_');
  size_t count = parts.size();
  // The first part starting with "base" or "case" closes the value section: "ad_off_case0" stops
  // at index 2, so "off" is the value; a marker at index 1 leaves no value.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].starts_with("base") || parts[i].starts_with("case")) {
      count = i;
      testProduct_ = parts[i].starts_with("base");
      break;
    }
  }
  if (!parts.empty()) provisionType_ = parts[0];
  if (count > 1) {
    provisionValueS_ = parts[1];
    provisionValueI_ = textutil::ProvisionValue(provisionValueS_);
  }
  // "ticket_10_case0_01" gives the series "ticket_10_case0" and number 1.
  if (parts.size() >= 4) {
    auto number = textutil::Decimal(parts[3]);
    if (!number) throw StoreBlockError("product id with a bad series number: " + productId);
    seriesName_ = parts[0] + "_" + parts[1] + "_" + parts[2];
    seriesNumber_ = *number;
  }
}

void BillingItem::SetDetails(const SkuDetails& details) {
  price_ = details.GetPrice().value_or("");
  type_ = details.GetTypeA().value_or("") == IabHelper::ITEM_TYPE_INAPP ? TYPE_INAPP : TYPE_SUBSCRIPTION;
  explain_.clear();
  const std::string text = details.GetDescription().value_or("");
  // A backslash at the very end has no partner and is kept.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      explain_ += '\n';
      ++i;
    } else {
      explain_ += text[i];
    }
  }
}

bool BillingItem::CheckProvision(bool force, const BillingManager& store) const {
  if (id_ == MyBilling::ITEM_AD_OFF) return true;
  // `force` skips the game-only condition, not the grant itself.
  if (force) return provision_;
  return provision_ && (!Check(FLAG_GAMEONLY) || store.CheckPlayingGame());
}

}  // namespace ardel::game::store
