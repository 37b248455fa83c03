// The layout of SubFormCitizenRetireList: the window "退去者一覧", the framed
// list of four 219 x 44 rows (the comment in its frame with the trophy and
// the blinking "BEST", the head with the level badge, the name, "幸福度"
// with the gauge, its number and "MAX"), and the secretary with her balloon
// under the frame.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"

namespace ardel::game::layout {

namespace retire_list {
using F = SubFormCitizenRetireList::FIELD;
// The uid of the row template, well above the other uids, which end at 63. Three places must agree
// on it: the ROW element itself, the parent of each element drawn per row, and rowTemplate in
// kLists. Elements such as the trophy, the "BEST" mark or the gauge's number reach it through
// their own parent, so their positions are relative to that parent and not to the row. In the 44
// high row the comment frame takes 2 to 30 and the name 31 to 43, which leaves one pixel, so a
// taller element needs a larger cellHeight.
constexpr int16_t kRow = 1000;
// Turns 0xRRGGBB into an opaque colour in the alpha-first order. The OR sets the top byte to 0xFF
// whatever the argument holds there, so this helper cannot make a translucent colour.
// Rgb(0x808080) gives 0xFF808080, and Rgb(0xFFFFFF) gives all bits set, which is -1 once cast. The
// cast is needed because each such value lies above the signed 32-bit range while the colours are
// kept as int32_t. Being constexpr, it can be used inside the constant tables below.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 72, .dy = -79, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"退去者一覧"},
    {.uid = 52, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 231,
     .height = 182, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .swidth = 30, .sheight = 30},
    {.uid = 6, .kind = KIND::SCROLL_LIST, .parent = 52, .dx = 3, .dy = 2, .width = 219, .height = 176, .list = 0},
    // ---- the row template: row i reads resident i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 6},
    {.uid = 57, .kind = KIND::NINE_SLICE, .parent = kRow, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 206,
     .height = 28, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00,
     .swidth = 30, .sheight = 30},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 57, .place = PLACE::CENTRE, .dx = -2, .width = 200,
     .height = 26, .text = u"<0>", .args = {{F::CITIZEN_TEXT_LIST}}, .fontSize = 10, .anchor = 34},
    {.uid = 60, .kind = KIND::SPRITE, .parent = 57, .dx = 187, .dy = 8, .width = 25, .height = 25,
     .show = {F::VIEW_TROPHY_LIST}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ACHIVEMENT_TROPHY,
     .frameRef = {F::TROPHY_FRAME_LIST}},
    {.uid = 63, .kind = KIND::TEXT, .parent = 57, .dx = 188, .dy = 2, .show = {F::IS_HAPPINESS_BEST},
     .blink = true, .text = u"BEST", .fontSize = 8, .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0xFF0000)},
    // The head, its level badge over its lower left.
    {.uid = 8, .kind = KIND::SPRITE, .parent = kRow, .dx = 22, .dy = 31, .width = 36, .height = 36,
     .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 70,
     .imageRef = {F::CITIZEN_HEAD_IMG_ID_LIST}, .tint = {F::CITIZEN_TINT_LIST}},
    {.uid = 9, .kind = KIND::TEXT, .parent = kRow, .dx = 45, .dy = 31, .width = 85, .height = 12,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::CITIZEN_NAME_LIST}}, .fontSize = 10, .anchor = 33,
     .color = Rgb(0x808080), .inBox = true},
    {.uid = 55, .kind = KIND::TEXT, .parent = kRow, .dx = 135, .dy = 32, .width = 30, .height = 10,
     .rows = ROWS::DATA, .text = u"幸福度", .fontSize = 10, .anchor = 36, .color = Rgb(0x0070BE), .inBox = true},
    {.uid = 61, .kind = KIND::GAUGE, .parent = kRow, .dx = 170, .dy = 34, .width = 42, .height = 8,
     .rows = ROWS::DATA, .boxOuter = Rgb(0xD8D0C0), .boxFill = Rgb(0xF07AA0), .value = {F::HAPPINESS_PERCENT_LIST},
     .gaugeMax = 100},
    {.uid = 59, .kind = KIND::TEXT, .parent = 61, .dx = 22, .dy = 3, .width = 9, .height = 6,
     .show = {F::IS_HAPPINESS_MAX_LIST}, .text = u"MAX", .fontSize = 6, .anchor = 34, .color = Rgb(0xFF0000),
     .bold = true, .inBox = true, .outline = Rgb(0xFFFF00)},
    {.uid = 58, .kind = KIND::NUMBER, .parent = 61, .dx = 14, .dy = -8, .width = 5, .height = 7, .pack = PACK::NUM,
     .anchor = 17, .sebId = Res::RESNUM_SEB::NUM_5X7, .value = {F::CITIZEN_HAPPINESS_LIST}},
    {.uid = 62, .kind = KIND::SPRITE, .parent = kRow, .dx = 12, .dy = 36, .rows = ROWS::DATA, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CITIZEN_LEVEL_LIST}},
    // ---- under the frame ----
    {.uid = 48, .kind = KIND::SPRITE, .parent = 3, .dx = 16, .dy = 241, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .clipSprite = true, .clipLeft = 10, .clipTop = 34,
     .clipGrowW = 14, .clipGrowH = -6},
    {.uid = 50, .kind = KIND::BALLOON, .parent = 3, .dx = 45, .dy = 221, .width = 177, .height = 9,
     .text = u"町を去った住民からコメントが届いてます", .fontSize = 9, .anchor = 33,
     .color = Rgb(0x0C45FB)},
};
// clang-format on

// One column of four 219 x 44 rows, white, outlined in (165, 154, 132).
constexpr List kLists[] = {{.uid = 6,
                            .count = {F::CITIZEN_NAME_LIST},
                            .visibleRows = SubFormCitizenRetireList::SHOWN,
                            .cellWidth = 219,
                            .cellHeight = 44,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barOffset = 1,
                            .otherColor = Rgb(0xFFFFFF),
                            .frameColor = Rgb(0xA59A84),
                            .minCells = SubFormCitizenRetireList::SHOWN}};
}  // namespace retire_list

// The sizes here and in the tables depend on each other. Four rows of 44 make the list's height of
// 176, so a change to SHOWN or cellHeight must also reach element 6 and its frame. The frame ends
// at 29 + 182 = 211, and the balloon starts at 221. The list takes its row count from
// CITIZEN_NAME_LIST, so the other lists must be at least as long; the screen's constructor sizes
// them all alike. The gauge reads the percentage against gaugeMax 100, while the number above it
// shows the raw happiness. No frame events or keys are given, as nothing here moves on a timeline.
const Layout kSubFormCitizenRetireList{.name = u"SubFormCitizenRetireList",
                                       .elements = retire_list::kRows,
                                       .elementCount = CountOf(retire_list::kRows),
                                       .windowWidth = 240,
                                       .windowHeight = 232,
                                       .lists = retire_list::kLists,
                                       .listCount = CountOf(retire_list::kLists),
                                       .maxEventId = SubFormCitizenRetireList::MAX_ID,
                                       .titleX = 45};

}  // namespace ardel::game::layout
