// The town meeting screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormTownMeetingInfoSub": the proposal of a resident's topic.
void RegisterMeetingScreens();

}  // namespace ardel::game
