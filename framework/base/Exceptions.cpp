/*
 * Makes and caches the UTF-8 text behind what().
 */
#include "framework/base/Exceptions.h"

namespace ardel {

const char* Exception::what() const noexcept {
  try {
    if (what_.empty()) what_ = Message().ToUtf8();
    return what_.c_str();
  } catch (...) {
    // No exception may leave a noexcept function.
    return KindName();
  }
}

}  // namespace ardel
