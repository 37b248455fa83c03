// The service object's paid-currency ledger: purchase reports, use reports
// and balance queries to "virtual_currency.php", sent at once with a few
// tries or queued in the outbox for later delivery, and the records they
// are built from.
#include <chrono>
#include <string>
#include <thread>

#include "framework/base/JCalendar.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

String PayDecimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }
String PayTwoDigits(int32_t v) { return (v < 10 ? u"0" : u"") + PayDecimal(v); }

bool IsPendingPurchase(const util::ArdelException& e) {
  const std::u16string_view m = e.DisplayMessage().OrEmpty();
  return m.find(u"Process pending purchases") != std::u16string_view::npos ||
         m.find(u"保留中の購入を処理して下さい") != std::u16string_view::npos;
}

}  // namespace

namespace payment {

String PaymentDataRecord::GetTimeStamp(bool dayling) const {
  if (timestamp_ < 1) return String::Empty();
  auto c = java::util::JCalendar::GetInstance();
  c->SetTimeInMillis(timestamp_);
  using C = java::util::JCalendar;
  String s = PayDecimal(c->Get(C::YEAR)) + u"-" + PayTwoDigits(c->Get(C::MONTH) + 1) + u"-" +
             PayTwoDigits(c->Get(C::DAY_OF_MONTH));
  if (!dayling) {
    s = s + u" " + PayTwoDigits(c->Get(C::HOUR_OF_DAY)) + u":" + PayTwoDigits(c->Get(C::MINUTE)) + u":" +
        PayTwoDigits(c->Get(C::SECOND));
  }
  return s;
}

String PaymentDataRecord::ToString() const {
  return productId_.OrEmpty() + u"[" + PayDecimal(timestamp_) + u"]\n" + orderId_.OrEmpty();
}

void PaymentDataRecord::Serialize(java::io::OutputStream& stream) const {
  util::StreamUtil::WriteString(stream, productId_);
  util::StreamUtil::WriteString(stream, orderId_);
  util::StreamUtil::WriteString(stream, purchaseToken_);
  util::StreamUtil::WriteLong(stream, timestamp_);
  util::StreamUtil::WriteBoolean(stream, send_);
  util::StreamUtil::WriteInt(stream, amount_);
  util::StreamUtil::WriteInt(stream, actCode_);
}

void PaymentDataRecord::Deserialize(java::io::InputStream& stream) {
  productId_ = util::StreamUtil::ReadString(stream);
  orderId_ = util::StreamUtil::ReadString(stream);
  purchaseToken_ = util::StreamUtil::ReadString(stream);
  timestamp_ = util::StreamUtil::ReadLong(stream);
  send_ = util::StreamUtil::ReadBoolean(stream);
  amount_ = util::StreamUtil::ReadInt(stream);
  actCode_ = util::StreamUtil::ReadInt(stream);
}

}  // namespace payment

using payment::PaymentDataRecord;

String ServiceClient::PaymentReport(int32_t mode, const std::vector<PaymentDataRecord>& list) {
  std::u16string text;
  const String package = PackageName();
  for (const PaymentDataRecord& r : list) {
    if (!r.GetSendFlags()) continue;
    String order = r.GetOrderId();
    if (mode == PAY_MODE_USE && Config::APPLI_TYPE == Config::APPLITYPE_IPHONE)
      order = order.OrEmpty() + u"_" + GetUserId();
    String line = PayDecimal(mode) + u"," + order.OrEmpty() + u"," + r.GetProductId().OrEmpty() + u"," +
                  package.OrEmpty() + u"," + PayDecimal(r.GetAmount()) + u"," + PayDecimal(r.GetActionCode()) + u"," +
                  PayDecimal(r.GetTimeStampMillis()) + u"," + r.GetPurchaseToken().OrEmpty();
    if (mode == PAY_MODE_ADD) line = line + u",1";
    if (!text.empty()) text += u'\t';
    text += line.OrEmpty();
  }
  return String(text);
}

std::vector<String> ServiceClient::PaymentResponses() {
  std::lock_guard<std::mutex> hold(paymentLock_);
  return connectPaymemtMoneyResponse_;
}

