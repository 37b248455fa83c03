// The revitalization start notice's fields class: its fields bound to
// the layout.
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"

namespace ardel::game {

SubFormTownRevitalizationExecute::SubFormTownRevitalizationExecute()
    : LayoutScreen(layout::kSubFormTownRevitalizationExecute) {
  using Self = SubFormTownRevitalizationExecute;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME, &Self::townRevitalizationName_},
      {TEXT, &Self::townRevitalizationText_},
      {SEB_ID, &Self::townRevitalizationSebId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
