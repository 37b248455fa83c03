// The online client's per-request engine and the host's web request.
#include "framework/online/HttpObject.h"

#include <chrono>
#include <condition_variable>
#include <string>
#include <string_view>
#include <thread>

#include "framework/base/JCalendar.h"
#include "framework/base/JInteger.h"
#include "framework/base/JThread.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/HttpThreads.h"
#include "framework/text/Language.h"

namespace ardel::stage::io {
namespace {

// Runs each web request on a detached thread and builds the client's blocking request on top:
// stamp the address, send, poll until done or timed out, cut the reply into parts, and perhaps ask
// the user to retry. A WebRequest and its thread share one State, which lives until both have let
// go of it. HttpObject's Connect loops over Attempt, which starts, polls and reads the request
// through UiThread and keeps its error fields under lock_. An empty http_ during the polling means
// that the request was timed out or interrupted.
std::atomic<int32_t> liveThreads{0};

// Used for the time-out because the steady clock does not jump when the device's date or time is
// changed.
int64_t SteadyMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

String Utf8(const uint8_t* data, size_t length) {
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), length));
}

// "HTTP error 404" (the transport's text) as "404 Not Found".
String HostErrorText(const std::string& message) {
  static const std::string prefix = "HTTP error ";
  // Tests for the prefix at position 0 only; a message without it, such as a connection error, is
  // passed on unchanged.
  if (message.rfind(prefix, 0) != 0) return String::FromUtf8(message);
  const std::string status = message.substr(prefix.size());
  struct Reason {
    const char* status;
    const char* phrase;
  } static const reasons[] = {{"400", "Bad Request"},         {"401", "Unauthorized"},          {"403", "Forbidden"},
                              {"404", "Not Found"},           {"500", "Internal Server Error"}, {"502", "Bad Gateway"},
                              {"503", "Service Unavailable"}, {"504", "Gateway Timeout"}};
  for (const Reason& r : reasons) {
    if (status == r.status) return String::FromUtf8(status + " " + r.phrase);
  }
  // A status outside the table is shown as the bare number.
  return String::FromUtf8(status);
}

// A server's text as a dialog may show it: printable characters only (line
// breaks kept where `breaks`), at most `limit` characters, "…" after a cut.
String Shown(const String& text, size_t limit, bool breaks) {
  const std::u16string& in = text.OrEmpty();
  std::u16string out;
  size_t shown = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    char16_t c = in[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    // A surrogate pair is copied whole and counts as one character, so the cut cannot fall between
    // its halves.
    if (high && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      if (shown == limit) return String(out + u"…");
      out += c;
      out += in[++i];
      ++shown;
      continue;
    }
    if (c == u'\t' || c == u'\r') c = u' ';
    // Drops control characters, lone surrogates, the replacement character, the byte order mark
    // and the bidirectional controls, which could otherwise reorder the text around them on
    // screen.
    const bool keep = (c == u'\n' && breaks) ||
                      (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && !(c >= 0xD800 && c <= 0xDFFF) &&
                       c != 0xFFFD && c != 0xFEFF && !(c >= 0x202A && c <= 0x202E) && !(c >= 0x2066 && c <= 0x2069));
    if (!keep) continue;
    // The ellipsis appears only once a further printable character turns up: with a limit of 3,
    // "abc" stays as it is and "abcd" becomes "abc…".
    if (shown == limit) return String(out + u"…");
    out += c;
    ++shown;
  }
  return String(out);
}

// Big-endian: 00 00 01 02 gives 258. A set top bit gives a negative number (FF FF FF FF is -1),
// which CutReply has to refuse as a length.
int32_t ReadInt32(const uint8_t* p) {
  return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                              (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
}

}  // namespace

// ---- WebRequest ----

struct WebRequest::State {
  // Guards the fields below except cancel, which is atomic so that it can be read during a
  // transfer without this lock.
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;
  String error;
  bool replyTooLong = false;
  ByteArray bytes;
  std::atomic<bool> cancel{false};
};

