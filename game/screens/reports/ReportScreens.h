// The makers of the yearly report, the high score, the ending, the news,
// the event messages and the notices, by the class names the game's rules
// ask for.
#pragma once

namespace ardel::game {

void RegisterReportScreens();

}  // namespace ardel::game
