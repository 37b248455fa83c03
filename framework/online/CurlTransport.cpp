#include "framework/online/CurlTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"

namespace ardel::stage::system {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw IOException("libcurl could not be initialised.");
  });
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlFree {
  void operator()(char* p) const { curl_free(p); }
};

[[noreturn]] void Fail(CURLcode code) {
  throw IOException(std::string("HTTP request failed: ") + curl_easy_strerror(code));
}

std::string UrlPart(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::string();
  std::unique_ptr<char, CurlFree> hold(raw);
  return std::string(raw);
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<uint8_t>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

}  // namespace

std::shared_ptr<CurlTransport> CurlTransport::ForLoopbackTests() {
  auto transport = std::make_shared<CurlTransport>();
  transport->allowLoopbackHttp_ = true;
  return transport;
}

ByteArray CurlTransport::Get(const String& url) {
  if (url.IsNullOrEmpty()) throw ArgumentException("The request address is empty.");
  GlobalInit();
  const std::string address = url.ToUtf8();

  // Only HTTPS leaves the machine; plain HTTP only to a loopback address
  // literal, and only on a transport made for tests.
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
    throw IOException("The request address is malformed.");
  }
  const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  const std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
  const bool loopbackHttp = allowLoopbackHttp_ && scheme == "http" && (host == "127.0.0.1" || host == "[::1]");
  if (scheme != "https" && !loopbackHttp) throw IOException("Only HTTPS requests are allowed.");

  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) throw IOException("libcurl could not make a request.");
  CURL* c = easy.get();
  std::vector<uint8_t> body;
  CURLcode rc = CURLE_OK;
  auto set = [&rc](CURLcode r) {
    if (rc == CURLE_OK) rc = r;
  };
  set(curl_easy_setopt(c, CURLOPT_CURLU, parsed.get()));
  set(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, loopbackHttp ? "http" : "https"));
  set(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl_easy_setopt(c, CURLOPT_TIMEOUT, TIMEOUT_SECONDS));
  set(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect));
  set(curl_easy_setopt(c, CURLOPT_WRITEDATA, &body));
  // A test server on loopback is reached directly, whatever proxy is set.
  if (loopbackHttp) set(curl_easy_setopt(c, CURLOPT_NOPROXY, "*"));
  if (rc != CURLE_OK) Fail(rc);

  rc = curl_easy_perform(c);
  if (rc != CURLE_OK) Fail(rc);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) throw IOException("HTTP error " + std::to_string(status));
  return ByteArray::FromVector(body);
}

}  // namespace ardel::stage::system
