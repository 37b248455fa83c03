// The town's draw list: one record per thing that stands on the map (ground,
// buildings, scaffolds, walkers, pets, ships, numbers), inserted in the order
// the renderer walks the map and drawn in that order, each record's depth
// handed to the mesh batcher first, so that the depth buffer, not a sort,
// decides what lies in front. Records are reused from pass to pass; the pool
// grows by 20 records when full and never shrinks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

class LayoutResourceServices;
class Map;

class DrawList {
 public:
  using Graphics = stage::ui::Graphics;

  // Fields of a record.
  static constexpr int32_t GOBJP_TYPE = 0, GOBJP_ID = 1, GOBJP_DEPTH = 2, GOBJP_SEB = 3, GOBJP_FRAME = 4, GOBJP_X = 5,
                           GOBJP_Y = 6, GOBJP_RENDER = 7, GOBJP_LAYER = 8, GOBJP_DARK = 9, GOBJP_END = 10;
  // Kinds of record.
  static constexpr int32_t GOBJTYPE_HUMAN = 1, GOBJTYPE_CHIPMODEL = 2, GOBJTYPE_MAPCHIP_LOW = 3, GOBJTYPE_MAPCHIP = 4,
                           GOBJTYPE_PSNGER = 5, GOBJTYPE_PET = 6, GOBJTYPE_SHIP = 7, GOBJTYPE_HOUSE_PET = 8,
                           GOBJTYPE_GAME = 9, GOBJTYPE_BUILDING_TABLE = 10, GOBJTYPE_NUM_IMAGE = 11;
  static constexpr int32_t GOBJTYPEBITS_ALL = 0xfffffff;
  static constexpr int32_t POOL_START = 256, POOL_STEP = 20;
  // Digit sheet of the height numbers.
  static constexpr int32_t NUM_SEB_5X7_O = 3;

  using Record = std::array<int32_t, GOBJP_END>;

  // Drawers of the kinds whose things live above the map (walkers, their
  // pets, ships, house pets, building tables): (g, record). Unset: nothing.
  using KindDrawer = std::function<void(Graphics&, const Record&)>;

  DrawList();

  void ClearZSortObjects() { index_ = 0; }
  void InsertGameObject(int32_t type, int32_t id, float depth, int32_t seb, int32_t frame, int32_t x, int32_t y,
                        bool render, int32_t layer, bool dark);
  // Draws the records in use in insertion order through `g`'s mesh batcher,
  // then moves the batcher to the front-most depth set.
  void DrawZSortObjects(Graphics& g, bool offscreen, int32_t typeBits);

  // The fixed-point depth of a map depth: depth × 200 + 0.01 truncated
  // toward zero; a non-finite or out-of-range value saturates.
  static int32_t FixedDepth(float depth);

  int32_t Count() const { return index_; }
  int32_t Capacity() const { return static_cast<int32_t>(pool_.size()); }
  const Record& At(int32_t i) const { return *pool_[static_cast<size_t>(i)]; }

  // What the map-chip records draw through; the town screen sets it.
  Map* map_ = nullptr;
  // The clock's time zone used for the tint and the map's pictures.
  int32_t timeZone_ = 0;
  // Whether the town screen is the top form, and its balloon frame (the
  // staff's bow balloon at building tables shows only on top).
  bool townOnTop_ = false;
  int32_t balloonFrame_ = 0;
  std::array<KindDrawer, GOBJTYPE_NUM_IMAGE + 1> drawers_{};

 private:
  // One record, from the resources the whole list draws from.
  void DrawRecord(Graphics& g, const Record& r, LayoutResourceServices& resources);

  std::vector<std::unique_ptr<Record>> pool_;
  int32_t index_ = 0;
};

}  // namespace ardel::game
