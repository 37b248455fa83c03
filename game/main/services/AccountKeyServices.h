// What the application takes from the account link before that part exists:
// the device key, a random text of 12 lower-case hexadecimal digits made once
// per installation, which names this installation to the maker's account
// service. Until the account link installs its own, the built-in answer
// keeps the key in the host's preference store under "KEY" (no key prefix),
// sealed under the setting MyConfig::ACCOUNT_KEY_SEAL, never as plain text
// and never in the log.
#pragma once

#include <memory>

#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::game {

class AccountKeyServices {
 public:
  static constexpr const char16_t* PREF_KEY = u"KEY";

  virtual ~AccountKeyServices() = default;
  // The stored device key; "" when none is stored, or when the stored value
  // does not open under the seal (damaged, or sealed under another setting).
  virtual String GetKey();
  // Stores a new device key: the first 12 of the 32 digits of a new random
  // GUID. A failure to write the store to disk is logged; the key then
  // lasts for the run.
  virtual void SetKey();

  static std::shared_ptr<AccountKeyServices> Get() { return Service<AccountKeyServices>::Get(); }
};

}  // namespace ardel::game
