// The small result of the touch-value accessors: a value and whether it is set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/base/String.h"

namespace ardel::stage::surface {

struct TouchValue {
  int32_t Value = 0;
  bool Active = false;

  constexpr TouchValue() = default;
  constexpr TouchValue(int32_t value, bool active) : Value(value), Active(active) {}
  // An int is an active value; a bool an empty value of that activity.
  constexpr TouchValue(int32_t n) : Value(n), Active(true) {}  // NOLINT(google-explicit-constructor)
  constexpr TouchValue(bool b) : Value(0), Active(b) {}        // NOLINT(google-explicit-constructor)
  static constexpr TouchValue Empty() { return TouchValue(0, false); }

  constexpr operator int32_t() const { return Value; }  // NOLINT(google-explicit-constructor)
  constexpr explicit operator bool() const { return Active; }
  String ToString() const { return String::FromUtf8(std::to_string(Value)); }
};

// What registered a rectangle: the user-interface element that was current,
// asked for and told the touch values of the list it scrolls. None outside
// such elements (the form registered it).
class TouchValueOwner {
 public:
  virtual ~TouchValueOwner() = default;
  virtual TouchValue DoGetTouchValue(int32_t type, int32_t index) {
    (void)type, (void)index;
    return TouchValue::Empty();
  }
  // True when the element took the value.
  virtual bool DoSetTouchValue(int32_t type, int32_t value) {
    (void)type, (void)value;
    return false;
  }

  // The element being drawn or updated now (UI thread), or none.
  static const std::shared_ptr<TouchValueOwner>& Current() { return current_; }
  static void SetCurrent(std::shared_ptr<TouchValueOwner> owner) { current_ = std::move(owner); }

 private:
  static inline std::shared_ptr<TouchValueOwner> current_;
};

}  // namespace ardel::stage::surface