std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<system::HttpTransport> transport, const String& url,
                                              const ByteArray& body, int32_t maxBytes) {
  auto state = std::make_shared<State>();
  // Counted before the thread exists, so a running thread is never missing from the count; the
  // catch below takes it back if the thread cannot be started.
  liveThreads.fetch_add(1);
  try {
    // The thread holds its own reference to the state and its own captures of the other arguments,
    // because it may outlive the WebRequest that started it.
    std::thread([state, transport = std::move(transport), url, body, maxBytes] {
      String error;
      bool replyTooLong = false;
      ByteArray bytes;
      try {
        bytes = transport->Send(url, body.IsNull() ? nullptr : &body, maxBytes, &state->cancel);
      } catch (const std::exception& e) {
        error = HostErrorText(e.what());
        // Attempt recognises a failure by a non-empty error text, so a failure without a message
        // must be given one.
        if (error.IsNullOrEmpty()) error = u"request failed";
        replyTooLong = dynamic_cast<const system::ReplyTooLongException*>(&e) != nullptr;
      }
      {
        std::lock_guard<std::mutex> hold(state->lock);
        state->done = true;
        state->error = error;
        state->replyTooLong = replyTooLong;
        // A reply that arrives after Dispose is dropped instead of being kept in memory.
        if (!state->cancel.load()) state->bytes = bytes;
        // Lowered under the lock that also publishes done, so once WaitEnded answers true this
        // thread is no longer counted.
        liveThreads.fetch_sub(1);
      }
      state->ended.notify_all();
    }).detach();
  } catch (...) {
    liveThreads.fetch_sub(1);
    throw;
  }
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(state)));
}

WebRequest::~WebRequest() { Dispose(); }

bool WebRequest::IsDone() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->done;
}

String WebRequest::Error() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->error;
}

bool WebRequest::ReplyTooLong() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->replyTooLong;
}

ByteArray WebRequest::Bytes() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->bytes;
}

void WebRequest::Dispose() {
  // The flag is set before the lock is taken. Either the thread sees it and stores no bytes, or it
  // has stored them already and the next lines remove them. Dispose does not wait for the transfer
  // to stop.
  state_->cancel.store(true);
  std::lock_guard<std::mutex> hold(state_->lock);
  state_->bytes = ByteArray();
}

bool WebRequest::WaitEnded(int64_t millis) const {
  std::unique_lock<std::mutex> hold(state_->lock);
  // The predicate covers both a request that ended before the wait began and a spurious wake-up.
  // False means that the time ran out first.
  return state_->ended.wait_for(hold, std::chrono::milliseconds(millis), [this] { return state_->done; });
}

int32_t WebRequest::LiveThreads() { return liveThreads.load(); }

// ---- HttpObject ----

HttpObject::HttpObject(bool retryEnable, std::shared_ptr<system::HttpTransport> transport)
    : transport_(std::move(transport)), retryEnable_(retryEnable) {}

HttpObject::~HttpObject() { DisposeRequest(); }

String HttpObject::DefaultErrorText() {
  if (util::Language::Japanese())
    return util::Language::TranslateText(u"通信を許可し電波状況<br>を確認して下さい", false);
  return u"Make sure to allow connection to network and<br>check your signal quality.";
}

String HttpObject::WithTimeStamp(const String& url, int64_t millis) {
  auto calendar = java::util::JCalendar::GetInstance();
  calendar->SetTimeInMillis(millis);
  auto two = [](int32_t v) { return (v < 10 ? std::string("0") : std::string()) + std::to_string(v); };
  // The field numbers are those of Java's Calendar: 1 year, 2 month, 5 day, 11 hour of the day, 12
  // minute, 13 second. Months count from 0, hence the + 1. 5 March 2024, 07:08:09 becomes
  // 20240305070809.
  const std::string stamp = std::to_string(calendar->Get(1)) + two(calendar->Get(2) + 1) + two(calendar->Get(5)) +
                            two(calendar->Get(11)) + two(calendar->Get(12)) + two(calendar->Get(13));
  const bool hasQuery = url.OrEmpty().find(u'?') != std::u16string::npos;
  return url + (hasQuery ? u"&_ts=" : u"?_ts=") + String::FromUtf8(stamp);
}

