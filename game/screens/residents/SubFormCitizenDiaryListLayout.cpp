// The layout of SubFormCitizenDiaryList: the window "日記", the list's
// frame with seven 209 x 23 rows seen (the date tag, the entry's line, the
// happiness icon and change, the effect and the other party's head) and
// the caption under it.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormCitizenDiaryList.h"

namespace ardel::game::layout {

namespace citizen_diary_list {
using F = SubFormCitizenDiaryList::FIELD;
// This uid ties the row template together: the ROW element carries it, the cells inside the row
// name it as their parent, and the list names it as its rowTemplate. The other elements here use
// uids from 2 to 13, so a new element must avoid 1000 as well as those.
constexpr int16_t kRow = 1000;
// Makes an opaque colour from 24 bits, so Rgb(0xFFDEB3) gives the bits FFFFDEB3. The OR is done
// unsigned because 0xFF000000 does not fit a signed 32-bit integer; the result, read as int32_t,
// is negative.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -43, .dy = 68, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"日記"},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -1, .dy = 27, .width = 230,
     .height = 171, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 4, .place = PLACE::MIDDLE_LEFT, .dx = 5, .width = 209,
     .height = 161, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::BOX, .parent = kRow, .dx = 1, .dy = 1, .width = 34, .height = 22, .rows = ROWS::DATA,
     .boxFill = Rgb(0xFFDEB3)},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 6, .dx = 1, .width = 33, .height = 21, .rows = ROWS::DATA,
     .text = u"<0>年\n<1> <2>", .args = {{F::YEAR}, {F::SEASON}, {F::HOLIDAY}}, .fontSize = 8, .anchor = 34},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 36, .dy = 2, .width = 99, .height = 20,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAME}}, .fontSize = 8, .lineSpace = 1, .anchor = 33},
    {.uid = 9, .kind = KIND::TEXT, .parent = kRow, .dx = 172, .dy = 4, .width = 35, .height = 17, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::EFFECT}}, .fontSize = 8, .anchor = 36, .inBox = true},
    {.uid = 10, .kind = KIND::SPRITE, .parent = kRow, .dx = 191, .dy = 12, .show = {F::VIEW_HEAD}, .rows = ROWS::DATA,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .imageRef = {F::HEAD}},
    {.uid = 12, .kind = KIND::TEXT, .parent = kRow, .dx = 150, .dy = 12, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::HAPPINESS}}, .fontSize = 8, .anchor = 33},
    {.uid = 13, .kind = KIND::SPRITE, .parent = kRow, .dx = 143, .dy = 12, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::HAPPINESS_ICON_0},
    {.uid = 11, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = 1, .dy = -5, .width = 220,
     .height = 13, .text = u"毎日楽しく過ごしています", .fontSize = 10, .anchor = 34, .inBox = true},
};
// clang-format on

constexpr List kLists[] = {{.uid = 5,
                            .count = {F::NAME},
                            .visibleRows = SubFormCitizenDiaryList::SHOWN,
                            .cellWidth = 209,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFFFFF),
                            .frameColor = Rgb(0xC4C4C4),
                            .minCells = SubFormCitizenDiaryList::SHOWN}};
}  // namespace citizen_diary_list

// The extern declaration in the included header gives this const object external linkage; without
// it the name would be local to this file and the screen's constructor would not link. Both counts
// come from CountOf, so an added element or list needs no other change here. The window's size
// must be kept equal to that of the WINDOW element, 240 x 217. The list's height follows from its
// rows, 7 x 23 = 161, so a change of SHOWN or of the cell height needs a new height there and in
// the frame around it. The list takes its row count from NAME alone, so the other bound columns
// must be as long as the names.
const Layout kSubFormCitizenDiaryList{.name = u"SubFormCitizenDiaryList",
                                      .elements = citizen_diary_list::kRows,
                                      .elementCount = CountOf(citizen_diary_list::kRows),
                                      .windowWidth = 240,
                                      .windowHeight = 217,
                                      .lists = citizen_diary_list::kLists,
                                      .listCount = CountOf(citizen_diary_list::kLists),
                                      .titleX = 45};

}  // namespace ardel::game::layout
