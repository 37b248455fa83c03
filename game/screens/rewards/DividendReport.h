// The figures of the dividend report: one row per found owner with its
// dividends and shares by season, its total, and the bar scale; the
// counted-up amount and the stacked bar's segments in season colours, the
// first segment the season current at the payment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::game {

class Owner;

struct DividendRow {
  String name;
  int32_t imgId = -1;
  int32_t haveStockNum = 0;  // shares held now
  std::array<int32_t, 4> seasonStockNums{}, seasonDividends{};
  int32_t total = 0;
  bool hasStockPrice = false;  // some entry had shares
};

struct DividendFigures {
  int32_t seasonTop = 0;
  std::vector<DividendRow> rows;
  int32_t maxDividend = 0;  // at least 100 with rows, 0 without
};

struct BarSegment {
  int32_t x = 0, width = 0;  // from the bar's origin
  int32_t season = 0;
};

class DividendReport {
 public:
  static constexpr int32_t UNIT_SPAN = 12;
  static constexpr int32_t BAR_WIDTH = 132, BAR_HEIGHT = 14;
  static constexpr std::array<uint32_t, 4> SEASON_COLORS = {0xFFFEAAE1u, 0xFF67C388u, 0xFFFF9645u, 0xFFA2AEC5u};

  // The found owners of `owners`, in order, at the payment in `season`.
  static DividendFigures Of(const std::vector<std::shared_ptr<Owner>>& owners, int32_t season);
  // The amount shown `frame` frames into the animation: 0 before it, the
  // total from its 12th frame, in between a single-precision share.
  static int32_t Shown(int32_t total, int32_t frame);
  // The segments of a row's bar at `frame`.
  static std::vector<BarSegment> Bar(const DividendFigures& f, const DividendRow& row, int32_t frame);
};

}  // namespace ardel::game
