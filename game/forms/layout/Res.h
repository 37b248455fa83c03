// The ids under which the screens name their pictures, sprite animations and
// number sprites, by pack, as the screens' descriptions write them
// (Res.RESWINDOW_IMG.NINE_SLICE_20 is picture 33 of the window pack). The
// engine takes any id; a screen that needs another adds it here.
#pragma once

#include <cstdint>

namespace ardel::game::Res {

namespace RESFORMEDITOR_IMG {
inline constexpr int16_t ARW_BASE = 0, CANCEL_BUTTON = 2, WINDOW_BASE = 7, LABEL_ARROW = 11;
}  // namespace RESFORMEDITOR_IMG

namespace RESWINDOW_IMG {
inline constexpr int16_t BUTTON_01 = 1, WINDOW_NINE_SLICE_01 = 5, WINDOW_TALK = 6, NINE_SLICE_00 = 8, NINE_SLICE_07 = 16, NINE_SLICE_11 = 22,
                         NINE_SLICE_20 = 33, NINE_SLICE_21 = 34, BUILDING_FRAME_0 = 36, BUILDING_FRAME_1 = 37, BUILDING_FRAME_2 = 38,
                         BUILDING_TAB_0 = 39, BUILDING_TAB_1 = 40, NINE_SLICE_02_A = 44, NINE_SLICE_07_A = 49,
                         WINDOW_TV = 64, BUILDING_NUM_FRAME = 65, NINE_SLICE_10 = 19;
// The income reports' and the search dialog's windows and button.
inline constexpr int16_t BUTTON_00 = 0, NINE_SLICE_02 = 10, NINE_SLICE_06_A = 48;
}  // namespace RESWINDOW_IMG

namespace RESEVENT_IMG {
inline constexpr int16_t EVENT_MESSAGE = 0, BG_0 = 15, BG_PROPOSE_02 = 21;
}  // namespace RESEVENT_IMG

namespace RESGAME_SEB {
inline constexpr int16_t ICON_HOBBY = 0, ICON_PARAM = 12, ICON_PTS = 13, TUTORIAL = 15, CHARA_WAIT = 56, CHARA_HISYO_DATA2 = 87, KIRAKIRA = 88, ICON_TOWN = 70;
// The reward notice's and the top bar's sprites.
inline constexpr int16_t WEATHER = 27, ICON_TOWN_RANK = 28, ICON_SHOP = 29, ICON_MEDALLIST = 46, CHARA_JUMP = 57,
                         ITEM_ICON_0 = 63;
}  // namespace RESGAME_SEB

namespace RESGAME_IMG {
// CHARA_00 is the picture before CHARA_01 (40) in the game pack.
inline constexpr int16_t CHARA_00 = 39, CHARA_01 = 40, ICON_WALKABLE_0 = 162, RESEARCH = 168;
// The reward notice's and the top bar's pictures.
inline constexpr int16_t ICON_MONEY = 17, SOFTLABEL_BG = 62, FINDING = 150, WORK_FRAME_0 = 151, WORK_FRAME_1 = 152,
                         SOFTLABEL_BG2 = 157, SYOUGOU_BAR0 = 158;
}  // namespace RESGAME_IMG

namespace RESCOM_SEB {
inline constexpr int16_t RANK = 4, YAZIRUSI = 5;
}  // namespace RESCOM_SEB

namespace RESCOM_IMG {
inline constexpr int16_t FES_FRAME = 9, YAZIRUSI2 = 16;
}  // namespace RESCOM_IMG

namespace RESCHIPS_SEB {
inline constexpr int16_t ROAD = 0;
}  // namespace RESCHIPS_SEB

namespace RESNUM_SEB {
inline constexpr int16_t NUM_10X12 = 1, NUM_8X10 = 5, NUM_5X7 = 6, MUGEN = 19;
}  // namespace RESNUM_SEB

namespace RESEFFECT_SEB {
inline constexpr int16_t KIRARIN_0 = 0;
}  // namespace RESEFFECT_SEB

namespace RESEFFECT_IMG {
inline constexpr int16_t KIRARIN_2 = 3, KIRARIN_3 = 4;
}  // namespace RESEFFECT_IMG

namespace RESWINDOW_SEB {
inline constexpr int16_t STATUS_BAR = 1;
}  // namespace RESWINDOW_SEB

namespace RESGAUGE_IMG {
inline constexpr int16_t UI_GAUGE_0 = 19, GAUGE16 = 20;
}  // namespace RESGAUGE_IMG

namespace RESHUMAN_IMG {
inline constexpr int16_t NOTFOUND_BODY_00 = 12, NOTFOUND_FACE_00 = 13, NOTFOUND_HAND_00 = 14, NOTFOUND_BODY_01 = 41,
                         NOTFOUND_FACE_01 = 134, NOTFOUND_HAND_01 = 305;
}  // namespace RESHUMAN_IMG

namespace RESLOAD_IMG {
inline constexpr int16_t BOX = 1, TILE_BG00 = 5, LOAD_BG_01 = 7, WINDOW_LOAD = 8, NOTICE_BG00 = 9, GAUGE = 12,
                         GAUGE_FRAME = 13;
}  // namespace RESLOAD_IMG

namespace RESLOAD_SEB {
inline constexpr int16_t CHANGE_BTN = 0, LOAD_01 = 1, LOAD_02 = 2;
}  // namespace RESLOAD_SEB

namespace RESTITLE_IMG {
inline constexpr int16_t BG = 0, LOGO_2X = 1, BG_01 = 2, BG_02 = 3, BG_03 = 4, BG_04 = 5, HITO_01 = 8, HITO_02 = 9,
                         HITO_03 = 10, NINE_SLICE_TI = 11, HITO_04 = 13, HITO_05 = 14, HITO_06 = 15, HITO_07 = 16,
                         TOROPHY_0 = 17, TOROPHY_1 = 18, TITLE_ICON = 19, BG_EFF = 20;
}  // namespace RESTITLE_IMG

namespace RESTITLE_SEB {
inline constexpr int16_t HITO = 0, CAR_00 = 1, CAR_01 = 2;
}  // namespace RESTITLE_SEB

}  // namespace ardel::game::Res
