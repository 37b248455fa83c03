// The layout of SubFormMissionTop: the window "役場", the tab cells two by
// two (the plate, its selected plate, the veil of an empty tab, the count,
// the name, the icon, the bobbing "NEW"), the residents' line, the veiled
// picture band with the remark plate and the town-hall character.
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMissionTop.h"

namespace ardel::game::layout {

namespace mission_top {
using F = SubFormMissionTop::FIELD;
// Forces the top byte to FF and returns the result as a signed int, so Rgb(0x48221C) gives
// 0xFF48221C, a negative number, and an alpha passed in the argument would be lost. A see-through
// box therefore takes its transparency from the element's own alpha, as the white veil with uid 17
// does with 161, and not from its colour.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// The uid of the row template that the list repeats for each tab. The plate (19), both icons (10
// and 22) and the "NEW" text (24) name it as parent, and the selected plate, the veil, the count
// and the name hang on the plate in turn. It must stay the same as rowTemplate in kLists and
// differ from the other uids here, which run up to 25. Fields shown in a cell are arrays with one
// entry per tab; ROWS::DATA marks the elements that read them, such as IS_ZERO for the veil.
constexpr int16_t kCell = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"役場"},
    // The band of the picture under a veil, with the remark plate.
    {.uid = 16, .kind = KIND::BOX, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 225, .height = 57,
     .clip = true},
    {.uid = 15, .kind = KIND::IMAGE, .parent = 16, .place = PLACE::CENTRE, .dy = -15, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT},
    {.uid = 17, .kind = KIND::BOX, .parent = 16, .place = PLACE::CENTRE, .width = 225, .height = 57, .alpha = 161,
     .boxFill = Rgb(0xFFFFFF)},
    {.uid = 18, .kind = KIND::NINE_SLICE, .parent = 16, .place = PLACE::BOTTOM_RIGHT, .dx = -3, .dy = -6,
     .width = 194, .height = 30, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 12, .kind = KIND::TEXT, .parent = 18, .place = PLACE::CENTRE, .width = 170, .height = 20,
     .show = {F::IS_MISSION_MAX}, .text = u"ただいま手がいっぱいです", .fontSize = 12, .anchor = 34,
     .color = Rgb(0xFF0000), .inBox = true},
    {.uid = 5, .kind = KIND::TEXT, .parent = 18, .place = PLACE::CENTRE, .width = 171, .height = 20,
     .show = {F::IS_MISSION_MAX}, .showNot = true, .text = u"いかがしましょう", .fontSize = 12, .anchor = 34,
     .inBox = true},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 6, .dy = 25, .width = 228, .height = 126, .list = 0},
    {.uid = kCell, .kind = KIND::ROW, .parent = 4},
    {.uid = 19, .kind = KIND::NINE_SLICE, .parent = kCell, .place = PLACE::CENTRE, .width = 110, .height = 60,
     .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 23, .kind = KIND::NINE_SLICE, .parent = 19, .width = 110, .height = 60, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10_A},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 19, .place = PLACE::CENTRE, .width = 110, .height = 60,
     .alpha = 190, .show = {F::IS_ZERO}, .rows = ROWS::DATA, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 9, .kind = KIND::NUMBER, .parent = 19, .dx = 103, .dy = 8, .width = 8, .height = 10, .rows = ROWS::DATA,
     .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::NUMS}},
    {.uid = 25, .kind = KIND::TEXT_LAYOUT, .parent = 19, .dx = 4, .dy = 29, .width = 102, .height = 27,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::TAB_NAMES}}, .fontSize = 12, .anchor = 34},
    {.uid = 10, .kind = KIND::SPRITE, .parent = kCell, .dx = 5 + 12, .dy = 5 + 12, .width = 24, .height = 24,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::MISSION_ICON_00, .frameRef = {F::ICONS}},
    {.uid = 22, .kind = KIND::SPRITE, .parent = kCell, .dx = 5 + 12, .dy = 5 + 12, .width = 24, .height = 24,
     .alpha = 130, .show = {F::IS_ZERO}, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::MISSION_ICON_00, .frameRef = {F::ICONS}},
    {.uid = 24, .kind = KIND::TEXT, .parent = kCell, .dx = 3, .dy = 5, .width = 15, .height = 10,
     .show = {F::IS_NEW}, .rows = ROWS::DATA, .text = u"NEW", .fontSize = 10, .anchor = 17,
     .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0x48221C)},
    {.uid = 13, .kind = KIND::TEXT, .parent = 3, .dx = 119, .dy = 156, .width = 120, .height = 10,
     .text = u"住民　男性 <0>人　女性 <1>人", .args = {{F::MAN_NUM}, {F::WOMAN_NUM}}, .fontSize = 10,
     .anchor = 18},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 3, .dx = 26, .dy = 206, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_WAIT,
     .anim = ANIM::LOOP},
};
// clang-format on

// Two columns of two rows seen; the cells draw their own plates.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::TAB_NAMES},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 2,
                            .cellWidth = 114,
                            .cellHeight = 63,
                            .rowTemplate = kCell,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace mission_top

// The header's extern declaration gives this const object external linkage, so the header has to
// stay included here. List 0 belongs to the element with uid 4, and their sizes must agree: two
// columns of 114 make its width of 228, two rows of 63 its height of 126. The window size repeats
// that of element 3 (240 by 216), not that of the taller root. CountOf keeps both counts right
// when rows are added, but the uids also stand as constants in the header, and OnDrawData finds
// "NEW" through kNew, so a renumbered element must change in both places.
const Layout kSubFormMissionTop{.name = u"SubFormMissionTop",
                                .elements = mission_top::kRows,
                                .elementCount = CountOf(mission_top::kRows),
                                .windowWidth = 240,
                                .windowHeight = 216,
                                .lists = mission_top::kLists,
                                .listCount = CountOf(mission_top::kLists),
                                .maxEventId = SubFormMissionTop::MAX_ID,
                                .titleX = 45};

}  // namespace ardel::game::layout
