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
    case EFFECT::A_0: return 2;
    case EFFECT::A_1: return 3;
    case EFFECT::A_2: return 5;
    case EFFECT::A_3: return 6;
    case EFFECT::A_4: return 9;
    case EFFECT::B_0: return 1;
    case EFFECT::B_1: return 4;
    case EFFECT::A_00_KANSEI: return 10;
    case EFFECT::A_00_SECCHI: return 11;
    case EFFECT::A_04_LV_UP: return 12;
    case EFFECT::B_01_KOUKA_ARI: return 13;
    case EFFECT::B_01_KOUKA_BATUGUN: return 14;
    case EFFECT::B_01_KOUKA_NASHI: return 15;
    case EFFECT::B_01_MINUS: return 16;
    default: return -1;
  }
}

int32_t MapChip::GetEffectFrameMax() const {
  return std::max(0, LayoutResourceServices::Get()->SpriteFrameCount(LayoutResourceServices::PACK::EFFECT,
                                                                     GetEffectSebId()));
}

bool MapChip::isEffecting() const { return effectFrame_ != -1 && effectFrame_ < GetEffectFrameMax(); }

void MapChip::Update2() {
  if (effectFrame_ != -1) {
    const int32_t max = GetEffectFrameMax();
    if (effectFrame_ < max) effectFrame_ = std::min(effectFrame_ + 1, max);
  }
  if (!coinList_.empty()) {
    for (const auto& c : coinList_) {
      if (c != nullptr) c->Update();
    }
    DropLandedCoins();
  }
}

}  // namespace ardel::game
