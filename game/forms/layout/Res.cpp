// The typed look-ups of the packs' sprite sets.
#include "game/forms/layout/Res.h"

#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/widgets/ResourceManagerExtension.h"

namespace ardel::game::Res {

stage::ui::Seb* SebOf(LayoutResourceServices::PACK pack, int32_t id) {
  const PackRef p = LayoutResourceServices::Get()->GetPack(pack);
  return p ? RuDoviRediro::ResourceManagerExtension::SebOf(*p, id) : nullptr;
}

}  // namespace ardel::game::Res
