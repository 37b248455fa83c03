// The support server's replies to a download: the size reply and the chunk
// replies, answered from the input (the first line the size, the rest each
// chunk), through a transport that holds the request's byte limit.
#include <memory>
#include <string>
#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/online/HttpTransport.h"
#include "game/main/SupportPackage.h"
#include "game/main/SupportTransfer.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_support_reply {

using ardel::ByteArray;
using ardel::String;
using ardel::game::SupportPackage;
using ardel::game::SupportTransfer;

// The answer depends on the URL alone and no position is kept, so each chunk request gets the same
// bytes however many have gone before.
class Answering : public ardel::stage::system::HttpTransport {
 public:
  ByteArray size, chunk;
  ByteArray Get(const String& url, int32_t maxBytes) override {
    const ByteArray& reply = url.ToUtf8().find("&size=1") != std::string::npos ? size : chunk;
    // A reply of exactly maxBytes passes; one byte more throws instead of being cut short.
    if (reply.Length() > maxBytes) throw ardel::stage::system::ReplyTooLongException(REPLY_TOO_LONG);
    return reply;
  }
};

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::Bytes;
  // One splits at the first line feed only, so the third seed gives size "3" and the chunk
  // "NG\n-7\nx", while the second gives size "NG". "4\nab" has a chunk shorter than its size, and
  // the last size does not fit in 32 bits.
  return {Bytes("5\nabcde"), Bytes("NG\n-200\nno data"), Bytes("3\nNG\n-7\nx"), Bytes("0\n"),
          Bytes("4\nab"),    Bytes("99999999999\n")};
}

void One(const ByteArray& input) {
  const std::string_view all(reinterpret_cast<const char*>(input.data()), static_cast<size_t>(input.Length()));
  const size_t lf = all.find('\n');
  auto transport = std::make_shared<Answering>();
  // With no line feed the whole input is the size reply and the chunk is empty.
  const std::string_view head = lf == std::string_view::npos ? all : all.substr(0, lf);
  const std::string_view rest = lf == std::string_view::npos ? std::string_view() : all.substr(lf + 1);
  transport->size = ByteArray::FromRange(head.begin(), head.end());
  transport->chunk = ByteArray::FromRange(rest.begin(), rest.end());
  SupportTransfer transfer(transport);
  transfer.startDelayMs_ = 0;
  // The query is already open here, so a parameter added with & can match the "&size=1" that
  // Answering looks for.
  transfer.baseUrl_ = u"https://support.example.invalid/tok/save.php?pid=25";
  transfer.mode_ = SupportTransfer::Mode::RECV;
  transfer.Run();
  // A transfer that does not succeed is an accepted outcome for arbitrary replies; the checks bind
  // only a finished one.
  if (transfer.Succeeded()) {
    ardel::fuzz::Check(transfer.Received().Length() <= SupportPackage::MAX_PACKAGE_SIZE, "a download stays in its cap");
    ardel::fuzz::Check(transfer.ItemsLeft() == 0, "a finished download has no chunk left");
  }
}

}  // namespace fuzz_support_reply

ARDEL_FUZZ_TARGET(support_reply, fuzz_support_reply::Seeds, fuzz_support_reply::One);
