// The layout of SubFormMissionList: the window "<tab> n / m" with its page
// arrows, the list frame with four mission rows seen (the row's frame,
// the building box or the person, the introduction, the cost or the
// progress with "準備中", the heart gauge of a deal, "NEW", the veil), the
// empty text, and the town-hall character's balloon.
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMissionList.h"

namespace ardel::game::layout {

namespace mission_list {
using F = SubFormMissionList::FIELD;
// Makes a six-digit colour opaque by setting its top byte: Rgb(0x808080) gives 0xFF808080. The
// arithmetic is unsigned, and the cast comes last because the result is negative as an int32_t.
// Translucency has to come from elsewhere, since the OR overrides whatever alpha is passed in: the
// veil over a row (uid 22) uses an opaque Rgb(0xCACACA) and gets its transparency from the
// element's own alpha of 128.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// The uid of the row template, used in three places that must agree: the ROW element, the parent
// of each part of a row, and rowTemplate in kLists. It lies well above the other uids, which end
// at 40. Parts under it read their row's entry of the bound arrays. Some come in pairs on one
// flag, one with showNot, so exactly one of the two appears: the introduction starts at 26 beside
// a person (uid 8) but at 46 beside a building (uid 38), clear of the box 44 wide, and the cost
// (uid 11) gives way to the progress gauge (uid 10).
constexpr int16_t kRow = 1000;
// White fills the building's box, colours the text over the progress gauge and is the list's
// colour for rows not selected, so changing it touches all three. The blue belongs to the two
// balloons, uid 17 with the number of missions that can still run and uid 21 for when none can.
// They hang at the same offset from the character and would overlap, but IS_MISSION_MAX shows one
// and hides the other. The empty text (uid 9) and the list (uid 7) share IS_LIST_ZERO in the same
// way.
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 240, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 24, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 172, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 10},
    {.uid = 19, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 23, .width = 229,
     .height = 199, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 7, .kind = KIND::SCROLL_LIST, .parent = 19, .dx = 3, .dy = 3, .width = 214, .height = 192,
     .show = {F::IS_LIST_ZERO}, .showNot = true, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 7},
    {.uid = 26, .kind = KIND::IMAGE, .parent = kRow, .width = 214, .height = 48, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::MISSION_FRAME_1},
    {.uid = 25, .kind = KIND::IMAGE, .parent = kRow, .width = 214, .height = 48, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::MISSION_FRAME_0},
    {.uid = 40, .kind = KIND::TEXT, .parent = kRow, .dx = 47, .dy = 33 + 6, .width = 70, .height = 13,
     .show = {F::VIEW_BUILDING_NUM}, .rows = ROWS::DATA, .text = u"町の中に　<0>軒", .args = {{F::BUILDING_NUMS}},
     .fontSize = 8, .anchor = 33, .color = Rgb(0x808080)},
    {.uid = 36, .kind = KIND::BOX, .parent = kRow, .place = PLACE::BOTTOM_LEFT, .dy = -10, .width = 44, .height = 38,
     .show = {F::VIEW_BUILDING}, .rows = ROWS::DATA, .boxOuter = Rgb(0xB6B6B6), .boxInner = Rgb(0xE9E9E9),
     .boxFill = kWhite},
    {.uid = 37, .kind = KIND::CLIP, .parent = 36, .dx = 1, .dy = 1, .width = 42, .height = 36,
     .show = {F::VIEW_BUILDING}, .rows = ROWS::DATA},
    {.uid = 35, .kind = KIND::SPRITE, .parent = 37, .dx = 22, .dy = 38, .width = 48, .height = 200,
     .show = {F::VIEW_BUILDING}, .rows = ROWS::DATA, .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEBS},
     .imageRef = {F::BUILDING_IMGS}},
    {.uid = 29, .kind = KIND::SPRITE, .parent = kRow, .dx = 16, .dy = 45, .width = 16, .height = 6,
     .show = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT,
     .layers = {{}, {F::BODIES}, {F::ARMS}, {F::HEADS}}},
    {.uid = 31, .kind = KIND::SPRITE, .parent = kRow, .dx = 16, .dy = 47, .width = 30, .height = 30,
     .show = {F::VIEW_CHARACTER}, .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT,
     .imageRef = {F::CHARACTER_IMGS}},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 26, .dy = -7,
     .width = 184, .height = 25, .show = {F::VIEW_BUILDING}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::INTROS}}, .fontSize = 9, .lineSpace = 2, .anchor = 17, .color = Rgb(0x373737)},
    {.uid = 34, .kind = KIND::SPRITE, .parent = kRow, .dx = 34, .dy = 40, .width = 20, .height = 20,
     .show = {F::VIEW_OWNER_DEAL}, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::HEART,
     .scale = 50},
    {.uid = 32, .kind = KIND::GAUGE, .parent = kRow, .dx = 40, .dy = 35, .width = 42, .height = 9,
     .show = {F::VIEW_OWNER_DEAL}, .rows = ROWS::DATA, .boxOuter = Rgb(0xB2753E), .boxFill = Rgb(0xF06080),
     .value = {F::OWNER_GAUGES}, .gaugeMax = SubFormMissionList::kGaugeScale},
    {.uid = 10, .kind = KIND::GAUGE, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -3 - 97, .dy = 33,
     .width = 97, .height = 13, .show = {F::IS_EXECUTE}, .rows = ROWS::DATA, .boxOuter = Rgb(0xB2753E),
     .boxFill = Rgb(0x6CC04A), .value = {F::GAUGES}, .gaugeMax = SubFormMissionList::kGaugeScale},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::CENTRE, .dx = 52, .dy = 15,
     .width = 87, .height = 17, .show = {F::IS_EXECUTE}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::COSTS}}, .fontSize = 9, .anchor = 36, .colorRef = {F::COST_COLORS}},
    {.uid = 15, .kind = KIND::TEXT, .parent = kRow, .dx = 2, .dy = 3, .width = 14, .height = 10,
     .show = {F::IS_NEW}, .rows = ROWS::DATA, .blink = true, .text = u"NEW", .fontSize = 10, .anchor = 17,
     .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0x48221C)},
    {.uid = 38, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 46, .dy = -7,
     .width = 165, .height = 25, .show = {F::VIEW_BUILDING}, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::INTROS}}, .fontSize = 9, .lineSpace = 2, .anchor = 17, .color = Rgb(0x373737)},
    {.uid = 27, .kind = KIND::TEXT, .parent = kRow, .dx = 160, .dy = 39, .width = 23, .height = 8,
     .show = {F::IS_EXECUTE}, .rows = ROWS::DATA, .text = u"準備中", .fontSize = 8, .anchor = 34, .color = kWhite,
     .bold = true},
    {.uid = 22, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 214, .height = 46, .alpha = 128,
     .show = {F::IS_GRAY_OUT}, .rows = ROWS::DATA, .boxFill = Rgb(0xCACACA)},
    {.uid = 9, .kind = KIND::TEXT, .parent = 19, .place = PLACE::CENTRE, .dy = -6, .width = 211, .height = 14,
     .show = {F::IS_LIST_ZERO}, .text = u"実施できる施策はありません", .fontSize = 12, .anchor = 34, .inBox = true},
    // The town-hall character, only its head and shoulders over the frame.
    {.uid = 16, .kind = KIND::SPRITE, .parent = 3, .dx = 23, .dy = 245, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_WAIT,
     .clipSprite = true, .clipLeft = 14, .clipTop = 29, .clipGrowW = 20, .clipGrowH = -11},
    {.uid = 17, .kind = KIND::BALLOON, .parent = 16, .dx = 9, .dy = -19, .width = 120, .height = 9,
     .show = {F::IS_MISSION_MAX}, .showNot = true, .text = u"現在は同時に<0>件実施できます",
     .args = {{F::MISSION_REMAIN}}, .fontSize = 9, .anchor = 33, .color = kBalloonBlue},
    {.uid = 21, .kind = KIND::BALLOON, .parent = 16, .dx = 9, .dy = -19, .width = 107, .height = 9,
     .show = {F::IS_MISSION_MAX}, .text = u"ただいま手がいっぱいです", .fontSize = 9, .anchor = 33,
     .color = kBalloonBlue},
};
// clang-format on

