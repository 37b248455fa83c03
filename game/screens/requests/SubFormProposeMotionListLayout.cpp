// The layout of SubFormProposeMotionList: a light veil over the scene, the
// window with its line and one column of four motion rows (the row's
// ground, the confessor performing the motion, the name, the point kind and
// the price, a shade over a row the player cannot pay for).
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormProposeMotionList.h"

namespace ardel::game::layout {

namespace propose_motion_list {
using F = SubFormProposeMotionList::FIELD;
// Describes the motion window as constant tables that the form receives through
// kSubFormProposeMotionList. Elements name their parent by uid, and those under kRow form the
// template from which the list makes its rows. The record in kLists belongs to the scroll list
// element through uid 5 and names the template through kRow, so these numbers have to agree. The
// list takes its row count from MOTION_NAMES, so the other row arrays need the same length, which
// UpdateList gives them. The value 1000 keeps kRow clear of the other uids, which end at 39.
constexpr int16_t kRow = 1000;
// Colours hold alpha in the top byte and then red, green and blue. The value is written unsigned
// and cast because 0xFF000000 does not fit a positive int32_t. The veil's 0x3C is an alpha of 60
// out of 255, the shade's 0x5A one of 90.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 39, .kind = KIND::BOX, .parent = 2, .width = 241, .height = 300,
     .boxFill = static_cast<int32_t>(0x3CFFFFFFu)},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = 65, .width = 236, .height = 107, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_01, .text = u""},
    {.uid = 37, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 100, .height = 10,
     .text = u"かくなるうえは・・・", .fontSize = 10, .anchor = 18, .color = kBlack, .inBox = true},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -1, .dy = -4,
     .width = 220, .height = 88, .show = {F::IS_LIST_ZERO}, .showNot = true, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 28, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 220, .height = 22, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .chips = 8},
    {.uid = 29, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 220, .height = 22, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10_A, .chips = 8},
    {.uid = 23, .kind = KIND::CLIP, .parent = kRow, .width = 220, .height = 22},
    {.uid = 24, .kind = KIND::HOOK, .parent = 23, .dx = 160, .dy = 35, .hook = SubFormProposeMotionList::HOOK_MOTION},
    {.uid = 18, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 7, .width = 153, .height = 12,
     .text = u"<0>", .args = {{F::MOTION_NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 22, .kind = KIND::SPRITE, .parent = kRow, .dx = 174 + 8, .dy = 3 + 8, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS, .scale = 80, .frameRef = {F::COST_ICON_FRAMES}},
    {.uid = 21, .kind = KIND::NUMBER, .parent = kRow, .dx = 192, .dy = 11, .width = 8, .height = 10,
     .pack = PACK::NUM, .anchor = 33, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::COST_NUMS}},
    {.uid = 25, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 216, .height = 18,
     .show = {F::GRAY_OUTS}, .boxFill = static_cast<int32_t>(0x5A000000u)},
};
// clang-format on

constexpr List kLists[] = {{.uid = 5,
                            .count = {F::MOTION_NAMES},
                            .visibleRows = 4,
                            .cellWidth = 220,
                            .cellHeight = 22,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace propose_motion_list

// The window size repeats the 236 by 107 of the element with uid 3, so change both together. The
// list's numbers are tied in the same way: four visible rows of 22 make the 88 of the scroll
// list's height, and the cell width of 220 is the list's own. CountOf picks up added elements and
// lists by itself. The extern declaration in the header gives this const object external linkage,
// so that include has to stay.
const Layout kSubFormProposeMotionList{.name = u"SubFormProposeMotionList",
                                       .elements = propose_motion_list::kRows,
                                       .elementCount = CountOf(propose_motion_list::kRows),
                                       .windowWidth = 236,
                                       .windowHeight = 107,
                                       .lists = propose_motion_list::kLists,
                                       .listCount = CountOf(propose_motion_list::kLists),
                                       .maxEventId = SubFormProposeMotionList::MAX_ID};

}  // namespace ardel::game::layout
