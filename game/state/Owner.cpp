// Owners: finding, partnership levels, the monthly share price, dividends
// and the yearly payout.
#include "game/state/Owner.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

// ---- The share block ----

void OwnerStockPrice::Init(std::shared_ptr<OwnerData> data) {
  data_ = std::move(data);
  InitBaseStockPrice(0);
  haveStockNum_ = 0;
  // The cap comes from entry 0 of the record's table, and AddPartnership later swaps in the entry
  // of the level reached. Without a table the cap is 0, so no shares can be added and
  // GetHaveStockNumRate answers 0.
  haveStockMax_ =
      data_ && !data_->haveStockMax_.IsNull() && data_->haveStockMax_.Length() > 0 ? data_->haveStockMax_[0] : 0;
  stockAverage_ = 0;
}

void OwnerStockPrice::InitBaseStockPrice(int32_t partnership) {
  // A missing record, a level outside the table or a band with fewer than two values leaves the
  // current band and base price as they were.
  if (!data_ || data_->baseStockPrice_.IsNull() || partnership < 0 || partnership >= data_->baseStockPrice_.Length() ||
      data_->baseStockPrice_[partnership].IsNull() || data_->baseStockPrice_[partnership].Length() < 2) {
    return;
  }
  const Array<int32_t>& band = data_->baseStockPrice_[partnership];
  baseStockPriceMin_ = band[0];
  baseStockPriceMax_ = band[1];
  // The bounds are added in 64 bits so that two large ones cannot overflow. A band of 100 and 201
  // gives 150 at level 0.
  baseStockPrice_ = partnership == 0 ? static_cast<int32_t>((static_cast<int64_t>(band[0]) + band[1]) / 2)
                                     : LibRandom::GetRand(band[0], band[1]);
}

void OwnerStockPrice::AddBaseStockPrice(int32_t price) {
  const int64_t v = static_cast<int64_t>(baseStockPrice_) + price;
  // std::clamp needs its lower bound not to exceed its upper one, so the inner max holds that even
  // for a band stored in reverse. With a band of 100 to 200, a base of 195 moved by 10 stops at
  // 200.
  baseStockPrice_ = static_cast<int32_t>(
      std::clamp<int64_t>(v, baseStockPriceMin_, std::max(baseStockPriceMin_, baseStockPriceMax_)));
}

ArenaList<int32_t> OwnerStockPrice::GetNewStockPriceList() const {
  // Nothing has been published before the owner is found, so the first price is the base price
  // itself.
  if (monthlyStockPriceList_.empty()) return {baseStockPrice_};
  // The step starts from the last published price, not from the base price.
  const int32_t p = monthlyStockPriceList_.back();
  const Array<int32_t>& rate = data_->addSrockPriceRate_;
  const int32_t r = rate.IsNull() || rate.Length() < 2 ? 0 : LibRandom::GetRand(rate[0], rate[1]);
  int64_t c = AppData::GetRateValue(r, p);
  // The step is doubled in addStockPriceTwiceRate_ draws out of 100, then added or taken away by a
  // second draw. A price of 100 with a step of 5, doubled to 10, aims at 90 or 110 before the
  // limits apply.
  if (LibRandom::Random(100) < data_->addStockPriceTwiceRate_) c *= 2;
  const int64_t v = LibRandom::Random(2) != 0 ? static_cast<int64_t>(p) - c : static_cast<int64_t>(p) + c;
  return {
      static_cast<int32_t>(std::clamp<int64_t>(v, baseStockPriceMin_, std::max(baseStockPriceMin_, baseStockPrice_)))};
}

// Prices run one step ahead: the waiting price is published, then the next one is drawn from it.
// The refill must come after the push, because GetNewStockPriceList reads the last entry of
// monthlyStockPriceList_.
void OwnerStockPrice::UpdateMonthlyStockPriceList() {
  if (!newMonthlyStockPriceList_.empty()) {
    monthlyStockPriceList_.push_back(newMonthlyStockPriceList_.front());
    newMonthlyStockPriceList_.erase(newMonthlyStockPriceList_.begin());
  }
  if (newMonthlyStockPriceList_.empty()) newMonthlyStockPriceList_ = GetNewStockPriceList();
  // Only the newest 30 published prices stay; a 31st pushes out the oldest.
  if (monthlyStockPriceList_.size() > static_cast<size_t>(MONTHLY_LIST_KEPT)) {
    monthlyStockPriceList_.erase(monthlyStockPriceList_.begin(), monthlyStockPriceList_.end() - MONTHLY_LIST_KEPT);
  }
}

