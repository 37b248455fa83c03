// The layout of SubFormBuildingTypeList: the secretary beside a small window
// of four category rows, each with its rebuild mark and count, over the
// hint "確認したい建物を選んで下さい".
#include "game/forms/layout/Res.h"
#include "game/screens/buildings/SubFormBuildingTypeList.h"

namespace ardel::game::layout {

namespace building_type_list {
using F = SubFormBuildingTypeList::FIELD;
// Describes the category window as constant tables: elements that name their parent by uid, one
// list descriptor, and the Layout joining them. The scroll list has uid 6, and the descriptor
// repeats that uid and names kRow as its row template, so these numbers must stay in step.
// Elements below kRow make up a single row and take their values from arrays, where row 0 uses
// index 0 of the names, marks and counts. The length of the name array gives the number of rows.
// kRow stands well apart from the other uids, which keeps it from clashing with them.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 24, .dy = -5, .width = 240, .height = 300},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dx = -40, .dy = -50,
     .width = 30, .height = 30, .show = {F::IS_TOP}, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HISYO_PROCEED, .anim = ANIM::LOOP},
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 144, .height = 149,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10_A},
    {.uid = 6, .kind = KIND::SCROLL_LIST, .parent = 5, .dx = 6, .dy = 7, .width = 131, .height = 124, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 6},
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = kRow, .dx = 5, .dy = 3, .width = 121, .height = 27,
     .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 17, .kind = KIND::NINE_SLICE, .parent = 9, .width = 121, .height = 27, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00_A},
    {.uid = 10, .kind = KIND::TEXT, .parent = 9, .place = PLACE::CENTRE, .width = 108, .height = 15, .text = u"<0>",
     .args = {{F::NAME_LIST}}, .fontSize = 10, .anchor = 34, .inBox = true},
    // The mark is drawn at half its size, 8 x 8, from the whole picture.
    {.uid = 18, .kind = KIND::IMAGE, .parent = 9, .dx = 4, .dy = 16, .width = 8, .height = 8,
     .show = {F::VIEW_REBUILDING_MARK_LIST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::REBUILDING},
    {.uid = 20, .kind = KIND::NUMBER, .parent = 18, .dx = 8, .dy = 4, .width = 6, .height = 8, .pack = PACK::NUM,
     .anchor = 33, .sebId = Res::RESNUM_SEB::NUM_6X8, .value = {F::REBUILDING_NUM_LIST}},
    {.uid = 11, .kind = KIND::TEXT, .parent = 5, .dx = 5, .dy = 133, .width = 134, .height = 9,
     .text = u"確認したい建物を選んで下さい", .fontSize = 8, .anchor = 66, .inBox = true},
};
// clang-format on

// One column of four 131 x 31 rows; one touch chooses a row.
constexpr List kLists[] = {{.uid = 6,
                            .count = {F::NAME_LIST},
                            .visibleRows = 4,
                            .cellWidth = 131,
                            .cellHeight = 31,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = 4}};
}  // namespace building_type_list

// The window size repeats the 144 x 149 of element 5, so a resize has to change both places. The
// height is tightly used: four rows of 31 make the list's 124, which starts at 7 and ends at 131,
// and the hint takes 133 to 142. A taller row or a fifth visible one therefore needs a taller
// list, a lower hint and a larger window. Both counts come from CountOf and follow the tables by
// themselves.
const Layout kSubFormBuildingTypeList{.name = u"SubFormBuildingTypeList",
                                      .elements = building_type_list::kRows,
                                      .elementCount = CountOf(building_type_list::kRows),
                                      .windowWidth = 144,
                                      .windowHeight = 149,
                                      .lists = building_type_list::kLists,
                                      .listCount = CountOf(building_type_list::kLists)};

}  // namespace ardel::game::layout
