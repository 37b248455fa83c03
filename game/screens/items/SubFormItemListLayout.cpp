// The layout of SubFormItemList: the window "アイテム一覧", the framed list
// of items (icon, name and count, greyed when it cannot be used) under its
// four tabs with their count badges, the empty-tab line and the
// description line at the window's bottom.
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormItemList.h"

namespace ardel::game::layout {

namespace item_list {
using F = SubFormItemList::FIELD;
constexpr int16_t kRow = 1000, kTab = 1001;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kBlack = Rgb(0x000000), kGrey = Rgb(0x808080);
constexpr int32_t kGreyRow = static_cast<int32_t>(0x11000000u);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"アイテム一覧"},
    {.uid = 20, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 215,
     .height = 15, .text = u"<0>", .args = {{F::INTRO}}, .fontSize = 10, .anchor = 34},
    {.uid = 22, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 48, .width = 226,
     .height = 150, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 22, .dx = 5, .dy = 3, .width = 216, .height = 144, .list = 0},
    // ---- the tab template: tab t reads entry t ----
    {.uid = kTab, .kind = KIND::TAB, .parent = 5},
    {.uid = 53, .kind = KIND::BOX, .parent = kTab, .dx = 1, .dy = 1, .width = 52, .height = 20,
     .boxFill = Rgb(0xFFF7DA)},
    {.uid = 54, .kind = KIND::BOX, .parent = 53, .dx = 3, .dy = 2, .width = 45, .height = 15,
     .show = {F::IS_SELECT_TAB}, .boxFill = Rgb(0xFFDD8D)},
    {.uid = 58, .kind = KIND::TEXT_LAYOUT, .parent = 53, .place = PLACE::CENTRE, .width = 40, .height = 12,
     .text = u"<0>", .args = {{F::TAB_NAMES}}, .fontSize = 10, .anchor = 34},
    {.uid = 64, .kind = KIND::IMAGE, .parent = 53, .place = PLACE::TOP_RIGHT, .dx = 2, .dy = -4, .width = 20,
     .height = 12, .show = {F::VIEW_TAB_HAVE_NUM}, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUILDING_NUM_FRAME},
    // The count right-aligned 4 inside the badge's right end: its point (the
    // digits' right end) is the 8-wide box's left edge, set at the badge's
    // right end less 8, so 4 further on.
    {.uid = 63, .kind = KIND::NUMBER, .parent = 64, .place = PLACE::MIDDLE_RIGHT, .dx = 4, .width = 8, .height = 10,
     .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::TAB_HAVE_NUM}},
    // ---- the row template: row i reads item i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 43, .kind = KIND::BOX, .parent = kRow, .width = 216, .height = 24, .show = {F::IS_GRAY_OUT},
     .rows = ROWS::DATA, .boxFill = kGreyRow},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 43, .place = PLACE::MIDDLE_LEFT, .dx = 20, .width = 120,
     .height = 12, .text = u"<0>", .args = {{F::ITEM_NAMES}}, .fontSize = 10, .anchor = 33, .color = kGrey},
    {.uid = 69, .kind = KIND::NUMBER, .parent = 43, .place = PLACE::MIDDLE_RIGHT, .dx = -16, .width = 8,
     .height = 10, .alpha = 80, .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::ITEM_HAVE_NUM}, .prefix = u"s", .spacing = 1},
    {.uid = 45, .kind = KIND::GROUP, .parent = kRow, .width = 216, .height = 24, .show = {F::IS_GRAY_OUT},
     .showNot = true, .rows = ROWS::DATA},
    {.uid = 47, .kind = KIND::TEXT_LAYOUT, .parent = 45, .place = PLACE::MIDDLE_LEFT, .dx = 20, .width = 120,
     .height = 12, .text = u"<0>", .args = {{F::ITEM_NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack},
    {.uid = 65, .kind = KIND::NUMBER, .parent = 45, .place = PLACE::MIDDLE_RIGHT, .dx = -16, .width = 8,
     .height = 10, .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::ITEM_HAVE_NUM}, .prefix = u"s", .spacing = 1},
    // The icon's 16 x 16 centred at (11, 10) of the row.
    {.uid = 51, .kind = KIND::SPRITE, .parent = kRow, .dx = 11, .dy = 10, .width = 16, .height = 16,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ICONS}},
    {.uid = 62, .kind = KIND::TEXT_LAYOUT, .parent = 22, .place = PLACE::CENTRE, .width = 99, .height = 10,
     .show = {F::IS_LIST_ZERO}, .text = u"アイテムがありません", .fontSize = 10, .anchor = 34},
};
// clang-format on

// One column of 216 x 24 rows, six shown, four 24-high tabs 54 apart on
// top; a tab switches on touch-down. At least six row frames are drawn.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::ITEM_NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 6,
                            .cellWidth = 216,
                            .cellHeight = 24,
                            .rowTemplate = kRow,
                            .tabTemplate = kTab,
                            .tabNum = 4,
                            .tabHeight = 24,
                            .tabTouchAbove = 40,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 6,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .frameColor = static_cast<int32_t>(0xFFE2DACDu),
                            .minCells = 6,
                            .tabSize = 24}};
}  // namespace item_list

const Layout kSubFormItemList{.name = u"SubFormItemList",
                              .elements = item_list::kRows,
                              .elementCount = CountOf(item_list::kRows),
                              .windowWidth = 240,
                              .windowHeight = 217,
                              .lists = item_list::kLists,
                              .listCount = CountOf(item_list::kLists),
                              .maxEventId = SubFormItemList::MAX_ID};

}  // namespace ardel::game::layout
