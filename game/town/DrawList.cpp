// The town's draw list: insertion, the depth handed to the batcher and the
// drawers of the kinds of record.
#include "game/town/DrawList.h"

#include <cmath>
#include <limits>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

namespace {

using stage::ui::Seb;
using PACK = LayoutResourceServices::PACK;

}  // namespace

// Fills the pool up front, because Capacity() is the pool's size and InsertGameObject compares it
// with index_ to decide when to grow.
DrawList::DrawList() {
  pool_.reserve(POOL_START);
  for (int32_t i = 0; i < POOL_START; ++i) pool_.push_back(std::make_unique<Record>());
}

// The added 0.01 lifts products that land just under a whole number, so truncation does not lose a
// step: 1.5 gives 300.01 and then 300. Below zero the cut goes upwards: -1.5 gives -299.99 and
// then -299.
int32_t DrawList::FixedDepth(float depth) {
  const float v = depth * 200.0f + 0.01f;
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(v)) return std::numeric_limits<int32_t>::min();
  // 2147483520 is the largest float below 2^31; anything above it does not fit an int32_t.
  if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

void DrawList::InsertGameObject(int32_t type, int32_t id, float depth, int32_t seb, int32_t frame, int32_t x, int32_t y,
                                bool render, int32_t layer, bool dark) {
  // Growth moves only the owning pointers, so a Record reference taken earlier through At() stays
  // valid.
  if (index_ == Capacity()) {
    pool_.reserve(pool_.size() + POOL_STEP);
    for (int32_t i = 0; i < POOL_STEP; ++i) pool_.push_back(std::make_unique<Record>());
  }
  // The slot may still hold a record from an earlier pass, since clearing only resets index_.
  // Every field therefore has to be written here, including any added later.
  Record& r = *pool_[static_cast<size_t>(index_)];
  r[GOBJP_TYPE] = type;
  r[GOBJP_ID] = id;
  r[GOBJP_DEPTH] = FixedDepth(depth);
  r[GOBJP_SEB] = seb;
  r[GOBJP_FRAME] = frame;
  r[GOBJP_X] = x;
  r[GOBJP_Y] = y;
  r[GOBJP_RENDER] = render ? 1 : 0;
  r[GOBJP_LAYER] = layer;
  r[GOBJP_DARK] = dark ? 1 : 0;
  ++index_;
}

void DrawList::DrawZSortObjects(Graphics& g, bool offscreen, int32_t typeBits) {
  (void)offscreen;
  stage::ui::MeshManager& mesh = g.CurrentMeshManager();
  const auto resources = LayoutResourceServices::Get();
  for (int32_t i = 0; i < index_; ++i) {
    const Record& r = *pool_[static_cast<size_t>(i)];
    // The depth is set before the kind is filtered, so records left out by typeBits still hand
    // theirs to the batcher.
    mesh.SetDepth(static_cast<float>(r[GOBJP_DEPTH]), false);
    const int32_t type = r[GOBJP_TYPE];
    // The range test comes first because it bounds both the shift and the later index into
    // drawers_. Kind 4, for example, needs bit 16 in typeBits.
    if (type < GOBJTYPE_HUMAN || type > GOBJTYPE_NUM_IMAGE || (typeBits & (1 << type)) == 0) continue;
    DrawRecord(g, r, *resources);
  }
  mesh.SetDepthFront();
}

