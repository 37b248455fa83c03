// The layout of SubFormGetRentMoney: the window titled "家賃収入" with its
// panel and the five-row list of house types (the row template: the name
// band, houses and rent, rate, up to five heads and the others' count, the
// house in its frame), and the residents and the total below.
#include "game/forms/layout/Res.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"

namespace ardel::game::layout {

namespace {
using RF = SubFormGetRentMoney::FIELD;
constexpr int16_t kRentRow = 1000;  // the list's row template (no editor object)
constexpr int32_t RentRgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kRentWhite = RentRgb(0xFFFFFF), kRentBlack = RentRgb(0x000000);

// A head of the row's k-th house (k from 0): the first 205 from the row's
// left, each further one 17 left of the one before, its parent.
constexpr Element RentHead(int16_t uid, int16_t parent, int8_t k) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent;
  e.dx = k == 0 ? 205 : -17, e.dy = k == 0 ? 28 : 0;
  e.show = {static_cast<int16_t>(RF::VIEW_HEAD_1 + k)};
  e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::ICON_HEAD, e.flipMode = 1;
  e.imageRef = {static_cast<int16_t>(RF::HEAD_IMG_1 + k)};
  e.tint = {static_cast<int16_t>(RF::HEAD_TINT_1 + k)};
  return e;
}

// clang-format off
constexpr Element kRentRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -29, .dy = 40, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 236, .height = 238, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_06_A, .chips = 40, .text = u"家賃収入"},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 3, .dy = 22, .width = 231, .height = 197,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    {.uid = 8, .kind = KIND::SCROLL_LIST, .parent = 20, .dx = 2, .dy = 2, .width = 217, .height = 190, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRentRow, .kind = KIND::ROW, .parent = 8},
    {.uid = 12, .kind = KIND::BOX, .parent = kRentRow, .place = PLACE::CENTRE, .width = 217, .height = 36,
     .rows = ROWS::DATA},
    {.uid = 13, .kind = KIND::BOX, .parent = 12, .place = PLACE::TOP_RIGHT, .width = 176, .height = 16,
     .boxFill = RentRgb(0xFFA663)},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = 13, .dx = 4, .dy = 2, .width = 84, .height = 12, .text = u"<0>",
     .args = {{RF::BUILDING_NAME_LIST}}, .fontSize = 10, .anchor = 33, .color = kRentWhite},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = 13, .dx = 94, .dy = 2, .width = 80, .height = 12,
     .text = u"<0>棟 = <1>万", .args = {{RF::BUILDING_NUM_LIST}, {RF::RENT_PRICE_LIST}}, .fontSize = 10,
     .anchor = 36, .color = kRentWhite, .bold = true},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 12, .dx = 44, .dy = 22, .width = 55, .height = 10,
     .text = u"地価 <0>%", .args = {{RF::LAND_PRICE_RATE_LIST}}, .fontSize = 10, .anchor = 33,
     .color = RentRgb(0x0070C0)},
    RentHead(14, 12, 0), RentHead(15, 14, 1), RentHead(16, 15, 2), RentHead(17, 16, 3), RentHead(18, 17, 4),
    {.uid = 19, .kind = KIND::TEXT, .parent = 12, .dx = 215, .dy = 33, .width = 25, .height = 7, .text = u"他 <0>名",
     .args = {{RF::CITIZEN_REMINE_LIST}}, .fontSize = 7, .anchor = 36, .color = kRentWhite, .bold = true,
     .outline = RentRgb(0x808080)},
    {.uid = 22, .kind = KIND::BOX, .parent = kRentRow, .dx = 1, .dy = 2, .width = 38, .height = 35, .rows = ROWS::DATA,
     .boxOuter = RentRgb(0xCAAD99), .boxFill = RentRgb(0xEEDBC0), .clip = true},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 22, .dx = 20, .dy = 38, .pack = PACK::CHIPS, .scale = 40,
     .sebRef = {RF::HOUSE_SEB_ID_LIST}, .imageRef = {RF::HOUSE_IMG_ID_LIST}},
    // ---- below the panel ----
    {.uid = 5, .kind = KIND::TEXT, .parent = 3, .dx = 17, .dy = 228, .text = u"住民", .fontSize = 12, .anchor = 33},
    {.uid = 6, .kind = KIND::TEXT, .parent = 3, .dx = 90, .dy = 228, .text = u"<0>人", .args = {{RF::CITIZEN_NUM}},
     .fontSize = 12, .anchor = 36},
    {.uid = 7, .kind = KIND::TEXT, .parent = 3, .dx = 217, .dy = 228, .text = u"<0>万",
     .args = {{RF::TOTAL_RENT_PRICE}}, .fontSize = 12, .anchor = 36, .color = kRentWhite, .bold = true,
     .outline = kRentBlack},
};
// clang-format on

// One column of five 217 x 38 rows; white cells with a light frame, the
// scroll bar 4 right of the list. The rows are only shown: the list takes
// no key focus, so Return, like "戻る", closes the report.
constexpr List kRentLists[] = {{.uid = 8,
                                .count = {RF::BUILDING_NAME_LIST},
                                .visibleRows = 5,
                                .cellWidth = 217,
                                .cellHeight = 38,
                                .rowTemplate = kRentRow,
                                .barColor = 0xEA7A00,
                                .barBorder = 0xE2E2E2,
                                .barBackground = 0xC9B591,
                                .barOffset = 4,
                                .frameColor = RentRgb(0xF2F2F2),
                                .minCells = 5,
                                .noFocus = true}};
}  // namespace

const Layout kSubFormGetRentMoney{.name = u"SubFormGetRentMoney",
                                  .elements = kRentRows,
                                  .elementCount = CountOf(kRentRows),
                                  .windowWidth = 236,
                                  .windowHeight = 238,
                                  .lists = kRentLists,
                                  .listCount = CountOf(kRentLists),
                                  .maxEventId = SubFormGetRentMoney::MAX_ID,
                                  .titleX = 43};

}  // namespace ardel::game::layout
