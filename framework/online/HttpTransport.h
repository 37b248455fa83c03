// The transport under the online service client's requests: one GET (or
// POST) of an address, answering the reply body.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // The body of a successful (2xx) reply of at most `maxBytes` bytes. Any
  // other status fails with an IOException whose message is "HTTP error "
  // and the status number ("HTTP error 404"); a longer reply fails with an
  // ReplyTooLongException (REPLY_TOO_LONG) as soon as it passes the limit; a failure
  // below HTTP (no network, time-out, a certificate that does not verify)
  // fails with an IOException that names it.
  virtual ByteArray Get(const String& url, int32_t maxBytes) = 0;
  // A POST of `body` (as application/octet-stream) with the same reply
  // rules as Get. A transport that cannot post fails with an IOException.
  virtual ByteArray Post(const String& url, const ByteArray& body, int32_t maxBytes) {
    (void)url, (void)body, (void)maxBytes;
    throw IOException("This transport cannot post.");
  }

  // A GET (no `body`) or a POST of `*body` that gives up, failing with an
  // IOException (CANCELLED), soon after `*cancel` turns true. A transport
  // that cannot stop a request early runs it to its end.
  virtual ByteArray Send(const String& url, const ByteArray* body, int32_t maxBytes, const std::atomic<bool>* cancel) {
    (void)cancel;
    return body == nullptr ? Get(url, maxBytes) : Post(url, *body, maxBytes);
  }

  static constexpr const char* REPLY_TOO_LONG = "The reply is longer than the request allows.";
  static constexpr const char* CANCELLED = "The request was cancelled.";
};

// A reply longer than the request's limit: a reply came, but it is not held.
// Callers tell it from the other failures by its kind, never by its words.
ARDEL_EXCEPTION_KIND(ReplyTooLongException, IOException)

}  // namespace ardel::stage::system
