// The layout of SubFormItemDevelopList: the window "アイテム開発 n / m"
// with its page arrows, the framed list of items (icon, name, the four
// costs in their columns under the point icons, "NEW" blinking, "開発中"
// over the costs of the item under development), the points held under
// the list, and the character with its balloon below the window.
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormItemDevelopList.h"

namespace ardel::game::layout {

namespace item_develop_list {
using F = SubFormItemDevelopList::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }

// A point kind's icon (20 x 20, its centre 10 in) and, under it, the
// points held at (+45, +5) from the icon's corner, right-aligned.
constexpr Element PointIcon(int16_t uid, int16_t x, int16_t frame) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 3, e.dx = static_cast<int16_t>(x + 10), e.dy = 191 + 10;
  e.width = 20, e.height = 20, e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame;
  return e;
}
constexpr Element PointsHeld(int16_t uid, int16_t icon, int8_t kind) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = icon, e.dx = 45 - 10, e.dy = 5 - 10, e.width = 8, e.height = 10;
  e.pack = PACK::NUM, e.anchor = 20, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = Ref{F::POINTS, kind};
  return e;
}
// A cost column's head in the list's frame.
constexpr Element Head(int16_t uid, int16_t x, int16_t frame) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 59, e.dx = static_cast<int16_t>(x + 10), e.dy = 1 + 10;
  e.width = 20, e.height = 20, e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame;
  return e;
}
// A row's cost of one kind, centred at x in the cost group, in the picture
// of its field (enough or short), shown for a cost of 1 or more.
constexpr Element Cost(int16_t uid, int16_t x, int16_t cost, int16_t view, int16_t image) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = 57, e.dx = x, e.dy = 5, e.width = 8, e.height = 10;
  e.rows = ROWS::DATA, e.pack = PACK::NUM, e.anchor = 18, e.sebId = Res::RESNUM_SEB::NUM_8X10;
  e.show = Ref{view}, e.imageRef = Ref{image}, e.value = Ref{cost};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"<0>", .args = {{F::TITLE, 0}}},
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 240, .touchLeft = 30, .touchTop = 30,
     .touchGrowW = 60, .touchGrowH = 60},
    PointIcon(39, 22, 0),
    PointsHeld(40, 39, 0),
    PointIcon(42, 72, 1),
    PointsHeld(44, 42, 1),
    PointIcon(46, 122, 2),
    PointsHeld(48, 46, 2),
    PointIcon(50, 172, 3),
    PointsHeld(52, 50, 3),
    // The character below the window, clipped to 46 x 60 from 16 left and
    // 70 above its point, with its balloon.
    {.uid = 53, .kind = KIND::SPRITE, .parent = 3, .dx = 18, .dy = 240, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .clipSprite = true, .clipLeft = 16, .clipTop = 70, .clipGrowW = 16,
     .clipGrowH = 30},
    {.uid = 54, .kind = KIND::BALLOON, .parent = 53, .dx = 12, .dy = -19, .width = 190, .height = 9,
     .text = u"開発したいアイテムを選んで下さい", .fontSize = 9, .anchor = 33, .color = Rgb(0x0C45FB)},
    {.uid = 59, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 29, .width = 224,
     .height = 162, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = SubFormItemDevelopList::LIST_UID, .kind = KIND::SCROLL_LIST, .parent = 59, .dx = 2, .dy = 21,
     .width = 219, .height = 138, .list = 0},
    Head(10, 109, 0),
    Head(12, 109 + 29, 1),
    Head(14, 109 + 29 + 28, 2),
    Head(16, 109 + 29 + 28 + 30, 3),
    // ---- the row template: row i reads item i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = SubFormItemDevelopList::LIST_UID},
    {.uid = 61, .kind = KIND::SPRITE, .parent = kRow, .dx = 6 + 8, .dy = 4 + 8, .width = 16, .height = 16,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ICONS}},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 25, .dy = 3, .width = 81, .height = 18,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33},
    {.uid = 57, .kind = KIND::GROUP, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 96, .width = 119,
     .height = 19, .rows = ROWS::DATA},
    Cost(17, 21, F::COST_1, F::VIEW_COST_1, F::COST_IMG_1),
    Cost(18, 50, F::COST_2, F::VIEW_COST_2, F::COST_IMG_2),
    Cost(19, 79, F::COST_3, F::VIEW_COST_3, F::COST_IMG_3),
    Cost(20, 108, F::COST_4, F::VIEW_COST_4, F::COST_IMG_4),
    {.uid = 58, .kind = KIND::TEXT, .parent = kRow, .dx = 2, .dy = 2, .show = {F::IS_NEW}, .rows = ROWS::DATA,
     .blink = true, .text = u"NEW", .fontSize = 8, .anchor = 17, .color = Rgb(0xFF0000), .bold = true,
     .outline = Rgb(0xFFFF00)},
    {.uid = 62, .kind = KIND::NINE_SLICE, .parent = kRow, .dx = 107, .dy = 3, .width = 111, .height = 18,
     .show = {F::IS_DEVELOPING}, .rows = ROWS::DATA, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_00_A},
    {.uid = 63, .kind = KIND::TEXT_LAYOUT, .parent = 62, .place = PLACE::CENTRE, .width = 92, .height = 10,
     .text = u"開発中", .fontSize = 10, .anchor = 34},
};
// clang-format on

// One column of 219 x 23 rows, six shown; at least six row frames.
constexpr List kLists[] = {{.uid = SubFormItemDevelopList::LIST_UID,
                            .count = {F::NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = SubFormItemDevelopList::SHOWN,
                            .cellWidth = 219,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFE6E6E6u),
                            .minCells = SubFormItemDevelopList::SHOWN}};
}  // namespace item_develop_list

const Layout kSubFormItemDevelopList{.name = u"SubFormItemDevelopList",
                                     .elements = item_develop_list::kRows,
                                     .elementCount = CountOf(item_develop_list::kRows),
                                     .windowWidth = 240,
                                     .windowHeight = 232,
                                     .lists = item_develop_list::kLists,
                                     .listCount = CountOf(item_develop_list::kLists),
                                     .maxEventId = SubFormItemDevelopList::MAX_ID,
                                     .pageCount = 1,
                                     .pageKeyLeft = 8,
                                     .pageKeyRight = 9};

}  // namespace ardel::game::layout
