#include "framework/online/CurlFormPoster.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/JThread.h"

namespace ardel::stage::system {
namespace {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlFree {
  void operator()(char* p) const { curl_free(p); }
};

bool GlobalInit() {
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::string();
  std::unique_ptr<char, CurlFree> hold(raw);
  return std::string(raw);
}

bool IsLoopbackHttp(const std::string& address) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  const std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
  return UrlPart(parsed.get(), CURLUPART_SCHEME) == "http" && (host == "127.0.0.1" || host == "[::1]");
}

// What the worker and the request share.
struct Transfer {
  std::atomic<bool> done{false};
  std::atomic<bool> error{false};
  std::atomic<bool> cancel{false};
  std::mutex lock;
  std::string body;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<char>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel.load() ? 1 : 0;
}

void Perform(Transfer& t, const std::string& address, const std::string& form, bool loopbackHttp) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return;
  const bool https = UrlPart(parsed.get(), CURLUPART_SCHEME) == "https";
  if (!https && !(loopbackHttp && IsLoopbackHttp(address))) return;
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return;
  CURL* c = easy.get();
  std::vector<char> body;
  CURLcode rc = CURLE_OK;
  auto set = [&rc](CURLcode r) {
    if (rc == CURLE_OK) rc = r;
  };
  set(curl_easy_setopt(c, CURLOPT_CURLU, parsed.get()));
  set(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, https ? "https" : "http"));
  set(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl_easy_setopt(c, CURLOPT_TIMEOUT, CurlFormPoster::TIMEOUT_SECONDS));
  set(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size())));
  set(curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str()));
  set(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect));
  set(curl_easy_setopt(c, CURLOPT_WRITEDATA, &body));
  set(curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L));
  set(curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress));
  set(curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t));
  if (!https) set(curl_easy_setopt(c, CURLOPT_NOPROXY, "*"));
  if (rc != CURLE_OK) return;
  if (curl_easy_perform(c) != CURLE_OK || t.cancel.load()) return;
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return;
  {
    std::lock_guard<std::mutex> hold(t.lock);
    t.body.assign(body.begin(), body.end());
  }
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

class FailedRequest : public ui::WebFormRequest {
 public:
  bool IsDone() override { return false; }
  bool IsError() override { return true; }
  String Text() override { return String::Empty(); }
  void Cancel() override {}
};

std::string Escape(CURL* c, const String& text) {
  const std::string raw = text.IsNull() ? std::string() : text.ToUtf8();
  char* e = curl_easy_escape(c, raw.c_str(), static_cast<int>(raw.size()));
  if (e == nullptr) return std::string();
  std::unique_ptr<char, CurlFree> hold(e);
  return std::string(e);
}

}  // namespace

std::shared_ptr<CurlFormPoster> CurlFormPoster::ForLoopbackTests() {
  auto poster = std::make_shared<CurlFormPoster>();
  poster->allowLoopbackHttp_ = true;
  return poster;
}

String CurlFormPoster::GetHttpsUrl(const String& url) {
  if (allowLoopbackHttp_ && !url.IsNull() && IsLoopbackHttp(url.ToUtf8())) return url;
  return WebRequestServices::GetHttpsUrl(url);
}

std::shared_ptr<ui::WebFormRequest> CurlFormPoster::PostForm(const String& url, const Fields& fields) {
  if (url.IsNullOrEmpty() || !GlobalInit()) return std::make_shared<FailedRequest>();
  std::unique_ptr<CURL, EasyDeleter> escaper(curl_easy_init());
  if (!escaper) return std::make_shared<FailedRequest>();
  std::string form;
  for (const auto& field : fields) {
    if (!form.empty()) form += '&';
    form += Escape(escaper.get(), field.first) + "=" + Escape(escaper.get(), field.second);
  }
  return std::make_shared<CurlFormRequest>(url.ToUtf8(), std::move(form), allowLoopbackHttp_);
}

}  // namespace ardel::stage::system
