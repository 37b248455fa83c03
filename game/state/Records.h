// The small progress records: contest entries, last year's points per
// yearly-score category, the land-price ranking tiers, the monthly sales
// reports, the products found and trophy counts.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_CONTEST_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<ContestData>, data_, nullptr) \
  X(public, int32_t, joinCount_, 0)

class Contest : public BaseGame {
  ARDEL_FIELDS(Contest, ARDEL_CONTEST_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Contest)
  static constexpr int32_t JOIN_COUNT_MAX = 9999;
  void Init(std::shared_ptr<ContestData> data) { data_ = std::move(data); }
  void AddJoinCount() { joinCount_ = joinCount_ < JOIN_COUNT_MAX ? joinCount_ + 1 : JOIN_COUNT_MAX; }
  // The trophy the contest awards; nullptr when the table lacks it.
  const TrophyData* GetTrophyData() const;
};

#define ARDEL_YEARLY_SCORE_SAVED_FIELDS(X)                    \
  X(public, std::shared_ptr<YearlyScoreData>, data_, nullptr) \
  X(public, int32_t, lastYearPts_, 0)

class YearlyScore : public BaseGame {
  ARDEL_FIELDS(YearlyScore, ARDEL_YEARLY_SCORE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(YearlyScore)
  void Init(std::shared_ptr<YearlyScoreData> data) { data_ = std::move(data); }
  int64_t GetValue() const;
  void SetLastYearValue();
  // This year's points become last year's, every category in order.
  static void BackUpScore();
  // This year's points of the category: its rate of its value, never below 0.
  int64_t GetPts() const;
  // The year's total: the points of every category, in list order.
  static int64_t GetTotalPts();
};

#define ARDEL_RANKING_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<RankingData>, data_, nullptr) \
  X(public, int32_t, bestRank_, -1)                       \
  X(public, int32_t, winYear_, -1)                        \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr)

class Ranking : public BaseGame {
  ARDEL_FIELDS(Ranking, ARDEL_RANKING_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Ranking)
  void Init(std::shared_ptr<RankingData> data) { data_ = std::move(data); }
  bool IsMax() const;
};

#define ARDEL_REPORT_SAVED_FIELDS(X) \
  X(public, int32_t, value_, 0)      \
  X(public, int32_t, month_, 0)      \
  X(public, std::shared_ptr<WeatherData>, weatherData_, nullptr)

class Report : public BaseGame {
  ARDEL_FIELDS(Report, ARDEL_REPORT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Report)
  static constexpr int32_t LIST_MAX = 8;
  void Init(int32_t value, int32_t month, std::shared_ptr<WeatherData> weatherData) {
    value_ = value;
    month_ = month;
    weatherData_ = std::move(weatherData);
  }
  // Appends a month's report, dropping the oldest beyond eight.
  static void Add(int32_t value, int32_t month, std::shared_ptr<WeatherData> weatherData);
};

#define ARDEL_PRODUCT_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<ProductData>, data_, nullptr) \
  X(public, bool, isFind_, false)

class Product : public BaseGame {
  ARDEL_FIELDS(Product, ARDEL_PRODUCT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Product)
  void Init(std::shared_ptr<ProductData> data) {
    data_ = std::move(data);
    isFind_ = false;
  }
};

#define ARDEL_TROPHY_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<TrophyData>, data_, nullptr) \
  X(public, int32_t, haveNum_, 0)

class Trophy : public BaseGame {
  ARDEL_FIELDS(Trophy, ARDEL_TROPHY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Trophy)
  static constexpr int32_t HAVE_NUM_MAX = 999;
  void Init(std::shared_ptr<TrophyData> data) {
    data_ = std::move(data);
    haveNum_ = 0;
  }
  void AddHaveNum(int32_t value);
};

}  // namespace ardel::game
