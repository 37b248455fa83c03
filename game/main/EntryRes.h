// The pictures and animations the entry screens (slot list, slot menu,
// new-game setup, manual, review request) name, by pack, beside the shared
// ids of game/forms/layout/Res.h.
#pragma once

#include <cstdint>

#include "game/forms/layout/Res.h"

namespace ardel::game::EntryRes {

namespace WINDOW_IMG {
inline constexpr int16_t BUTTON_01 = 1, TILE_BG00 = 2, NINE_SLICE_00 = 8, NINE_SLICE_01 = 9, NINE_SLICE_04 = 13,
                         NINE_SLICE_05 = 14, NINE_SLICE_07 = 16, NINE_SLICE_10 = 19, BUTTON_01_A = 35,
                         NINE_SLICE_01_A = 43, NINE_SLICE_10_A = 52, NINE_SLICE_17_A = 59, MAIL_WAINDOW_0 = 66;
}  // namespace WINDOW_IMG

namespace WINDOW_SEB {
// The manual's title-card animation.
inline constexpr int16_t MANUAL_LAST = 0;
}  // namespace WINDOW_SEB

namespace GAME_SEB {
inline constexpr int16_t ICON_TOWN_RANK = 28, CHARA_FROMT_WAIT = 45, CHARA_HAKUSYU = 54, CHARA_WAIT = 56,
                         CHARA_HISYO_AUSPICIOUS = 83;
}  // namespace GAME_SEB

namespace EVENT_IMG {
inline constexpr int16_t BG_RANKUP_00 = 12;
}  // namespace EVENT_IMG

namespace EVENT_SEB {
inline constexpr int16_t CONTEST_MC = 2, MINI_EVENT_ICON_07 = 107;
}  // namespace EVENT_SEB

namespace FORM_EDITOR_SEB {
inline constexpr int16_t SITE_BUTTON = 7;
}  // namespace FORM_EDITOR_SEB

namespace COM_IMG {
inline constexpr int16_t NEWGAME_BG = 14;
}  // namespace COM_IMG

namespace COM_SEB {
inline constexpr int16_t MAP_ICON = 6;
}  // namespace COM_SEB

namespace HUMAN_SEB {
inline constexpr int16_t MT_WAIT_FRONT = 0;
}  // namespace HUMAN_SEB

namespace NUM_SEB {
inline constexpr int16_t NUM_11X14 = 8;
}  // namespace NUM_SEB

}  // namespace ardel::game::EntryRes
