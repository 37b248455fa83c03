// The typed look-ups of the packs' sprite sets.
#include "game/forms/layout/Res.h"

#include <iterator>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/widgets/ResourceManagerExtension.h"

namespace ardel::game::Res {

stage::ui::Seb* SebOf(LayoutResourceServices::PACK pack, int32_t id) {
  const PackRef p = LayoutResourceServices::Get()->GetPack(pack);
  return p ? RuDoviRediro::ResourceManagerExtension::SebOf(*p, id) : nullptr;
}

int32_t HumanTint::Bottom(int32_t tint) {
  // As multipliers of the plane's light grey (224), each well apart from
  // the others and from the kinds' blue trousers.
  // clang-format off
  static constexpr uint32_t kBottoms[HUMAN_BOTTOMS_END] = {
      0,           // the kind's own
      0xFFD8C090,  // khaki
      0xFF5A8A3A,  // olive
      0xFFA0522D,  // rust brown
      0xFF2A2A2E,  // charcoal
      0xFFF4F0E6,  // cream
  };
  // clang-format on
  const uint32_t k = static_cast<uint32_t>(tint) >> 28;
  return k < std::size(kBottoms) ? static_cast<int32_t>(kBottoms[k]) : 0;
}

bool SetHumanTint(stage::ui::Graphics& g, int32_t tint) {
  if (tint == 0 || g.HasTintPlane()) return false;
  const int32_t top = HumanTint::Top(tint), hair = HumanTint::Hair(tint), bottom = HumanTint::Bottom(tint);
  if (top == 0 && hair == 0 && bottom == 0) return false;
  g.SetTintPlane(HUMAN_TINT_SHEET_HEIGHT, top, HUMAN_HAIR_SHEET_HEIGHT, hair, bottom);
  return g.HasTintPlane();
}

}  // namespace ardel::game::Res
