#pragma once
// The store's failures.
#include "framework/base/Exceptions.h"

namespace ardel::game::store {

// A block that ends early or holds a value out of range.
ARDEL_EXCEPTION_KIND(StoreBlockError, IOException)

// A request of the store that failed (the server, the ledger, the billing
// service); the message tells which.
ARDEL_EXCEPTION_KIND(StoreIoError, IOException)

}  // namespace ardel::game::store
