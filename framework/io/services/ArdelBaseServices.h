// What the lower areas need of the online service client: the connection
// scopes and the time request that refreshes the trusted clock (ClockTime),
// the outbox and login state that the shell's sender thread reads, and the
// current user and account deletion that the framework's account screen uses.
//
// The client (framework/online, `ArdelBase`) installs its service object with
// Service<ArdelBaseServices>::Install. Until then, and when a test restores
// the default, the placeholder's scopes do nothing and its time request
// fails, so a refresh keeps retrying.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

// One connection scope of the calling thread: opened by ReadyConnection,
// closed by Dispose or when it is destroyed, whichever comes first.
class ConnectionScope {
 public:
  virtual ~ConnectionScope() = default;
  virtual void Dispose() { ARDEL_DEFAULT_SERVED(); }
};

// The service object's requests that the lower areas make.
class ArdelBaseServices {
 public:
  virtual ~ArdelBaseServices() = default;

  // Opens a connection scope for the calling thread.
  virtual std::unique_ptr<ConnectionScope> ReadyConnection() {
    ARDEL_DEFAULT_SERVED();
    return std::make_unique<ConnectionScope>();
  }
  // Asks the service for its time and hands it to the trusted clock
  // (ClockTime::SetTime(time, 10)). Transport failures carry the HTTP error
  // text ("404" for a missing endpoint); a reply that is not a number is a
  // FormatException.
  virtual void ConnectTime() {
    ARDEL_DEFAULT_SERVED();
    throw IOException("No online service client is installed.");
  }

  // Whether the client has logged in to the service (never without a client).
  virtual bool IsLogin() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The number of requests waiting in the outbox.
  virtual int32_t GetAsyncConnectNum() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Sends the outbox (on the calling thread).
  virtual void ExecuteAsyncConnects() { ARDEL_DEFAULT_SERVED(); }
  // Writes the service record (UI thread).
  virtual void Save() { ARDEL_DEFAULT_SERVED(); }
  // The current user's friend id and user id (empty without a user).
  virtual String GetFriendId() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
  virtual String GetUserId() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
  // Asks the service to act on the current user's account (`operationMode`
  // names the action, `other` its extra data); a failure is an exception.
  virtual void ConnectUser(const String& operationMode, const String& other) {
    ARDEL_DEFAULT_SERVED();
    (void)operationMode, (void)other;
    throw IOException("No online service client is installed.");
  }
};

}  // namespace ardel::stage::system
