// The online client's per-request engine: one request at a time over the
// host's web request, which is made, polled, read and disposed on the UI
// thread (UiThread::RunOnUiThread) while the calling worker only sleeps and
// waits. The reply of a checked request must begin with "OK" and a separator;
// its payload is one part, or with `split` a run of parts, each a 32-bit
// big-endian length and that many bytes. Every failure is an exception after
// the error code, text and failed address were recorded; a time-out or a
// host error may offer the player a retry dialog (IsRetryEnable).
//
// A part whose length is negative or longer than the bytes left fails the
// attempt as a malformed reply (code -98, no retry dialog). A reply longer
// than the request's limit (maxReplyBytes_) is never held: the transfer
// stops when it passes the limit and the attempt fails as a host error.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/online/HttpTransport.h"

namespace ardel::stage::io {

// The exception type that the error reports name with its status; nothing
// throws it.
class ConnectionException : public IOException {
 public:
  using IOException::IOException;
  int32_t GetStatus() const { return -1; }
};

// The host's web request: a GET or a POST of raw bytes run by the transport on
// a thread of its own. Made, polled, read and disposed on the UI thread.
class WebRequest {
 public:
  // Starts the request at once. `body` absent: a GET.
  static std::shared_ptr<WebRequest> Start(std::shared_ptr<system::HttpTransport> transport, const String& url,
                                           const ByteArray& body, int32_t maxBytes);
  ~WebRequest();

  bool IsDone() const;
  // The failure's text, empty when the request succeeded or is still running.
  // An HTTP status begins with its number and reason phrase ("404 Not Found").
  String Error() const;
  // Whether the request failed on a reply longer than its limit.
  bool ReplyTooLong() const;
  ByteArray Bytes() const;
  // Stops the transfer (its thread ends soon after) and forgets the reply.
  void Dispose();
  // Waits until the transfer's thread has finished
  // with the request, at most `millis` milliseconds; true when it has.
  bool WaitEnded(int64_t millis) const;

  // The number of request threads still running, over all requests.
  static int32_t LiveThreads();

 private:
  struct State;
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class HttpObject {
 public:
  static constexpr int32_t HTTP_NG = -98;
  static constexpr int64_t TIMEOUT_MILLIS = 60000;
  // The longest reply a request holds.
  static constexpr int32_t MAX_REPLY_BYTES = 1024 * 1024;
  // Appended big-endian to a posted body while Config::POST_MARK is on.
  static constexpr uint32_t POST_MARK = 1234567890u;
  // The longest a worker waits for a disposed transfer to stop (beyond the
  // transport's own 60-second limit).
  static constexpr int64_t WAIT_ENDED_MILLIS = 65000;

  // `transport` absent: the facade's (io::Http::Transport()).
  explicit HttpObject(bool retryEnable, std::shared_ptr<system::HttpTransport> transport = nullptr);
  virtual ~HttpObject();
  HttpObject(const HttpObject&) = delete;
  HttpObject& operator=(const HttpObject&) = delete;

  // The reply's parts, with the retry dialog; the first part only.
  std::vector<ByteArray> Connect(const String& url, const ByteArray& send, bool check, bool split);
  ByteArray Connect(const String& url, const ByteArray& send, bool check);

  // Ends the request in progress (if any) with "interrupted", from any thread.
  void Interrupt();
  bool IsConnect() const;

  int32_t GetErrorCode() const;
  // The display text, or the default text when none is set.
  String GetErrorText() const;
  // The raw text of the last error reply.
  String GetErrorText2() const;
  String GetErrorUrl() const;
  int32_t PopErrorCode();
  String PopErrorText();
  String PopErrorUrl();
  // Whether the display text is set (GetErrorText otherwise gives the default).
  bool HasErrorText() const;
  // Whether the last request failed on a reply that came but could not be
  // used (longer than allowed, or not in the reply's form): the service, not
  // the network, failed; the default text, which asks the player to check
  // the connection, does not describe it.
  bool ReplyUnreadable() const;

  bool IsRetryEnable() const { return retryEnable_.load(); }
  void SetIsRetryEnable(bool enable) { retryEnable_.store(enable); }

  // The default display text in the current language.
  static String DefaultErrorText();
  // The address with the "_ts=" time stamp of `millis` (the service clock) in
  // the default time zone.
  static String WithTimeStamp(const String& url, int64_t millis);
  // The parts of a reply body (the cutting of one attempt); fails as the
  // attempt does, after setting `code` and `text` for an error reply.
  struct Cut {
    std::vector<ByteArray> parts;
    int32_t code = 0;
    String text;     // display text of an error reply (absent: none)
    String textOrg;  // the whole error reply
    String failure;  // the failure's message, empty on success
    bool errorReply = false;
  };
  // An error reply's text is shown bounded and printable: the service's
  // own text up to MAX_SHOWN_TEXT characters; a reply not in the error form
  // gets the client's own words and an excerpt of MAX_SHOWN_EXCERPT.
  static constexpr size_t MAX_SHOWN_TEXT = 200, MAX_SHOWN_EXCERPT = 40;
  static Cut CutReply(const ByteArray& body, bool check, bool split);

  // Limits of every attempt (tests shorten them).
  int64_t timeout_ = TIMEOUT_MILLIS;
  int32_t maxReplyBytes_ = MAX_REPLY_BYTES;
  // The poll interval of the waiting worker.
  int32_t pollMillis_ = 10;

 protected:
  // One attempt; fails with the attempt's exception.
  std::vector<ByteArray> Attempt(const String& url, const ByteArray& send, bool check, bool split);

 private:
  // Whether the player asks for another attempt after `failures` failures.
  bool AskRetry(int32_t failures);
  // Disposes the host's request on the UI thread.
  void DisposeRequest();

  std::shared_ptr<system::HttpTransport> transport_;
  std::atomic<bool> retryEnable_;
  mutable std::mutex lock_;
  std::shared_ptr<WebRequest> http_;
  String errorUrl_;
  int32_t errorCode_ = 0;
  String errorText_;
  String errorTextOrg_;
  bool replyUnreadable_ = false;
  bool askRetry_ = false;
  std::atomic<bool> interrupted_{false};
};

}  // namespace ardel::stage::io
