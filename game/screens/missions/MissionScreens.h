// The mission screens' makers by class name.
#pragma once

namespace ardel::game {

void RegisterMissionScreens();

}  // namespace ardel::game
