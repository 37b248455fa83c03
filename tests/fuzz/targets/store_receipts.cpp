// The store's receipt readers: members of a receipt text read by key, the
// text its signature covers, its order id and its purchase. A receipt comes
// from the billing service and from the store's block of the system save.
#include <optional>
#include <string>

#include "game/services/store/BillingData.h"
#include "game/services/store/Store.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_store_receipts {

using ardel::ByteArray;

std::string Text(const ByteArray& b) { return std::string(b.begin(), b.end()); }

ardel::fuzz::Seeds Seeds() {
  return {
      ardel::fuzz::Bytes(R"({"orderId":"GPA.1234-5678","packageName":"jp.example.island","productId":"coin_100",)"
                         R"("purchaseTime":1425719102000,"purchaseState":0,"purchaseToken":"tok","signature":"c2ln"})"),
      ardel::fuzz::Bytes(R"({"productId" : "payment_pack", "price_amount_micros": 1200000, "signature":""})"),
      ardel::fuzz::Bytes(R"({"orderId":"a","signature":"x" , "developerPayload":"p"})")};
}

void One(const ByteArray& input) {
  using ardel::game::store::Json;
  const std::string text = Text(input);
  for (const char* key : {"orderId", "productId", "purchaseTime", "signature"}) {
    const std::optional<std::string> value = Json::ReadJSon(text, std::string(key));
    if (value) ardel::fuzz::Check(value->size() <= text.size(), "a member's value lies in the text");
    (void)Json::ReadJSonColon(text, key);
  }
  (void)Json::AdjustJson(text);
  ardel::game::store::Receipt receipt("coin_100", text, ardel::game::store::Receipt::TYPE_CONSUMABLE, 0);
  ardel::fuzz::Check(receipt.SignedText().size() <= text.size(), "the signed text is the receipt less a member");
  (void)receipt.GetOrderId();
  try {
    (void)receipt.GetPurchase();
  } catch (const ardel::game::store::PurchaseFormatError&) {
    // A text that is not a purchase is refused so.
  }
}

}  // namespace fuzz_store_receipts

ARDEL_FUZZ_TARGET(store_receipts, fuzz_store_receipts::Seeds, fuzz_store_receipts::One);
