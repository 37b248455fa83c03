// The online service client's HTTPS transport over libcurl.
#include "framework/online/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/online/CurlRequest.h"

namespace ardel::stage::system {
namespace {

// Turns a libcurl code into the exception callers see: a time limit gives the plain text
// "timeout", other codes libcurl's short text.
[[noreturn]] void Fail(CURLcode code) {
  if (curl::TimedOut(code)) throw IOException("timeout");
  throw IOException(std::string("HTTP request failed: ") + curl_easy_strerror(code));
}

// Progress callback: a non-zero answer ends the transfer.
int AbortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

}  // namespace

std::shared_ptr<CurlTransport> CurlTransport::ForLoopbackTests() {
  auto transport = std::make_shared<CurlTransport>();
  transport->allowLoopbackHttp_ = true;
  return transport;
}

std::shared_ptr<CurlTransport> CurlTransport::ForService(bool loopbackHttp, const std::string& caFile) {
  auto transport = std::make_shared<CurlTransport>();
  transport->allowLoopbackHttp_ = loopbackHttp;
  transport->caFile_ = caFile;
  return transport;
}

// Takes effect from the next Send, which copies these into the request's Limits.
void CurlTransport::SetLimits(long totalSeconds, long connectSeconds, long stallSeconds) {
  totalSeconds_ = totalSeconds;
  connectSeconds_ = connectSeconds;
  stallSeconds_ = stallSeconds;
}

ByteArray CurlTransport::Get(const String& url, int32_t maxBytes) { return Send(url, nullptr, maxBytes, nullptr); }

ByteArray CurlTransport::Post(const String& url, const ByteArray& body, int32_t maxBytes) {
  return Send(url, &body, maxBytes, nullptr);
}

ByteArray CurlTransport::Send(const String& url, const ByteArray* postBody, int32_t maxBytes,
                              const std::atomic<bool>* cancel) {
  if (url.IsNullOrEmpty()) throw ArgumentException("The request address is empty.");
  if (!curl::GlobalInit()) throw IOException("libcurl could not be initialised.");

  // Only HTTPS leaves the machine; plain HTTP only to a loopback address
  // literal, and only on a transport made for tests.
  const curl::Address address = curl::ParseAddress(url.ToUtf8());
  if (!address.parsed) throw IOException("The request address is malformed.");
  if (!address.Allowed(allowLoopbackHttp_)) throw IOException("Only HTTPS requests are allowed.");

  curl::Easy easy(curl_easy_init());
  if (!easy) throw IOException("libcurl could not make a request.");
  CURL* c = easy.get();
  // A negative maxBytes becomes 0, as the cast alone would turn -1 into a huge limit. With 0, a
  // reply of even one byte is too long.
  curl::ReplyBody reply(static_cast<std::size_t>(std::max(maxBytes, 0)));
  CURLcode rc =
      curl::SetRequestOptions(c, address, curl::Limits{totalSeconds_, connectSeconds_, stallSeconds_}, reply, caFile_);
  // libcurl keeps a pointer to the header list, so its owner is declared out here to hold it until
  // after curl_easy_perform.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> holdHeaders(nullptr, &curl_slist_free_all);
  if (postBody != nullptr) {
    static const char kEmpty[1] = {0};
    const ByteArray& body = *postBody;
    // A null pointer would make libcurl fetch the body through its read callback, so a null or
    // empty body points at a dummy byte and is sent with size 0.
    const char* data = body.IsNull() || body.Length() == 0 ? kEmpty : reinterpret_cast<const char*>(body.data());
    const curl_off_t size = body.IsNull() ? 0 : static_cast<curl_off_t>(body.Length());
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_POST, 1L);
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, size);
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_POSTFIELDS, data);
    // Without this header libcurl labels a post as a URL-encoded form.
    holdHeaders.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
    if (rc == CURLE_OK && holdHeaders) rc = curl_easy_setopt(c, CURLOPT_HTTPHEADER, holdHeaders.get());
  }
  // Progress calls are off by default, so NOPROGRESS must be cleared for the callback to run. Get
  // and Post pass no flag and skip all this.
  if (cancel != nullptr) {
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &AbortWhenCancelled);
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    if (rc == CURLE_OK) rc = curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  }
  if (rc != CURLE_OK) Fail(rc);

  rc = curl_easy_perform(c);
  // Tested before rc, because an aborted transfer also gives an error code; a completed reply is
  // dropped too if the flag is set by now.
  if (cancel != nullptr && cancel->load()) throw IOException(CANCELLED);
  // The collector's refusal reaches rc as a write error, so the length test has to come before the
  // general failure.
  if (reply.overLimit || rc == CURLE_FILESIZE_EXCEEDED) throw ReplyTooLongException(REPLY_TOO_LONG);
  if (rc != CURLE_OK) Fail(rc);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // Redirects are not followed, so a 302 fails here just as a 404 does, with "HTTP error 302".
  if (status < 200 || status > 299) throw IOException("HTTP error " + std::to_string(status));
  return ByteArray::FromRange(reply.bytes.begin(), reply.bytes.end());
}

}  // namespace ardel::stage::system
