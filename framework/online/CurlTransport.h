// HttpTransport over libcurl: HTTPS only, with the peer's certificate and host
// name verified, no redirects followed, and a 60-second limit on the whole
// request, under which a connection may take 10 seconds and a reply may
// stall (no byte, the first one included) for 20: a service that accepts
// and never answers fails with "timeout" after those.
//
// The failure messages are built from the HTTP status number or libcurl's
// short text for the error code, never from libcurl's detailed error texts:
// those carry counts (milliseconds, bytes) in which "404" can appear, and the
// callers take "404" in a message as a missing endpoint.
#pragma once

#include <memory>
#include <string>

#include "framework/online/HttpTransport.h"

namespace ardel::stage::system {

class CurlTransport : public HttpTransport {
 public:
  static constexpr long TIMEOUT_SECONDS = 60;

  CurlTransport() = default;

  // A transport that also accepts plain HTTP to the loopback addresses
  // 127.0.0.1 and [::1], for tests that run their own server. Nothing in the
  // shipped code makes one.
  static std::shared_ptr<CurlTransport> ForLoopbackTests();
  // The transport to a service address the player configured: plain HTTP
  // only when `loopbackHttp` (the address is one to 127.0.0.1 or [::1]),
  // HTTPS otherwise, its peer verified against `caFile` when one is given.
  static std::shared_ptr<CurlTransport> ForService(bool loopbackHttp, const std::string& caFile);

  // The limits in seconds of every request (tests shorten them).
  void SetLimits(long totalSeconds, long connectSeconds, long stallSeconds);

  // An address that is not HTTPS (or loopback HTTP where allowed) fails with
  // an IOException before anything is sent.
  ByteArray Get(const String& url, int32_t maxBytes) override;
  // The same checks and limits, with `body` posted.
  ByteArray Post(const String& url, const ByteArray& body, int32_t maxBytes) override;
  // Get, or a post of `*postBody` when it is given; stops within a few
  // milliseconds of `*cancel` turning true.
  ByteArray Send(const String& url, const ByteArray* postBody, int32_t maxBytes,
                 const std::atomic<bool>* cancel) override;

 private:
  bool allowLoopbackHttp_ = false;
  std::string caFile_;
  long totalSeconds_ = TIMEOUT_SECONDS;
  long connectSeconds_ = 10;
  long stallSeconds_ = 20;
};

}  // namespace ardel::stage::system
