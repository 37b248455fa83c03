// The layout of SubFormStockPriceList: the window "株の売買", the list of
// four 219 x 48 rows (an empty cell a grey box), the line shown without a
// found owner, and the waiting character under the window with its
// balloon.
#include "game/forms/layout/Res.h"
#include "game/screens/owners/SubFormStockPriceList.h"

namespace ardel::game::layout {

namespace stock_price_list {
using F = SubFormStockPriceList::FIELD;
// Lays out the window as one flat element table in which parent names the uid an element hangs
// from, plus one list that repeats a row template. kRow is the template's uid: its children point
// to it and kLists names it in rowTemplate, so it must differ from the other uids, which stay
// below 1000 here. ROWS::DATA children belong to cells with an owner and the ROWS::EMPTY box to
// the rest; with two owners and minCells 4, two cells are grey. IS_LIST_ZERO swaps the list for
// the notice, and IS_JP swaps number pictures for money texts.
constexpr int16_t kRow = 1000;
// Puts a full alpha byte above a 24-bit RGB value, so 0x3D80BC becomes 0xFF3D80BC and black
// becomes 0xFF000000 rather than 0. The OR is done unsigned, and the cast then fits the result to
// the signed colour fields; with the top bit set, the stored number is negative. It is constexpr
// because the constexpr element table calls it. The bar colours in kLists are written without
// alpha, while the cell and frame colours there spell out their FF byte, so neither goes through
// this helper.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// These four are shared between elements, so changing one recolours several places. White fills
// the owner cells, outlines the valuation text and colours the holding percent and the not-held
// line. Yellow and red work in pairs with an outline: yellow on black for the fee-free mark, red
// on yellow for the NEW mark. Colours used in a single role are written in place in the table. The
// gain text takes its colour from the row data through colorRef instead, so it is changed in
// SubFormStockPriceList, not here.
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kYellow = Rgb(0xFFFF00), kRed = Rgb(0xFF0000);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 236, .height = 236, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::MAIL_WAINDOW_0, .text = u"株の売買"},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 6, .dy = 34, .width = 219, .height = 192,
     .show = {F::IS_LIST_ZERO}, .showNot = true, .list = 0},
    // ---- the row template: row i reads owner i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 28, .kind = KIND::BOX, .parent = kRow, .width = 219, .height = 48, .rows = ROWS::EMPTY,
     .boxFill = Rgb(0xE9E9E9)},
    {.uid = 6, .kind = KIND::BOX, .parent = kRow, .width = 219, .height = 48, .rows = ROWS::DATA, .boxFill = kWhite,
     .clip = true},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 6, .dx = 27, .dy = 52, .alpha = 101, .pack = PACK::CHIPS,
     .sebRef = {F::BUILDING_SEB_ID_LIST}, .imageRef = {F::BUILDING_IMG_ID_LIST}},
    {.uid = 8, .kind = KIND::TEXT, .parent = kRow, .dx = 2, .dy = 2, .width = 115, .height = 12, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::BUILDING_NAME_LIST}}, .fontSize = 10, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 13, .kind = KIND::NUMBER, .parent = kRow, .dx = 94, .dy = 18, .show = {F::IS_JP}, .rows = ROWS::DATA,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::YELLOW_IMG_ID},
     .value = {F::MONTHLY_STOCK_PRICE_LIST}, .suffix = u"q"},
    // The other languages write the prices as their money ("1,500G"), in
    // the number pictures' colours, ending where the pictures end.
    {.uid = 40, .kind = KIND::TEXT, .parent = kRow, .dx = 94 - 60, .dy = 18, .width = 60, .height = 10,
     .show = {F::IS_JP}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>万",
     .args = {{F::MONTHLY_STOCK_PRICE_LIST}}, .fontSize = 10, .anchor = 20, .color = Rgb(0xFFD21E), .bold = true,
     .inBox = true, .outline = Rgb(0x303030), .comma = true},
    {.uid = 14, .kind = KIND::TEXT, .parent = kRow, .dx = 96, .dy = 18, .width = 30, .height = 10, .rows = ROWS::DATA,
     .text = u"/1株", .fontSize = 8, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 15, .kind = KIND::TEXT, .parent = kRow, .dx = 60, .dy = 33, .width = 40, .height = 12, .rows = ROWS::DATA,
     .text = u"前週比", .fontSize = 8, .anchor = 36, .color = kBlack, .inBox = true},
    {.uid = 32, .kind = KIND::SPRITE, .parent = kRow, .dx = 114, .dy = 40, .rows = ROWS::DATA, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::YAZIRUSI, .frameRef = {F::ARW_LIST}},
    // The valuation box, flush with the cell's bottom-right corner.
    {.uid = 19, .kind = KIND::BOX, .parent = kRow, .dx = 130, .dy = 1, .width = 89, .height = 47, .rows = ROWS::DATA,
     .boxFill = Rgb(0x9ADCF0)},
    {.uid = 18, .kind = KIND::TEXT, .parent = 19, .dx = 3, .dy = 1, .width = 40, .height = 10, .text = u"評価額",
     .fontSize = 8, .anchor = 33, .color = Rgb(0x003EFF), .inBox = true},
    {.uid = 17, .kind = KIND::NUMBER, .parent = 19, .dx = 86, .dy = 11, .show = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::TOTAL_STOCK_PRICE_LIST}, .suffix = u"q"},
    {.uid = 41, .kind = KIND::TEXT, .parent = 19, .dx = 86 - 60, .dy = 11, .width = 60, .height = 10,
     .show = {F::IS_JP}, .showNot = true, .text = u"<0>万", .args = {{F::TOTAL_STOCK_PRICE_LIST}}, .fontSize = 10,
     .anchor = 20, .color = Rgb(0x303030), .bold = true, .inBox = true, .outline = kWhite, .comma = true},
    {.uid = 21, .kind = KIND::TEXT, .parent = 19, .dx = 29, .dy = 21, .width = 58, .height = 10, .text = u"(<0>万)",
     .args = {{F::DIFF_STOCK_PRICE_LIST}}, .fontSize = 8, .anchor = 36, .inBox = true,
     .colorRef = {F::DIFF_STOCK_PRICE_COLOR_LIST}},
    {.uid = 9, .kind = KIND::TEXT, .parent = 19, .dx = 3, .dy = 33, .width = 52, .height = 12,
     .text = u"保有 <0>%", .args = {{F::HAVE_STOCK_NUM_RATE_LIST}}, .fontSize = 10, .anchor = 33, .color = kWhite,
     .inBox = true},
    {.uid = 27, .kind = KIND::GAUGE, .parent = 19, .dx = 58, .dy = 36, .width = 26, .height = 6,
     .boxOuter = Rgb(0x404040), .boxFill = Rgb(0xFFC030), .value = {F::HAVE_STOCK_NUM_RATE_LIST}, .gaugeMax = 100},
    {.uid = 25, .kind = KIND::TEXT, .parent = kRow, .dx = 3, .dy = 36, .width = 60, .height = 10,
     .show = {F::IS_STOCK_PRICE_BONUS_LIST}, .rows = ROWS::DATA, .blink = true, .text = u"手数料無料", .fontSize = 8,
     .anchor = 33, .color = kYellow, .bold = true, .inBox = true, .outline = kBlack},
    // Not held: the blue box over the valuation.
    {.uid = 29, .kind = KIND::BOX, .parent = kRow, .dx = 129, .dy = 1, .width = 90, .height = 46,
     .show = {F::IS_HAVE_STOCK_ZERO}, .rows = ROWS::DATA, .boxFill = Rgb(0x3D80BC)},
    {.uid = 30, .kind = KIND::TEXT, .parent = 29, .dx = 5, .dy = 14, .width = 80, .height = 17,
     .text = u"保有していません", .fontSize = 8, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 31, .kind = KIND::TEXT, .parent = kRow, .dx = 1, .dy = 1, .width = 30, .height = 12,
     .show = {F::IS_NEW_LIST}, .rows = ROWS::DATA, .blink = true, .text = u"NEW", .fontSize = 10, .anchor = 17,
     .color = kRed, .bold = true, .outline = kYellow},
    // ---- no found owner ----
    {.uid = 26, .kind = KIND::TEXT, .parent = 3, .width = 236, .height = 236, .show = {F::IS_LIST_ZERO},
     .text = u"対象の施設がありません", .fontSize = 12, .anchor = 34, .color = kBlack, .inBox = true},
    // ---- the waiting character under the window, its upper part only ----
    {.uid = 22, .kind = KIND::SPRITE, .parent = 3, .dx = 24, .dy = 268, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .clipSprite = true, .clipLeft = 24, .clipTop = 33, .clipGrowW = 69,
     .clipGrowH = 24},
    {.uid = 23, .kind = KIND::BALLOON, .parent = 22, .dx = 114, .dy = -20,
     .text = u"株を保有すると売上の一部が配当されます", .fontSize = 9, .anchor = 34},
};
// clang-format on

