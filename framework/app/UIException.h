// The framework's UI error with its status codes; error reports that catch
// one add its status.
#pragma once

#include <cstdint>

#include "framework/base/Exceptions.h"

namespace ardel::stage::ui {

class UIException : public Exception {
 public:
  static constexpr int32_t UNDEFINED = 0, ILLEGAL_STATE = 1, NO_RESOURCES = 2, BUSY_RESOURCE = 3,
                           UNSUPPORTED_FORMAT = 4;

  UIException() : Exception(u"UIException") {}
  const char* KindName() const noexcept override { return "UIException"; }
  // No status is kept: always -1.
  int32_t GetStatus() const noexcept { return -1; }
};

}  // namespace ardel::stage::ui
