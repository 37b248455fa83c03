// Business owners and their shares: found in a deal, the share price that
// moves every month within the partnership level's band, the dividends
// recorded monthly and paid once a year, and the trading history.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/OwnerTables.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::game {

class ChipModelData;

#define ARDEL_OWNER_DIVIDEND_SAVED_FIELDS(X) \
  X(public, int32_t, season_, 0)             \
  X(public, int32_t, haveStockNum_, 0)       \
  X(public, int32_t, money_, 0)

// One month's dividend.
class OwnerDividend : public BaseGame {
  ARDEL_FIELDS(OwnerDividend, ARDEL_OWNER_DIVIDEND_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(OwnerDividend)
};

#define ARDEL_OWNER_HISTORY_SAVED_FIELDS(X) \
  X(public, int32_t, price_, 0)             \
  X(public, int32_t, num_, 0)               \
  X(public, int32_t, type_, 0)

// One trade or payout.
class OwnerStockPriceHistory : public BaseGame {
  ARDEL_FIELDS(OwnerStockPriceHistory, ARDEL_OWNER_HISTORY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(OwnerStockPriceHistory)
  struct TYPE {
    enum : int32_t { BUY = 0, SELL = 1, DIVIDED = 2 };
  };
};

#define ARDEL_OWNER_STOCK_PRICE_SAVED_FIELDS(X)                                             \
  X(public, std::shared_ptr<OwnerData>, data_, nullptr)                                     \
  X(public, int32_t, baseStockPriceMin_, 0)                                                 \
  X(public, int32_t, baseStockPriceMax_, 0)                                                 \
  X(public, int32_t, baseStockPrice_, 0)                                                    \
  X(public, int32_t, haveStockNum_, 0)                                                      \
  X(public, int32_t, haveStockMax_, 0)                                                      \
  X(public, int32_t, stockAverage_, 0)                                                      \
  X(public, ArenaList<int32_t>, monthlyStockPriceList_, {})                                 \
  X(public, ArenaList<int32_t>, newMonthlyStockPriceList_, {})                              \
  X(public, bool, isStockPriceChargeBonus_, false)                                          \
  X(public, int32_t, totalStockPriceProfit_, 0)                                             \
  X(public, ArenaList<std::shared_ptr<OwnerDividend>>, dividendList_, {})                   \
  X(public, ArenaList<std::shared_ptr<OwnerStockPriceHistory>>, stockPriceHistoryList_, {}) \
  X(public, int32_t, haveStockBest_, 0)

// The share block of one owner.
class OwnerStockPrice : public BaseGame {
  ARDEL_FIELDS(OwnerStockPrice, ARDEL_OWNER_STOCK_PRICE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(OwnerStockPrice)

  using Dividend = OwnerDividend;
  using StockPriceHistory = OwnerStockPriceHistory;
  static constexpr int32_t MONTHLY_STOCK_PRICE_LIST_MAX = 1;
  static constexpr int32_t STOCK_PRICE_HISTORY_MAX = 30;
  static constexpr int32_t MONTHLY_LIST_KEPT = 30;
  static constexpr int32_t PROFIT_MAX = 999999999;

  void Init(std::shared_ptr<OwnerData> data);
  // Level 0: the band's middle; any other level: a draw within the band.
  void InitBaseStockPrice(int32_t partnership);
  void AddBaseStockPrice(int32_t price);
  ArenaList<int32_t> GetNewStockPriceList() const;
  void InitNewMonthlyStockPriceList() { newMonthlyStockPriceList_ = GetNewStockPriceList(); }
  void UpdateMonthlyStockPriceList();
  void InitStockPriceChargeBonus();
  int32_t GetMonthlyStockPrice() const { return monthlyStockPriceList_.empty() ? 0 : monthlyStockPriceList_.back(); }
  int32_t GetLastMonthlyStockPrice() const {
    const size_t n = monthlyStockPriceList_.size();
    return n >= 2 ? monthlyStockPriceList_[n - 2] : 0;
  }
  int64_t GetHaveStockPrice() const { return static_cast<int64_t>(haveStockNum_) * stockAverage_; }
  void AddHaveStockNum(int32_t val);
  int32_t GetHaveNumLimit() const;
  int32_t GetHaveStockNumRate() const;
  int32_t GetHaveStockMax() const { return haveStockMax_; }
  int32_t GetStockPriceChargeRate() const { return data_ ? data_->stockPriceChargeRate_ : 0; }
  int32_t GetStockPriceChargeBonusRate() const { return data_ ? data_->stockPriceChargeBonusRate_ : 0; }
  void AddStockPriceHistory(int32_t type, int32_t price, int32_t num);
  void AddTotalStockPriceProfit(int32_t value);
  // The month's dividend for `haveStockNum` shares.
  int32_t GetMonthlyDividend(int32_t haveStockNum) const;
};

#define ARDEL_OWNER_SAVED_FIELDS(X)                                 \
  X(public, std::shared_ptr<OwnerData>, data_, nullptr)             \
  X(public, bool, isFind_, false)                                   \
  X(public, std::shared_ptr<OwnerStockPrice>, stockPrice_, nullptr) \
  X(public, int32_t, partnership_, 0)                               \
  X(public, int32_t, monthlySales_, 0)                              \
  X(public, int32_t, dealCount_, 0)                                 \
  X(public, int32_t, dealSatisfaction_, 0)                          \
  X(public, bool, isNew_, true)

class Owner : public BaseGame {
  ARDEL_FIELDS(Owner, ARDEL_OWNER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Owner)

