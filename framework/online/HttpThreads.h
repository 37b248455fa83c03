// The blocking request facade of the online client's worker threads
// (ardel::stage::io::Http): each thread that makes a request owns one entry
// with the HttpObject of its latest request, so that the caller reads the
// code, text and address of its own failure afterwards. The list is kept
// most recently used first and trimmed when it reaches 21 entries.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/online/HttpObject.h"

namespace ardel::stage::io {

class Http {
 public:
  Http() = delete;

  static constexpr int32_t HTTP_OK = 0;
  static constexpr int32_t HTTP_NOMYMENU = -1;
  static constexpr int32_t HTTP_NG = HttpObject::HTTP_NG;
  // The list is trimmed once it holds this many entries.
  static constexpr int32_t MAX_THREADS = 21;

  // The reply's parts (check: the "OK" test; split: the part framing) over
  // `transport`, or the facade's own when absent. Fails as HttpObject does.
  // `timeout` and `maxBytes` limit the attempt (HttpObject's defaults).
  static std::vector<ByteArray> Connect(const String& url, const ByteArray& send, bool check, bool split,
                                        std::shared_ptr<system::HttpTransport> transport = nullptr,
                                        int64_t timeout = HttpObject::TIMEOUT_MILLIS,
                                        int32_t maxBytes = HttpObject::MAX_REPLY_BYTES);
  static ByteArray Connect(const String& url, const ByteArray& send, bool check);

  // Interrupts every request in progress.
  static void Interrupt();

  // The calling thread's entry (else the first idle one, else the first).
  static int32_t GetErrorCode();
  static String GetErrorText();
  static String GetErrorText2();
  // HttpObject::ReplyUnreadable of that entry.
  static bool ReplyUnreadable();
  static String GetErrorUrl();
  static int32_t PopErrorCode();
  static String PopErrorText();
  static String PopErrorUrl();

  // With HTTPS on, every older host name of HttpsHosts() by its replacement
  // and every "http://" by "https://".
  static String GetHttpsUrl(const String& url);

  static bool IsRetryEnable();
  static void SetIsRetryEnable(bool enable);

  // The transport of requests that name none (libcurl unless a test set one).
  static std::shared_ptr<system::HttpTransport> Transport();
  static void SetTransport(std::shared_ptr<system::HttpTransport> transport);

  // The number of entries (one per thread that made a request, trimmed).
  static int32_t ThreadCount();
  // Forgets every entry (tests).
  static void ResetForTesting();

 private:
  struct HttpThread {
    std::thread::id thread_;
    std::shared_ptr<HttpObject> http_;
    bool connect_ = false;
  };
  // Under lock_: the entry the getters read, or none.
  static HttpThread* ErrorEntry();
  static std::mutex& Lock();
  static std::vector<std::shared_ptr<HttpThread>>& Threads();
};

}  // namespace ardel::stage::io
