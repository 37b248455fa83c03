// The dividend report's figures from the owners' dividend entries, the
// counting-up amount and the stacked bar.
#include "game/screens/rewards/DividendReport.h"

#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/map/ChipModel.h"
#include "game/state/Owner.h"

namespace ardel::game {

// Works out the dividend report in two stages. Of gathers one row per found owner and the shared
// bar scale, and must run first; Shown and Bar then derive what one animation frame displays and
// change nothing. Bar takes its limit from Shown, so the amount and the bar grow together.
DividendFigures DividendReport::Of(const std::vector<std::shared_ptr<Owner>>& owners, int32_t season) {
  DividendFigures f;
  // The % operator keeps the sign, so 4 is added and reduced again: -1 becomes 3.
  f.seasonTop = ((season % 4) + 4) % 4;
  for (const auto& o : owners) {
    if (!o || !o->isFind_) continue;
    DividendRow row;
    if (o->data_) {
      if (auto model = ChipModel::GetInstance(o->data_->chipModelId_)) row.name = model->GetName();
      if (const CharacterData* c = Data::GetInstance().characterData().Find(o->data_->characterDataId_))
        row.imgId = c->imgId_;
    }
    int64_t total = 0;
    if (o->stockPrice_) {
      for (const auto& d : o->stockPrice_->dividendList_) {
        if (!d) continue;
        if (d->season_ >= 0 && d->season_ < 4) {
          row.seasonStockNums[static_cast<size_t>(d->season_)] = d->haveStockNum_;
          row.seasonDividends[static_cast<size_t>(d->season_)] = d->money_;
        }
        total += d->money_;
        if (d->haveStockNum_ > 0) row.hasStockPrice = true;
      }
      row.haveStockNum = o->stockPrice_->haveStockNum_;
    }
    row.total = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    f.rows.push_back(std::move(row));
  }
  // The floor of 100 stops small totals from filling the bar: a best total of 50 reaches 132 * 50
  // / 100 = 66.
  if (!f.rows.empty()) {
    f.maxDividend = 100;
    for (const auto& r : f.rows) f.maxDividend = std::max(f.maxDividend, r.total);
  }
  return f;
}

int32_t DividendReport::Shown(int32_t total, int32_t frame) {
  if (frame <= 0) return 0;
  if (frame >= UNIT_SPAN) return total;
  // The cast below truncates toward zero: a total of 1000 at frame 5 gives 416.
  const float v = static_cast<float>(frame) / static_cast<float>(UNIT_SPAN) * static_cast<float>(total);
  const int32_t shown = static_cast<int32_t>(v);
  return total >= 0 ? std::clamp(shown, 0, total) : std::clamp(shown, total, 0);
}

std::vector<BarSegment> DividendReport::Bar(const DividendFigures& f, const DividendRow& row, int32_t frame) {
  std::vector<BarSegment> out;
  if (f.maxDividend < 1) return out;
  const int64_t limit = int64_t{BAR_WIDTH} * Shown(row.total, frame) / f.maxDividend;
  int64_t sum = 0, prev = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t s = (f.seasonTop + i) % 4;
    sum += row.seasonDividends[static_cast<size_t>(s)];
    // Ends come from the running sum, so rounding does not add up across segments; limit cuts off
    // what is not yet counted up.
    const int64_t end = std::min<int64_t>(int64_t{BAR_WIDTH} * sum / f.maxDividend, limit);
    // A piece under one pixel is dropped but prev stays, so its fraction passes to the next
    // season.
    if (end - prev >= 1) {
      out.push_back({static_cast<int32_t>(prev + 1), static_cast<int32_t>(end - prev), s});
      prev = end;
    }
  }
  return out;
}

}  // namespace ardel::game
