// The transport under the online service client's requests: one GET of an
// address, answering the reply body.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // The body of a successful (2xx) reply. Any other status fails with an
  // IOException whose message is "HTTP error " and the status number ("HTTP
  // error 404"); a failure below HTTP (no network, time-out, a certificate
  // that does not verify) fails with an IOException that names it.
  virtual ByteArray Get(const String& url) = 0;
};

}  // namespace ardel::stage::system
