// One record of a paid-currency report: the store's product, order and
// purchase token, the time, whether it goes into the next report, the
// amount and the kind of action.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "framework/io/serial/ISerializable.h"

namespace ardel::stage::system::payment {

class PaymentDataRecord : public util::ISerializable {
 public:
  static constexpr int32_t ACT_NONE = 0;
  static constexpr int32_t ACT_NORMAL_BUY = 1;
  static constexpr int32_t ACT_NORMAL_USE = 2;

  PaymentDataRecord() = default;
  PaymentDataRecord(const String& productId, const String& orderId, int32_t amount, int32_t actCode)
      : productId_(productId), orderId_(orderId), amount_(amount), actCode_(actCode) {}

  const String& GetProductId() const { return productId_; }
  const String& GetOrderId() const { return orderId_; }
  const String& GetPurchaseToken() const { return purchaseToken_; }
  int32_t GetAmount() const { return amount_; }
  int32_t GetActionCode() const { return actCode_; }
  int64_t GetTimeStampMillis() const { return timestamp_; }
  bool GetSendFlags() const { return send_; }
  void SetTimeStamp(int64_t t) { timestamp_ = t; }
  void SetSendFlags(bool send) { send_ = send; }
  void SetPurchaseToken(const String& token) { purchaseToken_ = token; }
  // "y-MM-dd" and, without `dayling`, " HH:mm:ss" in the local calendar;
  // empty for no time.
  String GetTimeStamp(bool dayling) const;
  String ToString() const;

  void Serialize(java::io::OutputStream& stream) const override;
  void Deserialize(java::io::InputStream& stream) override;

 private:
  String productId_ = String::Empty();
  String orderId_ = String::Empty();
  String purchaseToken_ = u" ";
  int64_t timestamp_ = -1;
  bool send_ = false;
  int32_t amount_ = 0;
  int32_t actCode_ = ACT_NONE;
};

}  // namespace ardel::stage::system::payment
