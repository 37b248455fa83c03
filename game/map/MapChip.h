// One cell of the town grid: its indices and drawing origin, ground and top
// model ids, facing, lock, balloon, and (for a town cell) the building that
// covers it, the construction running on it, its height layer, its cell
// effect and its flying coins.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/map/DerivedFields.h"
#include "game/map/Pos.h"
#include "game/state/BaseGame.h"
#include "game/state/Parabola.h"

namespace ardel::game {

#define ARDEL_MAP_CHIP_BASE_SAVED_FIELDS(X) \
  X(public, int32_t, xi_, 0)                \
  X(public, int32_t, yi_, 0)                \
  X(public, int32_t, width_, 0)             \
  X(public, int32_t, height_, 0)            \
  X(public, int32_t, drawX_, 0)             \
  X(public, int32_t, drawY_, 0)             \
  X(public, int32_t, modelID_, 0)           \
  X(public, int32_t, topModelID_, -1)       \
  X(public, int32_t, decoModelID_, -1)      \
  X(public, int32_t, flip_, 0)              \
  X(public, int32_t, turn_, 0)              \
  X(public, int32_t, location_, -1)         \
  X(public, String, fuki_, String::Empty()) \
  X(public, int32_t, fukiTime_, 0)          \
  X(public, bool, move_, false)             \
  X(public, int32_t, frame_, 0)

class MapChipBase : public BaseGame {
  ARDEL_FIELDS(MapChipBase, ARDEL_MAP_CHIP_BASE_SAVED_FIELDS)

  struct DIRECT {
    enum : int32_t { BACK_RIGHT = 0, FRONT_RIGHT = 1, FRONT_LEFT = 2, BACK_LEFT = 3, MAX = 4 };
  };
  // Direction to its flip/turn pair.
  static constexpr std::array<std::array<int32_t, 2>, 4> DIRECT_LIST = {{{1, 0}, {0, 1}, {0, 0}, {1, 1}}};

  // This level saves nothing of its own; MapChip writes the whole cell.
  void Serialize(java::io::OutputStream&) const override {}
  void Deserialize(java::io::InputStream&) override {}

  void Init(int32_t xi, int32_t yi, int32_t width, int32_t height, int32_t drawX, int32_t drawY);
  virtual void Reset();
  virtual void Update();
  virtual int32_t GetDrawY() const { return drawY_; }
  virtual int32_t GetDrawZ() const { return 0; }

  int32_t GetDirect() const { return GetDirect(flip_, turn_); }
  static int32_t GetDirect(int32_t flip, int32_t turn);
  static std::array<int32_t, 2> GetFlipTurn(int32_t direct) { return DIRECT_LIST.at(static_cast<size_t>(direct)); }
  static int32_t GetReverseDirect(int32_t direct);
  bool isBackRight() const { return GetDirect() == DIRECT::BACK_RIGHT; }
  bool isFrontRight() const { return GetDirect() == DIRECT::FRONT_RIGHT; }
  bool isFrontLeft() const { return GetDirect() == DIRECT::FRONT_LEFT; }
  bool isBackLeft() const { return GetDirect() == DIRECT::BACK_LEFT; }
  bool isBack() const { return flip_ == 1; }
  bool isRight() const { return turn_ == 1; }

  int32_t GetCenterX() const { return drawX_ + width_ / 2; }
  int32_t GetCenterY() const { return GetDrawY() + height_ / 2; }

  // The ground and top model records; nullptr for -1 or an unknown id.
  ChipModelData* GetModel() const { return ChipModelData::FindData(modelID_); }
  ChipModelData* GetTopModel() const { return topModelID_ == -1 ? nullptr : ChipModelData::FindData(topModelID_); }
  // Both have the town screen redraw its static layer.
  void SetModelId(int32_t id);
  void SetTopModelId(int32_t id);

  void SetLocation(int32_t location) { location_ = location; }
  int32_t GetLocation() const { return location_; }
  void SetFuki(const String& text, int32_t time) {
    fuki_ = text;
    fukiTime_ = time;
  }
  const String& GetFuki() const { return fuki_; }
  void ResetFuki() {
    fuki_ = String::Empty();
    fukiTime_ = 0;
  }
};

#define ARDEL_CONSTRUCT_SAVED_FIELDS(X)         \
  X(public, int32_t, constructLv_, -1)          \
  X(public, int32_t, constructTime_, 0)         \
  X(public, int32_t, constructTimeInterval_, 0) \
  X(public, int32_t, frame_, 0)                 \
  X(public, int32_t, layer_, 1)

// The construction running on a building's base cell.
class MapChipConstruct : public BaseGame {
  ARDEL_FIELDS(MapChipConstruct, ARDEL_CONSTRUCT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapChipConstruct)

  static constexpr int32_t CONSTRUCT_LV_MAX = 3;
  // The builders' sheet of the game pack, and its animation's frame count
  // as the pack has it (the map's construction ticks and the area opening
  // both run on it).
  static constexpr int32_t GetSeb() { return 20; }
  static int32_t GetFrameCount();

  void Init(int32_t interval);
  // One town tick: the builders' frame, then the stage timer. `frameCount`
  // is the builders' animation length (0 or less counts as 1).
  void Update(int32_t frameCount);
  bool isFinished() const { return constructLv_ >= CONSTRUCT_LV_MAX; }
};

#define ARDEL_COIN_SAVED_FIELDS(X)                         \
  X(public, std::shared_ptr<Parabola>, parabola_, nullptr) \
  X(public, int32_t, frame_, 0)

// A coin flying off a cell: its arc and the frame of its turning. A coin
// without an arc has landed.
class MapChipCoin : public BaseGame {
  ARDEL_FIELDS(MapChipCoin, ARDEL_COIN_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapChipCoin)

