// The coins of a payment: launched from a cell on arcs that alternate left
// and right, turning while they fly.
#include <algorithm>

#include "game/data/LibRandom.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/MapChip.h"
#include "game/state/Spares.h"

namespace ardel::game {

namespace {

// The start lies 20 pixels above the given point, the landing 10 above it.
constexpr int32_t kCoinRise = 20, kCoinLand = 10;
constexpr int32_t kCoinNear = 10, kCoinFar = 50;
constexpr int32_t kCoinDegMin = 60, kCoinDegMax = 70;
constexpr size_t kSpareCoins = 64;
// The lists of cells whose coins have all landed, kept for the next cells
// paid at: a few cells have coins in flight at once. A kept list has room
// for a big payment's coins.
constexpr size_t kSpareCoinLists = 16, kCoinListRoom = 10;

using CoinList = ArenaList<std::shared_ptr<MapChipCoin>>;

// Landed coins of every cell, kept with their arcs for the next payments.
CoinList& SpareCoins() {
  static CoinList spares;
  return spares;
}
std::vector<CoinList>& SpareCoinLists() {
  static std::vector<CoinList> spares;
  return spares;
}

}  // namespace

int32_t MapChipCoin::GetMaxFrame() {
  // A sheet of no frames still turns as one frame.
  return std::max(1, LayoutResourceServices::Get()->SpriteFrameCount(LayoutResourceServices::PACK::GAME, GetSeb()));
}

void MapChipCoin::Update(int32_t maxFrame) {
  frame_ = (frame_ + 1) % maxFrame;
  if (parabola_ != nullptr && !parabola_->arrive_ && !parabola_->isHosted()) parabola_->Step();
}

void MapChip::AddCoin(int32_t num, int32_t x, int32_t y) {
  const int32_t frames = MapChipCoin::GetMaxFrame();
  if (num > 0) {
    const size_t want = coinList_.size() + static_cast<size_t>(num);
    // A cell without coins in flight takes a kept list with room for them
    // (its own room, if any, is kept in its place).
    if (coinList_.capacity() < want && coinList_.empty()) {
      auto& lists = SpareCoinLists();
      for (size_t i = lists.size(); i-- > 0;) {
        if (lists[i].capacity() < want) continue;
        coinList_.swap(lists[i]);
        if (lists[i].capacity() == 0) {
          lists[i].swap(lists.back());
          lists.pop_back();
        }
        break;
      }
    }
    coinList_.reserve(want);
  }
  for (int32_t i = 0; i < num; ++i) {
    const int32_t dx = i % 2 == 1 ? LibRandom::GetRand(kCoinNear, kCoinFar) : LibRandom::GetRand(-kCoinFar, -kCoinNear);
    const int32_t deg = LibRandom::GetRand(kCoinDegMin, kCoinDegMax);
    // A landed coin flies again on an arc set afresh, as a new one would.
    std::shared_ptr<MapChipCoin> coin = TakeSpare(SpareCoins());
    if (!coin) coin = std::make_shared<MapChipCoin>();
    std::shared_ptr<Parabola> flight = std::move(coin->parabola_);
    if (!flight || flight.use_count() != 1) flight = std::make_shared<Parabola>();
    flight->Set(static_cast<float>(x), static_cast<float>(y - kCoinRise), static_cast<float>(x + dx),
                static_cast<float>(y - kCoinLand), static_cast<float>(deg), Parabola::DEF_SPEED);
    coin->Init(std::move(flight), LibRandom::Random(frames));
    coinList_.push_back(std::move(coin));
  }
}

void MapChip::ReadySpareCoins(size_t count, size_t lists) {
  TopUpSpares(SpareCoins(), count, kSpareCoins, [] {
    auto coin = std::make_shared<MapChipCoin>();
    coin->parabola_ = std::make_shared<Parabola>();
    coin->parabola_->ReadyRoutine();
    return coin;
  });
  // A kept coin that last flew where no host ran its flight (a town run
  // without its screen) has no routine yet: it gets one now, as a coin made
  // here does, rather than at its next flight.
  for (const auto& coin : SpareCoins()) {
    if (coin && coin->parabola_) coin->parabola_->ReadyRoutine();
  }
  auto& kept = SpareCoinLists();
  kept.reserve(kSpareCoinLists);
  while (kept.size() < std::min(lists, kSpareCoinLists)) {
    kept.emplace_back();
    kept.back().reserve(kCoinListRoom);
  }
}

void MapChip::DropLandedCoins() {
  RemoveIntoSpares(coinList_, SpareCoins(), kSpareCoins,
                   [](const std::shared_ptr<Coin>& c) { return c == nullptr || c->isArrived(); });
  // A list emptied is kept for the next cell paid at, while there is room
  // among the kept ones (readied, so keeping one makes none).
  auto& lists = SpareCoinLists();
  if (coinList_.empty() && coinList_.capacity() > 0 && lists.size() < std::min(kSpareCoinLists, lists.capacity())) {
    lists.push_back(std::move(coinList_));
    coinList_.clear();
  }
}

}  // namespace ardel::game
