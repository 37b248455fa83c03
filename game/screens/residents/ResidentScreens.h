// The resident screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormCitizenListSub": the resident roster; "SubFormCitizenRetireListSub":
// the retired residents; "SubFormLeaveCitizenEventSub": the departures.
void RegisterResidentScreens();

}  // namespace ardel::game