// Works on its arguments alone and does not throw for a bad reply: a non-empty failure in the
// result marks it, and parts counts only without one.
HttpObject::Cut HttpObject::CutReply(const ByteArray& body, bool check, bool split) {
  Cut cut;
  const int32_t totalSize = body.IsNull() ? 0 : body.Length();
  const uint8_t* data = totalSize > 0 ? body.data() : nullptr;
  int32_t recvSize = 0;
  if (check) {
    if (totalSize < 2) {
      cut.failure = u"response " + String::FromUtf8(std::to_string(totalSize)) + u" bytes";
      return cut;
    }
    // Skips the two letters and one separator byte, whatever that byte is. A reply of just "OK"
    // has no separator, so only two bytes are skipped.
    recvSize = totalSize >= 3 ? 3 : 2;
    if (data[0] != 'O' || data[1] != 'K') {
      cut.errorReply = true;
      cut.textOrg = Utf8(data, static_cast<size_t>(totalSize));
      const String rest = Utf8(data + recvSize, static_cast<size_t>(totalSize - recvSize));
      const Array<String> lines = util::StringUtil::Split(rest, u"\n");
      if (lines.Length() >= 1) {
        bool parsed = true;
        int32_t code = 0;
        // A first line that is not a number means that the reply is not in the service's own form,
        // for instance a web page sent by something in between.
        try {
          code = java::lang::JInteger::ParseInt(lines[0]);
        } catch (const FormatException&) {
          parsed = false;
        }
        if (parsed) {
          // "NG\n-5\nbusy|wait" gives code -5 and the text "busy" and "wait" on two lines. Without
          // a second line cut.text stays unset.
          cut.code = code;
          if (lines.Length() >= 2)
            cut.text = Shown(util::StringUtil::Replace(lines[1], u"|", u"\n"), MAX_SHOWN_TEXT, true);
        } else {
          // Not the service's error form: the game's own words, and a short
          // cleaned excerpt of what came.
          cut.code = HTTP_NG;
          // Angle brackets become round ones so that a page's tags do not reach the dialog text as
          // tags.
          String t = util::StringUtil::Replace(rest, u"<", u"(");
          t = util::StringUtil::Replace(t, u">", u")");
          std::u16string excerpt = Shown(util::StringUtil::Replace(t, u"\n", u" "), MAX_SHOWN_EXCERPT, false).OrEmpty();
          // Trims the spaces at both ends. For an excerpt of spaces only, the first call erases
          // everything and the second gets npos + 1, which is 0, and leaves it empty.
          excerpt.erase(0, excerpt.find_first_not_of(u' '));
          excerpt.erase(excerpt.find_last_not_of(u' ') + 1);
          cut.text = util::Language::Japanese() ? String(u"サーバーの応答を読み取れませんでした")
                                                : String(u"The server's reply could not be read");
          if (!excerpt.empty()) cut.text = cut.text + u"\n(" + String(excerpt) + u")";
        }
      }
      cut.failure = u"http error";
      return cut;
    }
  }
  // Unsplit, one pass takes all that is left. Split, each part follows its 4-byte length: 00 00 00
  // 02 'h' 'i' 00 00 00 00 gives "hi" and then an empty part.
  while (recvSize < totalSize) {
    int32_t length = totalSize - recvSize;
    if (split) {
      if (totalSize - recvSize < 4) {
        cut.code = HTTP_NG;
        cut.failure = u"malformed reply: a part's length is cut short";
        // Parts already read are thrown away, so a malformed reply never yields half a result.
        cut.parts.clear();
        return cut;
      }
      // The length comes from the server. It is compared with the bytes left rather than added to
      // recvSize, since that sum could overflow.
      length = ReadInt32(data + recvSize);
      recvSize += 4;
      // A length is checked before it is used as a size.
      if (length < 0 || length > totalSize - recvSize) {
        cut.code = HTTP_NG;
        cut.failure = u"malformed reply: a part is longer than the reply";
        cut.parts.clear();
        return cut;
      }
    }
    cut.parts.push_back(ByteArray::FromRange(data + recvSize, data + recvSize + length));
    recvSize += length;
  }
  // An unsplit reply without content still gives one empty part, while a split one may give no
  // parts.
  if (cut.parts.empty() && !split) cut.parts.push_back(ByteArray(0));
  return cut;
}

