// The resident screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormCitizenListSub": the resident roster.
void RegisterResidentScreens();

}  // namespace ardel::game
