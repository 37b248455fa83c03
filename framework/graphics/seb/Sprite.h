// A typed view of one sprite record of a Seb: reading a property reads the
// record's value at that moment. Views compare by record identity.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Exceptions.h"

namespace ardel::stage::ui {

class Sprite {
 public:
  Sprite() = default;
  Sprite(int32_t* sp) : value_(sp) {}  // NOLINT: a record converts to its view

  explicit operator int32_t*() const { return value_; }
  int32_t* Value() const { return value_; }
  explicit operator bool() const { return value_ != nullptr; }
  bool IsEmpty() const { return value_ == nullptr; }

  int32_t FrameNo() const { return At(0); }
  int32_t TexId() const { return At(1); }
  int32_t U() const { return At(2); }
  int32_t V() const { return At(3); }
  int32_t W() const { return At(4); }
  int32_t H() const { return At(5); }
  int32_t X() const { return At(6); }
  int32_t TransX() const { return At(6); }
  int32_t Y() const { return At(7); }
  int32_t TransY() const { return At(7); }
  int32_t ReverseU() const { return At(8); }
  int32_t ReverseV() const { return At(9); }
  int32_t Blend() const { return At(10); }
  int32_t Color() const { return At(11); }

  // The record's value at `index` (0 to 11), readable and writable.
  int32_t& operator[](int32_t index) const {
    if (value_ == nullptr) throw NullReferenceException("the sprite view has no record");
    if (index < 0 || index >= 12) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return value_[index];
  }

  friend bool operator==(const Sprite& a, const Sprite& b) { return a.value_ == b.value_; }
  friend bool operator==(const Sprite& a, const int32_t* b) { return a.value_ == b; }

 private:
  int32_t At(int32_t index) const { return (*this)[index]; }

  int32_t* value_ = nullptr;
};

}  // namespace ardel::stage::ui
