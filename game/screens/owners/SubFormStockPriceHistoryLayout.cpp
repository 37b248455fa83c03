// The layout of SubFormStockPriceHistory: the window "取引履歴", the panel
// with the list of seven rows (the entry's text, its sign and amount), the
// shares held under it and the profit total's box at the bottom right.
#include "game/forms/layout/Res.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"

namespace ardel::game::layout {

namespace stock_price_history {
using F = SubFormStockPriceHistory::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kDark = Rgb(0x202020);

// An amount in the other languages' money, 6 below its parent's top and
// ending `right` across, shown by `shown` (and not in Japanese, which draws
// the number pictures), in the colour `color` on the outline `outline`.
constexpr Element Amount(int16_t uid, int16_t parent, int16_t right, const char16_t* text, Ref value, Ref shown,
                         Ref color, int32_t outline) {
  Element e{.uid = uid,
            .kind = KIND::TEXT,
            .parent = parent,
            .dx = static_cast<int16_t>(right - 80),
            .dy = 6,
            .width = 80,
            .height = 10,
            .show = {F::IS_JP},
            .showNot = true,
            .show2 = shown,
            .text = text,
            .args = {value},
            .fontSize = 10,
            .anchor = 20,
            .bold = true,
            .inBox = true,
            .outline = outline,
            .colorRef = color,
            .comma = true};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"取引履歴"},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 28, .width = 217, .height = 158,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 4, .dx = 8, .dy = 5, .width = 191, .height = 147, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::BOX, .parent = kRow, .width = 190, .height = 21, .rows = ROWS::DATA, .boxFill = kWhite,
     .clip = true},
    {.uid = 7, .kind = KIND::TEXT, .parent = 6, .dx = 4, .width = 116, .height = 21, .text = u"<0>",
     .args = {{F::TEXT_LIST}}, .fontSize = 8, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 9, .kind = KIND::NUMBER, .parent = 6, .dx = 186, .dy = 6, .show = {F::IS_PLUS_LIST}, .show2 = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::VALUE_IMG_ID_LIST}, .value = {F::VALUE_LIST}, .prefix = u"p",
     .suffix = u"q"},
    {.uid = 8, .kind = KIND::NUMBER, .parent = 6, .dx = 186, .dy = 6, .show = {F::IS_MINUS_LIST}, .show2 = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::VALUE_IMG_ID_LIST}, .value = {F::VALUE_LIST}, .prefix = u"r",
     .suffix = u"q"},
    // The other languages write the amounts as their money ("+1,500G"),
    // each in its row's colour, ending where the pictures end.
    Amount(17, 6, 186, u"+<0>万", {F::VALUE_LIST}, {F::IS_PLUS_LIST}, {F::VALUE_COLOR_LIST}, kWhite),
    Amount(18, 6, 186, u"-<0>万", {F::VALUE_LIST}, {F::IS_MINUS_LIST}, {F::VALUE_COLOR_LIST}, kDark),
    // ---- the holding and the total ----
    {.uid = 10, .kind = KIND::TEXT, .parent = 3, .dx = 12, .dy = 190, .width = 80, .height = 21, .text = u"保有 <0>株",
     .args = {{F::HAVE_STOCK_NUM}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 14, .kind = KIND::BOX, .parent = 3, .dx = 88, .dy = 190, .width = 144, .height = 21,
     .boxFill = Rgb(0xFFDDB1)},
    {.uid = 13, .kind = KIND::TEXT, .parent = 14, .dx = 6, .width = 40, .height = 21, .text = u"損益", .fontSize = 10,
     .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 12, .kind = KIND::NUMBER, .parent = 14, .dx = 140, .dy = 6, .show = {F::TOTAL_PLUS}, .show2 = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::TOTAL_IMG_ID}, .value = {F::TOTAL}, .prefix = u"p",
     .suffix = u"q"},
    {.uid = 15, .kind = KIND::NUMBER, .parent = 14, .dx = 140, .dy = 6, .show = {F::TOTAL_MINUS}, .show2 = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::TOTAL_IMG_ID}, .value = {F::TOTAL}, .prefix = u"r",
     .suffix = u"q"},
    {.uid = 16, .kind = KIND::NUMBER, .parent = 14, .dx = 140, .dy = 6, .show = {F::TOTAL_NONE}, .show2 = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::TOTAL_IMG_ID}, .value = {F::TOTAL}, .suffix = u"q"},
    Amount(19, 14, 140, u"+<0>万", {F::TOTAL}, {F::TOTAL_PLUS}, {F::TOTAL_COLOR}, kWhite),
    Amount(20, 14, 140, u"-<0>万", {F::TOTAL}, {F::TOTAL_MINUS}, {F::TOTAL_COLOR}, kDark),
    Amount(21, 14, 140, u"<0>万", {F::TOTAL}, {F::TOTAL_NONE}, {F::TOTAL_COLOR}, kWhite),
};
// clang-format on

// One column of 191 x 21 cells, seven visible; at least seven cells; the
// bar only with more than seven rows.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::TEXT_LIST},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 7,
                            .cellWidth = 191,
                            .cellHeight = 21,
                            .rowTemplate = kRow,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFDDDDDDu),
                            .minCells = 7}};
}  // namespace stock_price_history

const Layout kSubFormStockPriceHistory{.name = u"SubFormStockPriceHistory",
                                       .elements = stock_price_history::kRows,
                                       .elementCount = CountOf(stock_price_history::kRows),
                                       .windowWidth = 240,
                                       .windowHeight = 217,
                                       .lists = stock_price_history::kLists,
                                       .listCount = CountOf(stock_price_history::kLists),
                                       .maxEventId = SubFormStockPriceHistory::MAX_ID};

}  // namespace ardel::game::layout
