// The revitalization start notice's generated class: its fields bound to
// the layout.
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"

namespace ardel::game {

SubFormTownRevitalizationExecute::SubFormTownRevitalizationExecute()
    : LayoutScreen(layout::kSubFormTownRevitalizationExecute) {
  Bind(NAME, townRevitalizationName_);
  Bind(TEXT, townRevitalizationText_);
  Bind(SEB_ID, townRevitalizationSebId_);
}

}  // namespace ardel::game
