// An apply task: a product or a gift whose benefit is to be granted or
// withdrawn, with the names read from the product or the gift text.
#include "game/services/store/ApplyTask.h"

#include "game/services/store/BillingManager.h"
#include "game/services/store/StoreText.h"

namespace ardel::game::store {

// A product takes precedence and supplies the names itself; otherwise they are parsed from the
// gift text. A gift is a talk line (number, tab, text), a script starting with '@', which stays
// unparsed in gift_, or "type_value,name". For example "ticket_10,Tickets" gives productId_
// "ticket_10", provisionType_ "ticket", provisionValueS_ "10" and name_ "Tickets".
void ApplyTask::Init(BillingItem* item, const std::string& gift, int32_t type, bool notice,
                     const BillingManager* store) {
  item_ = item;
  gift_ = gift;
  type_ = type;
  notice_ = notice;
  lock_ = false;
  name_.clear();
  productId_.clear();
  provisionType_.clear();
  provisionValueS_.clear();
  provisionValueI_ = 0;
  if (item) {
    name_ = item->GetName();
    productId_ = item->GetProductId();
    provisionType_ = item->GetProvisionType();
    provisionValueS_ = item->GetProvisionValueText();
    provisionValueI_ = item->GetProvisionValue();
    return;
  }
  if (gift_.empty()) return;
  // The tab is looked for before the commas are split, so a talk text may contain commas; a
  // speaker that does not read as a number becomes 0.
  if (size_t tab = gift_.find('\t'); tab != std::string::npos) {
    talkCharaId_ = textutil::Decimal(gift_.substr(0, tab)).value_or(0);
    talkText_ = gift_.substr(tab + 1);
    return;
  }
  if (IsGiftScript()) return;
  const std::vector<std::string> fields = textutil::Split(gift_, ',');
  productId_ = fields[0];
  if (fields.size() > 1) name_ = fields[1];
  const std::vector<std::string> parts = textutil::Split(productId_, '_');
  provisionType_ = parts[0];
  if (parts.size() > 1) {
    provisionValueS_ = parts[1];
    provisionValueI_ = textutil::ProvisionValue(provisionValueS_);
  }
  if (!name_.empty() || !store) return;
  const BillingItem *same = nullptr, *large = nullptr, *rest = nullptr;
  for (const BillingItem* p : store->GetItemListAll()) {
    if (p->GetProvisionType() != provisionType_) continue;
    if (p->GetProvisionValueText() == provisionValueS_)
      same = p;
    else if (p->GetProvisionValue() >= 2 && provisionValueI_ >= 2)
      large = p;
    else
      rest = p;
  }
  // The same value text wins, then a product where both values are at least 2, then any other of
  // the type; within a rank the last one listed wins. A gift of 5 against products of 1 and 10
  // takes the name of the 10.
  if (const BillingItem* p = same ? same : large ? large : rest) name_ = p->GetName();
}

bool ApplyTask::IsGameApply() const { return !gift_.empty() || (item_ && item_->Check(BillingItem::FLAG_GAMEONLY)); }

// Products match by pointer and type, gifts by text alone. A product never equals a gift, and two
// empty tasks are equal.
bool ApplyTask::Equals(const ApplyTask& o) const {
  if (item_ && o.item_) return item_ == o.item_ && type_ == o.type_;
  if (!gift_.empty() && !o.gift_.empty()) return gift_ == o.gift_;
  if (!gift_.empty() || item_) return false;
  return o.gift_.empty() && !o.item_;
}

}  // namespace ardel::game::store
