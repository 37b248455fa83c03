/*
 * Sends URL-encoded form posts with libcurl, one worker thread per request. PostForm encodes the
 * fields and makes a CurlFormRequest, whose thread runs Perform, while the caller polls IsDone and
 * IsError and then reads Text. Both sides share one Transfer: the worker stores the body before it
 * raises done, and if Perform returns without done it raises error. Cancel only sets a flag, which
 * the Progress callback turns into an aborted transfer.
 */
#include "framework/online/CurlFormPoster.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/JThread.h"
#include "framework/online/CurlRequest.h"

namespace ardel::stage::system {
namespace {

bool IsLoopbackHttp(const std::string& address) { return curl::ParseAddress(address).loopbackHttp; }

// What the worker and the request share.
struct Transfer {
  std::atomic<bool> done{false};
  std::atomic<bool> error{false};
  std::atomic<bool> cancel{false};
  std::mutex lock;
  std::string body;
};

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel.load() ? 1 : 0;
}

// Every early return leaves done false, which the worker's lambda turns into an error; the reason
// is not kept.
void Perform(Transfer& t, const std::string& url, const std::string& form, bool loopbackHttp) {
  const curl::Address address = curl::ParseAddress(url);
  if (!address.Allowed(loopbackHttp)) return;
  curl::Easy easy(curl_easy_init());
  if (!easy) return;
  CURL* c = easy.get();
  curl::ReplyBody body(CurlFormPoster::MAX_REPLY_BYTES);
  CURLcode rc = curl::SetRequestOptions(c, address, curl::Limits{CurlFormPoster::TIMEOUT_SECONDS}, body);
  auto set = [&rc](CURLcode r) {
    if (rc == CURLE_OK) rc = r;
  };
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size())));
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str()));
  set(curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L));
  set(curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress));
  set(curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t));
  if (rc != CURLE_OK) return;
  // libcurl keeps a pointer to the form's bytes, not a copy, so `form` must outlive this call. The
  // last cancel test drops a reply that completed just as the request was cancelled.
  if (curl_easy_perform(c) != CURLE_OK || body.overLimit || t.cancel.load()) return;
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return;
  {
    std::lock_guard<std::mutex> hold(t.lock);
    t.body.assign(body.bytes.begin(), body.bytes.end());
  }
  // Raised last, so a reader that sees done finds the whole body.
  t.done.store(true);
}

class CurlFormRequest : public ui::WebFormRequest {
 public:
  CurlFormRequest(std::string address, std::string form, bool loopbackHttp) : transfer_(std::make_shared<Transfer>()) {
    std::shared_ptr<Transfer> t = transfer_;
    thread_ = std::make_unique<java::lang::JThread>([t, address, form, loopbackHttp] {
      Perform(*t, address, form, loopbackHttp);
      if (!t->done.load()) t->error.store(true);
    });
    thread_->Start();
  }
  // Cancels before joining, so the wait need not last the whole time-out.
  ~CurlFormRequest() override {
    transfer_->cancel.store(true);
    thread_->Join();
  }
  bool IsDone() override { return transfer_->done.load(); }
  bool IsError() override { return transfer_->error.load(); }
  String Text() override {
    if (!transfer_->done.load()) return String::Empty();
    std::lock_guard<std::mutex> hold(transfer_->lock);
    return String::FromUtf8(transfer_->body);
  }
  void Cancel() override { transfer_->cancel.store(true); }

 private:
  std::shared_ptr<Transfer> transfer_;
  std::unique_ptr<java::lang::JThread> thread_;
};

// Stands for a request that could not be started: it is in error from the outset and has no
// thread.
class FailedRequest : public ui::WebFormRequest {
 public:
  bool IsDone() override { return false; }
  bool IsError() override { return true; }
  String Text() override { return String::Empty(); }
  void Cancel() override {}
};

// Percent-encodes one name or value: "a b&c" becomes a%20b%26c. Null text and a failed escape both
// give an empty string.
std::string Escape(CURL* c, const String& text) {
  const std::string raw = text.IsNull() ? std::string() : text.ToUtf8();
  char* e = curl_easy_escape(c, raw.c_str(), static_cast<int>(raw.size()));
  if (e == nullptr) return std::string();
  std::unique_ptr<char, curl::CurlFree> hold(e);
  return std::string(e);
}

}  // namespace

std::shared_ptr<CurlFormPoster> CurlFormPoster::ForLoopbackTests() {
  auto poster = std::make_shared<CurlFormPoster>();
  poster->allowLoopbackHttp_ = true;
  return poster;
}

String CurlFormPoster::GetHttpsUrl(const String& url) {
  // Left untouched only when loopback HTTP is allowed; the base class handles the rest, null
  // included.
  if (allowLoopbackHttp_ && !url.IsNull() && IsLoopbackHttp(url.ToUtf8())) return url;
  return WebRequestServices::GetHttpsUrl(url);
}

std::shared_ptr<ui::WebFormRequest> CurlFormPoster::PostForm(const String& url, const Fields& fields) {
  if (url.IsNullOrEmpty() || !curl::GlobalInit()) return std::make_shared<FailedRequest>();
  curl::Easy escaper(curl_easy_init());
  if (!escaper) return std::make_shared<FailedRequest>();
  std::string form;
  for (const auto& field : fields) {
    // Fields are joined as a=1&b=2; with no fields the form stays empty and an empty body is
    // posted.
    if (!form.empty()) form += '&';
    form += Escape(escaper.get(), field.first) + "=" + Escape(escaper.get(), field.second);
  }
  return std::make_shared<CurlFormRequest>(url.ToUtf8(), std::move(form), allowLoopbackHttp_);
}

}  // namespace ardel::stage::system
