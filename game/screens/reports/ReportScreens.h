// The makers of the yearly report, the high score, the ending, the news,
// the event messages and the notices, by the class names the game's rules
// ask for.
#pragma once

#include <cstdint>

#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

void RegisterReportScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The event message of the kind `kind`, with its text.
ScreenRequest EventMessageScreen(int64_t kind, const String& text = String());

}  // namespace ardel::game
