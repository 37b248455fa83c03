// The layout of SubFormManual: the window "遊び方" with the page indicator and
// arrows, the chapter list on the left, and on the right the page text
// (frame top) or the title card (frame end).
#include "game/forms/layout/Res.h"
#include "game/main/SubFormManual.h"

namespace ardel::game::layout {
namespace manual {
using F = SubFormManual::FIELD;
using W = Res::RESWINDOW_IMG;
// Describes the manual's window as constant tables that kSubFormManual gathers for the
// constructor. The elements form a tree through their parent uids, and a text of "<0>" is filled
// from the FIELD named in its args, which the constructor binds to a member. Page box 14 and title
// card 26 both start invisible; kKeys gives each one frame of the timeline and kEvents stops
// there, so the GotoTimeLineFrame call in InitManual decides which is seen. The chapter list takes
// its row count from TITLE_LIST and builds its cells from the elements under kRow.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// Ties three places together: the ROW element's uid, the parent of the cell elements 28 and 8, and
// the list's rowTemplate. It has to differ from every other uid in the table, the highest of which
// is 40.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 244, .height = 238, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::WINDOW_TITLE}}},
    // The page arrows beside the caption, 70 either side of the centre.
    {.uid = 40, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 20},
    // ---- frame end: the title card ----
    {.uid = 26, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 87, .dy = 30, .width = 153, .height = 203,
     .visible = false, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 25, .kind = KIND::SPRITE, .parent = 26, .dx = 7 + 70, .dy = 15 + 60, .pack = PACK::WINDOW,
     .sebId = Res::RESWINDOW_SEB::MANUAL_LAST, .frameRef = {F::TITLE_CARD_FRAME}},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 26, .dx = 11, .dy = 137, .width = 120, .height = 12,
     .text = u"<0>", .args = {{F::GAME_TITLE}}, .fontSize = 12, .anchor = 34},
    {.uid = 17, .kind = KIND::TEXT, .parent = 26, .dx = 71, .dy = 165, .text = u"ardelworks", .fontSize = 12,
     .anchor = 34},
    // ---- both frames: the chapters ----
    {.uid = 7, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 5, .dy = 28, .width = 75, .height = 207, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 7},
    {.uid = 28, .kind = KIND::BOX, .parent = kRow, .width = 75, .height = 22, .rows = ROWS::EMPTY,
     .boxOuter = Rgb(0xCCCCCC), .boxFill = Rgb(0xDDB182)},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 2, .width = 73, .height = 23, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::TITLE_LIST}}, .fontSize = 8, .lineSpace = 1, .anchor = 34},
    // ---- frame top: the page ----
    {.uid = 14, .kind = KIND::BOX, .parent = 3, .dx = 81, .dy = 28, .width = 158, .height = 207, .visible = false,
     .boxOuter = Rgb(0xA18B7B), .boxInner = Rgb(0xE6E6E6), .boxFill = Rgb(0xFFFFFF)},
    {.uid = 16, .kind = KIND::TEXT_LAYOUT, .parent = 14, .dx = 6, .dy = 6, .width = 145, .height = 193,
     .text = u"<0>", .args = {{F::MANUAL_TEXT}}, .fontSize = 9, .lineSpace = 4, .anchor = 17},
};
// clang-format on

constexpr Key kKeys[] = {
    {.uid = 26, .start = 1, .length = 1},
    {.uid = 14, .start = 0, .length = 1},
};

// Both frames stop and lead to no further event, so the form rests where InitManual sent it even
// though the timeline is set to play. The event ids are the enum values passed to
// GotoTimeLineFrame, and the frame numbers match the starts in kKeys: frame 0 shows element 14,
// frame 1 shows element 26.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormManual::top, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormManual::end, .gotoEventId = NONE, .isStop = true},
};

// Nine rows of 75 x 23; one touch decides.
constexpr List kLists[] = {{.uid = 7,
                            .count = {F::TITLE_LIST},
                            .visibleRows = 9,
                            .cellWidth = 75,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barOffset = 1,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFDFDFD8u),
                            .frameColor = static_cast<int32_t>(0xFFCECECEu),
                            .minCells = 9}};
}  // namespace manual

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would stay private to this file. The counts are taken from the arrays, so a new
// row needs no second edit. Two values do have to be kept in step by hand: the window size repeats
// the 244 x 238 of element 3, and timeLineLength covers frames 0 and 1.
const Layout kSubFormManual{.name = u"SubFormManual",
                            .elements = manual::kRows,
                            .elementCount = CountOf(manual::kRows),
                            .frameEvents = manual::kEvents,
                            .frameEventCount = CountOf(manual::kEvents),
                            .timeLineLength = 2,
                            .windowWidth = 244,
                            .windowHeight = 238,
                            .keys = manual::kKeys,
                            .keyCount = CountOf(manual::kKeys),
                            .lists = manual::kLists,
                            .listCount = CountOf(manual::kLists),
                            .maxEventId = SubFormManual::MAX_ID,
                            .playTimeLine = true,
                            .titleX = 47,
                            .pageCount = 2,
                            .pageKeyLeft = 8,
                            .pageKeyRight = 9};

}  // namespace ardel::game::layout
