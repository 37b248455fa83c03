// The layout of SubFormSelectBuildingList: a window of three visible rows (a
// framed picture of the building, its type's name and its own name), the
// hint balloon and the secretary beside it, all clipped to the window.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/MyBalloon.h"
#include "game/screens/buildings/SubFormSelectBuildingList.h"

namespace ardel::game::layout {

namespace select_building_list {
using F = SubFormSelectBuildingList::FIELD;
using W = Res::RESWINDOW_IMG;
constexpr int16_t kRow = 1000;
// The clips of the window and of a row's picture frame.
constexpr int16_t kWindowClip = 1001, kFrameClip = 1002;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -7, .dy = -101, .width = 240, .height = 300},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 170, .height = 150,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_10},
    {.uid = kWindowClip, .kind = KIND::BOX, .parent = 8, .width = 170, .height = 150, .clip = true},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = kWindowClip, .dx = 10, .dy = 10, .width = 150, .height = 105,
     .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = kRow, .place = PLACE::CENTRE, .dx = 2, .width = 130,
     .height = 32, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 6, .kind = KIND::TEXT, .parent = 5, .dx = 47, .dy = 4, .width = 76, .height = 10, .text = u"<0>",
     .args = {{F::BUILDING_BASE_NAME_LIST}}, .fontSize = 10, .anchor = 33, .inBox = true},
    {.uid = 7, .kind = KIND::TEXT, .parent = 5, .dx = 47, .dy = 18, .width = 77, .height = 8, .text = u"<0>",
     .args = {{F::BUILDING_NAME_LIST}}, .fontSize = 8, .anchor = 33, .inBox = true},
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 5, .dx = 3, .dy = 1, .width = 38, .height = 29,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_01_A},
    {.uid = kFrameClip, .kind = KIND::BOX, .parent = 13, .width = 38, .height = 29, .clip = true},
    {.uid = 12, .kind = KIND::SPRITE, .parent = kFrameClip, .dx = 20, .dy = 31, .width = 48, .height = 200,
     .pack = PACK::CHIPS, .scale = 70, .sebRef = {F::BUILDING_SEB_ID_LIST}, .imageRef = {F::BUILDING_IMG_ID_LIST}},
    {.uid = 9, .kind = KIND::BALLOON, .parent = kWindowClip, .dx = 24, .dy = 131, .width = 128, .height = 9,
     .text = u"確認したい建物を選んで下さい", .fontSize = 9, .anchor = 33, .color = RuDoviRediro::MyBalloon::COLOR_BLUE},
    {.uid = 10, .kind = KIND::SPRITE, .parent = kWindowClip, .dx = 16, .dy = 148, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT},
};
// clang-format on

// One column of three 150 x 35 rows: a first touch marks a row, a second
// (or the select key) chooses it; the focus may leave the list.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::BUILDING_BASE_NAME_LIST},
                            .visibleRows = 3,
                            .cellWidth = 150,
                            .cellHeight = 35,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = 3}};
}  // namespace select_building_list

const Layout kSubFormSelectBuildingList{.name = u"SubFormSelectBuildingList",
                                        .elements = select_building_list::kRows,
                                        .elementCount = CountOf(select_building_list::kRows),
                                        .windowWidth = 170,
                                        .windowHeight = 150,
                                        .lists = select_building_list::kLists,
                                        .listCount = CountOf(select_building_list::kLists)};

}  // namespace ardel::game::layout