void HttpObject::DisposeRequest() {
  std::shared_ptr<WebRequest> request;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // The request is taken out under lock_ but disposed of after its release: the functions
    // Attempt runs on the UI thread take lock_ too, so waiting for that thread with the lock held
    // could deadlock.
    request = std::move(http_);
    http_.reset();
  }
  if (!request) return;
  // The destructor comes through here as well, so nothing may be thrown out of it.
  try {
    ui::UiThread::RunOnUiThread([request] { request->Dispose(); }, true);
  } catch (...) {
  }
}

std::vector<ByteArray> HttpObject::Attempt(const String& url, const ByteArray& send, bool check, bool split) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Connect reads this flag after any exception, so a value left from an earlier attempt would
    // bring up the retry question for the wrong failure.
    askRetry_ = false;
  }
  // Answered here without a request; the fixed reply comes back as one part, its "OK" line
  // included.
  if (url.OrEmpty().find(u"get_score.php") != std::u16string::npos) {
    const std::string ok = "OK\n0,0";
    return {ByteArray::FromRange(ok.begin(), ok.end())};
  }
  {
    std::lock_guard<std::mutex> hold(lock_);
    errorText_ = String();
    errorCode_ = 0;
    errorUrl_ = String();
    errorTextOrg_ = String();
    replyUnreadable_ = false;
  }
  // Forgets an interrupt meant for an earlier request.
  interrupted_.store(false);
  String address = WithTimeStamp(url, util::ClockTime::GetTime());
  if (Config::TRACE_URL && Config::PRINT) util::Log::Info(u"[URL] " + util::Log::RedactUrl(address));
  ByteArray body = send;
  if (!send.IsNull() && Config::POST_MARK) {
    // Built as a new array so that send stays unmarked; Connect passes the same send again on a
    // retry, and each try must add the mark once.
    body = ByteArray(send.Length() + 4);
    for (int32_t i = 0; i < send.Length(); ++i) body[i] = send[i];
    for (int32_t i = 0; i < 4; ++i) body[send.Length() + i] = static_cast<uint8_t>(POST_MARK >> (24 - 8 * i));
  }
  const int64_t begin = SteadyMillis();
  // Read once, so a change of the setting during the attempt has no effect on it.
  const int64_t timeout = timeout_;

  // The attempt's request, waited for at the end: a cancelled transfer stops
  // at libcurl's next progress call (about once a second while the line is
  // idle), and no transfer outlives its attempt.
  std::shared_ptr<WebRequest> made;
  // The wait uses made because http_ may already have been emptied by the time-out or by
  // Interrupt. It is bounded by WAIT_ENDED_MILLIS.
  auto finish = [&] {
    DisposeRequest();
    if (made) made->WaitEnded(WAIT_ENDED_MILLIS);
  };
  auto fail = [&](const std::exception_ptr& error) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      errorUrl_ = address;
      // Keeps a code that the reply brought. A code still 0, as after a time-out or for an error
      // reply whose own code is 0, becomes HTTP_NG, so a failure is not mistaken for success.
      if (errorCode_ == 0) errorCode_ = HTTP_NG;
    }
    finish();
    std::rethrow_exception(error);
  };

  try {
    // Thrown inside the try so that it passes through fail like the other errors; askRetry_ is
    // still false, so the user is not asked.
    if (!Config::INTERNET) throw IOException(u"インターネット通信は無効です！。Config.INTERNETを確認してください。");
    address = Http::GetHttpsUrl(address);
    // An address of the old gateway is never sent.
    if (address.OrEmpty().find(u"NULLGWDOCOMO") != std::u16string::npos) {
      throw IOException("The request address names a gateway that is never asked.");
    }
    std::shared_ptr<system::HttpTransport> transport = transport_ ? transport_ : Http::Transport();
    const int32_t maxBytes = maxReplyBytes_;
    ui::UiThread::RunOnUiThread(
        [&] {
          auto request = WebRequest::Start(transport, address, body, maxBytes);
          // Kept before the request is moved into http_, since finish needs it later.
          made = request;
          std::lock_guard<std::mutex> hold(lock_);
          http_ = std::move(request);
        },
        true);
    for (;;) {
      const bool done = ui::UiThread::RunOnUiThread(
          [&]() -> bool {
            std::shared_ptr<WebRequest> request;
            {
              std::lock_guard<std::mutex> hold(lock_);
              request = http_;
            }
            // An empty http_ means that Interrupt took the request. Completion is tested before
            // the time, so a reply that is already there is used even if the limit has just
            // passed.
            if (!request || request->IsDone()) return true;
            if (SteadyMillis() - begin >= timeout) {
              request->Dispose();
              std::lock_guard<std::mutex> hold(lock_);
              // Emptying http_ is what tells the evaluation below that the attempt timed out.
              http_.reset();
              return true;
            }
            return false;
          },
          true);
      if (done) break;
      // The pause is taken on the calling thread, between the short looks on the UI thread.
      java::lang::JThread::Sleep(pollMillis_);
    }
    const bool retry = IsRetryEnable();
    // Failures are carried out of the UI function in this variable and rethrown on the calling
    // thread, where the catch below records them.
    std::exception_ptr error;
    std::vector<ByteArray> parts;
    ui::UiThread::RunOnUiThread(
        [&] {
          std::shared_ptr<WebRequest> request;
          {
            std::lock_guard<std::mutex> hold(lock_);
            request = http_;
          }
          // Must come before the test for a missing request: an interrupt empties http_ as well
          // and would otherwise pass for a time-out and raise the retry question.
          if (interrupted_.load()) {
            error = std::make_exception_ptr(ThreadInterruptedException("interrupted"));
            return;
          }
          if (!request) {
            error = std::make_exception_ptr(IOException("timeout"));
            std::lock_guard<std::mutex> hold(lock_);
            askRetry_ = retry;
            return;
          }
          // Covers connection failures, HTTP error statuses and replies over the size limit. Like
          // the time-out, they may lead to a retry question.
          const String hostError = request->Error();
          if (!hostError.IsNullOrEmpty()) {
            error = std::make_exception_ptr(IOException(hostError));
            std::lock_guard<std::mutex> hold(lock_);
            askRetry_ = retry;
            replyUnreadable_ = request->ReplyTooLong();
            return;
          }
          Cut cut = CutReply(request->Bytes(), check, split);
          if (cut.failure.IsNullOrEmpty()) {
            parts = std::move(cut.parts);
            return;
          }
          {
            std::lock_guard<std::mutex> hold(lock_);
            // The server did answer in these cases, so askRetry_ stays false and Connect passes
            // the exception straight on.
            errorCode_ = cut.code;
            if (cut.errorReply) {
              errorTextOrg_ = cut.textOrg;
              errorText_ = cut.text;
            } else {
              replyUnreadable_ = true;
            }
          }
          if (cut.errorReply) {
            if (Config::PRINT) {
              util::Log::Info(u"Http\t\t[error]" + String::FromUtf8(std::to_string(cut.code)) + u":" +
                              cut.text.OrEmpty());
            }
            error = std::make_exception_ptr(util::ArdelException(u"http error", cut.text, nullptr));
          } else {
            error = std::make_exception_ptr(IOException(cut.failure));
          }
        },
        true);
    if (error) std::rethrow_exception(error);
    // On success, too, the attempt waits for its thread to end before the parts are handed over.
    finish();
    return parts;
  } catch (...) {
    fail(std::current_exception());
  }
  // Not reached, since fail always rethrows.
  return {};
}

