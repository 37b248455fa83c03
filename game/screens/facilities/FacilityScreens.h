// The facility information screens' makers by class name.
#pragma once

namespace ardel::game {

void RegisterFacilityScreens();

}  // namespace ardel::game
