// Replies of the online service through a transport that answers the
// input: the time request (its byte limit held as a real transport holds
// it) and the reading of the server's time.
#include <memory>

#include "framework/io/time/ClockTime.h"
#include "framework/online/HttpTransport.h"
#include "framework/online/ServiceClient.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_server_reply {

using ardel::ByteArray;
using ardel::String;
using namespace ardel::stage::system;

class Answering : public HttpTransport {
 public:
  ByteArray reply;
  ByteArray Get(const String&, int32_t maxBytes) override {
    if (reply.Length() > maxBytes) throw ardel::stage::system::ReplyTooLongException(REPLY_TOO_LONG);
    return reply;
  }
};

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::Bytes;
  return {Bytes("1750000000000"), Bytes(" 1577836800000\r\n"), Bytes("4102444800000"), Bytes("OK"),
          Bytes("\xEF\xBB\xBF"
                "1750000000000")};
}

void One(const ByteArray& input) {
  auto transport = std::make_shared<Answering>();
  transport->reply = input;
  ServiceClient client(transport, u"example.invalid");
  ardel::stage::util::ClockTime::ResetForTesting();
  try {
    client.ConnectTime();
    // The clock runs on from the taken time (an hour's slack for a slow run).
    const int64_t time = ardel::stage::util::ClockTime::GetTime();
    ardel::fuzz::Check(
        time >= ServiceClient::EARLIEST_SERVER_TIME && time < ServiceClient::LATEST_SERVER_TIME + 3600000,
        "a taken time lies in the accepted range");
  } catch (const ardel::Exception&) {
  }
  ardel::stage::util::ClockTime::ResetForTesting();
}

}  // namespace fuzz_server_reply

ARDEL_FUZZ_TARGET(server_reply, fuzz_server_reply::Seeds, fuzz_server_reply::One);
