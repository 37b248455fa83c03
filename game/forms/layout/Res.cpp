// The typed look-ups of the packs' sprite sets.
#include "game/forms/layout/Res.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/widgets/ResourceManagerExtension.h"

namespace ardel::game::Res {

stage::ui::Seb* SebOf(LayoutResourceServices::PACK pack, int32_t id) {
  const PackRef p = LayoutResourceServices::Get()->GetPack(pack);
  return p ? RuDoviRediro::ResourceManagerExtension::SebOf(*p, id) : nullptr;
}

bool SetHumanTint(stage::ui::Graphics& g, int32_t tint) {
  if (tint == 0 || g.HasTintPlane()) return false;
  const int32_t top = HumanTint::Top(tint), hair = HumanTint::Hair(tint);
  if (top == 0 && hair == 0) return false;
  g.SetTintPlane(HUMAN_TINT_SHEET_HEIGHT, top, HUMAN_HAIR_SHEET_HEIGHT, hair);
  return g.HasTintPlane();
}

}  // namespace ardel::game::Res
