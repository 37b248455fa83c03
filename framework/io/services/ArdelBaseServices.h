// What the trusted clock (ClockTime) needs of the online service client: the
// connection scopes and the time request that refreshes the clock.
//
// The client (framework/online, `ArdelBase`) installs its service object with
// Service<ArdelBaseServices>::Install. Until then, and when a test restores
// the default, the placeholder's scopes do nothing and its time request
// fails, so a refresh keeps retrying.
#pragma once

#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"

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

}  // namespace ardel::stage::system
