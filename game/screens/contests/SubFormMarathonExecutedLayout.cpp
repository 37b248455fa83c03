// The layout of SubFormMarathonExecuted: the window, the white box of the
// race and the runner list with its row template (a white cell, the name,
// the head, the coloured text at the right).
#include "game/forms/layout/Res.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"

namespace ardel::game::layout {

namespace marathon_executed {
using F = SubFormMarathonExecuted::FIELD;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -15, .dy = -76, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"コンテスト開催中"},
    {.uid = SubFormMarathonExecuted::BOX, .kind = KIND::BOX, .parent = 3, .dx = 8, .dy = 54,
     .width = SubFormMarathonExecuted::BOX_WIDTH, .height = SubFormMarathonExecuted::BOX_HEIGHT,
     .boxFill = static_cast<int32_t>(0xFFFFFFFFu), .clip = true},
    {.uid = SubFormMarathonExecuted::LIST, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 57, .dy = 77, .width = 123,
     .height = 90, .show = {F::VIEW_CITIZEN_LIST, 0}, .list = 0},
    {.uid = 1000, .kind = KIND::ROW, .parent = SubFormMarathonExecuted::LIST},
    {.uid = 6, .kind = KIND::BOX, .parent = 1000, .place = PLACE::CENTRE, .width = 123, .height = 17,
     .rows = ROWS::DATA, .boxFill = static_cast<int32_t>(0xAAFFFFFFu), .clip = true},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 6, .place = PLACE::MIDDLE_LEFT, .dx = 22, .width = 70,
     .height = 10, .text = u"<0>", .args = {{F::CITIZEN_NAME}}, .fontSize = 10, .anchor = 33},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 6, .dx = 11, .dy = 8, .width = 36, .height = 36, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .imageRef = {F::CITIZEN_HEAD_IMG_ID}},
    {.uid = 9, .kind = KIND::TEXT, .parent = 6, .place = PLACE::MIDDLE_RIGHT, .dx = -2, .width = 28, .height = 12,
     .text = u"<0>", .args = {{F::TEXT_LIST}}, .fontSize = 10, .anchor = 40, .inBox = true,
     .colorRef = {F::TEXT_COLOR_LIST}},
};
// clang-format on

constexpr List kLists[] = {{.uid = SubFormMarathonExecuted::LIST,
                            .count = {F::CITIZEN_NAME},
                            .visibleRows = 5,
                            .cellWidth = 123,
                            .cellHeight = 18,
                            .rowTemplate = 1000,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = 5}};
}  // namespace marathon_executed

// The header declares this object extern, and that declaration gives a namespace-level const
// external linkage, so the include above must stay. The layout keeps pointers to the arrays, not
// copies; they are constexpr at namespace level and outlive it. CountOf takes both counts from the
// arrays, so a new element or list needs no number changed here. The ids must agree across the
// tables: the list element's .list = 0 is the place in kLists, and rowTemplate 1000 is the uid of
// the ROW element. Five visible rows of cellHeight 18 fill the list's height of 90, so change
// these three together.
const Layout kSubFormMarathonExecuted{.name = u"SubFormMarathonExecuted",
                                      .elements = marathon_executed::kRows,
                                      .elementCount = CountOf(marathon_executed::kRows),
                                      .windowWidth = 240,
                                      .windowHeight = 217,
                                      .lists = marathon_executed::kLists,
                                      .listCount = CountOf(marathon_executed::kLists),
                                      .maxEventId = SubFormMarathonExecuted::TimeLineEventId::MAX_ID,
                                      .titleX = 45};

}  // namespace ardel::game::layout