bool HttpObject::AskRetry(int32_t failures) {
  const bool ja = util::Language::Japanese();
  const String title = ja ? u"接続確認" : u"Connection";
  const String message =
      ja ? String(u"ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。")
         : String(
               u"Failure to network connection. \nOr radio waves do not, there is a possibility that "
               u"the communication is not permitted.");
  const String buttons = ja ? u"再接続,中止" : u"Retry,Cancel";
  // From the second failure in a row, half a second passes before the question comes up again.
  if (failures >= 2) java::lang::JThread::Sleep(500);
  if (Config::GUI_DIALOG) {
    auto dialog = std::make_shared<ui::Dialog>(ui::Dialog::DIALOG_ERROR, title);
    dialog->SetText(message);
    // This dialog only informs: false is returned without waiting for an answer. The callback
    // holds the shared pointer, which can keep the dialog alive after this method has returned.
    dialog->Show([dialog](int32_t) {});
    return false;
  }
  ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, title);
  dialog.SetText(message);
  dialog.SetButtons(util::StringUtil::Split(buttons, u","));
  return dialog.Show() == ui::Dialog::BUTTON_YES;
}

// Each retry is a whole new Attempt with its own time stamp and time-out. The number of retries
// has no limit; the loop ends with a reply, an error that allows no retry, or the user's refusal,
// which rethrows the last attempt's exception.
std::vector<ByteArray> HttpObject::Connect(const String& url, const ByteArray& send, bool check, bool split) {
  for (int32_t failures = 0;;) {
    try {
      return Attempt(url, send, check, split);
    } catch (...) {
      bool ask;
      {
        std::lock_guard<std::mutex> hold(lock_);
        ask = askRetry_;
      }
      if (!ask) throw;
      ++failures;
      if (!AskRetry(failures)) throw;
    }
  }
}

