// The layout of SubFormBuildingRoad: a 238 x 194 window with its title, a
// grid of 4 x 3 visible cells of 55 x 47 (picture, NEW mark, price, name
// plate, walkable mark; empty cells framed grey) and the introduction.
#include "game/forms/layout/Res.h"
#include "game/screens/construction/SubFormBuildingRoad.h"

namespace ardel::game::layout {

namespace building_road {
using F = SubFormBuildingRoad::FIELD;
// The uid of the cell template. Elements 8, 10, 9, 14, 15, 12 and 11 name it as their parent, and
// `kLists` names it again as `rowTemplate`, so the constant keeps the two tables in step. It must
// stay apart from the other uids, which run from 2 to 15, and must fit in 16 bits. Sprite 4 and
// name text 6 reach the cell only through their parents, clip 10 and plate 12, and their offsets
// count from those.
constexpr int16_t kRow = 1000;
// Puts full opacity over a 24-bit colour: `Rgb(0x808080)` gives the bits 0xFF808080, which as a
// signed value is -8355712. The cast lets such a colour stand in a braced initialiser, where an
// unsigned constant this large would be a narrowing error. The OR can only set alpha bits, so no
// argument yields a translucent colour; the name plate gets its translucency from its own `.alpha`
// of 130 instead.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 238, .height = 194},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 238, .height = 194, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"配置したいものを選びましょう"},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 5, .dy = 26, .width = 220, .height = 141, .list = 0},
    // ---- one cell ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 8, .kind = KIND::BOX, .parent = kRow, .width = 55, .height = 47, .rows = ROWS::EMPTY,
     .boxOuter = Rgb(0x808080), .boxInner = Rgb(0xDADADA), .boxFill = Rgb(0xB2B2B2)},
    {.uid = 10, .kind = KIND::CLIP, .parent = kRow, .dx = 1, .dy = 1, .width = 53, .height = 45, .rows = ROWS::DATA},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 10, .dx = 27, .dy = 31, .pack = PACK::CHIPS,
     .sebRef = {F::CHIP_MODEL_SEB_ID_LIST}, .imageRef = {F::CHIP_MODEL_IMG_ID_LIST}, .firstLayerOnly = true},
    {.uid = 9, .kind = KIND::TEXT, .parent = kRow, .dx = 3, .dy = 3, .show = {F::IS_NEW_LIST}, .rows = ROWS::DATA,
     .text = u"NEW", .fontSize = 6, .color = Rgb(0xFF0000), .bold = true, .outline = Rgb(0xFFFF00)},
    {.uid = 14, .kind = KIND::NUMBER, .parent = kRow, .dx = 50, .dy = 24, .show = {F::VIEW_COST_LIST},
     .show2 = {F::IS_JP}, .rows = ROWS::DATA, .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_5X7,
     .value = {F::COST_LIST}, .suffix = u"l"},
    // The other languages write the cost as their money ("1,500G"), dark as
    // the number pictures are, ending where they end.
    {.uid = 15, .kind = KIND::TEXT, .parent = kRow, .dx = 50 - 40, .dy = 24, .width = 40, .height = 7,
     .show = {F::IS_JP}, .showNot = true, .show2 = {F::VIEW_COST_LIST}, .rows = ROWS::DATA, .text = u"<0>万",
     .args = {{F::COST_LIST}}, .fontSize = 7, .anchor = 20, .color = Rgb(0x303030), .inBox = true, .comma = true},
    {.uid = 12, .kind = KIND::BOX, .parent = kRow, .place = PLACE::TOP_CENTRE, .dy = 33, .width = 52, .height = 13,
     .alpha = 130, .rows = ROWS::DATA, .boxFill = Rgb(0xFFFFFF)},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 12, .place = PLACE::CENTRE, .width = 50, .height = 12,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::CHIP_MODEL_NAME_LIST}}, .fontSize = 8, .anchor = 34,
     .color = Rgb(0xFFFFFF), .bold = true},
    {.uid = 11, .kind = KIND::IMAGE, .parent = kRow, .dx = 43, .dy = 3, .width = 11, .height = 11,
     .show = {F::IS_WALKABLE}, .rows = ROWS::DATA, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_WALKABLE_0},
    // ---- the introduction, 6 above the window's bottom ----
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 168, .width = 223,
     .height = 20, .text = u"<0>", .args = {{F::CHIP_MODEL_INTRO}}, .fontSize = 10, .anchor = 34},
};
// clang-format on

// Four columns, 4 x 3 cells of 55 x 47 visible (at least twelve cells),
// the selected cell (255, 221, 141), the others (211, 211, 211), frames
// (223, 223, 223).
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CHIP_MODEL_NAME_LIST},
                            .columns = 4,
                            .visibleColumns = 4,
                            .visibleRows = 3,
                            .cellWidth = 55,
                            .cellHeight = 47,
                            .rowTemplate = kRow,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 2,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFD3D3D3u),
                            .frameColor = static_cast<int32_t>(0xFFDFDFDFu),
                            .minCells = 12}};
}  // namespace building_road

// Including the header matters here: its `extern` declaration gives this const object external
// linkage, without which the constructor in another file could not link to it. The counts follow
// the arrays, but the sizes are kept by hand. Four columns of 55 make the list's width of 220 and
// three rows of 47 its height of 141, so the grid runs from y 26 to 167 and the introduction from
// 168 to 188. A new cell size means changing `kLists`, element 5 and box 8 together.
const Layout kSubFormBuildingRoad{.name = u"SubFormBuildingRoad",
                                  .elements = building_road::kRows,
                                  .elementCount = CountOf(building_road::kRows),
                                  .windowWidth = 238,
                                  .windowHeight = 194,
                                  .lists = building_road::kLists,
                                  .listCount = CountOf(building_road::kLists)};

}  // namespace ardel::game::layout
