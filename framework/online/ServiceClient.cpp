#include "framework/online/ServiceClient.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/JLong.h"
#include "framework/base/JSystem.h"
#include "framework/base/NumberText.h"
#include "framework/io/time/ClockTime.h"
#include "framework/io/runtime/Config.h"
#include "framework/online/CurlTransport.h"

namespace ardel::stage::system {

// Removes its entry from the live connections once, at Dispose or at the end.
class ServiceClient::Scope : public ConnectionScope {
 public:
  explicit Scope(std::shared_ptr<Connections> connections) : connections_(std::move(connections)) {
    std::lock_guard<std::mutex> hold(connections_->connectsLock_);
    connections_->connects_.emplace_back(this, std::this_thread::get_id());
  }
  ~Scope() override { Dispose(); }
  void Dispose() override {
    std::lock_guard<std::mutex> hold(connections_->connectsLock_);
    auto& list = connections_->connects_;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& e) { return e.first == this; }),
               list.end());
  }

 private:
  std::shared_ptr<Connections> connections_;
};

ServiceClient::ServiceClient() : ServiceClient(std::make_shared<CurlTransport>(), DefaultHost()) {}

ServiceClient::ServiceClient(std::shared_ptr<HttpTransport> transport, const String& host)
    : transport_(std::move(transport)) {
  if (!transport_) throw ArgumentNullException("transport");
  if (host.IsNullOrEmpty()) throw ArgumentException("The service host is empty.");
  String h = host.OrEmpty().starts_with(u"http") ? host : u"https://" + host;
  if (!h.OrEmpty().ends_with(u'/')) h += u'/';
  host_ = h;
}

String ServiceClient::DefaultHost() { return String(u"https://") + Config::SERVICE_HOST_DEVELOPMENT + u"/"; }

String ServiceClient::MakeUrl(const String& cgi) const {
  String url = host_;
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
    url += u"android";
  }
  return url + u"/gm" + FormatInt(Config::PID) + u"/cgi/" + cgi;
}

std::unique_ptr<ConnectionScope> ServiceClient::ReadyConnection() { return std::make_unique<Scope>(connections_); }

int32_t ServiceClient::ConnectionCount() const {
  std::lock_guard<std::mutex> hold(connections_->connectsLock_);
  return static_cast<int32_t>(connections_->connects_.size());
}

int64_t ServiceClient::ParseServerTime(const String& reply) {
  const int64_t time = java::lang::JLong::ParseLong(reply);
  // The message leaves the value out: a "404" in it would read as a missing
  // endpoint and end the clock's refresh.
  if (time < EARLIEST_SERVER_TIME || time >= LATEST_SERVER_TIME) {
    throw IOException("The server's time lies outside the accepted range.");
  }
  return time;
}

void ServiceClient::ConnectTime() {
  int64_t time;
  if (OfflineMode()) {
    time = java::lang::JSystem::CurrentTimeMillis();
  } else {
    ByteArray body = transport_->Get(MakeUrl(u"time.php"), MAX_TIME_REPLY_BYTES);
    const uint8_t* bytes = body.IsNull() ? nullptr : body.data();
    const std::size_t length = body.IsNull() ? 0 : static_cast<std::size_t>(body.Length());
    time = ParseServerTime(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length)));
  }
  util::ClockTime::SetTime(time, CLOCK_PRECISION);
}

}  // namespace ardel::stage::system
