// The worker threads' request facade.
#include "framework/online/HttpThreads.h"

#include <algorithm>
#include <atomic>

#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/online/CurlRequest.h"
#include "framework/online/CurlTransport.h"

namespace ardel::stage::io {
namespace {

// Connect copies this flag into each HttpObject it builds, so a change made here reaches later
// requests, not one already running. It is atomic because its accessors take no lock.
std::atomic<bool> retryEnable{false};

struct TransportHolder {
  std::mutex lock;
  std::shared_ptr<system::HttpTransport> transport;
};
TransportHolder& Holder() {
  static TransportHolder holder;
  return holder;
}

// Older host names and the names that replace them when secure transport is
// on; the names are placeholders that never resolve.
// clang-format off
constexpr const char16_t* HTTP_TO_HTTPS[5][2] = {
    {u"www.service.example.invalid", u"secure.service.example.invalid"},
    {u"common.example.invalid", u"common-secure.example.invalid"},
    {u"account.example.invalid", u"account-secure.example.invalid"},
    {u"notification.example.invalid", u"notification-secure.example.invalid"},
    {u"support.example.invalid", u"support-secure.example.invalid"},
};
// clang-format on

}  // namespace

std::mutex& Http::Lock() {
  static std::mutex lock;
  return lock;
}

// Callers hold Lock() for as long as they use the list or a raw pointer taken from it.
std::vector<std::shared_ptr<Http::HttpThread>>& Http::Threads() {
  static std::vector<std::shared_ptr<HttpThread>> threads;
  return threads;
}

// The default transport is made by the first call that finds none. The result is shared, so its
// holder keeps it alive after SetTransport swaps it.
std::shared_ptr<system::HttpTransport> Http::Transport() {
  TransportHolder& h = Holder();
  std::lock_guard<std::mutex> hold(h.lock);
  if (!h.transport) h.transport = std::make_shared<system::CurlTransport>();
  return h.transport;
}

// An absent `transport` brings the default back: the next Transport() call builds a new one.
void Http::SetTransport(std::shared_ptr<system::HttpTransport> transport) {
  TransportHolder& h = Holder();
  std::lock_guard<std::mutex> hold(h.lock);
  h.transport = std::move(transport);
}

bool Http::IsRetryEnable() { return retryEnable.load(); }
void Http::SetIsRetryEnable(bool enable) { retryEnable.store(enable); }

String Http::GetHttpsUrl(const String& url) {
  if (!Config::HTTPS || url.IsNull()) return url;
  // The service on this machine (loopback) is reached as it is configured.
  if (system::curl::ParseAddress(url.ToUtf8()).loopbackHttp) return url;
  String out = url;
  for (const auto& pair : HTTP_TO_HTTPS) out = util::StringUtil::Replace(out, pair[0], pair[1]);
  return util::StringUtil::Replace(out, u"http://", u"https://");
}

std::vector<ByteArray> Http::Connect(const String& url, const ByteArray& send, bool check, bool split,
                                     std::shared_ptr<system::HttpTransport> transport, int64_t timeout,
                                     int32_t maxBytes) {
  std::shared_ptr<HttpThread> entry;
  {
    // The lock covers only the registration of the request. Holding it during the transfer would
    // block other workers, the getters and Interrupt() until the reply came.
    std::lock_guard<std::mutex> hold(Lock());
    auto& list = Threads();
    const std::thread::id self = std::this_thread::get_id();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->thread_ == self; });
    if (it != list.end()) {
      entry = *it;
      list.erase(it);
      list.insert(list.begin(), entry);
    } else {
      entry = std::make_shared<HttpThread>();
      entry->thread_ = self;
      list.insert(list.begin(), entry);
      // Trimming starts at the back, where the least recently used entry stands, and passes over
      // busy ones. It removes one entry at most, so the 21st brings the list back to 20.
      if (static_cast<int32_t>(list.size()) >= MAX_THREADS) {
        for (auto r = list.rbegin(); r != list.rend(); ++r) {
          if (!(*r)->connect_) {
            list.erase(std::next(r).base());
            break;
          }
        }
      }
    }
    // A fresh HttpObject for each request drops the code, text and address of the thread's
    // previous failure.
    entry->http_ = std::make_shared<HttpObject>(IsRetryEnable(), std::move(transport));
    entry->http_->timeout_ = timeout;
    entry->http_->maxReplyBytes_ = maxBytes;
    entry->connect_ = true;
  }
  // Runs after success and failure alike. The HttpObject stays in the entry so that its error can
  // still be read. The entry is moved only if the list still holds it, as ResetForTesting may have
  // cleared the list meanwhile.
  auto finish = [&entry] {
    std::lock_guard<std::mutex> hold(Lock());
    auto& list = Threads();
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) {
      list.erase(it);
      list.insert(list.begin(), entry);
    }
    entry->connect_ = false;
  };
  try {
    std::vector<ByteArray> parts = entry->http_->Connect(url, send, check, split);
    finish();
    return parts;
  } catch (...) {
    finish();
    throw;
  }
}

ByteArray Http::Connect(const String& url, const ByteArray& send, bool check) {
  std::vector<ByteArray> parts = Connect(url, send, check, false);
  return parts.empty() ? ByteArray(0) : parts.front();
}

void Http::Interrupt() {
  std::lock_guard<std::mutex> hold(Lock());
  for (const auto& e : Threads()) {
    if (!e->connect_ || !e->http_) continue;
    // A request that fails to stop must not keep the rest from being interrupted, so its exception
    // is dropped.
    try {
      e->http_->Interrupt();
    } catch (...) {
    }
  }
}

// The caller must hold Lock(), because the list owns the entry behind the returned pointer. A
// thread without an entry of its own gets the idle one whose request ended last, since finishing
// moves an entry to the front.
Http::HttpThread* Http::ErrorEntry() {
  auto& list = Threads();
  if (list.empty()) return nullptr;
  const std::thread::id self = std::this_thread::get_id();
  for (const auto& e : list) {
    if (e->thread_ == self) return e.get();
  }
  for (const auto& e : list) {
    if (!e->connect_) return e.get();
  }
  return list.front().get();
}

// As in the getters below, one lock spans the choice of the entry and the read, so no other thread
// can trim the entry in between. Without an entry the answer is 0, empty text or false.
int32_t Http::GetErrorCode() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->GetErrorCode() : 0;
}

String Http::GetErrorText() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->GetErrorText() : String::Empty();
}

bool Http::ReplyUnreadable() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ && e->http_->ReplyUnreadable();
}

String Http::GetErrorText2() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->GetErrorText2() : String::Empty();
}

String Http::GetErrorUrl() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->GetErrorUrl() : String::Empty();
}

int32_t Http::PopErrorCode() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->PopErrorCode() : 0;
}

String Http::PopErrorText() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->PopErrorText() : String::Empty();
}

String Http::PopErrorUrl() {
  std::lock_guard<std::mutex> hold(Lock());
  HttpThread* e = ErrorEntry();
  return e && e->http_ ? e->http_->PopErrorUrl() : String::Empty();
}

int32_t Http::ThreadCount() {
  std::lock_guard<std::mutex> hold(Lock());
  return static_cast<int32_t>(Threads().size());
}

void Http::ResetForTesting() {
  std::lock_guard<std::mutex> hold(Lock());
  Threads().clear();
}

}  // namespace ardel::stage::io
