// The shell's form posts (WebRequestServices) over libcurl: each request runs
// on a worker thread of its own, HTTPS only with the peer's certificate and
// host name verified, no redirects, at most 60 seconds and MAX_REPLY_BYTES of
// reply, and stops as soon as
// it is cancelled. The start-up installs it with
// Service<WebRequestServices>::Install.
#pragma once

#include <memory>

#include "framework/app/services/WebRequestServices.h"

namespace ardel::stage::system {

class CurlFormPoster : public ui::WebRequestServices {
 public:
  static constexpr long TIMEOUT_SECONDS = 60;
  // The longest reply a form post takes; a longer one fails the request.
  static constexpr int32_t MAX_REPLY_BYTES = 1024 * 1024;

  CurlFormPoster() = default;
  // A poster that also sends plain HTTP to the loopback addresses 127.0.0.1
  // and [::1] (and leaves such addresses as they are), for tests that run
  // their own server. Nothing in the shipped code makes one.
  static std::shared_ptr<CurlFormPoster> ForLoopbackTests();

  // An address that is not HTTPS (nor loopback HTTP where allowed) gives a
  // request that has failed before anything was sent.
  std::shared_ptr<ui::WebFormRequest> PostForm(const String& url, const Fields& fields) override;
  String GetHttpsUrl(const String& url) override;

 private:
  bool allowLoopbackHttp_ = false;
};

}  // namespace ardel::stage::system
