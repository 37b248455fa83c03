// The layout of SubFormYearlyEvent: the announcement (frames 0 to 22, a
// 60-step wait on 22), the report window from frame 23 where the count-up
// stops the timeline, the total bar's rise and the character from frame 24,
// and the fix on frame 33.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/reports/SubFormYearlyEvent.h"

namespace ardel::game::layout {

namespace yearly_event {
using F = SubFormYearlyEvent::FIELD;
using E = SubFormYearlyEvent::TimeLineEventId;
// Colours in this layout are ARGB with FF in the top byte, held as int32_t. Such a literal does
// not fit int32_t, so the cast keeps its bits and gives a negative number: 0xFF0C45FB becomes
// -15972869. The colours written out in the rows need the same cast. This blue is the text of the
// two balloons, uid 45 in the announcement and uid 15 in the report. Both start invisible and are
// shown by one-frame keys, on frames 22 and 33; one frame is enough because the timeline waits on
// 22 and stops on 33.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// All 32 bits are set, so as int32_t this is -1. It serves as box fill and as text colour on the
// darker boxes. The list also takes it for both selectedColor and otherColor, so the two colours
// do not tell a selected row from the rest.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// The fill of the two outlined texts, the announcement's title (uid 46) and "BEST" (uid 16). The
// title moves from y -36 to 2 over frames 1 to 22, into the clipping box 44, while the picture 36
// in the same box moves from 0 to -24. Their keys share start and length, so retiming one means
// retiming the other.
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFFFF00u);
// The outline that goes with kYellow. "BEST" has no key; its show field IS_BEST_PTS decides when
// it appears, so it can turn on while the timeline stands still on frame 23 for the count-up.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);
// The list's frameColor, a pale grey against the white cells. Element 5 and the list refer to each
// other: the element's .list = 0 is an index into kLists, and entry 0 names uid 5. A second list
// would need both links.
constexpr int32_t kRowLine = static_cast<int32_t>(0xFFEBE9E3u);
// Label codes are cast to int8_t so that they can stand beside the plain 43 in a key's softLabels.
// The cast would cut a larger enum value to eight bits without a compile error, so the codes used
// here must lie within -128 to 127.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// Set by the root's only key, on frame 33, together with touch = true. E::fix is raised and the
// timeline stops on that same frame, so the label, the touch and the fix have to move together if
// the ending is retimed.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// The uid that ties the list to its cell: the ROW element carries it, box 21 names it as parent
// and kLists gives it as rowTemplate, so all three must agree. It lies well clear of the other
// uids, which end at 51. The cell's size, 214 by 26, is repeated in the ROW, in box 21 and in the
// list's cellWidth and cellHeight. The scroll list's height follows from it as visibleRows times
// cellHeight, 6 * 26 = 156.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    // The still tiled background over the whole view (sized as it draws).
    {.uid = 20, .kind = KIND::PATTERN, .parent = 2, .width = 241, .height = 300, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::TILE_BG01},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_RANK, .text = u"<0>年目 年間報告", .args = {{F::YEAR}}},
    {.uid = 4, .kind = KIND::GROUP, .parent = 3, .dx = 8, .dy = 28, .width = 224, .height = 139},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 4, .dx = 3, .dy = -4, .width = 214, .height = 156, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5, .width = 214, .height = 26},
    {.uid = 21, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 214, .height = 26,
     .show = {F::VIEW_ITEM_LIST}, .rows = ROWS::DATA, .clip = true},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 21, .dx = 3, .dy = 2, .width = 102, .height = 12, .text = u"<0>",
     .args = {{F::NAME_LIST}}, .fontSize = 10, .anchor = 33, .color = static_cast<int32_t>(0xFF0070C0u)},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 21, .place = PLACE::BOTTOM_LEFT, .dx = 17, .dy = -2, .width = 84,
     .height = 12, .text = u"<0>", .args = {{F::RESULT_LIST}}, .fontSize = 10, .anchor = 68,
     .color = static_cast<int32_t>(0xFF808080u)},
    {.uid = 22, .kind = KIND::GROUP, .parent = 21, .place = PLACE::MIDDLE_LEFT, .width = 214, .height = 25},
    {.uid = 19, .kind = KIND::NINE_SLICE, .parent = 22, .place = PLACE::TOP_RIGHT, .dx = -3, .dy = 3, .width = 106,
     .height = 22, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 19, .place = PLACE::MIDDLE_RIGHT, .dx = -6, .width = 84,
     .height = 14, .text = u"<0>pt", .args = {{F::PTS_LIST}}, .fontSize = 10, .anchor = 36, .comma = true},
    // Our arrows are drawn about their point: half their size in.
    {.uid = 17, .kind = KIND::SPRITE, .parent = 19, .place = PLACE::MIDDLE_LEFT, .dx = 3 + 7, .dy = -1 + 7, .width = 14,
     .height = 14, .show = {F::VIEW_ARROW_LIST}, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI_YEARLY,
     .frameRef = {F::ARW_FRAME}},
    // The best panel.
    {.uid = 25, .kind = KIND::BOX, .parent = 3, .dx = 100, .dy = 184, .width = 120, .height = 14,
     .show = {F::VIEW_PREV_BEST}, .boxFill = kWhite},
    {.uid = 26, .kind = KIND::BOX, .parent = 25, .width = 30, .height = 14,
     .boxFill = static_cast<int32_t>(0xFF517FF2u)},
    {.uid = 27, .kind = KIND::TEXT_LAYOUT, .parent = 26, .place = PLACE::CENTRE, .width = 28, .height = 12,
     .text = u"記録", .fontSize = 8, .anchor = 34, .color = kWhite},
    {.uid = 24, .kind = KIND::TEXT_LAYOUT, .parent = 25, .place = PLACE::MIDDLE_RIGHT, .width = 90, .height = 11,
     .text = u"<0>pt", .args = {{F::PREV_BEST}}, .fontSize = 9, .anchor = 36,
     .color = static_cast<int32_t>(0xFF3E3737u), .comma = true},
    {.uid = 29, .kind = KIND::BOX, .parent = 25, .place = PLACE::BOTTOM_RIGHT, .width = 90, .height = 2,
     .boxFill = static_cast<int32_t>(0xFF7EA5EEu)},
    // The total bar.
    {.uid = 18, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 222,
     .height = 26, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 11, .kind = KIND::TEXT, .parent = 18, .place = PLACE::MIDDLE_LEFT, .dx = 10, .dy = 1, .text = u"合計",
     .fontSize = 11, .anchor = 33},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 18, .place = PLACE::CENTRE, .dx = 15, .width = 151,
     .height = 19, .text = u"<0>pt", .args = {{F::CURRENT_TOTAL}}, .fontSize = 12, .anchor = 36, .color = kWhite,
     .bold = true, .comma = true},
    // "BEST" stands after "合計", left of the total (right of it, it would
    // cover the total's digits).
    {.uid = 16, .kind = KIND::TEXT, .parent = 18, .place = PLACE::MIDDLE_LEFT, .dx = 40, .dy = 1,
     .show = {F::IS_BEST_PTS}, .text = u"BEST", .fontSize = 13, .anchor = 33, .color = kYellow, .bold = true,
     .outline = kRed},
    // The character rising into the window's lower left.
    {.uid = 14, .kind = KIND::CLIP, .parent = 3, .dx = 13, .dy = 204, .width = 37, .height = 23},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 14, .dx = 8, .dy = 52, .width = 30, .height = 30,
     .visible = false, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 15, .kind = KIND::BALLOON, .parent = 3, .dx = 28, .dy = 217, .width = 198, .height = 16,
     .visible = false, .text = u"今年もお疲れさまでした", .fontSize = 9, .anchor = 33, .color = kBalloonColor},
    // The announcement.
    {.uid = 35, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 234, .height = 146,
     .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20_A},
    {.uid = 40, .kind = KIND::BOX, .parent = 35, .dx = 8, .dy = 85, .width = 221, .height = 51, .boxFill = kWhite},
    {.uid = 41, .kind = KIND::TEXT_LAYOUT, .parent = 40, .place = PLACE::CENTRE, .width = 208, .height = 46,
     .text = u"一年間をしめくくる\n年末の大発表です", .fontSize = 12, .lineSpace = 6, .anchor = 34,
     .reveal = REVEAL::TIMED, .revealMillis = 1500},
    {.uid = 44, .kind = KIND::BOX, .parent = 35, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 220, .height = 74,
     .clip = true},
    {.uid = 36, .kind = KIND::IMAGE, .parent = 44, .place = PLACE::TOP_CENTRE, .width = 248, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 39, .kind = KIND::SPRITE, .parent = 36, .dx = 82, .dy = 99, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 43, .kind = KIND::SPRITE, .parent = 36, .dx = 164, .dy = 96, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1,
     .anim = ANIM::LOOP},
    {.uid = 45, .kind = KIND::BALLOON, .parent = 36, .dx = 82, .dy = 71, .width = 36, .height = 9, .visible = false,
     .text = u"ドキドキ", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 46, .kind = KIND::TEXT_LAYOUT, .parent = 44, .place = PLACE::TOP_CENTRE, .dy = -36, .width = 186,
     .height = 26, .text = u"年間報告", .fontSize = 24, .anchor = 34, .color = kYellow, .bold = true,
     .outline = kRed},
    {.uid = 47, .kind = KIND::PARTICLE, .parent = 44, .place = PLACE::TOP_CENTRE, .dy = -6, .width = 140,
     .height = 47, .period = 9, .life = 20, .falling = true},
    {.uid = 51, .kind = KIND::SPRITE, .parent = 47, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 33, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = 3, .start = 0, .length = 23, .visible = false},
    {.uid = 18, .start = 24, .length = 1, .x = 0, .y = -5},
    {.uid = 18, .start = 25, .length = 9, .tween = true, .x = 0, .y = -26},
    {.uid = 13, .start = 27, .length = 1, .x = 8, .y = 52},
    {.uid = 13, .start = 28, .length = 6, .tween = true, .x = 8, .y = 32},
    {.uid = 15, .start = 33, .length = 1, .x = 28, .y = 217},
    {.uid = 35, .start = 0, .length = 23},
    {.uid = 36, .start = 0, .length = 1, .x = 0, .y = 0},
    {.uid = 36, .start = 1, .length = 22, .tween = true, .x = 0, .y = -24},
    {.uid = 45, .start = 22, .length = 1, .x = 82, .y = 71},
    {.uid = 46, .start = 0, .length = 1, .x = 0, .y = -36},
    {.uid = 46, .start = 1, .length = 22, .tween = true, .x = 0, .y = 2},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 22, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 60},
    {.frame = 23, .eventId = E::calculation, .gotoEventId = NONE, .isStop = true},
    {.frame = 24, .eventId = E::calculation_end, .gotoEventId = NONE},
    {.frame = 33, .eventId = E::fix, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

constexpr List kLists[] = {{.uid = 5,
                            .count = {F::NAME_LIST},
                            .visibleRows = 6,
                            .cellWidth = 214,
                            .cellHeight = 26,
                            .rowTemplate = kRow,
                            .barOffset = 1,
                            .selectedColor = kWhite,
                            .otherColor = kWhite,
                            .frameColor = kRowLine,
                            .minCells = 6}};
}  // namespace yearly_event

// Frames count from 0, so a length of 34 makes 33 the last one. The closing tweens end there: the
// total bar's starts at 25 and lasts 9 frames, the character's starts at 28 and lasts 6. A later
// key or event needs a greater length. The two windows change places through matching keys: 3 is
// hidden and 35 shown for the same 23 frames, 0 to 22, and unequal lengths would show both windows
// or neither. CountOf supplies the counts, so a new row, key or event needs no number changed
// here.
const Layout kSubFormYearlyEvent{.name = u"SubFormYearlyEvent",
                                 .elements = yearly_event::kRows,
                                 .elementCount = CountOf(yearly_event::kRows),
                                 .frameEvents = yearly_event::kEvents,
                                 .frameEventCount = CountOf(yearly_event::kEvents),
                                 .timeLineLength = 34,
                                 .windowWidth = 240,
                                 .windowHeight = 232,
                                 .keys = yearly_event::kKeys,
                                 .keyCount = CountOf(yearly_event::kKeys),
                                 .lists = yearly_event::kLists,
                                 .listCount = CountOf(yearly_event::kLists),
                                 .maxEventId = SubFormYearlyEvent::MAX_ID,
                                 .playTimeLine = true,
                                 .rootSoftLabels = true,
                                 .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