// One column of 219 x 48 cells, four visible, one touch choosing; at least
// four cells; the bar only with more than four rows.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::BUILDING_NAME_LIST},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 4,
                            .cellWidth = 219,
                            .cellHeight = 48,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 2,
                            .selectedColor = static_cast<int32_t>(0xFFFFE9A0u),
                            .otherColor = static_cast<int32_t>(0xFFF4FCFFu),
                            .frameColor = static_cast<int32_t>(0xFFDFDFDFu),
                            .minCells = 4}};
}  // namespace stock_price_list

// The header's extern declaration gives this const object external linkage, so the screen's
// constructor can refer to it from another source file. It points at the two static tables, and
// CountOf follows their length when an element is added. Sizes repeated by hand must agree: 236 x
// 236 matches element 3, and four visible rows of 48 fill the list's height of 192, in line with
// VISIBLE_ROWS. In a row, the valuation box ends at 130 + 89 = 219 and 1 + 47 = 48, the cell's
// corner. A money text starts at 94 - 60 = 34 and is 60 wide, so it ends at 94 like its number
// picture.
const Layout kSubFormStockPriceList{.name = u"SubFormStockPriceList",
                                    .elements = stock_price_list::kRows,
                                    .elementCount = CountOf(stock_price_list::kRows),
                                    .windowWidth = 236,
                                    .windowHeight = 236,
                                    .lists = stock_price_list::kLists,
                                    .listCount = CountOf(stock_price_list::kLists),
                                    .maxEventId = SubFormStockPriceList::MAX_ID,
                                    .hideOnceCovered = true};

}  // namespace ardel::game::layout