// The meaning of GOBJP_ID depends on the kind: a picture index, a packed cell or the number to
// print.
void DrawList::DrawRecord(Graphics& g, const Record& r, LayoutResourceServices& resources) {
  const auto& tint = AppDraw::GetBrightness(timeZone_);
  const bool dark = r[GOBJP_DARK] == 1;
  const bool render = r[GOBJP_RENDER] == 1;
  const float x = static_cast<float>(r[GOBJP_X]), y = static_cast<float>(r[GOBJP_Y]);
  switch (r[GOBJP_TYPE]) {
    case GOBJTYPE_HUMAN: {
      const auto pack = resources.GetPack(PACK::HUMAN);
      Seb* seb = AppDraw::SebOf(pack, r[GOBJP_SEB]);
      if (seb == nullptr) return;
      const int32_t count = seb->GetMaxFrame();
      // Wraps the frame to the sheet's length, so frame 13 of 8 shows frame 5; a count of 0 would
      // make the modulo divide by zero.
      const int32_t frame = count == 0 ? r[GOBJP_FRAME] : r[GOBJP_FRAME] % count;
      if (dark) g.PushBlendMode(Graphics::BLEND_LIGHT, tint[0], tint[1], tint[2], tint[3]);
      AppDraw::DrawSeb(g, x, y, seb, pack->GetImage(r[GOBJP_ID]), frame, r[GOBJP_LAYER]);
      if (dark) g.PopBlendMode();
      return;
    }
    case GOBJTYPE_CHIPMODEL: {
      const auto pack = resources.GetPack(PACK::CHIPS);
      if (render) g.SetRenderMode(1, 159, 96);
      if (pack != nullptr)
        AppDraw::DrawSeb(g, x, y, AppDraw::SebOf(pack, r[GOBJP_SEB]), pack->GetImage(r[GOBJP_ID]), r[GOBJP_FRAME], 0);
      if (render) g.SetRenderMode(0, 255, 0);
      return;
    }
    case GOBJTYPE_MAPCHIP_LOW:
    case GOBJTYPE_MAPCHIP: {
      if (map_ == nullptr) return;
      const int32_t id = r[GOBJP_ID];
      // The ID packs three values in decimal: 30512 is passed on as 3, 12 and 5. The lower two
      // have two digits each, so neither can exceed 99.
      map_->Draw(g, r[GOBJP_TYPE] == GOBJTYPE_MAPCHIP ? Map::MODEL_TYPE::TOP : Map::MODEL_TYPE::LOW, id / 10000,
                 id % 100, id % 10000 / 100, r[GOBJP_X], r[GOBJP_Y], r[GOBJP_FRAME], r[GOBJP_LAYER], render, dark,
                 timeZone_);
      return;
    }
    case GOBJTYPE_GAME: {
      const auto pack = resources.GetPack(PACK::GAME);
      Seb* seb = AppDraw::SebOf(pack, r[GOBJP_SEB]);
      // A part the sheet does not have draws nothing (the sheet would throw,
      // and the whole town picture with it).
      if (seb == nullptr || r[GOBJP_LAYER] >= seb->GetLayersNum()) return;
      // Pushed only after the early return above, which keeps push and pop paired.
      if (render) g.PushRenderMode(1, 159, 96);
      seb->DrawFrame(g, x, y, seb->img(), r[GOBJP_FRAME], r[GOBJP_LAYER]);
      if (render) g.PopRenderMode();
      return;
    }
    case GOBJTYPE_BUILDING_TABLE: {
      // The first listed building whose base cell is (ID % 100, ID / 100).
      if (map_ == nullptr) return;
      // An ID of 1207 means column 7, row 12.
      const int32_t xi = r[GOBJP_ID] % 100, yi = r[GOBJP_ID] / 100;
      for (const auto& b : map_->buildingList_) {
        if (b == nullptr || b->pos_ == nullptr || b->pos_->X != xi || b->pos_->Y != yi || !map_->IsListed(*b, false)) {
          continue;
        }
        map_->DrawBuildingTable(g, townOnTop_, balloonFrame_, *b, r[GOBJP_X], r[GOBJP_Y], map_->ShowsDefaultWorker(*b),
                                dark, timeZone_);
        return;
      }
      return;
    }
    case GOBJTYPE_NUM_IMAGE:
      AppDraw::DrawNumImage(g, NUM_SEB_5X7_O, FormatInt(r[GOBJP_ID]), x, y, 0,
                            AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
      return;
    default: {
      // Walkers, pets, ships and house pets draw themselves.
      const KindDrawer& drawer = drawers_[static_cast<size_t>(r[GOBJP_TYPE])];
      if (!drawer) return;
      if (dark) g.PushBlendMode(Graphics::BLEND_LIGHT, tint[0], tint[1], tint[2], tint[3]);
      drawer(g, r);
      if (dark) g.PopBlendMode();
      return;
    }
  }
}

}  // namespace ardel::game
