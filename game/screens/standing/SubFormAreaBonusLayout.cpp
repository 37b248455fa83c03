// The layout of SubFormAreaBonus: the window "周りからの影響" with the
// receiving type's name and the column headings "地価", "人気" and
// "住み心地", the list of rows (a name and three rates, each black when
// positive, grey at zero, red when negative) on its panel, the notice for a
// type that receives no bonus, and the hint at the bottom.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormAreaBonus.h"

namespace ardel::game::layout {

namespace area_bonus {
using F = SubFormAreaBonus::FIELD;
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
constexpr int16_t kRow = 1000;
constexpr int32_t kHeading = Rgb(0x0070BE);

// Column `kind`'s rate text in one of its three colours (0 positive,
// 1 zero, 2 negative), centred in a 12 x 9 box at x.
constexpr Element Rate(int16_t uid, int16_t x, int8_t kind, int8_t sign) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = kRow, e.dx = x, e.dy = 2, e.width = 12, e.height = 9;
  e.rows = ROWS::DATA, e.text = u"<0>", e.args[0] = {static_cast<int16_t>(F::RATES_0 + kind)};
  const int16_t flags[3] = {F::PLUS_0, F::ZERO_0, F::MINUS_0};
  e.show = {static_cast<int16_t>(flags[sign] + kind)};
  const int32_t colors[3] = {Rgb(0x000000), Rgb(0x808080), Rgb(0xFF0000)};
  e.color = colors[sign], e.fontSize = 9, e.anchor = 34, e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 23, .dy = -50, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"周りからの影響"},
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 44, .width = 224,
     .height = 173, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 5, .place = PLACE::TOP_CENTRE, .dx = -2, .dy = 3, .width = 218,
     .height = 168, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 5, .width = 84, .height = 14, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 9, .anchor = 33},
    Rate(15, 105, 0, 0), Rate(115, 105, 0, 1), Rate(215, 105, 0, 2),
    Rate(21, 149, 1, 0), Rate(121, 149, 1, 1), Rate(221, 149, 1, 2),
    Rate(11, 198, 2, 0), Rate(111, 198, 2, 1), Rate(211, 198, 2, 2),
    {.uid = 22, .kind = KIND::TEXT_LAYOUT, .parent = 5, .place = PLACE::CENTRE, .width = 193, .height = 12,
     .show = {F::IS_NOT_RECEIVE}, .text = u"周辺の影響を受けない施設です", .anchor = 34},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -2, .width = 213,
     .height = 16, .text = u"<0>", .args = {{F::BOTTOM_TEXT}}, .fontSize = 10, .anchor = 34},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = 81, .dy = 31, .width = 42,
     .height = 12, .text = u"住み心地", .fontSize = 10, .anchor = 34, .color = kHeading},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 8, .dy = 31, .width = 74, .height = 12, .text = u"<0>",
     .args = {{F::RECEIVE_NAME}}, .fontSize = 10, .anchor = 33},
    {.uid = 17, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -9, .dy = 31, .width = 42,
     .height = 12, .text = u"地価", .fontSize = 10, .anchor = 34, .color = kHeading},
    {.uid = 19, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = 35, .dy = 31, .width = 42,
     .height = 12, .text = u"人気", .fontSize = 10, .anchor = 34, .color = kHeading},
};
// clang-format on

// Twelve 14-high rows seen, at least twelve white slots framed light grey.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::NAMES},
                            .visibleRows = 12,
                            .cellWidth = 218,
                            .cellHeight = 14,
                            .rowTemplate = kRow,
                            .barOffset = 5,
                            .otherColor = Rgb(0xFFFFFF),
                            .frameColor = Rgb(0xF2F2F2),
                            .minCells = 12}};
}  // namespace area_bonus

const Layout kSubFormAreaBonus{.name = u"SubFormAreaBonus",
                               .elements = area_bonus::kRows,
                               .elementCount = CountOf(area_bonus::kRows),
                               .windowWidth = 240,
                               .windowHeight = 232,
                               .lists = area_bonus::kLists,
                               .listCount = CountOf(area_bonus::kLists),
                               .titleX = 45,
                               .windowCancel = true};

}  // namespace ardel::game::layout
