// A width and a height: `Size` (ints) and `SizeF` (floats), with the empty
// flag and the equality rules of the geometry values (see Point.h). `SizeF`
// has no Null value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"

namespace ardel::stage::type {

class SizeF {
 public:
  float Width = 0.0f;
  float Height = 0.0f;

  constexpr SizeF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Width", &SizeF::Width);
    v(u"Height", &SizeF::Height);
  }
  constexpr SizeF(float width, float height, bool empty = false) : Width(width), Height(height), empty_(empty) {}

  void Set(float width, float height) {
    Width = width;
    Height = height;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  String ToString() const;
  int32_t GetHashCode() const { return FloatTo<int32_t>(Width * 10.0f + Height * 10.0f); }
  bool Equals(const SizeF& o) const { return Width == o.Width && Height == o.Height && empty_ == o.empty_; }

  // Binary form: Width, Height; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const SizeF& a, const SizeF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Width == b.Width && a.Height == b.Height;
  }
  friend constexpr bool operator==(const SizeF& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

class Size {
 public:
  int32_t Width = 0;
  int32_t Height = 0;

  static const Size Null;

  constexpr Size() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Width", &Size::Width);
    v(u"Height", &Size::Height);
  }
  constexpr Size(int32_t width, int32_t height, bool empty = false) : Width(width), Height(height), empty_(empty) {}

  void Set(int32_t width, int32_t height) {
    Width = width;
    Height = height;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // The fields as floats, flag kept.
  constexpr operator SizeF() const { return SizeF(static_cast<float>(Width), static_cast<float>(Height), empty_); }

  String ToString() const;
  int32_t GetHashCode() const { return Width + Height; }
  bool Equals(const Size& o) const { return Width == o.Width && Height == o.Height && empty_ == o.empty_; }

  // Binary form: Width, Height; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Size& a, const Size& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Width == b.Width && a.Height == b.Height;
  }
  friend constexpr bool operator==(const Size& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr Size Size::Null{0, 0, true};

}  // namespace ardel::stage::type
