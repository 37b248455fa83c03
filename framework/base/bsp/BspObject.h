// The parts of the spatial bucket map (BspMap.h): the interface through which
// objects take part, the float rectangle they report, the bucket range of an
// entry, and the entry, key and bucket records.
//
// Ownership: an object holds its key, the key holds the object's entry, and
// the entry names the object without owning it (the map's list owns the
// objects), so no reference cycle keeps a removed object alive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ardel::afw::bsp {

// A float rectangle: top left corner and size, in plane units.
struct BspRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// The first and last bucket column (X1, X2) and row (Y1, Y2) covered, both
// inclusive; X2 < X1 or Y2 < Y1 covers no bucket.
struct BspRange {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;

  bool Equals(const BspRange& other) const {
    return X1 == other.X1 && Y1 == other.Y1 && X2 == other.X2 && Y2 == other.Y2;
  }
  bool Covers(int64_t bx, int64_t by) const { return X1 <= bx && bx <= X2 && Y1 <= by && by <= Y2; }
};

class IBspObject;

// One entry per added object.
struct BspContents {
  std::weak_ptr<IBspObject> contents_;  // the object
  BspRange range_;                      // the buckets the entry is in
  bool check_ = false;                  // set only while a query collects the entry
};

// What the map hands an object, to find the object's entry again.
struct BspKey {
  std::shared_ptr<BspContents> contents_;
};

// An object that occupies a rectangle on the plane.
class IBspObject {
 public:
  virtual ~IBspObject() = default;
  // Fills `rect` with the object's area and answers true, or answers false
  // when the object has no area now.
  virtual bool GetBspRect(BspRect& rect) = 0;
  // The key last given by SetBspKey; null when none.
  virtual std::shared_ptr<BspKey> GetBspKey() = 0;
  virtual void SetBspKey(std::shared_ptr<BspKey> key) = 0;
};

// One bucket: the entries whose range covers it, in the order they were added.
struct BspNode {
  std::vector<std::shared_ptr<BspContents>> list_;
};

}  // namespace ardel::afw::bsp
