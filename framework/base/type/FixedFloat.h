// A signed decimal number with exactly two places after the point, held as a
// 64-bit count of hundredths (1.25 is 125). It mixes with ints, longs and
// floats in arithmetic and comparisons, prints with two decimals and parses
// the same form back.
//
// Where a product of an int with 100 is "formed in 32 bits" it wraps at 32
// bits before it is widened; such forms are exact for ints from -21474836 to
// 21474836. Integer division by zero gives 0; nothing checks for overflow.
//
// Two conversions from float exist, with different results:
// - the constructor FixedFloat(f) truncates f × 100 (1.05f gives 1.04,
//   because 1.05f × 100 lies just below 105);
// - FromFloat(f), the conversion of a float amount, adds 0.1 hundredth before
//   truncating, so exact hundredths survive (1.05f gives 1.05).
// A plain `FixedFloat x = 1.05f;` is refused at compile time so that every
// caller picks one of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/JObject.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"

namespace ardel::stage::type {

class FixedFloat {
 public:
  constexpr FixedFloat() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"value_", &FixedFloat::value_);
  }
  // value × 100, formed in 32 bits. Also the conversion of an int.
  FixedFloat(int32_t value) : value_(Formed32(value)) {}
  // value × 100 in single precision, truncated (no 0.1 added).
  explicit FixedFloat(float value) : value_(FloatTo<int64_t>(value * 100.0f)) {}
  // s × (|intValue| × 100 + (|decimalValue| mod 100)), formed in 32 bits,
  // negative when either argument is negative.
  FixedFloat(int32_t intValue, int32_t decimalValue);
  FixedFloat(int64_t) = delete;
  FixedFloat(double) = delete;

  // The conversion of a float amount: sign × trunc(|v| × 100 + 0.1) in single
  // precision. The 0.1 absorbs the float's error on exact hundredths, so 1.05
  // gives 1.05, 2.675 gives 2.67 and 2.999 gives 3.00.
  static FixedFloat FromFloat(float v) { return Raw(FloatHundredths(v)); }

  // The raw count of hundredths.
  int64_t Value() const { return value_; }
  void SetValue(int64_t v) { value_ = v; }
  // The integer part, truncated toward zero, as a 32-bit int.
  int32_t Integer() const { return static_cast<int32_t>(value_ / 100); }
  // Keeps the hundredths and takes v's sign: s × ((|V| mod 100) + |v| × 100),
  // the product formed in 32 bits.
  void SetInteger(int32_t v);
  // The hundredths with the sign of the value (-1.25 gives -25).
  int32_t Decimal() const { return static_cast<int32_t>(value_ % 100); }
  // Keeps the integer part and takes v's sign: s × ((|V| / 100) × 100 + |v|);
  // v is not reduced, so 150 adds 1.50.
  void SetDecimal(int32_t v);

  explicit operator int32_t() const { return Integer(); }
  operator float() const { return static_cast<float>(value_) / 100.0f; }

  // "-" for a negative value, the integer part, "." and two decimals.
  String ToString() const;
  // Reads "<int>" or "<int>.<int>" (blanks around each part and a sign
  // allowed; parts after the second are ignored). The digits after the point
  // are a whole number of hundredths taken modulo 100: "1.50" is 1.50, "1.5"
  // is 1.05. An absent text: NullReferenceException; a part that is no
  // integer: FormatException; beyond the 32-bit range: OverflowException.
  static FixedFloat Parse(const String& s);
  // Sets result to 0.00, then parses; false (result 0.00) on any failure.
  static bool TryParse(const String& s, FixedFloat& result);

  int32_t GetHashCode() const { return static_cast<int32_t>(value_) ^ static_cast<int32_t>(value_ >> 32); }
  bool Equals(const FixedFloat& o) const { return value_ == o.value_; }
  // Object equality against a boxed number: an int or long b equals b × 100,
  // a float b equals b × 100 truncated; absent or any other object: false.
  bool Equals(const java::lang::JObject* obj) const;
  // A literal 0 would otherwise pass as an absent object.
  bool Equals(int32_t) const = delete;
  // 1, -1 or 0.
  int32_t CompareTo(const FixedFloat& o) const { return Sign(value_, o.value_); }
  // Against a boxed int, long or float b, formed as in Equals (a float
  // compared in single precision); absent or any other object: 0.
  int32_t CompareTo(const java::lang::JObject* obj) const;
  int32_t CompareTo(int32_t) const = delete;

  // Binary form: the raw value as 8 bytes.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  // Arithmetic with a plain number on the left answers that number's type.
  friend int32_t operator+(int32_t z, const FixedFloat& f) { return z + f.Integer(); }
  friend int32_t operator-(int32_t z, const FixedFloat& f) { return z - f.Integer(); }
  friend int64_t operator+(int64_t z, const FixedFloat& f) { return z + f.Integer(); }
  friend int64_t operator-(int64_t z, const FixedFloat& f) { return z - f.Integer(); }
  friend float operator+(float z, const FixedFloat& f) { return z + static_cast<float>(f); }
  friend float operator-(float z, const FixedFloat& f) { return z - static_cast<float>(f); }
  friend int32_t operator*(int32_t z, const FixedFloat& f) {
    return static_cast<int32_t>(static_cast<int64_t>(z) * f.value_ / 100);
  }
  friend int64_t operator*(int64_t z, const FixedFloat& f) { return z * f.value_ / 100; }
  friend float operator*(float z, const FixedFloat& f) { return static_cast<float>(f.value_) * z / 100.0f; }
  friend int32_t operator/(int32_t z, const FixedFloat& f) {
    return static_cast<int32_t>(Div<int64_t>(Formed32(z), f.value_));
  }
  friend int64_t operator/(int64_t z, const FixedFloat& f) { return Div<int64_t>(z * 100, f.value_); }
  friend float operator/(float z, const FixedFloat& f) { return (z * 100.0f) / static_cast<float>(f.value_); }

  // Arithmetic with a FixedFloat on the left answers a FixedFloat.
  friend FixedFloat operator+(const FixedFloat& f, int32_t w) { return Raw(f.value_ + Formed32(w)); }
  friend FixedFloat operator-(const FixedFloat& f, int32_t w) { return Raw(f.value_ - Formed32(w)); }
  friend FixedFloat operator+(const FixedFloat& f, int64_t w) { return Raw(f.value_ + w * 100); }
  friend FixedFloat operator-(const FixedFloat& f, int64_t w) { return Raw(f.value_ - w * 100); }
  friend FixedFloat operator+(const FixedFloat& f, float w) { return Raw(f.value_ + FloatHundredths(w)); }
  friend FixedFloat operator-(const FixedFloat& f, float w) { return Raw(f.value_ - FloatHundredths(w)); }
  friend FixedFloat operator+(const FixedFloat& a, const FixedFloat& b) { return Raw(a.value_ + b.value_); }
  friend FixedFloat operator-(const FixedFloat& a, const FixedFloat& b) { return Raw(a.value_ - b.value_); }
  friend FixedFloat operator*(const FixedFloat& f, int32_t w) { return Raw(f.value_ * w); }
  friend FixedFloat operator*(const FixedFloat& f, int64_t w) { return Raw(f.value_ * w); }
  friend FixedFloat operator*(const FixedFloat& f, float w) {
    return Raw(FloatTo<int64_t>(static_cast<float>(f.value_) * w));
  }
  friend FixedFloat operator*(const FixedFloat& a, const FixedFloat& b) { return Raw(a.value_ * b.value_ / 100); }
  friend FixedFloat operator/(const FixedFloat& f, int32_t w) { return Raw(Div<int64_t>(f.value_, w)); }
  friend FixedFloat operator/(const FixedFloat& f, int64_t w) { return Raw(Div<int64_t>(f.value_, w)); }
  friend FixedFloat operator/(const FixedFloat& f, float w) {
    return Raw(FloatTo<int64_t>(static_cast<float>(f.value_) / w));
  }
  friend FixedFloat operator/(const FixedFloat& a, const FixedFloat& b) {
    return Raw(Div<int64_t>(a.value_ * 100, b.value_));
  }

  FixedFloat& operator++() {
    value_ += 100;
    return *this;
  }
  FixedFloat& operator--() {
    value_ -= 100;
    return *this;
  }
  FixedFloat operator++(int) {
    FixedFloat old = *this;
    value_ += 100;
    return old;
  }
  FixedFloat operator--(int) {
    FixedFloat old = *this;
    value_ -= 100;
    return old;
  }

  // Comparisons with a FixedFloat on the left. An int or long b stands for
  // b × 100. A float b: `==` and `!=` against b × 100 truncated; the order
  // comparisons against b × 100 in single precision (false for not-a-number).
  friend bool operator==(const FixedFloat& a, const FixedFloat& b) { return a.value_ == b.value_; }
  friend bool operator<(const FixedFloat& a, const FixedFloat& b) { return a.value_ < b.value_; }
  friend bool operator>(const FixedFloat& a, const FixedFloat& b) { return a.value_ > b.value_; }
  friend bool operator<=(const FixedFloat& a, const FixedFloat& b) { return a.value_ <= b.value_; }
  friend bool operator>=(const FixedFloat& a, const FixedFloat& b) { return a.value_ >= b.value_; }
  friend bool operator==(const FixedFloat& a, int32_t b) { return a.value_ == Formed32(b); }
  friend bool operator<(const FixedFloat& a, int32_t b) { return a.value_ < Formed32(b); }
  friend bool operator>(const FixedFloat& a, int32_t b) { return a.value_ > Formed32(b); }
  friend bool operator<=(const FixedFloat& a, int32_t b) { return a.value_ <= Formed32(b); }
  friend bool operator>=(const FixedFloat& a, int32_t b) { return a.value_ >= Formed32(b); }
  friend bool operator==(const FixedFloat& a, int64_t b) { return a.value_ == b * 100; }
  friend bool operator<(const FixedFloat& a, int64_t b) { return a.value_ < b * 100; }
  friend bool operator>(const FixedFloat& a, int64_t b) { return a.value_ > b * 100; }
  friend bool operator<=(const FixedFloat& a, int64_t b) { return a.value_ <= b * 100; }
  friend bool operator>=(const FixedFloat& a, int64_t b) { return a.value_ >= b * 100; }
  friend bool operator==(const FixedFloat& a, float b) { return a.value_ == FloatTo<int64_t>(b * 100.0f); }
  friend bool operator<(const FixedFloat& a, float b) { return static_cast<float>(a.value_) < b * 100.0f; }
  friend bool operator>(const FixedFloat& a, float b) { return static_cast<float>(a.value_) > b * 100.0f; }
  friend bool operator<=(const FixedFloat& a, float b) { return static_cast<float>(a.value_) <= b * 100.0f; }
  friend bool operator>=(const FixedFloat& a, float b) { return static_cast<float>(a.value_) >= b * 100.0f; }

 private:
  static FixedFloat Raw(int64_t v) {
    FixedFloat f;
    f.value_ = v;
    return f;
  }
  // v × 100 wrapped at 32 bits, then widened.
  static int64_t Formed32(int32_t v) { return static_cast<int32_t>(v * 100); }
  // sign(v) × trunc(|v| × 100 + 0.1) in single precision.
  static int64_t FloatHundredths(float v);
  static int32_t Sign(int64_t a, int64_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

  int64_t value_ = 0;
};

}  // namespace ardel::stage::type
