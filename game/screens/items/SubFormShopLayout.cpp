// The layout of SubFormShop: the window "ショップ　Lv.<0>" with its column
// titles, the framed list of goods (kind badge with the building's picture
// or the item's icon, name, count held, point kind and price on its plate,
// stock, NEW, darkened when sold out), the empty-list line, the
// shopkeeper with her balloons and the blinking SALE badge.
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormShop.h"

namespace ardel::game::layout {

namespace shop {
using F = SubFormShop::FIELD;
// The shop window is described here as data: each element names its parent by uid, and
// kSubFormShop hands the table to the screen class. Elements under kRow form the template repeated
// for each good, and kLists ties that template to list element 5, so both uids must agree between
// the two tables. Conditions on a per-good array name just the field, while those on a single
// flag, such as IS_SALE, add index 0. The price (uid 12) and the SALE text (uid 27) are also
// picked out by uid in the screen's drawing code.
constexpr int16_t kRow = 1000;
// Forces the top byte to 0xFF, making the colour opaque: 0x0070C0 becomes 0xFF0070C0, stored as
// the negative number -16748352. Any alpha passed in is lost in the OR, so a translucent colour
// cannot be made with this helper and has to be written out in full.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// kColumn colours the three column headings, kBlack the names of the goods and kWhite the stock
// count. The stock count sits at the left of the cell, over the badge, rather than on the plain
// row background.
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kColumn = Rgb(0x0070C0);
// Shared by the two balloons, elements 33 and 25. Both test VIEW_FUKIDASHI, one of them with
// showNot, so exactly one is shown: the text about the selected good, or the fixed greeting when
// there is none to describe. A change to one condition needs the same change in the other.
constexpr int32_t kBalloonBlue = Rgb(0x0C45FB);
// Black with an alpha of 0x82, 130 of 255 or about half, so the good can still be read through it.
// Rgb would turn it into solid black and hide the row. Element 41 lays it over the whole 217 x 31
// cell and stands after the row's other elements in the table.
constexpr int32_t kSoldOut = static_cast<int32_t>(0x82000000u);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"ショップ　Lv.<0>",
     .args = {{F::SHOP_LEVEL}}},
    {.uid = 10, .kind = KIND::TEXT, .parent = 3, .dx = 46, .dy = 37, .width = 20, .height = 10, .text = u"名前",
     .fontSize = 10, .anchor = 33, .color = kColumn},
    {.uid = 36, .kind = KIND::TEXT, .parent = 3, .dx = 148, .dy = 37, .width = 30, .height = 10, .text = u"所持数",
     .fontSize = 10, .anchor = 34, .color = kColumn},
    {.uid = 11, .kind = KIND::TEXT, .parent = 3, .dx = 221, .dy = 37, .width = 20, .height = 10, .text = u"費用",
     .fontSize = 10, .anchor = 36, .color = kColumn},
    {.uid = 17, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 45, .width = 231,
     .height = 165, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 17, .dx = 3, .dy = 4, .width = 217, .height = 155,
     .show = {F::IS_LIST_ZERO, 0}, .showNot = true, .list = 0},
    // ---- the row template: row i reads good i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 40, .kind = KIND::BOX, .parent = kRow, .place = PLACE::MIDDLE_RIGHT, .dx = -1, .dy = 1, .width = 59,
     .height = 26, .rows = ROWS::DATA, .boxFill = Rgb(0xE5FAD0)},
    {.uid = 6, .kind = KIND::GROUP, .parent = kRow, .width = 217, .height = 31, .rows = ROWS::DATA},
    {.uid = 31, .kind = KIND::CLIP, .parent = 6, .width = 38, .height = 31},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 31, .place = PLACE::MIDDLE_LEFT, .dx = 8, .dy = 1, .width = 18,
     .height = 18, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_SHOP, .frameRef = {F::ICON_FRAMES}},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 9, .dx = 8, .dy = 25, .width = 48, .height = 200,
     .show = {F::VIEW_CHIP_MODEL}, .pack = PACK::CHIPS, .scale = 67, .sebRef = {F::CHIP_MODEL_SEB_IDS},
     .imageRef = {F::CHIP_MODEL_IMG_IDS}},
    {.uid = 30, .kind = KIND::SPRITE, .parent = 9, .dx = 1, .dy = 1, .width = 16, .height = 16,
     .show = {F::VIEW_ITEM_ICON}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0,
     .frameRef = {F::ITEM_ICON_FRAMES}},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 6, .place = PLACE::MIDDLE_LEFT, .dx = 39, .width = 88,
     .height = 19, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack},
    // The price, drawn by the screen in its row's number picture.
    {.uid = SubFormShop::PRICE_UID, .kind = KIND::NUMBER, .parent = 6, .dx = 211, .dy = 15, .width = 8,
     .height = 10, .pack = PACK::NUM, .anchor = 36, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::COSTS}},
    {.uid = 16, .kind = KIND::TEXT, .parent = 6, .dx = 31, .dy = 2, .width = 15, .height = 9,
     .show = {F::IS_NEW}, .text = u"NEW", .fontSize = 9, .anchor = 17, .color = Rgb(0xFF0000), .bold = true,
     .outline = Rgb(0xFFFF00)},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 6, .place = PLACE::MIDDLE_LEFT, .dx = 172, .width = 20,
     .height = 20, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS, .frameRef = {F::COST_TYPES}},
    {.uid = 37, .kind = KIND::NUMBER, .parent = 6, .dx = 141, .dy = 15, .width = 8, .height = 10, .pack = PACK::NUM,
     .anchor = 34, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::HAVE_NUMS}},
    {.uid = 38, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::CENTRE, .dx = -87, .dy = 9,
     .width = 24, .height = 10, .rows = ROWS::DATA, .text = u"x<0>", .args = {{F::STOCK_NUMS}}, .fontSize = 8,
     .anchor = 36, .color = kWhite, .bold = true},
    {.uid = 41, .kind = KIND::BOX, .parent = kRow, .width = 217, .height = 31, .show = {F::IS_GRAY_OUT},
     .rows = ROWS::DATA, .boxFill = kSoldOut},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::CENTRE, .dx = -3, .width = 80,
     .height = 10, .show = {F::IS_LIST_ZERO, 0}, .text = u"商品がありません", .fontSize = 10, .anchor = 34},
    {.uid = 24, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 13, .dy = -1, .width = 218,
     .height = 22},
    {.uid = 23, .kind = KIND::SPRITE, .parent = 24, .dx = 18, .dy = 29, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_09, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .frame = 7},
    {.uid = 33, .kind = KIND::BALLOON, .parent = 24, .dx = 25, .dy = 12, .width = 5, .height = 9,
     .show = {F::VIEW_FUKIDASHI, 0}, .text = u"<0>", .args = {{F::INTRO}}, .fontSize = 9, .anchor = 33,
     .color = kBalloonBlue},
    {.uid = 25, .kind = KIND::BALLOON, .parent = 24, .dx = 26, .dy = 12, .width = 90, .height = 9,
     .show = {F::VIEW_FUKIDASHI, 0}, .showNot = true, .text = u"ゆっくり見ていってね", .fontSize = 9,
     .anchor = 33, .color = kBalloonBlue},
    {.uid = 26, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 177, .dy = 3, .width = 58, .height = 22,
     .show = {F::IS_SALE, 0}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_06, .pulseMove = 40,
     .pulseWait = 0, .pulseMin = 225},
    {.uid = 27, .kind = KIND::TEXT, .parent = 26, .place = PLACE::CENTRE, .width = 23, .height = 12,
     .text = u"SALE", .fontSize = 12, .anchor = 34, .color = Rgb(0xFFFF00), .bold = true,
     .outline = Rgb(0x1A1A1A)},
};
// clang-format on

// One column of 217 x 31 cells, five shown; the selected cell filled.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 5,
                            .cellWidth = 217,
                            .cellHeight = 31,
                            .rowTemplate = kRow,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .frameColor = static_cast<int32_t>(0xFFE9E6E1u)}};
}  // namespace shop

// The header's extern declaration gives this constant external linkage; a namespace-level const
// would otherwise be local to its source file, and the SubFormShop constructor could not reach it.
// The counts are taken from the tables, so an added element or list needs no change here. The
// window size repeats that of element 3 and has to be changed along with it. In the same way, five
// rows of 31 make up the list's height of 155, and the list's visibleRows must stay equal to
// SHOWN, which decides when the scroll bar is enabled.
const Layout kSubFormShop{.name = u"SubFormShop",
                          .elements = shop::kRows,
                          .elementCount = CountOf(shop::kRows),
                          .windowWidth = 240,
                          .windowHeight = 232,
                          .lists = shop::kLists,
                          .listCount = CountOf(shop::kLists),
                          .maxEventId = SubFormShop::MAX_ID};

}  // namespace ardel::game::layout
