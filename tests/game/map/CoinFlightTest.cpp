// The coins of a payment: they jump off the cell on arcs that alternate left
// and right, turn while they fly, are dropped once landed, and a saved coin
// in flight starts its arc again after loading; a landed coin flies again in
// the next payment, saved as a new one would be, and so does a coin readied
// ahead of the payments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/app/TestHost.h"
#include "framework/io/serial/StreamUtil.h"
#include "game/data/LibRandom.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

class CoinFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes();
    map_ = StartMap(Layout(6, 6));
  }
  ScopedService<MapServices> services_;
  std::shared_ptr<Map> map_;
};

TEST_F(CoinFlightTest, OfThreeCoinsTheFirstAndThirdFlyLeftAndTheSecondRight) {
  MapChip& cell = map_->GetChip(3, 3);
  const int32_t x = cell.GetCenterX(), y = cell.GetCenterY();
  for (int64_t seed : {1, 7, 12345}) {
    SCOPED_TRACE(seed);
    LibRandom::SetRandSeed(seed);
    cell.coinList_.clear();
    cell.AddCoin(3, x, y);
    ASSERT_EQ(cell.coinList_.size(), 3u);
    struct Side {
      bool left;
    };
    const Side sides[] = {{true}, {false}, {true}};
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Parabola& arc = *cell.coinList_[i]->parabola_;
      // From 20 above the point to 10 above it, 10 to 50 to the side.
      EXPECT_EQ(arc.offset.x, static_cast<float>(x));
      EXPECT_EQ(arc.offset.y, static_cast<float>(y - 20));
      EXPECT_EQ(arc.target.y, 10.0f);
      const float dx = sides[i].left ? -arc.target.x : arc.target.x;
      EXPECT_GE(dx, 10.0f);
      EXPECT_LE(dx, 50.0f);
      EXPECT_EQ(arc.flip_, sides[i].left ? Parabola::FLIP_LEFT : Parabola::FLIP_RIGHT);
      EXPECT_GE(arc.deg_, 60.0f);
      EXPECT_LE(arc.deg_, 70.0f);
      EXPECT_EQ(arc.speed_, 3.5f);
    }
  }
}

TEST_F(CoinFlightTest, CoinsRiseFirstMoveToTheirSideAndAreDroppedOnLanding) {
  MapChip& cell = map_->GetChip(2, 4);
  const int32_t x = cell.GetCenterX(), y = cell.GetCenterY();
  cell.AddCoin(5, x, y);
  auto coins = cell.coinList_;
  std::vector<float> lastX(coins.size(), static_cast<float>(x));
  std::vector<bool> rose(coins.size(), false);
  int32_t ticks = 0;
  while (!cell.coinList_.empty() && ticks < 100) {
    cell.Update2();
    ++ticks;
    for (size_t i = 0; i < coins.size(); ++i) {
      const Parabola& arc = *coins[i]->parabola_;
      if (arc.arrive_) continue;
      // Never back towards the start, and always on its own side.
      if (i % 2 == 0) {
        EXPECT_LE(arc.crntPos.x, lastX[i]) << i;
      } else {
        EXPECT_GE(arc.crntPos.x, lastX[i]) << i;
      }
      lastX[i] = arc.crntPos.x;
      rose[i] = rose[i] || arc.crntPos.y < static_cast<float>(y - 20);
      // A coin in flight is still on the cell.
      EXPECT_NE(std::find(cell.coinList_.begin(), cell.coinList_.end(), coins[i]), cell.coinList_.end());
    }
  }
  EXPECT_TRUE(cell.coinList_.empty()) << "coins still flying after " << ticks << " frames";
  // 50 pixels at 3.5 a frame: at most 16 frames.
  EXPECT_LE(ticks, 16);
  for (size_t i = 0; i < coins.size(); ++i) {
    EXPECT_TRUE(rose[i]) << "coin " << i << " did not rise first";
    // The last drawn point lies short of the landing point, within one step.
    const Parabola& arc = *coins[i]->parabola_;
    EXPECT_LE(std::abs(arc.crntPos.x - (arc.offset.x + arc.target.x)), 3.5f) << i;
  }
}

