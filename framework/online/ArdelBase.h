// The online service client's service object. What the lower areas need of
// it (connection scopes, the time request of the trusted clock) is declared in
// framework/io/services/ArdelBaseServices.h; the start-up installs the client
// with Service<ArdelBaseServices>::Install.
#pragma once

#include <memory>

#include "framework/base/Service.h"
#include "framework/io/services/ArdelBaseServices.h"

namespace ardel::stage::system {

class ArdelBase {
 public:
  ArdelBase() = delete;

  // The service object; the placeholder while none is installed (never absent).
  static std::shared_ptr<ArdelBaseServices> GetInstance() { return Service<ArdelBaseServices>::Get(); }
};

}  // namespace ardel::stage::system
