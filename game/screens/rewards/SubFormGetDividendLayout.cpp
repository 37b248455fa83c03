// The layout of SubFormGetDividend: the notice panel with its character and
// typed message (timeline frame 0), then the window (frame 1) with the
// owners' list (the row template: name plate with the owner, shares, the
// stacked bar and its amount, or "株を保有していません"), the season legend,
// the title "株の配当金" and the hint balloon with its character.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/rewards/SubFormGetDividend.h"

namespace ardel::game::layout {

namespace {
using DF = SubFormGetDividend::FIELD;
// Describes the report as constant tables that the layout object at the end ties together.
// Elements name their parent by uid, take their values through the DF field ids that the
// SubFormGetDividend constructor binds, and leave the bar and the legend's colour boxes to hooks
// answered by OnDrawHook. Two timeline frames split the screen into steps: the key frames show the
// notice (uid 26) on frame 0 and the window (uid 3) on frame 1. The row templates link three
// places, the ROW element, its children's parent and the list's rowTemplate, so a changed number
// must change through these constants.
constexpr int16_t kDivRow = 1000, kLegendRow = 1001;  // the lists' row templates (no editor objects)
// Takes a plain 0xRRGGBB value and sets the top byte to FF, so 0x49A8FF becomes 0xFF49A8FF, which
// is -11949825 as a signed number. Whatever the caller puts in the top byte is overwritten, so a
// see-through colour cannot be made with this; it needs a direct cast of the full value.
constexpr int32_t DivRgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// No element below has a key of its own, so the layout's fullScreenTapKey is the one place that
// gives taps a key. SubFormGetDividendSub::OnTouch compares with the key _0 both to open the
// report and to close it; with another value here neither of those branches would run for a tap.
constexpr int16_t kDivTap = static_cast<int16_t>(RuDoviRediro::Key::ID::_0);
// A picture number that has meaning only together with PACK::WINDOW, as the notice panel (uid 26)
// uses it. The same number under another pack would name a different picture.
constexpr int16_t kDividendNineSlice04 = 13;
// Shared by two elements for two different cases. Inside a row, uid 23 shows it when
// HAS_STOCK_PRICE_LIST is false, while the bar's hook (uid 35) shows on the same flag being true,
// so a row has one or the other: with flags true, false, true the middle row gets this text. With
// no owners there are no rows to carry it, so uid 42 shows it in the centre of the list's frame
// under IS_LIST_EMPTY.
constexpr const char16_t* kNoStock = u"株を保有していません";

// clang-format off
constexpr Element kDivRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 30, .dy = 10, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 235, .height = 232, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 40, .text = u""},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 3, .dy = 22, .width = 221, .height = 189,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 11, .dx = 2, .dy = 6, .width = 215, .height = 176, .list = 0},
    // ---- the owners' rows ----
    {.uid = kDivRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 14, .kind = KIND::BOX, .parent = kDivRow, .dy = 1, .width = 215, .height = 21, .rows = ROWS::DATA,
     .clip = true},
    {.uid = 36, .kind = KIND::BOX, .parent = 14, .width = 80, .height = 21, .boxFill = DivRgb(0x49A8FF)},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 36, .dx = 13, .dy = 31, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .imageRef = {DF::OWNER_IMG_ID_LIST}},
    {.uid = 37, .kind = KIND::TEXT_LAYOUT, .parent = 36, .dx = 22, .width = 58, .height = 11, .text = u"<0>",
     .args = {{DF::OWNER_NAME_LIST}}, .fontSize = 9, .anchor = 33, .color = DivRgb(0xFFFFFF)},
    {.uid = 39, .kind = KIND::TEXT_LAYOUT, .parent = 36, .dx = 34, .dy = 12, .width = 44, .height = 8,
     .text = u"<0>株", .args = {{DF::HAVE_STOCK_NUM_LIST}}, .fontSize = 8, .anchor = 36, .color = DivRgb(0x1109B6)},
    {.uid = 35, .kind = KIND::HOOK, .parent = 14, .dx = 80, .dy = 3, .width = 132, .height = 14,
     .show = {DF::HAS_STOCK_PRICE_LIST}, .hook = SubFormGetDividend::BAR},
    {.uid = 38, .kind = KIND::TEXT, .parent = 35, .dx = 134, .dy = 7, .text = u"<0>万",
     .args = {{DF::DIVIDEND_TEXT_LIST}}, .fontSize = 9, .anchor = 36},
    {.uid = 23, .kind = KIND::TEXT, .parent = 14, .dx = 80, .dy = 2, .width = 136, .height = 17,
     .show = {DF::HAS_STOCK_PRICE_LIST}, .showNot = true, .text = kNoStock, .fontSize = 9, .anchor = 34,
     .color = DivRgb(0x404040), .inBox = true},
    {.uid = 42, .kind = KIND::TEXT, .parent = 11, .place = PLACE::CENTRE, .dy = -10, .width = 180, .height = 18,
     .show = {DF::IS_LIST_EMPTY, 0}, .text = kNoStock, .fontSize = 12, .anchor = 34, .inBox = true},
    // ---- the hint with its character ----
    {.uid = 9, .kind = KIND::SPRITE, .parent = 3, .dx = 18, .dy = 235, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .clipSprite = true, .clipLeft = 13, .clipTop = 32, .clipGrowW = 69,
     .clipGrowH = 25},
    {.uid = 10, .kind = KIND::BALLOON, .parent = 3, .dx = 27, .dy = 220, .width = 199, .height = 16,
     .text = u"施設の売上と保有数で金額が決まります", .fontSize = 9, .anchor = 33, .color = DivRgb(0x0C45FB)},
    // ---- the season legend ----
    {.uid = 40, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 91, .dy = 4, .width = 128, .height = 18, .list = 1},
    {.uid = kLegendRow, .kind = KIND::ROW, .parent = 40},
    {.uid = 33, .kind = KIND::HOOK, .parent = kLegendRow, .place = PLACE::CENTRE, .width = 30, .height = 18,
     .hook = SubFormGetDividend::LEGEND},
    {.uid = 34, .kind = KIND::TEXT, .parent = 33, .place = PLACE::CENTRE, .width = 26, .height = 14, .text = u"<0>",
     .args = {{DF::SEASON_NAMES}}, .fontSize = 7, .anchor = 34, .color = DivRgb(0xFFFFFF), .inBox = true},
    {.uid = 41, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 9, .dy = 4, .width = 77, .height = 19,
     .text = u"株の配当金", .fontSize = 12, .anchor = 33, .color = DivRgb(0xFFFFFF), .bold = true},
    // ---- the notice step ----
    {.uid = 26, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 209, .height = 90,
     .pack = PACK::WINDOW, .image = kDividendNineSlice04, .expand = 0.945f},
    {.uid = 29, .kind = KIND::SPRITE, .parent = 26, .dx = 18, .dy = 82, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    {.uid = 27, .kind = KIND::TEXT_LAYOUT, .parent = 26, .dx = 14, .dy = 9, .width = 181, .height = 44,
     .text = u"所有している株の\n配当のお知らせが届きました", .fontSize = 12, .lineSpace = 6, .anchor = 34,
     .reveal = REVEAL::TYPING, .speed = 2000, .endArrow = true},
};
// clang-format on

