// Mutable edge-based rectangles of the drawing layer: `RectangleF` (float
// edges) and `Rectangle` (int edges). Width is right − left and height
// bottom − top (y grows downwards); nothing keeps the edges ordered, so a
// rectangle built from mapped corners may have a negative size. They are
// objects with identity: operations fill a rectangle the caller passes in.
// Equals compares the edges of another rectangle of the same class and is
// identity otherwise; the hash is the identity hash.
#pragma once

#include <cstdint>

#include "framework/base/IdentityHash.h"

namespace ardel::stage::graphics {

// The rendering engine's rectangle: position and size in floats.
struct EngineRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const EngineRect&, const EngineRect&) = default;
};

class Rectangle {
 public:
  int32_t bottom = 0;
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;

  Rectangle() = default;
  Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) : bottom(b), left(l), right(r), top(t) {}
  Rectangle(const Rectangle&) = default;
  Rectangle& operator=(const Rectangle&) = default;

  void Set(int32_t l, int32_t t, int32_t r, int32_t b) { left = l, top = t, right = r, bottom = b; }
  void Set(const Rectangle& rc) { Set(rc.left, rc.top, rc.right, rc.bottom); }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  EngineRect ToRect() const {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(Width()),
            static_cast<float>(Height())};
  }
  bool Equals(const Rectangle* other) const {
    return other && other->left == left && other->top == top && other->right == right && other->bottom == bottom;
  }
  // Another class of rectangle is equal only when it is this very object (never).
  bool Equals(const void* other) const { return other == this; }
  int32_t GetHashCode() const { return IdentityHash(this); }
};

class RectangleF {
 public:
  float bottom = 0;
  float left = 0;
  float right = 0;
  float top = 0;

  RectangleF() = default;
  RectangleF(float l, float t, float r, float b) : bottom(b), left(l), right(r), top(t) {}
  RectangleF(const RectangleF&) = default;
  explicit RectangleF(const Rectangle& rc) { Set(rc); }
  RectangleF& operator=(const RectangleF&) = default;

  void Set(float l, float t, float r, float b) { left = l, top = t, right = r, bottom = b; }
  void Set(const RectangleF& rc) { Set(rc.left, rc.top, rc.right, rc.bottom); }
  void Set(const Rectangle& rc) {
    Set(static_cast<float>(rc.left), static_cast<float>(rc.top), static_cast<float>(rc.right),
        static_cast<float>(rc.bottom));
  }
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  EngineRect ToRect() const { return {left, top, Width(), Height()}; }
  bool Equals(const RectangleF* other) const {
    return other && other->left == left && other->top == top && other->right == right && other->bottom == bottom;
  }
  bool Equals(const void* other) const { return other == this; }
  int32_t GetHashCode() const { return IdentityHash(this); }
};

}  // namespace ardel::stage::graphics
