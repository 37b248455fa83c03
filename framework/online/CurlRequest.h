// What the HTTPS transport and the form poster share of libcurl: the handle
// owners, the address check (only HTTPS leaves the machine; plain HTTP only
// to a loopback address literal, and only where a test allows it) and the
// options every request is made with (no redirects, peer and host verified,
// a time-out, no signals, the body collected up to the request's byte limit).
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace ardel::stage::system::curl {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlFree {
  void operator()(char* p) const { curl_free(p); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// libcurl's one-time set-up; false when it failed.
bool GlobalInit();

// A parsed request address and whether it may be asked.
struct Address {
  Url parsed;
  bool https = false;
  bool loopbackHttp = false;  // plain HTTP to 127.0.0.1 or [::1]
  bool Allowed(bool allowLoopbackHttp) const { return parsed && (https || (allowLoopbackHttp && loopbackHttp)); }
};
// None parsed when the address is malformed.
Address ParseAddress(const std::string& address);

// A reply body as it is collected: a reply longer than `limit` bytes stops
// the transfer (CURLE_WRITE_ERROR, or CURLE_FILESIZE_EXCEEDED when its
// stated length already says so) and sets `overLimit`.
struct ReplyBody {
  explicit ReplyBody(std::size_t maxBytes) : limit(maxBytes) {}
  std::vector<char> bytes;
  std::size_t limit;
  bool overLimit = false;
};

// The time a request may take: the whole request, the connection, and a
// stall (no byte received for that long, the wait for the first included).
// The last two end a service that accepts and never answers well before
// the whole request's limit.
struct Limits {
  static constexpr long CONNECT_SECONDS = 10, STALL_SECONDS = 20;
  long totalSeconds = 60;
  long connectSeconds = CONNECT_SECONDS;
  long stallSeconds = STALL_SECONDS;
};

// Sets the shared options on `c` for `address`, collecting the reply into
// `body`; the first failing option's code, or CURLE_OK. `caFile`, when not
// empty, is the certificate authorities' file the peer is verified against
// (else the system's).
CURLcode SetRequestOptions(CURL* c, const Address& address, const Limits& limits, ReplyBody& body,
                           const std::string& caFile = std::string());
// Whether a failure is one of the limits above.
bool TimedOut(CURLcode code);

}  // namespace ardel::stage::system::curl
