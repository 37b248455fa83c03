// One depth group of a Seb's frame: a run of consecutive layers drawn at one
// depth, with its reference point, bounding box and the lines of a hidden-line
// marker. Depth-sorted drawing orders the groups.
#pragma once

#include <cstdint>
#include <vector>

namespace ardel::stage::ui {

class Seb;

class DepthInfo {
 public:
  static constexpr int32_t DLINE_X1 = 0;
  static constexpr int32_t DLINE_Y1 = 1;
  static constexpr int32_t DLINE_X2 = 2;
  static constexpr int32_t DLINE_Y2 = 3;
  static constexpr int32_t DLINE_SIZE = 4;

  explicit DepthInfo(Seb* seb) : seb_(seb) {}

  Seb* seb_ = nullptr;
  int32_t depth = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t scale = 1;
  int32_t start = 0;
  int32_t length = 0;
  bool isDefaultDepth = false;
  int64_t bound = 0;
  // One or two lines (x1, y1, x2, y2); empty until a hidden line sets them.
  std::vector<int32_t> depthLines;

  // Builds the lines from a hidden-line record: (U, V) and (W, H) are vectors
  // from the offset; a zero vector gives no line. y values are scaled.
  void CreateDepthLines(const int32_t* sp, int32_t scale);
  // Packs the low 16 bits of each value into `bound`.
  void SetBoundingRect(int32_t x, int32_t y, int32_t width, int32_t height);
  // x, y, width, height of `bound`, mirrored as the Seb is flipped, moved by
  // (x, y).
  std::vector<int32_t> GetBoundingRect(int32_t x, int32_t y) const;
  int32_t GetLast() const { return start + length - 1; }
};

}  // namespace ardel::stage::ui
