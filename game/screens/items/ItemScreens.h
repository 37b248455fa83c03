// The item screens' makers by class name.
#pragma once

namespace ardel::game {

void RegisterItemScreens();

}  // namespace ardel::game
