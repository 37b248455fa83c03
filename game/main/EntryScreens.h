// The entry screens' registration: the bare layouts of the slot list, the
// slot menu and the new-game setup by form-editor id, and the screens the
// game opens by class name (the manual, the review request).
#pragma once

namespace ardel::game {

// Once at start-up (the application's set-up calls it).
void RegisterEntryScreens();

}  // namespace ardel::game