  using StockPrice = OwnerStockPrice;
  static constexpr int32_t MONTHLY_SALES_MAX = 99999999;
  static constexpr int32_t DEAL_COUNT_MAX = 999;
  // The month the dividends are paid in.
  static constexpr int32_t DIVIDEND_MONTH = 1;

  void Init(std::shared_ptr<OwnerData> data);
  void Find();
  const OwnerPartnershipData* GetPartnershipData() const;
  static int32_t GetPartnershipMax();
  bool IsPartnershipMax() const { return partnership_ >= GetPartnershipMax(); }
  void AddPartnership(int32_t value);
  void AddSales(int32_t price);
  void AddDealCount() { dealCount_ = dealCount_ < DEAL_COUNT_MAX ? dealCount_ + 1 : DEAL_COUNT_MAX; }

  static int32_t GetTotalStockPriceProfit();
  // The month just ended's dividend of every found owner.
  static void AddDividend();
  // The yearly payout (month 1) and every found owner's monthly price step.
  static void ExecuteMonthlyEvent();
  // The town's frame, logic-frame, daily and yearly steps of the owners. An
  // owner has nothing to do at them; the town calls them in their places so
  // that its order stays whole.
  static void Update() {}
  static void ExecuteFrameEvent() {}
  static void ExecuteDailyEvent() {}
  static void ExecuteYearlyEvent() {}
  // The owner of that record id, or nullptr.
  static Owner* Get(int32_t ownerId);
  // The picture of the owner's character record (-1 without one): the deal
  // and share screens draw the owner's sprites with it.
  int32_t GetImgId() const;
  // The owner's building-type record (nullptr without one).
  ChipModelData* GetChipModel() const;

  // The share price chart's plotted points (one per price, x then y) in the
  // box x, y, w, h for the band min..max widened by the average (when 1 or
  // more) and the prices. A band of one value plots a flat line along the
  // bottom.
  struct ChartLayout {
    float left, right, top, bottom, min, scale, step;
    int32_t columns;
    std::vector<float> pointY;
  };
  static ChartLayout GetStockPriceChartLayout(float x, float y, float w, float h, const ArenaList<int32_t>& prices,
                                              int32_t baseStockPriceMin, int32_t baseStockPriceMax, int32_t average);
  // Grid, points and lines of the prices, the axes and the average line.
  static void DrawStockPriceChart(stage::ui::Graphics& g, float x, float y, float w, float h,
                                  const ArenaList<int32_t>& prices, int32_t baseStockPriceMin,
                                  int32_t baseStockPriceMax, int32_t average);

 private:
  void _executeMonthlyEvent();
};

}  // namespace ardel::game
