// The layout of SubFormGameStart: the window "はじめから" with its two pages,
// the map list with each map's intro (p1), and the town name, the first
// resident with its balloon and the two pickers (p2).
#include "game/forms/layout/Res.h"
#include "game/main/SubFormGameStart.h"

namespace ardel::game::layout {
namespace game_start {
using F = SubFormGameStart::FIELD;
using W = Res::RESWINDOW_IMG;
// Puts full opacity in the top byte, so the colours in the table can be written as plain RGB:
// 0x0C45FB becomes 0xFF0C45FB. The result is cast because colours are held as signed 32-bit
// numbers, where an opaque one is negative.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// Used for the captions "最初の住民" and "町の名前", both bold.
constexpr int32_t kWhite = Rgb(0xFFFFFF);
// The uid of the map list's row template. It must differ from the other uids in kRows, which go no
// higher than 60. The row's elements name it as their parent and kLists names it as rowTemplate,
// so the three places have to agree. Inside a row, elements 38 and 51 test the same HAS_HIGH_SCORE
// flag, 51 with showNot, so a map shows either its score or the line saying there is none yet.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 224, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"はじめから"},
    {.uid = 54, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 28, .width = 232,
     .height = 147, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    // ---- page p1: the maps ----
    {.uid = 6, .kind = KIND::GROUP, .parent = 3, .dx = 4, .dy = 29, .width = 229, .height = 185, .visible = false},
    {.uid = 34, .kind = KIND::NINE_SLICE, .parent = 6, .place = PLACE::TOP_CENTRE, .dy = 174 - 29, .width = 236,
     .height = 48, .pack = PACK::WINDOW, .image = W::NINE_SLICE_04},
    {.uid = 31, .kind = KIND::TEXT_LAYOUT, .parent = 34, .place = PLACE::CENTRE, .width = 221, .height = 36,
     .text = u"<0>", .args = {{F::MAP_INTRO}}, .fontSize = 10, .lineSpace = 1, .anchor = 34},
    {.uid = 40, .kind = KIND::SPRITE, .parent = 6, .dx = 18, .dy = 57 - 29, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    {.uid = 41, .kind = KIND::SPRITE, .parent = 6, .dx = 206, .dy = 55 - 29, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1},
    {.uid = 8, .kind = KIND::SCROLL_LIST, .parent = 6, .dx = 2, .dy = 47 - 29, .width = 217, .height = 123,
     .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 8},
    // (A sprite stands centred on its point: the icon's corner at the row's.)
    {.uid = 52, .kind = KIND::SPRITE, .parent = kRow, .dx = 20, .dy = 20, .width = 41, .height = 41, .rows = ROWS::DATA,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::MAP_ICON, .frameRef = {F::MAP_ICON}},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 52, .dy = 7, .width = 146, .height = 14,
     .rows = ROWS::DATA, .text = u"<0>. <1>", .args = {{F::MAP_NUMBER}, {F::MAP_NAME_LIST}}, .fontSize = 12,
     .anchor = 33},
    {.uid = 38, .kind = KIND::TEXT, .parent = kRow, .dx = 214, .dy = 36, .show = {F::HAS_HIGH_SCORE},
     .rows = ROWS::DATA, .text = u"スコア <0>", .args = {{F::HIGH_SCORE_TEXT}}, .fontSize = 9, .anchor = 68},
    {.uid = 51, .kind = KIND::TEXT, .parent = kRow, .dx = 213, .dy = 31, .show = {F::HAS_HIGH_SCORE},
     .showNot = true, .rows = ROWS::DATA, .text = u"スコアはまだありません", .fontSize = 8, .anchor = 36},
    {.uid = 39, .kind = KIND::TEXT_LAYOUT, .parent = 6, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 162,
     .height = 12, .text = u"どのマップで遊びますか", .fontSize = 12, .anchor = 34},
    // ---- page p2: the first resident and the town's name ----
    {.uid = 7, .kind = KIND::GROUP, .parent = 3, .dx = 9, .dy = 35, .width = 223, .height = 161, .visible = false},
    {.uid = 53, .kind = KIND::IMAGE, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 60 - 35, .width = 226,
     .height = 70, .pack = PACK::COM, .image = Res::RESCOM_IMG::NEWGAME_BG},
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 195 - 35, .width = 126,
     .height = 28, .key = 6, .touchLeft = 30, .touchGrowW = 60, .touchGrowH = 30, .focusUid = 15,
     .pack = PACK::WINDOW, .image = W::BUTTON_01, .pressedImage = W::BUTTON_01_A},
    {.uid = 14, .kind = KIND::TEXT, .parent = 15, .width = 126, .height = 28, .text = u"決定", .fontSize = 12,
     .anchor = 34, .inBox = true},
    {.uid = 43, .kind = KIND::TEXT, .parent = 7, .dx = 121 - 9, .dy = 123 - 35, .text = u"最初の住民", .fontSize = 9,
     .anchor = 34, .color = kWhite, .bold = true},
    {.uid = 32, .kind = KIND::NINE_SLICE, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 1, .width = 176,
     .height = 24, .key = 1, .touchLeft = 10, .touchTop = 10, .touchGrowW = 20, .touchGrowH = 20, .focusUid = 32,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_01, .pressedImage = W::NINE_SLICE_01_A},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 32, .place = PLACE::CENTRE, .width = 154, .height = 16,
     .text = u"<0>", .args = {{F::MAP_NAME}}, .fontSize = 12, .anchor = 34},
    {.uid = 16, .kind = KIND::TEXT, .parent = 32, .dx = 88, .dy = -1, .text = u"町の名前", .fontSize = 10,
     .anchor = 34, .color = kWhite, .bold = true},
    {.uid = 44, .kind = KIND::HOOK, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 131 - 35, .width = 173,
     .height = 30, .hook = 44},
    // The people's sprites carry the shadow, body, arm and head on layers 0
    // to 3, so the chosen pictures go on layers 1, 2 and 3.
    {.uid = 45, .kind = KIND::SPRITE, .parent = 7, .dx = 121 - 9, .dy = 115 - 35, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .anim = ANIM::LOOP,
     .layers = {{}, {F::BODY_IMG, 0}, {F::ARM_IMG, 0}, {F::HEAD_IMG, 0}}},
    // The balloon stands 5 higher than the figure's usual 29 above its feet:
    // our people's heads are taller, and the head stays whole under it.
    {.uid = 60, .kind = KIND::BALLOON, .parent = 7, .dx = 121 - 9, .dy = 86 - 35 - 5, .show = {F::HAS_FUKIDASHI},
     .text = u"<0>", .args = {{F::FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = Rgb(0x0C45FB)},
    {.uid = 59, .kind = KIND::HOOK, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 163 - 35, .width = 173,
     .height = 30, .hook = 59},
};
// clang-format on

// The two pages: each group shows on its own frame, the panel grows on p2.
constexpr Key kKeys[] = {
    {.uid = 54, .start = 1, .length = 1, .x = 0, .y = 28, .width = 232, .height = 168},
    {.uid = 6, .start = 0, .length = 1, .x = KEEP, .y = KEEP},
    {.uid = 7, .start = 1, .length = 1, .x = KEEP, .y = KEEP},
};

// Each frame is a page and stops the timeline, so p1 stays up until the rules go to p2 and doesn't
// run on by itself. Frame and event numbers are equal (0 and p1, 1 and p2) and should stay so,
// since the rules hand p1 and p2 to GotoTimeLineFrame and compare them with GetTimeLineEventId.
// The keys above use the same frames: group 6 has frame 0, group 7 has frame 1, and panel 54 goes
// from a height of 147 to 168 on frame 1.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormGameStart::p1, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormGameStart::p2, .gotoEventId = NONE, .isStop = true},
};

// One column, three rows of 217 x 41 visible; selection on touch-down, a
// second touch decides.
constexpr List kLists[] = {{.uid = 8,
                            .count = {F::MAP_NAME_LIST},
                            .visibleRows = 3,
                            .cellWidth = 217,
                            .cellHeight = 41,
                            .rowTemplate = kRow,
                            .twoStep = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .barAlways = true,
                            .selectedColor = static_cast<int32_t>(0xFFFFD69Du),
                            .frameColor = static_cast<int32_t>(0xFFEBD3A7u),
                            .minCells = 3}};
}  // namespace game_start

// The counts are taken from the tables, so a row added to one of them needs no change here. A
// third page would: timeLineLength covers just the frames 0 and 1, and MAX_ID stands one past p2.
// The window size repeats the 240 x 224 of element 3. In kRows a difference such as 131 - 35 is a
// position in the window less the offset of its group, here 96 inside group 7, so moving a group
// means changing the second number in its children as well if they are to stay where they are.
const Layout kSubFormGameStart{.name = u"SubFormGameStart",
                               .elements = game_start::kRows,
                               .elementCount = CountOf(game_start::kRows),
                               .frameEvents = game_start::kEvents,
                               .frameEventCount = CountOf(game_start::kEvents),
                               .timeLineLength = 2,
                               .windowWidth = 240,
                               .windowHeight = 224,
                               .keys = game_start::kKeys,
                               .keyCount = CountOf(game_start::kKeys),
                               .lists = game_start::kLists,
                               .listCount = CountOf(game_start::kLists),
                               .maxEventId = SubFormGameStart::MAX_ID,
                               .playTimeLine = true,
                               .titleX = 45};

}  // namespace ardel::game::layout
