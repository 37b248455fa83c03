// Indexes objects that occupy rectangles on a plane by a uniform grid of
// buckets, so that the objects near a query rectangle are found without
// scanning them all. The grid grows on demand in every direction and never
// shrinks; queries reuse their buffers.
//
// Objects are selected by their buckets only: an object is returned when it
// shares a bucket with the query rectangle, whether or not the rectangles
// themselves meet. Each object is returned once, at the position of the first
// bucket (row by row, each row from its first column) in which it was met.
//
// A map serves one thread at a time: queries mark entries and share buffers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/base/Arith.h"
#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/bsp/BspObject.h"

namespace ardel::afw::bsp {

template <class T>
class BspMap {
  static_assert(std::is_base_of_v<IBspObject, T>, "BspMap holds IBspObject objects");

 public:
  using ObjectArray = Array<std::shared_ptr<T>>;

  // The most buckets the grid may hold. Objects or moves that would grow it
  // beyond are refused (argument-out-of-range error, map unchanged) instead of
  // exhausting memory on a far-away or huge rectangle.
  static constexpr int64_t MAX_BUCKETS = int64_t{1} << 24;

  // `width` and `height`: the bucket size in plane units, both positive.
  BspMap(int32_t width, int32_t height) : bspWidth_(width), bspHeight_(height) {
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("bucket size must be positive");
    nodes_.resize(1);
    nodes_[0].resize(1);
  }

  // Registers the object in every bucket its rectangle covers and appends it
  // to the list; the object receives a new key. Nothing when the object has no
  // area now. Adding an object twice registers it twice.
  void Add(const std::shared_ptr<T>& contents) {
    CheckObject(contents);
    BspRect rect;
    if (!contents->GetBspRect(rect)) return;
    const BspRange range = GetBspPoints(rect);
    Expand(range);
    auto entry = std::make_shared<BspContents>();
    entry->contents_ = contents;
    entry->range_ = range;
    auto key = std::make_shared<BspKey>();
    key->contents_ = entry;
    contents->SetBspKey(key);
    ForEachNode(range, [&](int64_t, int64_t, BspNode& node) { node.list_.push_back(entry); });
    list_.push_back(contents);
  }

  // Takes the object's entry out of its buckets and the object's first
  // occurrence out of the list. Nothing for an object without a key; the key
  // stays set on the object.
  void Remove(const std::shared_ptr<T>& contents) {
    CheckObject(contents);
    const std::shared_ptr<BspContents> entry = EntryOf(contents);
    if (!entry) return;
    ForEachNode(entry->range_, [&](int64_t, int64_t, BspNode& node) { Erase(node, entry); });
    auto it = std::find(list_.begin(), list_.end(), contents);
    if (it != list_.end()) list_.erase(it);
  }

  // Moves the object's entry to the buckets of its current rectangle (an
  // object without a key is added). Nothing when the object has no area now
  // or its buckets did not change. The list is not touched.
  void Update(const std::shared_ptr<T>& contents) {
    CheckObject(contents);
    const std::shared_ptr<BspContents> entry = EntryOf(contents);
    if (!entry) {
      Add(contents);
      return;
    }
    BspRect rect;
    if (!contents->GetBspRect(rect)) return;
    const BspRange range = GetBspPoints(rect);
    if (range.Equals(entry->range_)) return;
    Expand(range);
    const BspRange old = entry->range_;
    ForEachNode(old, [&](int64_t bx, int64_t by, BspNode& node) {
      if (!range.Covers(bx, by)) Erase(node, entry);
    });
    ForEachNode(range, [&](int64_t bx, int64_t by, BspNode& node) {
      if (!old.Covers(bx, by)) node.list_.push_back(entry);
    });
    entry->range_ = range;
  }

  // Collects the objects in the buckets that the rectangle touches; answers
  // their count and sets `list` to the map's result buffer, whose first count
  // elements are the objects (later elements hold objects of earlier queries).
  int32_t GetRange(float x, float y, float width, float height, ObjectArray& list) {
    const BspRange range = GetBspPoints(BspRect{x, y, width, height});
    int32_t count = 0;
    ForEachNode(range, [&](int64_t, int64_t, BspNode& node) {
      for (const std::shared_ptr<BspContents>& entry : node.list_) {
        if (entry->check_) continue;
        entry->check_ = true;
        if (count == bspList_.Length()) {
          Array<std::shared_ptr<BspContents>> grown(count * 2);
          std::copy(bspList_.begin(), bspList_.end(), grown.begin());
          bspList_ = grown;
        }
        bspList_[count++] = entry;
      }
    });
    if (bspResult_.Length() < count) bspResult_ = ObjectArray(count);
    // An entry names its object without owning it; one whose object is gone
    // (or is not of this map's kind) has nothing to give and is left out.
    int32_t found = 0;
    for (int32_t k = 0; k < count; ++k) {
      BspContents& entry = *bspList_[k];
      entry.check_ = false;
      if (auto object = std::dynamic_pointer_cast<T>(entry.contents_.lock())) bspResult_[found++] = object;
    }
    list = bspResult_;
    return found;
  }

  // The same, as an array of exactly count elements. Below 10 results the
  // array is one kept for that count (the same instance every time), so its
  // contents last only until the next query with the same count.
  ObjectArray GetRange(float x, float y, float width, float height) {
    ObjectArray buffer;
    const int32_t count = GetRange(x, y, width, height, buffer);
    if (GetRange_result.empty()) {
      for (int32_t i = 0; i < 10; ++i) GetRange_result.push_back(ObjectArray(i));
    }
    ObjectArray result = count < 10 ? GetRange_result[static_cast<std::size_t>(count)] : ObjectArray(count);
    std::copy(buffer.begin(), buffer.begin() + count, result.begin());
    return result;
  }

