// A cell of a grid: column Xi, row Yi and level Hi, with the empty flag and
// the equality rules of the geometry values (see Point.h). Rows grow downward.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"

namespace ardel::stage::type {

class Location {
 public:
  int32_t Xi = 0;
  int32_t Yi = 0;
  int32_t Hi = 0;

  static const Location Null;

  constexpr Location() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Xi", &Location::Xi);
    v(u"Yi", &Location::Yi);
    v(u"Hi", &Location::Hi);
  }
  constexpr Location(int32_t xi, int32_t yi, int32_t hi, bool empty = false) : Xi(xi), Yi(yi), Hi(hi), empty_(empty) {}
  // A point converts to a location with the same flag.
  constexpr Location(const Point& p) : Xi(p.X), Yi(p.Y), Hi(p.H), empty_(p.IsEmpty()) {}

  void Set(int32_t xi, int32_t yi, int32_t hi) {
    Xi = xi;
    Yi = yi;
    Hi = hi;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // The same cell as a point, flag kept.
  constexpr operator Point() const { return Point(Xi, Yi, Hi, empty_); }

  String ToString() const;
  int32_t GetHashCode() const { return Xi * 1000000 + Yi * 1000 + Hi; }
  bool Equals(const Location& o) const { return Xi == o.Xi && Yi == o.Yi && Hi == o.Hi && empty_ == o.empty_; }

  // Binary form: Xi, Yi, Hi (4-byte big-endian each); an empty location fails
  // with NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Location& a, const Location& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Xi == b.Xi && a.Yi == b.Yi && a.Hi == b.Hi;
  }
  friend constexpr bool operator==(const Location& a, std::nullptr_t) { return a.empty_; }

  friend Location operator+(const Location& a, const Location& b) {
    return Location(a.Xi + b.Xi, a.Yi + b.Yi, a.Hi + b.Hi);
  }
  friend Location operator-(const Location& a, const Location& b) {
    return Location(a.Xi - b.Xi, a.Yi - b.Yi, a.Hi - b.Hi);
  }
  friend Location operator*(const Location& a, const Location& b) {
    return Location(a.Xi * b.Xi, a.Yi * b.Yi, a.Hi * b.Hi);
  }
  // A zero divisor gives 0 in that component.
  friend Location operator/(const Location& a, const Location& b) {
    return Location(Div(a.Xi, b.Xi), Div(a.Yi, b.Yi), Div(a.Hi, b.Hi));
  }
  friend Location operator+(const Location& a, int32_t n) { return Location(a.Xi + n, a.Yi + n, a.Hi + n); }
  friend Location operator-(const Location& a, int32_t n) { return Location(a.Xi - n, a.Yi - n, a.Hi - n); }
  friend Location operator*(const Location& a, int32_t n) { return Location(a.Xi * n, a.Yi * n, a.Hi * n); }
  friend Location operator/(const Location& a, int32_t n) { return Location(Div(a.Xi, n), Div(a.Yi, n), Div(a.Hi, n)); }
  friend Location operator+(const Location& a) { return Location(a.Xi, a.Yi, a.Hi); }
  friend Location operator-(const Location& a) { return Location(-a.Xi, -a.Yi, -a.Hi); }

  // Increment and decrement keep the flag.
  Location& operator++() {
    ++Xi, ++Yi, ++Hi;
    return *this;
  }
  Location& operator--() {
    --Xi, --Yi, --Hi;
    return *this;
  }
  Location operator++(int) {
    Location old = *this;
    ++*this;
    return old;
  }
  Location operator--(int) {
    Location old = *this;
    --*this;
    return old;
  }

 private:
  bool empty_ = false;
};

inline constexpr Location Location::Null{0, 0, 0, true};

}  // namespace ardel::stage::type