  void Init(std::shared_ptr<Parabola> parabola, int32_t frame) {
    parabola_ = std::move(parabola);
    frame_ = frame;
  }
  // One drawn frame: the coin turns, and off the host (a headless run,
  // where nothing else moves the arc) its arc moves one step.
  void Update() { Update(GetMaxFrame()); }
  // The same with the animation's frame count given (GetMaxFrame).
  void Update(int32_t maxFrame);
  bool isArrived() const { return parabola_ == nullptr || parabola_->arrive_; }
  // The coin animation's frame count (sheet 11 of the game pack; 1 without).
  static int32_t GetMaxFrame();
  static constexpr int32_t GetSeb() { return 11; }
};

// The frame counts a walk over the cells' visual ticks asks for: each is
// looked up at its first question and kept for the rest of the walk (no
// cell's tick changes a pack).
class MapChipFrames {
 public:
  // The effect pack's sheet `sebId` (MapChip::GetEffectFrameMax).
  int32_t Effect(int32_t sebId);
  // The coins' animation (MapChipCoin::GetMaxFrame).
  int32_t Coin();

 private:
  // -1 until asked: the effect sheets 1 and 2 (0 unused), then the coins.
  std::array<int32_t, 3> effect_{-1, -1, -1};
  int32_t coin_ = -1;
};

#define ARDEL_MAP_CHIP_SAVED_FIELDS(X)                              \
  X(public, std::shared_ptr<POS>, basePos_, nullptr)                \
  X(public, std::shared_ptr<MapChipConstruct>, construct_, nullptr) \
  X(public, int32_t, layer_, 0)                                     \
  X(public, int32_t, effectFrame_, -1)                              \
  X(public, int32_t, effect_, 0)                                    \
  X(public, ArenaList<std::shared_ptr<MapChipCoin>>, coinList_, {})

class MapChip final : public MapChipBase {
  ARDEL_DERIVED_FIELDS(MapChip, MapChipBase, ARDEL_MAP_CHIP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapChip)

  using Construct = MapChipConstruct;
  using Coin = MapChipCoin;

  // Front cells of the building on this base cell (not saved; rebuilt with
  // the walkability grid).
  std::vector<StructPos> frontPosList_;

  static constexpr int32_t LAYER_HIGHT = 12;
  static constexpr int32_t LAYER_MAX = 4;

  struct EFFECT {
    enum : int32_t {
      A_0 = 0,
      A_1 = 1,
      A_2 = 2,
      A_3 = 3,
      A_4 = 4,
      B_0 = 100,
      B_1 = 101,
      A_00_KANSEI = 200,
      A_00_SECCHI = 201,
      A_04_LV_UP = 202,
      B_01_KOUKA_ARI = 203,
      B_01_KOUKA_BATUGUN = 204,
      B_01_KOUKA_NASHI = 205,
      B_01_MINUS = 206,
    };
  };

  int32_t GetDrawZ() const override { return layer_ * LAYER_HIGHT; }
  int32_t GetDrawY() const override { return drawY_ - GetDrawZ(); }
  void Reset() override;

  int32_t GetSize() const;
  bool isModelType(int32_t type) const;

  void AddLayer(int32_t value);
  bool isLayerBottom() const { return layer_ == 0; }
  bool isLayerMax() const { return layer_ == LAYER_MAX; }
  void ResetLayer() { layer_ = 0; }

  void Replace(int32_t topModelID, int32_t flip, int32_t turn, std::shared_ptr<Construct> construct);

  // The cell effect starts from its first frame.
  void StartEffect(int32_t effect) {
    effect_ = effect;
    effectFrame_ = 0;
  }

  // The cell effect ends: nothing is drawn for it.
  void StopEffect() { effectFrame_ = -1; }
  // Whether the effect is still playing (started and short of its length).
  bool isEffecting() const;
  // The effect's length in frames (of its sheet in the effect pack).
  int32_t GetEffectFrameMax() const;
  static int32_t GetEffectFrameMax(int32_t sebId);
  // The effect pack's sheet and picture the effect plays with; -1 for an
  // effect without a picture.
  int32_t GetEffectSebId() const { return GetEffectSebId(effect_); }
  int32_t GetEffectImg() const { return GetEffectImg(effect_); }
  static int32_t GetEffectSebId(int32_t effect);
  static int32_t GetEffectImg(int32_t effect);
  // The cell's visual tick: the effect's frame and the flying coins' frames.
  void Update2() {
    MapChipFrames frames;
    Update2(frames);
  }
  // The same with the frame counts of a walk over the cells.
  void Update2(MapChipFrames& frames);
  // The coin animation's frame count (sheet 11 of the game pack; 1 without).
  static int32_t GetCoinFrameMax() { return MapChipCoin::GetMaxFrame(); }
  // Launches `num` coins from (x, y) in map pixels (a payment on the
  // building of this cell): they jump from 20 above it to random points 10
  // to 50 pixels to the left (the 1st, 3rd, ...) or right, 10 above it.
  void AddCoin(int32_t num, int32_t x, int32_t y);
  // The landed coins leave the list and are kept for the next payment.
  void DropLandedCoins();
  // Tops the kept coins (each with its arc) up to `count` and the kept coin
  // lists of cells up to `lists` (each at most as many as are kept), so
  // that the first payments of an open town take kept coins and lists
  // rather than making their own.
  static void ReadySpareCoins(size_t count, size_t lists);

  void StartConstruct(int32_t interval);
  void StopConstruct() { construct_ = nullptr; }
  bool isConstructing() const { return construct_ != nullptr; }
};

}  // namespace ardel::game
