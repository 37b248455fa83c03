// Bytes the online service client takes from the service or its stores: a
// reply cut into its parts (checked, split), the app list data, and the
// service record read into a client. Each fails with an exception or yields
// parts that lie inside the reply.
#include <memory>

#include "framework/online/HttpObject.h"
#include "framework/online/ServiceClient.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_service_reply {

using ardel::ByteArray;
using ardel::String;
using namespace ardel::stage::system;

class Refusing : public HttpTransport {
 public:
  ByteArray Get(const String&, int32_t) override { throw ardel::IOException("offline"); }
};

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::Bytes;
  return {Bytes("OK\n"),
          Bytes(std::string("OK\n\0\0\0\2ab\0\0\0\0", 13)),
          Bytes(std::string("OK\n\0\0\x10\0ab", 9)),
          Bytes("NG\n5\nfirst|second"),
          Bytes(std::string("\0\0\0\x07\0\0\0\x0b"
                            "2,0\nTown,12",
                            19)),
          Bytes(std::string("\1\0\0\0\1"
                            "5\0\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\4\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                            41))};
}

void One(const ByteArray& input) {
  for (bool split : {false, true}) {
    const auto cut = ardel::stage::io::HttpObject::CutReply(input, true, split);
    int64_t total = 0;
    for (const ByteArray& p : cut.parts) total += p.Length();
    ardel::fuzz::Check(total <= input.Length(), "the parts lie inside the reply");
  }
  try {
    int32_t date = 0;
    ServiceClient::LoadAppList(input, date);
  } catch (const ardel::Exception&) {
  }
  ServiceClient client(std::make_shared<Refusing>(), u"example.invalid");
  try {
    client.Load(input);
  } catch (const ardel::Exception&) {
  }
}

}  // namespace fuzz_service_reply

ARDEL_FUZZ_TARGET(service_reply, fuzz_service_reply::Seeds, fuzz_service_reply::One);
