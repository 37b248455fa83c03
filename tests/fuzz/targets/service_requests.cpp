// Every request of the online service client read over one reply: after a
// login, the reply to each request is the input (the time, the version, the
// gift code, the transfer's steps, the language pack exchange, the lineup,
// the scores and rankings, the game data and its searches, the paid
// currency, the coin log, the save server, the app list). Each request
// answers its value or fails with the framework's exception.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/GameDataRecord.h"
#include "framework/online/HttpTransport.h"
#include "framework/online/PaymentDataRecord.h"
#include "framework/online/ServiceClient.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_service_requests {

using ardel::ByteArray;
using ardel::String;
using ardel::stage::system::GameDataRecord;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::payment::PaymentDataRecord;

// Answers a login as the service does and every other request with the
// reply under test.
class Answering : public ardel::stage::system::HttpTransport {
 public:
  // Empty until One fills it after the login; the login's own answer does not depend on it.
  ByteArray reply;
  ByteArray Get(const String& url, int32_t maxBytes) override { return Answer(url, maxBytes); }
  ByteArray Post(const String& url, const ByteArray&, int32_t maxBytes) override { return Answer(url, maxBytes); }

 private:
  // Get and Post both end here, so a request gets the same bytes whichever way it is sent, and a
  // posted body is ignored. Only the address decides between the two answers.
  ByteArray Answer(const String& url, int32_t maxBytes) {
    if (url.ToUtf8().find("login.php") != std::string::npos)
      return ardel::fuzz::Bytes("OK\n148\n1700000000000\n5\n9\n7");
    // A reply of exactly maxBytes still passes; one byte more throws, so the client meets its own
    // limit as a failed request and not as a cut reply.
    if (reply.Length() > maxBytes) throw ardel::stage::system::ReplyTooLongException(REPLY_TOO_LONG);
    return reply;
  }
};

// Writes the number through the framework's stream code, so that a seed can put a length before
// its bytes: Int32(2) stands before the two bytes of "p1" and Int32(3) before the three of "p22".
std::string Int32(int32_t v) {
  ardel::java::io::ByteArrayOutputStream out;
  ardel::stage::util::StreamUtil::WriteInt(out, v);
  const ByteArray b = out.ToByteArray();
  return std::string(b.begin(), b.end());
}

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::Bytes;
  const std::string save = std::string(300, 's');
  // The packed bytes may hold zeros, so the seed below builds its string from a begin and end
  // pair; reading them as a C string would stop at the first zero.
  const ByteArray packed = ServiceClient::Compress(Bytes(save), true);
  return {Bytes("OK\n12345"),
          Bytes("OK\n1"),
          Bytes("OK\n151"),
          Bytes("OK\n1700000000000"),
          Bytes("OK\nM123456"),
          Bytes("OK\n" + std::string(packed.begin(), packed.end())),
          Bytes("OK\n" + Int32(2) + "p1" + Int32(3) + "p22"),
          Bytes("OK\ngift\n100\nticket"),
          Bytes("NG\n-200\nno data"),
          Bytes("OK\n" + Int32(1) + Int32(5) + "score"),
          Bytes("OK\n3,12,40\n")};
}

void One(const ByteArray& input) {
  ardel::stage::Config::PRINT = false;
  // This setting and PRINT belong to no single client, so they are set again for each input and do
  // not rest on what ran before.
  ServiceClient::SetOfflineMode(false);
  auto transport = std::make_shared<Answering>();
  ServiceClient client(transport, u"https://h.example.invalid/");
  client.SetCommonServer(u"https://common.example.invalid/");
  // The pause is replaced by a function that returns at once, so the payment requests do not spend
  // the run's time waiting in it.
  client.paymentPause_ = [](int64_t) {};
  // Must come before the reply is set: the login has its fixed answer, and without a login the
  // requests below are not tried.
  if (!client.ConnectLogin(false, false)) return;
  transport->reply = input;
  GameDataRecord record(3, true);
  record.Add(u"name", u"潮見");
  record.Add(u"score", int64_t{120});
  const std::vector<PaymentDataRecord> payments{PaymentDataRecord(u"payment_100", u"GPA.1", 100, 1)};
  // The lambdas capture by reference, so the client, the record and the payments must outlive this
  // list, which is why it is built anew for each input. All of them use the one client, so what an
  // earlier request leaves in it is there for the later ones, and changing the order can change
  // what an input reaches.
  const std::vector<std::function<void()>> requests = {
      [&] { client.ConnectTime(); },
      [&] { client.ConnectVersion(); },
      [&] { (void)client.ConnectGift(u"ABCD-1234"); },
      [&] { (void)client.ConnectMigrationStart(ardel::fuzz::Bytes("system save")); },
      [&] { (void)client.ConnectMigrationRead(u"M123456"); },
      [&] { (void)client.ConnectMigrationComplete(u"M123456"); },
      [&] { (void)client.ConnectMigrationCancel(u"M123456"); },
      [&] { (void)client.ConnectMigrationState(u"M123456"); },
      [&] { (void)client.ConnectMigrationCheck(u"M123456", 7); },
      [&] { (void)client.ConnectLangPackCheck(u"ja.lng", 148, -12); },
      [&] { client.ConnectLangPackSet(u"ja.lng", 148, -12, u"\"#00001\",\"Laden\""); },
      [&] { (void)client.ConnectLangPackLib(); },
      [&] { (void)client.ConnectLangPackLib(u"ja", u"en"); },
      [&] { (void)client.ConnectLineupList(u"20270101"); },
      [&] { (void)client.ConnectLineupImage(u"gm41_x.png"); },
      [&] { (void)client.ConnectUserReport(u"delete", u"why"); },
      [&] { (void)client.ConnectRegistScore(u"0", u"120", u"1", u"all"); },
      [&] { (void)client.ConnectGetScore(u"0"); },
      [&] { (void)client.ConnectRanking(u"0", u"1", u"0"); },
      [&] { (void)client.ConnectGameData(record); },
      [&] {
        (void)client.ConnectGameData(std::vector<GameDataRecord>{record, GameDataRecord(4, false)});
      },
      [&] { (void)client.ConnectGameDataNumbers(String()); },
      [&] { (void)client.ConnectGameDataSearch(u"name,score", u"score>10", u"score", u"10", 0); },
      [&] { (void)client.ConnectGameDataRanking(u"9", u"name,score", String(), u"score", u"10", true, u"score"); },
      [&] { (void)client.ConnectPaymemtMoney(ServiceClient::PAY_MODE_GET, payments, false); },
      [&] { (void)client.ConnectPaymemtMoney(ServiceClient::PAY_MODE_ADD, payments, false); },
      [&] { (void)client.GetPaymentMoney(); },
      [&] { (void)client.ConnectCoinLog(ardel::fuzz::Bytes("log"), false); },
      [&] { (void)client.ConnectSaveServer(); },
      [&] { (void)client.ConnectAppList(0); },
      [&] { client.ConnectUser(u"delete", String()); },
  };
  // Each request has its own try, since one reply can suit one request and be refused by the next;
  // a single try around the loop would end the run at the first refusal. Only the framework's
  // exception counts as a refusal, and an exception of another kind leaves One.
  for (const auto& request : requests) {
    try {
      request();
    } catch (const ardel::Exception&) {
      // A reply that does not read fails the request so.
    }
  }
}

}  // namespace fuzz_service_requests

ARDEL_FUZZ_TARGET(service_requests, fuzz_service_requests::Seeds, fuzz_service_requests::One);
