// The title's service buttons (the account link, ranking, language and
// transfer buttons) are drawn alike: the button's sprite at half its sheet's
// size, a touched one a tenth larger and lightened.
#pragma once

#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::game {

void DrawServiceButton(stage::ui::Graphics& g, stage::ui::Seb& button, int32_t x, int32_t y, bool touched);

}  // namespace ardel::game
