// Four margins: `Padding` (ints) and `PaddingF` (floats), with the empty flag
// and the equality rules of the geometry values (see Point.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/Size.h"

namespace ardel::stage::type {

class PaddingF;

class Padding {
 public:
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  static const Padding Null;

  constexpr Padding() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Left", &Padding::Left);
    v(u"Top", &Padding::Top);
    v(u"Right", &Padding::Right);
    v(u"Bottom", &Padding::Bottom);
  }
  constexpr Padding(int32_t left, int32_t top, int32_t right, int32_t bottom, bool empty = false)
      : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}
  // The same margin on all four sides; non-empty.
  constexpr explicit Padding(int32_t all) : Padding(all, all, all, all) {}

  void Set(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }
  // The same margin on all four sides; the flag stays.
  void Set(int32_t all) { Set(all, all, all, all); }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // (Left + Right, Top + Bottom); non-empty.
  type::Size Size() const { return type::Size(Left + Right, Top + Bottom); }

  // The margins as floats, flag kept.
  operator PaddingF() const;

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const Padding& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom && empty_ == o.empty_;
  }

  // Binary form: Left, Top, Right, Bottom; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Padding& a, const Padding& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  friend constexpr bool operator==(const Padding& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};

class PaddingF {
 public:
  float Left = 0.0f;
  float Top = 0.0f;
  float Right = 0.0f;
  float Bottom = 0.0f;

  static const PaddingF Null;

  constexpr PaddingF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Left", &PaddingF::Left);
    v(u"Top", &PaddingF::Top);
    v(u"Right", &PaddingF::Right);
    v(u"Bottom", &PaddingF::Bottom);
  }
  constexpr PaddingF(float left, float top, float right, float bottom, bool empty = false)
      : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}
  constexpr explicit PaddingF(float all) : PaddingF(all, all, all, all) {}

  void Set(float left, float top, float right, float bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }
  void Set(float all) { Set(all, all, all, all); }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // (Left + Right, Top + Bottom); non-empty.
  SizeF Size() const { return SizeF(Left + Right, Top + Bottom); }

  // The margins truncated toward zero, flag kept.
  explicit operator Padding() const {
    return Padding(FloatTo<int32_t>(Left), FloatTo<int32_t>(Top), FloatTo<int32_t>(Right), FloatTo<int32_t>(Bottom),
                   empty_);
  }

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const PaddingF& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom && empty_ == o.empty_;
  }

  // Binary form: Left, Top, Right, Bottom; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const PaddingF& a, const PaddingF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  friend constexpr bool operator==(const PaddingF& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr PaddingF PaddingF::Null{0.0f, 0.0f, 0.0f, 0.0f, true};

inline Padding::operator PaddingF() const {
  return PaddingF(static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right),
                  static_cast<float>(Bottom), empty_);
}

}  // namespace ardel::stage::type