TEST_F(CoinFlightTest, AReloadedCoinInFlightStartsItsArcAgainFromItsStart) {
  MapChip& cell = map_->GetChip(1, 1);
  cell.AddCoin(1, cell.GetCenterX(), cell.GetCenterY());
  for (int32_t i = 0; i < 3; ++i) cell.Update2();
  ASSERT_EQ(cell.coinList_.size(), 1u);
  const Parabola flown = *cell.coinList_[0]->parabola_;
  ASSERT_NE(flown.crntPos.x, flown.offset.x);

  const auto bytes = Written([&](auto& os) { map_->Serialize(os); });
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(bytes));
  loaded->Deserialize(in);
  stage::util::StreamUtil::ExecuteFinalDeserialize();
  MapChip& again = loaded->GetChip(1, 1);
  ASSERT_EQ(again.coinList_.size(), 1u);
  const Parabola& arc = *again.coinList_[0]->parabola_;
  EXPECT_EQ(arc.target.x, flown.target.x);
  EXPECT_EQ(arc.deg_, flown.deg_);
  EXPECT_EQ(again.coinList_[0]->frame_, cell.coinList_[0]->frame_);
  again.Update2();
  EXPECT_EQ(arc.crntPos.x, arc.offset.x);
  EXPECT_EQ(arc.crntPos.y, arc.offset.y);
  // The same bytes again once it has flown as far.
  for (int32_t i = 0; i < 2; ++i) again.Update2();
  EXPECT_EQ(arc.crntPos.x, flown.crntPos.x);
  EXPECT_EQ(Written([&](auto& os) { loaded->Serialize(os); }), bytes);
}

std::vector<uint8_t> CoinBytes(const MapChip& cell) {
  return Written([&](auto& os) {
    for (const auto& c : cell.coinList_) c->Serialize(os);
  });
}

TEST_F(CoinFlightTest, LandedCoinsFlyAgainInTheNextPaymentAndSaveAsNewCoinsOfTheSameDraws) {
  // Every coin kept from before is in flight elsewhere, so the first
  // payment's coins are new.
  MapChip& elsewhere = map_->GetChip(0, 0);
  elsewhere.AddCoin(64, elsewhere.GetCenterX(), elsewhere.GetCenterY());
  MapChip& first = map_->GetChip(2, 2);
  LibRandom::SetRandSeed(99);
  first.AddCoin(5, first.GetCenterX(), first.GetCenterY());
  const std::vector<uint8_t> fresh = CoinBytes(first);
  std::vector<const MapChip::Coin*> landed;
  for (const auto& c : first.coinList_) landed.push_back(c.get());
  for (int32_t i = 0; i < 100 && !first.coinList_.empty(); ++i) first.Update2();
  ASSERT_TRUE(first.coinList_.empty());
  // The same draws from the same point, paid at another cell.
  MapChip& next = map_->GetChip(4, 4);
  LibRandom::SetRandSeed(99);
  next.AddCoin(5, first.GetCenterX(), first.GetCenterY());
  ASSERT_EQ(next.coinList_.size(), 5u);
  for (const auto& c : next.coinList_) {
    EXPECT_NE(std::find(landed.begin(), landed.end(), c.get()), landed.end()) << "a new coin was made";
  }
  EXPECT_EQ(CoinBytes(next), fresh);
}

// Coins readied ahead are taken by the payments that come with nothing kept:
// a payment then makes no coin and no arc, and its coins fly and save as
// the ones it would have made.
TEST_F(CoinFlightTest, ReadiedCoinsArePaidWithoutAllocatingAndSaveAsNewOnes) {
  MapChip& first = map_->GetChip(2, 2);
  MapChip& next = map_->GetChip(4, 4);
  MapChip& elsewhere = map_->GetChip(0, 0);
  elsewhere.coinList_.reserve(64 + 64);
  first.coinList_.reserve(10);
  next.coinList_.reserve(10);
  // Every coin kept from before flies elsewhere: the first payment's are new.
  elsewhere.AddCoin(64, elsewhere.GetCenterX(), elsewhere.GetCenterY());
  LibRandom::SetRandSeed(41);
  first.AddCoin(10, first.GetCenterX(), first.GetCenterY());
  const std::vector<uint8_t> fresh = CoinBytes(first);

  MapChip::ReadySpareCoins(10, 0);
  // Topping up to as many again makes none.
  const uint64_t readied = ardel::testing::NewCount();
  MapChip::ReadySpareCoins(10, 0);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - readied, 0u);
  }

  LibRandom::SetRandSeed(41);
  const uint64_t before = ardel::testing::NewCount();
  next.AddCoin(10, first.GetCenterX(), first.GetCenterY());
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  }
  ASSERT_EQ(next.coinList_.size(), 10u);
  for (const auto& c : next.coinList_) {
    ASSERT_NE(c->parabola_, nullptr);
    for (const auto& f : first.coinList_) EXPECT_NE(c.get(), f.get());
  }
  EXPECT_EQ(CoinBytes(next), fresh);
  // They fly as the new ones do, frame by frame, and land together.
  for (int32_t i = 0; i < 100 && !first.coinList_.empty(); ++i) {
    first.Update2();
    next.Update2();
    ASSERT_EQ(next.coinList_.size(), first.coinList_.size()) << i;
    for (size_t k = 0; k < next.coinList_.size(); ++k) {
      EXPECT_EQ(next.coinList_[k]->parabola_->crntPos.x, first.coinList_[k]->parabola_->crntPos.x) << i;
      EXPECT_EQ(next.coinList_[k]->parabola_->crntPos.y, first.coinList_[k]->parabola_->crntPos.y) << i;
      EXPECT_EQ(next.coinList_[k]->frame_, first.coinList_[k]->frame_) << i;
    }
  }
  EXPECT_TRUE(first.coinList_.empty());
  EXPECT_TRUE(next.coinList_.empty());
}

