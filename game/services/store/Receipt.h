#pragma once
// A receipt the billing service delivered.
#include <cstdint>
#include <string>
#include <utility>

#include "game/services/store/BillingData.h"

namespace ardel::game::store {

// A receipt the billing service delivered: the purchase text with its
// "signature" member, and whether its payment was credited to the ledger.
class Receipt {
 public:
  static constexpr int32_t STATE_NONE = 0, STATE_CONSUME = 1;
  static constexpr int32_t TYPE_CONSUMABLE = 0, TYPE_NON_CONSUMABLE = 1, TYPE_SUBSCRIPTION = 2;
  Receipt() = default;
  Receipt(std::string productId, std::string receipt, int32_t productType, int64_t purchaseTime)
      : productID_(std::move(productId)),
        receipt_(std::move(receipt)),
        productType_(productType),
        purchaseTime_(purchaseTime) {}
  const std::string& GetProductID() const { return productID_; }
  const std::string& GetReceipt() const { return receipt_; }
  // The purchase of the receipt; throws `PurchaseFormatError` on a bad text.
  Purchase GetPurchase() const;
  // The text the signature covers: the receipt without its "signature" member.
  std::string SignedText() const;
  std::string GetOrderId() const;
  void Consume() {
    if (productType_ == TYPE_CONSUMABLE) state_ = STATE_CONSUME;
  }
  bool IsConsume() const { return productType_ == TYPE_CONSUMABLE && state_ == STATE_CONSUME; }

  std::string productID_, receipt_;
  int32_t state_ = STATE_NONE, productType_ = TYPE_CONSUMABLE;
  bool paymentComplete_ = false;
  int64_t purchaseTime_ = 0;
};

}  // namespace ardel::game::store
