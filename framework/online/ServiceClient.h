// The online service client's service object as far as it exists yet: the
// connection scopes and the time request that refreshes the trusted clock.
// The start-up installs it with Service<ArdelBaseServices>::Install.
//
// The service host comes from the build configuration (a placeholder host
// that never resolves until a build sets its own). The server's time is only
// taken when it lies in [EARLIEST_SERVER_TIME, LATEST_SERVER_TIME); another
// answer is a failure, which the clock's refresh retries.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/base/String.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/HttpTransport.h"

namespace ardel::stage::system {

class ServiceClient : public ArdelBaseServices {
 public:
  // 2020-01-01 00:00 UTC and 2100-01-01 00:00 UTC.
  static constexpr int64_t EARLIEST_SERVER_TIME = 1577836800000;
  static constexpr int64_t LATEST_SERVER_TIME = 4102444800000;
  // The longest reply the time request takes (a decimal number of
  // milliseconds and some white space).
  static constexpr int32_t MAX_TIME_REPLY_BYTES = 4096;
  // The tick precision handed to the clock with the server's time.
  static constexpr int32_t CLOCK_PRECISION = 10;

  // Over libcurl, to DefaultHost().
  ServiceClient();
  // `host`: the service host; without a scheme "https://" is put in front,
  // and a trailing "/" is added when missing.
  ServiceClient(std::shared_ptr<HttpTransport> transport, const String& host);

  // "https://" + Config::SERVICE_HOST_DEVELOPMENT + "/".
  static String DefaultHost();
  const String& Host() const { return host_; }

  // In offline mode the service is never asked: the time request takes the
  // device time.
  static bool OfflineMode() { return offlineMode_.load(); }
  static void SetOfflineMode(bool offline) { offlineMode_.store(offline); }

  // The address of the service script `cgi`: the host, "android" for the
  // Android and iPhone application types, "/gm", the PID, "/cgi/", `cgi`.
  String MakeUrl(const String& cgi) const;

  // Registers the calling thread among the live connections until the scope
  // is closed.
  std::unique_ptr<ConnectionScope> ReadyConnection() override;
  // The number of open scopes.
  int32_t ConnectionCount() const;

  // Requests "time.php" and sets the clock to the answer (offline: the device
  // time).
  void ConnectTime() override;

  // The reply of "time.php" as milliseconds since 1970 UTC: decimal text
  // (FormatException when it is not a number) inside the accepted range
  // (IOException when it is not).
  static int64_t ParseServerTime(const String& reply);

 private:
  struct Connections {
    mutable std::mutex connectsLock_;
    std::vector<std::pair<const void*, std::thread::id>> connects_;
  };
  class Scope;

  static inline std::atomic<bool> offlineMode_{false};

  std::shared_ptr<HttpTransport> transport_;
  String host_;
  std::shared_ptr<Connections> connections_ = std::make_shared<Connections>();
};

}  // namespace ardel::stage::system
