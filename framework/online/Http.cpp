// The online client's checked and unchecked requests and their error record.
#include "framework/online/Http.h"

#include <chrono>
#include <string>
#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::system {
namespace {

// Sends one request over the transport and turns a failed send or a refused reply into a recorded
// error followed by an IOException. Connect clears the error record, stamps the address, sends and
// then tests the reply, with Fail as the shared way out. Errors are kept twice, in the object's
// own fields and in one process-wide record; each copy has its own mutex, and the two are not held
// together.
struct Last {
  std::mutex lock;
  bool exists = false;
  int32_t code = 0;
  String url;
};
Last& LastRecord() {
  static Last last;
  return last;
}

// The view copies nothing, so it is valid only while the array lives.
std::string_view View(const ByteArray& bytes) {
  if (bytes.IsNull() || bytes.Length() == 0) return {};
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length())};
}

// A decimal int of the whole text (an optional sign), else `fallback`.
int32_t ParseCode(std::string_view text, int32_t fallback) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty()) return fallback;
  size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') i = 1;
  // At most nine digits are taken, so v cannot pass 999999999 and the sum cannot overflow. A lone
  // sign also gives the fallback.
  if (i == text.size() || text.size() - i > 9) return fallback;
  int32_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return fallback;
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

// Index 0 is the first line. From "12\nbusy", index 1 gives "busy" and index 2 an empty view.
std::string_view Line(std::string_view text, int index) {
  for (int i = 0; i < index; ++i) {
    const size_t lf = text.find('\n');
    if (lf == std::string_view::npos) return {};
    text.remove_prefix(lf + 1);
  }
  const size_t lf = text.find('\n');
  return lf == std::string_view::npos ? text : text.substr(0, lf);
}

}  // namespace

Http::Http(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {
  if (!transport_) throw ArgumentNullException("transport");
}

String Http::WithTimeStamp(const String& url, int64_t millis) {
  const bool hasQuery = url.OrEmpty().find(u'?') != std::u16string::npos;
  return url + (hasQuery ? u"&_ts=" : u"?_ts=") + String::FromUtf8(std::to_string(millis));
}

void Http::Clear() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    errorCode_ = 0;
    errorText_ = String();
    errorUrl_ = String();
  }
  Last& last = LastRecord();
  std::lock_guard<std::mutex> hold(last.lock);
  // Set as the request starts, which is why Fail need not set it again.
  last.exists = true;
  last.code = 0;
  last.url = String();
}

void Http::Fail(const String& url, int32_t code, const String& text, const String& message) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    errorCode_ = code;
    errorText_ = text;
    errorUrl_ = url;
  }
  Last& last = LastRecord();
  {
    std::lock_guard<std::mutex> hold(last.lock);
    last.code = code;
    last.url = url;
  }
  // Thrown only after both records are written, so whoever catches it can already read the code
  // and address.
  throw IOException(message);
}

ByteArray Http::Connect(const String& url, const ByteArray& body, bool check, int32_t maxBytes) {
  Clear();
  const int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const String address = WithTimeStamp(url, now);
  ByteArray reply;
  try {
    if (body.IsNull()) {
      reply = transport_->Get(address, maxBytes);
    } else {
      ByteArray posted = body;
      if (Config::POST_MARK && postMark_) {
        // The mark goes into a new array, leaving the caller's body as it was: a 10-byte body is
        // posted as 14 bytes ending in 49 96 02 D2 (hex).
        posted = ByteArray(body.Length() + 4);
        for (int32_t i = 0; i < body.Length(); ++i) posted[i] = body[i];
        for (int32_t i = 0; i < 4; ++i) posted[body.Length() + i] = static_cast<uint8_t>(POST_MARK >> (24 - 8 * i));
      }
      reply = transport_->Post(address, posted, maxBytes);
    }
  } catch (const Exception& e) {
    // The address recorded is the caller's, without the time stamp. Fail does not return, so the
    // code below always has a reply.
    Fail(url, NO_CODE, e.Message(), e.Message());
  }
  if (!check) return reply;
  const std::string_view text = View(reply);
  if (text.size() <= 1) Fail(url, NO_CODE, String(), u"The server's reply is empty.");
  if (text.substr(0, 2) != "OK") {
    // For "NG\n-5\nbusy" the first three bytes go, leaving "-5\nbusy": code -5, message "busy". A
    // code that is not a number becomes NO_CODE.
    const std::string_view rest = text.size() > 3 ? text.substr(3) : std::string_view();
    const int32_t code = ParseCode(Line(rest, 0), NO_CODE);
    const String message = String::FromUtf8(std::string(Line(rest, 1)));
    Fail(url, code, message, String(u"The server refused the request: ") + String::FromUtf8(std::to_string(code)));
  }
  // "OK" with or without its separator is a success with no content and gives an array of length
  // 0.
  if (text.size() <= 3) return ByteArray(0);
  return ByteArray::FromRange(reply.data() + 3, reply.data() + reply.Length());
}

int32_t Http::GetErrorCode() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorCode_;
}

String Http::GetErrorText() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorText_;
}

String Http::GetErrorUrl() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorUrl_;
}

int32_t Http::LastErrorCode() {
  Last& last = LastRecord();
  std::lock_guard<std::mutex> hold(last.lock);
  return last.exists ? last.code : 0;
}

String Http::LastErrorUrl() {
  Last& last = LastRecord();
  std::lock_guard<std::mutex> hold(last.lock);
  return last.exists ? last.url : String::Empty();
}

}  // namespace ardel::stage::system
