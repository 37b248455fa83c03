// The layout of SubFormMedalList: the window "称号 達成率 <n>%", the list of
// medal rows (background by state, the icon faint or in colour, the title,
// the gauge and the remaining amount, the receive button with the blinking
// "達成", "NEW", the target and "称号獲得" with the favourite switch once
// received), the description plate, and either the hint or the button
// "一括受取り".
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMedalList.h"

namespace ardel::game::layout {

namespace medal_list {
using F = SubFormMedalList::FIELD;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int16_t kRow = 1000;
constexpr int16_t kIcon = Res::RESGAME_SEB::ICON_MEDALLIST, kToggle = Res::RESGAME_SEB::TOGGLE_00;
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kGold = Rgb(0xFFF580), kSlot = Rgb(0xF2F2F2);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 238, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"称号 達成率 <0>%", .args = {{F::RATE}}},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 190, .width = 231,
     .height = 23, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .swidth = 30, .sheight = 30},
    {.uid = 27, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dx = -1, .dy = -4,
     .width = 214, .height = 15, .text = u"<0>", .args = {{F::INTRO}}, .fontSize = 10, .anchor = 34},
    {.uid = 29, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -7, .width = 221,
     .height = 14, .show = {F::VIEW_RECEIVE_BTN}, .showNot = true, .text = u"条件を達成して称号を獲得しましょう",
     .fontSize = 10, .anchor = 34},
    {.uid = 18, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 211, .width = 100,
     .height = 25, .show = {F::VIEW_RECEIVE_BTN}, .key = 1, .touchLeft = 60, .touchGrowW = 120, .touchGrowH = 30,
     .focusUid = 18, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01,
     .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A, .swidth = 100, .sheight = 32},
    {.uid = 19, .kind = KIND::TEXT, .parent = 18, .place = PLACE::CENTRE, .width = 50, .height = 10,
     .show = {F::VIEW_RECEIVE_BTN}, .text = u"一括受取り", .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -4, .dy = 21, .width = 224,
     .height = 168, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 10, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 224, .height = 24,
     .rows = ROWS::DATA, .boxOuter = Rgb(0xFFE5A4), .boxFill = Rgb(0xFFBB8F)},
    {.uid = 30, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 224, .height = 24,
     .rows = ROWS::SELECTED, .boxOuter = Rgb(0xC2A257), .boxFill = Rgb(0xFFE58C)},
    // A received medal: a dark veil with the favourite switch.
    {.uid = 23, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 224, .height = 24, .alpha = 200,
     .show = {F::IS_COMPLETE}, .rows = ROWS::DATA, .boxOuter = Rgb(0x595959), .boxFill = Rgb(0xAA9463)},
    {.uid = 42, .kind = KIND::SPRITE, .parent = 23, .dx = 154, .dy = 6, .width = 32, .height = 16,
     .show = {F::IS_COMPLETE}, .show2 = {F::IS_FAVORITE}, .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = kToggle,
     .frame = 0, .scale = 80},
    {.uid = 43, .kind = KIND::SPRITE, .parent = 23, .dx = 154, .dy = 6, .width = 32, .height = 16,
     .show = {F::IS_FAVORITE}, .showNot = true, .show2 = {F::IS_COMPLETE}, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = kToggle, .frame = 1, .scale = 80},
    // A medal not received: a light veil with the gauge.
    {.uid = 26, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 224, .height = 24, .alpha = 200,
     .show = {F::IS_COMPLETE}, .showNot = true, .rows = ROWS::DATA, .boxOuter = Rgb(0xE6CFA6),
     .boxFill = Rgb(0xFFF9E5)},
    {.uid = 35, .kind = KIND::GAUGE, .parent = 26, .dx = 168, .dy = 2, .width = 52, .height = 10,
     .show = {F::IS_COMPLETE}, .showNot = true, .rows = ROWS::DATA, .boxOuter = Rgb(0xE4D9C4),
     .boxFill = Rgb(0xF0A020), .value = {F::GAUGES}, .gaugeMax = SubFormMedalList::kGaugeScale},
        // The icons' origins: 104 and 102 left of the row's centre, 1 below it.
    {.uid = 20, .kind = KIND::SPRITE, .parent = kRow, .dx = 112 - 104, .dy = 12 + 1, .width = 30,
     .height = 30, .show = {F::IS_COMPLETE}, .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = kIcon, .scale = 75,
     .frameRef = {F::FRAMES}},
    {.uid = 21, .kind = KIND::SPRITE, .parent = kRow, .dx = 112 - 102, .dy = 12 + 1, .width = 30,
     .height = 30, .alpha = 100, .show = {F::IS_COMPLETE}, .showNot = true, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = kIcon, .scale = 75, .frameRef = {F::FRAMES}, .firstLayerOnly = true},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 20, .width = 132,
     .height = 19, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::MEDAL_NAMES}}, .fontSize = 9, .anchor = 33},
    // The remaining amount: the table's text already begins with "あと".
    {.uid = 9, .kind = KIND::TEXT, .parent = kRow, .dx = 220, .dy = 18, .width = 24, .height = 8,
     .show = {F::IS_COMPLETE}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::REMAINS}}, .fontSize = 8, .anchor = 36, .color = Rgb(0x7A7A7A)},
    // The receive button of a waiting reward.
    {.uid = 32, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .dx = 83, .width = 59, .height = 21,
     .show = {F::IS_COND_OK}, .rows = ROWS::DATA, .boxOuter = Rgb(0xB2753E), .boxInner = kWhite,
     .boxFill = Rgb(0xFFDC46)},
    {.uid = 13, .kind = KIND::TEXT, .parent = 32, .dx = 21, .dy = 10, .width = 17, .height = 9,
     .show = {F::IS_COND_OK}, .rows = ROWS::DATA, .text = u"受取", .fontSize = 9, .anchor = 33, .color = kWhite,
     .bold = true},
    {.uid = 24, .kind = KIND::TEXT, .parent = 32, .dx = -162, .dy = 3 + 7, .width = 42, .height = 15,
     .show = {F::IS_COND_OK}, .rows = ROWS::DATA, .blink = true, .text = u"達成", .fontSize = 8, .anchor = 33,
     .color = kGold, .bold = true},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 32, .dx = 3, .dy = 2, .width = 20, .height = 20,
     .show = {F::IS_COND_OK}, .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS,
     .frame = 3, .scale = 80},
    {.uid = 17, .kind = KIND::TEXT, .parent = kRow, .dx = 2, .dy = 3, .width = 12, .height = 9,
     .show = {F::IS_NEW}, .rows = ROWS::DATA, .text = u"NEW", .fontSize = 9, .anchor = 17,
     .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0x690C0C)},
    // A received medal's target and its mark.
    {.uid = 39, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::BOTTOM_RIGHT, .dx = -2, .dy = -2,
     .width = 41, .height = 10, .show = {F::IS_COMPLETE}, .rows = ROWS::DATA, .text = u"条件 <0>",
     .args = {{F::MAXES}}, .fontSize = 8, .anchor = 36},
    {.uid = 37, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -3, .dy = 1,
     .width = 42, .height = 12, .show = {F::IS_COMPLETE}, .rows = ROWS::DATA, .text = u"称号獲得", .fontSize = 8,
     .anchor = 36, .color = kGold, .bold = true},
};
// clang-format on

// Seven 24-high rows seen, seven white slots at least; a key off the
// list's edge moves the focus on (down to "一括受取り" while it shows).
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::MEDAL_NAMES},
                            .visibleRows = 7,
                            .cellWidth = 224,
                            .cellHeight = 24,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .selectedColor = kWhite,
                            .otherColor = kWhite,
                            .frameColor = kSlot,
                            .minCells = 7}};
}  // namespace medal_list

const Layout kSubFormMedalList{.name = u"SubFormMedalList",
                               .elements = medal_list::kRows,
                               .elementCount = CountOf(medal_list::kRows),
                               .windowWidth = 240,
                               .windowHeight = 238,
                               .lists = medal_list::kLists,
                               .listCount = CountOf(medal_list::kLists),
                               .maxEventId = SubFormMedalList::MAX_ID,
                               // The list starts 21 below the window's top:
                               // the title stands in the band above it.
                               .titleHeight = 20};

}  // namespace ardel::game::layout