  // The added objects, in the order of adding.
  int32_t Count() const { return static_cast<int32_t>(list_.size()); }
  const std::shared_ptr<T>& operator[](int32_t index) const {
    if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException("index outside the list");
    return list_[static_cast<std::size_t>(index)];
  }

 private:
  static void CheckObject(const std::shared_ptr<T>& contents) {
    if (!contents) throw ArgumentNullException("contents is null");
  }

  static std::shared_ptr<BspContents> EntryOf(const std::shared_ptr<T>& contents) {
    const std::shared_ptr<BspKey> key = contents->GetBspKey();
    if (!key) return nullptr;
    if (!key->contents_) throw ArgumentException("the object's key names no entry");
    return key->contents_;
  }

  static void Erase(BspNode& node, const std::shared_ptr<BspContents>& entry) {
    auto it = std::find(node.list_.begin(), node.list_.end(), entry);
    if (it != node.list_.end()) node.list_.erase(it);
  }

  // The bucket of a coordinate: truncated toward zero to v, then v / s for
  // v >= 0 and -((-v) / s) - 1 below (so -1 to -9 give -1 and -10 gives -2
  // for s = 10).
  static int32_t Bucket(float coordinate, int32_t size) {
    const int64_t v = FloatTo<int32_t>(coordinate);
    const int64_t bucket = v >= 0 ? v / size : -((-v) / size) - 1;
    return static_cast<int32_t>(std::max<int64_t>(bucket, INT32_MIN));
  }

  BspRange GetBspPoints(const BspRect& rect) const {
    BspRange range;
    range.X1 = Bucket(rect.x, bspWidth_);
    range.Y1 = Bucket(rect.y, bspHeight_);
    range.X2 = Bucket(rect.x + rect.width - 1.0f, bspWidth_);
    range.Y2 = Bucket(rect.y + rect.height - 1.0f, bspHeight_);
    return range;
  }

  int64_t Rows() const { return static_cast<int64_t>(nodes_.size()); }
  int64_t Columns() const { return static_cast<int64_t>(nodes_[0].size()); }

  // Grows the grid to cover the range, keeping every bucket's node.
  void Expand(const BspRange& range) {
    const int64_t rows = Rows();
    const int64_t columns = Columns();
    const int64_t offsetX = std::max<int64_t>(offsetX_, -int64_t{range.X1});
    const int64_t offsetY = std::max<int64_t>(offsetY_, -int64_t{range.Y1});
    const int64_t newColumns = offsetX + std::max<int64_t>(columns - offsetX_, int64_t{range.X2} + 1);
    const int64_t newRows = offsetY + std::max<int64_t>(rows - offsetY_, int64_t{range.Y2} + 1);
    if (offsetX == offsetX_ && offsetY == offsetY_ && newColumns == columns && newRows == rows) return;
    if (newColumns > MAX_BUCKETS || newRows > MAX_BUCKETS || newColumns * newRows > MAX_BUCKETS) {
      throw ArgumentOutOfRangeException("the bucket grid would exceed its size limit");
    }
    std::vector<std::vector<BspNode>> grown(static_cast<std::size_t>(newRows));
    for (int64_t r = 0; r < newRows; ++r) {
      std::vector<BspNode>& row = grown[static_cast<std::size_t>(r)];
      row.resize(static_cast<std::size_t>(newColumns));
      const int64_t oldR = r - offsetY + offsetY_;
      if (oldR < 0 || oldR >= rows) continue;
      for (int64_t c = 0; c < newColumns; ++c) {
        const int64_t oldC = c - offsetX + offsetX_;
        if (oldC < 0 || oldC >= columns) continue;
        row[static_cast<std::size_t>(c)] =
            std::move(nodes_[static_cast<std::size_t>(oldR)][static_cast<std::size_t>(oldC)]);
      }
    }
    nodes_ = std::move(grown);
    offsetX_ = static_cast<int32_t>(offsetX);
    offsetY_ = static_cast<int32_t>(offsetY);
  }

  // Calls fn(bx, by, node) for each bucket of the range that lies in the grid,
  // row by row from Y1 and in each row from X1.
  template <class Fn>
  void ForEachNode(const BspRange& range, Fn fn) {
    const int64_t firstY = std::max<int64_t>(range.Y1, -int64_t{offsetY_});
    const int64_t lastY = std::min<int64_t>(range.Y2, Rows() - offsetY_ - 1);
    const int64_t firstX = std::max<int64_t>(range.X1, -int64_t{offsetX_});
    const int64_t lastX = std::min<int64_t>(range.X2, Columns() - offsetX_ - 1);
    for (int64_t by = firstY; by <= lastY; ++by) {
      std::vector<BspNode>& row = nodes_[static_cast<std::size_t>(by + offsetY_)];
      for (int64_t bx = firstX; bx <= lastX; ++bx) fn(bx, by, row[static_cast<std::size_t>(bx + offsetX_)]);
    }
  }

  int32_t offsetX_ = 0;  // bucket columns left of bucket 0 in the grid
  int32_t offsetY_ = 0;  // bucket rows above bucket 0 in the grid
  int32_t bspWidth_;
  int32_t bspHeight_;
  // The grid, [row][column]: bucket (bx, by) at [by + offsetY_][bx + offsetX_].
  std::vector<std::vector<BspNode>> nodes_;
  std::vector<std::shared_ptr<T>> list_;
  Array<std::shared_ptr<BspContents>> bspList_ = Array<std::shared_ptr<BspContents>>(10);
  ObjectArray bspResult_ = ObjectArray(10);
  std::vector<ObjectArray> GetRange_result;  // kept arrays of lengths 0 to 9, made at first use
};

}  // namespace ardel::afw::bsp
