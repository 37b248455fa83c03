// The libcurl request options and the address check that the transport and
// the form poster share.
#include "framework/online/CurlRequest.h"

namespace ardel::stage::system::curl {
namespace {

// Copies one part out of a parsed address and frees libcurl's string; a part that is absent or
// cannot be read gives an empty string.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::string();
  std::unique_ptr<char, CurlFree> hold(raw);
  return std::string(raw);
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<ReplyBody*>(user);
  const size_t n = size * count;
  // bytes.size() never exceeds limit, so the subtraction cannot wrap. With limit 10 and 8 bytes
  // held, a chunk of 3 is more than the 2 left: it is refused whole and the 8 stay.
  if (n > body->limit - body->bytes.size()) {
    body->overLimit = true;
    return 0;  // fewer bytes taken than given: libcurl ends the transfer
  }
  body->bytes.insert(body->bytes.end(), data, data + n);
  return n;
}

}  // namespace

bool GlobalInit() {
  // The static runs the set-up once, even when threads race here; a failure is kept and not tried
  // again.
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

Address ParseAddress(const std::string& address) {
  Address out;
  Url parsed(curl_url());
  // With no flags libcurl does not guess a scheme, so an address without one counts as malformed.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return out;
  const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  const std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
  out.https = scheme == "https";
  out.loopbackHttp = scheme == "http" && (host == "127.0.0.1" || host == "[::1]");
  out.parsed = std::move(parsed);
  return out;
}

bool TimedOut(CURLcode code) { return code == CURLE_OPERATION_TIMEDOUT; }

// The handle keeps pointers to the parsed address and to `body`, so both must outlive the
// transfer.
CURLcode SetRequestOptions(CURL* c, const Address& address, const Limits& limits, ReplyBody& body,
                           const std::string& caFile) {
  CURLcode rc = CURLE_OK;
  // Later options are still set after a failure, but rc holds on to the first code.
  auto set = [&rc](CURLcode r) {
    if (rc == CURLE_OK) rc = r;
  };
  set(curl_easy_setopt(c, CURLOPT_CURLU, address.parsed.get()));
  set(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, address.https ? "https" : "http"));
  set(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.totalSeconds));
  set(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds));
  // Under one byte a second for the stall's time: a stalled reply.
  set(curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L));
  set(curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds));
  if (!caFile.empty()) set(curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str()));
  set(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect));
  set(curl_easy_setopt(c, CURLOPT_WRITEDATA, &body));
  set(curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.limit)));
  // A test server on loopback is reached directly, whatever proxy is set.
  if (!address.https) set(curl_easy_setopt(c, CURLOPT_NOPROXY, "*"));
  return rc;
}

}  // namespace ardel::stage::system::curl
