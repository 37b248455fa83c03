// The cells of the town grid: facing pairs, balloon timer, layers and the
// construction timer.
#include "game/map/MapChip.h"

#include <algorithm>

#include "game/data/LibRandom.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/services/MapServices.h"

namespace ardel::game {

// Model ids, flip and turn keep their values here; only the position, size, lock, balloon, move
// and frame fields are set.
void MapChipBase::Init(int32_t xi, int32_t yi, int32_t width, int32_t height, int32_t drawX, int32_t drawY) {
  xi_ = xi;
  yi_ = yi;
  width_ = width;
  height_ = height;
  drawX_ = drawX;
  drawY_ = drawY;
  location_ = -1;
  fuki_ = String::Empty();
  fukiTime_ = 0;
  move_ = false;
  frame_ = 0;
}

void MapChipBase::Reset() {
  // Goes through the setter so that clearing the top model also resets the offscreen picture.
  SetTopModelId(-1);
  flip_ = 0;
  turn_ = 0;
  ResetFuki();
}

void MapChipBase::Update() {
  // The text outlives the count by one tick: with a time of 2, two ticks bring it to 0 and the
  // third clears the text.
  if (fukiTime_ < 1) {
    // Most cells show no balloon: their empty text is left as it is.
    if (fuki_.IsNull() || !fuki_.OrEmpty().empty()) fuki_ = String::Empty();
    fukiTime_ = 0;
  } else {
    fukiTime_ = std::max(fukiTime_ - 1, 0);
  }
}

int32_t MapChipBase::GetDirect(int32_t flip, int32_t turn) {
  for (size_t d = 0; d < DIRECT_LIST.size(); ++d) {
    if (DIRECT_LIST[d][0] == flip && DIRECT_LIST[d][1] == turn) return static_cast<int32_t>(d);
  }
  // A pair outside the table falls back to 0, the same value as BACK_RIGHT.
  return 0;
}

int32_t MapChipBase::GetReverseDirect(int32_t direct) {
  switch (direct) {
    case DIRECT::BACK_RIGHT:
      return DIRECT::FRONT_LEFT;
    case DIRECT::FRONT_RIGHT:
      return DIRECT::BACK_LEFT;
    case DIRECT::FRONT_LEFT:
      return DIRECT::BACK_RIGHT;
    case DIRECT::BACK_LEFT:
      return DIRECT::FRONT_RIGHT;
    default:
      return 0;
  }
}

void MapChipBase::SetModelId(int32_t id) {
  modelID_ = id;
  Service<MapServices>::Get()->ResetOffscreen();
}

void MapChipBase::SetTopModelId(int32_t id) {
  topModelID_ = id;
  Service<MapServices>::Get()->ResetOffscreen();
}

int32_t MapChipConstruct::GetFrameCount() {
  return LayoutResourceServices::Get()->SpriteFrameCount(LayoutResourceServices::PACK::GAME, GetSeb());
}

void MapChipConstruct::Init(int32_t interval) {
  constructLv_ = 0;
  constructTime_ = 0;
  constructTimeInterval_ = interval;
  frame_ = 0;
  layer_ = LibRandom::Random(100) <= 9 ? 0 : 1;
}

void MapChipConstruct::Update(int32_t frameCount) {
  // A sheet without frames (0 or -1) counts as one frame.
  frame_ = (frame_ + 1) % std::max(frameCount, 1);
  // Past the last stage only the builders' frame keeps turning.
  if (constructLv_ > 2) return;
  // A stage takes interval + 1 ticks: with an interval of 5, five ticks fill the timer and the
  // sixth raises the stage, so three stages take 18.
  if (constructTime_ == constructTimeInterval_) {
    ++constructLv_;
    constructTime_ = 0;
  } else {
    constructTime_ = std::min(constructTime_ + 1, constructTimeInterval_);
  }
}

// The height layer and the cell effect survive a reset.
void MapChip::Reset() {
  MapChipBase::Reset();
  basePos_ = nullptr;
  construct_ = nullptr;
  coinList_.clear();
}

int32_t MapChip::GetSize() const {
  const ChipModelData* m = GetTopModel();
  return m ? m->size_ : 0;
}

bool MapChip::isModelType(int32_t type) const {
  const ChipModelData* m = GetTopModel();
  return m && m->isModelType(type);
}

// Clamped at both ends: layer 3 plus 2 gives 4.
void MapChip::AddLayer(int32_t value) { layer_ = std::clamp(layer_ + value, 0, LAYER_MAX); }

// Writes the id directly, without the redraw request that SetTopModelId makes. A null construct
// leaves the cell not constructing.
void MapChip::Replace(int32_t topModelID, int32_t flip, int32_t turn, std::shared_ptr<Construct> construct) {
  topModelID_ = topModelID;
  flip_ = flip;
  turn_ = turn;
  construct_ = std::move(construct);
}

void MapChip::StartConstruct(int32_t interval) {
  // With a zero interval, a construction already on the cell stays as it was.
  if (interval == 0) return;
  construct_ = std::make_shared<Construct>();
  construct_->Init(interval);
}

}  // namespace ardel::game
