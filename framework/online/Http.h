// One request of the online client over its transport, as the support
// transfer makes it: a POST of a body (with the 4-byte end mark while
// POST_MARK is on) or a GET, the client's own "_ts=" time-stamp parameter,
// and, for checked requests, the "OK" reply test. Every failure is an
// IOException after the error code, text and failed address were recorded.
//
// Error replies have the form "NG", a separator, the code in decimal on the
// next line and a message on the line after it. A failure below the reply
// (no connection, an HTTP status, a time-out) records NO_CODE.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/online/HttpTransport.h"

namespace ardel::stage::system {

class Http {
 public:
  // The code of a failure that carries none of its own.
  static constexpr int32_t NO_CODE = -98;
  // Appended big-endian to every posted body while Config::POST_MARK is on.
  static constexpr uint32_t POST_MARK = 1234567890u;
  // The longest reply a request takes unless the caller gives its own.
  static constexpr int32_t MAX_REPLY_BYTES = 1024 * 1024;

  explicit Http(std::shared_ptr<HttpTransport> transport);

  // A POST of `body` when it is present, a GET otherwise. With `check` the
  // reply must begin with "OK"; the two letters and the separator byte after
  // them are dropped from what is answered. Without `check` the reply comes
  // back as it is.
  ByteArray Connect(const String& url, const ByteArray& body, bool check, int32_t maxBytes = MAX_REPLY_BYTES);

  // Whether this object's posts carry the end mark (while POST_MARK is on):
  // a request that must go without it switches it off here, leaving the
  // global setting, and so every other request, as it is.
  void SetPostMark(bool on) { postMark_ = on; }

  // The last request's failure: its code (0 before any failure), its text
  // (absent when none), its address (absent when the last request did not
  // fail). Each request clears them before it starts.
  int32_t GetErrorCode() const;
  String GetErrorText() const;
  String GetErrorUrl() const;

  // The error of the last client that made a request in this process: its
  // code (0 while none exists) and failed address (empty while none exists,
  // absent when its last request did not fail).
  static int32_t LastErrorCode();
  static String LastErrorUrl();

  // The address with the time-stamp parameter added.
  static String WithTimeStamp(const String& url, int64_t millis);

 private:
  [[noreturn]] void Fail(const String& url, int32_t code, const String& text, const String& message);
  void Clear();

  std::shared_ptr<HttpTransport> transport_;
  bool postMark_ = true;
  mutable std::mutex lock_;
  int32_t errorCode_ = 0;
  String errorText_;
  String errorUrl_;
};

}  // namespace ardel::stage::system