int32_t ServiceClient::ConnectPaymemtMoney(int32_t mode, const std::vector<PaymentDataRecord>& list, bool async) {
  if (GetUserId().IsNullOrEmpty() || list.empty() || mode < PAY_MODE_GET || mode > PAY_MODE_USE) return -1;
  const String report = PaymentReport(mode, list);
  if (report.IsNullOrEmpty()) return -1;
  const std::string utf8 = report.ToUtf8();
  const ByteArray body = ByteArray::FromRange(utf8.begin(), utf8.end());
  if (mode == PAY_MODE_USE && !async) {
    try {
      ExecuteConnectTask();
    } catch (const std::exception&) {
    }
  }
  const int32_t tries = std::max(1, CONNECT_TRY[static_cast<size_t>(mode)]);
  const String cgi = String(PAYMENT_CGI) + (async ? MakeQuery(PAY_ASYNC_TAG, u"1") : String::Empty());
  int32_t result = 0;
  for (int32_t attempt = 0;; ++attempt) {
    result = attempt == 0 ? 0 : -1;
    if (async) {
      AddConnectTask(cgi, body, 15, -1);
      break;
    }
    bool answered = false;
    try {
      const std::vector<ByteArray> items = Request(cgi, body, false, true);
      for (const ByteArray& item : items) {
        const int32_t n = item.IsNull() ? 0 : item.Length();
        if (n == 0) continue;
        if (n >= 5) {
          std::lock_guard<std::mutex> hold(paymentLock_);
          connectPaymemtMoneyResponse_.push_back(
              String::FromUtf8(std::string_view(reinterpret_cast<const char*>(item.data()), static_cast<size_t>(n))));
          result = 1;
        } else if (n == 4) {
          result =
              static_cast<int32_t>((static_cast<uint32_t>(item[0]) << 24) | (static_cast<uint32_t>(item[1]) << 16) |
                                   (static_cast<uint32_t>(item[2]) << 8) | static_cast<uint32_t>(item[3]));
        } else {
          throw IOException("The ledger's reply item is too short.");
        }
      }
      answered = !items.empty();
    } catch (const util::ArdelException& e) {
      if (IsPendingPurchase(e)) throw;
      if (Config::DEBUG) util::Log::Info(u"payment", &e);
    } catch (const std::exception& e) {
      if (Config::DEBUG) util::Log::Info(u"payment", &e);
    }
    if (answered) break;
    if (paymentPause_) {
      paymentPause_(CONNECT_TRY_SLEEP);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(CONNECT_TRY_SLEEP));
    }
    if (attempt + 1 >= tries) {
      result = -1;
      break;
    }
  }
  if ((mode == PAY_MODE_ADD || mode == PAY_MODE_USE) && IsAutoBackup()) BackupUploadReserve();
  return result;
}

namespace {
// Steps 2 and 3 of a purchase or use report.
bool ReportPayment(ServiceClient& c, int32_t mode, const std::vector<PaymentDataRecord>& list, bool async) {
  auto queueAndSave = [&] {
    if (c.ConnectPaymemtMoney(mode, list, true) == 0) {
      try {
        c.Save();
      } catch (const std::exception&) {
      }
    }
    return false;
  };
  if (ui::UiThread::CheckUiThread() && !async) return queueAndSave();
  const int32_t r = c.ConnectPaymemtMoney(mode, list, async);
  if (r == 1) return true;
  if (async) {
    if (r != 0) return false;
    try {
      c.Save();
    } catch (const std::exception&) {
    }
    return true;
  }
  return queueAndSave();
}
}  // namespace

bool ServiceClient::AddPaymentMoney(const String& product_id, const String& order_code, const String& purchaseToken,
                                    int32_t amount, int32_t action, bool async) {
  std::vector<PaymentDataRecord> list;
  PaymentDataRecord r(product_id, order_code, amount, action);
  r.SetPurchaseToken(purchaseToken);
  r.SetTimeStamp(util::ClockTime::GetTime());
  r.SetSendFlags(true);
  list.push_back(r);
  {
    std::lock_guard<std::mutex> hold(paymentLock_);
    paymemtList_ = list;
  }
  try {
    return ReportPayment(*this, PAY_MODE_ADD, list, async);
  } catch (const util::ArdelException&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

bool ServiceClient::UsePaymentMoney(int32_t use_amount, int32_t action, const std::vector<PaymentDataRecord>* payList,
                                    bool async) {
  std::vector<PaymentDataRecord> list;
  if (payList) {
    list = *payList;
  } else {
    PaymentDataRecord r(String::Empty(), String::Empty(), use_amount, action);
    r.SetTimeStamp(util::ClockTime::GetTime());
    r.SetSendFlags(true);
    r.SetPurchaseToken(u"ex");
    list.push_back(r);
  }
  {
    std::lock_guard<std::mutex> hold(paymentLock_);
    paymemtList_ = list;
  }
  try {
    return ReportPayment(*this, PAY_MODE_USE, list, async);
  } catch (const std::exception&) {
    return false;
  }
}

int32_t ServiceClient::GetPaymentMoney() {
  std::vector<PaymentDataRecord> list;
  PaymentDataRecord r(u"get_product", u"get_order", 0, 0);
  r.SetSendFlags(true);
  list.push_back(r);
  {
    std::lock_guard<std::mutex> hold(paymentLock_);
    paymemtList_ = list;
  }
  try {
    return ConnectPaymemtMoney(PAY_MODE_GET, list, false);
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace ardel::stage::system
