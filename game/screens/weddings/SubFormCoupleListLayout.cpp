// The layout of SubFormCoupleList: the window "カップル一覧", the framed list
// of couples two to a row (the man's head and name over his partner's, a
// heart between them), the empty-list line, and the secretary with her
// balloon under the frame.
#include "game/forms/layout/Res.h"
#include "game/screens/weddings/SubFormCoupleList.h"

namespace ardel::game::layout {

namespace couple_list {
using F = SubFormCoupleList::FIELD;
// The uid of the cell template. Elements whose parent is kRow are placed relative to a cell, and
// the list's rowTemplate names the same uid, so the two must change together. It lies well above
// the uids of the ordinary elements (2 to 17), which keeps it distinct from them. References
// inside the template carry no fixed index, since the cell supplies it: in cell 3 the heads, names
// and tints are those of couple 3.
constexpr int16_t kRow = 1000;
// The leading FF makes the colour opaque. With it the value no longer fits a positive int32_t,
// hence the unsigned literal and the explicit cast.
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
// Fills the box behind the chosen cell. That box covers the whole 106 x 52 cell, while the cell's
// frame is 105 x 50 and starts 2 lower, so a little of the fill is left uncovered around the
// frame's edge.
constexpr int32_t kSelected = static_cast<int32_t>(0xFFFFDD8Du);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"カップル一覧"},
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 230,
     .height = 163, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_08, .expand = 0.945f},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 14, .dx = 3, .dy = 3, .width = 212, .height = 156,
     .show = {F::IS_LIST_ZERO, 0}, .showNot = true, .list = 0},
    // ---- the cell template: cell i reads couple i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 17, .kind = KIND::BOX, .parent = kRow, .width = 106, .height = 52, .rows = ROWS::SELECTED,
     .boxFill = kSelected},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = kRow, .dy = 2, .width = 105, .height = 50, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_08_A, .expand = 0.945f},
    {.uid = 9, .kind = KIND::SPRITE, .parent = kRow, .dx = 13, .dy = 12, .width = 36, .height = 36,
     .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD,
     .imageRef = {F::CITIZEN_HEADS}, .tint = {F::CITIZEN_TINTS}},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = 9, .dx = 8, .dy = -5, .width = 75, .height = 15,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::CITIZEN_NAMES}}, .fontSize = 8, .anchor = 33},
    {.uid = 10, .kind = KIND::SPRITE, .parent = kRow, .place = PLACE::BOTTOM_LEFT, .dx = 14, .dy = 26,
     .width = 36, .height = 36, .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD,
     .imageRef = {F::PARTNER_HEADS}, .tint = {F::PARTNER_TINTS}},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 10, .dx = 8, .dy = -9, .width = 75, .height = 15,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::PARTNER_NAMES}}, .fontSize = 8, .anchor = 33},
    // The heart at three quarters of its 20 x 20.
    {.uid = 15, .kind = KIND::IMAGE, .parent = kRow, .place = PLACE::CENTRE, .dx = -40, .dy = 2, .width = 15,
     .height = 15, .rows = ROWS::DATA, .pack = PACK::COM, .image = Res::RESCOM_IMG::HEART_00},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 14, .place = PLACE::CENTRE, .width = 90, .height = 10,
     .show = {F::IS_LIST_ZERO, 0}, .text = u"カップルはいません", .fontSize = 10, .anchor = 34},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 3, .dx = 17, .dy = 222, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .clipSprite = true, .clipLeft = 15, .clipTop = 32,
     .clipGrowW = 15, .clipGrowH = -7},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 25, .dy = -14, .width = 100,
     .height = 9, .text = u"恋人同士の住民一覧です", .fontSize = 9, .anchor = 33, .color = kBalloonBlue},
};
// clang-format on

// Two columns of 106 x 52 cells, three rows shown; one touch chooses.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CITIZEN_NAMES},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 3,
                            .cellWidth = 106,
                            .cellHeight = 52,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace couple_list

// The sizes here depend on each other. The window size repeats that of the WINDOW element, while
// the root is 300 high because the secretary stands below the window, from 222 to 252. The list
// element is exactly its visible cells: 2 x 106 = 212 wide and 3 x 52 = 156 high. Those 6 cells
// are also SubFormCoupleList::SHOWN, which decides about the scroll bar, so a change of columns or
// rows must reach that constant too. Seven couples need a fourth row and scroll.
const Layout kSubFormCoupleList{.name = u"SubFormCoupleList",
                                .elements = couple_list::kRows,
                                .elementCount = CountOf(couple_list::kRows),
                                .windowWidth = 240,
                                .windowHeight = 217,
                                .lists = couple_list::kLists,
                                .listCount = CountOf(couple_list::kLists),
                                .maxEventId = SubFormCoupleList::MAX_ID};

}  // namespace ardel::game::layout
