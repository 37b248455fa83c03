// What the lower areas need of the online service client: the service object
// and, on it, the connection scopes and the time request that refreshes the
// trusted clock (ClockTime).
//
// The client itself lives in this area (library ardel_online); the start-up
// installs its service object with ArdelBase::Install. Until then, and when a
// test restores the default, GetInstance answers a placeholder whose scopes
// do nothing and whose time request fails, so a refresh keeps retrying.
#pragma once

#include <atomic>
#include <memory>

#include "framework/base/Exceptions.h"

namespace ardel::stage::system {

// One connection scope of the calling thread: opened by ReadyConnection,
// closed by Dispose or when it is destroyed, whichever comes first.
class ConnectionScope {
 public:
  virtual ~ConnectionScope() = default;
  virtual void Dispose() {}
};

// The service object's requests that the lower areas make.
class ArdelBaseServices {
 public:
  virtual ~ArdelBaseServices() = default;

  // Opens a connection scope for the calling thread.
  virtual std::unique_ptr<ConnectionScope> ReadyConnection() { return std::make_unique<ConnectionScope>(); }
  // Asks the service for its time and hands it to the trusted clock
  // (ClockTime::SetTime(time, 10)). Transport failures carry the HTTP error
  // text ("404" for a missing endpoint); a reply that is not a number is a
  // FormatException.
  virtual void ConnectTime() { throw IOException("No online service client is installed."); }
};

class ArdelBase {
 public:
  ArdelBase() = delete;

  // The service object; the placeholder while none is installed (never absent).
  static std::shared_ptr<ArdelBaseServices> GetInstance() {
    std::shared_ptr<ArdelBaseServices> s = installed_.load();
    if (s) return s;
    static const std::shared_ptr<ArdelBaseServices> placeholder = std::make_shared<ArdelBaseServices>();
    return placeholder;
  }
  // Installs the service object (absent: back to the placeholder).
  static void Install(std::shared_ptr<ArdelBaseServices> services) { installed_.store(std::move(services)); }

 private:
  static inline std::atomic<std::shared_ptr<ArdelBaseServices>> installed_;
};

}  // namespace ardel::stage::system
