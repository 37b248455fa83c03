// A cell's short animations: the effect played on it (its sheet, picture and
// length in the effect pack) and the frames of the coins flying off it, both
// advanced by the map's visual tick in every state of the town screen; a
// landed coin is dropped.
#include <algorithm>

#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/MapChip.h"

namespace ardel::game {

int32_t MapChip::GetEffectSebId(int32_t effect) {
  switch (effect) {
    case EFFECT::B_0:
    case EFFECT::B_1:
    case EFFECT::B_01_KOUKA_ARI:
    case EFFECT::B_01_KOUKA_BATUGUN:
    case EFFECT::B_01_KOUKA_NASHI:
    case EFFECT::B_01_MINUS:
      return 2;
    default:
      return 1;
  }
}

int32_t MapChip::GetEffectImg(int32_t effect) {
  switch (effect) {
    case EFFECT::A_0:
      return 2;
    case EFFECT::A_1:
      return 3;
    case EFFECT::A_2:
      return 5;
    case EFFECT::A_3:
      return 6;
    case EFFECT::A_4:
      return 9;
    case EFFECT::B_0:
      return 1;
    case EFFECT::B_1:
      return 4;
    case EFFECT::A_00_KANSEI:
      return 10;
    case EFFECT::A_00_SECCHI:
      return 11;
    case EFFECT::A_04_LV_UP:
      return 12;
    case EFFECT::B_01_KOUKA_ARI:
      return 13;
    case EFFECT::B_01_KOUKA_BATUGUN:
      return 14;
    case EFFECT::B_01_KOUKA_NASHI:
      return 15;
    case EFFECT::B_01_MINUS:
      return 16;
    default:
      return -1;
  }
}

int32_t MapChip::GetEffectFrameMax() const { return GetEffectFrameMax(GetEffectSebId()); }

int32_t MapChip::GetEffectFrameMax(int32_t sebId) {
  return std::max(0, LayoutResourceServices::Get()->SpriteFrameCount(LayoutResourceServices::PACK::EFFECT, sebId));
}

int32_t MapChipFrames::Effect(int32_t sebId) {
  if (sebId != 1 && sebId != 2) return MapChip::GetEffectFrameMax(sebId);
  int32_t& count = effect_[static_cast<size_t>(sebId)];
  if (count == -1) count = MapChip::GetEffectFrameMax(sebId);
  return count;
}

int32_t MapChipFrames::Coin() {
  if (coin_ == -1) coin_ = MapChipCoin::GetMaxFrame();
  return coin_;
}

bool MapChip::isEffecting() const { return effectFrame_ != -1 && effectFrame_ < GetEffectFrameMax(); }

void MapChip::Update2(MapChipFrames& frames) {
  if (effectFrame_ != -1) {
    const int32_t max = frames.Effect(GetEffectSebId());
    if (effectFrame_ < max) effectFrame_ = std::min(effectFrame_ + 1, max);
  }
  if (!coinList_.empty()) {
    const int32_t turn = frames.Coin();
    for (const auto& c : coinList_) {
      if (c != nullptr) c->Update(turn);
    }
    DropLandedCoins();
  }
}

}  // namespace ardel::game