void OwnerStockPrice::InitStockPriceChargeBonus() {
  isStockPriceChargeBonus_ = LibRandom::Random(100) < GetStockPriceChargeBonusRate();
}

void OwnerStockPrice::AddHaveStockNum(int32_t val) {
  // With 95 held and a cap of 100, adding 10 leaves 100. The surplus is dropped without a signal
  // to the caller.
  haveStockNum_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(haveStockNum_) + val, haveStockMax_));
}

// The holding may pass its best month-end level by a tenth of the cap at most, and never the cap
// itself. With a best of 20 and a cap of 100 the limit is 30; with a best of 95 it is 100.
// haveStockBest_ moves only in _executeMonthlyEvent, so buying does not raise the limit within the
// same month.
int32_t OwnerStockPrice::GetHaveNumLimit() const {
  return static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(haveStockBest_) + haveStockMax_ / 10, haveStockMax_));
}

int32_t OwnerStockPrice::GetHaveStockNumRate() const {
  if (haveStockMax_ <= 0) return 0;
  // Rounded down, so 999 of 1000 shares still reads as 99.
  const float rate = static_cast<float>(haveStockNum_) / static_cast<float>(haveStockMax_) * 100.0f;
  return std::clamp(static_cast<int32_t>(std::floor(rate)), 0, 100);
}

void OwnerStockPrice::AddStockPriceHistory(int32_t type, int32_t price, int32_t num) {
  auto h = std::make_shared<StockPriceHistory>();
  h->type_ = type;
  h->price_ = price;
  h->num_ = num;
  stockPriceHistoryList_.push_back(std::move(h));
  // Kept as it has always been: 29 entries remain after an append.
  if (stockPriceHistoryList_.size() >= static_cast<size_t>(STOCK_PRICE_HISTORY_MAX)) {
    stockPriceHistoryList_.erase(stockPriceHistoryList_.begin());
  }
}

void OwnerStockPrice::AddTotalStockPriceProfit(int32_t value) {
  totalStockPriceProfit_ = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(totalStockPriceProfit_) + value, -PROFIT_MAX, PROFIT_MAX));
}

int32_t OwnerStockPrice::GetMonthlyDividend(int32_t haveStockNum) const {
  if (haveStockNum == 0 || !data_) return 0;
  const int64_t sales = TownServices::Get()->ChipModelMonthlySales(data_->chipModelId_);
  // Each ten shares earn 30% of the building type's monthly sales: 10 shares on sales of 1000 give
  // 300, and 5 shares give 150.
  const float v = static_cast<float>(haveStockNum) / 10.0f * (static_cast<float>(sales) * 0.3f);
  const float rounded = std::round(v);
  // The value is brought within range before the cast, since converting a float too large for the
  // integer type is undefined.
  const int64_t d = std::isfinite(rounded) ? static_cast<int64_t>(std::clamp(rounded, -2.0e9f, 2.0e9f)) : 0;
  // A holder gets at least 1, even in a month without sales; only a holding of 0 gets nothing.
  return static_cast<int32_t>(std::max<int64_t>(d, 1));
}

// ---- The owner ----

void Owner::Init(std::shared_ptr<OwnerData> data) {
  data_ = std::move(data);
  isFind_ = false;
  stockPrice_ = std::make_shared<StockPrice>();
  stockPrice_->Init(data_);
  isNew_ = true;
}

void Owner::Find() {
  isFind_ = true;
  if (!stockPrice_) return;
  // The order matters. The first call queues the base price, and the update publishes it and draws
  // the following one, so a newly found owner already has a current price and a waiting one.
  stockPrice_->InitNewMonthlyStockPriceList();
  stockPrice_->InitStockPriceChargeBonus();
  stockPrice_->UpdateMonthlyStockPriceList();
}

const OwnerPartnershipData* Owner::GetPartnershipData() const {
  return Data::GetInstance().ownerPartnershipData().TryAt(partnership_);
}

int32_t Owner::GetPartnershipMax() { return Data::GetInstance().ownerPartnershipData().Length() - 1; }

