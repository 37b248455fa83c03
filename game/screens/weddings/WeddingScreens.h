// The wedding, marriage and birth screens that the game opens by class name.
#pragma once

namespace ardel::game {

// Registers the wedding hall screen ("SubFormWeddingInfoSub", the tapped
// hall's x, y and map index), the celebration ("SubFormMarryEventSub") and
// the registration ("SubFormMarrySub", its answer the family name and 0 or
// 1 for whose house) of a couple named by their ids, and the birth
// announcement ("SubFormNewBabySub", the house's residents' ids); the game
// calls it once at start-up.
void RegisterWeddingScreens();

}  // namespace ardel::game
