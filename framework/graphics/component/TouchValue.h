// The small result of the touch-value accessors of forms and components: a
// value and whether it is set.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base/String.h"

namespace ardel::stage::ui {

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

}  // namespace ardel::stage::ui