ByteArray HttpObject::Connect(const String& url, const ByteArray& send, bool check) {
  std::vector<ByteArray> parts = Connect(url, send, check, false);
  return parts.empty() ? ByteArray(0) : parts.front();
}

void HttpObject::Interrupt() {
  // Set before http_ is emptied. In the other order the polling could find the request gone with
  // the flag still false and report a time-out.
  interrupted_.store(true);
  std::shared_ptr<WebRequest> request;
  {
    std::lock_guard<std::mutex> hold(lock_);
    request = std::move(http_);
    http_.reset();
    errorUrl_ = String();
    errorCode_ = HTTP_NG;
  }
  if (request) {
    try {
      // Disposed of outside lock_ and without waiting for the transfer; the thread blocked in
      // Attempt notices at its next look and throws.
      request->Dispose();
    } catch (...) {
    }
  }
}

bool HttpObject::IsConnect() const {
  std::lock_guard<std::mutex> hold(lock_);
  // True from the start of a request until it is taken out again, so also for one that has
  // finished but is not yet evaluated.
  return http_ != nullptr;
}

int32_t HttpObject::GetErrorCode() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorCode_;
}

String HttpObject::GetErrorText() const {
  std::lock_guard<std::mutex> hold(lock_);
  // Never absent: without a text of its own the failure gets the general connection hint.
  // HasErrorText tells the two apart.
  return errorText_.IsNull() ? DefaultErrorText() : errorText_;
}

bool HttpObject::ReplyUnreadable() const {
  std::lock_guard<std::mutex> hold(lock_);
  return replyUnreadable_;
}

bool HttpObject::HasErrorText() const {
  std::lock_guard<std::mutex> hold(lock_);
  return !errorText_.IsNull();
}

String HttpObject::GetErrorText2() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorTextOrg_;
}

String HttpObject::GetErrorUrl() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errorUrl_;
}

int32_t HttpObject::PopErrorCode() {
  std::lock_guard<std::mutex> hold(lock_);
  // Read and reset under one lock, so two callers cannot both receive the same code.
  const int32_t code = errorCode_;
  errorCode_ = 0;
  return code;
}

String HttpObject::PopErrorText() {
  // GetErrorText takes lock_ itself and a std::mutex cannot be locked twice by one thread, so it
  // has to run before the guard below. After the reset, GetErrorText answers the default text
  // again.
  String text = GetErrorText();
  std::lock_guard<std::mutex> hold(lock_);
  errorText_ = String();
  return text;
}

String HttpObject::PopErrorUrl() {
  std::lock_guard<std::mutex> hold(lock_);
  String url = errorUrl_;
  errorUrl_ = String();
  return url;
}

}  // namespace ardel::stage::io
