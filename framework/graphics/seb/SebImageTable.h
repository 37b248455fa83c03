// What a Seb reads of its pack's image table: the pictures its texture ids
// index and their pixels. The pack implements it; a Seb without a pack has none.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ardel::stage::ui {

class Image;

class ISebImageTable {
 public:
  virtual ~ISebImageTable() = default;
  // The number of entries of the table.
  virtual int32_t ImageCount() const = 0;
  // Picture `texId`, or nullptr when the slot is empty or out of range.
  virtual std::shared_ptr<Image> GetImage(int32_t texId) const = 0;
  // The ARGB pixel (x, y) of picture `texId` (rows from the top).
  virtual int32_t GetPixel(int32_t texId, int32_t x, int32_t y) const = 0;
  // The table itself and the pictures that replace its entries by number
  // while drawing (none: the pack has no such table).
  virtual const std::vector<std::shared_ptr<Image>>* ImageList() const { return nullptr; }
  virtual const std::map<int32_t, std::shared_ptr<Image>>* CustomImageList() const { return nullptr; }
};

}  // namespace ardel::stage::ui