// A key off either list's edge moves the focus on to the other (down
// from the legend to the owners), so that the arrows reach both.
constexpr List kDivLists[] = {
    {.uid = 5,
     .count = {DF::OWNER_NAME_LIST},
     .visibleRows = 8,
     .cellWidth = 215,
     .cellHeight = 22,
     .rowTemplate = kDivRow,
     .focusLeaves = true,
     .barOffset = 5,
     .frameColor = DivRgb(0xE4E4E3),
     .minCells = 8},
    {.uid = 40,
     .count = {DF::SEASON_NAMES},
     .columns = 4,
     .visibleColumns = 4,
     .cellWidth = 32,
     .cellHeight = 18,
     .rowTemplate = kLegendRow,
     .focusLeaves = true,
     .cellBackground = false,
     .cellFrame = false,
     .listFrame = false},
};

// The notice on frame 0, the window on frame 1; the root's key frames give
// the soft keys (none, then back).
// clang-format off
constexpr Key kDivKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .softLabels = {0, 0, 43}, .touch = true},
    {.uid = 2, .start = 1, .length = 1, .softLabels = {0, 3, 43}, .touch = true},
    {.uid = 3, .start = 0, .length = 1, .visible = false},
    {.uid = 3, .start = 1, .length = 1, .x = 0, .y = 0, .width = 235, .height = 232, .alpha = 255},
    {.uid = 26, .start = 0, .length = 1, .x = 0, .y = 0, .width = 209, .height = 90, .alpha = 255},
    {.uid = 26, .start = 1, .length = 1, .visible = false},
};
// clang-format on

// P1 waits 50 frames, P2 stops the timeline.
constexpr FrameEvent kDivEvents[] = {
    {.frame = 0, .eventId = SubFormGetDividend::P1, .gotoEventId = SubFormGetDividend::MAX_ID, .waitFrames = 50},
    {.frame = 1, .eventId = SubFormGetDividend::P2, .gotoEventId = SubFormGetDividend::MAX_ID, .isStop = true},
};
}  // namespace

// The header's extern declaration gives this constant external linkage; without that include, a
// const at namespace scope would stay private to this file and the SubFormGetDividend constructor
// could not link to it. CountOf follows the tables, so added rows need no edit here, but
// timeLineLength is written by hand and must cover frames 0 and 1 of the events and keys. The
// window size repeats that of uid 3, 235 by 232, and its frame 1 key, so a resize touches all
// three. The initializers must keep the member order of Layout.
const Layout kSubFormGetDividend{.name = u"SubFormGetDividend",
                                 .elements = kDivRows,
                                 .elementCount = CountOf(kDivRows),
                                 .frameEvents = kDivEvents,
                                 .frameEventCount = CountOf(kDivEvents),
                                 .timeLineLength = 2,
                                 .windowWidth = 235,
                                 .windowHeight = 232,
                                 .keys = kDivKeys,
                                 .keyCount = CountOf(kDivKeys),
                                 .lists = kDivLists,
                                 .listCount = CountOf(kDivLists),
                                 .maxEventId = SubFormGetDividend::MAX_ID,
                                 .playTimeLine = true,
                                 .rootSoftLabels = true,
                                 .fullScreenTapKey = kDivTap};

}  // namespace ardel::game::layout
