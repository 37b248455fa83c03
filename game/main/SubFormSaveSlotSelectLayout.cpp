// The layout of SubFormSaveSlotSelect: the tiled background, the window with
// its two slot rows (an empty slot's frame and text, a used slot's name,
// date, money, rank and rounds, the slot number) and the secretary's line.
#include "game/forms/layout/Res.h"
#include "game/main/SubFormSaveSlotSelect.h"

namespace ardel::game::layout {
namespace slot_select {
using F = SubFormSaveSlotSelect::FIELD;
using W = Res::RESWINDOW_IMG;
// Sets the top byte to 0xFF, so a colour written as plain RRGGBB comes out fully opaque. The OR is
// done on an unsigned value and only the result becomes an int32_t: 0x666666 turns into
// 0xFF666666, stored as -10066330. The negative number is expected, as the bits are what count.
// Anything already in the top byte of the argument is lost in the OR, so this cannot make a
// translucent colour. The bar colours in kLists are written as bare 24-bit values and do not pass
// through here.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// White fills the box behind the list and colours the labels on the two small frames shown while
// the pad is on the list; its bits are all ones, so it is stored as -1. Grey is for the secondary
// text of a used slot, the date and the rounds played. Rows that give no colour, such as the save
// name and the money, keep the default of Element, so changing these two constants leaves them as
// they are.
constexpr int32_t kWhite = Rgb(0xFFFFFF), kGrey = Rgb(0x666666);
// The uid that ties the row together: the ROW element bears it, the row's parts name it as parent,
// and the list names it as rowTemplate, so all three must agree. It has to differ from every other
// uid in the table, the highest of which is 56. IS_EMPTY chooses between the two faces of a row,
// with group 13 showing on the opposite value through showNot. PAD_ON_LIST is given an explicit 0
// because one flag serves both rows. Frames are 80 high in cells of 84, leaving 4 between slots,
// and two cells fill the list's 168.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 12, .kind = KIND::PATTERN, .parent = 2, .width = 240,
     .height = 300, .pack = PACK::WINDOW, .image = W::TILE_BG00},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 230, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"セーブスロット"},
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .dx = 8, .dy = 29, .width = 224, .height = 178,
     .boxFill = kWhite},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 2, .width = 224,
     .height = 168, .list = 0},
    // ---- a row: slot i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 45, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 224, .height = 80, .show = {F::IS_EMPTY},
     .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = W::NINE_SLICE_10},
    {.uid = 47, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 224, .height = 80, .show = {F::IS_EMPTY},
     .rows = ROWS::SELECTED, .pack = PACK::WINDOW, .image = W::NINE_SLICE_10_A},
    {.uid = 11, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::CENTRE, .dy = -9, .width = 136, .height = 18,
     .show = {F::IS_EMPTY}, .rows = ROWS::DATA, .text = u"セーブがありません", .fontSize = 10, .anchor = 34,
     .inBox = true},
    {.uid = 49, .kind = KIND::NINE_SLICE, .parent = kRow, .place = PLACE::BOTTOM_CENTRE, .dy = -10, .width = 99,
     .height = 20, .show = {F::PAD_ON_LIST, 0}, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = W::NINE_SLICE_17_A},
    {.uid = 51, .kind = KIND::TEXT, .parent = 49, .place = PLACE::CENTRE, .width = 79, .height = 15,
     .text = u"はじめから", .fontSize = 9, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 13, .kind = KIND::GROUP, .parent = kRow, .width = 224, .height = 80, .show = {F::IS_EMPTY},
     .showNot = true, .rows = ROWS::DATA},
    {.uid = 43, .kind = KIND::NINE_SLICE, .parent = 13, .width = 224, .height = 80, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_10},
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 13, .width = 224, .height = 80, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_10_A},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 13, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 99,
     .height = 20, .show = {F::PAD_ON_LIST, 0}, .pack = PACK::WINDOW, .image = W::NINE_SLICE_17_A},
    {.uid = 19, .kind = KIND::TEXT, .parent = 20, .place = PLACE::CENTRE, .width = 79, .height = 15,
     .text = u"再開する", .fontSize = 9, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 8, .kind = KIND::TEXT, .parent = 13, .place = PLACE::MIDDLE_RIGHT, .dx = -8, .dy = -10, .width = 110,
     .height = 17, .text = u"<0>", .args = {{F::SAVE_NAME}}, .fontSize = 12, .anchor = 36, .inBox = true},
    {.uid = 10, .kind = KIND::TEXT, .parent = 13, .place = PLACE::TOP_RIGHT, .dx = -118, .dy = 23, .width = 96,
     .height = 15, .text = u"<0>年 <1> <2>", .args = {{F::YEAR}, {F::MONTH}, {F::HOLIDAY}}, .fontSize = 10,
     .anchor = 33, .color = kGrey, .inBox = true},
    {.uid = 9, .kind = KIND::TEXT, .parent = 13, .place = PLACE::TOP_CENTRE, .dx = 56, .dy = 37, .width = 96,
     .height = 18, .text = u"<0>万", .args = {{F::MONEY_TEXT}}, .fontSize = 12, .anchor = 36, .inBox = true},
    // The rank icon's 20 x 20 box has its corner at (125, 4); its frames
    // stand centred on the sprite's point, so the point is the box's middle.
    {.uid = 52, .kind = KIND::SPRITE, .parent = 13, .dx = 125 + 10, .dy = 4 + 10, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN_RANK, .frameRef = {F::TOWN_RANK}},
    {.uid = 54, .kind = KIND::TEXT, .parent = 13, .dx = 125 + 19, .dy = 4, .width = 71, .height = 18,
     .text = u"<0>", .args = {{F::TOWN_RANK_NAME}}, .fontSize = 10, .anchor = 36, .inBox = true},
    {.uid = 56, .kind = KIND::TEXT, .parent = 13, .dx = 10, .dy = 40, .width = 96, .height = 15,
     .show = {F::VIEW_LOOP_NUM}, .text = u"周回ﾌﾟﾚｲ", .args = {{F::LOOP_NUM}}, .fontSize = 10, .anchor = 33,
     .color = kGrey, .inBox = true},
    {.uid = 55, .kind = KIND::NUMBER, .parent = kRow, .dx = 17, .dy = 5, .width = 11, .height = 14,
     .rows = ROWS::DATA, .pack = PACK::NUM, .sebId = Res::RESNUM_SEB::NUM_11X14, .value = {F::SLOT_IDX}},
    // ---- the secretary's line under the list ----
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 202, .width = 225,
     .height = 24, .alpha = 100, .pack = PACK::WINDOW, .image = W::NINE_SLICE_05},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 15, .dx = 14, .dy = 26, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_FROMT_WAIT, .anim = ANIM::LOOP},
    {.uid = 16, .kind = KIND::TEXT, .parent = 15, .place = PLACE::CENTRE, .dx = 7, .width = 187, .height = 19,
     .text = u"遊ぶスロットを選んでください", .fontSize = 12, .anchor = 34, .inBox = true},
};
// clang-format on

// Two rows of 224 x 84 in one column; one touch decides; the rows draw
// their own frames.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::SLOT_IDX},
                            .visibleRows = 2,
                            .cellWidth = 224,
                            .cellHeight = 84,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace slot_select

// The header's extern declaration, included above, gives this const object external linkage;
// without it the name would stay local to this source file and other code could not link to it.
// The counts are taken from the arrays, so a new element or list needs no number changed here. The
// window size repeats the 240 x 230 of element 3 and has to be kept in step with it by hand.
// Element 5 and its list are joined twice, by index (.list = 0 is the first entry of kLists) and
// by uid 5, so a list put in front of it would shift that index.
const Layout kSubFormSaveSlotSelect{.name = u"SubFormSaveSlotSelect",
                                    .elements = slot_select::kRows,
                                    .elementCount = CountOf(slot_select::kRows),
                                    .windowWidth = 240,
                                    .windowHeight = 230,
                                    .lists = slot_select::kLists,
                                    .listCount = CountOf(slot_select::kLists),
                                    .maxEventId = SubFormSaveSlotSelect::MAX_ID,
                                    .titleX = 45};

}  // namespace ardel::game::layout