void Owner::AddPartnership(int32_t value) {
  // The lower bound is applied last, so an empty partnership table, whose maximum is -1, still
  // gives level 0.
  partnership_ = static_cast<int32_t>(
      std::max<int64_t>(std::min<int64_t>(static_cast<int64_t>(partnership_) + value, GetPartnershipMax()), 0));
  if (!stockPrice_ || !data_) return;
  stockPrice_->InitBaseStockPrice(partnership_);
  // The waiting price drawn under the old band is replaced by the new base price, which the next
  // monthly update publishes. Prices already published stay in the list.
  stockPrice_->newMonthlyStockPriceList_ = {stockPrice_->baseStockPrice_};
  if (!data_->haveStockMax_.IsNull() && partnership_ < data_->haveStockMax_.Length()) {
    stockPrice_->haveStockMax_ = data_->haveStockMax_[partnership_];
  }
}

void Owner::AddSales(int32_t price) {
  monthlySales_ =
      static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(monthlySales_) + price, MONTHLY_SALES_MAX));
}

int32_t Owner::GetTotalStockPriceProfit() {
  int64_t total = 0;
  for (const auto& o : apdat_().ownerList_) {
    if (o && o->isFind_ && o->stockPrice_) total += o->stockPrice_->totalStockPriceProfit_;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void Owner::AddDividend() {
  AppData& app = apdat_();
  // The remainder turns months 1, 2, 3 and 4 into 0, 1, 2 and 3.
  const int32_t season = (app.GetMonth() + 3) % 4;
  for (const auto& o : app.ownerList_) {
    if (!o || !o->isFind_ || !o->stockPrice_) continue;
    auto d = std::make_shared<OwnerDividend>();
    d->season_ = season;
    // The holding is copied into the record, so later trades do not change a dividend already
    // noted. An owner without shares gets a record too, with 0 money.
    d->haveStockNum_ = o->stockPrice_->haveStockNum_;
    d->money_ = o->stockPrice_->GetMonthlyDividend(d->haveStockNum_);
    o->stockPrice_->dividendList_.push_back(std::move(d));
  }
}

void Owner::ExecuteMonthlyEvent() {
  AppData& app = apdat_();
  if (app.GetMonth() == DIVIDEND_MONTH) {
    int64_t payout = 0;
    // This pass must finish before the per-owner steps below, which empty dividendList_ in the
    // same month; the other way round there would be nothing left to sum.
    for (const auto& o : app.ownerList_) {
      if (!o || !o->isFind_ || !o->stockPrice_) continue;
      int64_t sum = 0;
      for (const auto& d : o->stockPrice_->dividendList_) sum += d ? d->money_ : 0;
      const int32_t sum32 = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
      o->stockPrice_->AddStockPriceHistory(OwnerStockPriceHistory::TYPE::DIVIDED, sum32, 0);
      o->stockPrice_->AddTotalStockPriceProfit(sum32);
      payout += sum;
    }
    // With no dividends at all, neither the event nor the screen is raised.
    if (payout >= 1) {
      app.ExecEvent(EventData::ID::GET_DIVIDENT, String());
      auto screens = ScriptScreenServices::Get();
      screens->Push(DividendScreen(payout));
      screens->PushPropertyReward(AppData::PROPERTY_TYPE::MONEY, payout);
    }
  }
  for (const auto& o : app.ownerList_) {
    if (o && o->isFind_) o->_executeMonthlyEvent();
  }
}

void Owner::_executeMonthlyEvent() {
  if (!stockPrice_ || !data_) return;
  StockPrice& s = *stockPrice_;
  const Array<int32_t>& rate = data_->addSrockPriceRate_;
  const int32_t r = rate.IsNull() || rate.Length() < 2 ? 0 : LibRandom::GetRand(rate[0], rate[1]);
  const int32_t change = AppData::GetRateValue(r, s.baseStockPrice_);
  // The base price can take the positive step only while the town has a building of this type, and
  // then only on a draw of 0. Otherwise the step is taken away.
  if (TownServices::Get()->BuildingCountOfType(data_->chipModelId_) > 0 && LibRandom::Random(2) == 0) {
    s.AddBaseStockPrice(change);
  } else {
    s.AddBaseStockPrice(-change);
  }
  monthlySales_ = 0;
  s.InitStockPriceChargeBonus();
  // The price published here was drawn at the previous update, so the base step just made first
  // tells in the price drawn for next time.
  s.UpdateMonthlyStockPriceList();
  if (apdat_().GetMonth() == DIVIDEND_MONTH) s.dividendList_.clear();
  s.haveStockBest_ = std::max(s.haveStockBest_, s.haveStockNum_);
}

int32_t Owner::GetImgId() const {
  if (!data_) return -1;
  const CharacterData* c = Data::GetInstance().characterData().Find(data_->characterDataId_);
  return c ? c->imgId_ : -1;
}

ChipModelData* Owner::GetChipModel() const { return data_ ? ChipModelData::FindData(data_->chipModelId_) : nullptr; }

// The list keeps ownership; the pointer is good only while the owner stays in it.
Owner* Owner::Get(int32_t ownerId) {
  for (const auto& o : apdat_().ownerList_) {
    if (o && o->data_ && o->data_->id_ == ownerId) return o.get();
  }
  return nullptr;
}

// ---- The share price chart ----

Owner::ChartLayout Owner::GetStockPriceChartLayout(float x, float y, float w, float h, const ArenaList<int32_t>& prices,
                                                   int32_t baseStockPriceMin, int32_t baseStockPriceMax,
                                                   int32_t average) {
  float min = static_cast<float>(baseStockPriceMin);
  float max = static_cast<float>(baseStockPriceMax);
  if (average >= 1) {
    min = std::min(min, static_cast<float>(average));
    max = std::max(max, static_cast<float>(average));
  }
  for (int32_t p : prices) {
    min = std::min(min, static_cast<float>(p));
    max = std::max(max, static_cast<float>(p));
  }
  ChartLayout c{};
  c.left = x + 10;
  c.right = x + w - 10;
  c.top = y + 10;
  c.bottom = y + h - 10;
  c.min = min;
  // One value for the whole band: a flat line along the bottom, not a
  // division by zero.
  c.scale = max > min ? (c.bottom - c.top) / (max - min) : 0.0f;
  // At least 12 columns keep a short history from being stretched over the whole width.
  c.columns = std::max(static_cast<int32_t>(prices.size()), 12);
  c.step = (c.right - c.left) / static_cast<float>(c.columns);
  for (int32_t p : prices) c.pointY.push_back(c.bottom - c.scale * std::max(static_cast<float>(p) - min, 0.0f));
  return c;
}

void Owner::DrawStockPriceChart(stage::ui::Graphics& g, float x, float y, float w, float h,
                                const ArenaList<int32_t>& prices, int32_t baseStockPriceMin, int32_t baseStockPriceMax,
                                int32_t average) {
  static constexpr int32_t kGrey = static_cast<int32_t>(0xFF808080u);
  static constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t kAverage = static_cast<int32_t>(0xFFFFC6D3u);
  const ChartLayout c = GetStockPriceChartLayout(x, y, w, h, prices, baseStockPriceMin, baseStockPriceMax, average);
  for (int32_t i = 0; i < c.columns; ++i) {
    // Points sit on the right edge of their column, so the last column meets the right end of the
    // chart.
    const float cx = c.left + static_cast<float>(i + 1) * c.step;
    // Grid lines and dots are left out once columns are 5 pixels or narrower. A plot 120 wide has
    // a step of 10 with 12 prices, but 4 with 30, where only the joining lines remain.
    if (c.step > 5) g.DrawLine(cx, c.top, cx, c.bottom, 1, kGrey);
    // Columns beyond the last price still get their grid line, so the loop goes on rather than
    // stopping.
    if (i >= static_cast<int32_t>(c.pointY.size())) continue;
    const float py = c.pointY[i];
    if (c.step > 5) g.FillArc(cx - 1, py - 1, 3, 3, 90, 360, kWhite);
    if (i > 0) g.DrawLine(cx - c.step, c.pointY[i - 1] + 1, cx, py + 1, 1, kWhite);
  }
  g.DrawLine(c.left, c.top, c.left, c.bottom, 1, kBlack);
  g.DrawLine(c.left, c.bottom, c.right, c.bottom, 1, kBlack);
  if (average >= 1) {
    // The same mapping as the points, so the line can be compared with them directly.
    const float ay = c.bottom - c.scale * std::max(static_cast<float>(average) - c.min, 0.0f);
    g.DrawLine(c.left, ay, c.right, ay, 1, kAverage);
  }
}

}  // namespace ardel::game
