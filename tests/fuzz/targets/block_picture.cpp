// Block-optimised pictures' option files: both forms' tables, every lookup
// and the parts placed for a few source rectangles.
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/graphics/BlockPicture.h"
#include "framework/graphics/Image.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_block_picture {

using ardel::ByteArray;
using namespace ardel::stage::ui;

// Writes option files in the form BlockPicture.h gives.
class Option {
 public:
  // Keeps the low byte only, and returns the object so that calls can be chained.
  Option& U8(int32_t v) {
    b_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  // Writes a count byte, then seven 16-bit values per part, high byte first, so a part takes 14
  // bytes: 300 becomes 01 2C and -1 becomes FF FF.
  Option& Parts(std::initializer_list<std::array<int32_t, 7>> parts) {
    U8(static_cast<int32_t>(parts.size()));
    for (const auto& p : parts)
      for (int32_t v : p) U8(v >> 8).U8(v);
    return *this;
  }
  ByteArray Bytes() const { return ByteArray::FromVector(b_); }

 private:
  std::vector<uint8_t> b_;
};

// The first seed starts directly with its numbers and the other two with 0xFF, so both forms are
// covered.
ardel::fuzz::Seeds Seeds() {
  return {Option()
              .U8(64)
              .U8(64)
              .U8(2)
              .U8(1)
              .Parts({{-1, 0, 0, 0, 0, 64, 64}})
              .Parts({{0, 2, 3, 300, 0, 8, 8}, {1, 0, 0, 1, 1, 2, 2}})
              .Bytes(),
          Option().U8(0xFF).U8(2).U8(1).U8(0).U8(0).U8(16).U8(16).Parts({}).U8(1).U8(255).U8(4).U8(8).U8(8).Bytes(),
          Option().U8(0xFF).U8(1).U8(1).U8(0).U8(0).U8(16).U8(16).Parts({{0, 0, 0, 10, 10, 16, 16}}).Bytes()};
}

void One(const ByteArray& input) {
  auto self = std::make_shared<Image>();
  // The list holds the picture itself and a null, so options can also refer to an entry without a
  // picture.
  std::vector<std::shared_ptr<Image>> images{self, nullptr};
  self->LoadOptimize(input, &images);
  const BlockPicture* table = self->GetOptimize();
  // No table means that the options were refused, and there is nothing to look up.
  if (!table) return;
  const BlockPicture& t = *table;
  // The caps of 8 by 8 cells, and 16 below, keep one input quick however large its table claims to
  // be.
  for (int32_t by = 0; by < t.HeightNum() && by < 8; ++by)
    for (int32_t bx = 0; bx < t.WidthNum() && bx < 8; ++bx)
      for (int32_t p = 0; p < t.Pass(); ++p) t.GetOptimize(bx, by, p);
  for (int32_t i = 0; i < t.SebCount() && i < 16; ++i) t.GetOptimizeSeb(i);
  // Discards the parts; only the work of placing them is under test.
  auto draw = [](const BlockPicture::PartDraw&) {};
  // Each rectangle is x, y, width, height. The size is passed for both target and source, so
  // nothing is scaled; the last one is far wider than the seeds' pictures.
  for (const std::array<float, 4>& src :
       {std::array<float, 4>{0, 0, 64, 64}, {32, 0, 64, 64}, {255, 4, 8, 8}, {1, 1, 1000, 3}})
    t.PlaceParts(self.get(), 0, 0, src[2], src[3], src[0], src[1], src[2], src[3], 0, 0, draw);
}

}  // namespace fuzz_block_picture

ARDEL_FUZZ_TARGET(block_picture, fuzz_block_picture::Seeds, fuzz_block_picture::One);
