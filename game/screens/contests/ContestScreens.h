// The contest screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormContestTopSub": the entry of a resident with a contest request.
void RegisterContestScreens();

}  // namespace ardel::game