// With the host running, a payment's readied coins fly on routines readied
// with them: the payment and the frames of the flights allocate nothing
// once the host's routine lists have taken their room, and the coins land
// as the host moves them. That holds for coins readied new and for kept
// coins that last flew and landed where no host ran their flights (kept
// without routines until the readying gives them theirs).
TEST_F(CoinFlightTest, ReadiedCoinsFlyOnTheHostsRoutinesWithoutAllocating) {
  struct Case {
    const char* name;
    bool keptLandedWithoutAHost;
  };
  for (const Case c : {Case{"every kept coin in flight elsewhere: the readied ones are new", false},
                       Case{"kept coins that flew without a host", true}}) {
    SCOPED_TRACE(c.name);
    MapChip& elsewhere = map_->GetChip(0, 0);
    MapChip& cell = map_->GetChip(3, 3);
    elsewhere.coinList_.clear();
    elsewhere.coinList_.reserve(64 + 64);
    cell.coinList_.reserve(10);
    // Every coin kept from before flies elsewhere (before the host runs).
    elsewhere.AddCoin(64, elsewhere.GetCenterX(), elsewhere.GetCenterY());
    if (c.keptLandedWithoutAHost) {
      // With new ones, and all land back among the kept ones.
      elsewhere.AddCoin(64, elsewhere.GetCenterX(), elsewhere.GetCenterY());
      for (int32_t i = 0; i < 100 && !elsewhere.coinList_.empty(); ++i) elsewhere.Update2();
      ASSERT_TRUE(elsewhere.coinList_.empty()) << "landed";
    }
    MapChip::ReadySpareCoins(10, 0);
    stage::ui::TestHost host;
    host.ResumeRoutines();
    const uint64_t before = ardel::testing::NewCount();
    cell.AddCoin(10, cell.GetCenterX(), cell.GetCenterY());
    for (int32_t i = 0; i < 3; ++i) host.ResumeRoutines();
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
    }
    ASSERT_EQ(cell.coinList_.size(), 10u);
    for (const auto& coin : cell.coinList_) EXPECT_TRUE(coin->parabola_->isHosted());
    for (int32_t i = 0; i < 100 && !cell.coinList_.empty(); ++i) {
      host.ResumeRoutines();
      cell.Update2();
    }
    EXPECT_TRUE(cell.coinList_.empty()) << "landed";
  }
}

// A cell paid at for the first time takes a coin list readied ahead, and
// gives it back once its coins have landed: the first payments at the
// cells of an open town make no list of their own, and the next cell paid
// at takes the same room.
TEST_F(CoinFlightTest, ACellFirstPaidAtTakesAKeptCoinListAndGivesItBackOnceItsCoinsLand) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  MapChip& first = map_->GetChip(1, 1);
  MapChip& next = map_->GetChip(4, 2);
  MapChip& elsewhere = map_->GetChip(0, 0);
  ASSERT_EQ(first.coinList_.capacity(), 0u);
  ASSERT_EQ(next.coinList_.capacity(), 0u);
  // A payment elsewhere first, with a list of its own (the coins' pictures
  // are looked up once).
  elsewhere.coinList_.reserve(5);
  elsewhere.AddCoin(5, elsewhere.GetCenterX(), elsewhere.GetCenterY());
  MapChip::ReadySpareCoins(10, 1);
  uint64_t before = ardel::testing::NewCount();
  first.AddCoin(10, first.GetCenterX(), first.GetCenterY());
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  ASSERT_EQ(first.coinList_.size(), 10u);
  const auto* room = first.coinList_.data();
  for (int32_t i = 0; i < 100 && !first.coinList_.empty(); ++i) first.Update2();
  ASSERT_TRUE(first.coinList_.empty()) << "landed";
  EXPECT_EQ(first.coinList_.capacity(), 0u) << "its list was given back";
  before = ardel::testing::NewCount();
  next.AddCoin(5, next.GetCenterX(), next.GetCenterY());
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  ASSERT_EQ(next.coinList_.size(), 5u);
  EXPECT_EQ(next.coinList_.data(), room) << "the next cell takes the list given back";
}

}  // namespace
}  // namespace ardel::game::testing
