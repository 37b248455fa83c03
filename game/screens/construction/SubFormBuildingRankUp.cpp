// The building rank-up screen's fields class: its fields bound to the
// layout, the building's scale and the two badges' motion.
#include "game/screens/construction/SubFormBuildingRankUp.h"

#include <cmath>

#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/SebImage.h"

namespace ardel::game {

SubFormBuildingRankUp::SubFormBuildingRankUp() : LayoutScreen(layout::kSubFormBuildingRankUp, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormBuildingRankUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {BUILDING_RANK_NAME, &Self::buildingRankName_},
      {PREV_RANK_FRAME, &Self::prevRankFrame_},
      {NEXT_RANK_FRAME, &Self::nextRankFrame_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingRankUp::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 32) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

// Both badges are frames of the common pack's rank sprite, centred in their
// 32 x 32 box. The old one turns about its upright axis once every 14
// draws (its width follows sin(a pi / 7), mirrored on the back half); the
// new one bobs two pixels down and up over 20 draws.
void SubFormBuildingRankUp::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  constexpr double kPi = 3.14159265358979323846;
  auto res = LayoutResourceServices::Get();
  auto pack = res ? res->GetPack(layout::PACK::COM) : nullptr;
  // The element's frame counter starts at its height (32) and rises with
  // every draw.
  const double a = static_cast<double>(e.frameAmplitude);
  const float cx = static_cast<float>(e.x) + 16, cy = static_cast<float>(e.y) + 16;
  if (hook == OLD_BADGE) {
    lastBadgeWidth_ = static_cast<float>(std::sin(a * kPi / 7));
    if (pack)
      RuDoviRediro::SebImage::Draw(*pack, g, cx, cy, Res::RESCOM_SEB::RANK, prevRankFrame_, -1, -1, 100, 17, 0,
                                   lastBadgeWidth_, 1.0f);
  } else {
    lastBadgeDrop_ = static_cast<float>(2 * std::sin(a * kPi / 10));
    if (pack)
      RuDoviRediro::SebImage::Draw(*pack, g, cx, cy + lastBadgeDrop_, Res::RESCOM_SEB::RANK, nextRankFrame_, -1, -1,
                                   100, 17, 0, 1.0f, 1.0f);
  }
}

}  // namespace ardel::game