constexpr List kLists[] = {{.uid = 7,
                            .count = {F::INTROS},
                            .visibleRows = 4,
                            .cellWidth = 214,
                            .cellHeight = 48,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .barAlways = true,
                            .selectedColor = Rgb(0xFFDD8D),
                            .otherColor = kWhite,
                            .frameColor = Rgb(0xF0F0F0)}};
}  // namespace mission_list

// Some numbers here are tied to others. The window size repeats that of uid 3. The list shows 4
// rows of 48, which makes its height of 192, and kVisibleRows in the screen's code must follow a
// change. Both gauges take kGaugeScale as their maximum, the scale InitMissionList writes in, so
// 450 fills 45 percent. OnDrawData finds the building sprite by uid 35 through kBuilding;
// renumbering only the row would leave buildings unscaled. pageCount is fixed here, while the page
// total in the title comes from maxPage_, counted from the tabs.
const Layout kSubFormMissionList{.name = u"SubFormMissionList",
                                 .elements = mission_list::kRows,
                                 .elementCount = CountOf(mission_list::kRows),
                                 .windowWidth = 240,
                                 .windowHeight = 240,
                                 .lists = mission_list::kLists,
                                 .listCount = CountOf(mission_list::kLists),
                                 .maxEventId = SubFormMissionList::MAX_ID,
                                 .titleX = 45,
                                 .pageCount = 2,
                                 .pageKeyLeft = 8,
                                 .pageKeyRight = 9};

}  // namespace ardel::game::layout
